/*
 * Fits an ellipse to a box of pixels once, then solves its equation for each row asked to find the
 * columns whose centres lie inside.
 */
#include "platform/qt/ellipse_spans.h"

#include <algorithm>
#include <cmath>

namespace orva::platform {

EllipseSpans::EllipseSpans(const PixelBox& box) {
  // The box's corners may come in either order.
  const std::int64_t left = std::min(box.left, box.right);
  const std::int64_t right = std::max(box.left, box.right);
  top_ = std::min(box.top, box.bottom);
  bottom_ = std::max(box.top, box.bottom);
  // The added 1 takes in the last pixel's far edge: columns 0 to 9 have centre 5 and half width 5.
  centreX_ = (static_cast<double>(left) + static_cast<double>(right) + 1.0) / 2.0;
  centreY_ = (static_cast<double>(top_) + static_cast<double>(bottom_) + 1.0) / 2.0;
  halfWidth_ = (static_cast<double>(right) - static_cast<double>(left) + 1.0) / 2.0;
  halfHeight_ = (static_cast<double>(bottom_) - static_cast<double>(top_) + 1.0) / 2.0;
}

bool EllipseSpans::span(std::int64_t row, std::int64_t& first, std::int64_t& last) const {
  if (row < top_ || row > bottom_) return false;
  const double dy = (static_cast<double>(row) + 0.5 - centreY_) / halfHeight_;
  const double inside = 1.0 - dy * dy;
  if (inside < 0.0) return false;
  const double half = halfWidth_ * std::sqrt(inside);
  // In a 10 by 10 box, row 0 has dy -0.9 and half about 2.18, giving columns 3 to 6.
  first = static_cast<std::int64_t>(std::ceil(centreX_ - half - 0.5));
  last = static_cast<std::int64_t>(std::floor(centreX_ + half - 0.5));
  return first <= last;
}

}  // namespace orva::platform
