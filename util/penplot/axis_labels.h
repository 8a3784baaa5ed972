#pragma once
// The tick labels of DrawAxes, one routine per kind of axis. Each starts at an axis point (x, y)
// in frame-relative inches (the frame's origin, or the edge the labels run along), draws the major
// ticks of length tick (positive: outward to the bottom or to the left; negative: to the top or to
// the right) with their labels of text height h, then the minor ticks of half length, from the
// axis words of the frame, and widens the frame's label extents (words 13 to 15).

#include "util/penplot/frame_axes.h"
#include "util/plot_frame.h"

namespace orva {

// Numbers on a linear x axis: start + k step with minor subdivisions, start step^k (a geometric
// axis) without; on an axis whose labels all lie below 0.01, in thousandths with the suffix "m";
// trailing zeros dropped; labels spaced so that they do not overlap (only odd positions on an axis
// of more than nine divisions without minor subdivisions), centred on their ticks as drawn and kept
// on the page and in the room.
void LinearXLabels(float x, float y, float tick, float h, PlotFrame& frame, XLabelRoom room = {});
// Decades on a logarithmic x axis: 0.001 to 1000 as plain numbers, other decades as "10" with
// the exponent raised right after it (placed by the widths the current device draws), kept on the
// page and in the room; a label that would run into the one before it is left out.
void LogXLabels(float x, float y, float tick, float h, PlotFrame& frame, XLabelRoom room = {});
// The x range (frame-relative inches) within the room and 0.05 inch inside the page's edges (the
// screen leaves out the characters of a text that reaches its last pixel).
struct RoomOnPage {
  float left = 0.0f;
  float right = 0.0f;
};
RoomOnPage roomOnPage(const XLabelRoom& room);
// The start of a level text width inches wide that would start at left, moved into the range as
// little as it takes (to the range's start where the range is narrower than the text).
float placedLeft(float left, float width, const RoomOnPage& range);
// How far above a horizontal axis (inches) the labels LinearXLabels or LogXLabels (by the
// frame's x step) draw above it reach, for a tick of that length (positive) and text height h.
float XLabelsHeightAbove(const PlotFrame& frame, float tick, float h);
// Numbers at the ticks of a linear y axis (no suffix); a label that would run into the one before
// it (by their heights as drawn: the screen's text floor on a short axis) is left out.
void LinearYLabels(float x, float y, float tick, float h, PlotFrame& frame);
// Decades on a logarithmic y axis, written as on an x axis; left of the axis the labels end a gap
// before the ticks; a label that would run into the one before it is left out.
void LogYLabels(float x, float y, float tick, float h, PlotFrame& frame);

}  // namespace orva
