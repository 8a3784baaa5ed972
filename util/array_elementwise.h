#pragma once
// Element-wise adjustments and fills of real and integer arrays, in place on positions 1..n
// (clamped to the array, see counted_span.h). Nothing happens when n <= 0.

#include <cstdint>
#include <span>

namespace orva {

// a(i) becomes the larger of a(i) + add and floor; a NaN sum is stored as it is.
void AddClampArray(std::span<float> a, int n, float add, float floor);

// a(i) becomes the larger of a(i) + add and floor. The sum wraps around in 32 bits as two's
// complement arithmetic does.
void AddClampIntArray(std::span<std::int32_t> a, int n, std::int32_t add, std::int32_t floor);

// a(i) = 0.
void ZeroRealArray(std::span<float> a, int n);
void ZeroIntArray(std::span<std::int32_t> a, int n);

}  // namespace orva
