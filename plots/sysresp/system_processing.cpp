// The processing steps of the System Response window (see system_processing.h).

#include "plots/sysresp/system_processing.h"

#include "base/no_value.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orva {
namespace {

// Flips, cuts, thins, resamples and normalises a response held as parallel time and value arrays.
// The steps that drop samples move the kept ones to the front, lower NumSystem to match and then
// bring the picks into the new count, so later steps see a shorter response in the same storage.
// DecimateResponse and ResampleResponse get their settings through a callback, remember them in
// the process-wide memory, and finish their checks before any sample is written. ResampleResponse
// takes its times from resampleTargets and matches them with nearestSample, while NormalizeByArea
// divides by the result of responseArea.
constexpr double kTargetRoundingAllowance = 1e-6;  // relative: a last target this far past the end counts

// NumSystem can be larger than either array, so the shortest of the three bounds the indices built
// from it. A negative NumSystem comes through unchanged.
int responseCount(const SoundingData& data) {
  return std::min({data.NumSystem, data.TSYSTEM.size(), data.SYSTEM.size()});
}

bool usableSample(float time, float value) { return std::isfinite(time) && std::isfinite(value) && !isDummy(value); }

// The time the picked range is measured from: the sample before the first pick, or 0.
float referenceTime(const SoundingData& data, const SystemPicks& picks) {
  // Sample first - 1 sits at zero-based index first - 2: a first pick of 4 reads index 2, the
  // third sample.
  return picks.first > 1 ? data.TSYSTEM.values()[static_cast<std::size_t>(picks.first - 2)] : 0.0f;
}

// The position in lo..hi (1-based, times increasing) of the sample whose time less t0 lies nearest
// to the target; the search moves forward only.
int nearestSample(std::span<const float> times, float t0, double target, int lo, int hi) {
  // The walk stops at the first sample farther from the target than the one before, which finds
  // the nearest only because times increase. Ties move on: times 1, 2, 3 with t0 0 and target 2.5
  // give distances 1.5, 0.5, 0.5 and so sample 3.
  int p = lo;
  const auto distance = [&](int i) {
    return std::abs(static_cast<double>(times[static_cast<std::size_t>(i - 1)]) - static_cast<double>(t0) - target);
  };
  while (p < hi && distance(p + 1) <= distance(p)) ++p;
  return p;
}

}  // namespace

SystemProcessingMemory& systemProcessingMemory() {
  static SystemProcessingMemory memory;
  return memory;
}

void clampSystemPicks(SystemPicks& picks, int count) {
  if (count < 2) {
    picks.first = picks.last = 1;
    return;
  }
  // last is settled first and held to at least 2, so that 1..last - 1 is a valid range for first.
  // With count 5, picks 7 and 9 become 4 and 5.
  picks.last = std::clamp(picks.last, 2, count);
  picks.first = std::clamp(picks.first, 1, picks.last - 1);
}

void FlipResponse(SoundingData& data, SystemPicks& picks) {
  const int n = responseCount(data);
  for (float& v : data.SYSTEM.values().first(static_cast<std::size_t>(std::max(n, 0)))) v = -v;
  picks.dc = -picks.dc;
}

void TruncateResponse(SoundingData& data, SystemPicks& picks) {
  const int n = responseCount(data);
  clampSystemPicks(picks, n);
  if (n < 2) return;
  const std::span<float> times = data.TSYSTEM.values();
  const std::span<float> values = data.SYSTEM.values();
  const float t0 = referenceTime(data, picks);
  // The shift must come before the copy, which then moves finished times. For times 1 to 8 and
  // picks 3 and 6, t0 is 2 and the kept samples have times 1, 2, 3, 4.
  if (picks.first > 1) {
    for (int i = 0; i < n; ++i) times[static_cast<std::size_t>(i)] -= t0;
  }
  const int m = picks.last - picks.first + 1;
  const auto from = static_cast<std::size_t>(picks.first - 1);
  std::copy_n(times.begin() + static_cast<std::ptrdiff_t>(from), m, times.begin());
  std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(from), m, values.begin());
  data.NumSystem = m;
  picks.first = 1;
  picks.last = m;
}

bool DecimateResponse(SoundingData& data, SystemPicks& picks, AskIntegerRoutine ask) {
  SystemProcessingMemory& memory = systemProcessingMemory();
  int factor = memory.decimationFactor;
  bool cancelled = false;
  ask("Enter Decimation Factor:", factor, cancelled);
  if (cancelled) return false;
  // Stored before it is checked, so even a refused factor is offered next time; a cancelled prompt
  // leaves the old one.
  memory.decimationFactor = factor;
  const int n = responseCount(data);
  if (factor < 1) {
    LibMessage("The decimation factor must be 1 or more");
    return false;
  }
  // Whole division drops the tail: 10 samples by 3 keep samples 3, 6 and 9. It also refuses a
  // response that had fewer than 2 samples to begin with.
  const int count = n / factor;
  if (count < 2) {
    LibMessage("The decimation factor leaves fewer than 2 samples");
    return false;
  }
  const std::span<float> times = data.TSYSTEM.values();
  const std::span<float> values = data.SYSTEM.values();
  // The source index is never below the target index, so no sample is overwritten before it has
  // been read.
  for (int j = 1; j <= count; ++j) {
    const auto to = static_cast<std::size_t>(j - 1);
    const auto from = static_cast<std::size_t>(j * factor - 1);
    times[to] = times[from];
    values[to] = values[from];
  }
  data.NumSystem = count;
  // With 10 samples, factor 3 and picks 4 and 9, this gives 2 and 4; the clamp then lowers last to
  // the new count of 3.
  picks.first = picks.first / factor + 1;
  picks.last = picks.last / factor + 1;
  clampSystemPicks(picks, count);
  return true;
}

