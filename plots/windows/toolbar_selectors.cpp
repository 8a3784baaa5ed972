/*
 * Rebuilds the root toolbar's drop-down lists from the database and the open sounding or profile.
 * The caller holds the number of the shown selector and passes it to both functions, which hide
 * that dialog before anything else is chosen. Event reporting is switched off by a scoped object,
 * so early returns restore it too.
 */
#include "plots/windows/toolbar_selectors.h"

#include "data/profiles.h"
#include "data/state_common.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/toolbar_dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kNoSounding = "no sounding selected";
constexpr std::string_view kNoProfile = "no profile selected";

// Switches the reporting of the kinds off while it lives and back on at its end.
class KindsNotReported {
 public:
  explicit KindsNotReported(std::initializer_list<int> kinds) : kinds_(kinds) {
    for (const int kind : kinds_) WEventEnable(kind, 0);
  }
  // Sets the kinds to on, whatever they were before the object was made.
  ~KindsNotReported() {
    for (const int kind : kinds_) WEventEnable(kind, 1);
  }
  // Not copyable, because a copy's end would switch reporting on while the original still needs it
  // off.
  KindsNotReported(const KindsNotReported&) = delete;
  KindsNotReported& operator=(const KindsNotReported&) = delete;

 private:
  std::vector<int> kinds_;
};

void hideShownSelector(int& shown) {
  if (shown != 0) {
    WDialogSelect(shown);
    WDialogHide();
  }
  shown = 0;
}

// The first entry, then the names (count cut to what the names hold).
std::vector<std::string_view> selectorEntries(std::string_view first, const RecordArray<Name24>& names, int count) {
  // A negative count leaves just the first entry, and a count of 12 with 10 names gives 10.
  const int n = std::clamp(count, 0, names.size());
  std::vector<std::string_view> list;
  list.reserve(static_cast<std::size_t>(n) + 1);
  list.push_back(first);
  // The entries are views, so the names must stay unchanged until the list has been handed to the
  // dialog.
  for (int k = 1; k <= n; ++k) list.push_back(names(k).view());
  return list;
}

// The entry of the open sounding or profile (number + 1), the first one when that is no entry.
int selectorEntryOf(int number, const std::vector<std::string_view>& list) {
  // Entry 1 is the "no ... selected" line, so sounding 3 is entry 4. Number 0 gives entry 1, and
  // -1 or a number past the list falls back to it.
  const int entry = number + 1;
  return entry >= 1 && entry <= static_cast<int>(list.size()) ? entry : 1;
}

void putSelectorList(int field, const std::vector<std::string_view>& list, int entry) {
  WDialogPutMenu(field, list, static_cast<int>(list.size()), entry);
}

}  // namespace

void FillSoundingSelector(SoundingDatabase& database, int& shown) {
  WindowChoose(kRootWindow);
  const KindsNotReported quiet({EvFieldChange, EvResize, EvExpose});
  hideShownSelector(shown);
  // Returning here or below leaves shown at 0, as hideShownSelector has already cleared it.
  if (database.NumSoundings <= 0) return;
  const StateCommon& state = stateCommon();
  int selector = kSoundingProfileSelector;
  // An open profile takes precedence over an open sounding.
  if (state.OpenProfile > 0) {
    selector = kProfileSelector;
  } else if (state.OpenSounding > 0) {
    selector = kSoundingSelector;
  }
  if (!carryDialogInToolbar(selector)) return;
  WDialogSelect(selector);
  // The two conditions are written as exclusions so that the combined selector passes both and
  // gets both lists.
  if (selector != kProfileSelector) {
    const std::vector<std::string_view> soundings = selectorEntries(kNoSounding, database.SoundingNames, database.NumSoundings);
    putSelectorList(kSoundingListField, soundings, selector == kSoundingSelector ? selectorEntryOf(state.OpenSounding, soundings) : 1);
  }
  if (selector != kSoundingSelector) {
    const std::vector<std::string_view> profiles = selectorEntries(kNoProfile, database.ProfileNames, database.NumProfiles);
    putSelectorList(kProfileListField, profiles, selector == kProfileSelector ? selectorEntryOf(state.OpenProfile, profiles) : 1);
  }
  WDialogShow(0, 0, 0, kDialogModeless);
  shown = selector;
}

void FillProfileSelector(SoundingDatabase& database, int& shown) {
  hideShownSelector(shown);
  const StateCommon& state = stateCommon();
  const ProfileRecord* profile = profileAt(database, state.OpenProfile);
  // The null test comes first because positionCount needs a record, and the window number is
  // tested before it is looked up.
  if (profile == nullptr || positionCount(*profile) < 1 || state.ProfileWindow < 1 ||
      !windowIsOpen(state.ProfileWindow)) {
    return;
  }
  const KindsNotReported quiet({EvFieldChange});
  WindowChoose(state.ProfileWindow);
}

}  // namespace orva
