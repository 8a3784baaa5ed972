// The members of a model suite (see suite_members.h).

#include "suite/suite_members.h"

#include "base/no_value.h"
#include "data/settings_common.h"
#include "forward/calc_mfem.h"
#include "forward/calc_mtem.h"
#include "forward/calc_sbtem.h"
#include "forward/calc_tem.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace orva {
namespace {

// Computes one suite member in steps that pass data only through their arguments. The settings are
// copied once, the member value is put into a copy of the sounding, and the family's solver runs
// on it. The response is then converted to display values and, for a difference, combined with the
// second model's. Values that cannot be formed travel through these steps as the no-value mark, so
// each step tests for it before calculating.
constexpr double kTwoPi = 6.283186;      // the constant the conversions are defined with
// The same rounded factor converts to radians and back, so it cancels out for small angles; phases
// computed from it stay within about 179.5 degrees either way.
constexpr double kDegreesToRadians = 0.0175;

constexpr double kNoValueMark = kMissingValue;

// Counts NaN, infinities and large negative values as missing too. The mark stored as a float
// still passes, because 1e20 rounds slightly upwards in single precision.
bool isNoValue(double v) { return !std::isfinite(v) || std::fabs(v) >= 1e20; }
// Replacing large values before the cast also keeps a double beyond the float range from being
// narrowed.
float orNoValue(double v) { return isNoValue(v) ? kMissingValue : static_cast<float>(v); }

// PAR holds the properties of all layers first and the layer boundaries after them. With 4 layers
// of one property, the boundary of layer 2 is PAR(6).
int boundaryIndex(const SoundingRecord& s, int layer) { return s.NumLayers * s.PropsPerLayer + layer; }

void setColumn(SoundingRecord& s, int column, float v) {
  // A record without this column is left unchanged.
  if (s.NumAbscissae < column) return;
  for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, column) = v;
}

// The geometry and system values the second model shares with the member.
void applyGeometry(const SuiteRunSettings& run, float v, SoundingRecord& s, float fixedX, float fixedY) {
  // The kind is read per family: 4 is the offset for marine TEM but the receiver depth for
  // surface-to-borehole, so a kind has no meaning without its family.
  switch (run.family) {
    case SuiteFamily::MarineTem:
      if (run.kind == kVaryOffset) {
        setColumn(s, 2, v);
        // Joint E/H data computed as a time series take their ranges from the two offsets.
        s.EOffset = v;
        s.HOffset = v;
      }
      if (run.kind == kVaryTime) setColumn(s, 1, v);
      if (run.kind == kVarySeaDepth) s.SeaDepth = v;
      if (run.kind == kVarySeaResistivity) s.SeaResistivity = v;
      if (run.kind == kVaryTxDepth) s.TxDepth = v;
      break;
    case SuiteFamily::MarineFem:
      // Column 1 is the frequency for this family, as computeAirWave reads it.
      if (run.kind == 4 || run.kind == 5) setColumn(s, 1, v);
      if (run.kind == kVarySeaDepth) s.SeaDepth = v;
      if (run.kind == kVarySeaResistivity) s.SeaResistivity = v;
      break;
    case SuiteFamily::SurfaceBorehole:
      // boreholeFactor reads the same field, so the voltage conversion of this record follows the
      // varied depth.
      if (run.kind == 4) s.RxDepth = v;
      break;
    case SuiteFamily::LandTem:
      if (run.kind == kVaryLoopSize) {
        // v is a percentage of the fixed base size, not of the record's present size, so applying
        // it again does not compound: base 100 and v 50 give 50.
        s.LoopSizeX = fixedX * 0.01f * v;
        s.LoopSizeY = fixedY * 0.01f * v;
      }
      if (run.kind == kVaryRampTime && s.RAMP.size() >= 1) s.RAMP(1) = v;
      if (run.kind == 6 && s.FREQ.size() >= 1) s.FREQ(1) = v;
      if (run.kind == kVaryReceiverX) s.RxX = v;
      if (run.kind == kVaryReceiverY) s.RxY = v;
      break;
    case SuiteFamily::None: break;
  }
}

