// Saving profiles into the database (see profile_save.h).

#include "data/profile_save.h"

#include "data/declined_names.h"
#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "util/text_words.h"

namespace orva {
namespace {

constexpr int kModeWidth = 10;

// Copies the working copies back; false when a copy could not be made.
bool copyBack(SoundingDatabase& database, ProfileRecord& profile) {
  const int n = copyCount(profile);
  for (int i = 1; i <= n; ++i) {
    const int j = profile.DatabaseIndex(i);
    if (!isSoundingPosition(database, j)) continue;  // no database sounding to receive it
    if (CopySounding(database.Soundings(j), database.Twins(j), profile.SoundingCopies.edit(i),
                     profile.TwinCopies.edit(i)) != 0) {
      return false;
    }
    for (int f = 1; f <= 2; ++f) {
      database.DataFrames(f, j) = profile.DataFrameCopies(f, i);
      database.ModelFrames(f, j) = profile.ModelFrameCopies(f, i);
    }
  }
  return true;
}

}  // namespace

void SaveProfile(DocumentView& view, SoundingDatabase& database, int k, PlotFrame& mapFrame, InversionControls& controls, bool& cancel) {
  cancel = false;
  ProfileRecord* profile = profileAt(database, k);
  if (profile == nullptr || profile->Saved) return;
  bool yes = false;
  cancel = true;  // a prompt that could not be shown saves nothing and cancels
  view.confirmSaveChanges(profile->ProfileName.view(), yes, cancel);
  if (cancel) return;
  if (!yes) {
    takeBackRecordNames(database, *profile);
    return;
  }
  SaveProfileToDatabase(view, database, k, mapFrame, controls, "SAVE      ", cancel);
}

void SaveProfileToDatabase(DocumentView& view, SoundingDatabase& database, int k, PlotFrame& mapFrame, InversionControls& controls,
                           std::string_view mode, bool& cancel) {
  cancel = false;
  ProfileRecord* profile = profileAt(database, k);
  if (profile == nullptr) return;
  if (profile->Saved && !EqualNoCase(mode, "SAVEAS    ", kModeWidth)) return;
  if (!copyBack(database, *profile)) {
    cancel = true;
    return;
  }
  database.Saved = false;
  ProfileFileIO(view, database, mapFrame, controls, mode, "", cancel);
  if (!cancel) profile->Saved = true;
}

}  // namespace orva
