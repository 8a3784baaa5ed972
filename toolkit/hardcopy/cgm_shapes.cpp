// The CGM driver's filled shapes (ellipse, trapezium, rectangle, triangle, pie, polygon) and its
// shaded polygons, which the toolkit's scan fill splits into triangles of interpolated interior.

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/cgm_elements.h"
#include "toolkit/hardcopy/cgm_state.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace orva {

namespace {

constexpr int kCgmSolidInterior = 1;
constexpr int kCgmEmptyInterior = 4;
constexpr int kCgmInterpolatedInterior = 6;
constexpr std::size_t kCgmMostPolygonPoints = 8191;
constexpr int kCgmFewestPieSteps = 25;
constexpr int kCgmPieStepsPerSurfaceWidth = 75;

// The style is not remembered in CgmDriverState: each shape writes its own, so the interpolated
// style left by a shaded polygon cannot carry over to it.
void cgmInteriorStyle(int style) { YYCgmFileWord(5, 22, style); }

void cgmEllipse(int style) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  CgmDriverState& st = cgmState();
  // A style below kTwoColourFill reaches this point only for an outlined ellipse, drawn as a
  // visible edge around an empty interior.
  const bool outline = style < kTwoColourFill;
  if (outline) {
    YYCgmFileWord(5, 30, 1);  // EDGE VISIBILITY on
    cgmLazyColour(5, 29, st.colour, st.edgeColour);
    const int type = std::clamp(s.lineType, 0, 7);
    if (type != st.edgeType) {
      st.edgeType = type;
      YYCgmFileWord(5, 27, kCgmLineTypes[static_cast<std::size_t>(type)]);
    }
    // Remembers the option, not the width in VDC; that is enough because vdcWidth does not change
    // within a picture.
    if (hardcopyOption(9) != st.edgeWidth) {
      st.edgeWidth = hardcopyOption(9);
      YYCgmFileWord(5, 28, cgmLineWidth());
    }
  }
  cgmInteriorStyle(outline ? kCgmEmptyInterior : kCgmSolidInterior);
  CgmParameters e;
  // The centre and the ends of two conjugate radii. Centre (100, 100) with radii 50 and 30 gives
  // (100, 100), (150, 100) and (100, 130) before scaling.
  e.point(p.x[0], p.y[0]);
  e.point(p.x[0] + p.x[1], p.y[0]);
  e.point(p.x[0], p.y[0] + p.y[1]);
  YYCgmFileElement(4, 17, e);
  // Edges go off again, or the filled shapes that follow would be drawn with an outline.
  if (outline) YYCgmFileWord(5, 30, 0);
}

void cgmRectangle() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  cgmInteriorStyle(kCgmSolidInterior);
  CgmParameters r;
  // Cuts the rectangle to the clip area, with the lower corner given first: x from 10 to 200 in a
  // clip from 50 to 150 leaves 50 to 150.
  r.point(std::max(p.x[0], s.clipX0), std::max(p.y[0], s.clipY0));
  r.point(std::min(p.x[1], s.clipX1), std::min(p.y[1], s.clipY1));
  YYCgmFileElement(4, 11, r);
}

void cgmPolygon() {
  const VertexBuffers& v = vertexBuffers();
  // Unlike a polyline, a polygon cannot be cut into chunks, since each would close on itself; only
  // the first 8191 vertices are taken.
  const std::size_t n = std::min(polygonVertexCount(), kCgmMostPolygonPoints);
  if (n < 3) return;
  cgmInteriorStyle(kCgmSolidInterior);
  CgmParameters g;
  for (std::size_t k = 0; k < n; ++k) g.point(v.VertexX[k], v.VertexY[k]);
  YYCgmFileElement(4, 7, g, true);
}

