#pragma once
// Zooming a plot frame to a rectangle dragged with the mouse.

#include "util/plot_frame.h"

namespace orva {

// New data ranges from the rectangle with corners (ix1, iy1) and (ix2, iy2) in window units
// (0..10000, y downwards), in either order: the corners become page inches and then data values
// through the frame. A linear axis gets the NiceScale of that range, kept decreasing when its step
// was negative. A logarithmic axis gets whole decades: those the range reaches into, or, when
// that would be every decade shown (a box reaching into each of them, which would zoom nothing),
// its ends rounded to the nearest decade, at least one decade. Each axis keeps its length on the
// page (count * inches per division), and the derived words are brought up to date
// (SetPlotScales).
void ZoomFrame(int ix1, int iy1, int ix2, int iy2, PlotFrame& frame);
// The same for the x axis alone, between pointer x positions ix1 and ix2; only the x axis's derived
// words are brought up to date (SetFrameScaleX).
void ZoomFrameX(int ix1, int ix2, PlotFrame& frame);
// The same for the y axis alone, between pointer y positions iy1 and iy2.
void ZoomFrameY(int iy1, int iy2, PlotFrame& frame);

// Whether two frames show other ranges: on either axis another count, lowest decade or minor
// count, start, step or length per division (a zoom that changes none of them changes nothing).
bool showsOtherRanges(const PlotFrame& a, const PlotFrame& b);

}  // namespace orva
