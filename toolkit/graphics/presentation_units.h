#pragma once
// Data values to graphics user units through the plot frame, the missing-value test, and the
// bracket every presentation drawing routine runs inside.

namespace orva {

// A data value to graphics user units: its fraction of the data range (or of the logarithmic
// range while that scale is active) placed in the frame between frameLeft and frameRight of the
// user units' width (Y: frameBottom, frameTop of the height).
float YYPgUnitsX(float x);
float YYPgUnitsY(float y);
// Both at once.
void YYPgUnitsXY(float x, float y, float& ux, float& uy);

// False for a value that is not finite, and for the missing value while the missing-value test
// is on; true otherwise. Grid nodes that are not defined are holes in a plot.
bool YYPgValueDefined(float v);

// Opens the bracket: with preserve on, the plot frame becomes the graphics area (user units
// keeping their place on the surface, for the orientations 0, 90, 180 and 270) and the frame
// 0..1, so drawing is clipped to it; always keeps the attributes (YYGraphicsStateSave 0), the
// outline switch, the horizontal text justification and the text slant.
void YYPgStateSave();
// Closes it: area, units and frame back when preserve is on; the kept attributes back always.
void YYPgStateRestore();

// A new graphics area (surface fractions) that keeps every user coordinate in its place on the
// surface; the text reference sizes stay tied to the old area. Another orientation than 0, 90,
// 180 and 270 only sets the area.
void YYAreaKeepUnits(float x0, float y0, float x1, float y1);

}  // namespace orva
