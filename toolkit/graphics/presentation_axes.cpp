/*
 * Draws the frame of a plot in the form the presentation state asks for: crossing axes, a polar
 * circle, an oblique box or a projected box. The frame's corners are converted from data to
 * graphics units first, and the shapes are built from them; the projected box takes its corners
 * from surfaceBase instead. Walls are filled before the lines are drawn, and settings changed on
 * the way are put back.
 */
#include "toolkit/graphics/presentation_axes.h"

#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/state_save.h"
#include "toolkit/graphics/surface_plot.h"
#include "toolkit/graphics/text_fonts.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {

constexpr int kDeviceAspect = 16;    // IGrRealQuery codes
constexpr int kHardcopyAspect = 17;

struct Frame {
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // graphics units of (x1, y1) and (x2, y2)
};

Frame frameCorners() {
  const PresentationState& p = presentationState();
  Frame f;
  YYPgUnitsXY(p.x1, p.y1, f.x1, f.y1);
  YYPgUnitsXY(p.x2, p.y2, f.x2, f.y2);
  return f;
}

// Wall w (0, 1, 2) of a 3-D plot filled as a polygon of four points.
void fillWall(int wall, const std::array<float, 4>& x, const std::array<float, 4>& y) {
  const PresentationState& p = presentationState();
  const auto w = static_cast<std::size_t>(wall);
  // The second colour is sent first, so that the wall's own colour is the last one set before the
  // fill in either case.
  if (p.wallStyle == kTwoColourFill) IGrColourN(p.wallSecondColours[w]);
  IGrColourN(p.wallColours[w]);
  IGrPolygonComplex(x, y, 4);
}

// Screen and hardcopy can differ in aspect, so a circle that is round on one need not be round on
// the other. The frame is therefore drawn once for each output in use, with the other switched
// off. With screenOn at 0, YYPgPolarFrame also takes the hardcopy aspect for the second pass.
void polarFrame() {
  GraphicsState& s = graphicsState();
  const int screenOn = s.screenOn, hardcopyOpen = s.hardcopyOpen, hatchStyle = s.hatchStyle;
  s.hatchStyle = 0;
  const auto pass = [&](float aspect) {
    float cx = 0.0f, cy = 0.0f, rx = 0.0f, ry = 0.0f;
    YYPgPolarFrame(cx, cy, rx, ry);
    IGrLineDraw(cx - rx, cy, cx + rx, cy);
    IGrLineDraw(cx, cy - ry, cx, cy + ry);
    IGrEllipse(cx, cy, rx, (ry * s.refUnitsWidth) / (rx * s.refUnitsHeight * aspect));
  };
  if (screenOn != 0) {
    s.hardcopyOpen = 0;
    pass(IGrRealQuery(kDeviceAspect));
    s.hardcopyOpen = hardcopyOpen;
  }
  if (hardcopyOpen > 0) {
    s.screenOn = 0;
    pass(IGrRealQuery(kHardcopyAspect));
    s.screenOn = screenOn;
  }
  s.hatchStyle = hatchStyle;
}

void obliqueBox(const Frame& f) {
  const PresentationState& p = presentationState();
  // In a frame from 0 to 100 both ways, a boxFraction of 0.25 makes the back wall span 25 to 100
  // and the floor's front edge run from 0 to 75.
  const float dx = (f.x2 - f.x1) * p.boxFraction;
  const float dy = (f.y2 - f.y1) * p.boxFraction;
  const float bx = f.x1 + dx, by = f.y1 + dy;  // the back corner of the floor
  if (p.wallStyle != 0) {
    YYGraphicsStateSave(0);
    graphicsState().hatchStyle = p.wallStyle;
    fillWall(2, {bx, bx, f.x2, f.x2}, {by, f.y2, f.y2, by});
    fillWall(0, {bx, f.x1, f.x2 - dx, f.x2}, {by, f.y1, f.y1, by});
    fillWall(1, {bx, f.x1, f.x1, bx}, {by, f.y1, f.y2 - dy, f.y2});
    YYGraphicsStateSave(1);
  }
  // Each pen call goes on from where the call before it ended, so the order matters: around the
  // back wall and down the floor's left edge, then the left wall's top, then the floor's right and
  // front edges and up the left wall's front edge.
  IGrLineDraw(bx, by, f.x2, by);
  IGrPenDraw(f.x2, f.y2);
  IGrPenDraw(bx, f.y2);
  IGrPenDraw(bx, by);
  IGrPenDraw(f.x1, f.y1);
  IGrLineDraw(f.x1, f.y2 - dy, bx, f.y2);
  IGrLineDraw(f.x2, by, f.x2 - dx, f.y1);
  IGrPenDraw(f.x1, f.y1);
  IGrPenDraw(f.x1, f.y2 - dy);
}

