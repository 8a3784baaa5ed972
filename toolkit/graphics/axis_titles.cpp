/*
 * Writes the titles of a plot's X, Y and Z axes, all three by way of axisTitle. It measures the
 * text, has flatTitle or boxTitle find the point, and writes the title there. The two placing
 * functions also set size, angle, stacking and justification in the shared graphics state, so they
 * must run before the text is written. axisTitle keeps those settings beforehand and puts them
 * back at the end.
 */
#include "base/fixed_text.h"
#include "base/logical.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_axes.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/surface_plot.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/text_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr int kDeviceAspect = 16;  // IGrRealQuery code

enum class Axis { X = 1, Y = 2, Z = 3 };

struct Letters {
  bool left = false, right = false, top = false, bottom = false, ninety = false;
};

Letters lettersOf(std::string_view options) {
  const auto has = [&](const char* letter) { return isTrue(YYHasOption(options, letter)); };
  return {has("L"), has("R"), has("T"), has("B"), has("9")};
}

// The text settings a title changes, put back afterwards.
struct KeptText {
  float width, height, angle;
  int stacked, justify;
};

struct Place {
  float x = 0.0f, y = 0.0f;
};

// A stacked title's angle: 270 with "R", 90 with "9", else 0.
float stackedAngle(const Letters& l) { return l.right ? 270.0f : (l.ninety ? 90.0f : 0.0f); }

// Limits the characters of a stacked title to the height available (a share of the frame's
// height), turning it when asked; the margin kept from the frame.
float fitStacked(float angle, float share, int characters, float extent) {
  GraphicsState& s = graphicsState();
  const PresentationState& p = presentationState();
  const float height = (p.frameTop - p.frameBottom) * share;
  const float aspect = IGrRealQuery(kDeviceAspect);
  // Upright letters stand one below another, so the height is split by their number: 0.8 for 10
  // characters allows 0.08 each. The margin is half a character's width, read after the limit so
  // that it follows the size really used.
  if (angle == 0.0f) {
    YYTextSizeLimit(height / static_cast<float>(characters), 1);
    return s.refUnitsWidth * s.charWidth * 0.5f;
  }
  // A turned title runs along the height as one line, so its measured extent sets the limit
  // instead of the character count, and stacking is switched off.
  YYTextSizeLimit((s.areaHeight * height) / (s.areaWidth * aspect * extent), 0);
  s.stacked = 0;
  YYTextAngle(angle);
  return s.refUnitsWidth * s.charHeight * 0.5f / aspect;
}

// The vertical place and justification of a stacked title from base to base + height.
float stackedHeight(const Letters& l, float angle, float base, float height) {
  GraphicsState& s = graphicsState();
  // Justification counts along the text (0 start, 1 middle, 2 end). At 90 degrees the text climbs,
  // so its end meets the top; stacked or at 270 it descends, so its start does.
  const bool up = angle == 90.0f;
  if (l.top) {
    s.justifyHorizontal = up ? 2 : 0;
    return base + height;
  }
  if (l.bottom) {
    s.justifyHorizontal = up ? 0 : 2;
    return base;
  }
  s.justifyHorizontal = 1;
  return base + height * 0.5f;
}

// Titles of 2-D plots: X below the frame, Y to its left.
Place flatTitle(Axis axis, const Letters& l, float f, int characters, float extent) {
  GraphicsState& s = graphicsState();
  const PresentationState& p = presentationState();
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  YYPgUnitsXY(p.x1, p.y1, x1, y1);
  YYPgUnitsXY(p.x2, p.y2, x2, y2);
  Place at;
  if (axis == Axis::X) {
    YYTextSizeLimit((p.frameRight - p.frameLeft) / extent, 0);
    s.justifyHorizontal = l.left ? 0 : (l.right ? 2 : 1);
    at.x = l.left ? x1 : (l.right ? x2 : (x1 + x2) / 2.0f);
    const float m = s.refUnitsHeight * s.charHeight * 0.5f;
    // The title sits at the share f of the gap below the plot, but at least half a character's
    // height up. With a gap of 10 and a margin of 1, f = 0.25 gives 2.5 and f = 0.05 gives 1, not
    // 0.5.
    at.y = s.unitsY0 + std::max((y1 - s.unitsY0) * f, m);
    return at;
  }
  const float angle = stackedAngle(l);
  const float m = fitStacked(angle, 1.0f, characters, extent);
  at.y = stackedHeight(l, angle, y1, y2 - y1);
  at.x = s.unitsX0 + std::max((x1 - s.unitsX0) * f, m);
  return at;
}

