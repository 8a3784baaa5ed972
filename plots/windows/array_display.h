#pragma once
// The array display window: one pair of arrays, times against received voltages, as a curve in a
// child window of its own (menu 30042, toolbar 30113) with its own message loop and printing. Its
// number and geometry are StateCommon's (ArrayWindow, ArrayX, ...), kept for the run like the
// other child windows'. The frame is the caller's: its origin, its axes' lengths and annotated
// sides place the plot on the page.

#include "util/plot_frame.h"

#include <span>
#include <string_view>

namespace orva {

// Scaling: x logarithmic over the decades of the x values' magnitudes (at least one); y linear
// on a NiceScale of the y values, or over the decades of their magnitudes when the frame's y axis
// is logarithmic. Each axis keeps the length it had (divisions times inches per division).
void ArrayDisplayScale(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                       PlotFrame& frame);
// Opening: the window, captioned "Array [" + the title without trailing blanks + "]", with five
// status-bar parts of the root window's widths, activated; when open it is only made current.
void ArrayDisplayOpen(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                      PlotFrame& frame);
// Drawing into the current destination: the frame's box filled white, its axes, the title above
// it, "Received Voltage (nV/m^2)" and "Time (Sec)", the report title and the curve in the log pen.
void ArrayDisplayDraw(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                      PlotFrame& frame);
// Closing: the geometry kept (position and size only in the normal state), the window closed, the
// root window current, ArrayWindow -1.
void ArrayDisplayClose(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                       PlotFrame& frame);

// Scales, opens and draws the window, then runs its loop until it is closed: OK (40186), Close
// (40075), Cancel (40140) and its close box end it; Print (40022) hands the hardcopy options the
// printer geometry (IPRWIDTH, IPRHEIGHT, IPRXSHIFT, IPRYSHIFT), and after OK keeps what they give
// back, draws the plot into a hardcopy and redraws the window; its exposes and resizes redraw it.
// Commands and close boxes of other windows are not taken for its own.
void ArrayDisplay(std::string_view title, std::span<const float> x, std::span<const float> y, int n,
                  PlotFrame& frame);

}  // namespace orva
