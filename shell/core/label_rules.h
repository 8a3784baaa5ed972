#pragma once
// The rules of placing plot labels with the mouse that need no window: the cursor of each part of a
// label, what the pointer does to a dragged label (its arrow tip, its size by a corner or side, its
// body), the size a new label takes and where Add Arrow puts the tip. Label indices are 1-based.
// Pure routines over a PlotLabels record.

#include "util/plot_frame.h"
#include "util/plot_labels.h"

namespace orva {

// The part of a label under the pointer: testlab's handle (0 body, +1 or -1 a corner, 2 the left or
// right side, -2 the top or bottom side) and whether the hit is the arrow tip.
struct LabelGrip {
  int edge = 0;
  bool arrowTip = false;
};

// The cursor shown over a label part: corners 9 and 10, left or right side 8, top or bottom side 7,
// body or arrow tip 6.
int labelGripCursor(const LabelGrip& grip);

// True when the label's tip equals its centre on both axes (RealsEqual): it has no arrow.
bool labelTipAtCentre(const PlotLabels& labels, int index);

// The pointer (x, y, data units of the label's frame) applied to a dragged label: the arrow tip
// goes to the pointer; a corner sets width and height, a side one of them, to twice the pointer's
// distance from the centre (decades on a logarithmic axis, so the box drawn follows the pointer);
// the body is centred on the pointer, and takes its tip along when it had no arrow at the press.
void applyPointerToLabel(PlotLabels& labels, int index, const LabelGrip& grip, bool hadNoArrow, float x, float y,
                         const PlotFrame& frame);

// The right-button body drag: every label moves by the offset that centres this one on the pointer;
// a label without an arrow takes its tip along.
void moveEveryLabel(PlotLabels& labels, int index, float x, float y);

// The size of new label n of the owner: 0.2 of a y division (a decade on a logarithmic axis) high and 0.3 of the x decades (log)
// or one x division wide, unless an earlier label of the same owner has a size: then the size of
// the earliest such label.
void sizeNewLabel(PlotLabels& labels, int index, int owner, const PlotFrame& frame);

// Add Arrow: the tip three quarters of the width left of the centre and half the height below it
// (plain subtraction, also on a logarithmic axis).
void addLabelArrow(PlotLabels& labels, int index);

}  // namespace orva
