#pragma once
// Merging two databases that hold the same soundings with different models (Batch > Compare
// Files): sounding by sounding, the layered and the smooth model with the better fit. Soundings
// are matched by their position, not by their names.

#include "data/sounding_database.h"

#include <vector>

namespace orva {

// The fit of a record that the merge compares: the misfit in percent that the windows show. A
// record without a valid response, or whose misfit is no number, has no fit: kNoFit, the misfit
// of a rejected model, so that any valid model is better.
inline constexpr float kNoFit = 1e10f;
float comparedFit(const SoundingRecord& record);

// The positions (1 up to the smaller count) whose sounding names differ between the databases.
std::vector<int> differentlyNamed(const SoundingDatabase& first, const SoundingDatabase& second);

// How many layered and smooth models the merge took from the second database.
struct MergeCounts {
  int layered = 0;
  int smooth = 0;
};

// For every position k of both databases: when sounding k of the first fits worse than sounding k
// of the second, the first's sounding (data, layered model, responses) becomes a copy of the
// second's; when twin k fits worse, the first's twin becomes a copy of the second's twin. Equal
// fits keep the first's. The layered and smooth choices are independent; either way the twin
// shares the sounding's data again, and both keep the first database's name of k (names stay
// unique). The frames and profiles of the first stay. False when the arrays of a copy could not be
// had: the positions before it are merged, the others are as they were.
bool mergeBetterModels(SoundingDatabase& first, SoundingDatabase& second, MergeCounts& counts);

}  // namespace orva
