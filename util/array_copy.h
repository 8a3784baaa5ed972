#pragma once
// Copies of real and integer arrays and copies between integer widths, on positions 1..n
// (cut to the shorter of the two arrays, see counted_span.h). Nothing happens when n <= 0.
// In the four width conversions the narrow array comes first, whichever way the copy runs.

#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace orva {

// dst(i) = src(i).
void CopyRealArray(std::span<float> dst, std::span<const float> src, int n);
void CopyIntArray(std::span<std::int32_t> dst, std::span<const std::int32_t> src, int n);

// s(i) = the low 16 bits of w(i).
void CopyIntToShort(std::span<std::int16_t> s, std::span<const std::int32_t> w, int n);
// w(i) = s(i) with its sign extended.
void CopyShortToInt(std::span<const std::int16_t> s, std::span<std::int32_t> w, int n);
// b(i) = the low 8 bits of w(i).
void CopyIntToByte(std::span<std::int8_t> b, std::span<const std::int32_t> w, int n);
// w(i) = b(i) with its sign extended.
void CopyByteToInt(std::span<const std::int8_t> b, std::span<std::int32_t> w, int n);

// A value the records hold in one 4-byte word: an integer, a real, a logical.
template <class T>
concept FourByteValue = sizeof(T) == 4 && std::is_trivially_copyable_v<T>;

// Exchanges two 4-byte values.
template <FourByteValue T>
void SwapValues(T& p, T& q) {
  std::swap(p, q);
}

}  // namespace orva
