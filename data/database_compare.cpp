/*
 * Compares two databases position by position and moves the better-fitting models into the first.
 * One fit function reduces each record to a number where lower is better, and the merge decides on
 * that alone. New records are built completely before the first database is touched.
 */
#include "data/database_compare.h"

#include "base/logical.h"
#include "data/sounding_pair.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orva {

float comparedFit(const SoundingRecord& record) {
  if (!isTrue(record.ResponseValid) || !std::isfinite(record.MisfitPercent)) return kNoFit;
  return record.MisfitPercent;
}

std::vector<int> differentlyNamed(const SoundingDatabase& first, const SoundingDatabase& second) {
  std::vector<int> positions;
  const int n = std::min(first.NumSoundings, second.NumSoundings);
  for (int k = 1; k <= n; ++k) {
    if (first.SoundingNames(k) != second.SoundingNames(k)) positions.push_back(k);
  }
  return positions;
}

bool mergeBetterModels(SoundingDatabase& first, SoundingDatabase& second, MergeCounts& counts) {
  const int n = std::min(first.NumSoundings, second.NumSoundings);
  for (int k = 1; k <= n; ++k) {
    // Strictly greater, so ties stay: 1e10 against 5.0 takes the second's model, while 1e10
    // against 1e10 keeps the first's.
    const bool layered = comparedFit(first.Soundings(k)) > comparedFit(second.Soundings(k));
    const bool smooth = comparedFit(first.Twins(k)) > comparedFit(second.Twins(k));
    if (!layered && !smooth) continue;
    SoundingRecord sounding;
    SmoothTwin twin;
    NullifySounding(sounding, twin);
    // Copied into locals, so a failure here leaves position k of the first database unchanged.
    if (CopySounding(sounding, twin, second.Soundings(k), second.Twins(k)) != 0) return false;
    // Saved before the move below overwrites the record that holds it.
    const Name24 name = first.Soundings(k).SoundingName;
    if (layered) {
      first.Soundings(k) = std::move(sounding);
      first.Soundings(k).SoundingName = name;
      ++counts.layered;
    }
    if (smooth) {
      first.Twins(k) = std::move(twin);
      ++counts.smooth;
    }
    // Needed after either choice: a new sounding leaves the old twin with the former data, and a
    // new twin comes with the data of the copy.
    shareSoundingData(first.Twins(k), first.Soundings(k));
  }
  return true;
}

}  // namespace orva
