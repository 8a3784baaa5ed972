#pragma once
// The library clip window and pen moves clipped to it. The window is process-wide, in
// frame-relative page inches (relative to the plotting origin), with an "active" switch (lines
// are clipped) and a "disabled" switch (the dashed curves ignore every window); both are off at
// the start.

#include "util/plot_frame.h"

namespace orva {

struct LibraryClipWindow {
  float xLow = 0.0f;
  float xHigh = 0.0f;
  float yLow = 0.0f;
  float yHigh = 0.0f;
  bool active = false;
  bool disabled = false;
  // The point of the last clipped pen move and whether it lay inside the window.
  float lastX = 0.0f;
  float lastY = 0.0f;
  bool lastInside = false;
};

LibraryClipWindow& libraryClipWindow();

// Stores the window, switches it active and clears the disabled switch.
void SetClipWindow(float xLow, float xHigh, float yLow, float yHigh);
// Clears the active switch and sets the disabled switch.
void ClearClipWindow();

// PlotPen through the clip window while it is active: a pen-up move (3) happens only to a point
// inside the window (bounds included); a pen-down move (2) draws the part of the segment from the
// last point that lies in the window, with a pen-up move to where it enters when the last point
// was outside. A segment with an end that is not finite draws nothing. Other pens, or any pen
// while the window is not active, go straight to PlotPen (negative pens with the frame's origin
// words as the origin pair); pen 1 also switches the window off.
void ClippedPlot(float x, float y, int pen, PlotFrame& frame);

}  // namespace orva
