#pragma once
// Shifts and insertions that move rows of data, masks and indices in place.
//
// Shift rule, with s = abs(k) and the count n cut to the array:
// - k = 0 or s >= n: the array is left as it is (nothing is moved or filled);
// - k > 0 moves every element s places towards higher positions, a(i) = a(i - s) for
//   i = n down to s+1, and fills a(1..s);
// - k < 0 moves every element s places towards lower positions, a(i) = a(i + s) for
//   i = 1..n-s, and fills a(n-s+1..n).
// A positive shift thus moves elements up, the opposite of the usual end-off shift.
//
// Insertion puts value at position p and moves a(p..last-1) one place up; the element that
// stood at last is lost and nothing beyond last is touched. Nothing happens unless
// 1 <= p <= last; a last beyond the array is cut to it.

#include "base/logical.h"

#include <cstdint>
#include <span>

namespace orva {

// Shifts by k places (positive towards higher positions), filling with 0, 0.0, false or a blank.
void ShiftIntArray(std::span<std::int32_t> a, int n, int k);
void ShiftRealArray(std::span<float> a, int n, int k);
void ShiftLogicalArray(std::span<Logical> a, int n, int k);
void ShiftShortArray(std::span<std::int16_t> a, int n, int k);
void ShiftByteArray(std::span<std::int8_t> a, int n, int k);
void ShiftCharArray(std::span<char> a, int n, int k);

// Puts value at position p of a(1..last), moving a(p..last-1) up by one.
void InsertIntElement(std::span<std::int32_t> a, int p, int last, std::int32_t value);
void InsertRealElement(std::span<float> a, int p, int last, float value);
void InsertLogicalElement(std::span<Logical> a, int p, int last, Logical value);
void InsertCharElement(std::span<char> a, int p, int last, char value);

}  // namespace orva
