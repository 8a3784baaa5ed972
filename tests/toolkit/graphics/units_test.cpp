// User units, the graphics area, the clip rectangle and the transforms between user units and
// device pixels.

#include "tests/support/row_name.h"
#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::kNaN;
using testing_support::kInfinity;
using testing_support::GraphicsTest;

using Units = GraphicsTest;

// Feeds IGrUnits, IGrArea and YYClipSet good and bad ranges and checks the stored state, the
// reports and the commands sent to the devices. It then uses that state for the transforms: units,
// area and orientation together decide where YYUnitsToDevice puts a point, and YYDeviceToUnits has
// to lead back. The surface measures 400 x 300 pixels, and its usable far edges lie 0.01 short of
// that. Flags such as refLock, selectingWindow and orientation are set by hand and reset by the
// tests, since the state is shared.
const std::string kUnitReport = "Routine:IGrUnits Error=  16:Graphics unit range is invalid";
const std::string kAreaReport = "Routine:IGrArea Error=  44:Invalid X and/or Y range in IGrArea/IGrViewport/IGrReplayArea";

TEST_F(Units, AnInvalidAxisFallsBackToZeroToOneWithOneReportAndTheOtherAxisKeepsItsRange) {
  struct Row {
    const char* name;
    float x0, y0, x1, y1;
    int reports;
    float expectX0, expectY0, expectX1, expectY1;
  };
  // In "y high below low" the range 3..2 is replaced by 0..1 with one report, while x keeps -5..5.
  // In the span row both bounds are finite, but their difference of 6e38 exceeds the largest
  // float, about 3.4e38, so the width would be infinite.
  const Row rows[] = {
      {"x high equal to low", 0, 0, 0, 1, 1, 0, 0, 1, 1},
      {"y high below low", -5, 3, 5, 2, 1, -5, 0, 5, 1},
      {"both axes", 2, 2, 1, 1, 2, 0, 0, 1, 1},
      {"NaN", kNaN, 0, 1, 10, 1, 0, 0, 1, 10},
      {"an infinite bound", 0, 0, kInfinity, 10, 1, 0, 0, 1, 10},
      {"a span beyond the float range", -3e38F, 0, 3e38F, 10, 1, 0, 0, 1, 10},
      {"valid", -10, 100, 10, 200, 0, -10, 100, 10, 200},
  };
  for (const Row& row : rows) {
    const auto reports = reportsOf([&] { IGrUnits(row.x0, row.y0, row.x1, row.y1); });
    EXPECT_EQ(reports.size(), static_cast<std::size_t>(row.reports)) << row.name;
    for (const std::string& line : reports) EXPECT_EQ(line, kUnitReport) << row.name;
    EXPECT_FLOAT_EQ(state().unitsX0, row.expectX0) << row.name;
    EXPECT_FLOAT_EQ(state().unitsY0, row.expectY0) << row.name;
    EXPECT_FLOAT_EQ(state().unitsX1, row.expectX1) << row.name;
    EXPECT_FLOAT_EQ(state().unitsY1, row.expectY1) << row.name;
    EXPECT_FLOAT_EQ(state().unitsWidth, row.expectX1 - row.expectX0) << row.name;
    // The reference sizes follow the units here because refLock is not set.
    EXPECT_FLOAT_EQ(state().refUnitsHeight, row.expectY1 - row.expectY0) << row.name;
  }
}

TEST_F(Units, ReferenceSizesStayWhileLocked) {
  state().refLock = 1;
  IGrUnits(0, 0, 50, 20);
  EXPECT_FLOAT_EQ(state().unitsWidth, 50);
  // The reference keeps the width 1 of the default range 0..1, although the units are now 50 wide.
  EXPECT_FLOAT_EQ(state().refUnitsWidth, 1);
  EXPECT_FLOAT_EQ(state().refUnitsHeight, 1);
  state().refLock = 0;
}

