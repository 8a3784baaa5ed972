// The operations that many handlers of the shell share: the end of a command, showing a database
// sounding or the open profile, and storing back and closing the open profile.

#include "base/logical.h"
#include "data/data_type.h"
#include "plots/child_windows.h"
#include "plots/profile/profile_window.h"
#include "plots/sysresp/system_graph.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/debug_log.h"

namespace orva {

// Moves soundings between the document and the one working pair that the sounding window draws,
// whether the pair came from the database or from the open profile. OpenSounding and
// ProfilePosition record that origin, so they also decide where the pair is stored back. Showing
// copies a record and its frames in, keeps unzoomed copies and redraws; ending stores the pair
// first and only then sets the number to 0. A command that puts another sounding into the pair
// must therefore call storeAndCloseShownSounding first and stop when it returns false.
Shell::Shell() = default;
Shell::~Shell() = default;

void Shell::EndHandler() {
  ZoomBoxShown = false;
  LineBandShown = false;
  SegmentBandShown = false;
  ButtonHeld = 0;
  LabelDragging = false;
}

// Looked up anew from the profile number on each call, so callers test the result for nullptr
// instead of testing OpenProfile.
ProfileRecord* Shell::openProfile() { return profileAt(Database, stateCommon().OpenProfile); }

void Shell::showAddedSoundings() {
  Database.Saved = false;
  WindowChoose(kRootWindow);
  View.autoScaleMap(Database, MapFrame);
  View.redrawMap(Database, MapFrame);
  FillSoundingSelector(Database, SoundingSelectorId);
}

void Shell::markOpenProfileChanged() {
  if (ProfileRecord* profile = openProfile()) profile->Saved = false;
}

void Shell::ShowDatabaseSounding(bool fresh, bool fromSelector) {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  const int k = common.OpenSounding;
  // A number that is no position in the database leaves the window and the working pair untouched.
  if (!isSoundingPosition(Database, k)) return;
  OpenInversionWindow(common.SoundingWindow, SoundingDescription, settings.SoundingX, settings.SoundingY,
                      settings.SoundingW, settings.SoundingH, settings.SoundingState);
  MapMarkWindow = common.SoundingWindow;
  if (fresh) NullifySounding(WorkSounding, WorkTwin);
  // A failed copy returns with the sounding window already open but before the frames, menus and
  // title are set; the error goes to the debug log only.
  if (const int status = CopySounding(WorkSounding, WorkTwin, Database.Soundings(k), Database.Twins(k)); status != 0) {
    writeDebugLogError(status);
    return;
  }
  // A stored pair whose twin's error-bar switch says otherwise (a file written before the pair had
  // one switch) weighs both fits as its sounding's check mark shows.
  shareErrorBarSwitch(WorkTwin, WorkSounding);
  // Set before either scaling, so the axes do not keep the ranges of the sounding shown before.
  SystemRangeReset = true;
  if (WorkSounding.NumSystem > 0) {
    ScaleSystemAxes(WorkSounding.TSYSTEM.values(), WorkSounding.SYSTEM.values(), WorkSounding.NumSystem,
                    SystemRangeReset, SystemFrame);
  }
  if (sameDataType(WorkSounding.DataType, kMarineTEMEHData) && WorkSounding.NumSystemH > 0) {
    ScaleSystemAxes(WorkSounding.TSYSTEMH.values(), WorkSounding.SYSTEMH.values(), WorkSounding.NumSystemH,
                    SystemRangeReset, SystemFrame);
  }
  IsEMType(WorkSounding, common.LMODONDAT);
  // Frames are numbered from 1 in the database and from 0 in the working arrays: frame 2 goes to
  // index 1.
  for (int f = 1; f <= 2; ++f) {
    DataFrames[static_cast<std::size_t>(f - 1)] = Database.DataFrames(f, k);
    ModelFrames[static_cast<std::size_t>(f - 1)] = Database.ModelFrames(f, k);
  }
  // Equal values mean disagreement, since one flag says linear and the other logarithmic. With
  // LINEARMOD true and YLogarithmic true the frames are laid out again; with true and false they
  // already match and stay as stored.
  if (fromSelector && common.LINEARMOD == isTrue(ModelFrames[0].YLogarithmic)) {
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  DataFramesHome = DataFrames;  // the view Last Zoom gives back before any zoom
  ModelFramesHome = ModelFrames;
  int status = 0;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  SetSoundingMenu(WorkSounding, common.SoundingWindow);
  SetSoundingMenuChecks(WorkSounding, WorkTwin);
  ShowTitle(WorkSounding, WorkTwin);
}

void Shell::ShowOpenProfile(bool makeCurrent) {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  ProfilePosition = 0;
  MarkMapProfile(*profile, MapFrame, 0);
  // On failure the profile window is not opened, though ProfilePosition is already 0 and the map
  // mark already drawn.
  if (AllocProfileArrays(*profile, Database) != 0) return;
  // Must come before the window is opened, because the two kind flags it sets are arguments of
  // OpenProfileWindow.
  takeOpenProfileKind(*profile);
  OpenProfileWindow(common.ProfileWindow, ProfileDescription, settings.ProfLineX, settings.ProfLineY,
                    settings.ProfLineW, settings.ProfLineH, settings.ProfLineState, profile->ProfileName,
                    MenuSet == RootMenuSet::Marine, ProfileIsEMConductivity, ProfileIsTEM);
  SetProfileMenuChecks(*profile);
  DrawProfileWindow(*profile, ProfilePosition);
  SetMapMenuEnable(0);
  if (makeCurrent) WindowChoose(common.ProfileWindow);
}

// The caller sets ProfilePosition beforehand; the mark and the fetch both read it.
void Shell::showProfilePosition(ProfileRecord& profile) {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  WindowChoose(common.ProfileWindow);
  MarkProfileSounding(profile, ProfilePosition);
  OpenInversionWindow(common.SoundingWindow, SoundingDescription, settings.SoundingX, settings.SoundingY,
                      settings.SoundingW, settings.SoundingH, settings.SoundingState);
  MapMarkWindow = common.SoundingWindow;
  int status = 0;
  // The status is not tested here but handed on to RedrawSounding.
  FetchSounding(profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, status);
  shareErrorBarSwitch(WorkTwin, WorkSounding);  // as a database sounding shown (ShowDatabaseSounding)
  if (common.LINEARMOD == isTrue(ModelFrames[0].YLogarithmic)) {
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  // The view Last Zoom gives back before any zoom: the one the position opens with.
  DataFramesHome = DataFrames;
  ModelFramesHome = ModelFrames;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  SetSoundingMenu(WorkSounding, common.SoundingWindow);
  SetSoundingMenuChecks(WorkSounding, WorkTwin);
  ShowTitle(WorkSounding, WorkTwin);
}

void Shell::takeOpenProfileKind(ProfileRecord& profile) {
  ProfileIsEMConductivity = sameDataType(profile.ProfileDataType, kEmConductivityData);
  const std::string_view type = profile.ProfileDataType.view();
  // The search starts at index 1, so a type that has TEM only at its very start does not count,
  // while one with a character before it does.
  ProfileIsTEM = MenuSet != RootMenuSet::Marine && type.find("TEM", 1) != std::string_view::npos;
  if (MenuSet != RootMenuSet::Marine) ProfileHasIP(profile);
}

void Shell::StoreBackProfilePosition() {
  ProfileRecord* profile = openProfile();
  if (ProfilePosition <= 0 || profile == nullptr) return;
  UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
  // After a cancel the position stays shown and its window open, so nothing in the working pair is
  // lost.
  if (Cancelled) return;
  CloseSoundingWindow();
  ProfilePosition = 0;
}

bool Shell::releaseOpenDatabaseSounding() {
  StateCommon& common = stateCommon();
  if (common.OpenSounding <= 0) return true;
  StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                Cancelled);
  if (Cancelled) return false;
  // The crosshair needs the record's coordinates, so it is drawn again, which takes it off the
  // map, before OpenSounding becomes 0.
  if (isSoundingPosition(Database, common.OpenSounding)) {
    const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
    DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
  }
  common.OpenSounding = 0;
  return true;
}

void Shell::endShownProfilePosition() {
  ProfileRecord* profile = openProfile();
  if (ProfilePosition <= 0 || profile == nullptr) return;
  const int window = stateCommon().ProfileWindow;
  // Read before the update below, which is handed the same working pair.
  const bool outOfStep = !isTrue(WorkSounding.InStep);
  if (window > 0) {
    WindowChoose(window);
    MarkProfileSounding(*profile, ProfilePosition);
  }
  // A local flag takes the update's answer, so this step leaves the Cancelled member as it was.
  bool ignored = false;
  UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, ignored);
  ProfilePosition = 0;
  if (outOfStep) {
    if (window > 0) DrawProfileWindow(*profile, 0);
    profile->Saved = false;
  }
}

bool Shell::storeAndCloseShownSounding() {
  // Noted first, because the two steps below set both numbers to 0 and the window would then never
  // be closed.
  const bool shown = stateCommon().OpenSounding > 0 || ProfilePosition > 0;
  if (!releaseOpenDatabaseSounding()) return false;
  endShownProfilePosition();
  if (shown) CloseSoundingWindow();
  return true;
}

void Shell::CloseOpenProfile() {
  StateCommon& common = stateCommon();
  if (ProfileRecord* profile = openProfile()) {
    SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    // Callers learn of the cancel from Cancelled; the profile, its arrays and its window all stay
    // open.
    if (Cancelled) return;
    MarkMapProfile(*profile, MapFrame, 0);
    FreeProfileArrays(*profile);
  }
  // Reached without an open profile too, so the window and the map menu end in the same state
  // either way.
  CloseProfileWindow();
  SetMapMenuEnable(1);
  common.OpenProfile = 0;
  FillSoundingSelector(Database, SoundingSelectorId);
  SetMapMenuChecks();
}

}  // namespace orva
