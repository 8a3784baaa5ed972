#include "forward/tem_step_response.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/data_type.h"
#include "forward/tem_special_functions.h"

namespace orva {
namespace {

constexpr double kUniformRatio = 0.001;     // |rho_1/rho_i - 1| below it for every layer: uniform
// Of the Hankel transforms of the kernel and of the cosine transform. Late in the decay the cosine
// sum is a remainder a thousandth of its largest terms (the kernel's peak, far above the frequencies
// that a late time reads), so an error in a kernel value shows up a thousandfold; the walks' geometric
// tails (forward/filter_walk.h) take the kernel values to about 1e-8, and the response to 1e-5.
constexpr double kTransformTolerance = 1e-5;
constexpr double kCosineTolerance = 3e-5;
constexpr double kTimeScalePerArea = 2.0 * std::numbers::pi * 1e-7;  // tau = this r^2 / rho_1
constexpr double kFilterStepDown = 0.81873075307798182;  // e^-0.2

// Above b = (10.2497 r/h1)^2 the skin depth in the first layer is below a tenth of its thickness
// and the layered-minus-half-space kernel below e^-20 of its size: the kernel is taken as 0 there.
constexpr double kHighestFrequencyFactor = 10.2497;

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
  state.tolerance = 1e-7;
  state.lowestFrequency = 1e-7;
  state.highestFrequency = 1e7;
  state.table = nullptr;
  return true;
}

bool isUniform(const LoopKernelState& state) {
  return std::all_of(state.conductivityRatio.begin(), state.conductivityRatio.end(),
                     [](double ratio) { return std::abs(ratio - 1.0) < kUniformRatio; });
}

}  // namespace

double CoincidentKernel(LoopKernelState& state, double b) {
  if (b < state.lowestFrequency || b > state.highestFrequency) return 0.0;
  if (state.table != nullptr) return SplineValue(*state.table, static_cast<float>(std::log10(b)));
  const double q = std::sqrt(b);
  for (int i = 1; i < state.layers; ++i) {
    state.scaledThickness[static_cast<std::size_t>(i - 1)] = state.thickness[static_cast<std::size_t>(i - 1)] * 2.0 * q / state.loopRadius;
  }
  return -q * AdaptiveFilter(1.0 / q, [&](double lambda) { return LoopKernel1(state, lambda); }, q, state.tolerance);
}

void TemStepResponse(std::span<float> T, std::span<float> V, int& n, double r, const SoundingRecord& record,
                     TemStepWorkspace& work) {
  const int capacity = std::min({n, static_cast<int>(T.size()), static_cast<int>(V.size())});
  n = 0;
  if (capacity < 2) return;
  std::fill_n(V.begin(), capacity, 0.0f);
  const double tLow = T[0];
  const double tHigh = T[1];
  LoopKernelState& state = work.kernel;
  double rho1 = 0.0;
  if (!(r > 0.0) || !std::isfinite(r) || !(tLow > 0.0) || !(tHigh > tLow) || !std::isfinite(tHigh) ||
      !fillKernelState(state, record, r, rho1)) {
    return;
  }
  const bool coincident = sameDataType(std::string_view(record.DataType), kCoincidentLoopTEM);
  const bool layered = state.layers > 1 && !isUniform(state);
  if (layered) {
    state.tolerance = kTransformTolerance;
    const double top = kHighestFrequencyFactor * r / state.thickness[0];
    state.highestFrequency = std::min(top * top, state.highestFrequency);
  }

  const double tau = kTimeScalePerArea * r * r / rho1;
  const int samples = std::min(static_cast<int>(5.0 * std::log(tHigh / tLow) + 0.5) + 2, capacity - 1);
  auto kernel = [&](double b) { return coincident ? CoincidentKernel(state, b) : HankelLoopTEM(state, b); };
  ResetFilterCache(work.filterCache);
  double scaledTime = tHigh / tau;
  int lag = 0;
  for (int j = samples; j >= 1; --j, --lag, scaledTime *= kFilterStepDown) {
    // The cache has room for 200 steps of lag; a longer series starts it afresh.
    if (lag < -kFilterTransformMaxLag) {
      ResetFilterCache(work.filterCache);
      lag = 0;
    }
    const auto at = static_cast<std::size_t>(j - 1);
    T[at] = static_cast<float>(scaledTime * tau);
    double value = 0.0;
    if (layered) {
      const double transform = FilterTransform(1.0 / scaledTime, kernel, scaledTime, kCosineTolerance, lag, work.filterCache);
      value = coincident ? rho1 * kCoincidentScale / (kPiToOneAndAHalf * r * r) * transform
                         : 2.0 / std::numbers::pi * transform;
    }
    if (coincident) {
      value += CoincidentHalfSpace(scaledTime / 2.0) / (scaledTime * tau);
    } else {
      value = (value + HalfSpaceStep(1.0 / std::sqrt(2.0 * scaledTime))) * rho1 / 3.0;
    }
    V[at] = static_cast<float>(value);
  }
  n = samples;
}

}  // namespace orva
