#include "util/array_copy.h"

#include "base/counted_span.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

// to(i) = from(i) converted to the element type of to, for i = 1..n of both arrays. Integer
// conversions to a narrower type keep the low bits; to a wider type they extend the sign.
template <class To, class From>
void convertElements(std::span<To> to, std::span<From> from, int n) {
  const auto count = static_cast<std::size_t>(commonCount(n, to, from));
  std::ranges::transform(from.first(count), to.begin(), [](From v) { return static_cast<To>(v); });
}

}  // namespace

void CopyRealArray(std::span<float> dst, std::span<const float> src, int n) { convertElements(dst, src, n); }

void CopyIntArray(std::span<std::int32_t> dst, std::span<const std::int32_t> src, int n) {
  convertElements(dst, src, n);
}

void CopyIntToShort(std::span<std::int16_t> s, std::span<const std::int32_t> w, int n) { convertElements(s, w, n); }

void CopyShortToInt(std::span<const std::int16_t> s, std::span<std::int32_t> w, int n) { convertElements(w, s, n); }

void CopyIntToByte(std::span<std::int8_t> b, std::span<const std::int32_t> w, int n) { convertElements(b, w, n); }

void CopyByteToInt(std::span<const std::int8_t> b, std::span<std::int32_t> w, int n) { convertElements(w, b, n); }

}  // namespace orva
