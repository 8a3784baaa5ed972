#include "forward/solver_frame.h"

#include <algorithm>
#include <cmath>

#include "base/logical.h"
#include "base/no_value.h"

namespace orva {
namespace {

// Keeps the logarithm finite when the synthetic value is 0.
constexpr double kLogRatioFloor = 1e-30;
// The percent form is stored only below this misfit (10^30 overflows any sensible display).
constexpr double kLargestPercentMisfit = 30.0;
constexpr double kPercent = 100.0;

}  // namespace

bool isMasked(const SoundingRecord& sounding, int i, int c) {
  return isTrue(sounding.UseMask) && i <= sounding.LMASK.extent(1) && c <= sounding.LMASK.extent(2) &&
         isTrue(sounding.LMASK(i, c));
}

double logRatioResidual(double synthetic, double observed) {
  return std::log10(std::abs(synthetic / observed) + kLogRatioFloor);
}

bool isMissingObservation(float observed) { return observed >= kInvalidMisfit; }

bool isResponseMark(float synthetic) { return synthetic >= kInvalidMisfit; }

bool countsInLogRatioMisfit(float synthetic, float observed, bool masked) {
  return !masked && !isMissingObservation(observed) && observed != 0.0f && !isResponseMark(synthetic);
}

void MisfitSums::add(double residual) {
  squares += residual * residual;
  ++count;
}

void MisfitSums::addWeighted(double residual, float uncertainty) {
  add(residual);
  if (uncertainty > 0.0f) {
    const double weight = 1.0 / static_cast<double>(uncertainty);
    weights += weight * weight;
    weightedSquares += residual * residual * weight * weight;
  }
}

void storeLogRatioMisfit(const MisfitSums& sums, EmptyMisfit whenEmpty, float& misfit, float& misfitPercent) {
  if (sums.count == 0) {
    if (whenEmpty == EmptyMisfit::Zero) {
      misfit = 0.0f;
      misfitPercent = 0.0f;
    }
    return;
  }
  const double value = std::sqrt(sums.squares / sums.count);
  misfit = static_cast<float>(value);
  if (std::abs(value) < kLargestPercentMisfit) {
    misfitPercent = static_cast<float>((std::pow(10.0, value) - 1.0) * kPercent);
  }
}

void storeWeightedMisfit(const MisfitSums& sums, float& weightedMisfit) {
  if (sums.weights > 0.0) weightedMisfit = static_cast<float>(std::sqrt(sums.weightedSquares / sums.weights));
}

bool isInvalidLayering(std::span<const float> par, int nLayers, int propsPerLayer, bool useDepths) {
  if (!useDepths || nLayers <= 2) return false;
  const long properties = static_cast<long>(nLayers) * propsPerLayer;
  if (propsPerLayer < 1 || static_cast<long>(par.size()) < properties + nLayers - 1) return true;
  const auto boundaries = par.subspan(static_cast<std::size_t>(properties), static_cast<std::size_t>(nLayers - 1));
  // Each boundary depth must lie strictly above the next one.
  return std::adjacent_find(boundaries.begin(), boundaries.end(), [](float upper, float lower) { return upper >= lower; }) !=
         boundaries.end();
}

void markInvalidModel(float& misfit, float& misfitPercent, std::span<float> firstColumn) {
  misfit = kInvalidMisfit;
  misfitPercent = kInvalidMisfit;
  std::fill(firstColumn.begin(), firstColumn.end(), kMissingValue);
}

}  // namespace orva
