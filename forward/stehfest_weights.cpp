#include "forward/stehfest_weights.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>


namespace orva {
namespace {

constexpr int kLargestOrderComputed = 64;  // far beyond the orders that keep a digit

constexpr double factorial(int n) {
  double f = 1.0;
  for (int k = 2; k <= n; ++k) f *= k;
  return f;
}

constexpr double integerPower(double x, int n) {
  double p = 1.0;
  for (int k = 0; k < n; ++k) p *= x;
  return p;
}

// The weights of an even n into v[0..n-1].
constexpr void computeWeights(std::span<double> v, int n) {
  const int half = n / 2;
  for (int i = 1; i <= n; ++i) {
    double sum = 0.0;
    for (int k = (i + 1) / 2; k <= (i < half ? i : half); ++k) {
      const double a = integerPower(k, half) * factorial(2 * k) / (factorial(half - k) * factorial(k) * factorial(k - 1));
      sum += a / (factorial(i - k) * factorial(2 * k - i));
    }
    v[static_cast<std::size_t>(i - 1)] = (i + half) % 2 == 0 ? sum : -sum;
  }
}

constexpr std::array<double, kStehfestTerms> kWeights12 = [] {
  std::array<double, kStehfestTerms> v{};
  computeWeights(v, kStehfestTerms);
  return v;
}();

std::string orderText(int n) { return "Gaver-Stehfest order " + std::to_string(n); }

}  // namespace

const std::array<double, kStehfestTerms>& stehfestWeights12() { return kWeights12; }

bool StehfestWeights(std::span<double> v, int n, DiagnosticsSink& diagnostics) {
  if (n < 2 || n % 2 != 0 || static_cast<std::size_t>(n) > v.size()) {
    diagnostics.message(orderText(n) + " is not an even number of at least 2");
    return false;
  }
  // The sum's rounding error is about epsilon sum |V_i| times the size of the transform. (Each
  // weight's own sum has terms of one sign, so the weights themselves are accurate.)
  std::array<double, kLargestOrderComputed> weights{};
  double magnitude = std::numeric_limits<double>::infinity();
  if (n <= kLargestOrderComputed) {
    computeWeights(weights, n);
    magnitude = 0.0;
    for (int i = 0; i < n; ++i) magnitude += std::abs(weights[static_cast<std::size_t>(i)]);
  }
  if (magnitude * std::numeric_limits<double>::epsilon() >= 1.0) {
    diagnostics.message(orderText(n) + " loses all digits in double precision");
    return false;
  }
  std::copy_n(weights.begin(), n, v.begin());
  return true;
}

}  // namespace orva
