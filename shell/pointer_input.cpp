// Pointer input of every window: the press, the moves and the release that all windows share, the
// 300 ms rule that tells a click from a drag, the rubber bands drawn in exclusive-or while a button
// is held, and the hand-over to the behaviour of each window.

#include "base/logical.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/map/map_cursor_readout.h"
#include "plots/map/profile_picking.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "plots/welllog/well_log_readout.h"
#include "shell/core/pointer_rules.h"
#include "shell/core/well_log_clicks.h"
#include "shell/shell.h"
#include "suite/suite_view.h"
#include "toolkit/window/window_table.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"
#include "util/penplot/window_units.h"

namespace orva {

namespace {

inline constexpr int kBandPen = 13;

}  // namespace

bool Shell::pointerWindowServed() const {
  // Input that reaches the loop for a window closed meanwhile is not acted on.
  return CurrentWindow == kRootWindow || (CurrentWindow > 0 && windowIsOpen(CurrentWindow));
}

void Shell::MouseDown() {
  if (!pointerWindowServed()) return;
  ButtonHeld = CurrentEvent.Value1;
  Pointer.pressTime = CurrentEvent.Time;
  Band.x1 = CurrentEvent.RelativeX;
  Band.y1 = CurrentEvent.RelativeY;
  Pointer.pressWindow = CurrentWindow;
  const StateCommon& common = stateCommon();
  // A press on a label takes the label, not what lies beneath it.
  if ((ButtonHeld == 1 || ButtonHeld == 3) && LabelUnderCursor > 0) return labelPress();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) soundingPress();
}

void Shell::MouseMove() {
  if (!pointerWindowServed()) return;
  StateCommon& common = stateCommon();
  PointerX = CurrentEvent.RelativeX;
  PointerY = CurrentEvent.RelativeY;
  Pointer.pageX = windowToPageX(PointerX);
  Pointer.pageY = windowToPageY(PointerY);
  if (Pointer.profileSoundingHighlighted > 0 && CurrentWindow != common.ProfileWindow) removeProfileHighlight();
  if (Pointer.profileUnderCursor > 0) {
    if (ProfileRecord* line = profileAt(Database, Pointer.profileUnderCursor)) {
      WindowChoose(kRootWindow);
      MarkMapProfile(*line, MapFrame, kProfileHighlightPen);
    }
    Pointer.profileUnderCursor = 0;
  }
  WindowChoose(CurrentWindow);
  // Moves within 300 ms of the press are hovers; the middle button never draws a shape.
  const bool bandMove =
      !LabelDragging && (ButtonHeld == 1 || ButtonHeld == 3) && moveFollowsBand(Pointer.pressTime, CurrentEvent.Time);
  const bool leftBand = bandMove && ButtonHeld == 1;
  if (CurrentWindow == kRootWindow) {
    mapMove(leftBand);
  } else if (CurrentWindow == common.SoundingWindow) {
    soundingMove(leftBand);
  } else if (CurrentWindow == common.ProfileWindow) {
    if (bandMove && ButtonHeld == 3) return updateZoomBox();  // the selection box, nothing else
    if (leftBand && common.LZOOM) updateZoomBox();
    profileHover();
  } else if (CurrentWindow == common.WellLogWindow) {
    if (leftBand && common.LZOOM) updateZoomBox();
    WellLogCursorReadout(Pointer.pageX, Pointer.pageY, WellLogFrames);
  } else if (CurrentWindow == common.SuiteWindow) {
    if (LabelDragging && ButtonHeld == 1 && moveFollowsBand(Pointer.pressTime, CurrentEvent.Time)) dragLabelStep();
    if (leftBand && common.LZOOM) updateZoomBox();
    if (ButtonHeld == 0) SuiteCursorReadout(Pointer.pageX, Pointer.pageY, WorkSounding);
  } else if (leftBand && common.LZOOM) {
    updateZoomBox();  // the system-response window
  }
  labelHover();
}

void Shell::mapMove(bool leftBand) {
  const StateCommon& common = stateCommon();
  if (leftBand) {
    if (common.LZOOM) {
      updateZoomBox();
    } else if (common.DragDrawMode) {
      updateSegmentBand();
    } else if (!common.PointClickMode) {
      // A drag in point-and-click mode draws nothing: its line band would share the polygon's.
      updateLineBand();
    }
  } else if (common.PointClickMode && SegmentBandShown && ButtonHeld == 0) {
    if (LineBandShown) XorLine(Pointer.polygonLastX, Pointer.polygonLastY, Pointer.polygonCursorX, Pointer.polygonCursorY);
    else NewPen(kBandPen);
    Pointer.polygonCursorX = PointerX;
    Pointer.polygonCursorY = PointerY;
    XorLine(Pointer.polygonLastX, Pointer.polygonLastY, PointerX, PointerY);
    LineBandShown = true;
  }
  mapHover();
}

