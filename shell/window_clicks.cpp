// The mouse in the map and profile windows and the right click of every window: the hover picks
// of stations, profile lines and profile positions, the left clicks that open a station's sounding,
// a profile or a profile position, and the popup menus (or View Properties dialogs) of a right click.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/map/map_cursor_readout.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_pointer.h"
#include "plots/profile/profile_window.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/pointer_rules.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"
#include "util/penplot/frame_transforms.h"

namespace orva {

namespace {

// The frame of data panel k (0-based) and of model panel k as the panes draw them.
const PlotFrame& dataPanelFrame(const ProfileRecord& profile, std::size_t k) {
  // The hover and the right click both test the pointer against this choice, so it has to match
  // what is drawn: SECS takes the pseudosection frames, and any other mode, NONE included, takes
  // the curve frames. k must be 0 or 1.
  return profile.DataPaneMode.view() == "SECS" ? profile.PseudosectionFrame[k] : profile.ProfileDataFrame[k];
}
const PlotFrame& modelPanelFrame(const ProfileRecord& profile, std::size_t k) {
  return profile.ModelPaneMode.view() == "ELEV" ? profile.ElevationFrame[k] : profile.ProfileModelFrame[k];
}

// The frame arrays hold two panels, so a count of 3 gives 2. A count of -1 gives 0; cast without
// the clamp it would become a huge loop limit.
std::size_t panelSlots(int count) { return static_cast<std::size_t>(std::clamp(count, 0, 2)); }

}  // namespace

void Shell::mapHover() {
  // Any rubber shape on the screen counts here, whether zoom box, segment band or line band.
  const bool shapeShown = ZoomBoxShown || SegmentBandShown || LineBandShown;
  MapCursorReadout(Database, Pointer.pageX, Pointer.pageY, MapFrame, Pointer.stationUnderCursor,
                   Pointer.profileUnderCursor, shapeShown);
}

void Shell::mapLeftClick() {
  StateCommon& common = stateCommon();
  WindowChoose(kRootWindow);
  const int station = Pointer.stationUnderCursor;
  const int line = Pointer.profileUnderCursor;
  // The order of the tests decides what a click means: a station wins over a profile line at the
  // same point, and a polygon click is taken only when neither is hit. With the profile window
  // open a station click ends here, so no sounding is opened over the profile.
  if (station > 0 && common.ProfileWindow > 0) {
    LibMessage("Cannot select sounding from map with profile open.");
    common.OpenSounding = 0;
  } else if (isSoundingPosition(Database, station)) {
    openMapStation(station);
  } else if (ProfileRecord* picked = profileAt(Database, line)) {
    openMapProfile(line, *picked);
  } else if (common.PointClickMode) {
    polygonClick();
  }
}

void Shell::openMapStation(int station) {
  StateCommon& common = stateCommon();
  // The shown sounding is stored before anything changes, so a cancelled store returns with it
  // still open and its crosshair in place.
  if (common.OpenSounding > 0) {
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                  Cancelled);
    if (Cancelled) return;
    // The old station is looked up through OpenSounding, so its crosshair has to be handled before
    // the new index overwrites it.
    if (isSoundingPosition(Database, common.OpenSounding)) {
      const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
      DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
    }
  }
  // ShowDatabaseSounding is given no station number, so OpenSounding must hold the new one before
  // that call.
  common.OpenSounding = station;
  const SoundingRecord& chosen = Database.Soundings(station);
  DrawCrosshair(chosen.Easting, chosen.Northing, MapFrame);
  WCursorShape(kArrowCursorShape);
  ShowDatabaseSounding(false, true);
  ProfilePosition = 0;
  FillSoundingSelector(Database, SoundingSelectorId);
}

