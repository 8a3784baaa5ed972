// The screen driver's device-font text: the font for the text state (opcodes 21 and 33, made only
// when the cell, angle, font number, style or face changed; never below the screen's text floor),
// text on its baseline (22) and the width of a text (25).

#include "platform/qt/text_font.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;
constexpr float kProportionalWidth = 0.607f;        // quality 1: the font's width of the cell
constexpr float kDeviceProportionalWidth = 0.78f;   // quality 2
constexpr float kSymbolWidening = 1.38f;            // font 4 at quality 1 or 2
constexpr float kProportionalHeight = 0.821f;       // quality 1 or 2
constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kOpaqueBackground = 8;
constexpr int kSymbolFont = 4;
constexpr std::size_t kTextBufferSize = 260;

// The face of the text font layer for a font number: 0 the face named, 1 fixed, 2 swiss, 3 roman,
// 4 symbol, 101..103 the desktop's menu, status and message fonts, any other swiss.
int faceOf(int fontNumber) {
  switch (fontNumber) {
    case 0: return 7;
    case 1: return 4;
    case 3: return 2;
    case kSymbolFont: return 5;
    case 101:
    case 102:
    case 103: return fontNumber;
    default: return 3;
  }
}

// Makes the font; returns its height, ascent and the width of the 52 letters in pixels.
void YYGdiFont(int width, int height, int angle, int fontNumber, int style, std::string_view face,
               DeviceFontCache& measured) {
  ScreenDriverState& driver = screenDriverState();
  platform::TextFontRequest request;
  request.face = faceOf(fontNumber);
  request.bold = (style & kBold) != 0;
  request.italic = (style & kItalic) != 0;
  request.underline = (style & kUnderline) != 0;
  request.width = width;
  request.height = height;
  request.angle = angle;
  request.faceName = std::string(face);
  driver.font = platform::createTextFont(request);
  ++driver.fontsMade;
  const platform::TextFontMetrics metrics = driver.font->metrics();
  measured.madeHeight = metrics.height;
  measured.ascent = metrics.ascent;
  measured.alphabetWidth = driver.font->width(kAlphabet);
}

void YYGdiText(platform::Canvas& canvas, platform::Pixel start, platform::Pixel end, int justification, bool opaque,
               std::string_view text) {
  const ScreenDriverState& driver = screenDriverState();
  platform::TextPlacement placement;
  placement.x = start.x;
  placement.y = start.row;
  if (justification == 1) {
    placement.x = static_cast<int>((std::int64_t{start.x} + end.x) / 2);
    placement.y = static_cast<int>((std::int64_t{start.row} + end.row) / 2);
  } else if (justification == 2) {
    placement.x = end.x;
    placement.y = end.row;
  }
  placement.align = justification;
  placement.rgb = driver.currentColour;
  placement.opaque = opaque;
  placement.background = driver.previousColour;
  driver.font->place(canvas, text, placement);
}

int YYGdiTextExtent(std::string_view text) { return screenDriverState().font->width(text); }

// The first `count` characters of the text buffer (a negative count as 0).
std::string_view bufferText(int count) {
  const auto n = static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(kTextBufferSize)));
  return deviceParams().text.view().substr(0, n);
}

void ensureFont() {
  if (screenDriverState().font == nullptr) fontOpcode();
}

// The font's size in pixels for a cell asked of w x h pixels: the height lifted to the screen's
// floor, the width in proportion and never below its least share of the height.
struct MadeFontSize {
  int width = 1;
  int height = 1;
};
MadeFontSize screenFontSize(int w, int h) {
  MadeFontSize made;
  made.height = liftedScreenTextHeight(h);
  const auto least = static_cast<int>(kScreenTextLeastWidth * static_cast<float>(made.height));
  made.width = std::max(static_cast<int>(std::int64_t{w} * made.height / h), least);
  return made;
}

}  // namespace

