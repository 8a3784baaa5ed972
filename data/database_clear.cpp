// Emptying the database (see database_maintenance.h).

#include "data/database_maintenance.h"
#include "data/document_view.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"

namespace orva {

void ClearDatabase(DocumentView& view, SoundingDatabase& database) {
  StateCommon& state = stateCommon();
  if (state.ProfileWindow > 0) view.closeProfileWindow();
  state.OpenProfile = 0;
  if (state.SoundingWindow > 0) {
    view.closeSoundingWindow();
    view.hideSoundingSelectors();
  }
  state.OpenSounding = 0;
  view.makeRootWindowCurrent();

  for (int p = 1; p <= database.NumProfiles && p <= profileCapacity(database); ++p) {
    FreeProfilePositions(database.Profiles(p));
  }
  database.NumProfiles = 0;

  const int n = std::min(database.Soundings.size(), database.Twins.size());
  for (int i = 1; i <= n; ++i) FreeSounding(database.Soundings(i), database.Twins(i));
  database.Soundings.release();
  database.Twins.release();
  database.DataFrames.release();
  database.ModelFrames.release();
  database.SoundingNames.release();
  database.NumSoundings = 0;
}

}  // namespace orva
