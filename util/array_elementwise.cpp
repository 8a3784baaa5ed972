#include "util/array_elementwise.h"

#include "base/counted_span.h"

#include <algorithm>

namespace orva {

namespace {

// a + b modulo 2^32, without the undefined behaviour of a signed overflow.
std::int32_t wrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void AddClampArray(std::span<float> a, int n, float add, float floor) {
  for (float& v : countedElements(a, n)) {
    const float sum = v + add;
    v = sum < floor ? floor : sum;  // a NaN sum fails the test and is kept
  }
}

void AddClampIntArray(std::span<std::int32_t> a, int n, std::int32_t add, std::int32_t floor) {
  for (std::int32_t& v : countedElements(a, n)) v = std::max(wrappingSum(v, add), floor);
}

void ZeroRealArray(std::span<float> a, int n) { std::ranges::fill(countedElements(a, n), 0.0f); }

void ZeroIntArray(std::span<std::int32_t> a, int n) { std::ranges::fill(countedElements(a, n), 0); }

}  // namespace orva
