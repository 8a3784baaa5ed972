#include "forward/tem_grid_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr int kFirstPlaces = kTemRefinementStencil - 1;  // places of an interval's first sample in its stencil

// The Lagrange weights of the stencil's eight samples, at equal steps, for the point k/4 of the way
// from the stencil's sample `first` to the next: kStencilWeights[first][k - 1][i].
using PointWeights = std::array<double, kTemRefinementStencil>;
using StencilWeights = std::array<std::array<PointWeights, kTemGridRefinement - 1>, kFirstPlaces>;

constexpr StencilWeights stencilWeights() {
  StencilWeights weights{};
  for (int first = 0; first < kFirstPlaces; ++first) {
    for (int k = 1; k < kTemGridRefinement; ++k) {
      const double x = first + static_cast<double>(k) / kTemGridRefinement;
      for (int i = 0; i < kTemRefinementStencil; ++i) {
        double w = 1.0;
        for (int m = 0; m < kTemRefinementStencil; ++m) {
          if (m != i) w *= (x - m) / (i - m);
        }
        weights[static_cast<std::size_t>(first)][static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)] = w;
      }
    }
  }
  return weights;
}

constexpr StencilWeights kStencilWeights = stencilWeights();

double weightedSum(const PointWeights& weights, const double* y) {
  double sum = 0.0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * y[i];
  return sum;
}

}  // namespace

int refineStepResponse(std::span<float> T, std::span<float> V, int n, TemRefinementScratch& scratch) {
  if (n < kTemRefinementStencil || n > kTemCoarseGridCapacity) return n;
  for (int j = 0; j < n; ++j) {
    const auto at = static_cast<std::size_t>(j);
    scratch.logTime[at] = std::log(static_cast<double>(T[at]));
    scratch.value[at] = V[at];
    scratch.logSize[at] = V[at] != 0.0f ? std::log(std::abs(static_cast<double>(V[at]))) : 0.0;
  }
  // T and V are written from the front: every coarse sample is read from the scratch.
  for (int j = 0; j + 1 < n; ++j) {
    // The stencil around the interval from sample j to j + 1, moved inside the grid at its ends.
    const int first = std::clamp(j - (kTemRefinementStencil / 2 - 1), 0, n - kTemRefinementStencil);
    const auto from = static_cast<std::size_t>(first);
    const double sample = scratch.value[static_cast<std::size_t>(j)];
    const bool logForm = std::all_of(scratch.value.begin() + first, scratch.value.begin() + first + kTemRefinementStencil,
                                     [&](double v) { return v != 0.0 && (v > 0.0) == (sample > 0.0); });
    const double sign = sample > 0.0 ? 1.0 : -1.0;
    const double step = (scratch.logTime[static_cast<std::size_t>(j + 1)] - scratch.logTime[static_cast<std::size_t>(j)]) /
                        kTemGridRefinement;
    for (int k = 1; k < kTemGridRefinement; ++k) {
      const auto& weights = kStencilWeights[static_cast<std::size_t>(j - first)][static_cast<std::size_t>(k - 1)];
      const auto place = static_cast<std::size_t>(j * kTemGridRefinement + k);
      T[place] = static_cast<float>(std::exp(scratch.logTime[static_cast<std::size_t>(j)] + k * step));
      V[place] = static_cast<float>(logForm ? sign * std::exp(weightedSum(weights, &scratch.logSize[from]))
                                            : weightedSum(weights, &scratch.value[from]));
    }
  }
  for (int j = n - 1; j >= 0; --j) {
    const auto place = static_cast<std::size_t>(j * kTemGridRefinement);
    T[place] = static_cast<float>(std::exp(scratch.logTime[static_cast<std::size_t>(j)]));
    V[place] = static_cast<float>(scratch.value[static_cast<std::size_t>(j)]);
  }
  return kTemGridRefinement * (n - 1) + 1;
}

}  // namespace orva
