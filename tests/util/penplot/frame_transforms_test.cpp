#include "util/penplot/frame_transforms.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Single-precision page arithmetic: a few units in the last place of the values used here.
constexpr float kPageTolerance = 1e-4f;

struct ConversionRow {
  std::string name;
  PlotFrame frame;
  float page;
  float dataX;
};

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
  EXPECT_NEAR(PaperToDataY(5.75f, f), 12.5f, kPageTolerance);
}

struct RangeRow {
  std::string name;
  float x;
  float y;
  bool inside;
};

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

INSTANTIATE_TEST_SUITE_P(PlotFrames, InPlotRangeOf,
                         ::testing::Values(RangeRow{"Inside", 0.0f, 1.0f, true},
                                           RangeRow{"OnTheLinearBounds", -10.0f, 100.0f, true},
                                           RangeRow{"PastTheNegativeStep", -10.5f, 1.0f, false},
                                           RangeRow{"BelowTheLowestDecade", 0.0f, 0.09f, false},
                                           RangeRow{"AboveTheHighestDecade", 0.0f, 101.0f, false}),
                         testing_support::rowName<RangeRow>);

}  // namespace
}  // namespace orva
