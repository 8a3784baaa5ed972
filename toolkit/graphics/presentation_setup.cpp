/*
 * Turns a caller's plot type, counts and option word into the shared presentation state that the
 * drawing routines read. A set-up decodes the option bits, derives the grid sizes from them,
 * brings the log scales up to date and, if styling is asked for, gives the sets their default
 * styles, colours and view. The data ranges, margins, set styles and log requests have their own
 * setters. Those that change something the log scales depend on end with YYPgScaleUpdate.
 */
#include "toolkit/graphics/presentation_setup.h"

#include "base/logical.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/contour_labels.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_state.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr float kCos45 = 0.70710677f;
constexpr int kWallPalette = 255;
constexpr int kWallRgb = 0x838383;
constexpr int kBlackPalette = 223;

bool bit(int word, int k) { return ((word >> k) & 1) != 0; }

// A missing count reads as 0, which setCounts then raises to the lowest number it allows.
int countAt(std::span<const int> counts, std::size_t k) { return k < counts.size() ? counts[k] : 0; }

bool rgbMode() { return graphicsState().colourModel == kRgbModel; }

// A range of some size whose ends and span are finite.
bool isDataRange(float low, float high) {
  // Two finite ends can still lie too far apart: the span from -3e38 to 3e38 overflows a float,
  // and the range is refused. low may be the larger of the two.
  return low != high && std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low);
}

// The plot description of the counts: the grid size for grid and 3-D types.
void setCounts(PresentationState& p, std::span<const int> counts) {
  p.nx = std::max(countAt(counts, 0), 1);
  p.nxReal = static_cast<float>(p.nx);
  p.nxLess1 = p.nxReal - 1.0f;
  // Plots without a grid stop here and leave ny and nz untouched.
  if (p.box3D == 0 && p.plotType != kGridPlot && p.plotType != 10) return;
  // nxReal and nxLess1 are not derived again from the raised value. A count of 1 thus gives nx = 2
  // with nxLess1 = 0, by which PresentationGrid::fits refuses the grid.
  p.nx = std::max(countAt(counts, 0), 2);
  p.ny = (p.plotType == 6 || p.plotType == 7) ? p.nx : std::max(countAt(counts, 1), 2);
  if (p.plotType == 10) p.nz = std::max(countAt(counts, 2), 2);
  p.nyReal = static_cast<float>(p.ny);
  p.nyLess1 = p.nyReal - 1.0f;
  if (p.is3D != 1) return;
  // With the flag, the depth follows the shape of the grid: 10 by 20 nodes give 0.25, 20 by 10
  // give 0.75, and equal counts give the 0.5 used without it.
  if (!p.bit9Flag) {
    p.boxDepth = 0.5f;
  } else if (p.nx <= p.ny) {
    p.boxDepth = 0.5f * p.nxReal / p.nyReal;
  } else {
    p.boxDepth = 1.0f - 0.5f * p.nyReal / p.nxReal;
  }
}

// Reads plotType, which therefore has to be set first; setCounts in turn needs the flags found
// here.
void setOptionBits(PresentationState& p, int word) {
  p.optionWord = word;
  const int type = p.plotType;
  const bool threeDType = type == 5 || type == 6 || type == 7 || type == kGridPlot || type == 10;
  p.is3D = bit(word, 0) ? 1 : 0;
  p.box3D = bit(word, 0) && threeDType ? -1 : 0;
  // Types 1 and 2 can keep is3D at 1 while box3D is 0, the pair for which IPgDrawAxes draws the
  // oblique box.
  if (type > 2 && p.box3D == 0) p.is3D = 0;
  p.bit1Flag = bit(word, 1);
  p.bit3Flag = bit(word, 3);
  p.bit5Flag = bit(word, 5);
  p.bit7Flag = bit(word, 7);
  p.bit9Flag = bit(word, 9);
  // The first bit set in the order 2, 8, 4 decides: a word of 20 has bits 2 and 4 and gives
  // kSurfaceGrid.
  p.gridMode = bit(word, 2) ? kSurfaceGrid : bit(word, 8) ? kCellGrid : bit(word, 4) ? kColourRangeGrid : kContourGrid;
  p.smoothShading = bit(word, 11);
  if (type == 1 && bit(word, 5)) {
    p.is3D = 0;
    p.bit10Flag = 0;
    p.polarFrame = bit(word, 6);
  } else {
    p.bit10Flag = bit(word, 10);
    p.polarFrame = p.is3D == 1 ? 0 : bit(word, 6);
  }
}

