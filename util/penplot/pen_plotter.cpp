/*
 * Pen commands become toolkit moves and draws, with the origin, factor, pen colour, mode flags and
 * last point held in one static state. PlotPen dispatches each command; penDown and penUp convert
 * the point, drop it if it is not finite, and record where the pen went for the next XOR draw and
 * for WherePen. The mode routines change a flag and then the toolkit's drawing mode. An initialise
 * command has to come before plotting, since it sets the page units and the font.
 */
#include "util/penplot/pen_plotter.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/units.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr int kWhiteRgb = 0xFFFFFF;
constexpr int kWhiteModePen = 0;  // palette entry of pen-down moves in white mode

// The plotting font: family 102, style flags 1, cell 0.012 x 0.032 of the area, mode 2.
constexpr int kPlotFontKind = 102;
constexpr int kPlotFontStyle = 1;
constexpr float kPlotFontWidth = 0.012f;
constexpr float kPlotFontHeight = 0.032f;
constexpr int kPlotFontMode = 2;

void definePens() {
  for (std::size_t n = 0; n < penColours().size(); ++n) {
    const PenColour& pen = penColours()[n];
    if (pen.redefined) IGrPaletteSetHLS(static_cast<int>(n), pen.hue, pen.lightness, pen.saturation);
  }
}

void initialise(float x, float y) {
  PenPlotterState& plotter = penPlotter();
  plotter.xorMode = false;
  plotter.whiteMode = false;
  // For this command x and y are switches, not coordinates: (1, 0) clears the surface without a
  // hardcopy, and (0, 0) does neither but still sets units, font, origin and factor.
  if (y > 0.0f) {
    IGrInitState("HP");
    IGrHardCopy(" ");
  }
  if (x > 0.0f) {
    if (plotter.palettePending) {
      definePens();
      plotter.palettePending = false;
    }
    IGrClearToColour(0, 0, kAbsent, kAbsent, kWhiteRgb);
  }
  IGrUnits(0.0f, 0.0f, kPageWidth, kPageHeight);
  WGrTextFont(kPlotFontKind, kPlotFontStyle, kPlotFontWidth, kPlotFontHeight, std::nullopt, kPlotFontMode);
  // The pen colour, pixel scale, saved XOR flag and last point are not reset here.
  plotter.originX = 0.0f;
  plotter.originY = 0.0f;
  plotter.factorX = 1.0f;
  plotter.factorY = 1.0f;
}

void penDown(float x, float y) {
  PenPlotterState& plotter = penPlotter();
  const float px = penDeviceX(x);
  const float py = penDeviceY(y);
  // Returning before any state changes means the next draw starts from the last accepted point.
  if (!finitePoint(px, py)) return;
  if (plotter.whiteMode) {
    // Selected on every draw because WhiteMode itself leaves palette entry 15 selected.
    IGrColourN(kWhiteModePen);
  } else {
    IGrColourN(plotter.pen);
    // Aims at the point recorded by the previous move or draw, so it must run before lastX and
    // lastY are updated below.
    if (plotter.xorMode) IGrPenDraw(plotter.lastX, plotter.lastY);
  }
  IGrPenDraw(px, py);
  plotter.lastX = px;
  plotter.lastY = py;
}

void penUp(float x, float y) {
  PenPlotterState& plotter = penPlotter();
  const float px = penDeviceX(x);
  const float py = penDeviceY(y);
  if (!finitePoint(px, py)) return;
  IGrPenMove(px, py);
  plotter.lastX = px;
  plotter.lastY = py;
}

void drawingMode(bool xorMode) { IGrDrawMode(xorMode ? "E" : "N"); }

// The colour of white mode: the named colour, then palette entry 15.
void selectWhite() {
  IGrColour("WHITE");
  IGrColourN(kWhitePen);
}

}  // namespace

PenPlotterState& penPlotter() {
  // Initialised at compile time: no first-call guard on every one of its calls (several a line drawn).
  static constinit PenPlotterState state;
  return state;
}

