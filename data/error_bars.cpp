/*
 * Judges whether a sounding's error bars can weight its misfit. One pass over points and
 * components, errorBarGapsOf, feeds the yes/no test, the import note and the rule that clears
 * WeightMisfit, so all three agree on which points lack an error bar. Separately, errorBarPercent
 * converts a single error bar, relying on errorsKeptInPercent for its unit.
 */
#include "data/error_bars.h"

#include "base/logical.h"
#include "base/no_value.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace orva {

namespace {

// Value (j, c) of an array of points by components, whose columns lie rows apart.
template <typename T>
T valueAt(std::span<const T> values, std::size_t rows, int j, int c) {
  // Both indices count from 1 and columns are contiguous: with 10 rows, (3, 2) is element 2 + 10 *
  // 1 = 12.
  return values[static_cast<std::size_t>(j - 1) + rows * static_cast<std::size_t>(c - 1)];
}

}  // namespace

bool errorsKeptInPercent(const SoundingData& s, int c) {
  return s.LOGDAT.size() < s.NumComponents || c > s.LOGDAT.size() || isTrue(s.LOGDAT(c));
}

float errorBarPercent(const SoundingData& s, int i, int c) {
  if (i < 1 || c < 1 || i > s.UVOLTS.extent(1) || c > s.UVOLTS.extent(2)) return 0.0f;
  const float error = s.UVOLTS(i, c);
  if (errorsKeptInPercent(s, c)) return error;
  if (i > s.VOLTS.extent(1) || c > s.VOLTS.extent(2)) return 0.0f;
  const double datum = std::fabs(static_cast<double>(s.VOLTS(i, c)));
  // An error of 0.5 on a datum of -20 gives 2.5 percent. A datum of 0 gives infinity or NaN, which
  // the finite test below turns into 0.
  const double percent = 100.0 * static_cast<double>(error) / datum;
  return std::isfinite(percent) && !isDummy(static_cast<float>(datum)) ? static_cast<float>(percent) : 0.0f;
}

// Runs after every import over every sounding: the three arrays are read as they lie, not through
// their indexed access.
ErrorBarGaps errorBarGapsOf(const SoundingData& s) {
  ErrorBarGaps gaps;
  if (s.NumPoints <= 0 || s.NumComponents <= 0) return gaps;
  const std::span<const Logical> masks = s.LMASK.values();
  const std::span<const float> values = s.VOLTS.values();
  const std::span<const float> errors = s.UVOLTS.values();
  const auto maskRows = static_cast<std::size_t>(s.LMASK.extent(1));
  const auto valueRows = static_cast<std::size_t>(s.VOLTS.extent(1));
  const auto errorRows = static_cast<std::size_t>(s.UVOLTS.extent(1));
  for (int j = 1; j <= s.NumPoints; ++j) {
    bool used = false, gap = false;
    for (int c = 1; c <= s.NumComponents; ++c) {
      if (isTrue(valueAt(masks, maskRows, j, c)) || isDummy(valueAt(values, valueRows, j, c))) continue;
      used = true;
      // A NaN error bar fails this comparison too, so it counts as a gap.
      const bool has = valueAt(errors, errorRows, j, c) > 0.0f;
      gap = gap || !has;
      gaps.anyErrorBar = gaps.anyErrorBar || has;
    }
    gaps.usedPoints += used ? 1 : 0;
    // A point counts once, however many of its components lack an error bar.
    gaps.points += gap ? 1 : 0;
  }
  return gaps;
}

bool errorBarsUsable(const SoundingData& s) { return s.NumComponents <= 0 || errorBarGapsOf(s).points == 0; }

std::string errorBarGapNote(const SoundingData& s, bool errorsGiven) {
  const ErrorBarGaps gaps = errorBarGapsOf(s);
  if (gaps.points == 0 || !(gaps.anyErrorBar || errorsGiven)) return {};
  return std::string(s.SoundingName.trimmed()) + ": " + std::to_string(gaps.points) + " of the " +
         std::to_string(gaps.usedPoints) + " points in use " + (gaps.points == 1 ? "has" : "have") +
         " no error bar (0 or less), so Use Error Bars is left off.";
}

std::string applyErrorBarRule(SoundingRecord& s) {
  if (!isTrue(s.WeightMisfit) || errorBarsUsable(s)) return {};
  s.WeightMisfit = kFalse;
  // Passing true gets a note even when no point has an error bar.
  return errorBarGapNote(s, true);
}

}  // namespace orva
