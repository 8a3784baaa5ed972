#include "util/array_statistics.h"

#include "base/counted_span.h"
#include "base/no_value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace orva {

namespace {

// Limits of ArrayRange: the single-precision constants widened to double.
constexpr double kRangeHugeLimit = static_cast<double>(1e15f);   // larger magnitudes are left out
constexpr double kRangeTinyLimit = static_cast<double>(1e-30f);  // smaller nonzero magnitudes too

// True when the 1-based position lies within an array of the given size.
bool isInside(std::int64_t position, std::size_t size) {
  return position >= 1 && static_cast<std::uint64_t>(position) <= size;
}

struct SkipDummySum {
  float sum = 0.0f;  // sum of the terms of the elements that are no dummies
  int valid = 0;     // number of those elements
};

// Adds term(v) over the elements of a(1..n) that are no dummies.
template <class Term>
SkipDummySum sumSkippingDummies(std::span<const float> a, int n, Term term) {
  SkipDummySum result;
  for (const float v : countedElements(a, n)) {
    if (isDummy(v)) continue;
    result.sum += term(v);
    ++result.valid;
  }
  return result;
}

}  // namespace

float DotStride(std::span<const float> x, int incx, std::span<const float> y, int incy, int n) {
  float sum = 0.0f;
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int64_t xPosition = 1 + k * incx;
    const std::int64_t yPosition = 1 + k * incy;
    if (!isInside(xPosition, x.size()) || !isInside(yPosition, y.size())) break;
    sum += x[static_cast<std::size_t>(xPosition - 1)] * y[static_cast<std::size_t>(yPosition - 1)];
  }
  return sum;
}

float ArraySum(std::span<const float> a, int n) {
  float sum = 0.0f;
  for (const float v : countedElements(a, n)) sum += v;
  return sum;
}

float MeanSkipDummy(std::span<const float> a, int n) {
  const SkipDummySum s = sumSkippingDummies(a, n, [](float v) { return v; });
  return s.valid > 0 ? s.sum / static_cast<float>(s.valid) : 0.0f;
}

float RmsSkipDummy(std::span<const float> a, int n) {
  const SkipDummySum s = sumSkippingDummies(a, n, [](float v) { return v * v; });
  return s.valid > 0 ? std::sqrt(s.sum / static_cast<float>(s.valid)) : 0.0f;
}

void ArrayRange(std::span<const float> a, int n, float& lo, float& hi) {
  for (const float element : countedElements(a, n)) {
    const double v = element;
    if (std::isnan(v)) continue;
    const double magnitude = std::fabs(v);
    if (magnitude > kRangeHugeLimit || (v != 0.0 && magnitude < kRangeTinyLimit)) continue;
    if (v > static_cast<double>(hi)) hi = element;
    if (v < static_cast<double>(lo)) lo = element;
  }
}

}  // namespace orva
