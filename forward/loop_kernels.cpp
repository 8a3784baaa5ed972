#include "forward/loop_kernels.h"

#include <cmath>
#include <cstddef>

#include "base/allocation.h"
#include "forward/exp_of_minus.h"
#include "forward/hankel_walk_transforms.h"
#include "forward/tem_special_functions.h"

namespace orva {
namespace {

// |Re u_k h'_k| from which layer k is the basement; the same for the sum over the layers 2 .. k: what
// lies below reaches the top's admittance ratio damped by e^-42 beside the first interface's part.
constexpr double kBasementCutoff = 21.0;

std::size_t at(int k) { return static_cast<std::size_t>(k - 1); }  // position of layer k

// The kernels' complex arithmetic written out: the library's division and square root guard
// against infinities, not-a-numbers and squares beyond the exponent range, and its product tests
// every result for not-a-numbers, which these kernels never meet (lambda stays below 1e17 and |u_k|
// above sqrt(2 sigma_k/sigma_1)); the guards took half of a step response's time.

// a b.
std::complex<double> product(std::complex<double> a, std::complex<double> b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// The root with positive real part of p + i q for p >= 0, q > 0: no cancellation in either part.
std::complex<double> principalRoot(double p, double q) {
  const double real = std::sqrt(0.5 * (std::sqrt(p * p + q * q) + p));
  return {real, 0.5 * q / real};
}

// The admittance ratio R_1 = N / M of the recursion, kept as the pair (N, M) so that no layer
// needs a division: with R_(k+1) = N/M, b = R_(k+1) u_(k+1) and x = e^-z_k,
// R_k = (s + x d) / (s - x d), s = b + u_k, d = b - u_k, whose terms times M are
// s' = u_(k+1) N + u_k M and d' = u_(k+1) N - u_k M: N_k = s' + x d', M_k = s' - x d'. `difference`
// is N - M = 2 x d' of the first layer, without the cancellation of the two.
struct Admittance {
  std::complex<double> u1;          // u_1
  std::complex<double> numerator;   // N
  std::complex<double> denominator; // M
  std::complex<double> difference;  // N - M
};

// N and M grow (or shrink) by about |u| a layer: the pair is brought back towards 1 when it leaves
// this range, far inside the exponents of a double.
constexpr double kLargestPair = 1e150;
constexpr double kSmallestPair = 1e-150;

// The recursion over the first n layers (n becomes the effective count). The basement's R = 1 makes
// the deepest step's terms u_n and u_(n-1) themselves.
Admittance admittance(LoopKernelState& state, double lambdaSquared, int& n) {
  ++state.kernelEvaluations;
  const std::span<std::complex<double>> u(state.wavenumbers), z(state.products);
  LayerWavenumbers(state, u, z, n, lambdaSquared);
  if (n == 1) return {u[0], 1.0, 1.0, 0.0};
  std::complex<double> below = u[at(n)], here = u[at(n - 1)], numerator, denominator, apart;
  for (int k = n - 1;;) {
    const std::complex<double> sum = below + here;
    apart = product(ExpOfMinus(z[at(k)]), below - here);
    numerator = sum + apart;
    denominator = sum - apart;
    if (--k < 1) break;
    const double size = std::abs(denominator.real()) + std::abs(denominator.imag());
    if (size > kLargestPair || size < kSmallestPair) {
      numerator /= size;
      denominator /= size;
    }
    below = product(u[at(k + 1)], numerator);
    here = product(u[at(k)], denominator);
  }
  return {u[0], numerator, denominator, 2.0 * apart};
}

// u_ref: the recursion's own root where a layer it reached has the reference's conductivity (the
// most resistive layer, as the step response takes it), else its own.
std::complex<double> referenceRoot(const LoopKernelState& state, int reached, double lambdaSquared) {
  const double x = state.referenceRatio;
  for (int k = 2; k <= reached; ++k) {
    if (state.conductivityRatio[at(k)] == x) return state.wavenumbers[at(k)];
  }
  return principalRoot(lambdaSquared, 2.0 * x);
}

// Re(n / d), in one division.
double realQuotient(std::complex<double> n, std::complex<double> d) {
  return (n.real() * d.real() + n.imag() * d.imag()) / (d.real() * d.real() + d.imag() * d.imag());
}

// D(lambda) against the state's reference half-space. With A = R_1 u_1 = u_1 N/M, A - u_1 = u_1 (N - M)/M
// and lambda + A = (lambda M + u_1 N)/M; times M above and below:
// Re[(u_1 (N - M)(u_1 + u_ref) + 2i (1 - x) M) / ((u_1 + u_ref)(lambda + u_ref)(lambda M + u_1 N))],
// and for x = 1 (u_ref = u_1) Re[u_1 (N - M) / ((lambda + u_1)(lambda M + u_1 N))]: one division.
double differenceKernel(LoopKernelState& state, double lambda) {
  const double lambdaSquared = lambda * lambda;
  int n = state.layers;
  const Admittance r = admittance(state, lambdaSquared, n);
  const std::complex<double> change = product(r.u1, r.difference);
  const std::complex<double> plusA = lambda * r.denominator + product(r.u1, r.numerator);
  const double x = state.referenceRatio;
  if (x == 1.0) return realQuotient(change, product(lambda + r.u1, plusA));
  const std::complex<double> uRef = referenceRoot(state, n, lambdaSquared);
  const std::complex<double> sum = r.u1 + uRef;
  return realQuotient(product(change, sum) + product(std::complex<double>(0.0, 2.0 * (1.0 - x)), r.denominator),
                      product(product(sum, lambda + uRef), plusA));
}

// Steps (a) to (c) of every driver. Returns true with `value` set when the driver is done (outside
// the window, or the table answers); otherwise scales the thicknesses and gives s = sqrt(b).
bool driverAnswersAtOnce(LoopKernelState& state, double b, double& value, double& s) {
  if (b < state.lowestFrequency || b > state.highestFrequency) {
    value = 0.0;
    return true;
  }
  if (state.table != nullptr) {
    value = SplineValue(*state.table, static_cast<float>(std::log10(b)));
    return true;
  }
  s = std::sqrt(b);
  for (int i = 1; i < state.layers; ++i) state.scaledThickness[at(i)] = state.thickness[at(i)] * 2.0 * s / state.loopRadius;
  return false;
}

// H_n[kernel] = integral kernel(lambda) J_n(lambda s) dlambda, started at lambda = 1/s; the walk
// ends by the TEM rules (forward/filter_walk.h), as the cosine transform of these values cancels
// most of them at late times.
template <class Kernel>
double hankel(LoopKernelState& state, double s, int order, Kernel kernel, double smallestThreshold = 0.0) {
  filter_walk::WalkRules rules = filter_walk::kTemWalkRules;
  rules.smallestThreshold = smallestThreshold;
  return filter_walk::hankelJ01Walk(1.0 / s, s, state.tolerance, order, rules,
                                    [&](int, double lambda) { return kernel(state, lambda); });
}

// The offset drivers: s b H_n[kernel] / B.
double offsetDriver(LoopKernelState& state, double b, int order, double (*kernel)(LoopKernelState&, double)) {
  if (state.layers == 1) return 0.0;
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  state.besselArgument = state.receiverOffset * 2.0 * s / state.loopRadius;
  return s * b * hankel(state, s, order, kernel) / state.besselArgument;
}

}  // namespace

bool sizeLoopKernelState(LoopKernelState& state, int layers) {
  const auto n = static_cast<std::size_t>(layers);
  const auto boundaries = static_cast<std::size_t>(layers > 0 ? layers - 1 : 0);
  if (!tryResize(state.conductivityRatio, n) || !tryResize(state.thickness, boundaries) ||
      !tryResize(state.scaledThickness, boundaries) || !tryResize(state.wavenumbers, n) ||
      !tryResize(state.products, n)) {
    return false;
  }
  state.layers = layers;
  return true;
}

void LayerWavenumbers(const LoopKernelState& state, std::span<std::complex<double>> u,
                      std::span<std::complex<double>> z, int& n, double lambdaSquared) {
  u[0] = principalRoot(lambdaSquared, 2.0 * state.conductivityRatio[0]);
  if (n == 1) return;
  z[0] = u[0] * state.scaledThickness[0];
  if (z[0].real() >= kBasementCutoff) {
    n = 1;
    return;
  }
  double below = 0.0;  // the sum of Re u_j h'_j over the layers 2 .. k (each at least 0)
  for (int k = 2; k <= n; ++k) {
    u[at(k)] = principalRoot(lambdaSquared, 2.0 * state.conductivityRatio[at(k)]);
    if (k == n) break;
    z[at(k)] = u[at(k)] * state.scaledThickness[at(k)];
    below += z[at(k)].real();
    if (below >= kBasementCutoff) {
      n = k;
      break;
    }
  }
}

void LayerAdmittance(LoopKernelState& state, double lambdaSquared, std::complex<double>& u1,
                     std::complex<double>& r1) {
  int n = state.layers;
  const Admittance r = admittance(state, lambdaSquared, n);
  u1 = r.u1;
  r1 = r.numerator / r.denominator;
}

double LoopKernel1(LoopKernelState& state, double lambda) { return lambda * differenceKernel(state, lambda); }
double LoopKernel2(LoopKernelState& state, double lambda) { return lambda * lambda * differenceKernel(state, lambda); }
double LoopKernel3(LoopKernelState& state, double lambda) {
  return lambda * lambda * lambda * differenceKernel(state, lambda);
}

double LoopReflectionKernel(LoopKernelState& state, double lambda) {
  std::complex<double> u1, r1;
  LayerAdmittance(state, lambda * lambda, u1, r1);
  const std::complex<double> a = product(r1, u1);
  return lambda * realQuotient(a - lambda, a + lambda);
}

double OffsetLoopKernel(LoopKernelState& state, double lambda) {
  return LoopKernel2(state, lambda) * BesselJ1(state.besselArgument * lambda);
}

double OffsetLoopKernel0(LoopKernelState& state, double lambda) { return OffsetLoopKernel(state, lambda); }

double HankelLoopTEM(LoopKernelState& state, double b) {
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  // The walk's sum is value s / (-2 b), its threshold the tolerance times that.
  return -2.0 * b * hankel(state, s, 1, LoopKernel2, state.tolerance * state.toleranceScale * s / (2.0 * b));
}

double HankelLoopTEM2(LoopKernelState& state, double b) {
  if (state.layers == 1) return 0.0;
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  return s * b * hankel(state, s, 1, LoopKernel3);
}

double HankelOffsetLoopJ1(LoopKernelState& state, double b) { return offsetDriver(state, b, 1, OffsetLoopKernel); }
double HankelOffsetLoopJ0(LoopKernelState& state, double b) { return offsetDriver(state, b, 0, OffsetLoopKernel0); }

double HankelDipoleTEM(LoopKernelState& state, double b) {
  if (state.layers == 1) return 0.0;
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  const double p = state.dipoleC1 == 0.0 ? 0.0 : state.dipoleC1 * s * hankel(state, s, 1, LoopKernel1);
  const double q = state.dipoleC2 == 0.0 ? 0.0 : state.dipoleC2 * b * hankel(state, s, 0, LoopKernel2);
  return -(p + q);
}

void DipoleGeometryFactors(LoopKernelState& state, double x, double y) {
  const double rho2 = x * x + y * y;
  state.dipoleC1 = rho2 > 0.0 ? 4.0 - 8.0 * x * x / rho2 : 0.0;
  state.dipoleC2 = rho2 > 0.0 ? 4.0 * x * x / rho2 - 4.0 : 0.0;
}

}  // namespace orva