// The axis-label step of plot type 4: 1 up to 12 points, else 2, 5 or 10 times a power of ten.
int labelStep(int nx) {
  if (nx <= 12) return 1;
  auto v = static_cast<float>(nx);
  int k = 0;
  // 250 points end with v = 2.5 and k = 2, so power is 10 and the step 50; 100 points stop at v =
  // 10 and k = 1 and give 10. Because nx is above 12 here, k is at least 1 and the exponent below
  // is not negative.
  while (v > 10.0f) {
    v /= 10.0f;
    ++k;
  }
  const auto power = static_cast<int>(std::lround(std::pow(10.0, k - 1)));
  if (v <= 2.0f) return 2 * power;
  if (v <= 6.0f) return 5 * power;
  return 10 * power;
}

// Distinct colours for sets 1..m.
void colourScheme(PresentationState& p, int m) {
  int v = 0;
  for (int n = 1; n <= m; ++n) {
    PresentationSet& set = p.set(n);
    if (rgbMode()) {
      // Set 1 has d = -25, green 143 and blue 159, with red 198 in colourA and 57 in colourB. The
      // two colours of a set differ in red alone.
      const int d = (256 - n) / 32 - 32 * (n % 4);
      const int green = 16 * (n % 9) + 127;
      const int blue = 32 * (n % 5) + 127;
      set.colourA = (223 + d) + 256 * green + 65536 * blue;
      set.colourB = (32 - d) + 256 * green + 65536 * blue;
    } else {
      set.colourA = v + 32;
      set.colourB = v + 64;
      // The remainder keeps v in 0..175, so colourA stays within 32..207 and colourB within
      // 64..239. The first three sets get colourA 32, 69 and 107.
      v = (v + (n % 4) + 36) % 176;
    }
  }
}

// The two ends of a colour range in sets 1 and 2: red to yellow.
void colourRangeStart(PresentationState& p) {
  p.set(1).styleA = p.set(2).styleA = 4;
  p.set(1).colourA = rgbMode() ? 255 : 31;
  p.set(2).colourA = rgbMode() ? 65535 : 63;
}

// The per-set defaults of the type; false when the type gets no colour scheme.
bool setStyles(PresentationState& p) {
  const int m = p.setCount;
  const auto each = [&](auto apply) {
    for (int n = 1; n <= m; ++n) apply(n, p.set(n));
  };
  const int type = p.plotType;
  // 3-D surfaces are finished in this branch. It returns false because the colours are already
  // set, and a second colourScheme over the whole set count would replace them.
  if ((type == 5 || type == kGridPlot) && p.is3D == 1) {
    p.lineMode = 3;
    p.surfaceLineColour = -3;
    if (p.gridMode == kColourRangeGrid) {
      p.option17 = 0.6f;
      colourRangeStart(p);
      return false;
    }
    p.option17 = 0.7f;
    // Sets 1 and 2 are styled even when setCount is 1.
    const int styled = p.bit5Flag ? m : 2;
    for (int n = 1; n <= styled; ++n) p.set(n).styleA = 4;
    colourScheme(p, styled);
    return false;
  }
  switch (type) {
    case 1:
    case 2:
    case 3:
      each([](int, PresentationSet& s) { s.styleA = 4; });
      p.optionColourIndex = kBlackPalette;
      p.optionColourRgb = 0;
      break;
    case 4:
    case 5:
      each([](int n, PresentationSet& s) {
        s.styleB = 1;
        s.option5 = n;
        s.styleC = 0;
        s.styleA = -((n - 1) % 7);
      });
      // Uses nx, so setCounts has to have run before the styles are set.
      if (type == 4) p.option19 = {labelStep(p.nx), labelStep(p.nx)};
      break;
    case 6:
      each([](int n, PresentationSet& s) {
        s.styleA = -((n - 1) % 7);
        s.styleB = 0;
        s.styleC = 0;
      });
      break;
    case 7:
      each([&](int n, PresentationSet& s) {
        if (p.is3D == 1) {
          s.styleC = 1;
          s.styleA = 3;
          s.styleB = 3;
          s.option5 = n % 14 + 13;
          return;
        }
        s.option5 = -1;
        // Sets 1 to 40 get styleB 3 with styleA 1 to 40, sets 41 to 92 get styleB 2 with styleA 1
        // to 52, and set 93 starts again like set 1.
        const int j = (n - 1) % 92;
        s.styleB = j < 40 ? 3 : 2;
        s.styleA = j < 40 ? j + 1 : j - 39;
      });
      break;
    case kGridPlot: {
      // A grid of 60 by 40 gets 150 / 60 = 2 steps per cell; above 150 nodes the division gives 0
      // and is raised to 1.
      const int steps = std::max(1, 150 / std::max(p.nx, p.ny));
      if (p.gridMode == kColourRangeGrid) {
        p.fillSteps = steps;
        colourRangeStart(p);
        return false;
      }
      if (p.bit3Flag) {
        if (p.gridMode == kContourGrid) p.fillSteps = steps;
        each([](int, PresentationSet& s) { s.styleA = 4; });
      } else {
        each([](int, PresentationSet& s) {
          s.styleA = 0;
          s.styleB = 5;
        });
      }
      break;
    }
    case 9:
      each([](int, PresentationSet& s) {
        s.styleA = 0;
        s.styleB = 2;
        s.colourA = rgbMode() ? 0 : kBlackPalette;
      });
      // colourScheme would overwrite the black just set.
      return false;
    case 10:
      each([](int, PresentationSet& s) { s.styleA = 4; });
      p.surfaceLineColour = -3;
      break;
    default:  // 11
      each([](int, PresentationSet& s) {
        s.styleA = 4;
        s.styleB = 0;
      });
      break;
  }
  return true;
}

