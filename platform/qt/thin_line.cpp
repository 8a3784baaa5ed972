#include "platform/qt/thin_line.h"

#include "platform/qt/drawable_box.h"

#include <algorithm>
#include <cstdlib>

namespace orva::platform {

namespace {

__extension__ using Wide = __int128;  // products of two pixel spans

// A line as steps along its major axis: pixel k (0 <= k < steps) lies `k` steps along the major
// axis and minorAt(k) along the minor one (the nearest pixel to the true line, halves upward).
struct LineSteps {
  std::int64_t majorStart = 0, minorStart = 0;
  int majorSign = 1, minorSign = 1;
  std::int64_t majorSpan = 0, minorSpan = 0;  // both >= 0, majorSpan >= minorSpan
  std::int64_t majorLow = 0, majorHigh = 0;  // the pixels that may be drawn along each axis
  std::int64_t minorLow = 0, minorHigh = 0;

  std::int64_t minorAt(std::int64_t k) const {
    return static_cast<std::int64_t>((Wide{2} * k * minorSpan + majorSpan) / (Wide{2} * majorSpan));
  }
};

// The steps k of [0, steps) whose major position lies inside the bounds.
void majorRange(const LineSteps& line, std::int64_t& first, std::int64_t& last) {
  const std::int64_t low = line.majorSign > 0 ? line.majorLow - line.majorStart : line.majorStart - line.majorHigh;
  const std::int64_t high = line.majorSign > 0 ? line.majorHigh - line.majorStart : line.majorStart - line.majorLow;
  first = std::max(first, low);
  last = std::min(last, high);
}

// Narrows [first, last] to the steps whose minor position lies inside the bounds (minorAt grows
// with k, so each end is found by bisection).
void minorRange(const LineSteps& line, std::int64_t& first, std::int64_t& last) {
  const std::int64_t lowSteps = line.minorSign > 0 ? line.minorLow - line.minorStart : line.minorStart - line.minorHigh;
  const std::int64_t highSteps = line.minorSign > 0 ? line.minorHigh - line.minorStart : line.minorStart - line.minorLow;
  if (first > last) return;
  std::int64_t lo = first, hi = last + 1;  // first k with minorAt(k) >= lowSteps
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (line.minorAt(mid) >= lowSteps) hi = mid; else lo = mid + 1;
  }
  const std::int64_t newFirst = lo;
  lo = first - 1;  // last k with minorAt(k) <= highSteps
  hi = last;
  while (lo < hi) {
    const std::int64_t mid = hi - (hi - lo) / 2;
    if (line.minorAt(mid) <= highSteps) lo = mid; else hi = mid - 1;
  }
  first = newFirst;
  last = lo;
}

// Walks a dash pattern pixel by pixel.
class DashWalker {
 public:
  DashWalker(std::span<const int> dashes, std::int64_t start) : dashes_(dashes) {
    if (dashes_.empty()) return;
    std::int64_t period = 0;
    for (const int length : dashes_) period += std::max(length, 1);
    std::int64_t into = start % period;
    while (into >= std::max(dashes_[entry_], 1)) {
      into -= std::max(dashes_[entry_], 1);
      entry_ = (entry_ + 1) % dashes_.size();
    }
    left_ = std::max(dashes_[entry_], 1) - into;
  }
  bool on() const { return dashes_.empty() || entry_ % 2 == 0; }
  void step() {
    if (dashes_.empty() || --left_ > 0) return;
    entry_ = (entry_ + 1) % dashes_.size();
    left_ = std::max(dashes_[entry_], 1);
  }

 private:
  std::span<const int> dashes_;
  std::size_t entry_ = 0;
  std::int64_t left_ = 0;
};

}  // namespace

void drawThinLine(QImage& image, Pixel from, Pixel to, unsigned int qtRgb, RasterOp op, std::span<const int> dashes,
                  DashPhase& phase, const PixelBox* clip) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.row} - from.row;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  LineSteps line;
  line.majorStart = xMajor ? from.x : from.row;
  line.minorStart = xMajor ? from.row : from.x;
  line.majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  line.minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  line.majorSpan = std::llabs(xMajor ? dx : dy);
  line.minorSpan = std::llabs(xMajor ? dy : dx);
  const DrawableBox box = drawableBox(image, clip);
  line.majorLow = xMajor ? box.left : box.top;
  line.majorHigh = xMajor ? box.right : box.bottom;
  line.minorLow = xMajor ? box.top : box.left;
  line.minorHigh = xMajor ? box.bottom : box.right;
  const std::int64_t steps = line.majorSpan;
  const std::int64_t travelled = phase.travelled;
  phase.travelled += steps;
  if (steps == 0) return;
  std::int64_t first = 0;
  std::int64_t last = steps - 1;
  majorRange(line, first, last);
  minorRange(line, first, last);
  if (line.minorLow > line.minorHigh) return;
  if (first > last) return;
  DashWalker dash(dashes, travelled + first);
  uchar* const bits = image.bits();
  const qsizetype rowBytes = image.bytesPerLine();
  std::int64_t major = line.majorStart + line.majorSign * first;
  std::int64_t minorSteps = line.minorAt(first);
  // The remainder of minorAt's division, stepped along with k.
  const Wide twoMajor = Wide{2} * line.majorSpan;
  auto remainder = static_cast<std::int64_t>((Wide{2} * first * line.minorSpan + line.majorSpan) % twoMajor);
  const std::int64_t twoMinor = 2 * line.minorSpan;
  const auto twoMajorSpan = static_cast<std::int64_t>(twoMajor);
  for (std::int64_t k = first; k <= last; ++k) {
    if (dash.on()) {
      const std::int64_t minor = line.minorStart + line.minorSign * minorSteps;
      const std::int64_t x = xMajor ? major : minor;
      const std::int64_t row = xMajor ? minor : major;
      auto* pixels = reinterpret_cast<unsigned int*>(bits + row * rowBytes);
      combinePixel(pixels[x], qtRgb, op);
    }
    dash.step();
    major += line.majorSign;
    remainder += twoMinor;
    if (remainder >= twoMajorSpan) {
      remainder -= twoMajorSpan;
      ++minorSteps;
    }
  }
}

}  // namespace orva::platform
