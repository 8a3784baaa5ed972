// Zooming a frame to a dragged rectangle, and copying one axis of a frame into another.

#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace orva {
namespace {

// A frame at (1, 1): x linear from 0 to 10 over 5 inches; y logarithmic over 10^0..10^4, 1.5 inch
// a decade.
PlotFrame mixedFrame() {
  PlotFrame f{};
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = 1.0f;
  f.XStep = 2.0f;
  f.XDivisions = 5;
  f.XDecadeOrMinor = 5;
  f.YInchesPerUnit = 1.5f;
  f.YDivisions = 4;
  f.YLogarithmic = kTrue;
  SetPlotScales(f);
  return f;
}

// Window units of page inches.
int windowX(float x) { return static_cast<int>(std::lround(x * 1000.0f)); }
int windowY(float y) { return static_cast<int>(std::lround(10000.0f - y * 1250.0f)); }

TEST(ZoomFrame, GivesTheScalesOfTheRectangleAndKeepsTheAxisLengths) {
  // Page x 2..4 is data x 2..6; page y 2.75..5.2 is data y 10^(7/6)..10^2.8 (14.7..631).
  PlotFrame f = mixedFrame();
  ZoomFrame(windowX(2.0f), windowY(2.75f), windowX(4.0f), windowY(5.2f), f);
  EXPECT_FLOAT_EQ(f.XStart, 2.0f);
  EXPECT_FLOAT_EQ(f.XStep, 1.0f);
  EXPECT_EQ(f.XDivisions, 4);
  EXPECT_FLOAT_EQ(f.XInchesPerUnit, 1.25f) << "5 inches over 4 divisions";
  EXPECT_EQ(f.YDecadeOrMinor, 1);
  EXPECT_EQ(f.YDivisions, 2);
  EXPECT_FLOAT_EQ(f.YInchesPerUnit, 3.0f) << "6 inches over 2 decades";
  EXPECT_FLOAT_EQ(f.XScale, 1.25f) << "derived words brought up to date";
  EXPECT_FLOAT_EQ(f.ClipHighY, 6.001f);
}

TEST(ZoomFrame, GivesTheSameFrameForTheCornersInEitherOrder) {
  PlotFrame a = mixedFrame();
  PlotFrame b = mixedFrame();
  ZoomFrame(2100, 3000, 4700, 6100, a);
  ZoomFrame(4700, 6100, 2100, 3000, b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(PlotFrame)), 0);
}

TEST(ZoomFrame, KeepsADecreasingLinearAxisDecreasing) {
  struct Row {
    std::string name;
    float inchesPerDivision;  // negative: the axis runs leftwards
  };
  for (const Row& row : {Row{"rightwards", 1.0f}, Row{"leftwards", -1.0f}}) {
    SCOPED_TRACE(row.name);
    PlotFrame f = mixedFrame();
    f.XOrigin = 8.0f;
    f.XInchesPerUnit = row.inchesPerDivision;
    f.XStart = 10.0f;  // 10 down to 0
    f.XStep = -2.0f;
    SetPlotScales(f);
    const float length = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
    ZoomFrame(windowX(f.XOrigin + 0.5f * row.inchesPerDivision), 5000, windowX(f.XOrigin + 3.2f * row.inchesPerDivision),
              6000, f);
    EXPECT_LT(f.XStep, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(f.XDivisions) * f.XInchesPerUnit, length);
    const float high = f.XStart;
    const float low = f.XStart + static_cast<float>(f.XDivisions) * f.XStep;
    EXPECT_LE(low, 10.0f - 3.2f * 2.0f + 1e-4f) << "covers the dragged data 3.6..9";
    EXPECT_GE(high, 9.0f - 1e-4f);
  }
}

