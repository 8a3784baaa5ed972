#pragma once
// A screen device that passes every request on to the screen and keeps each text as the screen
// drew it: the text and its box in the window's pixels (columns from the left, rows from the top),
// measured by the font the screen drew it in, from its baseline up by the font's ascent and down
// by its descent, along the text's direction from where the screen placed it, with the window it
// was drawn in and its width in its font. Texts sent a character at a time are joined again: a text
// that continues the one before it (the same window, angle and line, starting where it ended) is
// kept as one, so a word spaced wider than its font's own is seen. Layout tests check that titles
// and labels neither overlap nor leave the window.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

struct DrawnText {
  std::string text;
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
  int angle = 0;                                 // degrees
  int window = -1;                               // the window drawn in (-1: a bitmap or a field)
  int fontWidth = 0;                             // the whole text's width in the font it was drawn in
  // Its length along its direction as drawn (level and upright texts).
  int length() const { return angle == 0 ? right - left : bottom - top; }
};

// The pixels a drawn text's length may exceed its font's width by: the rounding of its box's ends.
inline constexpr int kDrawnLengthRounding = 2;

// Whether b continues a along its line: level text to the right, upright text upwards.
inline bool continuesText(const DrawnText& a, const DrawnText& b) {
  // The characters of one text are spaced by their cells, at most a third of their height apart.
  if (a.angle != b.angle || a.window != b.window || a.text.empty() || b.text.empty()) return false;
  if (a.angle == 0) return a.top == b.top && a.bottom == b.bottom && std::abs(b.left - a.right) <= (a.bottom - a.top) / 3;
  if (a.angle == 90) return a.left == b.left && a.right == b.right && std::abs(a.top - b.bottom) <= (a.right - a.left) / 3;
  return false;
}

// The text and its box, for messages: "Ohm-m" at (5,64)-(20,242).
inline std::string describe(const DrawnText& t) {
  return "\"" + t.text + "\" at (" + std::to_string(t.left) + "," + std::to_string(t.top) + ")-(" +
         std::to_string(t.right) + "," + std::to_string(t.bottom) + ")";
}

// Whether two drawn texts share more than a pixel's seam across and down.
inline bool textsOverlap(const DrawnText& a, const DrawnText& b) {
  constexpr int kSeam = 1;  // pixels that the rounding of neighbouring placements may share
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > kSeam && down > kSeam;
}

class DrawnTextBoxes final : public GraphicsDevice {
 public:
  // Installed in place of the screen device for the object's lifetime.
  DrawnTextBoxes() : screen_(std::exchange(graphicsDevices().screen, this)) {}
  ~DrawnTextBoxes() override { graphicsDevices().screen = screen_; }
  DrawnTextBoxes(const DrawnTextBoxes&) = delete;
  DrawnTextBoxes& operator=(const DrawnTextBoxes&) = delete;

  void execute(int opcode) override {
    if (screen_ != nullptr) screen_->execute(opcode);
    const GraphicsState& s = graphicsState();
    if (opcode != kOpText || s.stacked != 0 || s.screenOn == 0) return;
    const ScreenDriverState& driver = screenDriverState();
    if (driver.font == nullptr) return;
    const DeviceParams& p = deviceParams();
    const std::string text = p.text.str().substr(0, static_cast<std::size_t>(std::max(p.ix[0], 0)));
    // The placement as the screen makes it: the baseline through the start, the middle or the end
    // of the text (by its justification) at the font's drop below the cell's middle.
    const platform::TextFontMetrics metrics = driver.font->metrics();
    const float drop = static_cast<float>(metrics.ascent) - 0.5f * static_cast<float>(metrics.height);
    const float c = s.textDirection[0], sine = s.textDirection[1];
    const platform::Pixel start = screenPixel(static_cast<int>(p.x[0] + sine * drop), static_cast<int>(p.y[0] - c * drop));
    const platform::Pixel end = screenPixel(static_cast<int>(p.x[2] + sine * drop), static_cast<int>(p.y[2] - c * drop));
    const int justification = s.textQuality == 1 ? 0 : s.justifyHorizontal;
    float ax = static_cast<float>(start.x), ay = static_cast<float>(start.row);
    if (justification == 1) {
      ax = 0.5f * static_cast<float>(start.x + end.x);
      ay = 0.5f * static_cast<float>(start.row + end.row);
    } else if (justification == 2) {
      ax = static_cast<float>(end.x);
      ay = static_cast<float>(end.row);
    }
    // Along the text and up from it in pixel rows (which run down).
    const float angle = static_cast<float>(driver.fontCache.angle) * 3.14159265f / 180.0f;
    const float alongX = std::cos(angle), alongY = -std::sin(angle);
    const float upX = -std::sin(angle), upY = -std::cos(angle);
    const auto width = static_cast<float>(driver.font->width(text));
    const float back = justification == 1 ? 0.5f * width : (justification == 2 ? width : 0.0f);
    const auto ascent = static_cast<float>(metrics.ascent);
    const auto descent = static_cast<float>(metrics.height - metrics.ascent);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const float t : {-back, width - back}) {
      for (const float u : {-descent, ascent}) {
        const float x = ax + t * alongX + u * upX, y = ay + t * alongY + u * upY;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
    const DrawnText drawn{text,
                          static_cast<int>(std::floor(x0)),
                          static_cast<int>(std::floor(y0)),
                          static_cast<int>(std::ceil(x1)),
                          static_cast<int>(std::ceil(y1)),
                          driver.fontCache.angle,
                          s.destKind == kDestWindow ? s.destNumber : -1,
                          static_cast<int>(width)};
    if (!texts.empty() && continuesText(texts.back(), drawn)) {
      DrawnText& joined = texts.back();
      joined.text += drawn.text;
      joined.fontWidth = driver.font->width(joined.text);
      joined.left = std::min(joined.left, drawn.left);
      joined.top = std::min(joined.top, drawn.top);
      joined.right = std::max(joined.right, drawn.right);
      joined.bottom = std::max(joined.bottom, drawn.bottom);
      return;
    }
    texts.push_back(drawn);
  }

  std::vector<DrawnText> texts;

 private:
  GraphicsDevice* screen_;
};

}  // namespace orva::testing_support
