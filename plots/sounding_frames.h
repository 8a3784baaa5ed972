#pragma once
// The layout of the sounding window's frames on the 10 x 8 inch page: one or two data panels on
// the left (the whole width with the model on the data plot), one or two model panels on the
// right. The ranges come first (the abscissa, data-axis and model plot ranges), then the layout,
// which divides each axis's length by its count; the scales are derived as the frames are drawn.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The data frames (two at most are laid out): the x axis of frame 1 from ModelValueRange; one
// panel per component when the sounding's NumGraphs equals its NumComponents (frame k a copy of
// frame 1 with the y axis of component k), else every component in frame 1 (6 in high). Frame 1 at
// (1.25, 1.25), 5 in wide (8.5 with LMODONDAT), 6 in high, or 4 in high from y 3.25 with a second
// panel; MT and CSMT with their own model panels run leftward from x 6.25. Frame 2 lies 2 in high
// from y 1.25 under it (3 in high when there is no second panel). Frame 1 annotates its left side,
// and its bottom only when it is the only panel; frame 2 its bottom and left. The sounding's and
// the twin's NumParams are raised to 1 where they are 0 or less. A failed SCALE_Y is shown once as
// "ALLOCATION ERROR IN SCALE_Y" after all frames are laid out. The model frames are not used.
void SetDataFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames);

// SetDataFrames once the abscissa axis of data frame 1 (ModelValueRange) is in place: soundings of
// the same abscissae and model (the stations of an imported survey line) take that axis from one
// of them.
void SetDataFramesOverAbscissae(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames);

// Whether a data frame shows nothing of the computed synthetic curve, its values lying wholly outside
// the frame's value axis (syntheticOutsideFrame, for the components each frame shows): the response
// of a model far from the data. The data frames then take it in by SetDataFrames.
bool syntheticOutsideDataFrames(SoundingRecord& sounding, std::span<const PlotFrame> dataFrames);

// What every route that computes a response does before drawing it: the data frames scaled afresh
// (SetDataFrames) when the synthetic curve lies wholly outside one of them, else left as they are.
void takeInSyntheticCurve(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                          std::span<PlotFrame> modelFrames);

// The model frames' ranges (PlotRanges: the layered model alone with LAYERED, the twin's smooth
// model alone with LSMOOTH when the twin has one, else the twin's then widened by the sounding's)
// and their layout (LayoutModelFrames with a panel per property while the IP layer count is
// positive, else one). The data frames are not used.
void SetModelFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames);

// Lays out model frame 1 at x 7.25, 2.5 in wide, or with n >= 2 two frames of 1.25 in at x 7.25
// and 8.5 (frame 2 annotates its bottom only); depth runs down over 6 in between y 7.25 and 1.25:
// a logarithmic depth axis from the origin at 7.25 downward, a linear one turned in place (start
// moved to the deepest value at the origin, y 1.25, and the step negated), so the layout follows
// fresh ranges. Frames beyond the span are left alone.
void LayoutModelFrames(std::span<PlotFrame> modelFrames, int panelCount);

}  // namespace orva
