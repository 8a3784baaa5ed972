#include "forward/dipole_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include "base/allocation.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kMu0 = 1.256637061435917e-6;

std::size_t at(int k) { return static_cast<std::size_t>(k); }

// a / b without the library's scaling and its handling of infinite and NaN operands (which took a
// fifth of the kernels' time): the denominators here lie far inside the range where |b|^2 is a
// normal number (wavenumbers between 1e-20 and 1e20 per metre). Always inlined: whether the compiler
// inlined it followed the other files of this file's unity batch, and called out of line it took a
// fifth of the kernels' time again.
[[gnu::always_inline]] inline Complex quotient(Complex a, Complex b) {
  const double scale = 1.0 / (b.real() * b.real() + b.imag() * b.imag());
  return {(a.real() * b.real() + a.imag() * b.imag()) * scale, (a.imag() * b.real() - a.real() * b.imag()) * scale};
}

// The principal root of x + iy for x > 0 (a squared wavenumber plus its induction term), without
// the library's handling of the other quadrants and of infinities.
Complex wavenumberRoot(double x, double y) {
  const double t = std::sqrt(0.5 * (x + std::sqrt(x * x + y * y)));
  return {t, 0.5 * y / t};
}

// e^(-a) for Re a >= 0; no angle is taken where the modulus has underflowed.
Complex decaying(Complex a) {
  const double modulus = std::exp(-a.real());
  if (modulus == 0.0) return 0.0;
  return {modulus * std::cos(a.imag()), -modulus * std::sin(a.imag())};
}

// tanh(x) from e = e^(-2x).
Complex tanhFrom(Complex e) { return quotient(1.0 - e, 1.0 + e); }

// Layer k's TM mode has a wavenumber of its own only when its vertical resistivity differs.
bool isAnisotropic(const DipoleKernelState& s, int k, bool anisotropic) {
  return anisotropic && s.rhoV[at(k)] != s.rho[at(k)];
}

