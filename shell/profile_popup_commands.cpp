// The profile commands of the map's profile-line popup, the profile window's File menu and its
// sounding and selection popups: open, rename and delete profiles, and remove soundings or their
// models from the open profile.

#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "data/sounding_store.h"
#include "dialogs/commands/prompts.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "shell/core/profile_selection.h"
#include "shell/shell.h"
#include "util/library_messages.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "toolkit/graphics/destination.h"

#include <string>

namespace orva {

// A pick left in popupProfile would steer later commands: RenameProfileCommand takes any value
// above 0 as its target before it looks at the open profile. The profile picks and the sounding
// picks are therefore dropped together once a rename is done.
void Shell::clearProfilePicks() {
  Pointer.popupProfile = 0;
  Pointer.profileUnderCursor = 0;
  clearSoundingPicks();
}

// Common ending of the two sounding removals. It also runs when a removal loop broke off early, so
// that the positions already dropped disappear from the window and the profile counts as unsaved.
void Shell::profileRemovalsShown(ProfileRecord& profile) {
  WindowChoose(stateCommon().ProfileWindow);
  DrawProfileWindow(profile, ProfilePosition);
  FillProfileSelector(Database, ProfileSelectorId);
  profile.Saved = false;
  clearSoundingPicks();
}

// Common ending of rename and delete. The open profile is looked up again here, so a deletion must
// have closed it or corrected OpenProfile before calling.
void Shell::databaseProfilesChanged() {
  if (ProfileRecord* open = openProfile()) takeOpenProfileKind(*open);
  Database.Saved = false;
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
  FillSoundingSelector(Database, SoundingSelectorId);
  Pointer.profileUnderCursor = 0;
}

void Shell::SelectProfileCommand() {
  // The number is kept in a local because popupProfile is zeroed before openMapProfile needs it.
  const int line = Pointer.popupProfile;
  if (ProfileRecord* picked = profileAt(Database, line)) {
    WindowChoose(kRootWindow);
    if (openProfile() != nullptr && ProfilePosition > 0) {
      // This has to come before openMapProfile, while openProfile() and ProfilePosition still
      // belong to the profile being left.
      UpdateProfileSounding(*openProfile(), ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
    }
    Pointer.popupProfile = 0;
    openMapProfile(line, *picked);
    Pointer.profileSoundingHighlighted = 0;
  }
  EndHandler();
}

void Shell::RenameProfileCommand() {
  // A profile picked in the map popup goes before the open one; 0 means that nothing was picked
  // there.
  const int target = Pointer.popupProfile > 0 ? Pointer.popupProfile : stateCommon().OpenProfile;
  ProfileRecord* profile = profileAt(Database, target);
  if (profile == nullptr) return EndHandler();
  if (Pointer.popupProfile > 0) WindowChoose(kRootWindow);
  const std::string prompt = "Profile Name (Old name is \"" + profile->ProfileName.str() + "\"):";
  // Declared outside the loop, so after a refusal the next round starts from the refused text and
  // not from the old name.
  Text20 typed = profile->ProfileName;
  for (;;) {
    bool cancel = false;
    AskString(prompt, typed.span(), cancel);
    if (cancel) return EndHandler();
    const std::string refusal = profileNameRefusal(typed, Database, target);
    if (refusal.empty()) break;
    LibMessage(refusal);
  }
  profile->ProfileName = typed;
  // The name is held twice, in the record and in the database's list of names, and both must
  // change together.
  Database.ProfileNames(target) = Name24(typed.view());
  if (Pointer.popupProfile == 0 && stateCommon().ProfileWindow > 0) {
    WindowChoose(stateCommon().ProfileWindow);
    DrawProfileWindow(*profile, ProfilePosition);
  }
  databaseProfilesChanged();
  // The picks go last because the redraw test above still reads popupProfile.
  clearProfilePicks();
  EndHandler();
}

// Tells whether the deletion may go on. A profile that is not open needs no closing; for the open
// one, a cancelled store or close returns false and the caller deletes nothing.
bool Shell::closeProfileForDeletion(int target) {
  StateCommon& common = stateCommon();
  if (target != common.OpenProfile) return true;
  // The position shown goes back into the profile, and its window closes, before the profile is
  // saved and closed.
  if (ProfilePosition > 0) {
    StoreBackProfilePosition();
    if (Cancelled) return false;
  }
  CloseOpenProfile();
  return !Cancelled;
}

void Shell::DeleteProfileCommand() {
  StateCommon& common = stateCommon();
  const bool withSoundings = CurrentEvent.Value1 == 40108;
  // The test for a window above 0 keeps two zeros, no current window and no profile window, from
  // counting as a match. It must be made before WindowChoose turns to the map.
  const bool fromProfileWindow = CurrentWindow > 0 && CurrentWindow == common.ProfileWindow;
  const int target = fromProfileWindow ? common.OpenProfile : Pointer.popupProfile;
  Pointer.popupProfile = 0;
  WindowChoose(kRootWindow);
  ProfileRecord* profile = profileAt(Database, target);
  if (profile == nullptr) return EndHandler();
  const std::string name = profile->ProfileName.str();
  bool cancel = false;
  if (withSoundings) {
    // The second question is asked only if the first was accepted, and a cancel at either one
    // leaves the database as it was.
    AskProceed("Delete Profile " + name + " AND all it's soundings from database?", cancel);
    if (!cancel) AskProceed("Delete Soundings from database too?", cancel);
  } else {
    AskProceed("Delete Profile " + name + " from database?", cancel);
  }
  if (cancel || !closeProfileForDeletion(target)) return EndHandler();
  // The soundings go first, since their database numbers are read from the profile record that
  // DeleteProfile then removes.
  if (withSoundings) deleteProfileSoundings(target);
  int status = 0;
  DeleteProfile(Database, target, status);
  // Profiles behind the deleted one move up by one number: with profile 5 open and 3 deleted, the
  // open one becomes 4. If the target itself was open, it has been closed by now.
  if (common.OpenProfile > target) --common.OpenProfile;
  databaseProfilesChanged();
  EndHandler();
}

// Walks from the last position to the first, so that a removal does not shift the positions still
// to be visited.
void Shell::deleteProfileSoundings(int target) {
  StateCommon& common = stateCommon();
  ProfileRecord& profile = Database.Profiles(target);
  for (int k = positionCount(profile); k >= 1; --k) {
    // One deletion can take several positions out of the profile. If positions 5 and 2 hold the
    // same sounding, deleting it at k = 5 leaves three positions, so k = 4 is passed over and the
    // walk resumes at 3.
    if (k > positionCount(profile)) continue;
    const int d = profile.DatabaseIndex(k);
    if (!isSoundingPosition(Database, d)) continue;
    if (d == common.OpenSounding) {
      // A cancelled store keeps this sounding; the others still go.
      closeSoundingWindowOf(true);
      if (Cancelled) continue;
    }
    int status = 0;
    deleteSoundingEverywhere(Database, d, status);
  }
}

void Shell::RemoveProfileSoundingCommand() {
  ProfileRecord* profile = openProfile();
  const int position = Pointer.popupPosition;
  if (profile == nullptr || position < 1 || position > positionCount(*profile)) return EndHandler();
  if (position == ProfilePosition) {
    // The position shown is stored back into the profile (never into the database) and closed.
    closeSoundingWindowOf(true);
    if (Cancelled) return EndHandler();
  }
  int status = 0;
  DropProfileSounding(*profile, position, status);
  // The positions behind the removed one slide down: with 6 shown and 4 removed, the shown one is
  // now 5. After a failed drop nothing is renumbered.
  if (status == 0 && ProfilePosition > position) --ProfilePosition;
  profileRemovalsShown(*profile);
  EndHandler();
}

void Shell::RemoveFromSelectionCommand() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return EndHandler();
  const int id = CurrentEvent.Value1;
  const std::string name = profile->ProfileName.str();
  const std::string question = id == 40142   ? "Remove selected soundings from Profile " + name + "?"
                               : id == 40144 ? "Remove Layered Models from selected soundings in Profile " + name + "?"
                                             : "Remove Smooth Models from selected soundings in Profile " + name + "?";
  bool cancel = false;
  AskProceed(question, cancel);
  if (cancel) return EndHandler();
  // k advances only past positions that stay, because a drop moves the next one into place k. With
  // 2 and 3 selected out of five, k = 2 is dropped twice and then stands on the old 4. The count
  // is read anew each round for the same reason.
  for (int k = 1; k <= positionCount(*profile);) {
    if (!inRemovalSelection(profile->Distance(k), SelectionFrom, SelectionTo)) {
      ++k;
    } else if (id == 40142) {
      if (k == ProfilePosition) {
        closeSoundingWindowOf(true);
        // Leaving the loop, not the method, lets the removals already made be shown and marked
        // unsaved.
        if (Cancelled) break;
      }
      int status = 0;
      DropProfileSounding(*profile, k, status);
      if (status != 0) break;
      if (ProfilePosition > k) --ProfilePosition;
    } else {
      SoundingRecord& copy = id == 40144 ? profile->SoundingCopies.edit(k) : profile->TwinCopies.edit(k);
      // Only the flag is cleared; the layers stay in the copy. For a twin, the smooth estimation's
      // check for existing models reads this same flag.
      copy.ResponseValid = kFalse;
      ++k;
    }
  }
  profileRemovalsShown(*profile);
  EndHandler();
}

}  // namespace orva
