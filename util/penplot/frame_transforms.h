#pragma once
// The arithmetic of plot frames (util/plot_frame.h): data values to page inches and back, the
// derived words, and whether a data point lies in a frame's ranges. Single precision throughout,
// as the frame's words are.
//
// Frame-relative page positions are inches from the frame's origin: what a plot draws after
// making that origin the plotting origin (PlotPen with -3). Absolute page positions are inches
// from the page's lower left corner, as a mouse position converted from window units is.

#include "util/plot_frame.h"

namespace orva {

// The frame-relative x of a data value: 0 for a NaN; on a logarithmic axis
// XOffset + log10(|v| + 1e-20) * XInchesPerUnit (times XScale when XScale > 0), so 0 lies about
// 20 decades below 1 and a negative value at its magnitude; on a linear axis XOffset + XScale * v.
float DataToPaperX(float value, const PlotFrame& frame);
// The same with the y words.
float DataToPaperY(float value, const PlotFrame& frame);
// Both: (px, py) = (DataToPaperX(x), DataToPaperY(y)).
void DataToPaper(float x, float y, float& px, float& py, const PlotFrame& frame);

// The data x at absolute page x: t = p - XOffset - XOrigin; logarithmic axis
// 10^(t / XInchesPerUnit) (divided once more by XScale when XScale > 0); linear axis t / XScale.
float PaperToDataX(float p, const PlotFrame& frame);
// The same with the y words.
float PaperToDataY(float p, const PlotFrame& frame);
// The data points under two pointer positions in window units (0..10000, y downwards): each
// position as absolute page inches, then PaperToDataX/Y; the two are not ordered.
void ScreenToData(int ix1, int iy1, int ix2, int iy2, float& x1, float& y1, float& x2, float& y2,
                  const PlotFrame& frame);

// Data units per page inch along each axis: step / inches per division; 1 on a logarithmic axis.
void FrameUnitsPerInch(float& ux, float& uy, const PlotFrame& frame);

// Derives the offset, scale and clip window of the x axis from its other words: logarithmic
// scale 1, offset -(lowest decade * inches per decade); linear scale = inches per division /
// step, offset -(start * scale). With the axis end e = divisions * inches per division the clip
// window runs from -0.001 to e + 0.001, or on a reversed axis (negative inches per division)
// from e - 0.001 to 0.001.
void SetFrameScaleX(PlotFrame& frame);
// The same for y; a reversed y axis clips from e + 0.001 to -0.001.
void SetFrameScaleY(PlotFrame& frame);
// Both, x first.
void SetPlotScales(PlotFrame& frame);

// True when the page position (relative to the frame's origin) lies inside the frame's clip
// window in x (y): in the window widened by 0.001 in on both sides, bounds included, so that a
// position computed for the end of an axis is inside whatever its rounding.
bool insideClipWindowX(float p, const PlotFrame& frame);
bool insideClipWindowY(float p, const PlotFrame& frame);

// True when x lies in the x range and y in the y range, bounds included: a logarithmic axis
// spans 10^k to 10^(k + divisions) (k the lowest decade), a linear one its start to start +
// divisions * step, either way for a negative step.
bool InPlotRange(float x, float y, const PlotFrame& frame);

}  // namespace orva
