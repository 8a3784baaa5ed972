// CalcMTEM: marine time-domain EM, Gaver-Stehfest method and the choice of method.

#include "forward/calc_mtem.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "base/allocation.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/dipole_average.h"
#include "forward/dipole_offsets.h"
#include "forward/left_out_groups.h"
#include "forward/marine_model.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

constexpr int kPointsDifferInRange = 2;  // SoundingMode of a sounding whose points differ in range
constexpr double kMtemTwoPi = 6.283186f;     // single-precision 2 pi of the normalisation
constexpr double kLateTime = 1e6;        // s, the time taken as the final (DC) value

enum class Waveform { StepOn, StepOff, Impulse };

Waveform waveformOf(const SoundingRecord& s) {
  if (sameText(s.SourceMode, "IMPULSE")) return Waveform::Impulse;
  if (sameText(s.SourceMode, "STEP OFF")) return Waveform::StepOff;
  return Waveform::StepOn;
}

// The model for the drivers: conductivities, thicknesses (m) and anisotropies sqrt(rhoV / rho).
bool fillModel(const SoundingRecord& s, double lengthFactor, MarineTemWork& work) {
  const auto n = static_cast<std::size_t>(s.NumLayers);
  std::span<double> rho(work.sigma.data(), n);
  std::span<double> anisotropy(work.stehfest.kernel.aniso.data(), n);
  if (!readLayeredModel(s, lengthFactor, true, rho, anisotropy, work.thickness)) return false;
  for (std::size_t j = 0; j < n; ++j) {
    anisotropy[j] = std::sqrt(anisotropy[j] / rho[j]);
    rho[j] = 1.0 / rho[j];
  }
  return true;
}

// The sounding's geometry for the Gaver-Stehfest drivers, in metres.
struct MarineGeometry {
  double seaSigma = 0.0;
  double seaDepth = 0.0;
  double dipoleLength = 0.0;
  double lengthFactor = 1.0;
};

class GaverStehfestRun {
 public:
  GaverStehfestRun(MarineTemWork& work, DiagnosticsSink& diagnostics, const MarineGeometry& g, Waveform waveform)
      : work_(work), diagnostics_(diagnostics), g_(g), waveform_(waveform) {
    work_.stehfest.kernel.impulse = waveform == Waveform::Impulse;
    work_.lateRange = -1.0;
  }

  // The inline field at range r and time t averaged over the dipole, times 2 pi r^3.
  double inlineValue(double r, double t) {
    const double f = std::abs(kMtemTwoPi * r * r * r);
    const double stepOn = inlineSum(r, t, f);
    if (waveform_ != Waveform::StepOff) return stepOn;
    return lateValue(r, true, [&] { return inlineSum(r, kLateTime, f); }) - stepOn;
  }

  // The broadside field at range r and time t, times 2 pi r^3.
  double broadsideValue(double r, double t) {
    const double f = std::abs(kMtemTwoPi * r * r * r);
    const double stepOn =
        f * StehfestTEM(work_.stehfest, diagnostics_, r, t, g_.seaSigma, g_.seaDepth, work_.sigma, work_.thickness);
    if (waveform_ != Waveform::StepOff) return stepOn;
    return lateValue(r, false, [&] {
             return f * StehfestTEM(work_.stehfest, diagnostics_, r, kLateTime, g_.seaSigma, g_.seaDepth,
                                    work_.sigma, work_.thickness);
           }) -
           stepOn;
  }

 private:
  // The field averaged over the dipole (its centre at r), times the centre's factor f.
  double inlineSum(double r, double t, double f) {
    return f * averageOverDipole<double>(r, g_.dipoleLength, [&](double range) {
             return StehfestTEM2(work_.stehfest, diagnostics_, range, t, g_.seaSigma, g_.seaDepth, work_.sigma,
                                 work_.thickness);
           });
  }

  template <class Compute>
  double lateValue(double r, bool isInline, Compute compute) {
    if (r != work_.lateRange || isInline != work_.lateInline) {
      work_.lateValue = compute();
      work_.lateRange = r;
      work_.lateInline = isInline;
    }
    return work_.lateValue;
  }

  MarineTemWork& work_;
  DiagnosticsSink& diagnostics_;
  const MarineGeometry& g_;
  Waveform waveform_;
};

// Method 1 into SVOLT(., 1). False when the type has no Gaver-Stehfest calculation.
bool gaverStehfest(SoundingRecord& s, int points, MarineTemWork& work, const MarineGeometry& g,
                   DiagnosticsSink& diagnostics) {
  const bool isInline = sameDataType(s.DataType, kMarineTEMInlineE);
  if (!isInline && !sameDataType(s.DataType, kMarineTEMBroadsideE)) {
    diagnostics.message("Forward solution not available with Harlund code for " + std::string(trimmedText(s.DataType)));
    return false;
  }
  GaverStehfestRun run(work, diagnostics, g, waveformOf(s));
  for (int k = 1; k <= points; ++k) {
    const double t = s.TIME(k, 1);
    const double r = std::abs(static_cast<double>(s.TIME(k, 2))) * g.lengthFactor;
    const bool computable = isFiniteAboveZero(t) && dipoleOffsetIsComputable(s, k, isInline);
    double value = kMissingValue;
    if (computable) value = isInline ? run.inlineValue(r, t) : run.broadsideValue(r, t);
    s.SVOLT(k, 1) = std::isfinite(value) && std::abs(value) < double{kInvalidMisfit} ? static_cast<float>(value) : kMissingValue;
  }
  return true;
}

