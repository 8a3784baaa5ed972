#pragma once
// Page points of the pen plotter and the pixels of the current surface, and a box filled between
// two pixels.

namespace orva {

// SetPixelScale(sx, sy) with both positive scales page points by (sx, sy) on their way to pixels
// (and divides them on the way back); otherwise it switches that scale off. Initialisation of the
// plotter leaves it as it is.
void SetPixelScale(float sx, float sy);
// The page point (relative to the plotting origin) of the centre of pixel (ix, iy): the toolkit
// point (IGrPixelToUnits) divided by the plotting factor, the origin subtracted, then divided by
// the pixel scale when it is on.
void PixelToPage(float& x, float& y, int ix, int iy);
// The pixel of a page point: multiplied by the pixel scale when it is on, origin added, factor
// applied, then IGrUnitsToPixel.
void PageToPixel(float x, float y, int& ix, int& iy);
// The same with the factor applied before the origin is added, and without the pixel scale.
void PageToPixelAlt(float x, float y, int& ix, int& iy);

// The box between pixels (ix1, iy1) and (ix2, iy2) filled solid in the colour (a palette number),
// in drawing mode "E" when xorMode is set, else "N"; drawing mode "N" afterwards. Its corners are
// the page points of (ix1, iy2) and (ix2, iy1) (FillBox, width their x distance).
void FillPixelBox(int ix1, int iy1, int ix2, int iy2, int colour, bool xorMode);

}  // namespace orva
