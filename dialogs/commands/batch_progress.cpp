// The start and end of a batch run and its progress dialog (see batch_progress.h).

#include "dialogs/commands/batch_progress.h"

#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/interrupt.h"

#include <cstdint>
#include <string>

namespace orva {
namespace {

constexpr int kInterruptReset = 1;
constexpr int kDefaultFocus = 0;
constexpr int kDialogInfoX = 6;  // WDialogInfo codes of the current dialog's position
constexpr int kDialogInfoY = 7;
constexpr int kBarTop = 65535;   // the bar's range: a count of any size is scaled into it

// Gives null when no profile is open or its number lies beyond the profile count or the list
// itself. BatchStart then counts the whole database and BatchEnd skips the redraw.
ProfileRecord* openProfileOf(SoundingDatabase& database) {
  const int open = stateCommon().OpenProfile;
  if (open < 1 || open > database.NumProfiles || open > database.Profiles.size()) return nullptr;
  return &database.Profiles(open);
}

void startBatch(std::string_view caption, DocumentView& view, SoundingDatabase& database, OpenWork work,
                int dialogId, BatchDialogPlace& place, int count, bool& cancel) {
  cancel = false;
  StateCommon& common = stateCommon();
  if (common.OpenSounding > 0) {
    StoreSounding(view, database, work.sounding, work.twin, work.dataFrames, work.modelFrames, work.mapFrame,
                  work.controls, cancel);
    // Leaving here comes before any dialog is loaded or the batch flag raised, so there is nothing
    // to undo and endBatch is not needed.
    if (cancel) return;
    WindowChoose(kRootWindow);
    // The position is checked before it indexes Soundings. OpenSounding is cleared only further
    // down, because it is still needed here.
    if (isSoundingPosition(database, common.OpenSounding)) {
      const SoundingRecord& shown = database.Soundings(common.OpenSounding);
      DrawCrosshair(shown.Easting, shown.Northing, work.mapFrame);
    }
    CloseSoundingWindow();
    common.OpenSounding = 0;
  }
  WDialogLoad(dialogId);
  WDialogPutString(kBatchCaptionField, caption);
  WDialogShow(place.x, place.y, kDefaultFocus, kDialogModeless);
  // The range is set before the bar's first value, so that BatchProgress can scale any count into
  // it.
  WDialogRangeProgressBar(kBatchBarField, 0, kBarTop);
  WDialogPutProgressBar(kBatchBarField, 0);
  WDialogPutInteger(kBatchCountField, count);
  common.BatchInProgress = true;
  PollInterrupt(kInterruptReset);
}

// The counterpart of startBatch, to be called only after a start that was not cancelled.
void endBatch(int dialogId, BatchDialogPlace& place) {
  stateCommon().BatchInProgress = false;
  EndInterruptPolling();
  // The position queries and the hiding act on the current dialog, so this one is selected first.
  WDialogSelect(dialogId);
  place.x = WDialogInfo(kDialogInfoX);
  place.y = WDialogInfo(kDialogInfoY);
  WDialogHide();
}

}  // namespace

void BatchStart(std::string_view caption, DocumentView& view, SoundingDatabase& database, OpenWork work,
                int dialogId, BatchDialogPlace& place, bool& cancel) {
  const ProfileRecord* profile = openProfileOf(database);
  // The count is taken before startBatch stores the open sounding, so storing does not alter it.
  const int count = profile != nullptr ? profile->SoundingCount : database.NumSoundings;
  startBatch(caption, view, database, work, dialogId, place, count, cancel);
}

void BatchStart2(std::string_view caption, DocumentView& view, SoundingDatabase& database, OpenWork work,
                 int dialogId, BatchDialogPlace& place, bool& cancel) {
  startBatch(caption, view, database, work, dialogId, place, database.NumSoundings, cancel);
}

void BatchEnd(SoundingDatabase& database, int dialogId, BatchDialogPlace& place) {
  endBatch(dialogId, place);
  ProfileRecord* profile = openProfileOf(database);
  // Redrawing needs both an open profile and a window to draw in; the progress dialog is already
  // hidden by then.
  if (profile != nullptr && stateCommon().ProfileWindow > 0) {
    WindowChoose(stateCommon().ProfileWindow);
    DrawProfileWindow(*profile, 0);
  }
}

void BatchEnd2(int dialogId, BatchDialogPlace& place) { endBatch(dialogId, place); }

void BatchProgress(int dialogId, int done, int count) {
  WDialogSelect(dialogId);
  // The product needs 64 bits: 40000 * 65535 is 2,621,400,000, beyond a 32-bit int. Dividing last
  // keeps the precision, so 5 of 20 gives 16383. A count of zero leaves the bar empty.
  const std::int64_t scaled = count > 0 ? static_cast<std::int64_t>(done) * kBarTop / count : 0;
  WDialogPutProgressBar(kBatchBarField, static_cast<int>(scaled));
}

// The count is written again with each sounding, so a run can show a total other than the one set
// at the start.
void BatchShowSounding(int dialogId, int number, int count, std::string_view name) {
  WDialogSelect(dialogId);
  WDialogPutInteger(kBatchSoundingField, number);
  WDialogPutInteger(kBatchCountField, count);
  WDialogPutString(kBatchNameField, name);
}

}  // namespace orva
