/*
 * Turns transient responses into apparent resistivities, or into responses divided by a source
 * factor. TemRhoA chooses between three routes: late-time asymptotes worked sweep by sweep, a
 * closed form for the vertical H field, and division by the summed factors of the source's wires.
 * Results go into the caller's rhoa span, and the sounding supplies geometry, units and currents.
 * PolygonArea and RhoAPolynomial stand apart from these routes and use only their arguments.
 */
#include "forward/tem_rhoa.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/tem_data_units.h"
#include "forward/wire_factors.h"

namespace orva {
namespace {

constexpr std::string_view kLotemGeneric = "LOTEM Generic       ";

constexpr double kRhoaMu0 = 1.2566e-6;
constexpr double kMu0PerMs = 0.0012566;            // 1000 mu0, for times in ms
constexpr double kLoopAsymptote = 1.1136656e-7;    // 20 pi^(3/2) 1e-9
constexpr double kFieldAsymptote = 2.010619e-7;    // 64 pi 1e-9
constexpr double kRhoaSqrtPi = 1.7724539;
constexpr double kRhoaCoincidentScale = 2e-5;
constexpr double kTwoThirds = 0.666667;
// Added to denominators so that a vanishing datum or source factor does not divide by zero.
constexpr double kGuard = 1e-30;
constexpr double kLargestDatum = 1e10;
// "Vertical H Field TEM".
constexpr double kVerticalFieldScale = 2e-9;
constexpr double kVerticalRhoScale = 1.13094e-6;   // 0.9 mu0
constexpr double kVerticalTimeScale = 8000.0;
constexpr double kTinyLength = 1e-20;
// Early time: a grounded wire is a 1 cm wire at the centre, scaled to its length.
constexpr float kRhoaShortWire = 0.01f;

bool isRhoaType(const SoundingRecord& s, std::string_view name) { return sameDataType(std::string_view(s.DataType), name); }

bool isLoopOrWireType(const SoundingRecord& s) {
  for (const std::string_view name : {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM,
                                      kSegmentedWireLOTEM, kGroundedWireTEM}) {
    if (isRhoaType(s, name)) return true;
  }
  return false;
}

// The late-time geometry: which formula, the length o and the size factor A.
enum class LateFormula { Coincident, Radial, Horizontal, Loop };
// The meaning of A depends on the formula: Radial and Horizontal take the loop's area with o as
// the receiver's offset, while Loop takes a length, so that o A is itself an area. Coincident
// leaves A at 0 and does not read it.
struct LateGeometry {
  LateFormula formula = LateFormula::Loop;
  double o = 0.0;
  double A = 0.0;
  bool outside = false;
};

LateGeometry lateGeometry(const SoundingRecord& s, float loopSide) {
  const double lx = s.LoopSizeX, ly = s.LoopSizeY, xr = s.RxX, yr = s.RxY;
  LateGeometry g;
  // A receiver exactly on an edge counts as inside, and a source lacking either size is never
  // outside.
  g.outside = lx > 0.0 && ly > 0.0 && (std::abs(xr) > lx / 2 || std::abs(yr) > ly / 2);
  const double distance = std::sqrt(xr * xr + yr * yr);
  if (isRhoaType(s, kCoincidentLoopTEM)) {
    g.formula = LateFormula::Coincident;
    const double side = loopSide;
    // The radius of the circle with the square loop's area: a side of 100 m gives 56.4 m.
    g.o = std::sqrt(side * side / std::numbers::pi);
  } else if (isRhoaType(s, kFixedLoopRadialH) || isRhoaType(s, kCircularLoopRadialH) || isRhoaType(s, kFixedLoopHorizontalH)) {
    g.formula = isRhoaType(s, kFixedLoopHorizontalH) ? LateFormula::Horizontal : LateFormula::Radial;
    g.o = distance;
    g.A = lx * ly;
  } else if (isRhoaType(s, kGroundedWireTEM)) {
    g.o = distance;
    g.A = lx;
  } else if (lx > 0.0 && ly > 0.0) {
    // Inside the loop each pair of distances adds up to a full side, so o is (lx + ly) / 2
    // wherever the receiver stands: a 100 by 60 m loop gives o = 80 and A = 77.5. Outside,
    // lateRhoa uses lx ly instead of o A.
    g.o = (std::abs(ly / 2 - yr) + std::abs(yr + ly / 2) + std::abs(lx / 2 - xr) + std::abs(xr + lx / 2)) / 2;
    g.A = std::sqrt(lx * ly);
  } else if (lx > 0.0) {
    g.o = yr / 2;
    g.A = lx;
  } else {
    g.o = xr / 2;
    g.A = ly;
  }
  return g;
}

// The late-time resistivity of a datum d at t ms; unit is the datum per B (the sweep's u_k).
double lateRhoa(const LateGeometry& g, const SoundingRecord& s, double t, double d, double unit) {
  // This form ignores the unit argument, because the datum is the loop's own voltage and takes its
  // scale from coincidentUnitFactor.
  if (g.formula == LateFormula::Coincident) {
    const double x = std::pow(kMu0PerMs * g.o * g.o / t, 2.5) * coincidentUnitFactor(s.DataUnit);
    return std::pow(kRhoaSqrtPi * x / (kRhoaCoincidentScale * g.o * std::abs(d) + kGuard), kTwoThirds);
  }
  const double q = kRhoaMu0 / (0.001 * t);
  // Dividing by the sweep's factor brings the datum back to B in nV/(A m^2); the 1e-9 within the
  // asymptote constants accounts for the nano. The sign is dropped here because the roots below
  // need a positive argument, and lateTimeRhoa restores it.
  const double b = std::abs(d / unit) + kGuard;
  const double lxly = static_cast<double>(s.LoopSizeX) * static_cast<double>(s.LoopSizeY);
  switch (g.formula) {
    case LateFormula::Radial:
      return std::sqrt(q * q * q * g.o * g.A / (b * kFieldAsymptote));
    case LateFormula::Horizontal:
      // Inside the loop the horizontal field falls as 1/rho, so no root is needed; outside it
      // follows the radial form, which falls as 1/rho^2.
      return g.outside ? std::sqrt(q * q * q * g.o * g.A / (b * kFieldAsymptote)) : q * q * g.A / (b * kFieldAsymptote);
    default:
      // The field falls as rho^-1.5, hence the 2/3 power. For a 100 m square loop with a central
      // receiver at 1 ms, q = 1.2566e-3 and b = 5.026 give about 1000 before the power and 100
      // after it.
      return std::pow((g.outside ? lxly : g.o * g.A) * std::pow(q, 2.5) / (b * kLoopAsymptote), kTwoThirds);
  }
}

void lateTimeRhoa(std::span<const float> times, std::span<const float> values, std::span<float> rhoa, float loopSide,
                  const SoundingRecord& s) {
  const LateGeometry g = lateGeometry(s, loopSide);
  const int sweeps = std::min({s.NumSweeps, s.NSET.extent(1)});
  const int arrays = static_cast<int>(std::min({times.size(), values.size(), rhoa.size()}));
  int first = 1;
  for (int k = 1; k <= sweeps; ++k) {
    // NSET holds the 1-based index of each sweep's last datum, counted through all sweeps: with 20
    // and 35, sweep 2 covers 21 to 35. The cap keeps the loop within the shortest span.
    const int last = std::min(s.NSET(k), arrays);
    auto sweepValue = [&](const RecordArray<float>& a) { return k <= a.extent(1) ? static_cast<double>(a(k)) : 0.0; };
    const int turns = k <= s.NTURNS.extent(1) ? s.NTURNS(k) : 0;
    const double unit = temUnitFactor(s.DataUnit, sweepValue(s.AREA), turns, sweepValue(s.AMPS));
    for (int j = first; j <= last; ++j) {
      const auto at = static_cast<std::size_t>(j - 1);
      const double t = times[at];
      const double d = values[at];
      // Written as a negation so that a NaN time is skipped too; the entry in rhoa then keeps what
      // the caller had there.
      if (!(t > 0.0)) continue;
      if (d > kLargestDatum || d == 0.0) {  // no datum, or none to give a resistivity
        rhoa[at] = kMissingValue;
        continue;
      }
      const double rho = lateRhoa(g, s, t, d, unit);
      // A negative datum gives a negative resistivity, so a sign reversal in the decay stays
      // visible in the result.
      rhoa[at] = static_cast<float>(d < 0.0 ? -std::abs(rho) : rho);
    }
    // Never moves backwards, so an NSET entry smaller than its predecessor gives an empty sweep
    // and no datum is converted twice.
    first = std::max(first, last + 1);
  }
}

void verticalFieldRhoa(std::span<const float> times, std::span<const float> values, std::span<float> rhoa, int n,
                       SoundingRecord& s) {
  const double e1 = s.TxEasting1, e2 = s.TxEasting2, n1 = s.TxNorthing1, n2 = s.TxNorthing2;
  const double dE = e2 - e1;
  const double dN = n2 - n1;
  const double length = std::sqrt(std::abs(dN * dN + dE * dE) + kTinyLength);
  const double east = static_cast<double>(s.Easting) - (e1 + e2) / 2;
  const double north = static_cast<double>(s.Northing) - (n1 + n2) / 2;
  // The tiny term keeps r above zero for a receiver at the wire's midpoint, since r is a divisor
  // below.
  const double r = std::sqrt(std::abs(east * east + north * north) + kTinyLength);
  const double phi = std::atan2(dE, dN) - std::numbers::pi / 2 + std::atan2(east, north);
  double current = s.AMPS.extent(1) >= 1 ? static_cast<double>(s.AMPS(1)) : 1.0;
  if (current <= 0.0) {
    current = 1.0;
    // The replacement current is written back to the record, which is why the sounding is not
    // const on this route. The write happens only when AMPS has a first element, because otherwise
    // current is already 1.
    s.AMPS(1) = 1.0f;
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
    const double t = times[j];
    const double d = values[j];
    // Defined for positive data and times only.
    if (!(t > 0.0) || !(d > 0.0)) {
      rhoa[j] = kMissingValue;
      continue;
    }
    const double z = length * current * std::abs(std::cos(phi) + kTinyLength) / (kVerticalFieldScale * r * d);
    rhoa[j] = static_cast<float>((std::pow(z, kTwoThirds) - 1.0) * kVerticalRhoScale * r * r / (kVerticalTimeScale * t));
  }
}

// The sum of the late-time factors F of the source's wires (early-time geometry).
double sourceFactorSum(const SoundingRecord& s) {
  auto factor = [](double length, double along, double across) {
    float F = 0, R = 0;
    WireRhoA(static_cast<float>(length), static_cast<float>(along), static_cast<float>(across), F, R);
    return static_cast<double>(F);
  };
  const double lx = s.LoopSizeX, ly = s.LoopSizeY, xr = s.RxX, yr = s.RxY;
  if (isRhoaType(s, kGroundedWireTEM) || sameText(std::string_view(s.SystemName), kLotemGeneric)) {
    return lx / static_cast<double>(kRhoaShortWire) * factor(kRhoaShortWire, xr, yr);
  }
  if (isRhoaType(s, kSegmentedWireTEM) || isRhoaType(s, kSegmentedWireLOTEM)) {
    const int corners = std::min({s.NumCorners, s.ECORNER.extent(1), s.NCORNER.extent(1)});
    // An open path has one wire fewer than corners, and a closed one has an extra wire from the
    // last corner back to the first: five corners give 4 or 5 wires. With no corners the loop does
    // not run and the sum is 0.
    const int sides = corners - 1 + (isTrue(s.ClosedSource) && corners > 0 ? 1 : 0);
    double sum = 0.0;
    for (int side = 0; side < sides; ++side) {
      const int a = side + 1;
      const int b = side + 1 < corners ? side + 2 : 1;
      const WireView view = wireViewOf(s.ECORNER(a), s.NCORNER(a), s.ECORNER(b), s.NCORNER(b), s.Easting, s.Northing);
      sum += factor(view.length, view.along, view.across);
    }
    return sum;
  }
  // Each side is taken with its own along and across axes, the across distance being positive
  // towards the loop's inside. A centred receiver in a 100 by 60 m loop has across distances of
  // 30, 30, 50 and 50 m; beyond an edge, that side's distance turns negative.
  return factor(lx, xr, ly / 2 - yr) + factor(lx, xr, ly / 2 + yr) + factor(ly, yr, lx / 2 - xr) +
         factor(ly, yr, lx / 2 + xr);
}

}  // namespace

void SourceGeometry(std::span<const float> values, std::span<float> rhoa, int n, const SoundingRecord& sounding) {
  n = std::clamp(n, 0, static_cast<int>(std::min(values.size(), rhoa.size())));
  // The magnitude of the sum is used, so the result keeps the datum's sign whichever way the
  // source's wires run.
  const double sum = std::abs(sourceFactorSum(sounding) + kGuard);
  for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) rhoa[j] = static_cast<float>(static_cast<double>(values[j]) / sum);
}

