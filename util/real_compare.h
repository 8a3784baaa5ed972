#pragma once
// A tolerant comparison of reals, NaN tests, and the constant routine ReturnZero.

#include <complex>

namespace orva {

// True when a and b are equal within a relative tolerance of 1e-6 (the single-precision value),
// compared in double precision: never when either is a NaN; always when a = b; against zero,
// when the other value's magnitude is below the tolerance; never when a = -b; otherwise when
// abs(2(a - b)/(a + b)) is at most the tolerance.
bool RealsEqual(float a, float b);

// True when x is a NaN: all exponent bits set and a nonzero fraction. Infinities are no NaN.
bool IsNaN(float x);

// True when the real or the imaginary part of z is a NaN.
bool IsNaNComplex(std::complex<float> z);

// Always 0.
int ReturnZero();

}  // namespace orva
