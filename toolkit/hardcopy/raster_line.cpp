#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orva {

namespace {

// Steps one copy of a line along its major axis (u) with Bresenham's error term, the minor axis
// (v) kept inside [vLow, vHigh]; `store` receives (u, v) of the inked pixels.
struct MajorAxisWalk {
  int u1, v1, u2, du, dv, su, sv;
  int vLow, vHigh;
  int dashUnit;
};

template <typename Store>
void walkCopy(RasterState& r, const MajorAxisWalk& w, int v, bool skipFirst, Store store) {
  int u = w.u1;
  int e = 2 * w.dv - w.du;
  auto stepMinor = [&] {
    if (e < 0) {
      e += 2 * w.dv;
    } else {
      if ((w.sv < 0 && v > w.vLow) || (w.sv > 0 && v < w.vHigh)) v += w.sv;
      e += 2 * w.dv - 2 * w.du;
    }
  };
  if (skipFirst) {
    if (u == w.u2) return;
    u += w.su;
    stepMinor();
  }
  while (true) {
    if (((r.DashPattern >> r.DashBit) & 1U) != 0) store(u, v);
    stepMinor();
    if (++r.DashRun > w.dashUnit) {
      r.DashBit = (r.DashBit + 1) % std::max(1, r.DashLength);
      r.DashRun = 1;
    }
    if (u == w.u2) break;
    u += w.su;
  }
}

// The extent + 1 parallel copies of a line along its major axis, the first at minor position
// first; every copy starts from the dash state the line started with, and the last one drawn
// leaves its state for the next line. A copy that the pen's thickness puts outside the clip is
// not drawn. swapped: the major axis is y.
void drawCopies(RasterState& r, const MajorAxisWalk& w, int first, int extent, bool skipFirst, bool swapped) {
  const int dashBit = r.DashBit;
  const int dashRun = r.DashRun;
  for (int i = 0; i <= extent; ++i) {
    r.DashBit = dashBit;
    r.DashRun = dashRun;
    const int v = first + i;
    if (v < w.vLow || v > w.vHigh) continue;
    walkCopy(r, w, v, skipFirst, [&r, swapped](int u, int vv) {
      if (swapped) {
        YYRasterPutPixel(r, r.DeviceColour, vv, u);
      } else {
        YYRasterPutPixel(r, r.DeviceColour, u, vv);
      }
    });
  }
}

bool solidType(const RasterState& r) { return r.DashPattern == 0xFFF && r.DashLength == 12; }

}  // namespace

void YYRasterLine(RasterState& r, int x1, int y1, int x2, int y2, bool skipFirst) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int hx = r.PenExtentX / 2;
  const int hy = r.PenExtentY / 2;
  const RasterClip& clip = r.Clip;
  if (dy == 0 && solidType(r)) {
    int from = std::min(x1, x2), to = std::max(x1, x2);
    if (skipFirst) {
      if (x1 == x2) return;
      if (x1 < x2) ++from; else --to;
    }
    const int top = std::min(y1 - hx + r.PenExtentX, clip.y1);
    for (int y = std::max(y1 - hx, clip.y0); y <= top; ++y) YYRasterSpan(r, r.DeviceColour, from, y, to);
    return;
  }
  if (dx == 0 && solidType(r)) {
    int from = std::min(y1, y2), to = std::max(y1, y2);
    if (skipFirst) {
      if (y1 < y2) ++from; else --to;
    }
    const int right = std::min(x1 - hy + r.PenExtentY, clip.x1);
    for (int y = from; y <= to; ++y) YYRasterSpan(r, r.DeviceColour, std::max(x1 - hy, clip.x0), y, right);
    return;
  }
  const int sx = x2 < x1 ? -1 : 1;
  const int sy = y2 < y1 ? -1 : 1;
  if (dx >= dy) {
    drawCopies(r, {x1, y1, x2, dx, dy, sx, sy, clip.y0, clip.y1, r.DashUnitX}, y1 - hy, r.PenExtentY, skipFirst, false);
  } else {
    drawCopies(r, {y1, x1, y2, dy, dx, sy, sx, clip.x0, clip.x1, r.DashUnitY}, x1 - hx, r.PenExtentX, skipFirst, true);
  }
}

}  // namespace orva