// K of the surface-to-borehole voltage: 2 pi r1^3 r2^3 / ((r2^3 - r1^3) d); 0 when it cannot be formed.
double boreholeFactor(const SoundingRecord& s) {
  const double dx1 = s.TxEasting1 - s.Easting;
  const double dy1 = s.TxNorthing1 - s.Northing;
  const double dx2 = s.TxEasting2 - s.Easting;
  const double dy2 = s.TxNorthing2 - s.Northing;
  // The tiny addend keeps the distance above zero when the transmitter point coincides with the
  // sounding.
  const double r1 = std::sqrt(dx1 * dx1 + dy1 * dy1 + 1e-20);
  const double r2 = std::sqrt(dx2 * dx2 + dy2 * dy2 + 1e-20);
  const double denominator = (r2 * r2 * r2 - r1 * r1 * r1) * static_cast<double>(s.RxDepth);
  // Equal distances or a receiver depth of zero end here. displayedResponse takes the 0 as a sign
  // that no voltage can be formed.
  if (denominator == 0.0) return 0.0;
  return kTwoPi * r1 * r1 * r1 * r2 * r2 * r2 / denominator;
}

// Divides, giving the no-value mark where the divisor is zero or a value is missing.
float guardedRatio(double a, double b) {
  if (isNoValue(a) || isNoValue(b) || b == 0.0) return kMissingValue;
  return orNoValue(a / b);
}

}  // namespace

SuiteRunSettings suiteRunSettings(const SuiteState& suite) {
  const SettingsCommon& settings = settingsCommon();
  SuiteRunSettings run;
  run.family = suite.family;
  run.members = settings.NSuite;
  run.kind = settings.ISuiteType;
  run.choices = suite.NSuiteChoices;
  run.layer = settings.ILayer;
  run.diffMode = suite.IDiffMode;
  run.rhoaDisplay = settings.LRhoaDisplay;
  run.normVolt = settings.LNormVolt;
  run.dataPercent = settings.LDataPct;
  // A land TEM suite is never run as a difference, whatever the setting says.
  run.difference = settings.LDifference && suite.family != SuiteFamily::LandTem;
  run.normLoop = suite.LNormLoop;
  run.txAmps = settings.TxAmps;
  run.txLength = settings.TxLength;
  run.rxLength = settings.RxLength;
  run.method = settings.Method;
  return run;
}

int suiteAbscissaKind(SuiteFamily family, int seriesColumn, int kind) {
  constexpr int kTimeColumn = 1;
  constexpr int kOffsetColumn = 2;
  if (family == SuiteFamily::MarineFem) return kOffsetColumn;
  if (family != SuiteFamily::MarineTem) return kTimeColumn;
  // A varied quantity is constant along one member, so the points must run along the other column
  // or they would all share one abscissa.
  if (seriesColumn == kOffsetColumn) return kind == kVaryOffset ? kTimeColumn : kOffsetColumn;
  return kind == kVaryTime ? kOffsetColumn : kTimeColumn;
}

std::vector<float> generatedAbscissae(float start, float end, int n, bool logarithmic) {
  std::vector<float> values;
  if (n < 1) return values;
  values.reserve(static_cast<std::size_t>(n));
  float f = 1.0f;
  // A single value needs no factor, and n - 1 would be zero. With an end that is not positive f
  // stays 1 and every value equals start. From 1 to 100 with n = 3, f is 10 and the values are 1,
  // 10, 100.
  if (logarithmic && n > 1 && start > 0.0f && end > 0.0f) {
    f = std::pow(10.0f, std::log10(end / start) / static_cast<float>(n - 1));
  }
  float v = start;
  for (int i = 0; i < n; ++i) {
    values.push_back(v);
    // The linear step is start itself, so 0.5 gives 0.5, 1.0, 1.5, and end plays no part.
    v = logarithmic ? v * f : v + start;
  }
  return values;
}

