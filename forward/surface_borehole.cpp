/*
 * Computes the vertical electric or magnetic field of a grounded surface wire at a receiver in a
 * borehole through layered ground. StoBore loads the layers and the geometry into the work area,
 * then hands respondAtDataTimes a function of angular frequency to turn into the response at the
 * data times. The electric field needs only the two wire ends (StoBoreIntegrand), the magnetic one
 * an integral along the wire (StoBoreKernel). Both read the work area, so it must be filled first.
 */
#include "forward/surface_borehole.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "data/units.h"
#include "forward/marine_model.h"
#include "forward/point_list_text.h"
#include "forward/response_series.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kBoreholeMu0 = 1.256637061435917e-6;
constexpr double kPi = 3.141592653589793;
constexpr double kBoreholeTwoPi = 6.283186f;                    // of the Ez normalisation
constexpr double kFourPiForAmperesPerMetre = 4.0 * double{3.1415927f};
constexpr double kFourHundredPi = 1256.637061435917;
constexpr float kDistanceFloor = 1e-20f;  // inside the square roots: a receiver below a wire end is 1e-10 away
constexpr int kRadiiPerDecade = 15;        // the radii of the lagged transform
constexpr int kLeastRadii = 5;
constexpr int kPanelsPerNearestDistance = 10;

std::size_t at(int k) { return static_cast<std::size_t>(k); }

// The layer that holds the receiver: the first whose bottom lies at or below it (a receiver on a
// boundary belongs to the layer above), else the bottom half-space.
int receiverLayerOf(const DipoleKernelState& k) {
  // Layer numbers start at 1: with thicknesses 10 and 20, depth 10 gives layer 1, 10.5 and 30 give
  // layer 2, and 31 gives the half-space, layer 3.
  double bottom = 0.0;
  for (int i = 1; i < k.layers; ++i) {
    bottom += k.thick[at(i - 1)];
    if (k.rxDepth <= bottom) return i;
  }
  return k.layers;
}

// The layers and the receiver depth. False for a model that cannot be computed or no memory.
bool fillLayers(const SoundingRecord& s, SurfaceBoreholeWork& work) {
  const int layers = s.NumLayers;
  DipoleKernelState& k = work.kernel;
  if (layers < 1 || !prepareDipoleKernel(k, layers)) return false;
  const double lengthFactor = marineLengthFactor(s);
  if (!readLayeredModel(s, lengthFactor, false, k.rho, k.rhoV, std::span(k.thick).first(at(layers - 1)))) return false;
  k.rxDepth = static_cast<double>(s.RxDepth) * lengthFactor;
  k.txDepth = 0.0;
  work.receiverLayer = receiverLayerOf(k);
  return true;
}

float horizontalDistance(float dEast, float dNorth) { return std::sqrt(dEast * dEast + kDistanceFloor + dNorth * dNorth); }

// The Hz kernel's integrand along the wire at horizontal distance r from the receiver.
Complex fieldAtDistance(const SurfaceBoreholeWork& w, int radii, double lnFirst, double r) {
  // Fractional spline index: the first radius gives 0 and each further factor of kDecadeRatio15
  // adds 1, matching the spacing of the radii in StoBoreKernel.
  const double q = (std::log(r) - lnFirst) / std::log(kDecadeRatio15);
  return complexSplineAtIndex(radii, q, w.radiusSpline);
}

}  // namespace

// Applies the J0 filter to the layered kernel minus that of a uniform half-space with the top
// layer's resistivity, then adds the half-space back in closed form, so the filter carries only
// the effect of the layering. The two wire ends enter with opposite signs, so equal distances
// cancel.
std::complex<double> StoBoreIntegrand(SurfaceBoreholeWork& w, double omega) {
  DipoleKernelState& k = w.kernel;
  const double z = k.rxDepth;
  const double rho1 = k.rho[0];
  const Complex induction(0.0, kBoreholeMu0 * omega / rho1);
  const HankelFilter240Table& f = k.filter;
  Complex s1, s2;
  const double r1 = w.electrodeDist1, r2 = w.electrodeDist2;
  double b = std::pow(kDecadeRatio15, 1 - f.shift);
  for (int m = 1; m <= f.count; ++m, b *= kDecadeRatio15) {
    const auto layered = [&](double lambda) {
      const Complex u = std::sqrt(lambda * lambda + induction);
      return lambda * (LayerKernel(k, z, w.receiverLayer, lambda, omega).tmField - std::exp(-u * z));
    };
    s1 += f.w0[at(m - 1)] * layered(b / r1);
    s2 += f.w0[at(m - 1)] * layered(b / r2);
  }
  const double c = w.sourceCurrent * 0.5 * rho1 / kPi;
  // Closed form of the integral of lambda exp(-u z) J0(lambda r), without its factor z. At zero
  // frequency gammaR is 0, and r = 30 with z = 40 gives 1 / 50^3 = 8e-6.
  const auto halfSpace = [&](double r) {
    const double r2sum = r * r + z * z;
    const Complex gammaR = std::sqrt(induction * r2sum);
    return (1.0 + gammaR) * std::exp(-gammaR) / (r2sum * std::sqrt(r2sum));
  };
  return c * (s1 / r1 - s2 / r2) + c * z * (halfSpace(r1) - halfSpace(r2));
}

