/*
 * Fits lines by gathering sums in one pass and measuring the misfit in a second. LinearFit hands
 * its finished line to FitResidualRms, which also takes a line from elsewhere, while RatioFit does
 * both passes itself. Each routine first cuts n to the shorter span, which the indexing relies on.
 */
#include "util/line_fit.h"

#include "base/counted_span.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orva {

namespace {

constexpr float kUnfittableRms = 9999.0f;  // reported when the residuals are NaN

template <class T>
int usablePoints(std::span<const T> xs, std::span<const T> ys, int n) {
  return usableCount(n, std::min(xs.size(), ys.size()));
}

}  // namespace

void LinearFit(std::span<const float> xs, std::span<const float> ys, int n, float& intercept, float& slope,
               float& rms) {
  n = usablePoints(xs, ys, n);
  // Set before the early returns, so that both leave all three outputs defined.
  rms = 0.0f;
  slope = 1.0f;
  intercept = 0.0f;
  if (n < 2) return;

  const float x0 = xs[0];
  float sumU = 0.0f, sumUU = 0.0f, sumY = 0.0f, sumUY = 0.0f;  // u = x - x0
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const float u = xs[i] - x0;
    sumU += u;
    sumUU += u * u;
    sumY += ys[i];
    sumUY += u * ys[i];
  }
  const auto count = static_cast<float>(n);
  // The squared deviations of x from its mean, summed: xs 1, 2, 3 give u 0, 1, 2 and 5 - 3·3/3 =
  // 2.
  const float spread = sumUU - sumU * sumU / count;
  if (spread == 0.0f) return;  // all abscissae equal

  slope = (sumUY - sumU * sumY / count) / spread;
  // Adding x0 · count restores the plain sum of x, so the intercept belongs to x = 0, not to x0.
  intercept = (sumY - (sumU + x0 * count) * slope) / count;
  constexpr int kFewestForResidual = 3;  // two points lie on their line
  if (n >= kFewestForResidual) rms = FitResidualRms(xs, ys, n, intercept, slope);
}

float FitResidualRms(std::span<const float> xs, std::span<const float> ys, int n, float intercept, float slope) {
  n = usablePoints(xs, ys, n);
  if (n <= 0) return 0.0f;
  float sum = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const float residual = xs[i] * slope + intercept - ys[i];
    sum += residual * residual;
  }
  // An infinite sum is not NaN and comes back as an infinite RMS.
  if (std::isnan(sum)) return kUnfittableRms;
  return std::sqrt(sum / static_cast<float>(n));
}

void RatioFit(std::span<const float> xs, std::span<const float> ys, int n, float& f, float& pct) {
  n = usablePoints(xs, ys, n);
  if (n <= 0) {
    f = std::numeric_limits<float>::quiet_NaN();
    pct = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  float sumXY = 0.0f, sumXX = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    sumXY += xs[i] * ys[i];
    sumXX += xs[i] * xs[i];
  }
  f = sumXY / sumXX;
  float sum = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const float fitted = f * xs[i];
    // Dividing by the sum treats both values alike: 3 against a fitted 1 gives 0.5·2/4 = 0.25, 1
    // against 3 gives -0.25.
    const float relative = 0.5f * (ys[i] - fitted) / (fitted + ys[i]);
    sum += relative * relative;
  }
  constexpr float kPercent = 100.0f;
  pct = kPercent * std::sqrt(sum / static_cast<float>(n));
}

}  // namespace orva