void Shell::openMapProfile(int line, ProfileRecord& picked) {
  StateCommon& common = stateCommon();
  ProfilePosition = 0;
  // The open profile is saved, then its line is marked with pen 0, and its arrays are freed last.
  // A cancelled save returns before the arrays are freed or OpenProfile changes.
  if (ProfileRecord* open = openProfile()) {
    SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return;
    MarkMapProfile(*open, MapFrame, 0);
    FreeProfileArrays(*open);
  }
  MarkMapProfile(picked, MapFrame, kProfileHighlightPen);  // the hover highlight goes
  // The pick is zeroed together with its highlight, so that no later step takes the line for one
  // still highlighted.
  Pointer.profileUnderCursor = 0;
  // ShowOpenProfile gets no line number either, so the index is set first.
  common.OpenProfile = line;
  ShowOpenProfile(true);
  FillProfileSelector(Database, ProfileSelectorId);
  FillSoundingSelector(Database, SoundingSelectorId);
}

// Drawing the mark a second time at the same position takes it off, so the stored number must be
// exactly the position last marked. It is zeroed even when no profile or window is left to draw
// in. The profile window stays the chosen drawing window afterwards.
void Shell::removeProfileHighlight() {
  const int window = stateCommon().ProfileWindow;
  if (ProfileRecord* profile = openProfile(); profile != nullptr && window > 0) {
    WindowChoose(window);
    MarkProfileSounding(*profile, Pointer.profileSoundingHighlighted);
  }
  Pointer.profileSoundingHighlighted = 0;
}

void Shell::highlightProfilePosition(int position) {
  // Marking the same position again would erase it, so a pointer resting on one position must draw
  // nothing. Moving from position 4 to 5 redraws 4, which removes it, then draws 5 and stores 5.
  if (position == Pointer.profileSoundingHighlighted) return;
  if (Pointer.profileSoundingHighlighted > 0) removeProfileHighlight();
  if (ProfileRecord* profile = openProfile(); profile != nullptr && position > 0) {
    WindowChoose(stateCommon().ProfileWindow);
    MarkProfileSounding(*profile, position);
    Pointer.profileSoundingHighlighted = position;
  }
}

void Shell::profileHover() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  const PlotFrame* frame = nullptr;
  // Panel numbers are 1-based, with 0 for no panel: a hit at k = 1 stores 2. The model flag is not
  // reset here, so it means something only while the number is above 0.
  Pointer.profilePanelUnderCursor = 0;
  for (std::size_t k = 0; k < panelSlots(profile->DataPanelCount) && frame == nullptr; ++k) {
    if (pageInPlot(Pointer.pageX, Pointer.pageY, dataPanelFrame(*profile, k))) {
      frame = &dataPanelFrame(*profile, k);
      Pointer.profilePanelUnderCursor = static_cast<int>(k) + 1;
      Pointer.profilePanelIsModel = false;
    }
  }
  // The model panels are tried only when no data panel was hit, because the loop condition also
  // requires frame to be null.
  for (std::size_t k = 0; k < panelSlots(profile->ModelPanelCount) && frame == nullptr; ++k) {
    if (pageInPlot(Pointer.pageX, Pointer.pageY, modelPanelFrame(*profile, k))) {
      frame = &modelPanelFrame(*profile, k);
      Pointer.profilePanelUnderCursor = static_cast<int>(k) + 1;
      Pointer.profilePanelIsModel = true;
    }
  }
  if (frame == nullptr) {
    if (Pointer.profileSoundingHighlighted > 0) removeProfileHighlight();
    WCursorShape(kArrowCursorShape);
    return;
  }
  int position = 0;
  ProfileCursorReadout(Pointer.pageX, Pointer.pageY, *profile, *frame, Pointer.profilePanelIsModel, position);
  // The readout goes on while a zoom box is dragged, but no position is picked and an existing
  // mark is removed.
  if (ZoomBoxShown) {
    if (Pointer.profileSoundingHighlighted > 0) removeProfileHighlight();
    return;
  }
  // The pick works from PointerX and PointerY, unlike the panel test and the readout, which use
  // page coordinates.
  PickProfileSounding(PointerX, PointerY, *profile, *frame, position);
  if (position > 0) highlightProfilePosition(position);
  else if (Pointer.profileSoundingHighlighted > 0) removeProfileHighlight();
}

