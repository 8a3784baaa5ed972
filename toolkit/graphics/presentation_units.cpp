/*
 * Turns data values into user units by way of the plot frame, and swaps that frame for the
 * graphics area while a preserved plot is drawn. Both halves work on the shared graphics and
 * presentation state, so a conversion depends on whether it runs inside the bracket. YYPgStateSave
 * and YYPgStateRestore share one saved record: each save needs its restore before the next save,
 * with the preserve switch unchanged in between.
 */
#include "toolkit/graphics/presentation_units.h"

#include "toolkit/graphics/contour_labels.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/state_save.h"
#include "toolkit/graphics/units.h"

#include <cmath>

namespace orva {

// The result is not clamped: a value outside the data range lands outside the frame. With range
// 0..10, frame 0.1..0.9 and user units 0..100, x = 2.5 gives f = 0.25 and 100 * (0.1 + 0.8 * 0.25)
// = 30.
float YYPgUnitsX(float x) {
  const PresentationState& p = presentationState();
  const GraphicsState& s = graphicsState();
  const float f = p.logX != 0 ? (YYLevelMagnitude(x) - p.logX1) / p.logXSpan : (x - p.x1) / p.xSpan;
  return s.unitsX0 + s.unitsWidth * (p.frameLeft + (p.frameRight - p.frameLeft) * f);
}

float YYPgUnitsY(float y) {
  const PresentationState& p = presentationState();
  const GraphicsState& s = graphicsState();
  // The span is signed, so a reversed range needs no special case: y1 = 10, y2 = 0 and y = 2.5
  // give -7.5 / -10 = 0.75.
  const float f = p.logY != 0 ? (YYLevelMagnitude(y) - p.logY1) / p.logYSpan : (y - p.y1) / p.ySpan;
  return s.unitsY0 + s.unitsHeight * (p.frameBottom + (p.frameTop - p.frameBottom) * f);
}

void YYPgUnitsXY(float x, float y, float& ux, float& uy) {
  ux = YYPgUnitsX(x);
  uy = YYPgUnitsY(y);
}

bool YYPgValueDefined(float v) {
  const PresentationState& p = presentationState();
  // The missing value is matched exactly, without a tolerance.
  return std::isfinite(v) && !(p.missingTest != 0 && v == p.missingValue);
}

void YYPgStateSave() {
  PresentationState& p = presentationState();
  GraphicsState& s = graphicsState();
  PresentationSaved& kept = p.saved;
  if (p.preserve != 0) {
    kept.areaX0 = s.areaX0;
    kept.areaY0 = s.areaY0;
    kept.areaX1 = s.areaX1;
    kept.areaY1 = s.areaY1;
    kept.unitsX0 = s.unitsX0;
    kept.unitsY0 = s.unitsY0;
    kept.unitsX1 = s.unitsX1;
    kept.unitsY1 = s.unitsY1;
    kept.frameLeft = p.frameLeft;
    kept.frameBottom = p.frameBottom;
    kept.frameRight = p.frameRight;
    kept.frameTop = p.frameTop;
    const float w = s.areaX1 - s.areaX0;
    const float h = s.areaY1 - s.areaY0;
    s.areaWidth = w;
    s.areaHeight = h;
    // The frame fractions are copied first because IPgPlotMargins below overwrites them.
    const float left = p.frameLeft, bottom = p.frameBottom, right = p.frameRight, top = p.frameTop;
    const float x0 = s.areaX0, y0 = s.areaY0;
    switch (s.orientation) {
      case 0:
        YYAreaKeepUnits(x0 + left * w, y0 + bottom * h, x0 + right * w, y0 + top * h);
        break;
      case 90:
        // At 90 degrees user X runs up the surface and user Y runs from right to left, so left and
        // right scale the height, and top, counted from the far side, gives the lower x.
        YYAreaKeepUnits(x0 + (1 - top) * w, y0 + left * h, x0 + (1 - bottom) * w, y0 + right * h);
        break;
      case 180:
        YYAreaKeepUnits(x0 + (1 - right) * w, y0 + (1 - top) * h, x0 + (1 - left) * w, y0 + (1 - bottom) * h);
        break;
      case 270:
        YYAreaKeepUnits(x0 + bottom * w, y0 + (1 - right) * h, x0 + top * w, y0 + (1 - left) * h);
        break;
      default:
        break;
    }
    // The area now is the frame, so the fractions must become 0..1 or the margins would be applied
    // twice. For units 0..100 and frame 0.1..0.9 the new units are 10..90, and both mappings put
    // the middle at 50.
    IPgPlotMargins(0.0f, 0.0f, 1.0f, 1.0f);
  }
  YYGraphicsStateSave(0);
  kept.outlineFill = s.outlineFill;
  kept.justifyHorizontal = s.justifyHorizontal;
  kept.slant = s.slant;
}

void YYPgStateRestore() {
  PresentationState& p = presentationState();
  GraphicsState& s = graphicsState();
  const PresentationSaved& kept = p.saved;
  if (p.preserve != 0) {
    // The area goes back before the units, the same order in which YYAreaKeepUnits sets them.
    IGrArea(kept.areaX0, kept.areaY0, kept.areaX1, kept.areaY1);
    IGrUnits(kept.unitsX0, kept.unitsY0, kept.unitsX1, kept.unitsY1);
    IPgPlotMargins(kept.frameLeft, kept.frameBottom, kept.frameRight, kept.frameTop);
  }
  YYGraphicsStateSave(1);
  s.outlineFill = kept.outlineFill;
  s.justifyHorizontal = kept.justifyHorizontal;
  s.slant = kept.slant;
}

void YYAreaKeepUnits(float x0, float y0, float x1, float y1) {
  GraphicsState& s = graphicsState();
  // Old area and units are read into locals before IGrArea and IGrUnits replace them; the formulas
  // below need the old values.
  const float a = s.areaX0, b = s.areaY0, c = s.areaX1, d = s.areaY1;
  const float w = c - a, h = d - b;
  const float ux0 = s.unitsX0, uy0 = s.unitsY0, ux1 = s.unitsX1, uy1 = s.unitsY1;
  const float uw = s.unitsWidth, uh = s.unitsHeight;
  const int orientation = s.orientation;
  s.refLock = 1;
  IGrArea(x0, y0, x1, y1);
  switch (orientation) {
    case 0: {
      // The old linear mapping is evaluated at the new edges; P and Q are its constant terms times
      // the old size. Area 0.2..0.6 with units 0..100 gives P = -20, so a new edge at 0.3 gets
      // (0.3 * 100 - 20) / 0.4 = 25.
      const float P = ux0 * c - ux1 * a, Q = uy0 * d - uy1 * b;
      IGrUnits((x0 * uw + P) / w, (y0 * uh + Q) / h, (x1 * uw + P) / w, (y1 * uh + Q) / h);
      break;
    }
    case 90: {
      const float P = uy1 * c - uy0 * a, Q = ux0 * d - ux1 * b;
      IGrUnits((y0 * uw + Q) / h, (P - x1 * uh) / w, (Q + y1 * uw) / h, (P - x0 * uh) / w);
      break;
    }
    case 180: {
      const float P = ux1 * c - ux0 * a, Q = uy1 * d - uy0 * b;
      IGrUnits((P - x1 * uw) / w, (Q - y1 * uh) / h, (P - x0 * uw) / w, (Q - y0 * uh) / h);
      break;
    }
    case 270: {
      const float P = uy0 * c - uy1 * a, Q = ux1 * d - ux0 * b;
      IGrUnits((Q - y1 * uw) / h, (x0 * uh + P) / w, (Q - y0 * uw) / h, (x1 * uh + P) / w);
      break;
    }
    default:
      break;
  }
  // The lock has to span both the area and the units call, and is released for every orientation.
  s.refLock = 0;
}

}  // namespace orva
