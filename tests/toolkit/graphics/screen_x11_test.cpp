// The screen driver in a real window on an X server: lines of every type and width, fills, shaded
// polygons, exclusive-or drawing and device-font text drawn through the public routines, outside
// any paint event, then photographed; then a sheet of every character of every built-in stroke
// font and one of the marker font's pictograms in large, photographed too
// (tests/support/x_server.h). Skipped where Xvfb is not installed.

#include "tests/support/x_server.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_fonts.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace orva {
namespace {

using testing_support::WindowTest;

// The folder where the child half writes its screenshot; set only in the child's environment.
constexpr const char* kGraphicsScreenshotVariable = "ORVA_X11_GRAPHICS_SCREENSHOTS";
constexpr const char* kGraphicsScreenshots[] = {"graphics.png", "stroke_fonts.png", "marker_font.png"};
constexpr int kGraphicsWidth = 1000;
constexpr int kGraphicsHeight = 720;
using testing_support::kRed;
constexpr int kGraphicsNavy = 0x800000;
constexpr int kGraphicsGreen = 0x00A000;

class X11Graphics : public WindowTest {};

TEST_F(X11Graphics, LinesFillsTextAndTheStrokeFontsInARealWindowArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "X11Graphics.LinesFillsTextAndTheStrokeFontsInARealWindowArePhotographed", kGraphicsScreenshotVariable,
      {kGraphicsScreenshots[0], kGraphicsScreenshots[1], kGraphicsScreenshots[2]});
}

// Lines of the eight types and of three widths down the left, in units of 0..100 by 0..100.
void drawLines() {
  IGrColourN(kGraphicsNavy);
  for (int type = 0; type < 8; ++type) {
    YYLineTypeSet(type);
    const auto y = static_cast<float>(94 - 5 * type);
    IGrLineDraw(3, y, 30, y);
  }
  YYLineTypeSet(0);
  for (int width = 1; width <= 3; ++width) {
    IGrPenWidth(2 * width - 1);
    const auto x = static_cast<float>(5 + 6 * width);
    IGrLineDraw(x, 20, x + 10, 50);
  }
  IGrPenWidth(1);
  // A fan of thin lines.
  IGrColourN(kRed);
  for (int k = 0; k <= 12; ++k) {
    const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 24;
    IGrLineDraw(3, 3, 3 + 25 * std::cos(angle), 3 + 25 * std::sin(angle));
  }
}

// Solid, half-tone and outlined shapes, and a shaded polygon, in the middle.
void drawFills() {
  IGrColourN(0xFFFF00);
  IGrColourN(kGraphicsGreen);
  IGrHatchStyle(4);
  IGrRectangle(36, 70, 52, 95);
  IGrHatchStyle(3);
  IGrRectangle(55, 70, 70, 95);
  IGrHatchStyle(0);
  IGrColourN(kGraphicsNavy);
  IGrEllipse(44, 55, 7, 1);
  IGrHatchStyle(4);
  IGrColourN(kRed);
  IGrEllipse(62, 55, 6, 0.6F);
  const std::array<float, 5> px = {36, 52, 58, 46, 38};
  const std::array<float, 5> py = {8, 5, 25, 38, 22};
  IGrPolygonSimple(px, py, 5);
  const std::array<float, 4> sx = {60, 72, 72, 60};
  const std::array<float, 4> sy = {8, 8, 38, 38};
  const std::array<int, 4> colours = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
  IGrPolygonShaded(sx, sy, colours, 4);
  IGrHatchStyle(0);
}

// Exclusive-or: a box drawn twice (it leaves nothing) and a cross drawn once.
void drawExclusiveOr() {
  IGrDrawMode("E");
  IGrColourN(0xFFFFFF);
  for (int pass = 0; pass < 2; ++pass) {
    IGrLineDraw(36, 45, 70, 45);
    IGrLineDraw(36, 45, 70, 65);
  }
  IGrLineDraw(56, 72, 69, 93);
  IGrLineDraw(56, 93, 69, 72);
  IGrDrawMode("C");
}