// Joint E/H data whose points differ in range: each point's two values at its own range
// TIME(i, 2), one MARINE2 series of each field per point at the time the points share (the
// values at the other points are dropped). False when no response could be formed.
bool jointOffsetSeries(SoundingRecord& s, int points, bool anisotropic, MarineTemWork& work,
                       DiagnosticsSink& diagnostics) {
  const auto n = static_cast<std::size_t>(points);
  if (!tryResize(work.rangeValues, 2 * n)) {
    diagnostics.message("Allocation error in CalcMTEM");
    return false;
  }
  for (int k = 1; k <= points; ++k) {
    const double range = s.TIME(k, 2);
    for (int c = 1; c <= 2; ++c) {
      if (!MARINE2(s, {anisotropic, c == 2, false, range, c}, work.series, diagnostics)) return false;
      work.rangeValues[static_cast<std::size_t>(c - 1) * n + static_cast<std::size_t>(k - 1)] = s.SVOLT(k, c);
    }
  }
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= points; ++k) {
      s.SVOLT(k, c) = work.rangeValues[static_cast<std::size_t>(c - 1) * n + static_cast<std::size_t>(k - 1)];
    }
  }
  return true;
}

// Method 2 by MARINE2. False when no response could be formed.
bool digitalFilter(SoundingRecord& s, int points, MarineTemWork& work, DiagnosticsSink& diagnostics) {
  const bool anisotropic = s.PropsPerLayer > 1;
  const auto firstRange = [&] { return static_cast<double>(s.TIME(1, 2)); };
  if (sameDataType(s.DataType, kMarineTEMEHData)) {
    if (s.SoundingMode == kPointsDifferInRange) return jointOffsetSeries(s, points, anisotropic, work, diagnostics);
    return MARINE2(s, {anisotropic, false, false, s.EOffset, 1}, work.series, diagnostics) &&
           MARINE2(s, {anisotropic, true, false, s.HOffset, 2}, work.series, diagnostics);
  }
  if (sameDataType(s.DataType, kMarineTEMInlineE) && s.PropsPerLayer <= 2) {
    return MARINE2(s, {anisotropic, false, false, firstRange(), 1}, work.series, diagnostics);
  }
  if (sameDataType(s.DataType, kMarineTEMCrosslineH) && s.PropsPerLayer == 1) {
    return MARINE2(s, {false, true, false, firstRange(), 1}, work.series, diagnostics);
  }
  if (sameDataType(s.DataType, kMarineTEMBroadsideE) && s.PropsPerLayer == 1) {
    return MARINE2(s, {false, false, true, firstRange(), 1}, work.series, diagnostics);
  }
  diagnostics.message("Forward solution not available with Dresko MTEM code for " +
                      std::string(trimmedText(s.DataType)));
  return false;
}

bool logarithmicMisfit(const SoundingRecord& s) {
  return marineTemResidualScale(s, 1, 1.0, 1.0).measure == ResidualMeasure::LogRatio;
}

// Whether value (i, c) takes part in the misfit (not masked, observed, synthetic not a mark; on
// the log scale also an observed value other than 0).
bool counts(const SoundingRecord& s, int i, int c, bool logarithmic) {
  const float observed = s.VOLTS(i, c);
  const float synthetic = s.SVOLT(i, c);
  const bool masked = isMasked(s, i, c);
  if (logarithmic) return countsInLogRatioMisfit(synthetic, observed, masked);
  return !masked && !isMissingObservation(observed) && !isResponseMark(synthetic);
}

void storeMisfit(SoundingRecord& s, int points, int components) {
  const bool logarithmic = logarithmicMisfit(s);
  MisfitSums sums;
  if (logarithmic) {
    for (int c = 1; c <= components; ++c) {
      for (int i = 1; i <= points; ++i) {
        if (counts(s, i, c, true)) addMagnitudeLogRatioResidual(sums, s, i, c, s.SVOLT(i, c), s.VOLTS(i, c));
      }
    }
    storeMisfitWords(sums, MisfitMeasure::LogRatio, s);
    return;
  }
  // Relative measure 100 sqrt(sum (s - d)^2 / sum (d + s)^2): the differences scaled by the rms of
  // d + s, so that the frame's percent measure 100 sqrt(S / N) is that ratio.
  double magnitudes = 0.0;
  int n = 0;
  for (int c = 1; c <= components; ++c) {
    for (int i = 1; i <= points; ++i) {
      if (!counts(s, i, c, false)) continue;
      const double total = static_cast<double>(s.SVOLT(i, c)) + static_cast<double>(s.VOLTS(i, c));
      magnitudes += total * total;
      ++n;
    }
  }
  const double scale = n > 0 && magnitudes > 0.0 ? std::sqrt(magnitudes / n) : 1.0;
  for (int c = 1; c <= components; ++c) {
    for (int i = 1; i <= points; ++i) {
      if (counts(s, i, c, false)) {
        addResidual(sums, s, i, c, (static_cast<double>(s.SVOLT(i, c)) - static_cast<double>(s.VOLTS(i, c))) / scale,
                    ResidualMeasure::Relative, scale);
      }
    }
  }
  if (std::isnan(sums.squares)) {
    markInvalidFit(s, kNotANumberMisfit);
  } else {
    storeMisfitWords(sums, MisfitMeasure::Percent, s);
  }
}

