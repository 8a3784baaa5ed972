#pragma once
// User units, the graphics area and the clip rectangle, and the transforms between user units and
// device pixels. The area is a part of the drawing surface given in fractions 0..1; user units
// map onto it; the clip rectangle is normally the area's device rectangle. The transforms use
// the clip rectangle, so nothing may be transformed while a routine has narrowed it.

namespace orva {

// User-unit values at the area's left, bottom, right and top. An axis whose high value is not
// above its low value, or that is not a finite range, falls back to 0..1 with error 16; the
// other axis keeps its values.
void IGrUnits(float x0, float y0, float x1, float y1);

// The graphics area in fractions of the surface: valid per axis when 0 <= low < 1, 0 < high <= 1
// and high > low; otherwise that axis becomes 0..1 with error 44 and the area is applied anyway.
void IGrArea(float x0, float y0, float x1, float y1);

// Sets the clip rectangle in device pixels, limited to the surface, and sends opcode 24 to the
// screen side.
void YYClipSet(float x0, float y0, float x1, float y1);

// User units to device pixels and back, for orientations 0, 90, 180 and 270; any other
// orientation leaves the outputs untouched.
void YYUnitsToDevice(float x, float y, float& dx, float& dy);
void YYDeviceToUnits(float dx, float dy, float& x, float& y);

// The centre of pixel (ix, iy) in user units; a non-zero fromTop counts rows from the top.
void IGrPixelToUnits(int ix, int iy, float& x, float& y, int fromTop = 0);
// The pixel of a user position: a negative device position has 0.999 subtracted before the
// truncation, so a position half a pixel left of the surface gives -1.
void IGrUnitsToPixel(float x, float y, int& ix, int& iy, int fromTop = 0);

}  // namespace orva