// The view and the axis options every styled set-up gets.
void setViewDefaults(PresentationState& p) {
  const int type = p.plotType;
  if (p.is3D == 1 && type >= 5) {
    p.rotation = 0.0f;
    p.elevation = 0.5f;
    // The cosines of -45 and +45 degrees, matching the rotation of 0 set above.
    p.cosRotMinus45 = p.cosRotPlus45 = kCos45;
    p.optionAngle = {-0.7853982f, 0.7853982f, 0.0f};
    p.optionValue = {-45.0f, 45.0f, 0.0f};
    p.option11 = p.option12 = 0.6f;
    const bool walls = type == 5 || type == kGridPlot || type == 10;
    // Types 6 and 7 get wallStyle 0, for which IPgDrawAxes draws the box as lines without filled
    // walls.
    p.wallStyle = walls ? 4 : 0;
    if (walls) {
      const int colour = rgbMode() ? kWallRgb : kWallPalette;
      p.wallColours.fill(colour);
      p.wallSecondColours.fill(colour);
    }
  } else {
    p.optionAngle[0] = p.optionAngle[1] = 0.0f;
    p.optionValue[0] = p.optionValue[1] = 0.0f;
    p.option11 = 0.7f;
    p.option12 = 0.8f;
  }
  p.option14 = type == 9 ? 0.75f : p.polarFrame != 0 ? 0.65f : 0.5f;
}

bool startsWithLog(std::string_view text) {
  if (text.size() < 3) return false;
  for (std::size_t k = 0; k < 3; ++k) {
    // The cast keeps characters above 127 from reaching toupper as negative numbers, for which it
    // is undefined. Letter case does not matter, and text after the first three letters is
    // ignored.
    if (std::toupper(static_cast<unsigned char>(text[k])) != "LOG"[k]) return false;
  }
  return true;
}

}  // namespace

// The order of the steps is fixed by what they read: the type, then the option bits, then the
// counts, then the scales. Without styling, the styles, colours and view of earlier calls remain.
void IPgPlotSetup(int type, int sets, std::span<const int> counts, std::optional<int> options,
                  std::optional<int> styling) {
  PresentationState& p = presentationState();
  p.setCount = std::max(std::min(sets, kMostDataSets), 1);
  p.plotType = type >= 1 && type <= 11 ? type : 4;
  setOptionBits(p, options.value_or(0));
  setCounts(p, counts);
  // nxReal is at least 1, so the division holds. 2 points would give 0.3 and are capped at 0.25; 3
  // points give 0.2.
  p.boxFraction = std::min(0.6f / p.nxReal, 0.25f);
  YYPgScaleUpdate();
  if (styling.value_or(0) == 0) return;
  if (setStyles(p)) colourScheme(p, p.setCount);
  setViewDefaults(p);
}

void IPgArea(float x1, float y1, float x2, float y2) {
  PresentationState& p = presentationState();
  // A refused range is reported and replaced by 0 to 1, and the call carries on; x and y are
  // judged separately. x1 above x2 is accepted and gives a negative xSpan, while xMin and xMax are
  // sorted.
  if (!isDataRange(x1, x2)) {
    x1 = 0.0f;
    x2 = 1.0f;
    WErrorReport(kErrorUnitRange, "IPgArea");
  }
  if (!isDataRange(y1, y2)) {
    y1 = 0.0f;
    y2 = 1.0f;
    WErrorReport(kErrorUnitRange, "IPgArea");
  }
  p.x1 = x1;
  p.x2 = x2;
  p.y1 = y1;
  p.y2 = y2;
  p.xSpan = x2 - x1;
  p.ySpan = y2 - y1;
  p.xMin = std::min(x1, x2);
  p.xMax = std::max(x1, x2);
  p.yMin = std::min(y1, y2);
  p.yMax = std::max(y1, y2);
  YYPgScaleUpdate();
}

