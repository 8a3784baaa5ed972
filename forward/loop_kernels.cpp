#include "forward/loop_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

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

// The kernels' complex arithmetic is written out (forward/lane_pair.h): the library's division and
// square root guard against infinities, not-a-numbers and squares beyond the exponent range, and its
// product tests every result for not-a-numbers, which these kernels never meet (lambda stays below
// 1e17 and |u_k| above sqrt(2 sigma_k/sigma_1)); the guards took half of a step response's time.
// Every routine below serves one wavenumber (Real = double) or two side by side (Real = LanePair),
// each lane with its own basement and rescaling, as if alone.

// e^-z (forward/exp_of_minus.h) of each lane. A lane may carry a product beyond that routine's range
// (a wavenumber whose recursion has not begun at this layer, its value unused): it is held at the
// range's edge, which leaves every product inside the range as it is.
ComplexOf<double> expOfMinus(ComplexOf<double> z) {
  const std::complex<double> e = ExpOfMinus(std::complex<double>(z.re, z.im));
  return {e.real(), e.imag()};
}
ComplexOf<LanePair> expOfMinus(ComplexOf<LanePair> z) {
  const LanePair largest = LanePair{} + kExpOfMinusLargest;
  return ExpOfMinus(ComplexOf<LanePair>{z.re < largest ? z.re : largest, z.im < largest ? z.im : largest});
}

// The root with positive real part of p + i q for p >= 0, q > 0: no cancellation in either part.
template <class Real>
ComplexOf<Real> principalRoot(Real p, double q) {
  const Real real = rootOf(0.5 * (rootOf(p * p + q * q) + p));
  return {real, 0.5 * q / real};
}

// The effective layer count of each lane (as a number of the lanes' type, so that comparisons with
// it choose between lanes), and the largest of them (the layer count unless every lane is cut).
template <class Real>
struct LayerCounts {
  Real of;
  int deepest;
};

// u_k and z_k = u_k h'_k of every lane down to the deepest effective layer count (see
// `LayerWavenumbers`).
template <class Real>
LayerCounts<Real> layerWavenumbersOf(const LoopKernelState& state, ComplexOf<Real>* u, ComplexOf<Real>* z,
                                     Real lambdaSquared) {
  const int layers = state.layers;
  LayerCounts<Real> n{Real{} + layers, layers};  // layers: not cut (yet)
  u[0] = principalRoot(lambdaSquared, 2.0 * state.conductivityRatio[0]);
  if (layers == 1) return n;
  z[0] = state.scaledThickness[0] * u[0];
  // Cuts each lane where `damping` reaches the cutoff at layer k; true when every lane is cut.
  const auto cutWhereReached = [&](Real damping, int k) {
    bool every = true;
    for (int j = 0; j < kLanes<Real>; ++j) {
      if (lane(n.of, j) == layers && lane(damping, j) >= kBasementCutoff) setLane(n.of, j, k);
      every = every && lane(n.of, j) < layers;
    }
    return every;
  };
  if (anyLane(z[0].re >= kBasementCutoff) && cutWhereReached(z[0].re, 1)) {
    n.deepest = 1;
    return n;
  }
  Real below{};  // the sum of Re u_j h'_j over the layers 2 .. k (each at least 0)
  for (int k = 2; k <= layers; ++k) {
    u[at(k)] = principalRoot(lambdaSquared, 2.0 * state.conductivityRatio[at(k)]);
    if (k == layers) break;
    z[at(k)] = state.scaledThickness[at(k)] * u[at(k)];
    below += z[at(k)].re;
    if (anyLane(below >= kBasementCutoff) && cutWhereReached(below, k)) {
      n.deepest = k;
      break;
    }
  }
  return n;
}

// The admittance ratio R_1 = N / M of the recursion, kept as the pair (N, M) so that no layer
// needs a division: with R_(k+1) = N/M, b = R_(k+1) u_(k+1) and x = e^-z_k,
// R_k = (s + x d) / (s - x d), s = b + u_k, d = b - u_k, whose terms times M are
// s' = u_(k+1) N + u_k M and d' = u_(k+1) N - u_k M: N_k = s' + x d', M_k = s' - x d'. `difference`
// is N - M = 2 x d' of the first layer, without the cancellation of the two.
template <class Real>
struct Admittance {
  ComplexOf<Real> u1;           // u_1
  ComplexOf<Real> numerator;    // N
  ComplexOf<Real> denominator;  // M
  ComplexOf<Real> difference;   // N - M
};

