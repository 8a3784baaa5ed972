/*
 * Paints a filled rectangle behind a text in the previously selected colour, then puts the current
 * colour back. The rectangle is built from the text's advance and up vectors, so it turns with the
 * text. The colour, output switches and hatch style are shared state, changed around the YYPolygon
 * call and restored afterwards.
 */
#include "toolkit/graphics/char_widths.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/text_output.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {
constexpr int kDeviceUnits = 1;
}  // namespace

void YYTextBackground(float x, float y, std::string_view text, int length, int screenFlag, int hardcopyFlag,
                      int count) {
  GraphicsState& s = graphicsState();
  const int target = screenFlag == 0 ? kColourHardcopySide : (hardcopyFlag == 0 ? kColourScreenSide : kColourBothSides);
  // Saved first, because restoring the previous colour replaces these values.
  const int curIndex = s.curIndex, curRgb = s.curRgb, curDevColour = s.curDevColour;
  YYColourRestore(s.prevIndex, s.prevRgb, s.prevDevColour, target);
  // a: the advance per unit of text length; b: the character height laid along the baseline, so
  // that (-b.y, b.x) points up across the text.
  const float ax = s.textAdvance[0], ay = s.textAdvance[1];
  // An up vector of (0, 10) gives b = (10, 0).
  const float bx = s.textUp[1], by = -s.textUp[0];
  std::array<float, 5> px{}, py{};
  if (s.stacked == 0) {
    const float l = IGrTextExtent(text, 0, length);
    // Starts half a character height below the reference point: height 10 at y = 50 covers 45 to
    // 55.
    px[0] = x + by / 2;
    py[0] = y - bx / 2;
    px[1] = px[0] + l * ax;
    py[1] = py[0] + l * ay;
    px[2] = px[1] - by;
    py[2] = py[1] + bx;
    px[3] = px[2] - l * ax;
    py[3] = py[2] - l * ay;
  } else {
    float w = 0.0f;
    const std::size_t characters = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
    for (std::size_t k = 0; k < characters; ++k) {
      const int slot = charWidthSlot(mappedCharacter(static_cast<unsigned char>(text[k])));
      // The widest character sets the column's width; 1 is used at quality 0 or without a width
      // slot.
      w = std::max(w, s.textQuality != 0 && slot >= 0 ? charWidths()[static_cast<std::size_t>(slot)] : 1.0f);
    }
    const auto k = static_cast<float>(count);
    // The column is centred across x and runs down by count heights: three characters of height 10
    // from y = 50 end at 20.
    px[0] = x - w * ax / 2;
    py[0] = y - w * ay / 2;
    px[1] = px[0] + k * by;
    py[1] = py[0] - k * bx;
    px[2] = px[1] + w * ax;
    py[2] = py[1] + w * ay;
    px[3] = px[2] - k * by;
    py[3] = py[2] + k * bx;
  }
  px[4] = px[0];
  py[4] = py[0];
  const int screenOn = s.screenOn, hardcopyOpen = s.hardcopyOpen, hatchStyle = s.hatchStyle;
  s.hatchStyle = kSolidFill;
  s.screenOn = screenFlag;
  s.hardcopyOpen = hardcopyFlag;
  YYPolygon(px, py, 5, kDeviceUnits);
  s.screenOn = screenOn;
  s.hardcopyOpen = hardcopyOpen;
  YYColourRestore(curIndex, curRgb, curDevColour, target);
  s.hatchStyle = hatchStyle;
}

}  // namespace orva