// Device-font text on the right: the four families, justified, turned, on a box.
void drawText() {
  IGrColourN(0x000000);
  IGrTextQuality("H");
  IGrTextSizeRel(1.1F, 0.8F);
  IGrTextJustify(0);
  const char* const names[] = {"Fixed 0123", "Swiss Ohm.m", "Roman Depth", "abgdrm W"};
  for (int family = 1; family <= 4; ++family) {
    WGrTextFont(family == 1 ? 101 : 100 + family);
    IGrTextOut(75, static_cast<float>(95 - 6 * family), names[family - 1]);
  }
  WGrTextFont(102, 1);
  IGrTextJustify(2);
  IGrTextOut(99, 62, "Right, bold");
  IGrTextJustify(1);
  WGrTextFont(103, 2);
  IGrTextOut(87, 56, "Centred, italic");
  WGrTextFont(102, 8);
  IGrColourN(0xC0FFFF);
  IGrColourN(kGraphicsNavy);
  IGrTextJustify(0);
  IGrTextOut(76, 49, "On its box");
  WGrTextFont(102, 0);
  IGrColourN(kRed);
  IGrTextJustify(0, 30.0F);
  IGrTextOut(76, 12, "Turned by 30");
  IGrTextJustify(0, 90.0F);
  IGrTextOut(97, 5, "Upwards");
  IGrTextJustify(1, 0.0F);
}

// Every character of every built-in stroke font, a font to three rows: 33..126 and the euro sign
// (code 128), then 161..255.
void drawStrokeFontSheet() {
  YYScreenClear();
  WGrTextFont(1);
  IGrTextJustify(0);
  YYTextSize(0.0145F, 0.03F);
  IGrColourN(0x000000);
  using Loader = void (*)(int);
  const Loader fonts[] = {YYFontStandard, YYFontSwiss, YYFontSwissBold, YYFontRoman, YYFontRomanBold,
                          YYFontFixed,    YYFontFixedBold, YYFontSymbol, YYFontMarkers};
  std::string codes;
  for (int code = 33; code <= 126; ++code) codes.push_back(static_cast<char>(code));
  codes.push_back(static_cast<char>(128));
  for (int code = 161; code <= 255; ++code) codes.push_back(static_cast<char>(code));
  constexpr std::size_t kPerRow = 64;
  float y = 97;
  for (const Loader load : fonts) {
    load(0);
    IGrTextQuality(currentStrokeFont().defaultQuality != 0 ? "P" : "F");
    for (std::size_t first = 0; first < codes.size(); first += kPerRow) {
      IGrTextOut(1, y, codes.substr(first, kPerRow));
      y -= 3.6F;
    }
  }
}

// The marker font large: its 189 pictograms, 19 to a row, at fixed pitch.
void drawMarkerFontSheet() {
  YYScreenClear();
  YYFontMarkers(0);
  IGrTextQuality("F");
  YYTextSize(0.045F, 0.075F);
  std::string codes;
  for (int code = 33; code <= 126; ++code) codes.push_back(static_cast<char>(code));
  for (int code = 161; code <= 255; ++code) codes.push_back(static_cast<char>(code));
  constexpr std::size_t kPerRow = 19;
  float y = 94;
  for (std::size_t first = 0; first < codes.size(); first += kPerRow) {
    IGrTextOut(2, y, codes.substr(first, kPerRow));
    y -= 9.5F;
  }
}

// The child half: on the X server the parent started, it opens a window, draws into it, checks
// a few pixels of its image, photographs the screen into the folder the variable names and ends
// the process with status 0 when all went as expected. It is no test of its own, so CTest never
// lists it.
int drawGraphicsAndPhotograph(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, kGraphicsWidth, kGraphicsHeight, 0, {}, 0, "ORVA screen driver");
  if (!windowIsOpen(0)) return 2;
  IGrSelect(kDestWindow, 0);
  IGrTrueColour(24);
  IGrUnits(0, 0, 100, 100);
  drawLines();
  drawFills();
  drawExclusiveOr();
  drawText();
  testing_support::letTheServerPaint();
  const platform::Canvas& image = *windowCanvas(0);
  const auto at = [&](float x, float y) { return image.pixel(static_cast<int>(x * kGraphicsWidth / 100), static_cast<int>((100 - y) * kGraphicsHeight / 100)); };
  if (at(44, 80) != kGraphicsGreen) return 3;      // the solid rectangle
  if (at(53, 45) != 0xFFFFFF) return 4;    // the exclusive-or line drawn twice left nothing
  if (at(62, 55) != kRed) return 5;        // the solid ellipse
  if (!testing_support::photograph(folder / kGraphicsScreenshots[0])) return 6;
  drawStrokeFontSheet();
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kGraphicsScreenshots[1])) return 7;
  drawMarkerFontSheet();
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kGraphicsScreenshots[2])) return 8;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kGraphicsChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kGraphicsScreenshotVariable, drawGraphicsAndPhotograph));

}  // namespace
}  // namespace orva
