#pragma once
// The box of a plot frame with its ticks, tick labels and minor ticks, and the decimals of a
// plotted number. Drawn through PlotPen in frame-relative page inches after the frame's origin
// has been made the plotting origin, in whatever pen is current.

#include "util/plot_frame.h"

#include <cstdint>
#include <limits>

namespace orva {

// The most divisions (or decades) an axis may have to be drawn, and the most minor subdivisions
// that get ticks: more is no drawing on a 10-inch page, and the work stays bounded whatever a
// frame read from a file holds.
inline constexpr int kMostAxisDivisions = 1000;
inline constexpr int kMostMinorTicks = 100;

// True when a division count, of either sign, is within kMostAxisDivisions.
constexpr bool drawableDivisions(std::int32_t count) {
  return count >= -kMostAxisDivisions && count <= kMostAxisDivisions;
}

// The x range, frame-relative inches, that the labels of a frame's bottom and top axes keep
// within besides the page: a panel drawn beside another keeps its labels off the other's.
struct XLabelRoom {
  float left = -std::numeric_limits<float>::infinity();
  float right = std::numeric_limits<float>::infinity();
};

// The frame's box, ticks and labels:
// - division counts: a negative count is a switch and is made positive (written back): a negative
//   y count puts the y labels on both sides and leaves out the right side's inner ticks; a
//   negative x count leaves out the horizontal frame lines (with the right side's inner ticks);
// - nothing is drawn when an axis length (count times inches per division) is not a positive
//   finite number, or a count exceeds kMostAxisDivisions;
// - a frame over 12 x 7 inches gets every frame line doubled 0.01 inch to the right or above,
//   unless SingleOutline is set;
// - ticks: inner ticks hang from the top edge and reach left from the right edge; the annotated
//   sides (AnnotateBottom, ...) get outward ticks with number labels (linear axes) or decade labels
//   (a step of 0), whose text height is the tick length t (0.035 sqrt(area), limited by
//   TickLengthLimit when LimitTicks is set and by a fifth of a division, 0.12 when below 0.1);
// - LeftLabelExtent and RightLabelExtent are lowered and raised, from the values the caller left
//   in them, to the vertical lines and the y labels; BottomLabelExtent receives the lowest y of the
//   x labels below the frame, as the screen draws them (lower than asked where its text floor lifts
//   them), and the reference y of labels above it;
// - the x labels stay within the room given and 0.05 inch inside the page's edges, as drawn.
void DrawAxes(PlotFrame& frame, XLabelRoom room = {});

// How far above the frame's top edge (inches) DrawAxes's labels reach when it annotates the top;
// 0 when it does not, or draws nothing.
float TopLabelsHeight(const PlotFrame& frame);

// Decimals for a plotted number: -1 when |value| is 0 or a whole number, else 0 from 100 up, 1
// from 10, 2 from 1, 3 below.
int NumberDecimals(float value);

}  // namespace orva