LayerFactors recursion(DipoleKernelState& s, double h, int receiverLayer, double lambda, double omega, bool anisotropic) {
  ++s.recursions;
  const int n = s.layers;
  const double l2 = lambda * lambda;
  for (int k = 0; k < n; ++k) {
    const double induction = omega * kMu0 / s.rho[at(k)];
    s.u[at(k)] = wavenumberRoot(l2, induction);
    s.v[at(k)] = isAnisotropic(s, k, anisotropic) ? wavenumberRoot(l2 * s.rhoV[at(k)] / s.rho[at(k)], induction) : s.u[at(k)];
  }
  s.y[at(n - 1)] = s.u[at(n - 1)];
  s.z[at(n - 1)] = s.v[at(n - 1)];
  for (int k = n - 2; k >= 0; --k) {
    const Complex u = s.u[at(k)], v = s.v[at(k)];
    const double q = s.rho[at(k)] / s.rho[at(k + 1)];
    const Complex t = tanhFrom(decaying(2.0 * u * s.thick[at(k)]));
    const Complex tv = isAnisotropic(s, k, anisotropic) ? tanhFrom(decaying(2.0 * v * s.thick[at(k)])) : t;
    s.y[at(k)] = quotient(u * (s.y[at(k + 1)] + u * t), u + s.y[at(k + 1)] * t);
    s.z[at(k)] = quotient(v * (s.z[at(k + 1)] + q * v * tv), q * v + s.z[at(k + 1)] * tv);
  }
  LayerFactors out;
  out.topAdmittanceTE = s.y[0];
  out.topImpedanceTM = s.z[0];
  if (h <= 0.0) return out;

  const int layer = std::clamp(receiverLayer, 1, n) - 1;  // 0-based
  double depth = h;                                       // below the top of the receiver's layer
  Complex a1 = 1.0, a2 = 1.0, a3 = 1.0, a4 = 1.0;
  for (int k = 0; k < layer; ++k) {
    const Complex u = s.u[at(k)], v = s.v[at(k)];
    const double q = s.rho[at(k)] / s.rho[at(k + 1)];
    const Complex eu = decaying(u * s.thick[at(k)]);
    const Complex ev = isAnisotropic(s, k, anisotropic) ? decaying(v * s.thick[at(k)]) : eu;
    a1 *= eu * quotient(u + s.y[at(k)], u + s.y[at(k + 1)]);
    a2 *= eu * quotient(1.0 + quotient(u, s.y[at(k)]), 1.0 + quotient(u, s.y[at(k + 1)]));
    a3 *= ev * quotient(v + s.z[at(k)], q * v + s.z[at(k + 1)]);
    if (anisotropic) a3 *= q * s.rhoV[at(k + 1)] / s.rhoV[at(k)];
    a4 *= ev * quotient(1.0 + quotient(v, s.z[at(k)]), 1.0 + quotient(q * v, s.z[at(k + 1)]));
    depth -= s.thick[at(k)];
  }
  const Complex u = s.u[at(layer)], v = s.v[at(layer)];
  const Complex downU = decaying(u * depth);
  const Complex downV = isAnisotropic(s, layer, anisotropic) ? decaying(v * depth) : downU;
  if (layer == n - 1) {
    out.teField = a1 * downU;
    out.teSlope = a2 * downU;
    out.tmField = a3 * downV;
    out.tmSlope = a4 * downV;
    return out;
  }
  const double d = s.thick[at(layer)];
  const double q = s.rho[at(layer)] / s.rho[at(layer + 1)];
  // A receiver at the middle of its layer's path (the marine source 1 m above the sea floor, its
  // slab 1 m thick) sees the reflection from the same depth as the direct wave.
  const double reflectedDepth = 2.0 * d - depth;
  const bool sameDepth = reflectedDepth == depth;
  const Complex reflectedU = sameDepth ? downU : decaying(u * reflectedDepth);
  const Complex reflectedV = !isAnisotropic(s, layer, anisotropic) ? reflectedU
                             : sameDepth                           ? downV
                                                                   : decaying(v * reflectedDepth);
  const Complex ry = quotient(s.y[at(layer + 1)] - u, s.y[at(layer + 1)] + u);
  const Complex rz = quotient(s.z[at(layer + 1)] - q * v, s.z[at(layer + 1)] + q * v);
  out.teField = 0.5 * a1 * (1.0 + quotient(s.y[at(layer)], u)) * (downU - ry * reflectedU);
  out.teSlope = 0.5 * a2 * (1.0 + quotient(u, s.y[at(layer)])) * (downU + ry * reflectedU);
  out.tmField = 0.5 * a3 * (1.0 + quotient(s.z[at(layer)], v)) * (downV - rz * reflectedV);
  out.tmSlope = 0.5 * a4 * (1.0 + quotient(v, s.z[at(layer)])) * (downV + rz * reflectedV);
  return out;
}

// What the integrands see at one wavenumber: the recursion's factors and the sea surface above
// the source.
struct SurfaceTerms {
  Complex u0;        // the sea's wavenumber
  Complex upward;    // Y_up: TE admittance looking up from the source to the air
  Complex tanhSea;   // tanh(u0 zT)
};

// The four filter sums of an integrand whose TE and TM parts are a(l) and b(l): J0 transforms of
// l a and l b, J1 transforms of a and b (without the 1/rho of the filter).
struct WavenumberSums {
  Complex j0te, j1te, j0tm, j1tm;
};

// Sums parts(lambda) -> {a, b} over the 240 wavenumbers of the filter at the receiver's offset;
// stores that offset.
template <class Parts>
WavenumberSums sumOverWavenumbers(DipoleKernelState& s, Parts parts) {
  const double rho = std::hypot(s.along, s.across);
  s.horizOffset = rho;
  const HankelFilter240Table& f = s.filter;
  WavenumberSums sums;
  double lambda = std::pow(kDecadeRatio15, 1 - f.shift) / rho;
  for (int i = 1; i <= f.count; ++i, lambda *= kDecadeRatio15) {
    const auto [te, tm] = parts(lambda);
    const double w0 = f.w0[at(i - 1)];
    const double w1 = f.w1[at(i - 1)];
    sums.j0te += w0 * lambda * te;
    sums.j1te += w1 * te;
    sums.j0tm += w0 * lambda * tm;
    sums.j1tm += w1 * tm;
  }
  return sums;
}

