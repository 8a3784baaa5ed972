#pragma once
// The processing steps of the System Response window on the response of a sounding (TSYSTEM,
// SYSTEM and NumSystem, worked in place: the arrays keep their length, only the count changes),
// with the window's picks (sample indices) and DC level. A second ("Marine TEM E/H Data") response
// is never changed. The prompts live above this layer and are handed down by the caller.
//
// Every step keeps 1 <= first < last <= count, and refuses with a message rather than leave a
// response that is half processed, empty or not a number: a decimation factor below 1 or one that
// leaves fewer than two samples; a resample count below 2 or above the picked samples, a log
// start not above 0, a start not below the end; a response without area to normalise by.

#include "base/function_ref.h"
#include "data/sounding_record.h"

#include <span>
#include <string_view>
#include <vector>

namespace orva {

// The window's markers: the first and last picked samples (1-based) and the DC level.
struct SystemPicks {
  int first = 1;
  int last = 1;
  float dc = 0.0f;
};

// What the steps keep for the whole process: the decimation factor offered (0 at start, as the
// prompt's first default) and Resample's spacing choice.
struct SystemProcessingMemory {
  int decimationFactor = 0;
  bool logSpacing = false;
};
SystemProcessingMemory& systemProcessingMemory();

// The prompts (dialogs/commands: AskInteger, ResampleDialog).
using AskIntegerRoutine = FunctionRef<void(std::string_view prompt, int& value, bool& cancel)>;
using ResampleRoutine =
    FunctionRef<void(float& start, float end, int& count, int maxCount, bool& logSpacing, bool& cancel)>;

// The picks held to 1 <= first < last <= count (first 1, last 1 when count < 2).
void clampSystemPicks(SystemPicks& picks, int count);

// The values and the DC level change sign.
void FlipResponse(SoundingData& data, SystemPicks& picks);

// Keeps the picked samples. With the first pick above 1 every time is reduced by the time of the
// sample before it (t0), so the first kept sample lies one sample interval after 0. The picks
// become 1 and the new count; the DC level stays.
void TruncateResponse(SoundingData& data, SystemPicks& picks);

// Asks the factor k (the kept factor offered) and keeps the samples k, 2k, 3k, ...; the picks
// become first / k + 1 and last / k + 1, held to the new count. False when cancelled or refused.
bool DecimateResponse(SoundingData& data, SystemPicks& picks, AskIntegerRoutine ask);

// Asks start, count and spacing over the picked range (times from t0, the time before the first
// pick, or 0) and puts new samples on the target times: log spacing start * r^(k-1) up to the end,
// even spacing k * end / count. Each target takes the nearest sample after the one the target before
// took (so the times keep increasing), its time less t0 and its value less the DC level. The picks
// become 1 and the new count; the DC level stays. False when cancelled or refused.
bool ResampleResponse(SoundingData& data, SystemPicks& picks, ResampleRoutine ask);

// The target times of a resampling, relative to t0: count of them, or one less where the rounding
// carries the last past the end (beyond a relative 1e-6). Empty for counts below 2, or log spacing
// without 0 < start < end.
std::vector<double> resampleTargets(float start, float end, int count, bool logSpacing);

// The trapezoidal area from (0, 0) through the samples (time, value) in order; samples that are no
// numbers or beyond 1e10 are passed over.
double responseArea(std::span<const float> values, std::span<const float> times, int n);

// Divides the values by their area (dummies left as they are); false, nothing changed, when the
// area is 0 or no number. n <= 0: nothing, true.
bool NormalizeByArea(std::span<float> values, std::span<const float> times, int n);

}  // namespace orva
