// Emptying the database (see database_maintenance.h).

#include "data/database_maintenance.h"
#include "data/later_subsystem_standins.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kRootWindow = 0;
// The two toolbar selector dialogs shown beside the sounding window.
constexpr int kSoundingSelectorDialog = 179;
constexpr int kSecondSelectorDialog = 185;

}  // namespace

void ClearDatabase(SoundingDatabase& database) {
  StateCommon& state = stateCommon();
  // The windows are closed while the records they show still exist; the freeing comes further
  // down.
  if (state.ProfileWindow > 0) CloseProfileWindow();
  state.OpenProfile = 0;
  if (state.SoundingWindow > 0) {
    CloseSoundingWindow();
    WDialogSelect(kSoundingSelectorDialog);
    WDialogHide();
    WDialogSelect(kSecondSelectorDialog);
    WDialogHide();
  }
  state.OpenSounding = 0;
  WindowChoose(kRootWindow);

  // The second bound keeps the index inside the storage if the count is larger than the capacity.
  // Only the position arrays are freed; the profile storage itself stays for later use.
  for (int p = 1; p <= database.NumProfiles && p <= profileCapacity(database); ++p) {
    FreeProfilePositions(database.Profiles(p));
  }
  // Reset after the loop, which needs the old count as its bound.
  database.NumProfiles = 0;

  // Goes by the size of the arrays, not by NumSoundings, so pairs beyond the count are freed too.
  // This must come before the release calls, which give up the records that lead to those arrays.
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
