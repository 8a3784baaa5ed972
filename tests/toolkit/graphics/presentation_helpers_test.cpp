// The helpers of the presentation graphics: contour labels and the magnitude they are chosen by,
// the colour ramp and the reordering of the basic colours, the distance to a segment, the forty
// markers and the switch to the marker font.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_labels.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/line_geometry.h"
#include "toolkit/graphics/markers.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

class PresentationHelpers : public GraphicsTest {
 protected:
  // The label is handed back as positions in a shared buffer, counted from 1 with both ends
  // included: first 3 and last 5 mean offset 2 and length 3. The text is copied out, so a later
  // label cannot change it.
  static std::string label(float value, int exponent, int flags = 0) {
    int first = 0, last = 0;
    YYContourLabel(value, exponent, flags, first, last);
    return std::string(contourLabelBuffer().view().substr(static_cast<std::size_t>(first - 1),
                                                          static_cast<std::size_t>(last - first + 1)));
  }
  // The cast drops the fraction towards zero, so a magnitude between -1 and 0 becomes exponent 0.
  static int automaticExponent(float value) { return static_cast<int>(YYLevelMagnitude(std::fabs(value))); }
};

TEST_F(PresentationHelpers, LabelsDropWhatTheyDoNotNeed) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case c : {Case{5.0F, "5"}, Case{0.5F, ".5"}, Case{0.05F, ".05"}, Case{-0.5F, "-.5"}, Case{0.0F, "0"},
                       Case{2500000.0F, "2.5E+06"}, Case{250.0F, "250"}, Case{0.00001F, "1.0E-05"}}) {
    EXPECT_EQ(label(c.value, automaticExponent(c.value)), c.text) << c.value;
  }
  // The decimals are cut off, not rounded: 12.9 gives 12 and not 13.
  EXPECT_EQ(label(12.9F, 1), "12") << "the whole part at exponents 1..5";
  EXPECT_EQ(label(0.25F, 0, 1), ".25") << "two decimals with flags bit 0";
  EXPECT_EQ(YYLevelMagnitude(0.0F), -38.0F);
  EXPECT_FLOAT_EQ(YYLevelMagnitude(-1000.0F), 3.0F);
}

TEST_F(PresentationHelpers, TheDecimalsOptionFixesTheLabelsDecimals) {
  // The option lives in the graphics state and overrides the automatic choice: the same 12.9 at
  // exponent 1 that gave "12" now gives "12.90".
  graphicsState().contourLabelDecimals = 2;
  EXPECT_EQ(label(12.9F, 1), "12.90");
  EXPECT_EQ(label(0.5F, 0), ".50");
  graphicsState().contourLabelDecimals = 1;
  EXPECT_EQ(label(7.0F, 0), "7.0") << "option 1 keeps the .0";
  // -1 is the initial value, which leaves the decimals to the automatic choice.
  graphicsState().contourLabelDecimals = -1;
}

TEST_F(PresentationHelpers, AColourRampGoesFromTheStartToTheEndColour) {
  IGrTrueColour(24);
  int r = 0, g = 0, b = 0, dr = 0, dg = 0, db = 0;
  // Red is the low byte, so 0x102030 starts at red 0x30, green 0x20 and blue 0x10. The last three
  // results are differences, not end colours: 0x60 - 0x30 = 0x30 for red, and the same for the
  // other two.
  YYColourRamp(0x102030, 0x405060, r, g, b, dr, dg, db);
  EXPECT_EQ(std::vector<int>({r, g, b, dr, dg, db}), std::vector<int>({0x30, 0x20, 0x10, 0x30, 0x30, 0x30}));
  IGrTrueColour(0);
  // Without true colour the arguments are palette indexes, and both are out of range. The ramp
  // then runs from entry 63 to entry 31, as the checks below show.
  const std::vector<std::string> reports = reportsOf([&] { YYColourRamp(300, -4, r, g, b, dr, dg, db); });
  EXPECT_EQ(reports.size(), 1U) << "error 42 once for both colours";
  int start = 0, end = 0;
  YYPaletteEntry(63, start);
  YYPaletteEntry(31, end);
  EXPECT_EQ(r, start & 0xFF);
  EXPECT_EQ(r + dr, end & 0xFF);
}

