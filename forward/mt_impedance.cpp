// Plane-wave impedance recursions of the magnetotelluric family.

#include "forward/mt_impedance.h"

#include <algorithm>
#include <cmath>

#include "base/counted_span.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

// e^(-2kh) with a real part of the exponent at or below this is taken as 0 (e^-21 ~ 7.6e-10).
constexpr double kExponentCut = -21.0;
// Below this reflection the transfer through the first layer uses the short form.
constexpr double kSmallReflection = 1e-6;

const Complex kI(0.0, 1.0);

// Resistivity of layer j (0-based), repaired in place.
double layerResistivity(MtLayers& model, std::size_t j) {
  float& rho = model.resistivities[j];
  if (rho <= 0) rho = kMtBadLayerReplacement;
  return rho;
}

// Thickness of layer j (0-based, j < NL - 1); a given thickness or the first depth <= 0 is
// repaired in place. With depths, later thicknesses are differences of consecutive depths.
double layerThickness(MtLayers& model, std::size_t j) {
  float& boundary = model.boundaries[j];
  if (!model.useDepths || j == 0) {
    if (boundary <= 0) boundary = kMtBadLayerReplacement;
    return boundary;
  }
  return static_cast<double>(boundary) - static_cast<double>(model.boundaries[j - 1]);
}

struct TopResponse {
  Complex c;            // C at the top of layer 1
  Complex reflection;   // Gamma of layer 1 (0 for a half-space)
};

TopResponse topResponse(std::span<const float> rho, double omega, double mu, std::span<const float> h, int n) {
  const double a = omega * mu;
  const auto last = static_cast<std::size_t>(n - 1);
  TopResponse r;
  r.c = 1.0 / std::sqrt(kI * a / static_cast<double>(rho[last]));
  for (std::size_t j = last; j-- > 0;) {
    const Complex k = std::sqrt(kI * a / static_cast<double>(rho[j]));
    r.reflection = std::exp(-2.0 * k * static_cast<double>(h[j])) * (k * r.c - 1.0) / (k * r.c + 1.0);
    r.c = (1.0 / k) * (1.0 + r.reflection) / (1.0 - r.reflection);
  }
  return r;
}

// The usable layer count of the double-precision recursion: n cut to the arrays.
int usableLayers(std::span<const float> rho, std::span<const float> h, int n) {
  const int layers = usableCount(n, rho.size());
  return std::min(layers, static_cast<int>(h.size()) + 1);
}

}  // namespace

Complex MtLayerStep(Complex sigma, double omega, double mu, Complex zBelow, double h) {
  const Complex admittance = std::sqrt(-kI * sigma / (omega * mu));  // intrinsic admittance Y
  if (h <= 0) return 1.0 / admittance;
  const Complex k = std::sqrt(kI * omega * mu * sigma);
  const Complex exponent = -2.0 * k * h;
  const Complex e = exponent.real() > kExponentCut ? std::exp(exponent) : Complex(0.0);
  const Complex ratio = zBelow * admittance;  // zBelow / intrinsic impedance
  return (1.0 / admittance) * ((1.0 + ratio) - e * (1.0 - ratio)) / ((1.0 + ratio) + e * (1.0 - ratio));
}

Complex mtSurfaceImpedance(double period, MtLayers model) {
  const std::size_t layers = model.resistivities.size();
  if (layers == 0) return {};
  const double omega = kMtTwoPi / period;
  constexpr double kBasementMarker = -1.0;
  Complex z = MtLayerStep(1.0 / layerResistivity(model, layers - 1), omega, kMtMu0, {}, kBasementMarker);
  for (std::size_t j = layers - 1; j-- > 0;) {
    // A missing boundary makes the layer the basement: the model ends there.
    const double h = j < model.boundaries.size() ? layerThickness(model, j) : kBasementMarker;
    z = MtLayerStep(1.0 / layerResistivity(model, j), omega, kMtMu0, z, h);
  }
  return z;
}

float MtImpedance(float period, MtLayers model) {
  const Complex z = mtSurfaceImpedance(period, model);
  return static_cast<float>(std::abs(z * z) * static_cast<double>(period) / kMtRhoDivisor);
}

float MtPhase(float period, MtLayers model) {
  return static_cast<float>(std::arg(mtSurfaceImpedance(period, model)) * kMtDegreesPerRadian);
}

Complex mtTopResponseD(std::span<const float> rho, double omega, double mu, std::span<const float> h, int n) {
  const int layers = usableLayers(rho, h, n);
  if (layers < 1) return {};
  return topResponse(rho, omega, mu, h, layers).c;
}

bool MtRecursionD(std::complex<float>& c, std::span<const float> rho, double omega, double mu,
                  std::span<const float> h, int n) {
  const int layers = usableLayers(rho, h, n);
  if (layers < 2 || !(h[0] > 0)) return false;
  const TopResponse top = topResponse(rho, omega, mu, h, layers);
  const Complex k = std::sqrt(kI * omega * mu / static_cast<double>(rho[0]));
  const double thickness = h[0];
  const Complex down = std::exp(-k * thickness);
  const Complex up = std::exp(k * thickness);
  Complex result;
  if (std::abs(top.reflection) < kSmallReflection) {
    result = top.c * (down + top.reflection * up);
  } else {
    const Complex inverseKc = 1.0 / (k * top.c);
    result = top.c * ((1.0 + inverseKc) * down + (1.0 - inverseKc) * up) / 2.0;
  }
  c = std::complex<float>(result);
  return true;
}

}  // namespace orva
