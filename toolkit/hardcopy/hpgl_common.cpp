/*
 * Holds the HP-GL steps that do not depend on one driver: page scaling, the opening lines, pen
 * moves, line and text attributes, labels, circles and arcs. Requests are read from the device
 * parameters and the graphics state, and the pen position in HardcopyState is updated so that
 * joined lines need no extra pen-up. Coordinates pass through three units: points in the options,
 * plotter units for the scaling points and the window, and user units for drawing. A function that
 * changes the scaling writes a reset at its end, because later instructions count on the ordinary
 * user units.
 */
#include "toolkit/hardcopy/hpgl_common.h"

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace orva {

namespace {

constexpr float kHpglPointsPerInch = 72.0f;
constexpr float kHpgl2UnitsPerInch = 1016.0f;
// Units per inch of the plotter types 1..10.
constexpr std::array<float, 10> kPlotterUnitsPerInch = {1016.0f, 1021.0f, 1021.0f, 1016.0f, 1016.0f,
                                                        1016.0f, 1016.0f, 1016.0f, 1016.0f, 1016.0f};
constexpr long long kSquaredUserUnits = 1073217600LL;  // 32760 squared

std::string hpglBoxText(const HpglBox& box) {
  return hpglField(box.x1, 7) + hpglField(box.y1, 7) + hpglField(box.x2, 7) + hpglField(box.y2, 7);
}

}  // namespace

float hpglUnitsPerPoint(int device, int type) {
  if (device != kHpglDevice) return kHpgl2UnitsPerInch / kHpglPointsPerInch;
  // A type outside the table takes the nearest entry: 0 counts as 1, and 12 as 10. Type 2 gives
  // 1021 / 72, about 14.18 units per point.
  const int t = std::clamp(type, 1, static_cast<int>(kPlotterUnitsPerInch.size()));
  return kPlotterUnitsPerInch[static_cast<std::size_t>(t - 1)] / kHpglPointsPerInch;
}

HpglBox hpglScalingPoints(float unitsPerPoint) {
  // Each corner is truncated from its sum in points, not added up from truncated parts. At 1016 /
  // 72 units per point an offset of 28 gives 395, and 28 + 742 = 770 gives 10865.
  const auto points = [unitsPerPoint](int value) { return truncToInt(static_cast<float>(value) * unitsPerPoint); };
  return {points(hardcopyOption(3)), points(hardcopyOption(4)), points(hardcopyOption(1) + hardcopyOption(3)),
          points(hardcopyOption(2) + hardcopyOption(4))};
}

void hpglSetScales() {
  const GraphicsState& s = graphicsState();
  HardcopyState& h = hardcopyState();
  // The two scales are independent, so a user unit generally has a different length across and up
  // the page. A surface 1000 wide gives 32.76 user units per device unit.
  h.ScaleX = static_cast<float>(kHpglUserUnits) / std::max(s.surfaceMaxX, 1.0f);
  h.ScaleY = static_cast<float>(kHpglUserUnits) / std::max(s.surfaceMaxY, 1.0f);
}

bool hpglOpenDocument(char& terminator) {
  // On failure the terminator and the leading-blank mode keep their former values, and the caller
  // must write nothing.
  if (!openVectorOutput()) return false;
  hpglLeadingBlankMode() = hardcopyOption(17) != 0 ? 1 : 2;
  // Only the low byte counts: 260 gives 4, as 4 itself does.
  terminator = static_cast<char>(hardcopyOption(21) & 0xFF);
  return true;
}

void hpglWriteFrame(const HpglBox& box, bool rotated, char terminator) {
  YYHpglCommand("IN; IP" + hpglBoxText(box));
  // The box is sent again after RO so that P1 and P2 hold in the turned coordinate system. IN
  // comes first because it resets the plotter, which would undo the terminator and direction set
  // below.
  YYHpglCommand(std::string(rotated ? "RO 90; IP" : "RO  0; IP") + hpglBoxText(box));
  YYHpglCommand(std::string("DT") + terminator);
  YYHpglCommand("DI1. 0.");
}

void hpglPenUpUnlessThere(float x, float y) {
  const HardcopyState& h = hardcopyState();
  // Exact comparison works because the stored position is normally a copy of an earlier request's
  // coordinates. A nearly equal point merely costs one more pen-up move.
  if (x != h.PenX || y != h.PenY) YYHpglMove("PU", x, y);
}

void hpglLineRequest() {
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  hpglPenUpUnlessThere(p.x[0], p.y[0]);
  YYHpglMove("PD", p.x[1], p.y[1]);
  h.PenX = p.x[1];
  h.PenY = p.y[1];
}

void hpglPointRequest() {
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  hpglPenUpUnlessThere(p.x[0], p.y[0]);
  // The pen lowered where it stands: a pen-down move of no length is skipped by interpreters.
  YYHpglCommand("PD");
  h.PenX = p.x[0];
  h.PenY = p.y[0];
}

void hpglLineType(const std::array<std::string_view, 8>& groups, std::string_view dotted) {
  // Types outside 0 to 7 take the nearest end of the table. Entry 1 of the table is not used here,
  // as the dotted pattern comes from the caller.
  const int type = std::clamp(graphicsState().lineType, 0, 7);
  YYHpglCommand("LT" + std::string(type == 1 ? dotted : groups[static_cast<std::size_t>(type)]));
}

void hpglPenWidth(float unitsPerPoint, float lowest) {
  // With option 9 at 20 and 1016 / 72 units per point the width is 8 / 14.11, about 0.567; an
  // option of 0 gives the lowest width.
  const float w = std::clamp(static_cast<float>(hardcopyOption(9)) * 0.4f / unitsPerPoint, lowest, 5.0f);
  YYHpglCommand("PW" + hpglRealField(w, 5, 3));
}

void hpglClipWindow(float unitsPerPoint, const HpglBox& box) {
  const GraphicsState& s = graphicsState();
  // Plotter units per device unit. A page of 720 points at 1016 / 72 is 10160 units wide, so on a
  // surface 1000 wide the factor is 10.16.
  const float k = static_cast<float>(hardcopyOption(1)) * unitsPerPoint / std::max(s.surfaceMaxX, 1.0f);
  const float l = static_cast<float>(hardcopyOption(2)) * unitsPerPoint / std::max(s.surfaceMaxY, 1.0f);
  // The window corners below are in plotter units, so user scaling must be off while IW is read;
  // the reset after it brings the scaling back.
  YYHpglCommand("SC");
  const int x1 = truncToInt(s.clipX0 * k) + box.x1;
  const int y1 = truncToInt(s.clipY0 * l) + box.y1;
  // The upper edges are rounded up so that a partly covered unit stays inside the window: with
  // factor 10.16 an edge at 501 is 5090.16 and becomes 5091. The limit to P2 keeps the rounding
  // from going beyond the page box.
  const int x2 = std::min(truncToInt(s.clipX1 * k + 0.99f) + box.x1, box.x2);
  const int y2 = std::min(truncToInt(s.clipY1 * l + 0.99f) + box.y1, box.y2);
  YYHpglCommand("IW" + hpglField(x1, 7) + hpglField(y1, 7) + hpglField(x2, 7) + hpglField(y2, 7));
  YYHpglCommand(kHpglScaleReset);
}

void hpglTextDirection() {
  const GraphicsState& s = graphicsState();
  YYHpglCommand("DI" + hpglRealField(s.textDirection[0], 6, 3) + hpglRealField(s.textDirection[1], 6, 3));
}

void hpglCharacterSize(float widthFactor, float kw, float kh) {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  float w = 100.0f * kw * s.charWidth * s.textRefAreaX / (widthFactor * std::max(s.textRefSurfaceX, 1.0f));
  float hgt = 100.0f * kh * s.charHeight * s.textRefAreaY / (2.0f * std::max(s.textRefSurfaceY, 1.0f));
  // A drawing turned by a quarter has its page sides exchanged, so the percentages are corrected
  // by the aspect, one multiplied and the other divided.
  if (s.orientation == 90 || s.orientation == 270) {
    w *= h.PageAspect;
    hgt /= h.PageAspect;
  }
  YYHpglCommand("SR" + hpglRealField(w, 8, 2) + hpglRealField(hgt, 8, 2));
}

HpglPoint hpglLabelStart(int quality) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  const float along = quality == 0 ? 0.22f : 0.0f;
  const float down = quality == 0 ? 0.22f : 0.3f;
  // The advance and up vectors carry the text's direction, so this holds for turned text too. From
  // (100, 50) with advance (10, 0), up (0, 20) and quality 0 the start is (102.2, 45.6).
  return {p.x[0] + along * s.textAdvance[0] - down * s.textUp[0], p.y[0] + along * s.textAdvance[1] - down * s.textUp[1]};
}

