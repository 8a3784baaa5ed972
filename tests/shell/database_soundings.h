#pragma once
// Soundings of a session's database found by name, and a sounding's fit as its model gives it now.

#include "data/sounding_database.h"
#include "inversion/calc_forward.h"
#include "tests/support/collecting_context.h"

#include <string_view>

namespace orva::testing_support {

// The position (from 1) of the sounding of that name; 0 when there is none.
inline int soundingNamed(const SoundingDatabase& database, std::string_view name) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (database.SoundingNames(k).trimmed() == name) return k;
  }
  return 0;
}

// The misfit of the sounding's data with its stored model, computed now on a copy.
inline float fitNow(const SoundingRecord& sounding) {
  SoundingRecord copy = sounding;
  CalcForward(copy, CollectingContext());
  return copy.Misfit;
}

}  // namespace orva::testing_support
