// Names shown before they are stored, taken back (see declined_names.h).

#include "data/declined_names.h"

#include "data/profile_record.h"

#include <vector>

namespace orva {

void takeBackRecordName(SoundingDatabase& database, int j) {
  if (isSoundingPosition(database, j)) database.SoundingNames(j) = database.Soundings(j).SoundingName;
}

void takeBackCopyName(SoundingDatabase& database, ProfileRecord& profile, int position) {
  if (position < 1 || position > copyCount(profile)) return;
  // The two lists have different sources: the profile's entry follows the working copy, the
  // database's entry follows the stored record.
  profile.SoundingNames(position) = profile.SoundingCopies(position).SoundingName;
  takeBackRecordName(database, profile.DatabaseIndex(position));
}

void takeBackRecordNames(SoundingDatabase& database, ProfileRecord& profile) {
  std::vector<int> shown;  // the soundings whose list entry shows a name not stored
  for (int i = 1; i <= positionCount(profile); ++i) {
    const int j = profile.DatabaseIndex(i);
    if (!isSoundingPosition(database, j)) continue;
    const Name24& record = database.Soundings(j).SoundingName;
    if (database.SoundingNames(j) == record) continue;
    // This compares with the database entry while it still shows the name not stored. Restoring
    // that entry inside the loop would make a later position of the same sounding look settled and
    // be skipped, so the entries wait in shown.
    if (profile.SoundingNames(i) == database.SoundingNames(j)) profile.SoundingNames(i) = record;
    shown.push_back(j);
  }
  // A sounding listed twice is harmless, as the second pass assigns the same name.
  for (const int j : shown) takeBackRecordName(database, j);
}

}  // namespace orva