const std::array<PenColour, kPenCount>& penColours() {
  // A row's position is its pen number and palette entry, so the order matters. The zeros of
  // "Light White" are not used by definePens, because its flag is false.
  static const std::array<PenColour, kPenCount> colours = {{
      {"Black", 0, 0, 100},
      {"Light Cyan", 300, 50, 100},
      {"Magenta", 60, 25, 100},
      {"Light Magenta", 60, 50, 100},
      {"Light Blue", 0, 50, 100},
      {"Cyan", 300, 25, 100},
      {"Dark Blue", 0, 25, 100},
      {"Green", 240, 25, 100},
      {"Light Green", 240, 50, 100},
      {"Yellow", 180, 50, 100},
      {"Brown", 180, 25, 100},
      {"Light Red", 120, 50, 100},
      {"Red", 120, 25, 100},
      {"Gray", 0, 33, 0},
      {"Light White", 0, 0, 0, false},
      {"White", 0, 100, 0},
  }};
  return colours;
}

// With origin 1 and factor 2, x = 3 becomes (3 + 1) * 2 = 8. Pen moves, fills and PageToPixel
// share this formula, and WherePen and PixelToPage invert it, so they have to change together.
float penDeviceX(float x) { return (x + penPlotter().originX) * penPlotter().factorX; }
float penDeviceY(float y) { return (y + penPlotter().originY) * penPlotter().factorY; }
float deviceX(float x) { return x + penPlotter().originX; }
float deviceY(float y) { return y + penPlotter().originY; }

bool finitePoint(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

void PlotPen(float x, float y, int pen, float& originX, float& originY) {
  if (pen < 0) {
    PenPlotterState& plotter = penPlotter();
    plotter.originX = x;
    plotter.originY = y;
    originX = x;
    originY = y;
    // The point has become the origin, so the command acts at page point (0, 0): (2, 1) with -3
    // moves the pen to toolkit point (2, 1) at factor 1.
    x = 0.0f;
    y = 0.0f;
    pen = -pen;
    // Without this return the switch would run initialise, which sets the origin just stored back
    // to (0, 0).
    if (pen == kPenInitialise || pen == kPenInitialiseToo) return;
  }
  switch (pen) {
    case kPenInitialise:
    case kPenInitialiseToo:
      initialise(x, y);
      break;
    case kPenDown:
      penDown(x, y);
      break;
    case kPenUp:
      penUp(x, y);
      break;
    default:
      break;
  }
}

void PlotPen(float x, float y, int pen) {
  float originX = 0.0f;
  float originY = 0.0f;
  PlotPen(x, y, pen, originX, originY);
}

void penLine(float x1, float y1, float x2, float y2) {
  PlotPen(x1, y1, kPenUp);
  PlotPen(x2, y2, kPenDown);
}

void NewPen(int n) {
  if (n < 0 || n >= kPenCount) return;
  penPlotter().pen = n;
  IGrColourN(n);
}

void CurrentPen(int& n) { n = penPlotter().pen; }

void SavePlotMode() { penPlotter().savedXorMode = penPlotter().xorMode; }

void RestorePlotMode() {
  PenPlotterState& plotter = penPlotter();
  // The slot is not cleared, so one save can be restored repeatedly; a restore with no save before
  // it turns XOR off.
  plotter.xorMode = plotter.savedXorMode;
  drawingMode(plotter.xorMode);
}

void XorModeOn() {
  penPlotter().xorMode = true;
  IGrColourN(penPlotter().pen);
  drawingMode(true);
}

void XorModeOff() {
  penPlotter().xorMode = false;
  if (penPlotter().whiteMode) {
    selectWhite();
  } else {
    IGrColourN(penPlotter().pen);
  }
  drawingMode(false);
}

bool IsXorMode() { return penPlotter().xorMode; }

void WhiteMode() {
  penPlotter().whiteMode = true;
  selectWhite();
  // The XOR flag is left alone although drawing turns normal, which lets EndWhiteMode bring "E"
  // back.
  drawingMode(false);
}

void EndWhiteMode() {
  penPlotter().whiteMode = false;
  IGrColourN(penPlotter().pen);
  drawingMode(penPlotter().xorMode);
}

bool IsWhiteMode() { return penPlotter().whiteMode; }

void SetFactor(float fx, float fy) {
  // Both factors must be non-zero, since WherePen and PixelToPage divide by them.
  penPlotter().factorX = fx;
  penPlotter().factorY = fy;
}

void WherePen(float& x, float& y, float& factor) {
  const PenPlotterState& plotter = penPlotter();
  // Inverts penDeviceX with the current origin and factor: a last point of 8 with factor 2 and
  // origin 1 gives 3. Changing either after the move changes the answer though the pen has not
  // moved.
  x = plotter.lastX / plotter.factorX - plotter.originX;
  y = plotter.lastY / plotter.factorY - plotter.originY;
  factor = plotter.factorX;
}

}  // namespace orva
