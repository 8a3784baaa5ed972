// Plot labels under the mouse in the windows that show them (the station map, the sounding
// window's data plot and the model-suite window's plot): the hover that finds the label, side,
// corner or arrow tip under the pointer and draws it highlighted in exclusive-or, the press that
// takes it, the drag (shown as it goes in the suite window) and the release that moves it,
// resizes it or moves its arrow tip. A window without labels drops what another window picked.

#include "data/state_common.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_geometry.h"
#include "plots/labels/label_hit_test.h"
#include "shell/core/label_rules.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "suite/suite_state.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/window_units.h"
#include "util/plot_labels.h"

namespace orva {

PlotFrame* Shell::labelFrameOf(int window) {
  if (window == kRootWindow) return &MapFrame;
  if (window > 0 && window == stateCommon().SoundingWindow) return &DataFrames[0];
  if (window > 0 && window == stateCommon().SuiteWindow) return &suiteState().frames.label[0];
  return nullptr;
}

int Shell::labelOwnerOf(int window) const {
  if (window == kRootWindow) return kLabelOwnerMap;
  // The suite's labels are owned by its window's number.
  if (window > 0 && window == stateCommon().SuiteWindow) return window;
  return kLabelOwnerDataPlot;
}

void Shell::dropLabelHighlight() {
  // Drawn a second time in its own window the highlight goes; a window closed meanwhile took it along.
  const int label = Pointer.labelHighlighted;
  Pointer.labelHighlighted = 0;
  const int window = Pointer.labelHighlightWindow;
  if (label <= 0 || label > labelsInUse(plotLabels())) return;
  if (window != kRootWindow && (window <= 0 || !windowIsOpen(window))) return;
  WindowChoose(window);
  DrawLabel(label, true, Pointer.labelHighlightFrame);
  WindowChoose(CurrentWindow);
}

void Shell::labelHover() {
  PlotFrame* frame = labelFrameOf(CurrentWindow);
  if (frame == nullptr) {
    if (!LabelDragging) LabelUnderCursor = 0;
    if (Pointer.labelHighlighted > 0) dropLabelHighlight();
    return;
  }
  if (!LabelDragging) {
    LabelUnderCursor = 0;
    if (!LineBandShown && !ZoomBoxShown) {
      float distance = kLabelHitTolerance;
      int tipHit = 0;
      int edge = 0;
      testlab(LabelUnderCursor, distance, PointerX, PointerY, *frame, Pointer.labelFrame, tipHit, edge,
              labelOwnerOf(CurrentWindow));
      Pointer.labelGrip = {edge, tipHit == kArrowTipHit};
    }
  }
  if (LabelUnderCursor <= 0) {
    if (Pointer.labelHighlighted > 0) {
      WCursorShape(kArrowCursorShape);
      dropLabelHighlight();
    }
    return;
  }
  if (Pointer.labelHighlighted > 0 && Pointer.labelHighlighted != LabelUnderCursor) dropLabelHighlight();
  WCursorShape(labelGripCursor(Pointer.labelGrip));
  if (Pointer.labelHighlighted == 0) {
    DrawLabel(LabelUnderCursor, true, Pointer.labelFrame);
    Pointer.labelHighlighted = LabelUnderCursor;
    Pointer.labelHighlightFrame = Pointer.labelFrame;
    Pointer.labelHighlightWindow = CurrentWindow;
  }
}

void Shell::labelPress() {
  LabelDragging = true;
  Pointer.labelHadNoArrow = labelTipAtCentre(plotLabels(), LabelUnderCursor);
}

void Shell::dragLabelStep() {
  PlotLabels& labels = plotLabels();
  const int label = LabelUnderCursor;
  if (label <= 0 || label > labelsInUse(labels) || Pointer.labelHighlighted != label) return;
  // The highlight drawn again where it was goes; the label follows the pointer and is shown there.
  PlotFrame& frame = Pointer.labelFrame;
  DrawLabel(label, true, frame);
  applyPointerToLabel(labels, label, Pointer.labelGrip, Pointer.labelHadNoArrow,
                      PaperToDataX(windowToPageX(PointerX), frame), PaperToDataY(windowToPageY(PointerY), frame), frame);
  DrawLabel(label, true, frame);
  Database.Saved = false;
}

void Shell::finishLabelDrag() {
  PlotLabels& labels = plotLabels();
  const int label = LabelUnderCursor;
  if (label > 0 && label <= labelsInUse(labels)) {
    const PlotFrame& frame = Pointer.labelFrame;
    const float x = PaperToDataX(windowToPageX(PointerX), frame);
    const float y = PaperToDataY(windowToPageY(PointerY), frame);
    const bool body = !Pointer.labelGrip.arrowTip && Pointer.labelGrip.edge == 0;
    if (body && ButtonHeld == 3) moveEveryLabel(labels, label, x, y);
    else applyPointerToLabel(labels, label, Pointer.labelGrip, Pointer.labelHadNoArrow, x, y, frame);
    Database.Saved = false;
  }
  endLabelCommand();
  ButtonHeld = 0;
  LabelDragging = false;
}

void Shell::endLabelCommand() {
  // The window drawn afresh holds no highlight.
  ExposeWindow();
  Pointer.labelHighlighted = 0;
  WCursorShape(kArrowCursorShape);
  LabelUnderCursor = 0;
}

}  // namespace orva
