#pragma once
// Solid lines wider than a pixel written straight into an RGB32 image, span by span: the pixels
// whose centres lie inside the band of the pen's width around the path through the points' pixel
// centres, as Qt strokes such a pen: flat at the ends, mitred at the corners with the miter cut
// off two widths beyond the corner; a centre on the band's top or left side outside, on its bottom
// or right side inside. Like a thin line, each line covers the centre of its start pixel and not
// that of its end pixel, whichever way it runs. Each pixel is combined once however many pieces of
// the band cover it, so that exclusive-or drawing inverts a corner once. Only the part inside the
// image is visited.

#include "platform/qt/canvas_drawing.h"

#include <QImage>

#include <span>

namespace orva::platform {

// The connected lines through the points, `width` pixels wide, in colour `qtRgb` (0xAARRGGBB).
void drawWideLines(QImage& image, std::span<const Pixel> points, int width, unsigned int qtRgb, RasterOp op);

}  // namespace orva::platform
