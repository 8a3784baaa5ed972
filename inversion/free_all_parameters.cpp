/*
 * Clears LFIX flags over index ranges, for the database's soundings or for one profile's working
 * copies. FreeAllParameters picks the records, freeParameters turns a record's layer counts into
 * ranges, and freeRange clips each range to the array.
 */
#include "inversion/free_all_parameters.h"

#include <algorithm>

namespace orva {
namespace {

void freeRange(SoundingRecord& sounding, int first, int last) {
  last = std::min(last, sounding.LFIX.size());
  for (int k = std::max(first, 1); k <= last; ++k) sounding.LFIX(k) = kFalse;
}

void freeParameters(SoundingRecord& sounding, bool freeResistivities, bool freeThicknesses) {
  const int nl = sounding.NumLayers;
  if (nl < 1) return;
  if (freeResistivities) freeRange(sounding, 1, nl);
  // With 3 layers and 2 properties per layer the boundaries run from 7 to 7 + 3 - 2 = 8; with one
  // layer the range is empty.
  const int boundariesFrom = nl * sounding.PropsPerLayer + 1;
  if (freeThicknesses) freeRange(sounding, boundariesFrom, boundariesFrom + nl - 2);
}

}  // namespace

void FreeAllParameters(SoundingDatabase& database, bool freeResistivities, bool freeThicknesses, int profile) {
  if (profile < 1) {
    const int count = std::min(database.NumSoundings, database.Soundings.size());
    for (int i = 1; i <= count; ++i) freeParameters(database.Soundings(i), freeResistivities, freeThicknesses);
    return;
  }
  if (profile > database.Profiles.size()) return;
  ProfileRecord& open = database.Profiles(profile);
  for (int i = 1; i <= copyCount(open); ++i) {
    freeParameters(open.SoundingCopies.edit(i), freeResistivities, freeThicknesses);
  }
}

}  // namespace orva
