#pragma once
// Symbols at data points through a plot frame (the frame's origin made the plotting origin first,
// as for PlotCurve). The half size of a symbol is the frame's (frameSymbolSize) unless said
// otherwise.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The frame's symbol style word.
void SetSymbolStyle(int style, PlotFrame& frame);

// PlotCurve with symbols, for one point or the first n points.
void PlotPointSymbol(float x, float y, PlotFrame& frame);
void PlotSymbols(std::span<const float> x, std::span<const float> y, int n, PlotFrame& frame);

// A symbol at each of the first n points (n cut to the arrays) that lies in the frame's clip
// window, bounds included; the alternative symbol as PlotCurve chooses it.
void PlotSymbolsAt(std::span<const float> x, std::span<const float> y, int n, const PlotFrame& frame);
// The same, each symbol in the pen of its point (pens, one per point; a pen outside 0..15 keeps
// the pen before), or in pens 0..14 in turn (every pen that shows on the white page). The pen
// colour is selected again afterwards.
void PlotSymbolsPenList(std::span<const float> x, std::span<const float> y, std::span<const int> pens, int n,
                        const PlotFrame& frame);
void PlotSymbolsCycledPens(std::span<const float> x, std::span<const float> y, int n, const PlotFrame& frame);
// The same with error bars for symbols: style 4 (a diagonal cross) where marks is set, else the
// frame's style; half width 0.025 inch; half height from the percentage error err of the point:
// log10(1 + 0.01 err) decades on a logarithmic y axis (times the y scale when positive), err times
// the magnitude of the y scale on a linear one, at least 0.025 inch, and 0.025 inch when err <= 0.
void PlotErrorSymbols(std::span<const float> x, std::span<const float> y, std::span<const float> err,
                      std::span<const bool> marks, int n, const PlotFrame& frame);

}  // namespace orva
