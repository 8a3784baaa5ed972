// Frame routines beside the transforms: both axes at once, pointer positions to data, zooming one
// axis, octave ranges, a second simple step, copying an axis into the other one, the save slot
// and units per inch.

#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

// A frame at (1, 1): x logarithmic over 10^-1..10^3, 2 inches a decade; y linear from 0 to 100 in
// 4 divisions of 1.5 inch.
PlotFrame logLinearFrame() {
  PlotFrame f{};
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = 2.0f;
  f.XDivisions = 4;
  f.XDecadeOrMinor = -1;
  f.XLogarithmic = kTrue;
  f.YInchesPerUnit = 1.5f;
  f.YStep = 25.0f;
  f.YDivisions = 4;
  f.YDecadeOrMinor = 5;
  SetPlotScales(f);
  return f;
}

// The same with the axes the other way round: x linear, y logarithmic.
PlotFrame linearLogFrame() {
  PlotFrame f{};
  CopyFrameYToX(f, logLinearFrame());
  CopyFrameXToY(f, logLinearFrame());
  SetPlotScales(f);
  return f;
}

// Window units of absolute page inches.
int pointerX(float x) { return static_cast<int>(std::lround(x * 1000.0f)); }
int pointerY(float y) { return static_cast<int>(std::lround(10000.0f - y * 1250.0f)); }