// N and M grow (or shrink) by about |u| a layer: the pair is brought back towards 1 when it leaves
// this range, far inside the exponents of a double.
constexpr double kLargestPair = 1e150;
constexpr double kSmallestPair = 1e-150;
// The pair that leaves the recursion is brought back into a narrower range: the kernel multiplies it
// by lambda, u_1 and u_ref (each below 1e17) and squares such products in its one division, and its
// difference N - M may be e^-21 of the pair; the products then stay far from overflow and underflow.
constexpr double kLargestLastPair = 1e60;
constexpr double kSmallestLastPair = 1e-60;
constexpr int kShallowestRescaledStack = 3;  // the last pair is tested where more layers take part

// The scratch of the recursion for one wavenumber or two.
ComplexOf<double>* wavenumbersOf(LoopKernelState& state, double) { return state.wavenumbers.data(); }
ComplexOf<double>* productsOf(LoopKernelState& state, double) { return state.products.data(); }
ComplexOf<LanePair>* wavenumbersOf(LoopKernelState& state, LanePair) { return state.laneWavenumbers.data(); }
ComplexOf<LanePair>* productsOf(LoopKernelState& state, LanePair) { return state.laneProducts.data(); }

// The recursion; a lane starts at its own basement, whose R = 1 makes the deepest step's terms
// u_n and u_(n-1) themselves. `n` receives the lanes' effective counts.
template <class Real>
Admittance<Real> admittance(LoopKernelState& state, Real lambdaSquared, LayerCounts<Real>& n) {
  state.kernelEvaluations += kLanes<Real>;
  ComplexOf<Real>* u = wavenumbersOf(state, lambdaSquared);
  ComplexOf<Real>* z = productsOf(state, lambdaSquared);
  n = layerWavenumbersOf(state, u, z, lambdaSquared);
  const ComplexOf<Real> one{Real{} + 1.0, Real{}};
  if (n.deepest == 1) return {u[0], one, one, ComplexOf<Real>{}};
  // A lane that has not begun carries 1s, far from the rescaling's bounds, until it begins.
  ComplexOf<Real> below = one, here = one, numerator{}, denominator{}, apart{};
  // Divides the pair of the lanes that have begun at layer `layer` by its size where the size lies
  // outside (smallest, largest) (x / 1 is x for the other lanes).
  const auto bringIntoRange = [&](int layer, double smallest, double largest) {
    const Real size = absOf(denominator.re) + absOf(denominator.im);
    if (const auto outside = (size > largest) | (size < smallest); anyLane(outside)) {
      const auto rescaled = (n.of > layer) & outside;
      const Real divisor = rescaled ? size : Real{} + 1.0;
      numerator = ComplexOf<Real>{numerator.re / divisor, numerator.im / divisor};
      denominator = ComplexOf<Real>{denominator.re / divisor, denominator.im / divisor};
      apart = ComplexOf<Real>{apart.re / divisor, apart.im / divisor};
    }
  };
  for (int k = n.deepest - 1;; --k) {
    if (const auto begins = n.of == k + 1.0; anyLane(begins)) {
      below = choose(begins, u[at(k + 1)], below);
      here = choose(begins, u[at(k)], here);
    }
    const ComplexOf<Real> sum = below + here;
    apart = product(expOfMinus(z[at(k)]), below - here);
    numerator = sum + apart;
    denominator = sum - apart;
    if (k == 1) {
      // Two steps or fewer (three layers) leave the pair within a few |u|^2 of 1, far inside the range.
      if (n.deepest > kShallowestRescaledStack) bringIntoRange(k, kSmallestLastPair, kLargestLastPair);
      break;
    }
    bringIntoRange(k, kSmallestPair, kLargestPair);
    below = product(u[at(k)], numerator);
    here = product(u[at(k - 1)], denominator);
  }
  if (const auto firstIsBasement = n.of == 1.0; anyLane(firstIsBasement)) {
    numerator = choose(firstIsBasement, one, numerator);
    denominator = choose(firstIsBasement, one, denominator);
    apart = choose(firstIsBasement, ComplexOf<Real>{}, apart);
  }
  return {u[0], numerator, denominator, 2.0 * apart};
}

