#include "util/penplot/plotted_text.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>

namespace orva {
namespace {

enum Justification : int { kLeft = 0, kCentre = 1, kRight = 2 };

// Character cell of text of height h (inches) as fractions of the area: the width per
// justification (centred text is a little wider) and the height.
constexpr float kCellWidthPerInch = 0.0108f * 4.0f;
constexpr float kCentredCellWidthPerInch = 0.0114f * 4.0f;
constexpr float kCellHeightPerInch = 0.04f * 4.0f;
constexpr int kFontMode = 2;
constexpr float kWidthPerCharacterAndHeight = 0.43f;  // inches per character width and inch of h
constexpr float kEstimatedCharacterWidth = 0.5f;      // of h, for PlotTextFit
constexpr int kFitPasses = 3;                         // measurements before PlotTextFit gives up

std::string_view firstCharacters(std::string_view text, int n) {
  return text.substr(0, std::min(static_cast<std::size_t>(n), text.size()));
}

void selectFontSize(float h, Justification justification) {
  const float width = (justification == kCentre ? kCentredCellWidthPerInch : kCellWidthPerInch) * h;
  WGrTextFont(std::nullopt, std::nullopt, width, kCellHeightPerInch * h, std::nullopt, kFontMode);
}

// The text at toolkit point (x, y) with the font size of h.
void plotText(float x, float y, float h, std::string_view text, float angle, int n, Justification justification) {
  if (n <= 0 || !finitePoint(x, y) || !std::isfinite(h)) return;
  selectFontSize(h, justification);
  IGrTextJustify(justification, angle);
  IGrTextOut(x, y, firstCharacters(text, n));
}

void justifiedText(float x, float y, std::string_view text, int n, Justification justification) {
  if (n <= 0 || !finitePoint(x, y)) return;
  IGrTextJustify(justification);
  IGrTextOut(x, y, firstCharacters(text, n));
}

// How much wider the screen draws text than asked (its text floor); 1 while a hardcopy is open, which
// keeps the sizes asked for, or the screen is off.
float screenTextWidening() {
  const GraphicsState& s = graphicsState();
  return s.hardcopyOpen == 0 && s.screenOn != 0 && s.strokeMode == 0 ? s.screenTextWidening : 1.0f;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The page length of a text turned by the angle over its length across (PlotTextWidth's): the
// screen draws text as many pixels long in every direction, and a window a little wider than the
// page's proportions has fewer pixels to an inch down than across.
float screenLengthAlong(float angle) {
  if (screenTextWidening() == 1.0f) return 1.0f;
  const GraphicsState& s = graphicsState();
  const float acrossPerDown = (s.clipWidth / s.unitsWidth) / (s.clipHeight / s.unitsHeight);
  if (!std::isfinite(acrossPerDown) || !(acrossPerDown > 0.0f)) return 1.0f;
  return std::fabs(std::cos(radians(angle))) + std::fabs(std::sin(radians(angle))) * acrossPerDown;
}

}  // namespace

void PlotTextLeft(float x, float y, float h, std::string_view text, float angle, int n) {
  const float half = h / 2.0f;
  plotText(deviceX(x) + std::sin(radians(angle)) * half, deviceY(y) + std::cos(radians(angle)) * half, h, text, angle,
           n, kLeft);
}

void PlotText(float x, float y, float h, std::string_view text, float angle, int n) {
  plotText(deviceX(x), deviceY(y), h, text, angle, n, kCentre);
}

void PlotTextRight(float x, float y, float h, std::string_view text, float angle, int n) {
  plotText(deviceX(x), deviceY(y), h, text, angle, n, kRight);
}

bool PlotTextFit(float x, float y, float h, std::string_view text, float angle, int n, float width) {
  const float estimated = kEstimatedCharacterWidth * static_cast<float>(n) * h;
  if (estimated > width) h = h * width / estimated;
  // The screen draws small text larger than asked (its floor): the height shrinks further by the
  // length as drawn, and a text that does not fit at its smallest is left out rather than run over
  // the labels and titles beside it.
  for (int pass = 0; pass < kFitPasses; ++pass) {
    const float drawn = PlotTextWidth(h, text, angle, n) * screenLengthAlong(angle);
    if (!(drawn > width)) {
      PlotText(x, y, h, text, angle, n);
      return true;
    }
    h *= width / drawn;
  }
  return false;
}

float PlotTextWidth(float h, std::string_view text, float angle, int n) {
  if (!std::isfinite(h)) return 0.0f;
  selectFontSize(h, kLeft);
  IGrTextJustify(kLeft, angle);
  return IGrTextExtent(text, 0, n) * kWidthPerCharacterAndHeight * h * screenTextWidening();
}

float PlotTextScreenHeight(float h, float angle) {
  if (!std::isfinite(h)) return 0.0f;
  selectFontSize(h, kLeft);
  if (screenTextWidening() == 1.0f) return 0.0f;
  const GraphicsState& s = graphicsState();
  const float acrossPerInch = s.clipWidth / s.unitsWidth;
  const float downPerInch = s.clipHeight / s.unitsHeight;
  if (!(acrossPerInch > 0.0f) || !(downPerInch > 0.0f)) return 0.0f;
  // The font's height runs across the text's direction: down for level text, across for upright.
  const float a = radians(angle);
  return static_cast<float>(s.deviceCellHeight) * (std::fabs(std::cos(a)) / downPerInch + std::fabs(std::sin(a)) / acrossPerInch);
}

float PlotTextHalfHeight(float h, float angle) { return 0.5f * std::max(h, PlotTextScreenHeight(h, angle)); }

void PlotJustifiedText(float y, float x, std::string_view text, int n) { justifiedText(x, y, text, n, kCentre); }
void PlotJustifiedTextRight(float y, float x, std::string_view text, int n) { justifiedText(x, y, text, n, kRight); }
void PlotJustifiedTextLeft(float y, float x, std::string_view text, int n) { justifiedText(x, y, text, n, kLeft); }

}  // namespace orva
