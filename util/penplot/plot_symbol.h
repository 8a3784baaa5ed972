#pragma once
// One plotted symbol in the symbol style of a frame, and the size and form the curves give it.

#include "util/plot_frame.h"

namespace orva {

// The symbol at page point (x, y) (relative to the plotting origin) with half sizes halfWidth and
// halfHeight, in the frame's style (SymbolStyle): 1 square, 2 diamond (corners at the side
// midpoints), 3 plus, 4 diagonal cross, 5 square and cross, 6 diamond and square, 7 plus and
// diamond, 8 cross and plus, 9 triangle on a base at y - halfHeight with its apex at the top
// middle, 10 triangle hanging from y + 2 halfHeight with its apex at (x, y), 11 triangle on a
// base at x - 2 halfWidth with its apex at (x, y); any other style a square, or a diamond when
// alternative is set. Drawn with pen moves; the pen ends at (x, y) with a pen-up move.
void PlotSymbol(float x, float y, float halfWidth, float halfHeight, bool alternative, const PlotFrame& frame);
// The same shapes drawn through ClippedPlot: clipped to the library clip window while it is active.
void PlotSymbolClipped(float x, float y, float halfWidth, float halfHeight, bool alternative, PlotFrame& frame);

// The symbol size factor of the curves (one for the process): the half size of a symbol per inch
// of the side of a square window as large as the frame's clip window. SymbolFactor gives 0.01
// while the factor set is not positive (as before the first SetSymbolFactor).
void SetSymbolFactor(float factor);
float SymbolFactor();

// The symbol half size of a frame: min(0.03, SymbolFactor() sqrt(area of its clip window)).
float frameSymbolSize(const PlotFrame& frame);
// Whether a point of data y gets the alternative symbol: a negative y on a logarithmic y axis, or
// the frame's AlternateSymbols.
bool alternativeSymbol(float y, const PlotFrame& frame);

}  // namespace orva