// Tabulates the field of a wire element at log-spaced radii, splines it and integrates the spline
// along the wire, so the layer kernel need not be evaluated at every Simpson point. The nearest
// distance rmin must be above 0; StoBore checks hzComputable first for that reason.
std::complex<double> StoBoreKernel(SurfaceBoreholeWork& w, double omega) {
  DipoleKernelState& k = w.kernel;
  const double half = w.wireLength / 2;
  const double v = w.along, u = w.across;
  // Past a wire end the nearest point is that end, otherwise it is the foot of the perpendicular.
  // Half length 50, along 80 and across 40 give rmin = hypot(30, 40) = 50 and rmax = hypot(130,
  // 40), about 136.
  const double rmin = std::abs(v) > half ? std::hypot(std::abs(v) - half, u) : std::abs(u);
  const double rmax = std::hypot(std::abs(v) + half, u);
  // For those distances 15 log10(2.72) is about 6.5, cut to 6; adding 2 makes 8 radii, whose last
  // index, 7, lies past rmax.
  const auto radii = std::clamp(static_cast<int>(kRadiiPerDecade * std::log10(rmax / rmin)) + 2, kLeastRadii,
                                kMostBoreholeRadii);
  // Lagged J1 transform: lambda_j = r^(71 - j) / rmin serves every radius r_k = rmin r^(k - 1) that
  // takes it as the abscissa of its weight 240 + k - j.
  const HankelFilter240Table& f = k.filter;
  std::fill_n(w.radiusField.begin(), radii, Complex());
  double lambda = std::pow(kDecadeRatio15, 70) / rmin;
  // Neighbouring radii share all but one of their abscissas, so radii + count - 1 kernel calls
  // suffice: 247 instead of 1920 for 8 radii and 240 weights.
  for (int j = 1; j <= radii + f.count - 1; ++j, lambda /= kDecadeRatio15) {
    const LayerFactors factors = LayerKernel(k, k.rxDepth, w.receiverLayer, lambda, omega);
    const Complex term = 2.0 * lambda * lambda * factors.teField / (lambda + factors.topAdmittanceTE);
    // These limits keep the weight number count + r - j between 1 and count.
    for (int r = std::max(1, j - f.count + 1); r <= std::min(radii, j); ++r) {
      w.radiusField[at(r - 1)] += term * f.w1[at(f.count + r - j - 1)];
    }
  }
  double radius = rmin;
  for (int r = 1; r <= radii; ++r, radius *= kDecadeRatio15) w.radiusField[at(r - 1)] /= radius;
  ComplexSplineSetup(radii, w.radiusField, w.radiusSpline);

  // Simpson's rule along the wire, from the end behind the receiver's foot to the other.
  const double lnFirst = std::log(rmin);
  auto panels = static_cast<int>(kPanelsPerNearestDistance * w.wireLength / rmin);
  // Simpson's rule needs an even number of panels: 7 becomes 8, and a short wire whose count
  // truncates to 0 gets 2.
  panels = std::max(2, panels + panels % 2);
  const double step = w.wireLength / panels;
  const double x0 = -(half + v);
  Complex integral;
  for (int p = 0; p <= panels; ++p) {
    const double x = x0 + p * step;
    const double r = std::hypot(u, x);
    const double weight = p == 0 || p == panels ? 1.0 : (p % 2 == 1 ? 4.0 : 2.0);
    // The factor u / r takes the vertical part of each element's field; it changes sign across the
    // wire and makes the result 0 for a receiver in line beyond an end.
    integral += weight * u * fieldAtDistance(w, radii, lnFirst, r) / r;
  }
  integral *= step / 3.0;
  return w.hzUnitCode == 2 ? w.sourceCurrent * integral / kFourPiForAmperesPerMetre : kFourHundredPi * integral;
}

BoreholeGeometry boreholeGeometryOf(const SoundingRecord& s) {
  const double lengthFactor = marineLengthFactor(s);
  const auto length = [&](float value) { return static_cast<float>(static_cast<double>(value) * lengthFactor); };
  const float e = length(s.Easting), n = length(s.Northing);
  const float e1 = length(s.TxEasting1), n1 = length(s.TxNorthing1), e2 = length(s.TxEasting2), n2 = length(s.TxNorthing2);
  BoreholeGeometry g;
  g.electrodeDist1 = horizontalDistance(e - e1, n - n1);
  g.electrodeDist2 = horizontalDistance(e - e2, n - n2);
  const double wireEast = static_cast<double>(e2) - static_cast<double>(e1);
  const double wireNorth = static_cast<double>(n2) - static_cast<double>(n1);
  g.wireLength = std::sqrt(std::abs(wireNorth * wireNorth + wireEast * wireEast) + double{kDistanceFloor});
  // The receiver relative to the wire's midpoint, along the wire and across it.
  const double x = static_cast<double>(e) - (static_cast<double>(e1) + static_cast<double>(e2)) / 2;
  const double y = static_cast<double>(n) - (static_cast<double>(n1) + static_cast<double>(n2)) / 2;
  // For a wire from (0, 0) to 100 east and a receiver at 130 east, 40 north, x is 80 and y is 40,
  // so along is 80 and across 40. Across is positive to the left of the direction from end 1 to
  // end 2.
  g.along = (x * wireEast + y * wireNorth) / g.wireLength;
  g.across = (wireEast * y - wireNorth * x) / g.wireLength;
  const double r1 = g.electrodeDist1, r2 = g.electrodeDist2;
  // Reciprocal of z / (2 pi) (1 / r1^3 - 1 / r2^3), the zero-frequency half-space field per unit
  // current and resistivity when z is small against both distances. Depth 0 or equal distances
  // divide by zero, and ezComputable recognises the infinite result.
  g.ezNormalisation = static_cast<float>(kBoreholeTwoPi * r1 * r1 * r1 * r2 * r2 * r2 /
                                         (static_cast<double>(s.RxDepth) * lengthFactor * (r2 * r2 * r2 - r1 * r1 * r1)));
  return g;
}