// The comparison takes in the two trailing blanks, so the same name without them gets exponent 3.
int marineOffsetPower(std::string_view dataType) { return dataType == "Marine TEM XLine H  " ? 2 : 3; }

bool variesGeometry(const SuiteRunSettings& run) { return run.kind >= 4 && run.kind < run.choices; }

void applyMemberValue(const SuiteRunSettings& run, float v, SoundingRecord& member, SoundingRecord* second,
                      const ModelRecord& base, const SoundingRecord& secondModel, float fixedX, float fixedY) {
  // A suite of one member shows the model as it stands, so no value is applied.
  if (run.members == 1) return;
  const int np = member.NumParams;
  if (run.kind == kVaryLayerResistivity && run.layer >= 1 && run.layer <= np) {
    member.PAR(run.layer) = v;
  } else if ((run.kind == kVaryLayerThickness || run.kind == kVaryLayerDepth) && run.layer < member.NumLayers &&
             boundaryIndex(member, run.layer) <= np) {
    // The last layer has no bottom and is excluded. Thickness and depth use the same slot, and v
    // is stored unconverted, so the record's own depth flag must suit the varied quantity.
    member.PAR(boundaryIndex(member, run.layer)) = v;
  } else if (run.kind == run.choices) {
    // The smallest of the three counts keeps every index valid when the models differ in size.
    // Parameters 10 and 30 with v = 25 give 15; v = 0 gives the base model and 100 the second.
    const int n = std::min({np, base.NumParams, secondModel.NumParams});
    for (int j = 1; j <= n; ++j) member.PAR(j) = base.PAR(j) + v / 100.0f * (secondModel.PAR(j) - base.PAR(j));
  } else if (variesGeometry(run)) {
    applyGeometry(run, v, member, fixedX, fixedY);
    // The second model gets the same geometry, so that a difference shows the models and not two
    // different setups.
    if (second != nullptr) applyGeometry(run, v, *second, fixedX, fixedY);
  }
}

void solveSuiteSounding(SuiteFamily family, SoundingRecord& sounding, const SolverContext& context) {
  switch (family) {
    case SuiteFamily::MarineTem: CalcMTEM(sounding, context); break;
    case SuiteFamily::MarineFem: CalcMFEM(sounding, context); break;
    case SuiteFamily::SurfaceBorehole: CalcSBTEM(sounding, context); break;
    case SuiteFamily::LandTem: CalcTEM(sounding, context); break;
    case SuiteFamily::None: break;
  }
}