void TemRhoA(std::span<const float> times, std::span<const float> values, std::span<float> rhoa, float loopSide, int n,
             SoundingRecord& sounding, bool lateTime) {
  if (sameText(std::string_view(sounding.SystemName), kLotemGeneric) && !lateTime) {
    SourceGeometry(values, rhoa, n, sounding);
  } else if (isRhoaType(sounding, kVerticalHFieldTEM)) {
    // Only this route and SourceGeometry use n; the late-time route takes its range from NSET and
    // the span sizes. The vertical H field has one formula, so lateTime makes no difference to it.
    n = std::clamp(n, 0, static_cast<int>(std::min({times.size(), values.size(), rhoa.size()})));
    verticalFieldRhoa(times, values, rhoa, n, sounding);
  } else if (isLoopOrWireType(sounding) && !lateTime) {
    SourceGeometry(values, rhoa, n, sounding);
  } else {
    // Reached for late time, and also for early time when the data type is not among the loop and
    // wire types.
    lateTimeRhoa(times, values, rhoa, loopSide, sounding);
  }
}

float PolygonArea(std::span<const float> x, std::span<const float> y, int n) {
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (n < 2) return 0.0f;
  auto at = [](std::span<const float> v, int i) { return static_cast<double>(v[static_cast<std::size_t>(i - 1)]); };
  // The closing edge from the last corner to the first is added here, so the first corner need not
  // be repeated. The area is signed: with x to the right and y upwards, corners (0,0), (0,1),
  // (1,1), (1,0) run clockwise and give +1, the reverse order -1.
  double sum = at(x, 1) * at(y, n) - at(x, n) * at(y, 1);
  for (int i = 1; i < n; ++i) sum += at(x, i + 1) * at(y, i) - at(x, i) * at(y, i + 1);
  return static_cast<float>(sum / 2);
}

float RhoAPolynomial(float x) {
  constexpr double kCoefficients[] = {1.71, 2.381, 6.492, 20.88, 71.9, 255.9, 955.9, 3378.0, 12361.0};
  // x must not be negative, as a fractional power of a negative number is NaN; x = 0 returns 0.
  const double y = std::pow(static_cast<double>(x), 2.0 / 3.0);
  double p = 0.0;
  for (std::size_t k = std::size(kCoefficients); k-- > 0;) p = p * y + kCoefficients[k];
  const double r = y * p * p;
  // The higher threshold is tested first because such r also passes the 1.4 test. The two
  // corrections nearly meet at r = 2.8, at about 0.250 and 0.252, so the curve has only a small
  // step there.
  if (r >= 2.8) return static_cast<float>(r + 0.004018 * std::pow(r, 4.01364));
  if (r >= 1.4) return static_cast<float>(r + 0.001635 * std::pow(r, 4.892));
  return static_cast<float>(r);
}

}  // namespace orva
