#pragma once
// One-pixel lines written straight into an RGB32 image, pixel by pixel: the pixels a pen visits
// moving from one point to another, the last left out, in the order of the move, so that a line
// and its reverse differ only at their ends and a dash pattern starts where the pen starts. Only
// the part inside the image (and the clip box) is visited, however far outside the ends lie.

#include "platform/qt/canvas_drawing.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace orva::platform {

// Where a dash pattern stands along a run of lines.
struct DashPhase {
  std::int64_t travelled = 0;  // pixels the pen has moved since the pattern began
};

// The line from `from` towards `to`, leaving out `to`, in colour `qtRgb` (0xAARRGGBB); dashes empty
// for a solid line; only its pixels within the clip box (nullptr: none) are drawn. The phase moves
// on by the line's length.
void drawThinLine(QImage& image, Pixel from, Pixel to, unsigned int qtRgb, RasterOp op, std::span<const int> dashes,
                  DashPhase& phase, const PixelBox* clip = nullptr);

// Combines one pixel of the image with a colour.
inline void combinePixel(unsigned int& pixel, unsigned int qtRgb, RasterOp op) {
  constexpr unsigned int kOpaque = 0xFF000000u;
  switch (op) {
    case RasterOp::Copy: pixel = qtRgb | kOpaque; break;
    case RasterOp::Or: pixel |= qtRgb | kOpaque; break;
    case RasterOp::And: pixel &= qtRgb | kOpaque; break;
    case RasterOp::Xor: pixel ^= qtRgb & ~kOpaque; break;
  }
}

}  // namespace orva::platform
