#pragma once
// The Gaver-Stehfest weights of the numerical inverse Laplace transform (Stehfest 1970, Comm. ACM
// 13, 47-49):
//
//   f(t) ~ (ln 2 / t) sum_{i=1..N} V_i F(i ln 2 / t),
//   V_i = (-1)^(i + N/2) sum_{k = floor((i+1)/2)}^{min(i, N/2)}
//         k^(N/2) (2k)! / ((N/2 - k)! k! (k - 1)! (i - k)! (2k - i)!).
//
// The weights alternate in sign and grow quickly with N, so the sum cancels: it loses about
// log10(sum |V_i|) digits, and in double precision every digit is gone once sum |V_i| reaches
// 1 / epsilon (from N = 26 on; N = 24 keeps about one).

#include <array>
#include <span>

#include "base/diagnostics.h"

namespace orva {

inline constexpr int kStehfestTerms = 12;  // N of the marine time-domain drivers

// The weights V_1..V_12 (at positions 0..11).
const std::array<double, kStehfestTerms>& stehfestWeights12();

// Fills V_1..V_N into v (positions 0..N-1) for an even N >= 2 whose sum keeps at least one digit
// in double precision and returns true. Any other N reports a message, leaves v unchanged and
// returns false: "Gaver-Stehfest order <N> is not an even number of at least 2" or
// "Gaver-Stehfest order <N> loses all digits in double precision". A span shorter than N is
// refused the same way (as an order it cannot hold).
bool StehfestWeights(std::span<double> v, int n, DiagnosticsSink& diagnostics);

}  // namespace orva
