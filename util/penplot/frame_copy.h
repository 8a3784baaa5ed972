#pragma once
// Copying one axis of a plot frame into another frame, and whole frames onto linear axes.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The x axis: origin, inches per division, start, step, division count, lowest decade, offset,
// scale and the logarithmic switch.
void CopyFrameX(PlotFrame& destination, const PlotFrame& source);
// The y counterparts, and the two reserved words as well.
void CopyFrameY(PlotFrame& destination, const PlotFrame& source);
// The nine axis words of the source's y axis into the destination's x axis, and the other way.
void CopyFrameYToX(PlotFrame& destination, const PlotFrame& source);
void CopyFrameXToY(PlotFrame& destination, const PlotFrame& source);

// The scale words of both axes (inches per division, start, step, offset, scale, division count,
// lowest decade or minor subdivisions) into one save slot of the library, and back into a frame.
// Restoring before anything was saved leaves the frame as it is.
void SaveFrameAxes(const PlotFrame& frame);
void RestoreFrameAxes(PlotFrame& frame);

// Copies the first n frames (n cut to both spans). An axis that is logarithmic in the source is
// linear in the copy, over the decimal logarithms of its values: start = its lowest decade, step
// 1, the switch cleared, so that values given as logarithms plot where the data did. The copies'
// derived words are then brought up to date (SetPlotScales).
void CopyPlotFrames(std::span<PlotFrame> destination, std::span<const PlotFrame> source, int n);

}  // namespace orva
