#include "data/error_bars.h"

#include "base/logical.h"
#include "base/no_value.h"

namespace orva {

ErrorBarGaps errorBarGapsOf(const SoundingData& s) {
  ErrorBarGaps gaps;
  for (int j = 1; j <= s.NumPoints; ++j) {
    bool used = false, gap = false;
    for (int c = 1; c <= s.NumComponents; ++c) {
      if (isTrue(s.LMASK(j, c)) || isDummy(s.VOLTS(j, c))) continue;
      used = true;
      const bool has = s.UVOLTS(j, c) > 0.0f;
      gap = gap || !has;
      gaps.anyErrorBar = gaps.anyErrorBar || has;
    }
    gaps.usedPoints += used ? 1 : 0;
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
  return errorBarGapNote(s, true);
}

}  // namespace orva