void Shell::updateZoomBox() { updateBand(ZoomBoxShown, XorRectangle); }

void Shell::updateLineBand() { updateBand(LineBandShown, XorLine); }

void Shell::updateBand(bool& shown, void (*draw)(int, int, int, int)) {
  // Drawn again at the old corner it goes; the first copy is drawn in the band pen.
  if (shown) draw(Band.x1, Band.y1, Band.x2, Band.y2);
  else NewPen(kBandPen);
  Band.x2 = PointerX;
  Band.y2 = PointerY;
  draw(Band.x1, Band.y1, Band.x2, Band.y2);
  shown = true;
}

void Shell::updateSegmentBand() {
  if (SegmentBandShown) {
    RubberBandSegment(Band.x1, Band.y1, Band.x2, Band.y2);
  } else {
    profilePolygon().count = 0;
    NewPen(kBandPen);
  }
  Band.x2 = PointerX;
  Band.y2 = PointerY;
  RubberBandSegment(Band.x1, Band.y1, Band.x2, Band.y2);
  SegmentBandShown = true;
}

void Shell::MouseUp() {
  if (!pointerWindowServed()) {
    ButtonHeld = 0;
    return;
  }
  const StateCommon& common = stateCommon();
  const bool inSoundingWindow = CurrentWindow > 0 && CurrentWindow == common.SoundingWindow;
  const bool click = releaseIsClick(Pointer.pressTime, CurrentEvent.Time);
  Band.x2 = CurrentEvent.RelativeX;
  Band.y2 = CurrentEvent.RelativeY;
  Pointer.pageX = windowToPageX(Band.x1);
  Pointer.pageY = windowToPageY(Band.y1);
  Pointer.releasePageX = windowToPageX(Band.x2);
  Pointer.releasePageY = windowToPageY(Band.y2);
  Pointer.midPageX = 0.5f * (Pointer.pageX + Pointer.releasePageX);
  Pointer.midPageY = 0.5f * (Pointer.pageY + Pointer.releasePageY);
  WindowChoose(CurrentWindow);
  // A label drag ends here, but for a right click, which opens the label's popup.
  if (LabelDragging && !(ButtonHeld == 3 && click)) return finishLabelDrag();
  LabelDragging = false;
  if (ZoomBoxShown) {
    finishZoomBox();
  } else if (LineBandShown && !common.PointClickMode) {
    XorLine(Band.x1, Band.y1, Band.x2, Band.y2);
    if (Pointer.pressWindow == kRootWindow) completeProfile(ProfileGesture::Line);
    ButtonHeld = 0;
    LineBandShown = false;
  } else if (SegmentBandShown && !common.PointClickMode) {
    RubberBandSegment(Band.x1, Band.y1, Band.x2, Band.y2);
    if (Pointer.pressWindow == kRootWindow) completeProfile(ProfileGesture::DraggedPolygon);
    ButtonHeld = 0;
    SegmentBandShown = false;
  } else if (inSoundingWindow && Pointer.dragMoved) {
    finishModelDrag();
  } else if (ButtonHeld == 3 && click) {
    rightClick();
  } else if (ButtonHeld == 1 && click) {
    leftClick();
  }
  ButtonHeld = 0;
  // Every release in the sounding window ends an armed drag, moved or not.
  if (inSoundingWindow) {
    stateCommon().DragInProgress = false;
    Pointer.dragArmed = false;
  }
}

void Shell::leftClick() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) mapLeftClick();
  else if (CurrentWindow == common.SoundingWindow) soundingLeftClick();
  else if (CurrentWindow == common.ProfileWindow) profileLeftClick();
  else if (CurrentWindow == common.WellLogWindow) wellLogClick(false);
}

void Shell::wellLogClick(bool right) {
  // Left: the sample nearest the press becomes a boundary; right: the inner boundary nearest it goes,
  // or, with none near, the window's View Properties. The log is drawn again either way.
  if (right) {
    if (!removeWellLogBoundary(WellLog, WellLogFrames[1], Pointer.pageY)) return ViewPropertiesCommand();
    WellLog.Saved = kFalse;
  } else if (insertWellLogBoundary(WellLog, nearestWellLogSample(WellLog, WellLogFrames[0], Pointer.pageY))) {
    WellLog.Saved = kFalse;
  }
  ExposeWindow();
}

}  // namespace orva