void hpglWriteLabel(std::string_view text, char terminator) {
  std::string label = blankedControls(text);
  // The terminator is an option and may be a printable character, which the blanking of controls
  // need not catch. It is appended after the replacement so that the one at the end survives.
  std::replace(label.begin(), label.end(), terminator, ' ');
  YYHpglLabel(label + terminator);
}

namespace {

// The scaling written stretched so that the circle of the across radius (x[1]) is the ellipse of
// the request's radii (x/y[1]); the factors that take user units to the stretched ones, and the
// radius in stretched units.
struct HpglStretch {
  double kx = 1.0, ky = 1.0;
  double radius = 0.0;
};

// Changes the plotter's scaling, so the caller must write a reset when the figure is done. The pen
// stays where it is on the paper, but coordinates sent before the reset must be multiplied by kx
// and ky.
HpglStretch writeStretchedScaling() {
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  // The y scale stretched (or the x scale shrunk) so that the circle of the x radius is the ellipse.
  const double across = static_cast<double>(p.x[1] * h.ScaleX);
  const double up = static_cast<double>(p.y[1] * h.ScaleY);
  // The end of the y range that makes the radii agree. Radii of 1000 across and 2000 up give
  // 16380: each y unit is then twice as long, and a radius of 1000 reaches 2000 ordinary units up.
  // An up radius of zero leaves the scaling unstretched.
  const long long r = up > 0.0 ? truncToInt(kHpglUserUnits * across / up) : kHpglUserUnits;
  if (r <= kHpglUserUnits) {
    // An across radius of zero would give the range 0 to 0, which is no scaling, so the range ends
    // at 1 at least.
    const long long top = std::max(r, 1LL);
    YYHpglCommand("SC0 32760 0" + hpglField(top, 6));
    return {1.0, static_cast<double>(top) / kHpglUserUnits, across};
  }
  // A y range above 32760 is avoided by shrinking the x range instead. Radii of 2000 across and
  // 1000 up give r = 65520, an x range up to 16380, kx = 0.5 and a radius of 1000.
  const long long right = kSquaredUserUnits / r;
  YYHpglCommand("SC0" + hpglField(right, 6) + " 0 32760");
  return {static_cast<double>(right) / kHpglUserUnits, 1.0, across * kHpglUserUnits / static_cast<double>(r)};
}

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// An angle in degrees as the arc instructions take it.
std::string hpglAngleField(float degrees) { return hpglRealField(degrees, 8, 1); }

}  // namespace

