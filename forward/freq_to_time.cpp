/*
 * Sums weighted kernel values onto a logarithmic time grid to turn a frequency response into a
 * time response. Both entry points lay out the grid and zero the values, step down through the
 * frequencies while addFrequency scatters each one into the times it serves, and only then apply
 * the factor that depends on time. The threaded one first evaluates the kernel in parallel into a
 * buffer, then accumulates serially.
 */
#include "forward/freq_to_time.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/all_cores.h"
#include "base/allocation.h"

#include "forward/marine_filters.h"

namespace orva {
namespace {

constexpr double kGridRatio = 1.16591440118;   // 10^(1/15)
constexpr double kRootTwoOverPi = 0.7978845608;

}  // namespace

namespace {

// Fills the grid and empties the values; n held to the spans' sizes.
int startGrid(double tmin, int n, std::span<double> times, std::span<double> values) {
  n = std::min({n, static_cast<int>(times.size()), static_cast<int>(values.size())});
  double t = tmin;
  for (std::size_t m = 0; m < static_cast<std::size_t>(std::max(n, 0)); ++m, t *= kGridRatio) {
    times[m] = t;
    values[m] = 0.0;
  }
  return n;
}

// The j-th frequency's share (1-based) of the kernel value f at omega, given the zero-frequency
// value dc, for every grid time it serves.
void addFrequency(int j, double omega, std::complex<double> f, double dc, int code, int n, std::span<double> values) {
  const std::complex<double> iw(0.0, omega);
  double part = 0.0;  // Im F'
  if (code == kStepOnCode) {
    part = (f / iw).imag();
  } else if (code < 0) {
    part = ((dc - f) / iw).imag();
  } else {
    part = f.imag();
  }
  // Grid time m = j takes the last filter weight and m = j - 249 the first. With n = 100, j = 300
  // reaches m = 51..100 through the zero-based weights 0..49.
  for (int m = std::max(1, j - kSineFilterPoints + 1); m <= std::min(n, j); ++m) {
    values[static_cast<std::size_t>(m - 1)] -= SineFilter250[static_cast<std::size_t>(kSineFilterPoints + m - j - 1)] * part;
  }
}

void scaleByTime(int n, std::span<const double> times, std::span<double> values) {
  for (std::size_t m = 0; m < static_cast<std::size_t>(n); ++m) {
    // The factor is rounded to single precision first, so removing the cast would shift results by
    // up to about 6e-8 relative.
    values[m] *= static_cast<double>(static_cast<float>(kRootTwoOverPi / times[m]));
  }
}

}  // namespace

void FreqToTime(double tmin, int n, std::span<double> times, std::span<double> values, int code, FrequencyKernel K) {
  n = startGrid(tmin, n, times, values);
  if (n <= 0) return;
  // Codes below -1 keep dc = 0, which turns (dc - f) / iw into the negated step-on form.
  const double dc = code == kStepOffCode ? K(0.0).real() : 0.0;
  double omega = kSineFilterTop / (tmin * kGridRatio);
  for (int j = 1; j <= n + kSineFilterPoints - 1; ++j, omega /= kGridRatio) addFrequency(j, omega, K(omega), dc, code, n, values);
  scaleByTime(n, times, values);
}

bool FreqToTimeOnAllCores(double tmin, int n, std::span<double> times, std::span<double> values, int code,
                          FrequencyKernel K) {
  n = startGrid(tmin, n, times, values);
  if (n <= 0) return true;
  const auto count = static_cast<std::size_t>(n + kSineFilterPoints - 1);
  std::vector<double> omegas;
  std::vector<std::complex<double>> kernel;
  if (!tryResize(omegas, count) || !tryResize(kernel, count)) return false;
  double omega = kSineFilterTop / (tmin * kGridRatio);
  // Repeated division as in FreqToTime gives the same roundings; a closed form for omega could
  // differ in the last bits.
  for (std::size_t j = 0; j < count; ++j, omega /= kGridRatio) omegas[j] = omega;
  const double dc = code == kStepOffCode ? K(0.0).real() : 0.0;
  forEachOnAllCores(count, [&](std::size_t j) { kernel[j] = K(omegas[j]); });
  for (std::size_t j = 0; j < count; ++j) addFrequency(static_cast<int>(j) + 1, omegas[j], kernel[j], dc, code, n, values);
  scaleByTime(n, times, values);
  return true;
}

}  // namespace orva
