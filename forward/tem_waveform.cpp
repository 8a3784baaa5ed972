#include "forward/tem_waveform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "forward/waveform_sample.h"
#include "util/table_interpolation.h"

namespace orva {
namespace {

constexpr int kMeanSteps = 20;
constexpr double kSmallestStepRatio = 1.001;  // geometric steps are halved while no larger

// Half cycles of the bipolar square wave per band of the repetition frequency.
constexpr std::array<int, 5> HalfCycleOn = {4, 4, 4, 4, 4};
constexpr std::array<int, 5> HalfCycleOff = {4, 4, 4, 4, 4};
constexpr double kBandFrequency = 300.0;     // band = trunc(1.1 + 2 log10(300/f)), clamped to 1..5
constexpr double kQuarterPeriodMs = 250.0;   // Q = 250/f ms
constexpr double kOnsetOffsetMs = 0.028;

// The band of a repetition frequency f > 0, as a position in the half-cycle tables.
std::size_t bandOf(double frequency) {
  const double position = std::trunc(1.1 + 2.0 * std::log10(kBandFrequency / frequency));
  return static_cast<std::size_t>(std::clamp(position, 1.0, 5.0) - 1.0);
}

double valueAt(const SplineStore& response, double x) { return SplineValue(response, static_cast<float>(x)); }

// The mean of f over [a, b] by the trapezoidal rule on 20 steps: equal steps, or geometric ones
// halved (20, 10, 5, 2, 1) while a step would be at most a factor 1.001. f(a) when the interval is
// empty or no step is left (and, for geometric steps, when a is not positive).
template <class F>
double trapezoidMean(double a, double b, bool geometric, F&& f) {
  if (!(b > a) || (geometric && !(a > 0.0))) return f(a);
  int steps = kMeanSteps;
  double ratio = 1.0;
  if (geometric) {
    const double logRatio = std::log(b / a);
    ratio = std::exp(logRatio / steps);
    while (ratio <= kSmallestStepRatio) {
      steps /= 2;
      if (steps == 0) return f(a);
      ratio = std::exp(logRatio / steps);
    }
  }
  const double step = (b - a) / steps;
  double x = a;
  double fx = f(a);
  double sum = 0.0;
  for (int k = 1; k <= steps; ++k) {
    const double next = geometric ? x * ratio : a + k * step;
    const double fNext = f(next);
    sum += (next - x) * (fx + fNext);
    x = next;
    fx = fNext;
  }
  return 0.5 * sum / (b - a);
}

}  // namespace

float ConvolveWaveform(float t, std::span<const float> A, std::span<const float> T, int n, float t0,
                       const SplineStore& response, int& hint) {
  n = std::min({n, static_cast<int>(A.size()), static_cast<int>(T.size())});
  const double time = t;
  const double onset = t0;
  if (time < onset || n < 1) return 0.0f;
  const double start = valueAt(response, onset);
  double g = time - waveformSample(T, 1);
  if (g <= onset) {
    // The rise from 0 at time 0 to A(1) at T(1); a waveform sampled from time 0 has none.
    const double rise = waveformSample(T, 1);
    return rise > 0.0 ? static_cast<float>(0.5 * waveformSample(A, 1) * start * (time - onset) * (time - onset) / rise) : 0.0f;
  }
  double e = waveformSample(A, 1) * valueAt(response, g);
  double sum = waveformSample(T, 1) * e;
  for (int i = 2; i <= n; ++i) {
    const double previous = g;
    g = time - waveformSample(T, i);
    const double length = g >= onset ? waveformSample(T, i) - waveformSample(T, i - 1) : previous - onset;
    sum += e * length;
    if (g < onset) {
      sum += length * start * static_cast<double>(TableInterp(T, A, n, static_cast<float>(time - onset), hint));
      break;
    }
    e = waveformSample(A, i) * valueAt(response, g);
    sum += length * e;
  }
  return static_cast<float>(0.5 * sum);
}

float WaveformArea(std::span<const float> A, std::span<const float> T, int n) {
  n = std::min({n, static_cast<int>(A.size()), static_cast<int>(T.size())});
  if (n <= 0) return 1.0f;
  double sum = waveformSample(A, 1) * waveformSample(T, 1);
  for (int i = 1; i < n; ++i) sum += (waveformSample(T, i + 1) - waveformSample(T, i)) * (waveformSample(A, i) + waveformSample(A, i + 1));
  return static_cast<float>(0.5 * sum);
}

float RampIntegral(float t, float r, const SplineStore& response) {
  const double start = t;
  const double ramp = r;
  if (!(ramp > 0.0)) return SplineValue(response, t);
  return static_cast<float>(SplineIntegral(response, start, start + ramp) / ramp);
}

float RampIntegralLinear(float t, float r, const SplineStore& response) {
  const double start = t;
  return static_cast<float>(
      trapezoidMean(start, start + static_cast<double>(r), false, [&](double x) { return valueAt(response, x); }));
}

float GateRampAverage(float t, float r, float w, float t0, bool linear, const SplineStore& response) {
  const double onset = t0;
  const double ramp = r;
  auto rampMean = [&](double x) {
    if (x <= onset) return valueAt(response, x);
    return trapezoidMean(std::max(x - ramp, onset), x, !linear, [&](double y) { return valueAt(response, y); });
  };
  const double centre = t;
  const double halfWidth = static_cast<double>(w) / 2.0;
  return static_cast<float>(trapezoidMean(std::max(centre - halfWidth, onset), centre + halfWidth, !linear, rampMean));
}

void HalfCycleSum(float t, float& v, float tEnd, float f, float /*tLast*/, const SplineStore& response) {
  const double frequency = f;
  if (!(frequency > 0.0)) return;
  const std::size_t band = bandOf(frequency);
  const double quarter = kQuarterPeriodMs / frequency;
  const double half = 2.0 * quarter;
  const double last = tEnd;
  double sum = v;
  auto series = [&](double first, int terms) {
    double sign = -1.0;
    double tau = first;
    for (int j = 1; j <= terms && tau <= last; ++j, tau += half, sign = -sign) {
      if (tau > 0.0) sum += sign * valueAt(response, tau);
    }
  };
  const double gate = t;
  series(gate + quarter - kOnsetOffsetMs, HalfCycleOn[band]);
  series(gate + half, HalfCycleOff[band] - 1);
  v = static_cast<float>(sum);
}

double halfCycleSpan(double f) {
  const std::size_t band = bandOf(f);
  const int quarters = std::max(2 * HalfCycleOff[band] - 2, 2 * HalfCycleOn[band] - 1);
  return quarters * kQuarterPeriodMs / 1000.0 / f;
}

}  // namespace orva
