#pragma once
// The two digital linear filters of the TEM step response, designed for these abscissae by
// tools/design_tem_filters (which says how, on which transform pairs they were checked and the
// accuracy they reach); the weights are compiled in from forward/tem_filter_tables.cpp.
//
//   cosine:  integral_0^inf F(w) cos(w t) dw    ~ (1/t) sum_i w_i F(w_i),  w_i = exp(0.2 i - 30.302513) / t
//   J1^2:    integral_0^inf f(l) J1(l r)^2 dl   ~ (1/r) sum_i W_i f(l_i),  l_i = exp(0.2 i - 42.32673) / r
//
// Both step by e^0.2 between neighbouring abscissae, like the 283-point Hankel filter.

#include <array>

namespace orva {

inline constexpr int kCosineFilterPoints = 281;
inline constexpr double kCosineFilterOffset = 30.302513;  // ln(w_i t) = 0.2 i - offset
inline constexpr int kJ1SquaredFilterPoints = 441;
inline constexpr double kJ1SquaredFilterOffset = 42.32673;  // ln(l_i r) = 0.2 i - offset

// True weights, not scaled; position i - 1 holds weight i.
extern const std::array<double, kCosineFilterPoints> CosineFilter281;
extern const std::array<double, kJ1SquaredFilterPoints> J1SquaredFilter441;

}  // namespace orva