std::vector<float> displayedResponse(const SuiteRunSettings& run, const SoundingRecord& s, float v) {
  const int np = s.NumPoints;
  const int nc = s.NumComponents;
  std::vector<float> out(static_cast<std::size_t>(np) * static_cast<std::size_t>(std::max(nc, 0)), kMissingValue);
  // Without a usable response the result is still full size and all missing, so it can be combined
  // or stored like any other.
  if (!s.SVOLT.isAllocated() || s.SVOLT.extent(1) < np || s.SVOLT.extent(2) < nc) return out;
  const bool marine = run.family == SuiteFamily::MarineTem || run.family == SuiteFamily::MarineFem;
  const int p = marineOffsetPower(s.DataType.view());
  const double moment = static_cast<double>(run.txAmps) * static_cast<double>(run.txLength) * static_cast<double>(run.rxLength);
  const double boreholeK = run.family == SuiteFamily::SurfaceBorehole ? boreholeFactor(s) : 0.0;
  for (int c = 1; c <= nc; ++c) {
    for (int i = 1; i <= np; ++i) {
      double value = s.SVOLT(i, c);
      if (isNoValue(value)) continue;
      // Only component 1 is converted; further components, such as the phase of marine FEM, pass
      // through as the solver left them.
      if (marine && c == 1) {
        // A record without an offset column gets offset 0, which fails the tests below and yields
        // no value.
        const double r = s.NumAbscissae >= 2 ? static_cast<double>(s.TIME(i, 2)) : 0.0;
        const double rp = std::pow(r, p);
        const bool normalized = run.family == SuiteFamily::MarineFem && run.normVolt;
        if (normalized) {
          // The normalized form leaves out the moment and is used whenever it is switched on, even
          // on an apparent resistivity display.
          value = rp > 0.0 ? value * 1e9 / (kTwoPi * rp) : kNoValueMark;
        } else if (!run.rhoaDisplay) {
          // With exponent 3, offset 1000 and moment 1, a value of 1 becomes 1e9 / (6.283186e9),
          // about 0.159.
          value = rp > 0.0 ? value * moment * 1e9 / (kTwoPi * rp) : kNoValueMark;
        }
      } else if (run.family == SuiteFamily::SurfaceBorehole && !run.rhoaDisplay) {
        value = boreholeK != 0.0 ? value * static_cast<double>(run.txAmps) * static_cast<double>(run.rxLength) * 1e9 / boreholeK
                                : kNoValueMark;
      } else if (run.family == SuiteFamily::LandTem && run.normLoop && !run.rhoaDisplay && run.kind == kVaryLoopSize &&
                 run.members > 1) {
        // v is a percentage of the side lengths, so the area goes with its square: v = 50 gives
        // 0.25 and the response is multiplied by 4.
        const double ratio = static_cast<double>(v) / 100.0;
        value = ratio != 0.0 ? value / (ratio * ratio) : kNoValueMark;
      }
      // Points run fastest: with 20 points, point 3 of component 2 is at index 22.
      out[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(np) * static_cast<std::size_t>(c - 1)] =
          orNoValue(value);
    }
  }
  return out;
}

// The result overwrites member. Both vectors need points x components entries in the layout
// displayedResponse produces.
void combineWithSecond(const SuiteRunSettings& run, std::vector<float>& member, const std::vector<float>& second,
                       int points, int components) {
  const auto at = [points](int i, int c) {
    return static_cast<std::size_t>(i) + static_cast<std::size_t>(points) * static_cast<std::size_t>(c);
  };
  if (run.family == SuiteFamily::MarineFem) {
    // With one component the phases count as 0 and the complex difference reduces to the plain
    // difference of the amplitudes.
    const bool phases = components >= 2;
    for (int i = 0; i < points; ++i) {
      const double am = member[at(i, 0)];
      const double as = second[at(i, 0)];
      const double pm = phases ? static_cast<double>(member[at(i, 1)]) : 0.0;
      const double ps = phases ? static_cast<double>(second[at(i, 1)]) : 0.0;
      float amplitude = kMissingValue;
      float phase = kMissingValue;
      // One missing value among the four makes both results missing, since amplitude and phase
      // depend on each other here.
      if (!isNoValue(am) && !isNoValue(as) && !isNoValue(pm) && !isNoValue(ps)) {
        if (run.diffMode == 2) {
          amplitude = guardedRatio(am, as);
          phase = orNoValue(pm - ps);
        } else {
          // Subtracted as complex numbers, so phase counts: amplitudes 1 and 1 at 90 and 0 degrees
          // give about 1.41, where the amplitudes alone would give 0.
          const std::complex<double> z =
              std::polar(am, pm * kDegreesToRadians) - std::polar(as, ps * kDegreesToRadians);
          // Mode 3 relates the difference to the second model's amplitude, as a ratio and not a
          // percentage.
          amplitude = run.diffMode == 3 ? guardedRatio(std::abs(z), as) : orNoValue(std::abs(z));
          // The phase of the difference, in degrees as the members' phases are.
          phase = orNoValue(std::atan2(z.imag(), z.real()) / kDegreesToRadians);
        }
      }
      member[at(i, 0)] = amplitude;
      if (phases) member[at(i, 1)] = phase;
    }
    return;
  }
  for (int c = 0; c < components; ++c) {
    for (int i = 0; i < points; ++i) {
      const double m = member[at(i, c)];
      const double s = second[at(i, c)];
      if (isNoValue(m) || isNoValue(s)) {
        member[at(i, c)] = kMissingValue;
      } else if (run.dataPercent) {
        // Percent of the second model's value: 12 against 10 gives 20. A second value of zero
        // gives no value.
        member[at(i, c)] = guardedRatio((m - s) * 100.0, s);
      } else {
        member[at(i, c)] = orNoValue(m - s);
      }
    }
  }
}

