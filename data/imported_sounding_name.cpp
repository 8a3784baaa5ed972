/*
 * Gives a field-filling sounding name a number when another sounding already has it.
 */
#include "data/imported_sounding_name.h"

#include "data/numbered_name.h"

#include <algorithm>
#include <string>

namespace orva {

void numberCutSoundingName(Name24& name, const SoundingDatabase& database, int except) {
  if (name.length() < static_cast<int>(Name24::width)) return;
  // The smaller of count and array size keeps the search within the array.
  const int soundings = std::min(database.NumSoundings, database.Soundings.size());
  const auto taken = [&](const std::string& candidate) {
    const Name24 field(candidate);
    for (int i = 1; i <= soundings; ++i) {
      // Skipping except stops a sounding from clashing with its own name.
      if (i != except && database.Soundings(i).SoundingName == field) return true;
    }
    return false;
  };
  name = Name24(numberedName(std::string(name.trimmed()), Name24::width, taken));
}

}  // namespace orva