// The method of this run: the context's, unless the sounding forces one (points that differ in
// range need Gaver-Stehfest, joint E/H data the digital filter).
int methodOfRun(const SoundingRecord& s, int method) {
  if (sameDataType(s.DataType, kMarineTEMEHData)) return kDigitalFilterMethod;
  if (s.SoundingMode == kPointsDifferInRange) return kGaverStehfestMethod;
  return method;
}

bool isInlineE(const SoundingRecord& s) { return sameDataType(s.DataType, kMarineTEMInlineE); }

// The points the Gaver-Stehfest method leaves out: those of the inline and broadside types.
bool leavesOutPoints(const SoundingRecord& s) { return isInlineE(s) || sameDataType(s.DataType, kMarineTEMBroadsideE); }

// The points left out for their time (1e20 where it is not a finite number above 0).
GroupsLeftOut marineTimesLeftOut(const SoundingRecord& s) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  const bool logarithmic = s.LOGDAT.size() < 1 || isTrue(s.LOGDAT(1));
  return notAboveZeroLeftOut(s, points, logarithmic, [&](int i) { return s.TIME(i, 1); }, {"time", "times", " s"});
}

// Texts told one after the other, the empty ones passed over.
std::string oneAfterTheOther(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return first + second;
  return first + " " + second;
}

}  // namespace

std::string marineTemPointsLeftOutNote(const SoundingRecord& sounding) {
  if (!leavesOutPoints(sounding)) return {};
  return oneAfterTheOther(dipoleOffsetsLeftOutNote(sounding, isInlineE(sounding)),
                          marineTimesLeftOut(sounding).note(kResponseComputed));
}

std::string marineTemNoPointReason(const SoundingRecord& sounding) {
  if (!leavesOutPoints(sounding)) return {};
  const std::string offsets = dipoleOffsetsNoPointReason(sounding, isInlineE(sounding));
  return offsets.empty() ? marineTimesLeftOut(sounding).reason(kResponseComputed) : offsets;
}

ResidualScale marineTemResidualScale(const SoundingRecord& sounding, int /*c*/, double /*synthetic*/,
                                     double /*observed*/) {
  const bool logarithmic = sounding.LOGDAT.size() < 1 || isTrue(sounding.LOGDAT(1));
  return {1.0, logarithmic ? ResidualMeasure::LogRatio : ResidualMeasure::Difference, 1.0};
}

void CalcMTEM(SoundingRecord& sounding, const SolverContext& context) {
  MarineTemWork work;
  CalcMTEM(sounding, work, context);
}

void CalcMTEM(SoundingRecord& s, MarineTemWork& work, const SolverContext& context) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  const int layers = s.NumLayers;
  if (layers < 1 || points < 1) return;
  const int components = std::min({s.NumComponents, s.VOLTS.extent(2), s.SVOLT.extent(2)});
  const std::span<float> firstColumn = s.SVOLT.values().first(static_cast<std::size_t>(points));
  const auto refuse = [&] { markInvalidModel(s, firstColumn); };
  if (isInvalidLayering(s.PAR.values(), layers, s.PropsPerLayer, isTrue(s.UseDepths)) || s.TIME.extent(2) < 2) {
    refuse();
    return;
  }
  const auto n = static_cast<std::size_t>(layers);
  if (!tryResize(work.sigma, n) || !tryResize(work.thickness, n) || !prepareStehfestTem(work.stehfest, layers)) {
    context.diagnostics.message("Allocation error in CalcMTEM");
    return;
  }
  work.thickness.resize(n - 1);
  MarineGeometry g;
  g.lengthFactor = marineLengthFactor(s);
  if (!fillModel(s, g.lengthFactor, work) || !seaIsUsable(s)) {
    refuse();
    return;
  }
  if (!(s.DipoleLength > 0.0f)) s.DipoleLength = 1.0f;
  g.seaSigma = 1.0 / static_cast<double>(s.SeaResistivity);
  g.seaDepth = double{s.SeaDepth} * g.lengthFactor;
  g.dipoleLength = double{s.DipoleLength} * g.lengthFactor;

  bool computed = false;
  switch (methodOfRun(s, context.method)) {
    case kVessikMethod: context.diagnostics.message("Vessik method disabled for TEM"); break;
    case kDigitalFilterMethod: computed = digitalFilter(s, points, work, context.diagnostics); break;
    default: computed = gaverStehfest(s, points, work, g, context.diagnostics); break;
  }
  if (!computed) {
    refuse();
    return;
  }
  storeMisfit(s, points, components);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace orva