// The recursion at one wavenumber for a receiver h = rxDepth - txDepth below the source in layer
// 1, and the sea surface zT = txDepth above the source: u0 the sea's wavenumber, Y_up the TE
// admittance looking up to the air, tanh(u0 zT).
struct WavenumberTerms {
  LayerFactors factors;
  Complex u0, upward, tanhSea;
};

WavenumberTerms wavenumberTerms(DipoleKernelState& s, double lambda, double omega, bool anisotropic) {
  const Complex seaInduction(0.0, omega * kMu0 / s.rho[0]);
  WavenumberTerms w;
  w.factors = recursion(s, s.rxDepth - s.txDepth, 1, lambda, omega, anisotropic);
  w.u0 = s.u[0];  // the sea's wavenumber, from the recursion
  const Complex e = decaying(2.0 * s.txDepth * w.u0);
  const Complex p = quotient(e * seaInduction, (lambda + w.u0) * (lambda + w.u0));  // e (u0 - l) / (u0 + l)
  w.upward = quotient(w.u0 * (1.0 - p), 1.0 + p);
  w.tanhSea = tanhFrom(e);
  return w;
}

// The TM impedances of the stack below and of the sea and insulating air above the source in
// parallel, Z Zu / (Z + Zu) with Zu = u0 / tanh(u0 zT), over Z.
Complex tmParallel(const WavenumberTerms& w) {
  return quotient(1.0, 1.0 + quotient(w.factors.topImpedanceTM * w.tanhSea, w.u0));
}

Complex magneticField(DipoleKernelState& s, double omega, bool anisotropic) {
  const WavenumberSums sums = sumOverWavenumbers(s, [&](double lambda) {
    const WavenumberTerms w = wavenumberTerms(s, lambda, omega, anisotropic);
    const LayerFactors& f = w.factors;
    return std::pair{f.teSlope * f.topAdmittanceTE / (f.topAdmittanceTE + w.upward), f.tmField * tmParallel(w)};
  });
  const double rho = s.horizOffset;
  const double rho2 = rho * rho;
  const double c = s.moment / (2.0 * std::numbers::pi);
  return -c * (s.across * s.across / rho2 * sums.j0te / rho + s.along * s.along / rho2 * sums.j0tm / rho +
               (s.along * s.along - s.across * s.across) / rho2 * (sums.j1te - sums.j1tm) / rho2);
}

LayerReflections reflections(const DipoleKernelState& s, double lambda, double omega, bool anisotropic) {
  const int n = s.layers;
  const double l2 = lambda * lambda;
  const auto wavenumbers = [&](int k, Complex& u, Complex& v) {
    const double induction = omega * kMu0 / s.rho[at(k)];
    u = wavenumberRoot(l2, induction);
    v = anisotropic ? wavenumberRoot(l2 * s.rhoV[at(k)] / s.rho[at(k)], induction) : u;
  };
  Complex rte, rtm, u, v;
  for (int k = n - 2; k >= 0; --k) {
    Complex uBelow, vBelow;
    wavenumbers(k, u, v);
    wavenumbers(k + 1, uBelow, vBelow);
    const double r1 = s.rho[at(k)], r2 = s.rho[at(k + 1)];
    const double v1 = anisotropic ? s.rhoV[at(k)] : r1, v2 = anisotropic ? s.rhoV[at(k + 1)] : r2;
    const Complex iwmu(0.0, omega * kMu0);
    const Complex interfaceTE = iwmu * (1.0 / r1 - 1.0 / r2) / ((u + uBelow) * (u + uBelow));
    const Complex sumTM = r1 * v + r2 * vBelow;
    const Complex interfaceTM = (l2 * (r1 * v1 - r2 * v2) + iwmu * (r1 - r2)) / (sumTM * sumTM);
    rte = decaying(2.0 * u * s.thick[at(k)]) * (interfaceTE + rte) / (1.0 + interfaceTE * rte);
    rtm = decaying(2.0 * v * s.thick[at(k)]) * (interfaceTM + rtm) / (1.0 + interfaceTM * rtm);
  }
  wavenumbers(0, u, v);
  return {u * (1.0 - rte) / (1.0 + rte), v * (1.0 - rtm) / (1.0 + rtm), rte, rtm};
}

}  // namespace

