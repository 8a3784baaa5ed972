#pragma once
// Where a plot label lies on the page through its owner's frame, for drawing and hit test alike.
// A label's width (WDLAB) and height (HILAB) are data units on a linear axis and decades on a
// logarithmic one; the box drawn, the box the pointer hits and the size the label dragging
// writes therefore agree on either kind of axis.

#include "util/plot_frame.h"
#include "util/plot_labels.h"

namespace orva {

// A page point in frame-relative inches.
struct LabelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The page point of label slot i (0-based) moved from its centre by fx widths and fy heights
// (fx = fy = 0: the centre; +-1/2: the sides).
LabelPoint labelPoint(const PlotLabels& labels, int i, float fx, float fy, const PlotFrame& frame);
// The page point of its arrow tip.
LabelPoint labelTip(const PlotLabels& labels, int i, const PlotFrame& frame);
// Half the box width and the box height, inches, never negative.
float labelHalfWidth(const PlotLabels& labels, int i, const PlotFrame& frame);
float labelHeight(const PlotLabels& labels, int i, const PlotFrame& frame);
// True when the tip differs from the centre by more than 1e-4 on either axis.
bool labelHasArrow(const PlotLabels& labels, int i);
// The label slots in use: LabelCount held to 0..kPlotLabelSlots.
int labelsInUse(const PlotLabels& labels);

}  // namespace orva