void surfaceBox() {
  const PresentationState& p = presentationState();
  const SurfaceBase base = surfaceBase();
  const int k = base.leftmost;
  // b is the neighbour of the leftmost corner with the greater y, so the walls k-b and b-o stand
  // at the back. On a tie the previous corner is taken.
  const int b = base.cornerY(SurfaceBase::next(k)) > base.cornerY(SurfaceBase::previous(k)) ? SurfaceBase::next(k)
                                                                                             : SurfaceBase::previous(k);
  const int o = SurfaceBase::opposite(k);
  const float h = base.wallHeight;
  const auto wall = [&](int colour, int c1, int c2) {
    fillWall(colour, {base.cornerX(c1), base.cornerX(c1), base.cornerX(c2), base.cornerX(c2)},
             {base.cornerY(c1), base.cornerY(c1) + h, base.cornerY(c2) + h, base.cornerY(c2)});
  };
  if (p.wallStyle != 0) {
    YYGraphicsStateSave(0);
    graphicsState().hatchStyle = p.wallStyle;
    fillWall(2, base.x, base.y);
    const int colourKB = k % 2 == 0 ? 1 : 0;  // the second colour at an even corner k, else the first
    wall(colourKB, k, b);
    wall(1 - colourKB, o, b);
    YYGraphicsStateSave(1);
  }
  // The first corner is repeated to close the outline of the base.
  const std::array<float, 5> ox = {base.x[0], base.x[1], base.x[2], base.x[3], base.x[0]};
  const std::array<float, 5> oy = {base.y[0], base.y[1], base.y[2], base.y[3], base.y[0]};
  IGrPolylineDraw(ox, oy, 5);
  const auto vertical = [&](int c) { IGrLineDraw(base.cornerX(c), base.cornerY(c), base.cornerX(c), base.cornerY(c) + h); };
  const auto top = [&](int c1, int c2) {
    IGrLineDraw(base.cornerX(c1), base.cornerY(c1) + h, base.cornerX(c2), base.cornerY(c2) + h);
  };
  vertical(k);
  top(k, b);
  vertical(b);
  vertical(o);
  top(o, b);
}

}  // namespace

void YYPgPolarFrame(float& cx, float& cy, float& rx, float& ry) {
  PresentationState& p = presentationState();
  const GraphicsState& s = graphicsState();
  const int logX = p.logX, logY = p.logY;
  // The log flags are off just while the corners are converted, so that the circle is found from
  // the linear frame.
  p.logX = p.logY = 0;
  const Frame f = frameCorners();
  p.logX = logX;
  p.logY = logY;
  const float aspect = IGrRealQuery(s.screenOn == 1 ? kDeviceAspect : kHardcopyAspect);
  // ratio is ry / rx of a circle that looks round. A frame 100 wide and 60 high with ratio 1.5
  // gives h = 40, rx = 20 and ry = 30: the circle fills the height.
  const float ratio = (s.unitsHeight / s.unitsWidth) * aspect * (s.areaWidth / s.areaHeight);
  const float h = (f.y2 - f.y1) / ratio;
  rx = std::min(h, f.x2 - f.x1) / 2.0f;
  ry = rx * ratio;
  cx = (f.x1 + f.x2) / 2.0f;
  cy = (f.y1 + f.y2) / 2.0f;
}

void IPgDrawAxes(std::optional<float> x, std::optional<float> y) {
  const PresentationState& p = presentationState();
  if (p.polarFrame != 0) {
    polarFrame();
    return;
  }
  const Frame f = frameCorners();
  if (p.is3D == 0) {
    const float ax = x.value_or(0.0f), ay = y.value_or(0.0f);
    // With data from 10 to 20 and no x given, 0 is out of range and the axis stands at x1. The
    // test uses xMin and xMax because x1 may be the larger end.
    const float cx = YYPgUnitsX(ax >= p.xMin && ax <= p.xMax ? ax : p.x1);
    const float cy = YYPgUnitsY(ay >= p.yMin && ay <= p.yMax ? ay : p.y1);
    IGrLineDraw(cx, f.y1, cx, f.y2);
    IGrLineDraw(f.x1, cy, f.x2, cy);
  } else if (p.box3D == 0) {
    obliqueBox(f);
  } else {
    surfaceBox();
  }
}

}  // namespace orva