// The strict comparisons also refuse a receiver exactly at a wire end and coordinates that are not
// numbers.
bool BoreholeGeometry::hzComputable() const { return std::abs(along) > wireLength / 2 || std::abs(across) > 0.0; }

bool BoreholeGeometry::ezComputable() const { return std::isfinite(ezNormalisation); }

std::string boreholeGeometryFault(const SoundingRecord& s, bool hz) {
  const BoreholeGeometry g = boreholeGeometryOf(s);
  if (hz ? g.hzComputable() : g.ezComputable()) return {};
  const int points = std::max(0, std::min(s.NumPoints, s.TIME.extent(1)));
  std::vector<int> every(static_cast<std::size_t>(points));
  std::iota(every.begin(), every.end(), 1);
  const bool feet = lengthUnitIsFeet(s.LengthUnit);
  const std::string unit = feet ? " ft" : " m";
  const std::string receiver = "the receiver at east " + shortestText(s.Easting) + unit + ", north " +
                               shortestText(s.Northing) + unit;
  if (hz) {
    return "The vertical magnetic field cannot be computed at " + pointListText(every, points) +
           ", so the sounding has no fit: " + receiver + " lies on the wire, between its ends";
  }
  const std::string cannot = "The vertical electric field cannot be computed at " + pointListText(every, points) +
                             ", so the sounding has no fit: ";
  if (s.RxDepth == 0.0f) return cannot + "the receiver depth is 0";
  // A distance that is not a number is caught here because it compares unequal even to itself;
  // equal distances go on to the broadside text.
  if (g.electrodeDist1 != g.electrodeDist2) return cannot + "the borehole's or the wire's coordinates are not numbers";
  const double distance = std::round(10.0 * g.electrodeDist1 / marineLengthFactor(s)) / 10.0;  // to a tenth
  return "The vertical electric field is 0 at " + pointListText(every, points) + ", so the sounding has no fit: " +
         receiver + " lies broadside of the wire, " + shortestText(static_cast<float>(distance)) + unit +
         " from both of its ends, where the fields of the two ends cancel";
}

bool StoBore(SoundingRecord& s, bool hz, SurfaceBoreholeWork& w, DiagnosticsSink& diagnostics) {
  if (!fillLayers(s, w)) return false;
  const BoreholeGeometry g = boreholeGeometryOf(s);
  w.electrodeDist1 = g.electrodeDist1;
  w.electrodeDist2 = g.electrodeDist2;
  w.wireLength = g.wireLength;
  w.along = g.along;
  w.across = g.across;
  w.sourceCurrent = 1.0;
  w.hzUnitCode = sameUnit(s.DataUnit, "Amp/M") ? 2 : 1;
  if (!(hz ? g.hzComputable() : g.ezComputable())) {
    diagnostics.message(boreholeGeometryFault(s, hz));
    return false;
  }
  const double normalisation = hz ? 1.0 : static_cast<double>(g.ezNormalisation);
  ResponseSeries series;
  // A source mode that matches neither text counts as step on.
  series.code = sameText(s.SourceMode, "IMPULSE") ? kImpulseCode
                                                  : (sameText(s.SourceMode, "STEP OFF") ? kStepOffCode : kStepOnCode);
  series.normalisation = normalisation;
  series.component = 1;
  // Both arrays must hold NumSystem samples, or first() would reach past their ends.
  if (s.NumSystem > 0 && s.SYSTEM.size() >= s.NumSystem && s.TSYSTEM.size() >= s.NumSystem) {
    series.system = s.SYSTEM.values().first(at(s.NumSystem));
    series.systemTimes = s.TSYSTEM.values().first(at(s.NumSystem));
  }
  series.systemUse = SystemUse::Convolved;
  series.runonKnots = RunonKnots::DataTimes;
  series.stepOn = false;
  series.tooManyPoints = "Too many points in StoBore";
  return respondAtDataTimes(
      s, series, [&](double omega) { return hz ? StoBoreKernel(w, omega) : StoBoreIntegrand(w, omega); }, w.series,
      diagnostics);
}

}  // namespace orva
