#include "forward/dc_arrays.h"

#include <cmath>

#include "forward/dc_fixed_filters.h"
#include "forward/hankel_transforms.h"
#include "base/fixed_text.h"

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

constexpr NamedArray kDcArrayNames[] = {
    {"Schlumberger Array  ", DcArray::Schlumberger}, {"Floating Schlumberge", DcArray::Schlumberger},
    {"Wenner Array        ", DcArray::Wenner},       {"Dipole-Dipole Array ", DcArray::DipoleDipole},
    {"Pole-Dipole Array   ", DcArray::PoleDipole},   {"Pole-Pole Array     ", DcArray::PolePole},
    {"Polar Dipole Array  ", DcArray::PolarDipole},  {"Perpendicular Array ", DcArray::Perpendicular},
    {"SeaBed Dipole-Dipole", DcArray::SeaBedDipoleDipole},
};

// s * integral K(lambda) J0(lambda s) dlambda by the lagged transform, started at 1/s.
double hankelApparentResistivity(double s, RealKernel kernel) {
  ResetHankelCache();
  double x = 1.0 / s;
  return s * LaggedHankel(x, kernel, s, kDcTolerance, 0);
}

bool usesDipoleLength(DcArray array) {
  return array == DcArray::DipoleDipole || array == DcArray::PoleDipole || array == DcArray::SeaBedDipoleDipole;
}

}  // namespace

DcArray dcArrayOf(std::string_view dataType) {
  for (const NamedArray& entry : kDcArrayNames) {
    if (sameText(dataType, entry.name)) return entry.array;
  }
  return DcArray::Unknown;
}

double PolePoleKernel(const DcWorkModel& model, double lambda) { return ResistivityTransform(model, lambda); }

double WennerKernel(const DcWorkModel& model, double lambda) {
  return 2.0 * ResistivityTransform(model, lambda) - ResistivityTransform(model, lambda / 2.0);
}

double SchlumbergerKernel(const DcWorkModel& model, double lambda, double aPrime, double hPrime) {
  return (hPrime * ResistivityTransform(model, lambda / aPrime) - aPrime * ResistivityTransform(model, lambda / hPrime)) /
         (hPrime - aPrime);
}

double DipoleDipoleKernel(const DcWorkModel& model, double lambda, double n) {
  const double g = n * (n + 1.0) * (n + 2.0) / 2.0;
  return g / (n + 2.0) * ResistivityTransform(model, lambda / (n + 2.0)) +
         g / n * ResistivityTransform(model, lambda / n) -
         2.0 * g / (n + 1.0) * ResistivityTransform(model, lambda / (n + 1.0));
}

double PoleDipoleKernel(const DcWorkModel& model, double lambda, double n) {
  const double g = n * (n + 1.0);
  return g / n * ResistivityTransform(model, lambda / n) - g / (n + 1.0) * ResistivityTransform(model, lambda / (n + 1.0));
}

bool isPossibleGeometry(DcArray array, const DcPointGeometry& point) {
  if (!(point.spacing > 0.0) || !std::isfinite(point.spacing)) return false;
  if (array == DcArray::Schlumberger && !(point.halfMN >= 0.0 && point.halfMN < point.spacing)) return false;
  if (usesDipoleLength(array) && !(point.dipoleLength > 0.0 && std::isfinite(point.dipoleLength))) return false;
  return true;
}

double dcApparentResistivity(DcArray array, const DcWorkModel& model, const DcPointGeometry& point,
                             float& seaResistivity, float seaDepth) {
  const double s = point.spacing;
  switch (array) {
    case DcArray::PolePole:
      return hankelApparentResistivity(s, [&](double lambda) { return PolePoleKernel(model, lambda); });
    case DcArray::Wenner:
      return hankelApparentResistivity(s, [&](double lambda) { return WennerKernel(model, lambda); });
    case DcArray::Schlumberger: {
      const double aPrime = (s - point.halfMN) / s;
      const double hPrime = (s + point.halfMN) / s;
      return hankelApparentResistivity(
          s, [&](double lambda) { return SchlumbergerKernel(model, lambda, aPrime, hPrime); });
    }
    case DcArray::PolarDipole:
      return PolarDipoleFilter(model, s);
    case DcArray::Perpendicular:
      return PerpendicularFilter(model, s);
    case DcArray::DipoleDipole:
      return PoleFilterSum(point.dipoleLength, [&](double lambda) { return DipoleDipoleKernel(model, lambda, s); });
    case DcArray::PoleDipole:
      return PoleFilterSum(point.dipoleLength, [&](double lambda) { return PoleDipoleKernel(model, lambda, s); });
    case DcArray::SeaBedDipoleDipole: {
      const double a = point.dipoleLength;
      auto potential = [&](double r) { return BuriedSourcePot(r, seaResistivity, seaDepth, model); };
      const double difference = 2.0 * potential((s + 1.0) * a) - potential(s * a) - potential((s + 2.0) * a);
      const double geometry = 2.0 / ((s + 1.0) * a) - 1.0 / (s * a) - 1.0 / ((s + 2.0) * a);
      return kSeaBedTwoPi * difference / geometry;
    }
    case DcArray::Unknown:
      break;
  }
  return 0.0;
}

}  // namespace orva
