#include "forward/csmt_layers.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr double kLayerOmegaMu0PerHertz = 7.895683615203138e-6;  // 2 pi 4 pi 1e-7
constexpr double kLayerExponentLimit = 88.0;
// Below this |Re(2 u h)| the factor e^(-2 u h) lies within a few tenths of 1, where 1 - e would
// cancel digits: e - 1 is then formed directly.
constexpr double kNearOneExponent = 0.5;

using Complex = std::complex<double>;

// e^z - 1 for |Im z| <= |Re z| (z = -2 u h: the root u lies within 45 degrees of the real axis),
// without cancellation: Re = expm1(a) cos b - 2 sin^2(b/2), Im = e^a sin b, where b^2/2 <= |a|^2/2
// cannot cancel the leading a of expm1(a).
Complex expMinusOne(Complex z) {
  const double a = z.real(), b = z.imag();
  const double halfSine = std::sin(b / 2);
  return {std::expm1(a) * std::cos(b) - 2 * halfSine * halfSine, std::exp(a) * std::sin(b)};
}

// tanh(u h) of a layer from e = e^(-2 u h) as (1 - e) / (1 + e), the exponent's real part limited to
// +-88 (e^-88 ~ 6e-39: the tanh is 1). Near e = 1 (a layer thin against its skin depth and the
// wavelength 1/lambda) 1 - e would lose digits: there m = e - 1 is formed directly and the tanh is
// -m / (2 + m), good to the last digits however thin the layer, so that a layer cut into thinner
// ones is the same layer.
Complex layerTanh(Complex uh) {
  Complex exponent = -2.0 * uh;
  if (std::abs(exponent.real()) < kNearOneExponent) {
    const Complex m = expMinusOne(exponent);
    return -m / (2.0 + m);
  }
  if (std::abs(exponent.real()) > kLayerExponentLimit) exponent = std::copysign(kLayerExponentLimit, exponent.real());
  const Complex e = std::exp(exponent);
  return (1.0 - e) / (1.0 + e);
}

}  // namespace

double ClampExp(double x) { return std::exp(std::clamp(x, -kLayerExponentLimit, kLayerExponentLimit)); }

namespace {

// The recursion, with the slope d/dlambda of every quantity carried beside it when asked.
template <bool kWithSlope>
ImpedanceWithSlope layerRecursion(const CsmtModel& model, double lambda, float f, int mode) {
  const std::span<const float> rho = model.CsmtRho;
  const std::span<const float> thick = model.CsmtThick;
  const int layers = std::min({model.CsmtLayers, static_cast<int>(rho.size()), static_cast<int>(thick.size()) + 1});
  if (layers < 1) return {lambda, 1.0};
  const Complex iOmegaMu0(0.0, kLayerOmegaMu0PerHertz * static_cast<double>(f));
  auto u = [&](int j) { return std::sqrt(lambda * lambda + iOmegaMu0 / static_cast<double>(rho[static_cast<std::size_t>(j)])); };

  Complex p = u(layers - 1);
  Complex slope = kWithSlope ? lambda / p : Complex();  // du/dlambda = lambda / u
  for (int j = layers - 1; j-- > 0;) {
    const Complex uj = u(j);
    const double h = thick[static_cast<std::size_t>(j)];
    const Complex t = layerTanh(uj * h);
    const double y = mode == kCsmtTM ? static_cast<double>(rho[static_cast<std::size_t>(j)]) /
                                           static_cast<double>(rho[static_cast<std::size_t>(j) + 1])
                                     : 1.0;
    const Complex numerator = p + y * uj * t;
    const Complex denominator = y + p * t / uj;
    if constexpr (kWithSlope) {
      const Complex uSlope = lambda / uj;
      const Complex tSlope = (1.0 - t * t) * uSlope * h;
      const Complex numeratorSlope = slope + y * (uSlope * t + uj * tSlope);
      const Complex denominatorSlope = (slope * t + p * tSlope) / uj - p * t * uSlope / (uj * uj);
      slope = (numeratorSlope * denominator - numerator * denominatorSlope) / (denominator * denominator);
    }
    p = numerator / denominator;
  }
  return {p, slope};
}

}  // namespace

Complex LayerImpedance(const CsmtModel& model, double lambda, float f, int mode) {
  return layerRecursion<false>(model, lambda, f, mode).value;
}

ImpedanceWithSlope LayerImpedanceAndSlope(const CsmtModel& model, double lambda, float f, int mode) {
  return layerRecursion<true>(model, lambda, f, mode);
}

}  // namespace orva