void Shell::profileLeftClick() {
  StateCommon& common = stateCommon();
  ProfileRecord* profile = openProfile();
  // The position is copied first because removeProfileHighlight sets the field to 0 before the
  // number is used below.
  const int position = Pointer.profileSoundingHighlighted;
  if (profile == nullptr || position < 1 || position > positionCount(*profile)) return;
  // A map sounding shown is offered for storing; it stays open when that is cancelled.
  if (!releaseOpenDatabaseSounding()) return;
  WindowChoose(common.ProfileWindow);
  // The highlight is the same mark as the open position's: it goes before the marks change.
  removeProfileHighlight();
  // This call takes no argument, so it must run while ProfilePosition still names the position
  // being left.
  endShownProfilePosition();
  ProfilePosition = position;
  if (SoundingSelectorId > 0) {
    WDialogSelect(SoundingSelectorId);
    WDialogHide();
  }
  FillSoundingSelector(Database, SoundingSelectorId);
  showProfilePosition(*profile);
}

// A label under the cursor takes the click whatever the window; otherwise the current window
// decides. ButtonHeld is cleared at the end of every branch, even when no menu opened.
void Shell::rightClick() {
  const StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  if (LabelUnderCursor > 0) {
    WMenuFloating(kLabelPopup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
  } else if (CurrentWindow == kRootWindow) {
    const int popup = mapPopup(Pointer.stationUnderCursor, Pointer.profileUnderCursor, holdsModel(modelClipboard()));
    // This value is no menu number: the properties dialog opens directly in place of a popup.
    if (popup == kPropertiesInsteadOfPopup) {
      Pointer.popupProfile = 0;
      ViewPropertiesCommand();
    } else {
      // The clicked targets are copied before the menu floats, since the hover picks go on
      // changing with the pointer.
      Pointer.popupSounding = Pointer.stationUnderCursor;
      Pointer.popupProfile = Pointer.profileUnderCursor;
      WMenuFloating(popup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
    }
  } else if (CurrentWindow == common.SoundingWindow) {
    soundingRightClick();
  } else if (CurrentWindow == common.ProfileWindow) {
    profileRightClick();
  } else if (CurrentWindow == common.SuiteWindow) {
    WMenuFloating(kSuitePopup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
  } else if (CurrentWindow == common.WellLogWindow) {
    wellLogClick(true);
  }
  ButtonHeld = 0;
}

void Shell::profileRightClick() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  const int position = Pointer.profileSoundingHighlighted;
  // A highlighted position takes precedence over the panes. Both its number in the profile and its
  // database index are kept for the popup's commands.
  if (position > 0 && position <= positionCount(*profile)) {
    Pointer.popupPosition = position;
    Pointer.popupSounding = profile->DatabaseIndex(position);
    WMenuFloating(kProfilePositionPopup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
    return;
  }
  // The loop runs to the larger count and each test checks its own: with one data and two model
  // panels, k = 1 tests only the model panel.
  const std::size_t panels = std::max(panelSlots(profile->DataPanelCount), panelSlots(profile->ModelPanelCount));
  for (std::size_t k = 0; k < panels; ++k) {
    // NONE is excluded explicitly because dataPanelFrame would still return a curve frame for it.
    if (k < panelSlots(profile->DataPanelCount) && profile->DataPaneMode.view() != "NONE" &&
        pageInPlot(Pointer.midPageX, Pointer.midPageY, dataPanelFrame(*profile, k))) {
      WMenuFloating(kProfileDataPanePopup, CurrentEvent.RelativeX, CurrentEvent.RelativeY);
      return;
    }
    if (k < panelSlots(profile->ModelPanelCount) && profile->ModelPaneMode.view() != "NONE" &&
        pageInPlot(Pointer.midPageX, Pointer.midPageY, modelPanelFrame(*profile, k))) {
      // The first sounding copy stands for the whole profile. ModelInt1 = 1 with ModelInt2 = 0
      // gives the anisotropic popup; a profile without copies gets the ordinary one.
      const SoundingRecord* first = copyCount(*profile) > 0 ? &profile->SoundingCopies(1) : nullptr;
      const bool vertical = first != nullptr && first->ModelInt1 >= 1 && first->ModelInt2 < 1;
      WMenuFloating(vertical ? kProfileAnisotropicModelPanePopup : kProfileModelPanePopup, CurrentEvent.RelativeX,
                    CurrentEvent.RelativeY);
      return;
    }
  }
}

}  // namespace orva
