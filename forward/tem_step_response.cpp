#include "forward/tem_step_response.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "data/data_type.h"
#include "forward/coincident_half_space_pair.h"
#include "forward/tem_special_functions.h"

namespace orva {
namespace {

constexpr double kUniformRatio = 0.001;     // |rho_1/rho_i - 1| below it for every layer: uniform
// Of the Hankel transforms of the kernel and of the cosine transform. Late in the decay the cosine
// sum is a remainder a thousandth of its largest terms (the kernel's peak, far above the frequencies
// that a late time reads), so an error in a kernel value shows up a thousandfold; the walks' geometric
// tails (forward/filter_walk.h) take the kernel values to about 2e-8, and the response to 2e-5.
constexpr double kTransformTolerance = 2e-5;
// A kernel value read only by the latest times of the series is needed less precisely: below the
// latest time's frequency 1/t'_n its part in that time's sum falls as (b t'_n)^2.5 (the weight as
// b t', the kernel as b^1.5). Beyond a margin of this factor the Hankel transforms' tolerance is
// raised by (1 / (margin b t'_n))^2, to at most this many times its value. (A relief of the
// frequencies above the earliest time's had made a gate's value depend on the gates before it,
// by up to 5.6e-4 on 1 ohm-m 1 m over 1e5 ohm-m.)
constexpr double kToleranceReliefMargin = 3.0;
constexpr double kLowToleranceRelief = 2.0;
constexpr double kMostToleranceRelief = 100.0;
constexpr double kCosineTolerance = 3e-5;
constexpr double kTimeScalePerArea = 2.0 * std::numbers::pi * 1e-7;  // tau = this r^2 / rho_1
constexpr double kWidestFrequency = 1e7;  // the top of the kernels' window of b before the model narrows it

// Above b = (10.2497 r/h1)^2 the skin depth in the first layer is below a tenth of its thickness
// and the layered-minus-half-space kernel below e^-20 of its size: the kernel is taken as 0 there.
constexpr double kHighestFrequencyFactor = 10.2497;
// Where a reference half-space carries the kernel, the first layer's own part (the layered earth
// against the first layer's half-space) is left out from b = (6.9 r/h1)^2 on, where the kernel is the
// two half-spaces' difference: the part is below 1e-7 of that there (6e-8 at most over first layers
// of 0.5 to 20 m under loops of 25 to 100 m), as small as the transforms' own errors.
constexpr double kFirstLayerOwnFactor = 6.9;

// The reference half-space. Late in the decay over a resistive layer the step response is a small
// part of the first layer's half-space (a thousandth under 10 ohm-m over 1000 ohm-m), so a transform
// of the layered earth against that half-space cancels all but that part, and the transforms' own
// errors (1e-6 of their terms) showed a thousandfold. Where a layer is more than this many times as
// resistive as the first, the kernels are measured against the half-space of the most resistive
// layer, whose late response lies below the earth's: the transform is then of the order of the
// response itself. Below the contrast the cancellation costs less than 8 times the transforms' errors.
constexpr double kReferenceContrast = 4.0;
// The central kernel is measured against the reference half-space up to this many times the
// frequency 1/t'_c (t'_c, dimensionless, where the reference half-space's step response falls below
// the first layer's); above it against the first layer's (whose kernel vanishes there), with the two
// half-spaces' difference in closed form: there the kernel against the reference is of the size of
// that difference, which its own transform leaves with an error of 1e-5 (the 283-point filter on a
// slowly falling kernel). From 3 to 10 times the late and the early responses both hold to 3e-5
// and to the first layer's accuracy.
constexpr double kReferenceFrequencyFactor = 5.0;
// The bracket of t'_c, in units of sigma_ref/sigma_1 (below) and absolute (above), and its bisection.
constexpr double kCrossoverEarliest = 1e-3;
constexpr double kCrossoverLatest = 1e3;
constexpr int kCrossoverBisections = 50;

// The coincident loop's kernel against a reference half-space does not fall to 0 at high frequency
// but tends to ln(x)/(4 pi), x = sigma_ref/sigma_1: there the loop's wire sees only the first layer,
// whose self-induction in the ground exceeds the reference's by that much (from the mean 1/(pi l q)
// of J1(l q)^2, the integral of D(l) over l is ln(1/x)/4). Its cosine transform would read that
// constant up to where the filter's weights fall below the tolerance, four decades above the first
// layer's highest frequency. The kernel is transformed less the step L b^2/(b^2 + c^2), L the limit,
// whose transform -L (pi c/2) e^(-c t') is added in closed form; c = this / x, where the difference
// of the two half-spaces' kernels has come within a twentieth of its limit.
constexpr double kCoincidentLimitKnee = 3.0;

constexpr double kCoincidentScale = 1e7;  // rho_1 1e7 / (pi^1.5 r^2)
constexpr double kPiToOneAndAHalf = 5.5683279968317078;  // pi^1.5

// Fills the kernel state from the model; false when the model cannot give a response.
bool fillKernelState(LoopKernelState& state, const SoundingRecord& record, double r, double& rho1) {
  const int layers = record.NumLayers;
  const std::span<const float> par = record.PAR.values();
  const long properties = static_cast<long>(layers) * std::max(record.PropsPerLayer, 1);
  if (layers < 1 || static_cast<long>(par.size()) < properties + layers - 1) return false;
  if (!sizeLoopKernelState(state, layers)) return false;
  rho1 = par[0];
  for (int i = 0; i < layers; ++i) {
    const double rho = par[static_cast<std::size_t>(i)];
    if (!(rho > 0.0) || !std::isfinite(rho)) return false;
    state.conductivityRatio[static_cast<std::size_t>(i)] = rho1 / rho;
  }
  const bool depths = isTrue(record.UseDepths);
  for (int i = 0; i < layers - 1; ++i) {
    const auto m = static_cast<std::size_t>(properties + i);
    const double h = depths && i > 0 ? par[m] - par[m - 1] : par[m];
    if (!(h >= 0.0) || !std::isfinite(h) || (i == 0 && h == 0.0)) return false;
    state.thickness[static_cast<std::size_t>(i)] = h;
    state.scaledThickness[static_cast<std::size_t>(i)] = h;
  }
  state.loopRadius = r;
  state.referenceRatio = 1.0;
  state.tolerance = 1e-7;
  // Every frequency the cosine transform's walk reaches: late in a decay that a conductor under a
  // resistive first layer keeps up, times of 1e6 and more of that layer's time scale read the
  // kernel far below 1e-7 (a floor there had cut 7 % from 100 ms under a 100 m loop on 1e5 ohm-m
  // over 10 ohm-m, and turned the decay negative at 0.56 s).
  state.lowestFrequency = 0.0;
  state.highestFrequency = kWidestFrequency;
  state.table = nullptr;
  return true;
}

bool isUniform(const LoopKernelState& state) {
  return std::all_of(state.conductivityRatio.begin(), state.conductivityRatio.end(),
                     [](double ratio) { return std::abs(ratio - 1.0) < kUniformRatio; });
}

// The Hankel transforms' tolerance for the kernel at b, in a series of times up to t'_n.
double kernelTolerance(double b, double latest) {
  const double reach = 1.0 / (kToleranceReliefMargin * b * latest);
  if (reach <= 1.0) return kTransformTolerance;
  return kTransformTolerance * std::min(std::pow(reach, kLowToleranceRelief), kMostToleranceRelief);
}

// The central loop's step response of the half-space of x times the first layer's conductivity, in
// units of rho_1/3, at the first layer's dimensionless time t'.
double halfSpaceStepOf(double x, double scaledTime) { return HalfSpaceStep(1.0 / std::sqrt(2.0 * scaledTime / x)) / x; }

// The reference half-space of a layered model, as a ratio x = sigma_ref/sigma_1 (1: the first layer's),
// and the frequency below which the central kernel is measured against it.
struct KernelReference {
  double ratio = 1.0;
  double highestFrequency = 0.0;
  double firstLayerOwnBelow = 0.0;  // the frequency from which the first layer's own part is left out
};

KernelReference referenceOf(const LoopKernelState& state) {
  const double least = *std::min_element(state.conductivityRatio.begin(), state.conductivityRatio.end());
  if (least * kReferenceContrast >= 1.0) return {};
  // t'_c by bisection in ln t': the reference's step response lies above the first layer's before it
  // (where it is still near its early value rho_ref) and below it after.
  double early = kCrossoverEarliest * least;
  double late = kCrossoverLatest;
  for (int i = 0; i < kCrossoverBisections; ++i) {
    const double middle = std::sqrt(early * late);
    (halfSpaceStepOf(least, middle) > halfSpaceStepOf(1.0, middle) ? early : late) = middle;
  }
  return {least, std::min(kReferenceFrequencyFactor / std::sqrt(early * late), state.highestFrequency)};
}

// The central kernel against the reference half-space: below the reference's frequency the layered
// earth's own transform against it; above it the kernel against the first layer's half-space plus
// the difference of the two half-spaces, G(b) - G(x b) (`HalfSpaceLoopKernel`).
double centralKernel(LoopKernelState& state, const KernelReference& reference, double b) {
  if (reference.ratio == 1.0) return HankelLoopTEM(state, b);
  if (b < reference.highestFrequency) {
    state.referenceRatio = reference.ratio;
    const double value = HankelLoopTEM(state, b);
    state.referenceRatio = 1.0;
    return value;
  }
  const double difference = HalfSpaceLoopKernel(b) - HalfSpaceLoopKernel(reference.ratio * b);
  if (b >= reference.firstLayerOwnBelow) return difference;
  // The first layer's own part is needed to the tolerance of the whole kernel (about the difference
  // there), not of itself: a part 1e-5 of the difference had cost a transform as long as the kernel's.
  state.toleranceScale = std::abs(difference);
  const double own = HankelLoopTEM(state, b);
  state.toleranceScale = 0.0;
  return own + difference;
}

}  // namespace

double CoincidentKernel(LoopKernelState& state, double b) {
  if (b < state.lowestFrequency || b > state.highestFrequency) return 0.0;
  if (state.table != nullptr) return SplineValue(*state.table, static_cast<float>(std::log10(b)));
  const double q = std::sqrt(b);
  for (int i = 1; i < state.layers; ++i) {
    state.scaledThickness[static_cast<std::size_t>(i - 1)] = state.thickness[static_cast<std::size_t>(i - 1)] * 2.0 * q / state.loopRadius;
  }
  return -q * AdaptiveFilter(
                  1.0 / q, [&](double lambda) { return LoopKernel1(state, lambda); },
                  [&](LanePair lambdas) { return LoopKernel1(state, lambdas); }, q, state.tolerance);
}

void TemStepResponse(double tLow, double tHigh, std::span<float> T, std::span<float> V, int& n, double r,
                     const SoundingRecord& record, TemStepWorkspace& work) {
  const int capacity = std::min({n, static_cast<int>(T.size()), static_cast<int>(V.size())});
  n = 0;
  if (capacity < 2) return;
  std::fill_n(V.begin(), capacity, 0.0f);
  LoopKernelState& state = work.kernel;
  double rho1 = 0.0;
  if (!(r > 0.0) || !std::isfinite(r) || !(tLow > 0.0) || !(tHigh > tLow) || !std::isfinite(tHigh) ||
      !fillKernelState(state, record, r, rho1)) {
    return;
  }
  const bool coincident = sameDataType(std::string_view(record.DataType), kCoincidentLoopTEM);
  const bool layered = state.layers > 1 && !isUniform(state);
  KernelReference reference;
  if (layered) {
    const double top = kHighestFrequencyFactor * r / state.thickness[0];
    state.highestFrequency = std::min(top * top, state.highestFrequency);
    reference = referenceOf(state);
    const double own = kFirstLayerOwnFactor * r / state.thickness[0];
    reference.firstLayerOwnBelow = own * own;
    // The coincident loop's kernel is measured against the reference at every frequency; where the
    // first layer's own part is left out it is the two half-spaces' difference, which tends to a
    // constant (kCoincidentLimitKnee) and is read from its grid (forward/coincident_half_space_pair.h).
    if (coincident && reference.ratio != 1.0) {
      state.referenceRatio = reference.ratio;
      state.highestFrequency = std::numeric_limits<double>::infinity();
    }
  }
  const CoincidentHalfSpacePair* halfSpacePair = coincident && reference.ratio != 1.0 ? &coincidentHalfSpacePair() : nullptr;

  const double tau = kTimeScalePerArea * r * r / rho1;
  const int samples = std::min(static_cast<int>(std::log(tHigh / tLow) / kTemGridStep + 0.5) + 2, capacity - 1);
  const double limit = coincident ? std::log(reference.ratio) / (4.0 * std::numbers::pi) : 0.0;
  const double knee = kCoincidentLimitKnee / reference.ratio;
  const double latest = tHigh / tau;
  auto kernel = [&](double b) {
    state.tolerance = kernelTolerance(b, latest);
    if (!coincident) return centralKernel(state, reference, b);
    const double step = limit * b * b / (b * b + knee * knee);
    if (halfSpacePair != nullptr && b >= reference.firstLayerOwnBelow && halfSpacePair->covers(reference.ratio, b)) {
      return (*halfSpacePair)(reference.ratio, b) - step;
    }
    return CoincidentKernel(state, b) - step;
  };
  ResetFilterCache(work.filterCache);
  int lag = 0;
  for (int j = samples; j >= 1; --j, --lag) {
    const double t = tHigh * std::exp(-kTemGridStep * (samples - j));  // s
    const double scaledTime = t / tau;
    // The cache has room for 200 steps of lag; a longer series starts it afresh.
    if (lag < -kFilterTransformMaxLag) {
      ResetFilterCache(work.filterCache);
      lag = 0;
    }
    const auto at = static_cast<std::size_t>(j - 1);
    T[at] = static_cast<float>(t);
    double value = 0.0;
    if (layered) {
      const double transform = FilterTransform(1.0 / scaledTime, kernel, scaledTime, kCosineTolerance, lag, work.filterCache) -
                               limit * std::numbers::pi / 2.0 * knee * std::exp(-knee * scaledTime);
      value = coincident ? rho1 * kCoincidentScale / (kPiToOneAndAHalf * r * r) * transform
                         : 2.0 / std::numbers::pi * transform;
    }
    if (coincident) {
      value += CoincidentHalfSpace(scaledTime / (2.0 * reference.ratio)) / t;
    } else {
      value = (value + halfSpaceStepOf(reference.ratio, scaledTime)) * rho1 / 3.0;
    }
    V[at] = static_cast<float>(value);
  }
  n = samples;
}

}  // namespace orva
