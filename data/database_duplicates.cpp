// Removing soundings whose names repeat (see database_maintenance.h).

#include "data/database_maintenance.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"

#include <string>

namespace orva {
namespace {

// In every profile: positions that showed sounding j show sounding i; those above j move down.
void redirectProfiles(SoundingDatabase& database, int j, int i) {
  for (int p = 1; p <= database.NumProfiles && p <= profileCapacity(database); ++p) {
    ProfileRecord& profile = database.Profiles(p);
    const int n = positionCount(profile);
    for (int k = 1; k <= n; ++k) {
      std::int32_t& index = profile.DatabaseIndex(k);
      if (index == j) {
        index = i;
      } else if (index > j) {
        --index;
      }
    }
  }
}

// Removes the later soundings named like sounding i; false when a deletion could not be made.
bool removeRepeatsOf(SoundingDatabase& database, int i, int& removed) {
  for (int j = database.NumSoundings; j > i; --j) {
    if (database.Soundings(i).SoundingName != database.Soundings(j).SoundingName) continue;
    int status = 0;
    DeleteSoundings(database, j, status);
    if (status != 0) return false;
    redirectProfiles(database, j, i);
    ++removed;
    database.Saved = false;
  }
  return true;
}

}  // namespace

void RemoveDuplicateSoundings(SoundingDatabase& database) {
  const int initial = database.NumSoundings;
  int removed = 0;
  for (int i = 1; i < initial && i < database.NumSoundings; ++i) {
    if (!removeRepeatsOf(database, i, removed)) break;
  }
  LibMessage(std::string(trimmedText(formatInteger(removed, 5) + " Duplicate soundings removed")));
}

}  // namespace orva