// A box between two data values on the y axis of mixedFrame, cut to the decades 10^0 .. 10^shown
// over the same 6 inches, and the decades it gives: those the box reaches into while they are fewer
// than shown, else its ends rounded to the nearest decade, at least one decade.
TEST(ZoomFrame, ABoxOnALogarithmicAxisShowsFewerDecadesWheneverItCan) {
  struct Row {
    std::string name;
    int shown;        // decades shown
    float low, high;  // the box's data values
    int lowestDecade, decades;
  };
  const Row rows[] = {
      {"inside two of four decades: both", 4, 20.0f, 300.0f, 1, 2},
      {"inside one decade", 4, 2.0f, 8.0f, 0, 1},
      {"into every decade, ends nearer the outer decades: all four", 4, 2.5f, 4000.0f, 0, 4},
      {"into every decade, ends nearer the inner decades", 4, 5.0f, 2000.0f, 1, 2},
      {"both ends nearest one decade: the one below it holds the middle", 2, 5.0f, 16.0f, 0, 1},
      {"both ends nearest one decade: the one above it holds the middle", 2, 8.0f, 25.0f, 1, 1},
      {"one decade shown stays", 1, 2.0f, 8.0f, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = mixedFrame();
    f.YDivisions = row.shown;
    f.YInchesPerUnit = 6.0f / static_cast<float>(row.shown);
    SetPlotScales(f);
    const float y1 = f.YOrigin + f.YInchesPerUnit * std::log10(row.low);
    const float y2 = f.YOrigin + f.YInchesPerUnit * std::log10(row.high);
    ZoomFrame(windowX(2.0f), windowY(y1), windowX(4.0f), windowY(y2), f);
    EXPECT_EQ(f.YDecadeOrMinor, row.lowestDecade);
    EXPECT_EQ(f.YDivisions, row.decades);
    EXPECT_FLOAT_EQ(static_cast<float>(f.YDivisions) * f.YInchesPerUnit, 6.0f) << "the axis keeps its length";
  }
}

TEST(ZoomFrame, TellsWhetherAZoomShowsOtherRanges) {
  PlotFrame f = mixedFrame();
  f.XStart = 10.0f;  // 10..60, NiceScale's own scale of that range
  f.XStep = 10.0f;
  SetPlotScales(f);
  PlotFrame same = f;
  // The whole x range, and into every decade nearer the outer ones: the ranges shown.
  ZoomFrame(windowX(1.0f), windowY(1.0f + 1.5f * 0.4f), windowX(6.0f), windowY(1.0f + 1.5f * 3.6f), same);
  EXPECT_FALSE(showsOtherRanges(same, f));
  PlotFrame zoomed = f;
  ZoomFrame(windowX(2.0f), windowY(2.0f), windowX(4.0f), windowY(4.0f), zoomed);
  EXPECT_TRUE(showsOtherRanges(zoomed, f));
  EXPECT_TRUE(showsOtherRanges(f, zoomed));
}

TEST(ZoomFrame, ARectangleOfNoSizeStillGivesAUsableFrame) {
  PlotFrame f = mixedFrame();
  ZoomFrame(3000, 5000, 3000, 5000, f);
  EXPECT_GE(f.XDivisions, 1);
  EXPECT_GE(f.YDivisions, 1);
  EXPECT_TRUE(std::isfinite(f.XInchesPerUnit) && std::isfinite(f.YInchesPerUnit));
  EXPECT_TRUE(std::isfinite(f.XOffset) && std::isfinite(f.YOffset));
}

TEST(CopyFrame, CopiesTheNineWordsOfOneAxisAndForYTheReservedWords) {
  PlotFrame source = mixedFrame();
  source.Reserved1 = 11;
  source.Reserved2 = 12;
  source.SymbolStyle = 7;
  PlotFrame destination{};
  CopyFrameX(destination, source);
  EXPECT_EQ(destination.XOrigin, source.XOrigin);
  EXPECT_EQ(destination.XInchesPerUnit, source.XInchesPerUnit);
  EXPECT_EQ(destination.XStep, source.XStep);
  EXPECT_EQ(destination.XDivisions, source.XDivisions);
  EXPECT_EQ(destination.XDecadeOrMinor, source.XDecadeOrMinor);
  EXPECT_EQ(destination.XOffset, source.XOffset);
  EXPECT_EQ(destination.XScale, source.XScale);
  EXPECT_EQ(destination.YInchesPerUnit, 0.0f) << "nothing of y";
  EXPECT_EQ(destination.ClipHighX, 0.0f) << "the clip window is not copied";
  EXPECT_EQ(destination.Reserved1, 0);
  CopyFrameY(destination, source);
  EXPECT_EQ(destination.YInchesPerUnit, source.YInchesPerUnit);
  EXPECT_EQ(destination.YLogarithmic, kTrue);
  EXPECT_EQ(destination.YOrigin, source.YOrigin);
  EXPECT_EQ(destination.Reserved1, 11);
  EXPECT_EQ(destination.Reserved2, 12);
  EXPECT_EQ(destination.SymbolStyle, 0);
  EXPECT_EQ(destination.ClipHighY, 0.0f);
}

}  // namespace
}  // namespace orva