void IPgUnitsZ(float z1, float z2) {
  PresentationState& p = presentationState();
  // Unlike the x and y ranges, z has to rise from z1 to z2. No scale update follows, as the log
  // scales do not use z.
  if (!(z2 > z1) || !isDataRange(z1, z2)) {
    z1 = 0.0f;
    z2 = 1.0f;
    WErrorReport(kErrorUnitRange, "IPgUnitsZ");
  }
  p.z1 = z1;
  p.z2 = z2;
  p.zSpan = z2 - z1;
}

void IPgUnitsPolar(float radius) {
  // Written as a negated comparison so that a value that is not a number is refused too.
  if (!(radius > 0.0f) || !std::isfinite(radius)) {
    radius = 1.0f;
    WErrorReport(kErrorUnitRange, "IPgUnitsPolar");
  }
  presentationState().polarRadius = radius;
  YYPgScaleUpdate();
}

void IPgPlotMargins(float left, float bottom, float right, float top) {
  PresentationState& p = presentationState();
  // Each edge is tested on its own, so a value out of range leaves just that edge as it was.
  const auto lowEdge = [](float v) { return v >= 0.0f && v < 1.0f; };
  const auto highEdge = [](float v) { return v > 0.0f && v <= 1.0f; };
  if (lowEdge(left)) p.frameLeft = left;
  if (lowEdge(bottom)) p.frameBottom = bottom;
  if (highEdge(right)) p.frameRight = right;
  if (highEdge(top)) p.frameTop = top;
}

void IPgSetStyle(int n, std::optional<int> a, std::optional<int> b, std::optional<int> c, std::optional<int> colour1,
                 std::optional<int> colour2) {
  if (n < 1 || n > kMostDataSets) return;
  PresentationSet& set = presentationState().set(n);
  if (a) set.styleA = *a;
  if (b) set.styleB = *b;
  if (c) set.styleC = *c;
  if (colour1) set.colourA = *colour1;
  if (colour2) set.colourB = *colour2;
}

void IPgSetName(int n, std::string_view text) {
  if (n < 1 || n > kMostDataSets) return;
  presentationState().set(n).name.assign(text);
}

void IPgPreserveState(std::string_view text) { presentationState().preserve = isTrue(YYHasOption(text, "P")) ? 1 : 0; }

void IPgLogScale(std::string_view xText, std::string_view yText) {
  PresentationState& p = presentationState();
  // The request is kept apart from logX and logY, which say whether the scale is in force. A
  // request that a plot of type 1 cannot use on x thus takes effect again when a later set-up
  // allows it.
  p.logXRequested = startsWithLog(xText) ? 1 : 0;
  p.logYRequested = startsWithLog(yText) ? 1 : 0;
  YYPgScaleUpdate();
}

// Has to run after a change to the type, the 3-D or polar flags, the x and y ranges, the polar
// radius or the log requests. The log ends of an axis are refreshed just while its log scale is in
// force, so they must not be read otherwise.
void YYPgScaleUpdate() {
  PresentationState& p = presentationState();
  p.logX = p.logXRequested != 0 && p.plotType != 1 && p.is3D == 0 && p.polarFrame == 0 ? 1 : 0;
  p.logY = p.logYRequested != 0 && p.plotType != 2 && p.is3D == 0 ? 1 : 0;
  if (p.logX != 0) {
    p.logX1 = YYLevelMagnitude(p.x1);
    p.logX2 = YYLevelMagnitude(p.x2);
    p.logXSpan = p.logX2 - p.logX1;
  }
  if (p.logY != 0) {
    p.logY1 = YYLevelMagnitude(p.y1);
    p.logY2 = YYLevelMagnitude(p.y2);
    p.logYSpan = p.logY2 - p.logY1;
    p.logRadius = YYLevelMagnitude(p.polarRadius);
    p.logRadiusSpan = p.logRadius + 38.0f;
  }
}

void resetPresentationState() {
  // The defaults go in first, because the two calls below write over part of them. Styling is 0,
  // so the sets keep the default styles.
  presentationState() = PresentationState{};
  IPgArea(0.0f, 0.0f, 1.0f, 1.0f);
  const int points[] = {1};
  IPgPlotSetup(4, kMostDataSets, points, 0, 0);
}

}  // namespace orva
