#pragma once
// Drawing the user's plot labels (util/plot_labels.h): a text in a white box at a data point of
// the owner's plot, with a leader line to its arrow tip when the tip is not the centre.

#include "util/plot_frame.h"

namespace orva {

// Owners of labels (IWINDOW); the model-suite plots use their window's number plus 1000.
inline constexpr int kLabelOwnerMap = 1;
inline constexpr int kLabelOwnerDataPlot = 2;
inline constexpr int kLabelOwnerModelPlot = 3;
inline constexpr int kLabelOwnerWellLog = 4;

inline constexpr int kNewLabelPen = 3;      // "Light Magenta"
inline constexpr int kLabelOutlinePen = 7;  // "Green": the outline of a label being dragged

// Selects pen 3, then draws every label of the owner in its own pen (DrawLabel).
void DrawPlotLabels(int owner, PlotFrame& frame);

// Label index (1..count; others draw nothing) through the frame, after making the frame's origin
// the plotting origin; a negative height is made positive. Normal: a white box (when the box and
// the text have a size), the text fitted to the box's width and placed centred, or at the side
// away from the arrow, then the arrow. Outline: the box outline (a symbol of the frame's style)
// and the arrow in exclusive-or in pen 7, so that drawing it twice removes it.
void DrawLabel(int index, bool outline, PlotFrame& frame);

}  // namespace orva