// Titles of 3-D grid plots: Z beside the box's leftmost vertical edge, X and Y along the base.
Place boxTitle(Axis axis, const Letters& l, float f, int characters, float extent) {
  GraphicsState& s = graphicsState();
  const PresentationState& p = presentationState();
  const SurfaceBase base = surfaceBase();
  const float h = base.wallHeight;
  const float r = p.rotation;
  // X and Y take their corner from the rotation, a quarter turn each: 30 or 320 gives corner 1,
  // 100 gives 4, 200 gives 3 and 250 gives 2.
  const int c = axis == Axis::Z ? base.leftmost : (r < 45.0f || r >= 315.0f) ? 1 : r < 135.0f ? 4 : r < 225.0f ? 3 : 2;
  const int next = SurfaceBase::next(c), before = SurfaceBase::previous(c);
  // Of the corner's two neighbours, lo is the one with the smaller y. It is the end shared by the
  // two base edges that carry the X and Y titles.
  const int hi = base.cornerY(next) >= base.cornerY(before) ? next : before;
  const int lo = hi == next ? before : next;
  const int o = SurfaceBase::opposite(c);
  float x1 = 0.0f, y1 = 0.0f;
  YYPgUnitsXY(p.x1, p.y1, x1, y1);
  Place place;
  if (axis == Axis::Z) {
    const float angle = stackedAngle(l);
    const float m = fitStacked(angle, 0.5f, characters, extent);
    place.x = base.cornerX(c) - std::max((x1 - s.unitsX0) * f, m);
    place.y = stackedHeight(l, angle, base.cornerY(c), h);
    return place;
  }
  s.stacked = 0;
  const float g = (y1 - s.unitsY0) / s.unitsHeight;
  const float phi = g < 0.1f ? 2.0f : (g < 0.25f ? 2.66666f - g / 0.15f : 1.0f);
  // The factor has no jump at its limits: the middle formula gives 2 at g = 0.1 and about 1 at g =
  // 0.25, so a small gap below the plot is widened gradually.
  const float d = (1.0f - f) * g * phi;
  const float dx = s.unitsWidth * d, dy = s.unitsHeight * d;
  s.justifyHorizontal = l.left ? 0 : (l.right ? 2 : 1);
  const float t = l.left ? 0.0f : (l.right ? 1.0f : 0.5f);
  // X matches at odd corners and Y at even ones, so the two titles never share an edge: one runs
  // from lo to the opposite corner, the other from c to lo.
  const bool matches = static_cast<int>(axis) == 2 - c % 2;
  const int from = matches ? lo : c, to = matches ? o : lo;
  const float ex = base.cornerX(to) - base.cornerX(from), ey = base.cornerY(to) - base.cornerY(from);
  const float aspect = IGrRealQuery(kDeviceAspect);
  // The rise is rescaled from plot units to the device's proportions, because the slope in units
  // is not the slope seen when the two axes are scaled differently.
  const float radians =
      std::atan2((s.refUnitsWidth / s.refUnitsHeight) * (s.areaHeight / s.areaWidth) * ey / aspect, ex);
  YYTextAngle(radians * kDegreesPerRadian);
  // Read only after YYTextAngle, since the offset away from the edge must belong to the angle just
  // set.
  const float sine = s.textDirection[2], cosine = s.textDirection[0];
  if (matches) {
    // Without the offset this is the point at share t of the edge: t = 0 gives lo, t = 1 the
    // opposite corner and t = 0.5 the middle. The other branch does the same from c to lo.
    place.x = base.cornerX(o) + dx * sine - (1.0f - t) * ex;
    place.y = base.cornerY(lo) - dy * cosine + t * ey;
  } else {
    place.x = base.cornerX(c) + dx * sine + t * ex;
    place.y = base.cornerY(lo) - dy * cosine - (1.0f - t) * ey;
  }
  const float sa = std::fabs(std::sin(radians)), ca = std::fabs(std::cos(radians));
  const float length = std::hypot(ey / s.refUnitsHeight, ex / s.refUnitsWidth);
  YYTextSizeLimit(((s.areaHeight * sa + ca) * length) / ((sa * s.areaWidth * aspect + ca) * extent), 0);
  return place;
}

void axisTitle(Axis axis, std::string_view title, std::string_view options) {
  const std::string_view text = trimmedText(title);
  if (text.empty()) return;
  const PresentationState& p = presentationState();
  if (axis == Axis::Z && p.box3D == 0) return;
  const Letters letters = lettersOf(options);
  GraphicsState& s = graphicsState();
  // Taken before stacking is changed below. The early returns above leave the state untouched and
  // need no restoring.
  const KeptText kept{s.charWidth, s.charHeight, s.textAngle, s.stacked, s.justifyHorizontal};
  s.stacked = axis == Axis::X ? 0 : 1;
  const auto characters = static_cast<int>(text.size());
  const float extent = IGrTextExtent(text, 0, characters);
  // The X and Y options count the other way round from Z's: option11 = 0.75 gives f = 0.25, while
  // option13 is used as it stands.
  const float f = axis == Axis::X ? 1.0f - p.option11 : axis == Axis::Y ? 1.0f - p.option12 : p.option13;
  const Place at = p.box3D == 0 ? flatTitle(axis, letters, f, characters, extent)
                                : boxTitle(axis, letters, f, characters, extent);
  IGrTextOut(at.x, at.y, text);
  YYTextSize(kept.width, kept.height);
  s.stacked = kept.stacked;
  s.justifyHorizontal = kept.justify;
  if (s.textAngle != kept.angle) YYTextAngle(kept.angle);
}

}  // namespace

void IPgAxisTitleX(std::string_view title, std::string_view options) { axisTitle(Axis::X, title, options); }
void IPgAxisTitleY(std::string_view title, std::string_view options) { axisTitle(Axis::Y, title, options); }
void IPgAxisTitleZ(std::string_view title, std::string_view options) { axisTitle(Axis::Z, title, options); }

}  // namespace orva
