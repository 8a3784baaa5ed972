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

double CsmtOmegaMu0(float f) { return kLayerOmegaMu0PerHertz * static_cast<double>(f); }

double ClampExp(double x) { return std::exp(std::clamp(x, -kLayerExponentLimit, kLayerExponentLimit)); }

namespace {

// One layer's part of the recursion: its vertical wavenumber u_j, t = tanh(u_j h_j) and, when
// asked, their slopes d/dlambda.
struct LayerStep {
  Complex u, t;
  Complex uSlope, tSlope;
};

// P of the layers below carried to the top of the layer (Y = 1 for TE, rho_j / rho_(j+1) for TM),
// with its slope when asked.
template <bool kWithSlope>
void climb(const LayerStep& step, double y, Complex& p, Complex& slope) {
  const Complex numerator = p + y * step.u * step.t;
  const Complex denominator = y + p * step.t / step.u;
  if constexpr (kWithSlope) {
    const Complex numeratorSlope = slope + y * (step.uSlope * step.t + step.u * step.tSlope);
    const Complex denominatorSlope =
        (slope * step.t + p * step.tSlope) / step.u - p * step.t * step.uSlope / (step.u * step.u);
    slope = (numeratorSlope * denominator - numerator * denominatorSlope) / (denominator * denominator);
  }
  p = numerator / denominator;
}

// Which kernels one pass over the layers forms.
struct Modes {
  bool te = false, teSlope = false, tm = false, tmSlope = false;
};

// The recursion of the asked modes in one pass over the layers: the modes share u_j and the tanh.
template <Modes kModes>
LayerImpedances layerRecursion(const CsmtModel& model, double lambda, float f) {
  const std::span<const float> rho = model.CsmtRho;
  const std::span<const float> thick = model.CsmtThick;
  const int layers = std::min({model.CsmtLayers, static_cast<int>(rho.size()), static_cast<int>(thick.size()) + 1});
  if (layers < 1) return {lambda, 1.0, lambda, 1.0};
  const double omegaMu0 = CsmtOmegaMu0(f);
  auto u = [&](int j) {
    return std::sqrt(Complex(lambda * lambda, omegaMu0 / static_cast<double>(rho[static_cast<std::size_t>(j)])));
  };
  constexpr bool kSlopes = kModes.teSlope || kModes.tmSlope;

  const Complex basement = u(layers - 1);
  const Complex basementSlope = kSlopes ? lambda / basement : Complex();  // du/dlambda = lambda / u
  LayerImpedances k{basement, basementSlope, basement, basementSlope};
  for (int j = layers - 1; j-- > 0;) {
    const auto layer = static_cast<std::size_t>(j);
    const double h = thick[layer];
    LayerStep step{u(j), {}, {}, {}};
    step.t = layerTanh(step.u * h);
    if constexpr (kSlopes) {
      step.uSlope = lambda / step.u;
      step.tSlope = (1.0 - step.t * step.t) * step.uSlope * h;
    }
    if constexpr (kModes.te) climb<kModes.teSlope>(step, 1.0, k.te, k.teSlope);
    if constexpr (kModes.tm) {
      const double y = static_cast<double>(rho[layer]) / static_cast<double>(rho[layer + 1]);
      climb<kModes.tmSlope>(step, y, k.tm, k.tmSlope);
    }
  }
  return k;
}

}  // namespace

Complex LayerImpedance(const CsmtModel& model, double lambda, float f, int mode) {
  return mode == kCsmtTM ? layerRecursion<Modes{.tm = true}>(model, lambda, f).tm
                         : layerRecursion<Modes{.te = true}>(model, lambda, f).te;
}

ImpedanceWithSlope LayerImpedanceAndSlope(const CsmtModel& model, double lambda, float f, int mode) {
  if (mode == kCsmtTM) {
    const LayerImpedances k = layerRecursion<Modes{.tm = true, .tmSlope = true}>(model, lambda, f);
    return {k.tm, k.tmSlope};
  }
  const LayerImpedances k = layerRecursion<Modes{.te = true, .teSlope = true}>(model, lambda, f);
  return {k.te, k.teSlope};
}

LayerImpedances LayerImpedancesOfBothModes(const CsmtModel& model, double lambda, float f, bool withTmSlope) {
  return withTmSlope ? layerRecursion<Modes{.te = true, .tm = true, .tmSlope = true}>(model, lambda, f)
                     : layerRecursion<Modes{.te = true, .tm = true}>(model, lambda, f);
}

}  // namespace orva