void fontOpcode() {
  GraphicsState& s = graphicsState();
  ScreenDriverState& driver = screenDriverState();
  float cellWidth = s.charWidth * s.textRefAreaX;
  float cellHeight = s.charHeight * s.textRefAreaY;
  float width = cellWidth;
  float height = cellHeight;
  int style = s.textStyle;
  if (s.textQuality != 0) {
    width *= s.textQuality == 1 ? kProportionalWidth : kDeviceProportionalWidth;
    if (s.fontFamily == kSymbolFont) width *= kSymbolWidening;
    height *= kProportionalHeight;
    if (s.textQuality == 1) style &= ~kUnderline;
  }
  const int w = std::max(truncToInt(width), 1);
  const int h = std::max(truncToInt(height), 1);
  const MadeFontSize made = screenFontSize(w, h);
  // The cell grows by the font made over the size asked before its whole pixels: over the whole
  // pixels a font asked 1.9 pixels wide and made 6 would space its characters twice too far.
  s.screenTextWidening = aspectRatio(static_cast<float>(made.width), std::max(width, 1.0f));
  cellWidth *= s.screenTextWidening;
  cellHeight *= aspectRatio(static_cast<float>(made.height), std::max(height, 1.0f));
  const auto surfaceWidth = static_cast<float>(s.surfaceWidth);
  s.cellsAcross = aspectRatio(surfaceWidth, cellWidth);
  s.cellsDown = aspectRatio(static_cast<float>(s.surfaceHeight), cellHeight);
  const int angle = truncToInt(s.textAngle);
  DeviceFontCache& cache = driver.fontCache;
  const bool same = w == cache.width && h == cache.height && angle == cache.angle && s.fontFamily == cache.fontNumber &&
                    style == cache.style && (s.fontFamily != 0 || s.typeface == cache.face);
  if (!same || driver.font == nullptr) {
    cache.width = w;
    cache.height = h;
    cache.angle = angle;
    cache.fontNumber = s.fontFamily;
    cache.style = style;
    cache.face = s.fontFamily == 0 ? s.typeface : FixedText<100>();
    DeviceFontCache measured;
    YYGdiFont(made.width, made.height, angle, s.fontFamily, style, cache.face.trimmed(), measured);
    cache.madeHeight = measured.madeHeight;
    cache.ascent = measured.ascent;
    if (s.textQuality == 0) cache.alphabetWidth = measured.alphabetWidth;
    s.deviceCellHeight = measured.madeHeight;
    s.deviceCellWidth = measured.alphabetWidth / kAlphabetLength;
  }
  if (s.textQuality == 0) s.cellsAcross = aspectRatio(surfaceWidth * kAlphabetLength, static_cast<float>(cache.alphabetWidth));
}

void textOpcode(platform::Canvas& canvas) {
  ensureFont();
  const GraphicsState& s = graphicsState();
  DeviceParams& p = deviceParams();
  const DeviceFontCache& cache = screenDriverState().fontCache;
  // From the middle of the character cell down to the baseline, across the text's direction.
  const float drop = static_cast<float>(cache.ascent) - 0.5f * static_cast<float>(cache.madeHeight);
  const float c = s.textDirection[0];
  const float sine = s.textDirection[1];
  const float x0 = p.x[0] + sine * drop;
  const float y0 = p.y[0] - c * drop;
  const std::string_view text = bufferText(p.ix[0]);
  if (s.stacked == 0) {
    const platform::Pixel start = screenPixel(truncToInt(x0), truncToInt(y0));
    const platform::Pixel end = screenPixel(truncToInt(p.x[2] + sine * drop), truncToInt(p.y[2] - c * drop));
    const int justification = s.textQuality == 1 ? 0 : s.justifyHorizontal;
    const bool opaque = (s.textStyle & kOpaqueBackground) != 0 && s.textQuality != 1;
    YYGdiText(canvas, start, end, justification, opaque, text);
    p.ix[3] = 0;
    return;
  }
  // Stacked: each character alone, centred in its cell, the cells one under the other.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto k = static_cast<float>(i);
    const float x = x0 + 0.5f * s.textAdvance[0] - k * s.textUp[0];
    const float y = y0 + 0.5f * s.textAdvance[1] - k * s.textUp[1];
    const platform::Pixel centre = screenPixel(truncToInt(x), truncToInt(y));
    YYGdiText(canvas, centre, centre, 1, false, text.substr(i, 1));
  }
}

void textExtentOpcode() {
  ensureFont();
  DeviceParams& p = deviceParams();
  p.x[0] = static_cast<float>(YYGdiTextExtent(bufferText(p.code)));
  p.count = 1;
}

}  // namespace orva
