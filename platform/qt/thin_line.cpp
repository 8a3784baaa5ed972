#include "platform/qt/thin_line.h"

#include "platform/qt/drawable_box.h"

#include <algorithm>
#include <cstdlib>

namespace orva::platform {

namespace {

__extension__ using Wide = __int128;  // products of two pixel spans
// Spans below it keep their products within 64 bits.
constexpr std::int64_t kNarrowSpan = std::int64_t{1} << 30;

// A line as steps along its major axis: pixel k (0 <= k < steps) lies `k` steps along the major
// axis and minorAt(k) along the minor one (the nearest pixel to the true line, halves upward).
struct LineSteps {
  std::int64_t majorStart = 0, minorStart = 0;
  int majorSign = 1, minorSign = 1;
  std::int64_t majorSpan = 0, minorSpan = 0;  // both >= 0, majorSpan >= minorSpan
  std::int64_t majorLow = 0, majorHigh = 0;  // the pixels that may be drawn along each axis
  std::int64_t minorLow = 0, minorHigh = 0;

  std::int64_t minorAt(std::int64_t k) const {
    if (majorSpan < kNarrowSpan) return (2 * k * minorSpan + majorSpan) / (2 * majorSpan);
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
// with k, so each end is found by bisection when it is not inside already).
void minorRange(const LineSteps& line, std::int64_t& first, std::int64_t& last) {
  const std::int64_t lowSteps = line.minorSign > 0 ? line.minorLow - line.minorStart : line.minorStart - line.minorHigh;
  const std::int64_t highSteps = line.minorSign > 0 ? line.minorHigh - line.minorStart : line.minorStart - line.minorLow;
  if (first > last) return;
  if (line.minorAt(first) >= lowSteps && line.minorAt(last) <= highSteps) return;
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

// The visit itself: `count` pixels from `pixel`, one major step each, a minor step whenever the
// remainder passes twice the major span.
struct Walk {
  unsigned int* pixel = nullptr;
  std::ptrdiff_t majorStep = 0;  // in pixels of the image
  std::ptrdiff_t minorStep = 0;
  std::int64_t count = 0;
  std::int64_t remainder = 0;
  std::int64_t twoMinor = 0;
  std::int64_t twoMajor = 0;
};

template <RasterOp kOp, bool kDashed>
void walkLine(Walk walk, unsigned int qtRgb, DashWalker& dash) {
  for (std::int64_t k = 0; k < walk.count; ++k) {
    if (!kDashed || dash.on()) combinePixel(*walk.pixel, qtRgb, kOp);
    if constexpr (kDashed) dash.step();
    walk.pixel += walk.majorStep;
    walk.remainder += walk.twoMinor;
    if (walk.remainder >= walk.twoMajor) {
      walk.remainder -= walk.twoMajor;
      walk.pixel += walk.minorStep;
    }
  }
}

template <bool kDashed>
void walkLine(const Walk& walk, unsigned int qtRgb, RasterOp op, DashWalker& dash) {
  switch (op) {
    case RasterOp::Copy: walkLine<RasterOp::Copy, kDashed>(walk, qtRgb, dash); break;
    case RasterOp::Or: walkLine<RasterOp::Or, kDashed>(walk, qtRgb, dash); break;
    case RasterOp::And: walkLine<RasterOp::And, kDashed>(walk, qtRgb, dash); break;
    case RasterOp::Xor: walkLine<RasterOp::Xor, kDashed>(walk, qtRgb, dash); break;
  }
}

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
  const std::int64_t twoMajorSpan = 2 * line.majorSpan;
  // The remainder of minorAt's division at the first step.
  const std::int64_t remainder =
      line.majorSpan < kNarrowSpan
          ? (2 * first * line.minorSpan + line.majorSpan) % twoMajorSpan
          : static_cast<std::int64_t>((Wide{2} * first * line.minorSpan + line.majorSpan) % Wide{twoMajorSpan});
  const std::int64_t major = line.majorStart + line.majorSign * first;
  const std::int64_t minor = line.minorStart + line.minorSign * line.minorAt(first);
  const std::int64_t x = xMajor ? major : minor;
  const std::int64_t row = xMajor ? minor : major;
  const std::ptrdiff_t rowPixels = image.bytesPerLine() / static_cast<qsizetype>(sizeof(unsigned int));
  Walk walk;
  walk.pixel = reinterpret_cast<unsigned int*>(image.bits() + row * image.bytesPerLine()) + x;
  walk.majorStep = xMajor ? line.majorSign : line.majorSign * rowPixels;
  walk.minorStep = xMajor ? line.minorSign * rowPixels : line.minorSign;
  walk.count = last - first + 1;
  walk.remainder = remainder;
  walk.twoMinor = 2 * line.minorSpan;
  walk.twoMajor = twoMajorSpan;
  if (dashes.empty()) {
    walkLine<false>(walk, qtRgb, op, dash);
  } else {
    walkLine<true>(walk, qtRgb, op, dash);
  }
}

}  // namespace orva::platform