void hpglStretchedCircle(bool filled) {
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  const HpglStretch stretch = writeStretchedScaling();
  if (filled) YYHpglCommand("PM0");
  // CI draws about the current pen position, so the caller must have moved to the centre under the
  // ordinary scaling. Within polygon mode the circle is stored and not drawn, and FP then fills
  // it.
  YYHpglCommand("CI" + hpglField(truncToInt(stretch.radius), 6) + hpglField(0, 6));
  if (filled) YYHpglCommand("PM2;FP");
  h.PenX = p.x[0];
  h.PenY = p.y[0];
  YYHpglCommand(kHpglScaleReset);
}

void YYHpglArc(int opcode, std::string_view reset, const HpglArcStyle& style) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  const float start = p.x[3];
  const float sweep = p.y[3];
  const bool pie = opcode == kOpPieTwoColour;
  // A pie is never open. An arc with hatch style 0 is open from density 3 on; with density 2 or
  // less it gets the wedge outline.
  const bool openArc = !pie && s.hatchStyle == 0 && s.hatchDensity > 2;
  if (!openArc) {
    // This move must come before the stretched scaling, since its coordinates are in ordinary user
    // units. The wedge instructions then take the pen position as their centre.
    YYHpglMove("PU", p.x[0], p.y[0]);
    if (style.afterCentre) style.afterCentre();
    h.PenX = p.x[0];
    h.PenY = p.y[0];
    // Nothing is drawn in this form: the centre, the radii as a second point and the angles are
    // told, and the scaling is not touched.
    if (pie && style.pie == HpglPieForm::Records) {
      YYHpglPoint(p.x[0], p.y[0]);
      YYHpglPoint(p.x[1], p.y[1]);
      YYHpglAngles(start, sweep);
      YYHpglCommand(reset);
      return;
    }
  }
  const HpglStretch stretch = writeStretchedScaling();
  const std::string radius = hpglField(truncToInt(stretch.radius), 6);
  if (!openArc) {
    const bool filled = pie && style.pie == HpglPieForm::Wedge;
    YYHpglCommand((filled ? "WG" : "EW") + radius + hpglAngleField(start) + hpglAngleField(sweep));
  } else {
    // The open arc: from its start point about the centre, in the stretched units.
    const double cx = static_cast<double>(p.x[0] * h.ScaleX) * stretch.kx;
    // The centre has to be in the same stretched units as the radius, or the arc would be drawn
    // about another place.
    const double cy = static_cast<double>(p.y[0] * h.ScaleY) * stretch.ky;
    const double a = static_cast<double>(start) * kRadiansPerDegree;
    const double b = static_cast<double>(start + sweep) * kRadiansPerDegree;
    // AA starts at the pen position and takes no radius, so this pen-up move fixes both the radius
    // and the start angle.
    YYHpglCommand("PU" + hpglField(truncToInt(cx + stretch.radius * std::cos(a)), 6) +
                  hpglField(truncToInt(cy + stretch.radius * std::sin(a)), 6));
    YYHpglCommand(style.penDown);
    YYHpglCommand("AA" + hpglField(truncToInt(cx), 6) + hpglField(truncToInt(cy), 6) + hpglAngleField(sweep));
    // The end point is computed with the device radii, free of the stretching. Centre (100, 100),
    // radii 50 and 20, start 0 and sweep 90 leave the pen at about (100, 120), where a joined line
    // can go on without a pen-up.
    h.PenX = p.x[0] + p.x[1] * static_cast<float>(std::cos(b));
    h.PenY = p.y[0] + p.y[1] * static_cast<float>(std::sin(b));
  }
  YYHpglCommand(reset);
}

}  // namespace orva