// u_ref: the recursion's own root where a layer it reached has the reference's conductivity (the
// most resistive layer, as the step response takes it; the same root, bit for bit), else its own.
template <class Real>
ComplexOf<Real> referenceRoot(LoopKernelState& state, int reached, Real lambdaSquared) {
  const double x = state.referenceRatio;
  for (int k = 2; k <= reached; ++k) {
    if (state.conductivityRatio[at(k)] == x) return wavenumbersOf(state, lambdaSquared)[at(k)];
  }
  return principalRoot(lambdaSquared, 2.0 * x);
}

// Re(n / d), in one division.
template <class Real>
Real realQuotient(ComplexOf<Real> n, ComplexOf<Real> d) {
  return (n.re * d.re + n.im * d.im) / (d.re * d.re + d.im * d.im);
}

// D(lambda) against the state's reference half-space. With A = R_1 u_1 = u_1 N/M, A - u_1 = u_1 (N - M)/M
// and lambda + A = (lambda M + u_1 N)/M; times M above and below:
// Re[(u_1 (N - M)(u_1 + u_ref) + 2i (1 - x) M) / ((u_1 + u_ref)(lambda + u_ref)(lambda M + u_1 N))],
// and for x = 1 (u_ref = u_1) Re[u_1 (N - M) / ((lambda + u_1)(lambda M + u_1 N))]: one division.
template <class Real>
Real differenceKernel(LoopKernelState& state, Real lambda) {
  const Real lambdaSquared = lambda * lambda;
  LayerCounts<Real> n;
  const Admittance<Real> r = admittance(state, lambdaSquared, n);
  const ComplexOf<Real> change = product(r.u1, r.difference);
  const ComplexOf<Real> plusA = lambda * r.denominator + product(r.u1, r.numerator);
  const double x = state.referenceRatio;
  if (x == 1.0) return realQuotient(change, product(lambda + r.u1, plusA));
  const ComplexOf<Real> uRef = referenceRoot(state, n.deepest, lambdaSquared);
  const ComplexOf<Real> sum = r.u1 + uRef;
  const ComplexOf<Real> ownPart{Real{}, Real{} + 2.0 * (1.0 - x)};
  return realQuotient(product(change, sum) + product(ownPart, r.denominator), product(product(sum, lambda + uRef), plusA));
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

// lambda^power D(lambda), for one wavenumber or two.
template <int Power>
struct PowerKernel {
  template <class Real>
  Real operator()(LoopKernelState& state, Real lambda) const {
    Real factor = lambda;
    for (int i = 1; i < Power; ++i) factor = factor * lambda;
    return factor * differenceKernel(state, lambda);
  }
};

// H_n[kernel] = integral kernel(lambda) J_n(lambda s) dlambda, started at lambda = 1/s; the walk
// ends by the TEM rules (forward/filter_walk.h), as the cosine transform of these values cancels
// most of them at late times. A kernel that takes two wavenumbers at once is given the walk's next
// two, upwards and downwards, together.
template <class Kernel>
double hankel(LoopKernelState& state, double s, int order, Kernel kernel, double smallestThreshold = 0.0) {
  filter_walk::WalkRules rules = filter_walk::kTemWalkRules;
  rules.smallestThreshold = smallestThreshold;
  const auto one = [&](int, double lambda) { return kernel(state, lambda); };
  if constexpr (std::is_invocable_v<const Kernel&, LoopKernelState&, LanePair>) {
    const auto two = [&](int, double up, int, double down) {
      const LanePair values = kernel(state, LanePair{up, down});
      return std::pair{values[0], values[1]};
    };
    return filter_walk::hankelJ01Walk(1.0 / s, s, state.tolerance, order, rules, filter_walk::TermsAt{one, two});
  } else {
    return filter_walk::hankelJ01Walk(1.0 / s, s, state.tolerance, order, rules, one);
  }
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
      !tryResize(state.products, n) || !tryResize(state.laneWavenumbers, n) || !tryResize(state.laneProducts, n)) {
    return false;
  }
  state.layers = layers;
  return true;
}