TEST(DataToPaperAndScreenToData, MapDataToThePageAndPointerPositionsBackOnLogAndLinearAxes) {
  struct Row {
    std::string name;
    PlotFrame frame;
    float x, y;    // data
    float px, py;  // frame-relative page inches
  };
  const Row rows[] = {
      {"log x, linear y", logLinearFrame(), 1.0f, 50.0f, 2.0f, 3.0f},
      {"log x, linear y, low corner", logLinearFrame(), 0.1f, 0.0f, 0.0f, 0.0f},
      {"log x, linear y, inside", logLinearFrame(), 316.22777f, 87.5f, 7.0f, 5.25f},
      {"linear x, log y", linearLogFrame(), 50.0f, 1.0f, 3.0f, 2.0f},
      {"linear x, log y, top", linearLogFrame(), 100.0f, 1000.0f, 6.0f, 8.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float px = 0.0f;
    float py = 0.0f;
    DataToPaper(row.x, row.y, px, py, row.frame);
    EXPECT_NEAR(px, row.px, 1e-4f);
    EXPECT_NEAR(py, row.py, 1e-4f);

    // The pointer at that point and at the frame's origin, in either order.
    const int ix = pointerX(row.frame.XOrigin + px);
    const int iy = pointerY(row.frame.YOrigin + py);
    const int ox = pointerX(row.frame.XOrigin);
    const int oy = pointerY(row.frame.YOrigin);
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    ScreenToData(ix, iy, ox, oy, x1, y1, x2, y2, row.frame);
    EXPECT_NEAR(x1, row.x, 1e-3f * std::fabs(row.x) + 1e-3f);
    EXPECT_NEAR(y1, row.y, 1e-3f * std::fabs(row.y) + 1e-3f);
    EXPECT_NEAR(x2, isTrue(row.frame.XLogarithmic) ? 0.1f : 0.0f, 1e-5f) << "not ordered";
    EXPECT_NEAR(y2, isTrue(row.frame.YLogarithmic) ? 0.1f : 0.0f, 1e-5f);
  }
}

TEST(ZoomFrameOneAxis, GivesTheScaleOfTheDraggedRangeOnThatAxisAlone) {
  struct Row {
    std::string name;
    PlotFrame frame;
    bool alongX;
    float page1, page2;  // frame-relative page inches of the pointer along the axis
    float start, step;
    int count, lowest;
    float inches;        // per division or decade afterwards
  };
  PlotFrame decreasing = linearLogFrame();  // x from 100 down to 0
  decreasing.XStart = 100.0f;
  decreasing.XStep = -25.0f;
  SetPlotScales(decreasing);
  const Row rows[] = {
      // 25..75: 250..750 in NiceScale's tenfold units, q = 6: steps of 100 from 200, then doubled.
      {"linear x", linearLogFrame(), true, 1.5f, 4.5f, 20.0f, 20.0f, 3, 5, 2.0f},
      {"linear x, dragged right to left", linearLogFrame(), true, 4.5f, 1.5f, 20.0f, 20.0f, 3, 5, 2.0f},
      {"decreasing linear x stays decreasing", decreasing, true, 1.5f, 4.5f, 80.0f, -20.0f, 3, 5, 2.0f},
      // 10^0.5..10^2.5: decades 0..3.
      {"logarithmic y", linearLogFrame(), false, 3.0f, 7.0f, 0.0f, 0.0f, 3, 0, 8.0f / 3.0f},
      {"logarithmic x", logLinearFrame(), true, 3.0f, 7.0f, 0.0f, 0.0f, 3, 0, 8.0f / 3.0f},
      // 18.75..75 on y: 187.5..750, p = 100, q = 6: steps of 100 from 100, then doubled.
      {"linear y", logLinearFrame(), false, 1.125f, 4.5f, 10.0f, 20.0f, 4, 5, 1.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    const PlotFrame before = f;
    if (row.alongX) {
      ZoomFrameX(pointerX(f.XOrigin + row.page1), pointerX(f.XOrigin + row.page2), f);
      EXPECT_NEAR(f.XStart, row.start, 1e-4f);
      EXPECT_NEAR(f.XStep, row.step, 1e-4f);
      EXPECT_EQ(f.XDivisions, row.count);
      EXPECT_EQ(f.XDecadeOrMinor, row.lowest);
      EXPECT_NEAR(f.XInchesPerUnit, row.inches, 1e-5f);
      EXPECT_NEAR(f.XInchesPerUnit * static_cast<float>(f.XDivisions),
                  before.XInchesPerUnit * static_cast<float>(before.XDivisions), 1e-5f)
          << "axis length kept";
      const float low = isTrue(f.XLogarithmic) ? std::pow(10.0f, static_cast<float>(f.XDecadeOrMinor)) : f.XStart;
      EXPECT_NEAR(DataToPaperX(low, f), 0.0f, 1e-4f) << "x derived words brought up to date";
      EXPECT_EQ(f.YStart, before.YStart);
      EXPECT_EQ(f.YOffset, before.YOffset) << "the other axis untouched";
      EXPECT_EQ(f.ClipHighY, before.ClipHighY);
    } else {
      ZoomFrameY(pointerY(f.YOrigin + row.page1), pointerY(f.YOrigin + row.page2), f);
      EXPECT_NEAR(f.YStart, row.start, 1e-4f);
      EXPECT_NEAR(f.YStep, row.step, 1e-4f);
      EXPECT_EQ(f.YDivisions, row.count);
      EXPECT_EQ(f.YDecadeOrMinor, row.lowest);
      EXPECT_NEAR(f.YInchesPerUnit, row.inches, 1e-5f);
      EXPECT_EQ(f.XOffset, before.XOffset) << "the other axis untouched";
      EXPECT_EQ(f.ClipHighX, before.ClipHighX);
    }
  }
}

TEST(OctaveRange, GivesThePowersOfTwoEnclosingARange) {
  struct Row {
    float lo, hi;
    int low, high;
  };
  const Row rows[] = {
      {1.0f, 8.0f, 0, 4},      // an exact power at the top gets one more octave
      {0.3f, 5.0f, -2, 3},     // log2 0.3 = -1.74
      {0.5f, 0.5f, -2, -1},    // below 1 both ends are rounded down
      {3.0f, 3.0f, 1, 2},
      {-16.0f, -2.0f, 4, 2},   // magnitudes in the given order, and no minimum width
      {0.0f, 1.0f, -67, 1},    // 0 is 1e-20, 2^-66.4
  };
  for (const Row& row : rows) {
    int low = 99;
    int high = 99;
    OctaveRange(row.lo, row.hi, low, high);
    EXPECT_EQ(low, row.low) << row.lo << ".." << row.hi;
    EXPECT_EQ(high, row.high) << row.lo << ".." << row.hi;
  }
}

TEST(NiceStepAlt, PicksTheSmallestListedStepThatDividesTheRangeIntoAtMostTheDivisions) {
  struct Row {
    double lo, hi;
    int divisions;
    double step;
  };
  const Row rows[] = {
      {0.0, 7.3, 5, 1.5},   {0.0, 100.0, 4, 25.0}, {0.0, 100.0, 10, 10.0}, {0.0, 0.9, 3, 0.3},
      {0.0, 7.0, 1, 8.0},   {0.0, 9.0, 1, 10.0},   {10.0, 0.0, 4, 2.5},    {-0.004, 0.0, 2, 0.002},
      {1e6, 1.3e6, 3, 1e5}, {5.0, 5.0, 3, 0.0},    {0.0, 1.0, 0, 0.0},     {0.0, HUGE_VAL, 3, 0.0},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(NiceStepAlt(row.lo, row.hi, row.divisions), row.step, 1e-12 * row.step)
        << row.lo << ".." << row.hi << " in " << row.divisions;
  }
}

TEST(FrameAxisCopies, CrossCopiesSaveSlotAndUnitsPerInch) {
  const PlotFrame source = logLinearFrame();
  PlotFrame f = linearLogFrame();
  EXPECT_EQ(f.XStep, source.YStep) << "y copied into x";
  EXPECT_EQ(f.XInchesPerUnit, source.YInchesPerUnit);
  EXPECT_EQ(f.XDivisions, source.YDivisions);
  EXPECT_EQ(f.XDecadeOrMinor, source.YDecadeOrMinor);
  EXPECT_EQ(f.XOrigin, source.YOrigin);
  EXPECT_EQ(f.XLogarithmic, kFalse);
  EXPECT_EQ(f.YLogarithmic, kTrue) << "x copied into y";
  EXPECT_EQ(f.YDecadeOrMinor, -1);

  float ux = 0.0f;
  float uy = 0.0f;
  FrameUnitsPerInch(ux, uy, source);
  EXPECT_EQ(ux, 1.0f) << "logarithmic";
  EXPECT_NEAR(uy, 25.0f / 1.5f, 1e-5f);

  SaveFrameAxes(source);
  PlotFrame changed = source;
  ZoomFrame(pointerX(2.0f), pointerY(2.0f), pointerX(5.0f), pointerY(4.0f), changed);
  changed.XOrigin = 3.0f;
  changed.ClipHighX = 7.0f;
  RestoreFrameAxes(changed);
  EXPECT_EQ(changed.XInchesPerUnit, source.XInchesPerUnit);
  EXPECT_EQ(changed.XDivisions, source.XDivisions);
  EXPECT_EQ(changed.XDecadeOrMinor, source.XDecadeOrMinor);
  EXPECT_EQ(changed.XOffset, source.XOffset);
  EXPECT_EQ(changed.YStart, source.YStart);
  EXPECT_EQ(changed.YStep, source.YStep);
  EXPECT_EQ(changed.YScale, source.YScale);
  EXPECT_EQ(changed.YDivisions, source.YDivisions);
  EXPECT_EQ(changed.XOrigin, 3.0f) << "the origin is no scale word";
  EXPECT_EQ(changed.ClipHighX, 7.0f) << "nor the clip window";
}

}  // namespace
}  // namespace orva
