#pragma once
// What the HP-GL plotter driver (device 1) and the HP-GL/2 printer driver (device 12) share
// beyond the instruction writer (hpgl_out.h): plotter units per point, the scaling points of the
// page and the job's opening lines, pen-up moves, the input window, the text direction, the size
// and start of a label and its text, and the circle of an ellipse under a stretched scaling.

#include <array>
#include <string_view>

namespace orva {

// Plotter units per typographic point: by plotter type 1..10 on the HP-GL driver (1021 / 72 for
// the HP 7475A, 1016 / 72 for the others), 1016 / 72 for every printer type of the HP-GL/2 driver.
float hpglUnitsPerPoint(int device, int type);

// The scaling points P1 (x1, y1) and P2 (x2, y2) in plotter units.
struct HpglBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// P1 = (option 3, option 4), P2 = (option 1 + option 3, option 2 + option 4), in points times
// unitsPerPoint, truncated.
HpglBox hpglScalingPoints(float unitsPerPoint);

// ScaleX = 32760 / DeviceWidth and ScaleY = 32760 / DeviceHeight (a surface of no size counts as
// one unit).
void hpglSetScales();

// A new document: opens the output (false, hardcopyOpen 0, when it cannot be made; the file
// layer has reported it), takes the leading-blank mode from option 17 and returns the label
// terminator, the low byte of option 21.
bool hpglOpenDocument(char& terminator);

// "IN; IP" and "RO 90; IP" with the four numbers of the box; rotated false writes "RO0; IP".
// Then "DT" with the terminator and "DI1. 0.".
void hpglWriteFrame(const HpglBox& box, bool rotated, char terminator);

// "PU" to the device point unless it is the pen position (compared as reals).
void hpglPenUpUnlessThere(float x, float y);

// "PU" unless the start is the pen position, "PD" to the end; the pen is then at the end.
void hpglLineRequest();

// The point request: "PU" unless the point is the pen position, then "PD" (a dot); the pen is then
// at the point.
void hpglPointRequest();

// "LT" with the group of the current line type (0..7) in the driver's table of eight groups of
// four characters; group 1 is the driver's dotted type, group 0 (blank) gives "LT" alone.
void hpglLineType(const std::array<std::string_view, 8>& groups, std::string_view dotted);

// "PW" with the pen width option 9 x 0.4 / unitsPerPoint (millimetres), limited to lowest..5.
void hpglPenWidth(float unitsPerPoint, float lowest);

// "SC" (plotter units), "IW" with the clip rectangle on the page between P1 and P2, and the
// ScaleReset.
void hpglClipWindow(float unitsPerPoint, const HpglBox& box);

// "DI" with the text direction (cos, sin), three decimals each.
void hpglTextDirection();

// "SR" with the cell's width and height in per cent of the page: 100 kw c / (widthFactor x the
// page width) and 100 kh h / (2 x the page height) of the text reference sizes, the aspect
// exchanged on a turned drawing.
void hpglCharacterSize(float widthFactor, float kw, float kh);

// Where a label of the text request starts: its reference point moved along the baseline and
// down so that the plotter's character cell covers the toolkit's (kind 0: 0.22 cells along and
// down; other kinds 0.3 cells down).
struct HpglPoint {
  float x = 0.0f, y = 0.0f;
};
HpglPoint hpglLabelStart(int quality);

// "LB" with the text and the terminator. Control characters and the terminator inside the text
// become blanks: either would end the label and let the rest run as instructions.
void hpglWriteLabel(std::string_view text, char terminator);

// The circle of the ellipse request (centre x/y[0], radii x/y[1] in device units) with the pen
// already at its centre: the scaling stretched so that the circle of the across radius is the
// ellipse, "CI" (inside "PM0" ... "PM2;FP" when filled), the pen left at the centre, and the
// ScaleReset.
void hpglStretchedCircle(bool filled);

// How a pie is drawn: filled by the plotter ("WG"), as an outline ("EW") that the toolkit hatches,
// or told by PictureRecords alone for the toolkit to hatch.
enum class HpglPieForm { Wedge, Outline, Records };

struct HpglArcStyle {
  HpglPieForm pie = HpglPieForm::Wedge;
  std::string_view penDown = "PD";      // the pen-down of the open arc
  void (*afterCentre)() = nullptr;      // writes what follows the pen-up to the centre
};

// The pie (kOpPieTwoColour) and arc (kOpArc) requests: centre x/y[0], radii x/y[1] (device
// units), start angle x[3] and sweep y[3] (degrees, counterclockwise). Under the stretched scaling
// of the ellipse, with the radius in user units: a pie is the wedge "WG" about the centre (or its
// outline "EW", or the PictureRecords of the centre, the radii and the two angles); an arc is the
// wedge outline "EW", or, with fill style 0 and a hatch density above 2, the open arc: "PU" to its
// start, the pen-down and "AA" about the centre. The pen ends at the centre, or at the open arc's
// end; then the reset.
void YYHpglArc(int opcode, std::string_view reset, const HpglArcStyle& style);

}  // namespace orva
