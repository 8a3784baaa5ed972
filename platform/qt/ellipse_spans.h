#pragma once
// The pixels of the ellipse that just fits a box of pixels: in each row of the box, those whose
// centres lie inside the ellipse, so that it reaches every edge of the box and is symmetric about
// its middle. Its border is those of them with a neighbour above, below or beside outside it.

#include "platform/qt/canvas_drawing.h"

#include <cstdint>

namespace orva::platform {

class EllipseSpans {
 public:
  explicit EllipseSpans(const PixelBox& box);

  // The first and last column of the ellipse in the row; false when the row has none.
  bool span(std::int64_t row, std::int64_t& first, std::int64_t& last) const;

  std::int64_t top() const { return top_; }
  std::int64_t bottom() const { return bottom_; }

 private:
  std::int64_t top_ = 0;
  std::int64_t bottom_ = 0;
  double centreX_ = 0.0;  // in pixel edges: pixel x spans x..x + 1
  double centreY_ = 0.0;
  double halfWidth_ = 0.0;
  double halfHeight_ = 0.0;
};

}  // namespace orva::platform