TEST_F(PresentationHelpers, TheBasicColoursAreReorderedByEitherRow) {
  EXPECT_EQ(YYColourOrder(9, 0), 12);
  EXPECT_EQ(YYColourOrder(16, 0), -1);
  EXPECT_EQ(YYColourOrder(-1, 1), -1);
  // Row 0 takes 9 to 12, so row 1 must take 12 back to 9. Numbers outside 0..15 give -1 in either
  // row.
  for (int n = 0; n < 16; ++n) EXPECT_EQ(YYColourOrder(YYColourOrder(n, 0), 1), n) << "row 1 undoes row 0";
}

TEST_F(PresentationHelpers, TheDistanceToASegmentIsToItsLineOrItsNearerEnd) {
  EXPECT_FLOAT_EQ(YYSegmentDistance(0, 0, 10, 0, 5, 3, false), 3.0F) << "over the segment";
  // The nearer end is (10, 0), which is 4 across and 3 down from the point, hence 5.
  EXPECT_FLOAT_EQ(YYSegmentDistance(0, 0, 10, 0, 14, 3, false), 5.0F) << "beyond its end";
  EXPECT_FLOAT_EQ(YYSegmentDistance(0, 0, 10, 0, 14, 3, true), 3.0F) << "to the whole line";
  // The foot of the perpendicular is the middle of the segment, (5, 5), at a distance of sqrt(25 +
  // 25).
  EXPECT_FLOAT_EQ(YYSegmentDistance(0, 0, 10, 10, 10, 0, false), std::sqrt(50.0F));
  // With equal ends there is no direction to measure against: the segment form answers -1, a value
  // no distance can have, while the line form falls back to the distance from the point, 3 across
  // and 4 up.
  EXPECT_FLOAT_EQ(YYSegmentDistance(2, 2, 2, 2, 5, 6, false), -1.0F) << "a segment of no length";
  EXPECT_FLOAT_EQ(YYSegmentDistance(2, 2, 2, 2, 5, 6, true), 5.0F) << "to its point, not a NaN";
}

TEST_F(PresentationHelpers, MarkersDrawTheirShapesAndNumbersOutOfRangeThePlus) {
  IGrUnits(0, 0, 100, 100);
  devices.clear();
  YYMarker(50, 50, 1);
  const auto plus = devices.screen.opcodes();
  EXPECT_THAT(plus, ElementsAre(kOpLine, kOpLine));
  // 0 and 41 lie just outside the range 1..40; they must draw the same requests as marker 1.
  for (const int n : {0, 41, -3}) {
    devices.clear();
    YYMarker(50, 50, n);
    EXPECT_EQ(devices.screen.opcodes(), plus) << n;
  }
  devices.clear();
  YYMarker(50, 50, 28);
  EXPECT_EQ(devices.screen.withOpcode(kOpLine).size(), 8U) << "star in square: 2 + 2 + 4 lines";
  devices.clear();
  YYMarker(50, 50, 13);
  EXPECT_EQ(devices.screen.withOpcode(kOpRectangleSolid).size(), 1U) << "filled square, solid";
  // The filled marker needs a solid fill while it draws, and the caller's hatch style must survive
  // it.
  EXPECT_EQ(state().hatchStyle, 0) << "the fill style is put back";
  devices.clear();
  YYMarker(50, 50, 21);
  EXPECT_EQ(devices.screen.withOpcode(kOpPolygonSolid).size(), 1U) << "filled diamond";
}

TEST_F(PresentationHelpers, AMarkerWhollyOutsideTheUnitsDrawsNothing) {
  IGrUnits(0, 0, 100, 100);
  devices.clear();
  YYMarker(150, 50, 3);
  YYMarker(50, -20, 13);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  // The centre is outside 0..100, but the marker's own width reaches back over the edge; testing
  // the centre alone would lose it.
  YYMarker(100.5F, 50, 3);
  EXPECT_FALSE(devices.screen.commands.empty()) << "a marker across the edge is drawn, and clipped";
}

TEST_F(PresentationHelpers, TheMarkerFontIsSwitchedToAndBack) {
  YYMarkerFont(1);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "symbols.chr");
  EXPECT_EQ(state().strokeMode, 1);
  YYMarkerFont(0);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr");
  EXPECT_EQ(state().strokeMode, 0);
  // Switching back a second time, with no marker font in use, must leave font and mode alone.
  YYMarkerFont(0);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr") << "nothing to undo";
}

}  // namespace
}  // namespace orva
