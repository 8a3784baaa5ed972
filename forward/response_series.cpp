/*
 * Fills one SVOLT column by turning a frequency-domain kernel into a curve over time and reading
 * it at the sounding's data times. The transform leaves doubles in the caller's work arrays, which
 * are scaled into the float knots of a single spline. That spline is used in stages: the system
 * response is convolved against it first, and with runon it is then rebuilt from the convolved
 * values before the earlier pulses are summed. Each call overwrites the work object, so calls
 * running at once need one each.
 */
#include "forward/response_series.h"

#include <algorithm>
#include <cmath>

#include "base/allocation.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "forward/tem_waveform.h"
#include "forward/waveform_integral.h"

namespace orva {
namespace {

constexpr float kNoTime = 1e30f;          // the start of the time-range search
constexpr float kSmallestTime = 1e-15f;   // data times at or below this (or above 1e15) are passed over
constexpr float kLargestTime = 1e15f;
constexpr int kPointsPerDecade = 15;
constexpr int kLeastKnots = 3;

enum RunonKind { kSquareWave = 1, kOnOff = 2, kReversingOnOff = 3 };

// An absent waveform or an unlisted kind gives 0, which leaves the grid ending at the largest data
// time. With 5 on and 5 off, kind 3 gives 20, so 4 periods extend the grid by 80.
float runonPeriod(const SoundingRecord& s) {
  if (!isTrue(s.WaveformPresent)) return 0.0f;
  switch (s.WaveformKind) {
    case kReversingOnOff:
      return 2.0f * (s.OnTime + s.OffTime);
    case kOnOff:
      return s.OnTime + s.OffTime;
    case kSquareWave:
      return s.OnTime;
    default:
      return 0.0f;
  }
}

float storable(float v) { return std::isfinite(v) && std::abs(v) < kInvalidMisfit ? v : kMissingValue; }

}  // namespace

bool respondAtDataTimes(SoundingRecord& s, const ResponseSeries& series, FrequencyKernel kernel,
                        ResponseSeriesWork& work, DiagnosticsSink& diagnostics) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.SVOLT.extent(1)});
  if (points < 1 || series.component < 1 || series.component > s.SVOLT.extent(2)) return false;
  float tmin = kNoTime, tmax = -kNoTime;
  for (int i = 1; i <= points; ++i) {
    const float t = std::abs(s.TIME(i, 1));
    if (t > kSmallestTime && t < kLargestTime) {
      tmin = std::min(tmin, t);
      tmax = std::max(tmax, t);
    }
  }
  // Accepted times lie below 1e15, so an untouched start value means that none was found.
  if (tmin == kNoTime) return false;
  if (!series.systemTimes.empty() && series.systemTimes[0] > 0.0f && series.systemTimes[0] < tmin) {
    tmin = series.systemTimes[0];
  }
  const float tlimit = tmax + static_cast<float>(s.NumPeriods) * runonPeriod(s);
  // A range of two decades gives 2 + 15 * 2 = 32 points; a single data time without runon gives 2,
  // raised to 3 below.
  const float size = 2.0f + kPointsPerDecade * std::log10(tlimit / tmin);
  // Written as a negation so that a NaN size is refused too, before the cast to int. A size just
  // under the limit truncates to exactly the capacity.
  if (!(size < static_cast<float>(kSplineCapacity + 1))) {
    diagnostics.message(series.tooManyPoints);
    return false;
  }
  const int n = std::max(static_cast<int>(size), kLeastKnots);
  if (!tryResize(work.times, static_cast<std::size_t>(n)) || !tryResize(work.values, static_cast<std::size_t>(n))) {
    return false;
  }
  work.gridPoints = n;
  work.waveformCode = series.code;
  if (!series.concurrentKernel) {
    FreqToTime(tmin, n, work.times, work.values, series.code, kernel);
  } else if (!FreqToTimeOnAllCores(tmin, n, work.times, work.values, series.code, kernel)) {
    return false;
  }

  SplineStore& spline = work.spline;
  // Fill X and Y for the given number of knots before calling this.
  const auto build = [&](int knots) {
    spline.n = knots;
    SplineSetup(spline, 0.0f, 0, {0.0f, 0.0f}, work.rhs, work.widths);
  };
  // The factor is rounded to float first, while the product below is still formed in double.
  const auto normalisation = static_cast<float>(series.normalisation);
  for (int m = 0; m < n; ++m) {
    const auto k = static_cast<std::size_t>(m);
    spline.X[k] = static_cast<float>(work.times[k]);
    spline.Y[k] = static_cast<float>(work.values[k] * static_cast<double>(normalisation));
  }
  build(n);

  const bool system = !series.system.empty();
  int hint = 0;
  // Reads the spline by reference, so its result changes once the knots are overwritten.
  const auto response = [&](float t) -> float {
    if (!system) return SplineValue(spline, t);
    const float convolved = ConvolveWaveform(t, series.system, series.systemTimes,
                                             static_cast<int>(series.system.size()), 0.0f, spline, hint);
    return series.systemUse == SystemUse::Convolved ? convolved : SplineValue(spline, t) - convolved;
  };
  const bool runon = isTrue(s.WaveformPresent);
  if (system && runon) {
    // The convolved response becomes the spline that the runon sum reads.
    const bool atGrid = series.runonKnots == RunonKnots::Grid;
    const int knots = atGrid ? n : points;
    // All convolved values are collected before any knot changes, because response still reads the
    // old spline here.
    for (int m = 0; m < knots; ++m) {
      const auto k = static_cast<std::size_t>(m);
      work.knots[k] = response(atGrid ? spline.X[k] : s.TIME(m + 1, 1));
    }
    for (int m = 0; m < knots; ++m) {
      const auto k = static_cast<std::size_t>(m);
      if (!atGrid) spline.X[k] = s.TIME(m + 1, 1);
      spline.Y[k] = work.knots[k];
    }
    build(knots);
  }
  for (int i = 1; i <= points; ++i) {
    const float t = s.TIME(i, 1);
    float v = 0.0f;
    if (runon) {
      // With a system response the spline already holds convolved values, so calling response here
      // would convolve them twice.
      v = SplineValue(spline, t);
      WaveformIntegral(t, v, tlimit, s.WaveformKind, s.NumPeriods, s.OnTime, s.OffTime, series.stepOn, spline);
    } else {
      v = response(t);
    }
    s.SVOLT(i, series.component) = storable(v);
  }
  return true;
}

}  // namespace orva
