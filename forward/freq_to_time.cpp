#include "forward/freq_to_time.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "forward/marine_filters.h"

namespace orva {
namespace {

constexpr double kGridRatio = 1.16591440118;   // 10^(1/15)
constexpr double kRootTwoOverPi = 0.7978845608;

}  // namespace

void FreqToTime(double tmin, int n, std::span<double> times, std::span<double> values, int code, FrequencyKernel K) {
  n = std::min({n, static_cast<int>(times.size()), static_cast<int>(values.size())});
  if (n <= 0) return;
  const auto at = [](int k) { return static_cast<std::size_t>(k - 1); };
  double t = tmin;
  for (int m = 1; m <= n; ++m, t *= kGridRatio) {
    times[at(m)] = t;
    values[at(m)] = 0.0;
  }
  const double dc = code == kStepOffCode ? K(0.0).real() : 0.0;
  double omega = kSineFilterTop / (tmin * kGridRatio);
  for (int j = 1; j <= n + kSineFilterPoints - 1; ++j, omega /= kGridRatio) {
    const std::complex<double> f = K(omega);
    const std::complex<double> iw(0.0, omega);
    double part = 0.0;  // Im F'
    if (code == kStepOnCode) {
      part = (f / iw).imag();
    } else if (code < 0) {
      part = ((dc - f) / iw).imag();
    } else {
      part = f.imag();
    }
    for (int m = std::max(1, j - kSineFilterPoints + 1); m <= std::min(n, j); ++m) {
      values[at(m)] -= SineFilter250[at(kSineFilterPoints + m - j)] * part;
    }
  }
  for (int m = 1; m <= n; ++m) values[at(m)] *= static_cast<double>(static_cast<float>(kRootTwoOverPi / times[at(m)]));
}

}  // namespace orva
