/*
 * Draws circles and ellipses by working out the ellipse in device pixels once for the screen and
 * once for the hardcopy, then sending opcodes and drawing as lines what a destination leaves
 * undone. YYEllipse validates, moves the pen, rejects what cannot be seen, sends the screen
 * opcode, opens the hardcopy bracket, runs the software parts and closes the bracket. The shared
 * device parameter block carries the shape out and the hardcopy's answer back. The shared vertex
 * buffers hold a polygon only while ellipsePart draws from it.
 */
#include "toolkit/graphics/ellipse_fill.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_lines.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_fill.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/vertex_work.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

namespace orva {

namespace {

constexpr float kPresetLineSpacing = 100.0f;  // the hardcopy's line spacing unless its driver names one
constexpr std::int64_t kFewestHalfVertices = 25;
constexpr std::int64_t kVerticesPerSurfaceWidth = 75;

// An ellipse in device pixels.
struct Ellipse {
  double centreX = 0.0, centreY = 0.0;
  double across = 0.0, up = 0.0;  // semi-axes along device x and y

  // Whether every value is finite as a single-precision real, as the devices receive it.
  bool isFinite() const {
    // NaN fails these comparisons, so it is rejected along with values too large for a float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::fabs(centreX) <= kLargest && std::fabs(centreY) <= kLargest && std::fabs(across) <= kLargest &&
           std::fabs(up) <= kLargest;
  }
};

// Surface width over height as the hardcopy's page stretches it; 1 when either is of no size.
double hardcopyStretch() {
  // A page of 2000 by 1000 over a surface of 800 by 600 gives 2 / 1.333 = 1.5. A zero height
  // yields infinity or NaN, which the last line turns into 1.
  const GraphicsState& s = graphicsState();
  const double page = double{s.hardcopyInfo.pageWidth} / double{s.hardcopyInfo.pageHeight};
  const double surface = double{s.surfaceMaxX} / double{s.surfaceMaxY};
  const double stretch = page / surface;
  return std::isfinite(stretch) && stretch > 0.0 ? stretch : 1.0;
}

// With radius 10, clip width 600, 100 user units across and ratio 0.5, plain is 60 and other 30 on
// the screen; a stretch of 1.5 makes other 45 on the hardcopy. When turned, user x runs along
// device y, so plain becomes the vertical semi-axis and the stretch is inverted.
Ellipse ellipseFor(int destination, double centreX, double centreY, float radius, float ratio) {
  const GraphicsState& s = graphicsState();
  const bool turned = s.orientation == 90 || s.orientation == 270;
  const double plain = double{radius} * double{turned ? s.clipHeight : s.clipWidth} / double{s.unitsWidth};
  double aspect = destination == kHardcopyDestination ? hardcopyStretch() : 1.0;
  if (turned) aspect = 1.0 / aspect;
  const double other = double{ratio} * plain * aspect;
  return turned ? Ellipse{centreX, centreY, other, plain} : Ellipse{centreX, centreY, plain, other};
}

// Tests the bounding box, so touching the clip edge counts as visible, and so does a box that
// overlaps a clip corner the curve itself does not reach.
bool missesClip(const Ellipse& e) {
  const GraphicsState& s = graphicsState();
  return e.centreX - e.across > double{s.clipX1} || e.centreX + e.across < double{s.clipX0} ||
         e.centreY - e.up > double{s.clipY1} || e.centreY + e.up < double{s.clipY0};
}

// The ellipse's box cut to the clip rectangle.
struct Box {
  double x0, y0, x1, y1;
};

// An ellipse wholly above or below the clip rectangle gives y0 greater than y1, a range for which
// FillLines yields no lines.
Box clippedBox(const Ellipse& e) {
  const GraphicsState& s = graphicsState();
  return {std::max(e.centreX - e.across, double{s.clipX0}), std::max(e.centreY - e.up, double{s.clipY0}),
          std::min(e.centreX + e.across, double{s.clipX1}), std::min(e.centreY + e.up, double{s.clipY1})};
}

// The opcode parameters: centre, radii and the box's heights in pixels and reals, the caller's
// ratio and radius in user units.
void setEllipseParams(const Ellipse& e, const Box& box, float ratio, float radius) {
  DeviceParams& params = deviceParams();
  params.x = {static_cast<float>(e.centreX), static_cast<float>(e.across), ratio, radius};
  params.y = {static_cast<float>(e.centreY), static_cast<float>(e.up), static_cast<float>(box.y0),
              static_cast<float>(box.y1)};
  params.ix = {truncToInt(e.centreX), truncToInt(e.across), 0, 0};
  params.iy = {truncToInt(e.centreY), truncToInt(e.up), truncToInt(box.y0), truncToInt(box.y1)};
}

// The polygon of the ellipse in the vertex buffers: 2M vertices anticlockwise from the rightmost
// point, M = 25 + 75 R div W. Returns the vertex count, 0 when the memory cannot be had.
int buildPolygon(const Ellipse& e) {
  const GraphicsState& s = graphicsState();
  const std::int64_t width = std::max(1, s.surfaceWidth);
  // The product is formed in 64 bits before the integer division: R = 200 on a surface 1000 wide
  // gives 25 + 15000 / 1000 = 40, so 80 vertices.
  const std::int64_t halfVertices = std::min<std::int64_t>(
      kFewestHalfVertices + kVerticesPerSurfaceWidth * truncToInt(e.across) / width, kMostEllipseVertices / 2);
  const auto count = static_cast<std::size_t>(2 * halfVertices);
  if (!sizeVertexBuffers(count)) return 0;
  VertexBuffers& v = vertexBuffers();
  const double step = std::numbers::pi / static_cast<double>(halfVertices);
  // The last vertex stops one step short of the first, so an outline has to be closed when it is
  // drawn.
  for (std::size_t i = 0; i < count; ++i) {
    const double angle = static_cast<double>(i) * step;
    v.VertexX[i] = static_cast<float>(e.centreX + e.across * std::cos(angle));
    v.VertexY[i] = static_cast<float>(e.centreY + e.up * std::sin(angle));
  }
  return static_cast<int>(count);
}

// Horizontal lines across the ellipse from `origin` on, one y spacing apart, within the box.
void solidLines(int destination, const Ellipse& e, const Box& box, double origin, double spacing, float inset) {
  const bool screen = destination != kHardcopyDestination;
  const FillLines lines(origin, spacing, box.y0, box.y1, false);
  for (std::int64_t k = 0; k < lines.count(); ++k) {
    const double y = lines.position(k);
    const double t = (y - e.centreY) / e.up;
    double halfWidth = t * t < 1.0 ? e.across * std::sqrt(1.0 - t * t) : 0.0;
    if (screen) halfWidth = std::trunc(halfWidth);
    const double reach = halfWidth - double{inset};
    const auto height = static_cast<float>(y);
    YYLineDrawDevice(static_cast<float>(e.centreX - reach), height, static_cast<float>(e.centreX + reach), height);
  }
}

// The software fill of styles 3 and 4: lines at ys + dy, ys + 2 dy, ... (ys = idy (trunc(y low)
// div idy)), and a second set half a spacing higher for a two-colour fill.
void solidFill(int destination, const Ellipse& e, const Box& box) {
  float xSpacing = 0.0f, ySpacing = 0.0f, inset = 0.0f;
  int xStep = 1, yStep = 1;
  bool alternate = false;
  YYHatchSpacing(destination, graphicsState().hatchDensity, xSpacing, ySpacing, xStep, yStep, inset, alternate);
  const double dy = ySpacing;
  const double step = yStep;
  // A box starting at 23.7 with a step of 2 gives ys = 22, so with dy = 2 the first set falls at
  // 24, 26 and so on, and a second set at 25, 27.
  const double ys = step * std::trunc(std::trunc(box.y0) / step);
  solidLines(destination, e, box, ys + dy, dy, inset);
  int pass = 1;
  // pass becomes 2 only when the colour has been switched for a second set; the later call puts
  // the colours back.
  YYMixedFillPass(destination, pass);
  if (pass != 2) return;
  solidLines(destination, e, box, ys + dy / 2.0 + dy, dy, inset);
  YYMixedFillPass(destination, pass);
}

// Runs for one destination at a time under drawSoftwareParts. Only the outline and the hatching
// need the polygon; solidFill works from the ellipse's equation, so the buffers can be released
// before it.
void ellipsePart(int destination, const Ellipse& e, bool outlineByLines) {
  const int style = graphicsState().hatchStyle;
  const bool hatched = style >= 1 && style <= kCrossHatch;
  const Box box = clippedBox(e);
  if (outlineByLines || hatched) {
    const int n = buildPolygon(e);
    if (outlineByLines) YYPolygonOutline(n, true);
    if (hatched) {
      YYHatchFill(destination, static_cast<float>(box.x0), static_cast<float>(box.y0), static_cast<float>(box.x1),
                  static_cast<float>(box.y1), n);
    }
    releaseVertexBuffers();
  }
  if (style >= kTwoColourFill) solidFill(destination, e, box);
}

}  // namespace

void YYEllipse(float x, float y, float radius, float ratio) {
  if (!(radius > 0.0f) || !(ratio > 0.0f)) {
    WErrorReport(kErrorEllipseSize, routineName().trimmed());
    return;
  }
  GraphicsState& s = graphicsState();
  float centreX = 0.0f;
  float centreY = 0.0f;
  YYUnitsToDevice(x, y, centreX, centreY);
  // The pen moves before the visibility test, so it ends at the centre even when nothing is drawn.
  IGrPenMove(x, y);
  const Ellipse screen = ellipseFor(kScreenDestination, double{centreX}, double{centreY}, radius, ratio);
  const Ellipse hardcopy = ellipseFor(kHardcopyDestination, double{centreX}, double{centreY}, radius, ratio);
  if (!screen.isFinite() || !hardcopy.isFinite() || missesClip(screen)) return;
  setEllipseParams(screen, clippedBox(screen), ratio, radius);
  const int style = s.hatchStyle;
  if (style >= kTwoColourFill) {
    int opcode = kOpEllipseTwoColour + style - kTwoColourFill;
    YYMixedFillOpcode(kOpEllipseSolid, opcode);
    YYDeviceDispatch(opcode);
  } else if (s.outlineFill != 0 && s.screenOn >= 1) {
    YYDeviceDispatch(kOpEllipseOutline);
  }
  bool hardcopyOutline = false;
  auto bracket = [&](int code) {
    // The block is shared and may have changed since it was last filled, so it is rebuilt here
    // before the hardcopy's radii replace the screen's.
    setEllipseParams(screen, clippedBox(screen), ratio, radius);
    deviceParams().x[1] = static_cast<float>(hardcopy.across);
    deviceParams().y[1] = static_cast<float>(hardcopy.up);
    deviceParams().code = code;
    YYHardCopyGate(kOpEllipseTwoColour);
  };
  if (s.hardcopyOpen > 0) {
    // The preset has to be in place before the opening bracket; set later, it would overwrite the
    // spacing the driver answers with.
    s.hardcopyInfo.softFillStep = kPresetLineSpacing;
    bracket(kOpeningBracket);
    hardcopyOutline = deviceParams().code == kClosingBracket;
  }
  drawSoftwareParts([&](int destination) {
    const bool hardcopySide = destination == kHardcopyDestination;
    ellipsePart(destination, hardcopySide ? hardcopy : screen, hardcopySide && hardcopyOutline);
    return true;
  });
  // drawSoftwareParts has put hardcopyOpen back by now, so a bracket that was opened is also
  // closed.
  if (s.hardcopyOpen > 0) bracket(kClosingBracket);
}

void IGrCircle(float x, float y, float radius) {
  setRoutineName("IGrCircle");
  YYEllipse(x, y, radius, 1.0f);
}

void IGrCircleRel(float radius) {
  setRoutineName("IGrCircleRel");
  YYEllipse(graphicsState().penX, graphicsState().penY, radius, 1.0f);
}

}  // namespace orva