std::vector<double> resampleTargets(float start, float end, int count, bool logSpacing) {
  std::vector<double> targets;
  const double s = start;
  const double e = end;
  if (count < 2 || !std::isfinite(s) || !std::isfinite(e) || e <= 0.0) return targets;
  if (logSpacing && !(s > 0.0 && s < e)) return targets;
  const double limit = e * (1.0 + kTargetRoundingAllowance);
  // The ratio takes start to end in count - 1 multiplications: 1 to 100 in 3 targets gives ratio
  // 10 and the times 1, 10, 100.
  const double ratio = logSpacing ? std::exp(std::log(e / s) / (count - 1)) : 0.0;
  const double step = e / count;
  for (int k = 1; k <= count; ++k) {
    const double t = logSpacing ? s * std::pow(ratio, k - 1) : step * k;
    if (t > limit) break;
    targets.push_back(std::min(t, e));
  }
  return targets;
}

bool ResampleResponse(SoundingData& data, SystemPicks& picks, ResampleRoutine ask) {
  const int n = responseCount(data);
  clampSystemPicks(picks, n);
  if (n < 2) return false;
  SystemProcessingMemory& memory = systemProcessingMemory();
  const std::span<float> times = data.TSYSTEM.values();
  const std::span<float> values = data.SYSTEM.values();
  const float t0 = referenceTime(data, picks);
  float start = times[static_cast<std::size_t>(picks.first - 1)] - t0;
  const float end = times[static_cast<std::size_t>(picks.last - 1)] - t0;
  const int picked = picks.last - picks.first + 1;
  int count = picked;
  bool logSpacing = memory.logSpacing;
  bool cancelled = false;
  ask(start, end, count, n, logSpacing, cancelled);
  if (cancelled) return false;
  memory.logSpacing = logSpacing;
  if (count < 2 || count > picked) {
    LibMessage("The resample count must lie between 2 and the number of picked samples");
    return false;
  }
  if (logSpacing && !(start > 0.0f)) {
    LibMessage("The resample start must be greater than 0 for log spacing");
    return false;
  }
  // Written as negated comparisons so that a NaN time is refused too.
  if (!(end > 0.0f) || (logSpacing && !(start < end))) {
    LibMessage("The resample start must be less than its end");
    return false;
  }
  const std::vector<double> targets = resampleTargets(start, end, count, logSpacing);
  const int m = static_cast<int>(targets.size());
  if (m < 2) {
    LibMessage("The resample start must be less than its end");
    return false;
  }
  std::vector<float> newTimes(static_cast<std::size_t>(m));
  std::vector<float> newValues(static_cast<std::size_t>(m));
  int p = picks.first;
  for (int k = 1; k <= m; ++k) {
    // The search starts after the sample taken last, so none is used twice. With 10 picked samples
    // and 4 targets, the first search may reach sample 7 at most, leaving 8, 9 and 10 for the
    // rest; m <= picked keeps lo from passing hi.
    const int lo = k == 1 ? picks.first : p + 1;
    const int hi = picks.last - (m - k);  // room for one sample per target still to come
    p = nearestSample(times, t0, targets[static_cast<std::size_t>(k - 1)], lo, hi);
    newTimes[static_cast<std::size_t>(k - 1)] = times[static_cast<std::size_t>(p - 1)] - t0;
    newValues[static_cast<std::size_t>(k - 1)] = values[static_cast<std::size_t>(p - 1)] - picks.dc;
  }
  std::copy(newTimes.begin(), newTimes.end(), times.begin());
  std::copy(newValues.begin(), newValues.end(), values.begin());
  data.NumSystem = m;
  picks.first = 1;
  picks.last = m;
  return true;
}

double responseArea(std::span<const float> values, std::span<const float> times, int n) {
  n = std::min({n, static_cast<int>(values.size()), static_cast<int>(times.size())});
  double area = 0.0;
  double lastTime = 0.0;
  double lastValue = 0.0;
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!usableSample(times[at], values[at])) continue;
    const double t = times[at];
    const double v = values[at];
    // Adds twice each trapezoid, halved once at the end. Samples (1, 2) and (2, 4) add 2 and 6, so
    // the area is 4. A skipped sample is bridged by a straight line between its usable neighbours.
    area += (t - lastTime) * (v + lastValue);
    lastTime = t;
    lastValue = v;
  }
  return 0.5 * area;
}

bool NormalizeByArea(std::span<float> values, std::span<const float> times, int n) {
  if (n <= 0) return true;
  const double area = responseArea(values, times, n);
  if (area == 0.0 || !std::isfinite(area)) return false;
  n = std::min({n, static_cast<int>(values.size()), static_cast<int>(times.size())});
  for (float& v : values.first(static_cast<std::size_t>(n))) {
    if (std::isfinite(v) && !isDummy(v)) v = static_cast<float>(static_cast<double>(v) / area);
  }
  return true;
}

}  // namespace orva