std::vector<float> suiteNoiseLevel(const SuiteRunSettings& run, const SoundingRecord& base, float noise) {
  const int np = base.NumPoints;
  std::vector<float> level(static_cast<std::size_t>(std::max(np, 0)), noise);
  // On a voltage display, and for land TEM on either display, the given noise is used unchanged at
  // every point.
  if (run.rhoaDisplay) {
    if (run.family == SuiteFamily::MarineTem || run.family == SuiteFamily::MarineFem) {
      const double moment = static_cast<double>(run.txAmps) * static_cast<double>(run.rxLength) * static_cast<double>(run.txLength);
      if (moment == 0.0) return {};
      const int p = marineOffsetPower(base.DataType.view());
      for (int i = 1; i <= np; ++i) {
        const double r = base.NumAbscissae >= 2 ? static_cast<double>(base.TIME(i, 2)) : 0.0;
        // This inverts the voltage conversion of displayedResponse, so noise and curves share one
        // scale. The level grows with the offset: with exponent 3, doubling r multiplies it by 8.
        level[static_cast<std::size_t>(i - 1)] = orNoValue(std::pow(r, p) * static_cast<double>(noise) * 6.283186e-9 / moment);
      }
    } else if (run.family == SuiteFamily::SurfaceBorehole) {
      const double moment = static_cast<double>(run.txAmps) * static_cast<double>(run.rxLength);
      if (moment == 0.0) return {};
      // The factor depends only on the geometry of the sounding, so one value serves all points.
      const double k = boreholeFactor(base);
      for (float& v : level) v = orNoValue(static_cast<double>(noise) * 1e-9 * k / moment);
    }
  }
  return level;
}

void computeAirWave(SoundingRecord& s) {
  const int np = s.NumPoints;
  const int nc = s.NumComponents;
  // Returns before ResponseValid is set, so a record that cannot hold the air wave is not marked
  // as computed by this call.
  if (!s.SVOLT.isAllocated() || s.NumAbscissae < 2) return;
  const int p = marineOffsetPower(s.DataType.view());
  const double rho = s.SeaResistivity;
  const double h = s.SeaDepth;
  for (int i = 1; i <= np; ++i) {
    const double f = s.TIME(i, 1);
    const double r = s.TIME(i, 2);
    double value = kMissingValue;
    // Guards the division by f and r and the square root; a point that fails is stored as missing
    // while the others are still computed.
    if (f > 0.0 && r > 0.0 && rho > 0.0) {
      // With rho 0.3 and f 1, delta is about 276; a sea depth of 100 then damps the wave by
      // e^-0.726, about 0.48.
      const double delta = std::sqrt(2.0 * rho / (7.89568e-6 * f));
      value = std::exp(-2.0 * h / delta) * 6.2832 * rho / std::pow(r, p) / 39.5;
    }
    s.SVOLT(i, 1) = orNoValue(value);
    if (nc >= 2) s.SVOLT(i, 2) = 0.0f;
  }
  s.ResponseValid = kTrue;
}

}  // namespace orva