TEST_F(Units, AreaRangesAreCheckedPerAxis) {
  struct Row {
    const char* name;
    float x0, y0, x1, y1;
    int reports;
    // The expected values are listed axis by axis, x0, x1, y0, y1, unlike the arguments above,
    // which go corner by corner.
    float expectX0, expectX1, expectY0, expectY1;
  };
  // A valid axis satisfies 0 <= low < high <= 1. The comparisons have to turn NaN away as well,
  // and when both axes are bad each sends its own report.
  const Row rows[] = {
      {"x high not above low", 0.5F, 0.5F, 0.5F, 1, 1, 0, 1, 0.5F, 1},
      {"y high above 1", 0, 0, 1, 1.0001F, 1, 0, 1, 0, 1},
      {"x low at 1 is invalid", 1, 0, 1, 1, 1, 0, 1, 0, 1},
      {"x high at 1 is valid", 0.25F, 0, 1, 1, 0, 0.25F, 1, 0, 1},
      {"negative low", -0.1F, 0.2F, 0.5F, 0.6F, 1, 0, 1, 0.2F, 0.6F},
      {"NaN", kNaN, kNaN, 0.5F, 0.5F, 2, 0, 1, 0, 1},
  };
  for (const Row& row : rows) {
    const auto reports = reportsOf([&] { IGrArea(row.x0, row.y0, row.x1, row.y1); });
    EXPECT_EQ(reports.size(), static_cast<std::size_t>(row.reports)) << row.name;
    for (const std::string& line : reports) EXPECT_EQ(line, kAreaReport) << row.name;
    EXPECT_FLOAT_EQ(state().areaX0, row.expectX0) << row.name;
    EXPECT_FLOAT_EQ(state().areaX1, row.expectX1) << row.name;
    EXPECT_FLOAT_EQ(state().areaY0, row.expectY0) << row.name;
    EXPECT_FLOAT_EQ(state().areaY1, row.expectY1) << row.name;
    EXPECT_FLOAT_EQ(state().areaWidth, row.expectX1 - row.expectX0) << row.name;
    EXPECT_FLOAT_EQ(state().clipX0, row.expectX0 * kWidth) << "the area is applied anyway: " << row.name;
  }
}

TEST_F(Units, TheAreaSetsTheClipRectangleAndTellsBothSides) {
  openHardcopy();
  devices.clear();
  IGrArea(0.25F, 0.5F, 0.75F, 1);
  const GraphicsState& s = state();
  // 0.25 x 400 = 100, 0.5 x 300 = 150 and 0.75 x 400 = 300. The top edge would be 1 x 300 = 300
  // and is held at 299.99.
  EXPECT_FLOAT_EQ(s.clipX0, 100);
  EXPECT_FLOAT_EQ(s.clipY0, 150);
  EXPECT_FLOAT_EQ(s.clipX1, 300);
  EXPECT_FLOAT_EQ(s.clipY1, kHeight - 0.01F) << "limited to the surface";
  // The rectangle used for testing points is 0.001 wider on its sides, so that rounding does not
  // push a point on the edge outside.
  EXPECT_FLOAT_EQ(s.clipTestX0, 100 - 0.001F);
  EXPECT_FLOAT_EQ(s.clipTestY1, kHeight - 0.01F + 0.001F);
  EXPECT_EQ(s.clipIX0, 100);
  EXPECT_EQ(s.clipIY1, kHeight - 1);
  // The integer sizes count pixels with both ends included: 100 to 300 is 201 columns and 150 to
  // 299 is 150 rows. The float width below is the plain difference, 200.
  EXPECT_EQ(s.clipIWidth, 201);
  EXPECT_EQ(s.clipIHeight, 150);
  EXPECT_FLOAT_EQ(s.clipWidth, 200);
  // Clip, then the text follows the new area (angle and font).
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 33, 21));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(24, 33, 21));
}

TEST_F(Units, WhileTheWindowLayerSwitchesWindowsTheAreaOnlyClips) {
  state().selectingWindow = 1;
  // The hardcopy is open on purpose: an empty list then means that it was passed over, not that it
  // was closed.
  openHardcopy();
  devices.clear();
  IGrArea(0, 0, 0.5F, 0.5F);
  state().selectingWindow = 0;
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24));
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty());
  EXPECT_FLOAT_EQ(state().areaWidth, 1) << "kept";
}

TEST_F(Units, ClipSetLimitsToTheSurfaceAndTakesTheLimitForNaN) {
  // NaN takes the limit of its own side: 0 for a low bound, the far edge of the surface for a high
  // one.
  YYClipSet(-5, kNaN, 1e30F, kNaN);
  EXPECT_FLOAT_EQ(state().clipX0, 0);
  EXPECT_FLOAT_EQ(state().clipY0, 0);
  EXPECT_FLOAT_EQ(state().clipX1, kWidth - 0.01F);
  EXPECT_FLOAT_EQ(state().clipY1, kHeight - 0.01F);
  // A low bound is not limited at the far edge, nor a high bound at zero, so this rectangle stays
  // inverted. Its pixel width, smallest minus largest plus one, does not fit an int and is
  // clamped.
  YYClipSet(1e30F, 0, -1e30F, 10);
  EXPECT_EQ(state().clipIX0, std::numeric_limits<int>::max());
  EXPECT_EQ(state().clipIX1, std::numeric_limits<int>::min());
  EXPECT_EQ(state().clipIWidth, std::numeric_limits<int>::min()) << "kept in range, no overflow";
}

TEST_F(Units, DefaultUnitsMapTheCornersOfTheSurface) {
  // The starting value -1 lies outside the surface, so a transform that wrote nothing would be
  // noticed.
  float dx = -1, dy = -1;
  YYUnitsToDevice(0, 0, dx, dy);
  EXPECT_FLOAT_EQ(dx, 0);
  EXPECT_FLOAT_EQ(dy, 0);
  // The upper corner maps to 399.99 and 299.99, not 400 and 300, and so stays within the last
  // pixel.
  YYUnitsToDevice(1, 1, dx, dy);
  EXPECT_FLOAT_EQ(dx, kWidth - 0.01F);
  EXPECT_FLOAT_EQ(dy, kHeight - 0.01F);
}