int LayerWavenumbers(LoopKernelState& state, double lambdaSquared) {
  return layerWavenumbersOf(state, state.wavenumbers.data(), state.products.data(), lambdaSquared).deepest;
}

void LayerAdmittance(LoopKernelState& state, double lambdaSquared, std::complex<double>& u1,
                     std::complex<double>& r1) {
  LayerCounts<double> n;
  const Admittance<double> r = admittance(state, lambdaSquared, n);
  u1 = {r.u1.re, r.u1.im};
  r1 = std::complex<double>(r.numerator.re, r.numerator.im) / std::complex<double>(r.denominator.re, r.denominator.im);
}

double LoopKernel1(LoopKernelState& state, double lambda) { return PowerKernel<1>{}(state, lambda); }
LanePair LoopKernel1(LoopKernelState& state, LanePair lambda) { return PowerKernel<1>{}(state, lambda); }
double LoopKernel2(LoopKernelState& state, double lambda) { return PowerKernel<2>{}(state, lambda); }
LanePair LoopKernel2(LoopKernelState& state, LanePair lambda) { return PowerKernel<2>{}(state, lambda); }
double LoopKernel3(LoopKernelState& state, double lambda) { return PowerKernel<3>{}(state, lambda); }

double LoopReflectionKernel(LoopKernelState& state, double lambda) {
  std::complex<double> u1, r1;
  LayerAdmittance(state, lambda * lambda, u1, r1);
  const ComplexOf<double> a = product(ComplexOf<double>{r1.real(), r1.imag()}, ComplexOf<double>{u1.real(), u1.imag()});
  return lambda * realQuotient(ComplexOf<double>{a.re - lambda, a.im}, ComplexOf<double>{a.re + lambda, a.im});
}

double OffsetLoopKernel(LoopKernelState& state, double lambda) {
  return LoopKernel2(state, lambda) * BesselJ1(state.besselArgument * lambda);
}

double OffsetLoopKernel0(LoopKernelState& state, double lambda) { return OffsetLoopKernel(state, lambda); }

double HankelLoopTEM(LoopKernelState& state, double b) {
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  // The walk's sum is value s / (-2 b), its threshold the tolerance times that.
  return -2.0 * b * hankel(state, s, 1, PowerKernel<2>{}, state.tolerance * state.toleranceScale * s / (2.0 * b));
}

double HankelLoopTEM2(LoopKernelState& state, double b) {
  if (state.layers == 1) return 0.0;
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  return s * b * hankel(state, s, 1, PowerKernel<3>{});
}

double HankelOffsetLoopJ1(LoopKernelState& state, double b) { return offsetDriver(state, b, 1, OffsetLoopKernel); }
double HankelOffsetLoopJ0(LoopKernelState& state, double b) { return offsetDriver(state, b, 0, OffsetLoopKernel0); }

double HankelDipoleTEM(LoopKernelState& state, double b) {
  if (state.layers == 1) return 0.0;
  double value = 0.0, s = 0.0;
  if (driverAnswersAtOnce(state, b, value, s)) return value;
  const double p = state.dipoleC1 == 0.0 ? 0.0 : state.dipoleC1 * s * hankel(state, s, 1, PowerKernel<1>{});
  const double q = state.dipoleC2 == 0.0 ? 0.0 : state.dipoleC2 * b * hankel(state, s, 0, PowerKernel<2>{});
  return -(p + q);
}

void DipoleGeometryFactors(LoopKernelState& state, double x, double y) {
  const double rho2 = x * x + y * y;
  state.dipoleC1 = rho2 > 0.0 ? 4.0 - 8.0 * x * x / rho2 : 0.0;
  state.dipoleC2 = rho2 > 0.0 ? 4.0 * x * x / rho2 - 4.0 : 0.0;
}

}  // namespace orva
