/*
 * Checks the conversions between data values and page inches, the test for a point within the
 * plotted ranges, and the scales and clip window derived from a frame's axis words. Frames start
 * zeroed, and a test fills in the words it needs. Offset, scale and clip window are either written
 * by hand, to try a conversion alone, or derived by SetPlotScales, which has to follow the last
 * change to an axis. DataToPaperX and DataToPaperY give inches from the frame's origin, while
 * PaperToDataX and PaperToDataY expect page positions, so a round trip adds the origin in between.
 */
#include "util/penplot/frame_transforms.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orva {
namespace {

// Single-precision page arithmetic: a few units in the last place of the values used here.
constexpr float kPageTolerance = 1e-4f;

struct ConversionRow {
  std::string name;
  PlotFrame frame;
  // Measured from the page's corner, so it includes the frame's origin.
  float page;
  float dataX;
};

// Sets the derived words directly, without SetPlotScales, so a wrong derivation cannot hide a
// wrong conversion.
PlotFrame linearX(float origin, float offset, float scale) {
  PlotFrame f{};
  f.XOrigin = origin;
  f.XOffset = offset;
  f.XScale = scale;
  return f;
}

PlotFrame logX(float origin, float inchesPerDecade, float scale) {
  PlotFrame f{};
  f.XOrigin = origin;
  f.XInchesPerUnit = inchesPerDecade;
  f.XScale = scale;
  f.XLogarithmic = kTrue;
  return f;
}

class PageToDataX : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(PageToDataX, GivesTheDataValueAtAPagePosition) {
  EXPECT_NEAR(PaperToDataX(GetParam().page, GetParam().frame), GetParam().dataX, kPageTolerance);
}

// Linear: (2.5 - 1 - 0.5) / 0.25 = 4. Logarithmic: (5 - 1) / 2 is 2 decades, giving 100. With a
// scale of 0 the inches per decade still decide: (2 - 1) / 2 is half a decade, giving 3.162.
INSTANTIATE_TEST_SUITE_P(
    PlotFrames, PageToDataX,
    ::testing::Values(ConversionRow{"LinearFromOriginAndOffset", linearX(1.0f, 0.5f, 0.25f), 2.5f, 4.0f},
                      ConversionRow{"LogarithmicWithPositiveScale", logX(1.0f, 2.0f, 1.0f), 5.0f, 100.0f},
                      ConversionRow{"LogarithmicWithoutScale", logX(1.0f, 2.0f, 0.0f), 2.0f, 3.1622777f}),
    testing_support::rowName<ConversionRow>);

TEST(PageToDataY, UsesTheYWordsOfTheFrame) {
  PlotFrame f{};
  f.YOrigin = 7.0f;
  f.YScale = -0.1f;
  f.XScale = 1000.0f;  // the x words play no part
  // (5.75 - 7) / -0.1 = 12.5; a position below the origin gives a positive value because the scale
  // is negative.
  EXPECT_NEAR(PaperToDataY(5.75f, f), 12.5f, kPageTolerance);
}

struct RangeRow {
  std::string name;
  float x;
  float y;
  bool inside;
};

// SetPlotScales is not run: the range follows from start, step, divisions and lowest decade, with
// no need of the derived words.
PlotFrame rangeFrame() {
  PlotFrame f{};
  f.XStart = 10.0f;  // linear x from 10 down to -10: a negative step
  f.XStep = -5.0f;
  f.XDivisions = 4;
  f.YLogarithmic = kTrue;  // y over the decades 10^-1 .. 10^2
  f.YDecadeOrMinor = -1;
  f.YDivisions = 3;
  return f;
}

class InPlotRangeOf : public ::testing::TestWithParam<RangeRow> {};

TEST_P(InPlotRangeOf, AFrameIncludesItsBounds) {
  EXPECT_EQ(InPlotRange(GetParam().x, GetParam().y, rangeFrame()), GetParam().inside);
}

// The step of -5 makes -10 the far end of x, so -10.5 is past it although it is the smaller
// number. On y the limits are 0.1 and 100, just missed by 0.09 and 101.
INSTANTIATE_TEST_SUITE_P(PlotFrames, InPlotRangeOf,
                         ::testing::Values(RangeRow{"Inside", 0.0f, 1.0f, true},
                                           RangeRow{"OnTheLinearBounds", -10.0f, 100.0f, true},
                                           RangeRow{"PastTheNegativeStep", -10.5f, 1.0f, false},
                                           RangeRow{"BelowTheLowestDecade", 0.0f, 0.09f, false},
                                           RangeRow{"AboveTheHighestDecade", 0.0f, 101.0f, false}),
                         testing_support::rowName<RangeRow>);


// An axis of the given words (used as x and as y).
PlotFrame axisFrame(float inchesPerUnit, float start, float step, int divisions, int lowestDecade, bool logarithmic) {
  PlotFrame f{};
  f.XInchesPerUnit = f.YInchesPerUnit = inchesPerUnit;
  f.XStart = f.YStart = start;
  f.XStep = f.YStep = step;
  f.XDivisions = f.YDivisions = divisions;
  f.XDecadeOrMinor = f.YDecadeOrMinor = lowestDecade;
  f.XLogarithmic = f.YLogarithmic = logarithmic ? kTrue : kFalse;
  return f;
}

TEST(SetFrameScale, DerivesOffsetScaleAndClipWindowOfEachAxis) {
  struct Row {
    std::string name;
    PlotFrame frame;
    float offset, scale;
    float xClipLow, xClipHigh, yClipLow, yClipHigh;
  };
  // A linear offset is minus the start times the scale: -10 x 0.5 = -5. A logarithmic one is minus
  // the lowest decade times the inches per decade: 2 x 1.5 = 3. On a reversed axis of -5 inches
  // the x window reaches 0.001 beyond both ends, -5.001 to 0.001, while the y window runs from
  // -4.999 to -0.001, so the two axes need their own expected values.
  const Row rows[] = {
      {"linear: 2 units per inch from 10", axisFrame(0.5f, 10.0f, 1.0f, 4, 5, false), -5.0f, 0.5f,  //
       -0.001f, 2.001f, -0.001f, 2.001f},
      {"logarithmic from 10^-2", axisFrame(1.5f, 0.0f, 0.0f, 4, -2, true), 3.0f, 1.0f,  //
       -0.001f, 6.001f, -0.001f, 6.001f},
      {"reversed: 5 divisions of -1 inch", axisFrame(-1.0f, 0.0f, 2.0f, 5, 5, false), 0.0f, -0.5f,  //
       -5.001f, 0.001f, -4.999f, -0.001f},
      {"reversed logarithmic: 4 decades of -1.5 inch", axisFrame(-1.5f, 0.0f, 0.0f, 4, 1, true), 1.5f, 1.0f,  //
       -6.001f, 0.001f, -5.999f, -0.001f},
      {"reversed: 4 divisions of -1.25 inch", axisFrame(-1.25f, 0.0f, 1.0f, 4, 5, false), 0.0f, -1.25f,  //
       -5.001f, 0.001f, -4.999f, -0.001f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    SetPlotScales(f);
    EXPECT_NEAR(f.XOffset, row.offset, kPageTolerance);
    EXPECT_NEAR(f.YOffset, row.offset, kPageTolerance);
    EXPECT_NEAR(f.XScale, row.scale, kPageTolerance);
    EXPECT_NEAR(f.YScale, row.scale, kPageTolerance);
    EXPECT_NEAR(f.ClipLowX, row.xClipLow, kPageTolerance);
    EXPECT_NEAR(f.ClipHighX, row.xClipHigh, kPageTolerance);
    EXPECT_NEAR(f.ClipLowY, row.yClipLow, kPageTolerance);
    EXPECT_NEAR(f.ClipHighY, row.yClipHigh, kPageTolerance);
  }
}

// A position is inside the clip window widened by 0.001 in, bounds included: on a reversed x axis
// of 5 divisions of -1 inch (clip window -5.001 to 0.001) both axis ends and the widened bounds are
// inside, a position beyond them is not; y alike on a normal axis (-0.001 to 2.001).
TEST(InsideClipWindow, TakesTheClipWindowWidenedByAThousandthOfAnInch) {
  PlotFrame f = axisFrame(-1.0f, 0.0f, 2.0f, 5, 5, false);
  f.YInchesPerUnit = 0.5f;
  f.YDivisions = 4;
  // Run after the y words are changed, since the clip window checked below is derived from them.
  SetPlotScales(f);
  // Widening -5.001 to 0.001 gives -5.002 to 0.002, so 0.0019 is just inside and 0.0025 just
  // outside.
  for (const float inside : {-5.0f, 0.0f, -5.0019f, 0.0019f}) EXPECT_TRUE(insideClipWindowX(inside, f)) << inside;
  for (const float outside : {-5.0025f, 0.0025f}) EXPECT_FALSE(insideClipWindowX(outside, f)) << outside;
  for (const float inside : {0.0f, 2.0f, -0.0019f, 2.0019f}) EXPECT_TRUE(insideClipWindowY(inside, f)) << inside;
  for (const float outside : {-0.0025f, 2.0025f}) EXPECT_FALSE(insideClipWindowY(outside, f)) << outside;
}

TEST(DataToPaper, AndBackGivesTheValueOnEveryKindOfAxis) {
  struct Row {
    std::string name;
    PlotFrame frame;
    bool scaled;  // SetPlotScales run (a logarithmic frame not yet scaled has scale 0)
  };
  PlotFrame placed = axisFrame(0.8f, -40.0f, 20.0f, 5, 5, false);
  placed.XOrigin = 1.3f;
  placed.YOrigin = 0.7f;
  const Row rows[] = {
      {"linear, placed on the page", placed, true},
      {"linear, decreasing", axisFrame(1.0f, 100.0f, -25.0f, 4, 5, false), true},
      {"logarithmic", axisFrame(1.2f, 0.0f, 0.0f, 5, -1, true), true},
      {"logarithmic, reversed", axisFrame(-0.9f, 0.0f, 0.0f, 6, -3, true), true},
      {"logarithmic, not yet scaled", axisFrame(1.2f, 0.0f, 0.0f, 5, -1, true), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    if (row.scaled) SetPlotScales(f);
    // Positive values, as a logarithmic axis needs to give them back. Some lie far outside the
    // axis, such as 999 on the one from -40 to 60, so the conversions must not clamp.
    for (const float v : {0.02f, 0.5f, 3.0f, 47.0f, 999.0f}) {
      const float backX = PaperToDataX(f.XOrigin + DataToPaperX(v, f), f);
      const float backY = PaperToDataY(f.YOrigin + DataToPaperY(v, f), f);
      // The allowance grows with the value because on a logarithmic axis a small error in inches
      // becomes a relative error in the data; the fixed part covers values near zero.
      EXPECT_NEAR(backX, v, 1e-5f * v + 1e-4f) << v;
      EXPECT_NEAR(backY, v, 1e-5f * v + 1e-4f) << v;
    }
  }
}

TEST(DataToPaper, PlacesNaNAtTheOriginAndZeroTwentyDecadesDown) {
  PlotFrame f = axisFrame(1.5f, 0.0f, 0.0f, 4, -2, true);
  SetPlotScales(f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(DataToPaperX(nan, f), 0.0f);
  EXPECT_EQ(DataToPaperY(nan, f), 0.0f);
  // The offset is 3 inches, so zero lands at 3 - 30 = -27: a finite position, where the logarithm
  // itself has none.
  EXPECT_NEAR(DataToPaperX(0.0f, f), f.XOffset - 20.0f * 1.5f, 1e-4f);
  EXPECT_EQ(DataToPaperY(-100.0f, f), DataToPaperY(100.0f, f)) << "a negative value at its magnitude";
  PlotFrame linear = axisFrame(1.0f, 5.0f, 2.0f, 4, 5, false);
  SetPlotScales(linear);
  // This axis starts at 5 with 0.5 inch per unit and has an offset of -2.5, so the result shows
  // that NaN goes to the origin and not to the offset.
  EXPECT_EQ(DataToPaperX(nan, linear), 0.0f);
}

TEST(InPlotRange, EveryCornerOfTheDataRangesIsInside) {
  PlotFrame f = axisFrame(1.0f, 0.0f, 0.0f, 3, -1, true);
  f.XLogarithmic = kFalse;  // x linear from 10 down to -10, y over 10^-1..10^2
  f.XStart = 10.0f;
  f.XStep = -5.0f;
  f.XDivisions = 4;
  for (const float x : {-10.0f, 10.0f}) {
    // 0.1 has no exact binary form, so a bound worked out from the decade must not shut out the
    // value at the corner.
    for (const float y : {0.1f, 100.0f}) EXPECT_TRUE(InPlotRange(x, y, f)) << x << ", " << y;
  }
  EXPECT_FALSE(InPlotRange(std::numeric_limits<float>::quiet_NaN(), 1.0f, f));
}

}  // namespace
}  // namespace orva