bool prepareDipoleKernel(DipoleKernelState& state, int layers) {
  const auto n = static_cast<std::size_t>(std::max(layers, 1));
  if (!tryResize(state.rho, n) || !tryResize(state.rhoV, n) || !tryResize(state.thick, n) ||
      !tryResize(state.u, n) || !tryResize(state.v, n) || !tryResize(state.y, n) || !tryResize(state.z, n)) {
    return false;
  }
  state.layers = static_cast<int>(n);
  std::fill(state.rho.begin(), state.rho.end(), 1.0);
  std::fill(state.rhoV.begin(), state.rhoV.end(), 1.0);
  std::fill(state.thick.begin(), state.thick.end(), 0.0);
  LoadFilter240(state.filter);
  return true;
}

LayerFactors EMLayerRecursion(DipoleKernelState& state, double h, int receiverLayer, double lambda, double omega) {
  return recursion(state, h, receiverLayer, lambda, omega, true);
}

LayerFactors LayerKernel(DipoleKernelState& state, double h, int receiverLayer, double lambda, double omega) {
  return recursion(state, h, receiverLayer, lambda, omega, false);
}

std::complex<double> HFieldIntegrand(DipoleKernelState& state, double omega) { return magneticField(state, omega, true); }
std::complex<double> HFieldIntegrandIso(DipoleKernelState& state, double omega) {
  return magneticField(state, omega, false);
}

ElectricParts electricFieldParts(DipoleKernelState& state, double lambda, double omega, bool anisotropic) {
  const WavenumberTerms w = wavenumberTerms(state, lambda, omega, anisotropic);
  const LayerFactors& f = w.factors;
  return {quotient(f.teField, w.upward + f.topAdmittanceTE), f.tmSlope * f.topImpedanceTM * tmParallel(w) * state.rho[0]};
}

std::complex<double> electricFieldFrom(DipoleKernelState& state, double omega, ElectricPartsSource parts) {
  const double sigma = 1.0 / state.rho[0];
  const WavenumberSums sums = sumOverWavenumbers(state, [&](double lambda) {
    const ElectricParts p = parts(lambda);
    return std::pair{p.te, p.tm - lambda / (2.0 * sigma)};
  });
  const double rho = state.horizOffset;
  const double rho2 = rho * rho;
  const double alongShare = state.along * state.along / rho2;
  const double acrossShare = state.across * state.across / rho2;
  const double cos2phi = alongShare - acrossShare;
  const double c = state.moment / (2.0 * std::numbers::pi);
  const double asymptote = 1.0 / (2.0 * sigma * rho2 * rho);
  const Complex iwmu(0.0, omega * kMu0);
  return c * (-iwmu * (acrossShare * sums.j0te / rho + cos2phi * sums.j1te / rho2) +
              cos2phi * (sums.j1tm / rho2 + asymptote) - alongShare * (sums.j0tm / rho - asymptote));
}


std::complex<double> HedSeaKernel(DipoleKernelState& state, double omega) {
  return electricFieldFrom(state, omega, [&](double lambda) { return electricFieldParts(state, lambda, omega, true); });
}

std::complex<double> EFieldIntegrand(DipoleKernelState& state, double omega) {
  return electricFieldFrom(state, omega, [&](double lambda) { return electricFieldParts(state, lambda, omega, false); });
}

LayerReflections LayerReflection(const DipoleKernelState& state, double lambda, double omega) {
  return reflections(state, lambda, omega, false);
}
LayerReflections LayerReflectionAniso(const DipoleKernelState& state, double lambda, double omega) {
  return reflections(state, lambda, omega, true);
}

}  // namespace orva
