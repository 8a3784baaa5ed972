#pragma once
// Linear filters that turn an apparent-resistivity curve, sampled evenly in log10 of the
// spacing, into values of the resistivity transform T(lambda) (the kernel whose Hankel transform
// gives the apparent resistivity). The 6-per-decade filter has 25 coefficients; the 10-per-decade
// curve is filtered as two interleaved 5-per-decade halves with 19 coefficients. Indices below
// the start of the curve take its first value.
//
// T(i) belongs to the wavenumber lambda(i) = 1 / (kLambdaSpacing6 · s(i)) for the 6-per-decade
// filter and 1 / (kLambdaSpacing10 · s(i)) for the 10-per-decade one, s(i) the i-th spacing.

#include <span>

namespace orva {

inline constexpr float kLambdaSpacing6 = 1.89f;
inline constexpr float kLambdaSpacing10 = 1.585f;

// Transform values each filter leaves for an n-point curve: n - 10 and n - 14.
constexpr int transformCount6(int n) { return n - 10; }
constexpr int transformCount10(int n) { return n - 14; }

// T(i) = sum over k = 1..25 of c6(k) · rho(i + k - 15), i = 1..n - 10, into T (count values).
// rho holds n values; count receives n - 10 (no value when it is not positive).
void TransformFilter6(int n, std::span<const float> rho, std::span<float> T, int& count);

// T(i) = sum over k = 1..19 of c10(k) · rho(i + 2k - 24), i = 1..n - 14; count receives n - 14.
void TransformFilter10(int n, std::span<const float> rho, std::span<float> T, int& count);

}  // namespace orva
