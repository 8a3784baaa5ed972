/*
 * Finds the apparent resistivity of one DC point by one of three routes. Pole-pole, Wenner and
 * Schlumberger take a lagged Hankel transform of their kernel, the other transform-based arrays a
 * fixed filter sum, and the sea-bed dipole-dipole a combination of buried-source potentials. The
 * geometry check has to come before the evaluation, which divides by spacings and lengths without
 * testing them.
 */
#include "forward/dc_arrays.h"

#include <cmath>

#include "base/fixed_text.h"
#include "forward/dc_fixed_filters.h"
#include "forward/lagged_hankel.h"

namespace orva {
namespace {

// Every DC transform runs at this tolerance, from an emptied cache, without lag.
constexpr double kDcTolerance = 1e-4;
// 2 pi as the sea-bed formula writes it.
constexpr double kSeaBedTwoPi = 6.2832;

struct NamedArray {
  std::string_view name;
  DcArray array;
};

// Two names lead to DcArray::Schlumberger, so after the lookup the enum no longer tells the
// floating type apart.
constexpr NamedArray kDcArrayNames[] = {
    {"Schlumberger Array  ", DcArray::Schlumberger}, {"Floating Schlumberge", DcArray::Schlumberger},
    {"Wenner Array        ", DcArray::Wenner},       {"Dipole-Dipole Array ", DcArray::DipoleDipole},
    {"Pole-Dipole Array   ", DcArray::PoleDipole},   {"Pole-Pole Array     ", DcArray::PolePole},
    {"Polar Dipole Array  ", DcArray::PolarDipole},  {"Perpendicular Array ", DcArray::Perpendicular},
    {"SeaBed Dipole-Dipole", DcArray::SeaBedDipoleDipole},
};

// s * integral K(lambda) J0(lambda s) dlambda by the lagged transform, started at 1/s from an
// empty cache.
template <class Kernel>
double hankelApparentResistivity(double s, Kernel&& kernel) {
  // The cache lives for one call because kernel values belong to one model and one set of factors.
  HankelCache cache;
  double x = 1.0 / s;
  return s * laggedHankel(cache, x, kernel, s, kDcTolerance, 0);
}

}  // namespace

bool usesDipoleLength(DcArray array) {
  return array == DcArray::DipoleDipole || array == DcArray::PoleDipole || array == DcArray::SeaBedDipoleDipole;
}

DcArray dcArrayOf(std::string_view dataType) {
  for (const NamedArray& entry : kDcArrayNames) {
    if (sameText(dataType, entry.name)) return entry.array;
  }
  return DcArray::Unknown;
}

bool usesResistivityTransform(DcArray array) {
  return array != DcArray::SeaBedDipoleDipole && array != DcArray::Unknown;
}

// The two weights differ by 1, so a uniform earth keeps its own resistivity. For spacing 10 and
// halfMN 1, a' = 0.9 and h' = 1.1 give the weights 1.1 / 0.2 = 5.5 and 0.9 / 0.2 = 4.5.
SchlumbergerFactors schlumbergerFactors(double spacing, double halfMN) {
  const double aPrime = (spacing - halfMN) / spacing;
  const double hPrime = (spacing + halfMN) / spacing;
  return {1.0 / aPrime, 1.0 / hPrime, hPrime / (hPrime - aPrime), aPrime / (hPrime - aPrime)};
}

// The weights sum to 1 for every n: n = 1 gives g = 3 and the weights 3, -3 and 1.
DipoleFactors dipoleDipoleFactors(double n) {
  const double g = n * (n + 1.0) * (n + 2.0) / 2.0;
  return {1.0 / n, 1.0 / (n + 1.0), 1.0 / (n + 2.0), g / n, -2.0 * g / (n + 1.0), g / (n + 2.0)};
}

// The weights reduce to n + 1 and -n, so n = 1 gives 2 and -1, again summing to 1.
DipoleFactors poleDipoleFactors(double n) {
  const double g = n * (n + 1.0);
  return {1.0 / n, 1.0 / (n + 1.0), 1.0 / (n + 2.0), g / n, -g / (n + 1.0), 0.0};
}

DcGeometryFault dcGeometryFault(DcArray array, const DcPointGeometry& point) {
  // Written as a negated comparison so that NaN, which fails every comparison, is reported as a
  // fault too.
  if (!(point.spacing > 0.0) || !std::isfinite(point.spacing)) return DcGeometryFault::Spacing;
  if (array == DcArray::Schlumberger && !(point.halfMN >= 0.0 && point.halfMN < point.spacing)) {
    return DcGeometryFault::HalfMN;
  }
  if (usesDipoleLength(array) && !(point.dipoleLength > 0.0 && std::isfinite(point.dipoleLength))) {
    return DcGeometryFault::DipoleLength;
  }
  return DcGeometryFault::None;
}

double dcApparentResistivity(DcArray array, const DcEarth& earth, const DcPointGeometry& point, float& seaResistivity,
                             float seaDepth) {
  const double s = point.spacing;
  const DcLayerStack& layers = earth.layers;
  switch (array) {
    case DcArray::PolePole:
      return hankelApparentResistivity(s, [&](double lambda) { return PolePoleKernel(layers, lambda); });
    case DcArray::Wenner:
      return hankelApparentResistivity(s, [&](double lambda) { return WennerKernel(layers, lambda); });
    case DcArray::Schlumberger: {
      const SchlumbergerFactors factors = schlumbergerFactors(s, point.halfMN);
      return hankelApparentResistivity(s, [&](double lambda) { return SchlumbergerKernel(layers, lambda, factors); });
    }
    case DcArray::PolarDipole:
      return PolarDipoleFilter(layers, s);
    case DcArray::Perpendicular:
      return PerpendicularFilter(layers, s);
    case DcArray::DipoleDipole: {
      // Here s is the separation factor n, not a length. Scaling lambda by 1 / n, 1 / (n + 1) and
      // 1 / (n + 2) inside a filter sum at distance a combines the pole-pole values at n a, (n +
      // 1) a and (n + 2) a in one pass.
      const DipoleFactors factors = dipoleDipoleFactors(s);
      return PoleFilterSum(point.dipoleLength, [&](double lambda) { return DipoleDipoleKernel(layers, lambda, factors); });
    }
    case DcArray::PoleDipole: {
      const DipoleFactors factors = poleDipoleFactors(s);
      return PoleFilterSum(point.dipoleLength, [&](double lambda) { return PoleDipoleKernel(layers, lambda, factors); });
    }
    case DcArray::SeaBedDipoleDipole: {
      const double a = point.dipoleLength;
      // The first call may replace seaResistivity, and the other two then work with that same
      // value.
      auto potential = [&](double r) { return BuriedSourcePot(r, seaResistivity, seaDepth, earth.model); };
      const double difference = 2.0 * potential((s + 1.0) * a) - potential(s * a) - potential((s + 2.0) * a);
      // The same combination applied to 1 / r. With s = 1 and a = 10 it is 0.1 - 0.1 - 0.0333 =
      // -0.0333. A potential rho / (2 pi r) makes the quotient give back rho, the two negative
      // signs cancelling.
      const double geometry = 2.0 / ((s + 1.0) * a) - 1.0 / (s * a) - 1.0 / ((s + 2.0) * a);
      return kSeaBedTwoPi * difference / geometry;
    }
    case DcArray::Unknown:
      break;
  }
  return 0.0;
}

}  // namespace orva
