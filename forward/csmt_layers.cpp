#include "forward/csmt_layers.h"

#include <algorithm>
#include <array>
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

// A value with its first kOrder derivatives in lambda (kOrder 0, 1 or 2), and the arithmetic the
// recursion needs, by the product and quotient rules.
template <int kOrder>
struct Jet {
  std::array<Complex, kOrder + 1> d{};  // d[0] the value, d[1] d/dlambda, d[2] d^2/dlambda^2
};

template <int kOrder>
Jet<kOrder> operator+(const Jet<kOrder>& a, const Jet<kOrder>& b) {
  Jet<kOrder> c;
  for (int k = 0; k <= kOrder; ++k) c.d[k] = a.d[k] + b.d[k];
  return c;
}

template <int kOrder>
Jet<kOrder> operator*(double y, const Jet<kOrder>& a) {
  Jet<kOrder> c;
  for (int k = 0; k <= kOrder; ++k) c.d[k] = y * a.d[k];
  return c;
}

template <int kOrder>
Jet<kOrder> operator+(double y, const Jet<kOrder>& a) {
  Jet<kOrder> c = a;
  c.d[0] += y;
  return c;
}

template <int kOrder>
Jet<kOrder> operator*(const Jet<kOrder>& a, const Jet<kOrder>& b) {
  Jet<kOrder> c;
  c.d[0] = a.d[0] * b.d[0];
  if constexpr (kOrder >= 1) c.d[1] = a.d[1] * b.d[0] + a.d[0] * b.d[1];
  if constexpr (kOrder >= 2) c.d[2] = a.d[2] * b.d[0] + 2.0 * a.d[1] * b.d[1] + a.d[0] * b.d[2];
  return c;
}

template <int kOrder>
Jet<kOrder> operator/(const Jet<kOrder>& a, const Jet<kOrder>& b) {
  Jet<kOrder> q;
  q.d[0] = a.d[0] / b.d[0];
  if constexpr (kOrder >= 1) q.d[1] = (a.d[1] - q.d[0] * b.d[1]) / b.d[0];
  if constexpr (kOrder >= 2) q.d[2] = (a.d[2] - 2.0 * q.d[1] * b.d[1] - q.d[0] * b.d[2]) / b.d[0];
  return q;
}

// The first kLower derivatives of a jet.
template <int kLower, int kOrder>
Jet<kLower> lower(const Jet<kOrder>& a) {
  Jet<kLower> c;
  for (int k = 0; k <= kLower; ++k) c.d[k] = a.d[k];
  return c;
}

// u = sqrt(lambda^2 + gamma^2) with u' = lambda / u and u'' = (1 - u'^2) / u.
template <int kOrder>
Jet<kOrder> verticalWavenumber(double lambda, double gammaSquared) {
  Jet<kOrder> u;
  u.d[0] = std::sqrt(Complex(lambda * lambda, gammaSquared));
  if constexpr (kOrder >= 1) u.d[1] = lambda / u.d[0];
  if constexpr (kOrder >= 2) u.d[2] = (1.0 - u.d[1] * u.d[1]) / u.d[0];
  return u;
}

// t = tanh(u h) with t' = (1 - t^2) h u' and t'' = (1 - t^2) h u'' - 2 t h u' t'.
template <int kOrder>
Jet<kOrder> layerTanhJet(const Jet<kOrder>& u, double h) {
  Jet<kOrder> t;
  t.d[0] = layerTanh(u.d[0] * h);
  const Complex secantSquared = 1.0 - t.d[0] * t.d[0];
  if constexpr (kOrder >= 1) t.d[1] = secantSquared * h * u.d[1];
  if constexpr (kOrder >= 2) t.d[2] = secantSquared * h * u.d[2] - 2.0 * t.d[0] * h * u.d[1] * t.d[1];
  return t;
}

// P of the layers below carried to the top of the layer: P = (P + Y u t) / (Y + P t / u), Y = 1 for
// TE and rho_j / rho_(j+1) for TM.
template <int kOrder>
void climb(const Jet<kOrder>& u, const Jet<kOrder>& t, double y, Jet<kOrder>& p) {
  p = (p + y * (u * t)) / (y + p * (t / u));
}

// How many derivatives of each mode one pass over the layers forms (-1: the mode not formed).
struct Modes {
  int te = -1, tm = -1;
};

// The recursion of the asked modes in one pass over the layers: the modes share u_j and the tanh.
template <Modes kModes>
LayerImpedances layerRecursion(const CsmtModel& model, double lambda, float f) {
  constexpr int kOrder = std::max(kModes.te, kModes.tm);
  constexpr int kTe = std::max(kModes.te, 0), kTm = std::max(kModes.tm, 0);
  const std::span<const float> rho = model.CsmtRho;
  const std::span<const float> thick = model.CsmtThick;
  const int layers = std::min({model.CsmtLayers, static_cast<int>(rho.size()), static_cast<int>(thick.size()) + 1});
  if (layers < 1) return {lambda, 1.0, lambda, 1.0, 0.0};
  const double omegaMu0 = CsmtOmegaMu0(f);
  auto gammaSquared = [&](int j) { return omegaMu0 / static_cast<double>(rho[static_cast<std::size_t>(j)]); };

  const Jet<kOrder> basement = verticalWavenumber<kOrder>(lambda, gammaSquared(layers - 1));
  Jet<kTe> te = lower<kTe>(basement);
  Jet<kTm> tm = lower<kTm>(basement);
  for (int j = layers - 1; j-- > 0;) {
    const auto layer = static_cast<std::size_t>(j);
    const Jet<kOrder> u = verticalWavenumber<kOrder>(lambda, gammaSquared(j));
    const Jet<kOrder> t = layerTanhJet(u, thick[layer]);
    if constexpr (kModes.te >= 0) climb(lower<kTe>(u), lower<kTe>(t), 1.0, te);
    if constexpr (kModes.tm >= 0) {
      climb(lower<kTm>(u), lower<kTm>(t), static_cast<double>(rho[layer]) / static_cast<double>(rho[layer + 1]), tm);
    }
  }
  LayerImpedances k{te.d[0], {}, tm.d[0], {}, {}};
  if constexpr (kTe >= 1) k.teSlope = te.d[1];
  if constexpr (kTm >= 1) k.tmSlope = tm.d[1];
  if constexpr (kTm >= 2) k.tmCurvature = tm.d[2];
  return k;
}

}  // namespace

Complex LayerImpedance(const CsmtModel& model, double lambda, float f, int mode) {
  return mode == kCsmtTM ? layerRecursion<Modes{.tm = 0}>(model, lambda, f).tm
                         : layerRecursion<Modes{.te = 0}>(model, lambda, f).te;
}

ImpedanceWithSlope LayerImpedanceAndSlope(const CsmtModel& model, double lambda, float f, int mode) {
  if (mode == kCsmtTM) {
    const LayerImpedances k = layerRecursion<Modes{.tm = 1}>(model, lambda, f);
    return {k.tm, k.tmSlope};
  }
  const LayerImpedances k = layerRecursion<Modes{.te = 1}>(model, lambda, f);
  return {k.te, k.teSlope};
}

LayerImpedances LayerImpedancesOfBothModes(const CsmtModel& model, double lambda, float f, bool withTmSlopes) {
  return withTmSlopes ? layerRecursion<Modes{.te = 0, .tm = 2}>(model, lambda, f)
                      : layerRecursion<Modes{.te = 0, .tm = 0}>(model, lambda, f);
}

}  // namespace orva
