#include "toolkit/graphics/segment_clipping.h"

#include "toolkit/graphics/graphics_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orva {

namespace {

// A position kept as a single-precision real; a value beyond the range keeps the nearer end of it.
float toFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

struct Segment {
  float x1, y1, x2, y2;
};

// Where the line through the segment takes the value `level` in one coordinate (u), the other
// coordinate (v) there. It is interpolated from the end nearer to the level, in double precision,
// so that an end far outside the rectangle costs the crossing no precision.
float otherCoordinateAt(double level, double u1, double v1, double u2, double v2) {
  if (std::fabs(level - u2) < std::fabs(level - u1)) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  return toFloat(v1 + (level - u1) * ((v2 - v1) / (u2 - u1)));
}

// Limits the coordinate pair of an axis-parallel segment (a of end 1, b of end 2) to low..high,
// raising the lower value and lowering the higher one; false when the pair misses the range.
bool limitToRange(float& a, float& b, float low, float high) {
  if (std::min(a, b) > high || std::max(a, b) < low) return false;
  float& lower = a <= b ? a : b;
  float& upper = a <= b ? b : a;
  lower = std::max(lower, low);
  upper = std::min(upper, high);
  return true;
}

// One side of the cut: the crossing c replaces the end beyond that side. When the other end is
// inside, the cut is complete (true); otherwise the end beyond is replaced and the next side
// follows. end2Beyond tells whether end 2 lies on the far side of this side from end 1.
bool cutAtSide(Segment& s, float cx, float cy, bool end2Beyond, bool end1Beyond) {
  if (YYPointInClip(s.x1, s.y1) && end2Beyond) {
    s.x2 = cx;
    s.y2 = cy;
    return true;
  }
  if (YYPointInClip(s.x2, s.y2) && end1Beyond) {
    s.x1 = cx;
    s.y1 = cy;
    return true;
  }
  if (end2Beyond) {
    s.x2 = cx;
    s.y2 = cy;
  } else {
    s.x1 = cx;
    s.y1 = cy;
  }
  return false;
}

// The cut of a segment that is neither vertical nor horizontal; true when some part is inside.
bool cutOblique(Segment& s) {
  const GraphicsState& state = graphicsState();
  const double x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
  const float topX = otherCoordinateAt(state.clipY1, y1, x1, y2, x2);
  const float bottomX = otherCoordinateAt(state.clipY0, y1, x1, y2, x2);
  const float rightY = otherCoordinateAt(state.clipX1, x1, y1, x2, y2);
  const float leftY = otherCoordinateAt(state.clipX0, x1, y1, x2, y2);
  auto passes = [&s](float px, float py) { return YYCrossingTest(px, py, s.x1, s.y1, s.x2, s.y2); };
  if (passes(topX, state.clipY1) && cutAtSide(s, topX, state.clipY1, s.y1 < s.y2, s.y2 < s.y1)) return true;
  if (passes(bottomX, state.clipY0) && cutAtSide(s, bottomX, state.clipY0, s.y2 < s.y1, s.y1 < s.y2)) return true;
  if (passes(state.clipX1, rightY) && cutAtSide(s, state.clipX1, rightY, s.x1 < s.x2, s.x2 < s.x1)) return true;
  if (passes(state.clipX0, leftY)) {
    // The last side: one end must be inside by now. Only rounding can leave both outside, and
    // then nothing is drawn rather than a segment that lies outside.
    if (YYPointInClip(s.x1, s.y1)) {
      s.x2 = state.clipX0;
      s.y2 = leftY;
      return true;
    }
    if (YYPointInClip(s.x2, s.y2)) {
      s.x1 = state.clipX0;
      s.y1 = leftY;
      return true;
    }
  }
  return false;
}

}  // namespace

void YYClipTest(float& x1, float& y1, float& x2, float& y2, bool& visible) {
  visible = true;
  if (YYPointInClip(x1, y1) && YYPointInClip(x2, y2)) return;
  visible = false;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const GraphicsState& state = graphicsState();
  if (std::trunc(x1) == std::trunc(x2)) {
    visible = limitToRange(y1, y2, state.clipY0, state.clipY1) && YYPointInClip(x1, y1);
    return;
  }
  if (std::trunc(y1) == std::trunc(y2)) {
    visible = limitToRange(x1, x2, state.clipX0, state.clipX1) && YYPointInClip(x1, y1);
    return;
  }
  Segment segment{x1, y1, x2, y2};
  if (!cutOblique(segment)) return;
  x1 = segment.x1;
  y1 = segment.y1;
  x2 = segment.x2;
  y2 = segment.y2;
  visible = true;
}

bool YYPointInClip(float x, float y) {
  const GraphicsState& s = graphicsState();
  return x >= s.clipTestX0 && x <= s.clipTestX1 && y >= s.clipTestY0 && y <= s.clipTestY1;
}

bool YYCrossingTest(float px, float py, float x1, float y1, float x2, float y2) {
  return YYPointInClip(px, py) && px >= std::min(x1, x2) && px <= std::max(x1, x2) && py >= std::min(y1, y2) &&
         py <= std::max(y1, y2);
}

}  // namespace orva
