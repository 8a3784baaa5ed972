// Profile creation on the station map: the three ways of drawing (Create Profile > Line
// Projection, Polygon Drag and Draw, Polygon Point and Click), the clicks of a clicked polygon, and
// the completion of every drawing: the open sounding and profile released (offering to store
// them), the soundings picked and ordered, the new profile added to the database and opened.

#include "base/logical.h"
#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "plots/child_windows.h"
#include "plots/map/profile_picking.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/pointer_rules.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"

#include <string>

namespace orva {

// Drawing mode, clicks and completion meet in shared state: two mode flags steer how the map's
// mouse handlers draw, the Band and Pointer fields carry the coordinates, and completeProfile
// turns them into a database entry. The line and drag gestures arrive from MouseUp, the clicked
// polygon from polygonClick. Whatever is open is released before the soundings are picked, so a
// pick cancelled later does not bring the old profile back.
void Shell::LineProjectionMode() { chooseProfileMode(false, false); }

void Shell::PolygonDragMode() { chooseProfileMode(false, true); }

void Shell::PolygonClickMode() { chooseProfileMode(true, false); }

// Both flags false means line projection; no caller sets both.
void Shell::chooseProfileMode(bool pointClick, bool dragDraw) {
  StateCommon& common = stateCommon();
  common.PointClickMode = pointClick;
  common.DragDrawMode = dragDraw;
  // mapMove tests LZOOM before the drawing modes, so left on it would turn the next drag into a
  // zoom box.
  common.LZOOM = false;
  SetMapMenuChecks();
  EndHandler();
}

// Handles one click of the polygon, at the release position MouseUp left in Band.x2 and Band.y2.
// SegmentBandShown doubles as the sign that a polygon is under way: the first click only sets the
// starting vertex, later ones add a segment or finish.
void Shell::polygonClick() {
  const int clickX = Band.x2;
  const int clickY = Band.y2;
  if (!SegmentBandShown) {
    profilePolygon().count = 0;
    Pointer.polygonLastX = clickX;
    Pointer.polygonLastY = clickY;
    SegmentBandShown = true;
    ButtonHeld = 0;
    return;
  }
  if (LineBandShown) {
    // Exclusive-or drawing erases only when repeated with the same end points, hence the stored
    // cursor position and not the click.
    XorLine(Pointer.polygonLastX, Pointer.polygonLastY, Pointer.polygonCursorX, Pointer.polygonCursorY);
    LineBandShown = false;
  }
  // A closing click whose press began in another window does not complete the profile; it falls
  // through and is treated as a further vertex.
  if (clickClosesPolygon(Pointer.polygonLastX, Pointer.polygonLastY, clickX, clickY) &&
      Pointer.pressWindow == kRootWindow) {
    RubberBandPolyline(clickX, clickY);
    // completeProfile reads its end points from Band, so the last vertex takes the place of the
    // press point, with the click still in x2 and y2.
    Band.x1 = Pointer.polygonLastX;
    Band.y1 = Pointer.polygonLastY;
    completeProfile(ProfileGesture::ClickedPolygon);
    // The completion ends the polygon: the next click begins a new one.
    SegmentBandShown = false;
    return;
  }
  RubberBandSegment(Pointer.polygonLastX, Pointer.polygonLastY, clickX, clickY);
  Pointer.polygonLastX = clickX;
  Pointer.polygonLastY = clickY;
}

// Returns false when the user cancels, and the caller must then stop. Steps already done stay
// done: a cancel at SaveProfile leaves the profile open, but with ProfilePosition already 0.
bool Shell::releaseForNewProfile(bool line) {
  StateCommon& common = stateCommon();
  if (common.OpenSounding > 0) {
    if (!releaseOpenDatabaseSounding()) return false;
    if (line) CloseSoundingWindow();
  }
  ProfileRecord* open = openProfile();
  if (ProfilePosition > 0 && open != nullptr) {
    bool ignored = false;
    // Runs ahead of SaveProfile, so that the profile is handed over for saving only after the
    // working pair has been dealt with.
    UpdateProfileSounding(*open, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, ignored);
    if (common.ProfileWindow > 0) {
      WindowChoose(common.ProfileWindow);
      MarkProfileSounding(*open, ProfilePosition);
    }
    ProfilePosition = 0;
    if (line) CloseSoundingWindow();
  }
  if (open != nullptr) {
    SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return false;
    WindowChoose(kRootWindow);
    // Needs the profile's contents, so it comes before FreeProfileArrays.
    if (line) MarkMapProfile(*open, MapFrame, 0);
    FreeProfileArrays(*open);
    common.OpenProfile = 0;
  }
  return true;
}

void Shell::completeProfile(ProfileGesture gesture) {
  StateCommon& common = stateCommon();
  const bool line = gesture == ProfileGesture::Line;
  // Tested before anything is released: a full database leaves the open sounding and profile as
  // they were.
  if (Database.NumProfiles >= profileCapacity(Database)) {
    LibMessage("The database holds " + std::to_string(profileCapacity(Database)) +
               " profiles, as many as it can: no profile created.");
    return;
  }
  if (!releaseForNewProfile(line)) return;
  WindowChoose(kRootWindow);
  ProfileRecord created;
  PlotPen(MapFrame.XOrigin, MapFrame.YOrigin, -kPenUp);
  if (line) {
    PickProfileLine(Band.x1, Band.y1, Band.x2, Band.y2, MapFrame, Database, created, Cancelled, FinishProfileLine);
  } else {
    // For a dragged polygon these are the press and release points, for a clicked one the last
    // vertex and the closing click.
    PickProfilePolyline(Band.x1, Band.y1, Band.x2, Band.y2, MapFrame, Database, created, Cancelled,
                        FinishProfileLine);
  }
  // The new record is still a local here, so a cancelled pick takes no slot and leaves NumProfiles
  // alone.
  if (Cancelled) {
    if (common.ProfileWindow > 0) CloseProfileWindow();
    common.OpenProfile = 0;
    SetMapMenuEnable(1);
    RedrawMapWindow(Database, MapFrame);  // the pick's construction lines go
    return;
  }
  // Profiles count from 1: with 5 stored, the new one goes into slot 6 and the count becomes 6.
  const int n = Database.NumProfiles + 1;
  Database.Profiles(n) = std::move(created);
  Database.NumProfiles = n;
  ProfileRecord& profile = Database.Profiles(n);
  Database.ProfileNames(n).assign(profile.ProfileName.view());
  Database.Saved = false;
  common.OpenProfile = n;
  ProfilePosition = 0;
  takeOpenProfileKind(profile);
  SettingsCommon& settings = settingsCommon();
  OpenProfileWindow(common.ProfileWindow, ProfileDescription, settings.ProfLineX, settings.ProfLineY,
                    settings.ProfLineW, settings.ProfLineH, settings.ProfLineState, profile.ProfileName,
                    MenuSet == RootMenuSet::Marine, ProfileIsEMConductivity, ProfileIsTEM);
  SetMapMenuEnable(0);
  RedrawMapWindow(Database, MapFrame);
  FillProfileSelector(Database, ProfileSelectorId);
  FillSoundingSelector(Database, SoundingSelectorId);
  // The map was drawn last, so the profile window is chosen again before its own drawing.
  WindowChoose(common.ProfileWindow);
  SetProfileMenuChecks(profile);
  DrawProfileWindow(profile, ProfilePosition);
  if (gesture == ProfileGesture::ClickedPolygon) SetMapMenuChecks();
}

}  // namespace orva