struct OrientationRow {
  const char* name;
  int orientation;
  float expectX, expectY;  // device position of user (2, 3) in units 0..10 x 0..5 on the area
};

class Orientations : public GraphicsTest, public testing::WithParamInterface<OrientationRow> {};

TEST_P(Orientations, MapByTheTableAndRoundTrip) {
  const OrientationRow& row = GetParam();
  IGrArea(0.25F, 0, 0.75F, 0.5F);  // device x 100..300, y 0..150
  IGrUnits(0, 0, 10, 5);
  // Set after the area and the units, so that it affects only the two transforms below.
  state().orientation = row.orientation;
  float dx = 0, dy = 0;
  YYUnitsToDevice(2, 3, dx, dy);
  EXPECT_NEAR(dx, row.expectX, 1e-4);
  EXPECT_NEAR(dy, row.expectY, 1e-4);
  float x = 0, y = 0;
  YYDeviceToUnits(dx, dy, x, y);
  EXPECT_NEAR(x, 2, 1e-5);
  EXPECT_NEAR(y, 3, 1e-5);
  state().orientation = 0;
}

// The area is 200 x 150 pixels. Upright, a unit of x is 200 / 10 = 20 pixels and a unit of y 150 /
// 5 = 30, so (2, 3) lands on (140, 90). At 90 the axes swap: y spreads over the width with 40
// pixels a unit, running left from 300, and x over the height with 15, giving (180, 30). The other
// two rows are the same pair turned by half a turn: (260, 60) and (220, 120).
INSTANTIATE_TEST_SUITE_P(Rows, Orientations,
                         testing::Values(OrientationRow{"upright", 0, 100 + 2 * 20, 3 * 30},
                                         OrientationRow{"quarter", 90, 300 - 3 * 40, 2 * 15},
                                         OrientationRow{"half", 180, 300 - 2 * 20, 150 - 3 * 30},
                                         OrientationRow{"three_quarters", 270, 100 + 3 * 40, 150 - 2 * 15}),
                         testing_support::rowName<OrientationRow>);

TEST_F(Units, AnOrientationOutsideTheFourLeavesTheOutputs) {
  state().orientation = 45;
  // Recognisable values: no mapping exists for 45, so the caller's variables must come back
  // untouched.
  float dx = 7, dy = 8;
  YYUnitsToDevice(0.5F, 0.5F, dx, dy);
  EXPECT_FLOAT_EQ(dx, 7);
  EXPECT_FLOAT_EQ(dy, 8);
  state().orientation = 0;
}

TEST_F(Units, PixelsAndUserUnitsConvertByPixelCentresAndTheNegativeRule) {
  IGrUnits(0, 0, kWidth - 0.01F, kHeight - 0.01F);  // one user unit per pixel
  float x = 0, y = 0;
  // The last argument 1 counts rows from the top, so row 0 has its centre at 300 - 0.5 = 299.5.
  // Without it rows count from the bottom, and row 20 gives 20.5.
  IGrPixelToUnits(0, 0, x, y, 1);
  EXPECT_FLOAT_EQ(x, 0.5F);
  EXPECT_FLOAT_EQ(y, kHeight - 0.5F) << "the top-left pixel's centre";
  IGrPixelToUnits(10, 20, x, y);
  EXPECT_FLOAT_EQ(x, 10.5F);
  EXPECT_FLOAT_EQ(y, 20.5F);

  int ix = 0, iy = 0;
  // Plain truncation would turn -0.5 into 0, a column on the surface. Negative values therefore go
  // one lower.
  IGrUnitsToPixel(-0.5F, 0.5F, ix, iy);
  EXPECT_EQ(ix, -1) << "half a pixel left of the surface";
  EXPECT_EQ(iy, 0);
  // The fraction is dropped, so 10.9 is column 10. Counted from the top, the bottom row is 299.
  IGrUnitsToPixel(10.9F, 0.5F, ix, iy, 1);
  EXPECT_EQ(ix, 10);
  EXPECT_EQ(iy, kHeight - 1);
  IGrUnitsToPixel(kNaN, 1e30F, ix, iy);
  EXPECT_EQ(ix, 0);
  EXPECT_EQ(iy, std::numeric_limits<int>::max());
  // Turning the smallest int over from top to bottom cannot be done in int arithmetic, since the
  // height minus that value exceeds the int range.
  IGrPixelToUnits(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), x, y, 1);
  EXPECT_TRUE(std::isfinite(x)) << "no overflow for the extreme row";
}

}  // namespace
}  // namespace orva
