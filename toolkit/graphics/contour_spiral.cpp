/*
 * Produces grid nodes one per call, keeping the position, the direction and the four reaches
 * between calls. The walk steps along the current leg and turns as soon as the step passes that
 * direction's reach. When a leg is blocked by the border, it jumps along the edge of the covered
 * rectangle to the next side that can still grow.
 */
#include "toolkit/graphics/contour_spiral.h"

namespace orva {

namespace {

enum Direction : int { kPlusI = 0, kPlusJ = 1, kMinusI = 2, kMinusJ = 3 };

int stepOf(int direction) { return direction == kPlusI || direction == kPlusJ ? 1 : -1; }

}  // namespace

ContourSpiral::ContourSpiral(int nx, int ny, int i, int j)
    : nx_(nx), ny_(ny), i_(i), j_(j), reach_{i, j, i, j} {}

int& ContourSpiral::axisOf(int direction) { return direction == kPlusI || direction == kMinusI ? i_ : j_; }

bool ContourSpiral::atBorder(int direction) const {
  switch (direction) {
    case kPlusI: return reach_[kPlusI] >= nx_;
    case kPlusJ: return reach_[kPlusJ] >= ny_;
    case kMinusI: return reach_[kMinusI] <= 1;
    default: return reach_[kMinusJ] <= 1;
  }
}

bool ContourSpiral::pastReach(int direction) const {
  switch (direction) {
    case kPlusI: return i_ > reach_[kPlusI];
    case kPlusJ: return j_ > reach_[kPlusJ];
    case kMinusI: return i_ < reach_[kMinusI];
    default: return j_ < reach_[kMinusJ];
  }
}

bool ContourSpiral::next(int& i, int& j) {
  if (finished_) return false;
  if (started_) {
    int& position = axisOf(direction_);
    const int limit = stepOf(direction_) > 0 ? (direction_ == kPlusI ? nx_ : ny_) : 1;
    if (position != limit) {
      position += stepOf(direction_);
    } else {
      // At the border: turn, passing over the directions whose reach is at the border too.
      int turns = 0;
      do {
        direction_ = (direction_ + 1) % 4;
        // The jump matters even for a direction that is then passed over, because it sets the
        // corner the next leg starts from. On the 4 x 3 grid after (1,2), -j sets j to 1 and is
        // skipped, then +i sets i to 2 and steps to (3,1).
        axisOf(direction_) = reach_[static_cast<std::size_t>(direction_)];
        // Four turns lead back to the blocked direction, so a fifth means that no side can grow.
        // The caller's i and j stay unwritten.
        if (++turns > 4) {
          finished_ = true;
          return false;
        }
      } while (atBorder(direction_));
      axisOf(direction_) += stepOf(direction_);
    }
    if (pastReach(direction_)) {
      reach_[static_cast<std::size_t>(direction_)] = axisOf(direction_);
      direction_ = (direction_ + 1) % 4;
    }
  }
  started_ = true;
  i = i_;
  j = j_;
  return true;
}

}  // namespace orva
