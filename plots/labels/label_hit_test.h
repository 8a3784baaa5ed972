#pragma once
// Finding the plot label, or the side, corner or arrow tip of one, under the mouse pointer.

#include "util/plot_frame.h"

namespace orva {

// The caller's starting values of index and distance: no label, 0.05 inch tolerance.
inline constexpr float kLabelHitTolerance = 0.05f;

// Handles of a hit label (handle).
inline constexpr int kLabelBodyHit = 0;
inline constexpr int kLabelSideHit = 2;     // left or right side
inline constexpr int kLabelEdgeHit = -2;    // bottom or top side
inline constexpr int kArrowTipHit = -1;     // tipHit

// Hit test at the pointer (ix, iy, window units 0..10000, y downwards) among the labels of the
// owner, through frame. Finds nothing when there are no labels or StateCommon::LabelsShown is
// false. For each label in order, with distances in page inches: the pointer strictly inside the
// box takes the label (the first one, or a later one whose centre is nearer than the distance so
// far); then the nearest side midpoint nearer than the distance (handle 2 left or right, -2 bottom
// or top), any corner nearer (handle 1 for lower left and upper right in data terms, -1 for the
// other two, the sign reversed when the frame's y step is negative) and the arrow tip (tipHit -1,
// handle 0). Each taking sets index, distance (the hit's distance, when nearer), frameCopy (the
// frame), tipHit and handle. A label whose centre is no number, or maps to no number, is reported
// ("nan in testlab 1", "nan in testlab 2") and passed over.
void testlab(int& index, float& distance, int ix, int iy, const PlotFrame& frame, PlotFrame& frameCopy, int& tipHit,
             int& handle, int owner);

}  // namespace orva