// The sector from angle X[3] to Y[3] (radians) as a polygon: the centre, points a step of
// pi / steps apart, and the end point.
void cgmPie() {
  const DeviceParams& p = deviceParams();
  const float cx = p.x[0], cy = p.y[0], rx = p.x[1], ry = p.y[1], from = p.x[2], to = p.y[2];
  const int width = std::max(graphicsState().surfaceWidth, 1);
  // Steps per half turn, more for a larger radius: rx 100 on a surface 1000 wide gives 7 + 25 =
  // 32, so a full circle has 64 steps.
  const int steps = truncToInt(rx) * kCgmPieStepsPerSurfaceWidth / width + kCgmFewestPieSteps;
  const float step = std::numbers::pi_v<float> / static_cast<float>(std::max(steps, 1));
  cgmInteriorStyle(kCgmSolidInterior);
  CgmParameters g;
  g.point(cx, cy);
  std::size_t points = 1;
  // The limit keeps one place free for the end point, so centre, arc and end never exceed 8191
  // points.
  for (float a = from; a <= to && points + 1 < kCgmMostPolygonPoints; a += step, ++points) {
    g.point(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  // The steps need not land on the end angle, so it is added exactly.
  g.point(cx + rx * std::cos(to), cy + ry * std::sin(to));
  YYCgmFileElement(4, 7, g, true);
}

}  // namespace

void cgmShape(int opcode) {
  const GraphicsState& s = graphicsState();
  CgmDriverState& st = cgmState();
  if (deviceParams().code == kClosingBracket) return;
  const int style = s.hatchStyle;
  // Returns before the page is marked or a picture opened, so a request that draws nothing leaves
  // no trace in the file.
  if (style < kTwoColourFill && (opcode != kOpEllipseTwoColour || s.outlineFill == 0)) return;
  hardcopyState().PageDirty = true;
  cgmOpenPicture();
  // Comes after cgmOpenPicture, which resets fillColour; the other way round a new picture could
  // lack its fill colour.
  cgmLazyColour(5, 23, fillColourComponents(style), st.fillColour);
  switch (opcode) {
    case kOpEllipseTwoColour: cgmEllipse(style); return;
    case kOpRectangleTwoColour: cgmRectangle(); return;
    case kOpPieTwoColour: cgmPie(); return;
    // Parallelograms, triangles and polygons all take their corners from the vertex buffers.
    default: cgmPolygon(); return;
  }
}

void cgmShadedPolygon() {
  const VertexBuffers& v = vertexBuffers();
  const HardcopyState& h = hardcopyState();
  // The smallest of the requested count and the buffer sizes, so no index runs past a buffer; a
  // negative count becomes 0 and returns below.
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(deviceParams().count, 0)), v.VertexX.size(),
                                  v.VertexY.size(), v.VertexColour.size()});
  if (n < 3) return;
  hardcopyState().PageDirty = true;
  cgmOpenPicture();
  const bool palette = graphicsState().colourModel == kPaletteModel;
  ShadedPolygon polygon;
  polygon.count = static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i) {
    polygon.deviceX.push_back(v.VertexX[i]);
    polygon.deviceY.push_back(v.VertexY[i]);
    // The pixel fields hold VDC here, so the triangles can be written without scaling them again.
    polygon.pixelX.push_back(std::clamp(truncToInt(v.VertexX[i] * h.ScaleX), -32768, 32767));
    polygon.pixelY.push_back(std::clamp(truncToInt(v.VertexY[i] * h.ScaleY), -32768, 32767));
    int colour = v.VertexColour[i];
    // Blending needs real colours: interpolated palette indices would run through unrelated
    // entries.
    if (palette) YYPaletteEntry(v.VertexColour[i], colour);
    polygon.colour.push_back(colour);
  }
  // Called by the scan fill with triangles whose corners are vertex numbers counted from 1, hence
  // the - 1 in both helpers.
  const auto writeTriangles = [](const ShadedPolygon& shaded, std::span<const std::array<int, 3>> triangles,
                                        int& declined) {
    const auto vdc = [&shaded](CgmParameters& out, int vertex) {
      const auto k = static_cast<std::size_t>(vertex - 1);
      out.wordPair(shaded.pixelX[k], shaded.pixelY[k]);
    };
    const auto difference = [&shaded](CgmParameters& out, int to, int from) {
      const auto a = static_cast<std::size_t>(to - 1), b = static_cast<std::size_t>(from - 1);
      out.wordPair(shaded.pixelX[a] - shaded.pixelX[b], shaded.pixelY[a] - shaded.pixelY[b]);
    };
    for (const std::array<int, 3>& t : triangles) {
      CgmParameters reference;
      vdc(reference, t[0]);
      // Written for every triangle, because the offsets in the interior element are measured from
      // this point.
      YYCgmFileElement(5, 31, reference);  // FILL REFERENCE POINT
      CgmParameters interior;
      // 3 is the triangular style: two offsets from the first corner, 0 intermediate stages, then
      // a colour for each corner in the same order as the points.
      interior.word(3);
      difference(interior, t[1], t[0]);
      difference(interior, t[2], t[0]);
      interior.word(0);
      for (const int vertex : t) {
        const int c = shaded.colour[static_cast<std::size_t>(vertex - 1)];
        // Red is the lowest byte: 0x0080FF is written as 255, 128, 0.
        interior.colour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
      }
      // The parameters come to 21 bytes; this one makes 22, so the pad is part of the stated
      // length.
      interior.byte(0);
      YYCgmFileElement(5, 43, interior);  // INTERPOLATED INTERIOR
      cgmInteriorStyle(kCgmInterpolatedInterior);
      CgmParameters triangle;
      for (const int vertex : t) vdc(triangle, vertex);
      YYCgmFileElement(4, 7, triangle);
    }
    // Reports that no triangle was refused.
    declined = 0;
  };
  const ShadedPolygonFiller filler = writeTriangles;
  // The bounds are the whole 16-bit range, so they cut nothing off; clipping is left to the file's
  // CLIP RECTANGLE.
  const PixelBounds bounds{-32768, -32768, 32767, 32767};
  // The span callback is empty: the output comes from the filler alone, which must outlive this
  // call because it is passed by address.
  YYScanFill(2, bounds, polygon, [](int, int, int) {}, &filler);
}

}  // namespace orva
