// The suite window's curves: member colours from the stored curve colour stepping by 2, the
// settings a redraw borrows restored, the percent-difference title for that redraw only, the
// varied model restored bit for bit, only computed members drawn, gaps at no-value marks, and the
// decades of the log-x frame.

#include "data/axis_titles.h"
#include "data/settings_common.h"
#include "tests/suite/suite_drawing_fixture.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing_support::TraceLine;

// Redraws finished suites on recording devices and checks both what was drawn and what the redraw
// left behind. The tests hand madeSuite invented responses, call draw(), then read the recorded
// lines and texts. curvePens reduces those lines to a sequence of pens, which shows which members
// appear and in which colours. The settings and the suite are shared by the whole process, so
// values borrowed during a redraw must be back when it returns. The log-x test needs no drawing
// and calls SuiteFrameRanges directly.
class SuitePlot : public testing_support::SuiteDrawing {
 protected:
  // The pens of the lines drawn inside data frame 1, one entry per run of lines in one pen.
  std::vector<int> curvePens() const {
    const PlotFrame& f = suiteState().frames.data[0];
    // The bounds are drawn in by 0.05 inch so that strokes along the frame's own edges don't count
    // as curves.
    const float x0 = f.XOrigin + 0.05f;
    const float x1 = f.XOrigin + static_cast<float>(f.XDivisions) * f.XInchesPerUnit - 0.05f;
    const float y0 = f.YOrigin + 0.05f;
    const float y1 = f.YOrigin + static_cast<float>(f.YDivisions) * f.YInchesPerUnit - 0.05f;
    std::vector<int> pens;
    for (const TraceLine& l : lines()) {
      // Level and upright lines are dropped because grid lines and ticks look like that, so a
      // response used with this helper has to slope between its points.
      const bool inside = l.from.x > x0 && l.from.x < x1 && l.from.y > y0 && l.from.y < y1 && l.to.x > x0 &&
                          l.to.x < x1 && !l.vertical() && !l.horizontal();
      if (!inside) continue;
      // Neighbouring lines in one pen collapse into one entry: a curve broken by a gap still
      // counts once, but so would two successive members sharing a colour.
      if (pens.empty() || pens.back() != l.pen) pens.push_back(l.pen);
    }
    return pens;
  }
};

// Member m's curve: the base response scaled by 1.6^m, so that the curves never touch.
float scaled(const SoundingRecord& base, int i, int m) {
  // The factor is the same at every point, 1.6 for m = 1 and 2.56 for m = 2, so each curve keeps
  // the base's shape.
  return base.SVOLT(i, 1) * std::pow(1.6f, static_cast<float>(m));
}

TEST_F(SuitePlot, NineMembersTakeColoursTwoToFourteenAndAroundAndTheSettingsComeBack) {
  const SoundingRecord base = testing_support::suiteTemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.KCALC[0] = 2;
  // An odd number can't be mistaken for a member colour, since those run through even numbers
  // here; a KBEST left borrowed would show below.
  settings.KBEST = 11;
  settings.KGRID = 1;
  stateCommon().RawDataPlot = true;
  settings.LRhoaDisplay = false;
  const std::vector<float> values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  madeSuite(base, kVaryLayerResistivity, values, [&](int i, int m) { return scaled(base, i, m); });
  // Taken by value before the redraw, so the comparison afterwards sees any title the redraw left
  // changed.
  const AxisTitleTable titles = settings.axisTitles;
  draw();
  // Starting at 2 and stepping by 2, the seventh member reaches 14; the eighth starts again at 2
  // and the ninth takes 4.
  EXPECT_EQ(curvePens(), (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 2, 4}));
  EXPECT_EQ(settings.KCALC[0], 2);
  EXPECT_EQ(settings.KBEST, 11);
  EXPECT_EQ(settings.axisTitles, titles);
  // The base holds 10 ohm-m here and the members 1 to 9, so a member's value left in place could
  // not pass for the original.
  EXPECT_EQ(suiteState().SuiteBase.PAR(2), base.PAR(2)) << "the varied resistivity is put back";
}

TEST_F(SuitePlot, APercentDifferenceSuiteTitlesItsAxisForThatRedrawOnly) {
  SoundingRecord base = testing_support::suiteTemSounding();
  base.DataType.assign("Surface-Borehole Ez ");
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  settings.LDifference = true;
  settings.LDataPct = true;
  madeSuite(base, kVaryLayerResistivity, {1, 2}, [](int i, int m) { return static_cast<float>(i * m); });
  suiteState().SuiteSecond = base;
  draw();
  EXPECT_NE(testing_support::findText(texts(), "PercentDifference"), nullptr);
  // The table still holds the voltage title although the redraw showed the percent one, so the
  // replacement did not outlive the redraw.
  EXPECT_EQ(axisTitle(settings.axisTitles, 33).trimmed(), "Received Voltage (nV)");
  // Only the percent switch changes and LDifference stays on, so the second redraw must find the
  // voltage title again by itself.
  settings.LDataPct = false;
  draw();
  EXPECT_EQ(testing_support::findText(texts(), "PercentDifference"), nullptr);
  EXPECT_NE(testing_support::findText(texts(), "ReceivedVoltage(nV)"), nullptr);
}

TEST_F(SuitePlot, AVariedDepthSuiteLeavesTheBaseModelAsItWasInThicknesses) {
  const SoundingRecord base = testing_support::suiteTemSounding();
  madeSuite(base, kVaryLayerDepth, {30.0f, 60.0f, 90.0f}, [&](int i, int m) { return scaled(base, i, m); }, 0);
  // Copied after madeSuite, so the comparison covers only what draw() does to the model.
  const SoundingRecord before = suiteState().SuiteBase;
  draw();
  const SoundingRecord& after = suiteState().SuiteBase;
  EXPECT_EQ(after.UseDepths, before.UseDepths);
  // The loop below indexes by this count, so a mismatch has to stop the test first.
  ASSERT_EQ(after.NumParams, before.NumParams);
  // Equality is exact on purpose: going from thicknesses to depths and back by arithmetic could
  // round, and the error could grow with each redraw.
  for (int k = 1; k <= before.NumParams; ++k) EXPECT_EQ(after.PAR(k), before.PAR(k)) << "parameter " << k;
}

TEST_F(SuitePlot, OnlyComputedMembersAreDrawnAndNoValueMarksAreGaps) {
  const SoundingRecord base = testing_support::suiteTemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.KGRID = 1;
  settings.LRhoaDisplay = false;
  // After a Cancel one of five members has a response; its points 5 and 6 have none.
  madeSuite(base, kVaryLayerResistivity, {1, 2, 3, 4, 5},
            [&](int i, int m) { return i == 5 || i == 6 ? kMissingValue : scaled(base, i, m); }, 1);
  draw();
  // Five values but a single pen: the members without a response are skipped, and the gap adds no
  // second entry.
  EXPECT_EQ(curvePens(), std::vector<int>{2});
  const PlotFrame& f = suiteState().frames.data[0];
  // Points 5 and 6 are missing, so the gap runs from point 4 to point 7. The 0.001 inch margins
  // let lines end exactly on those two points.
  const float gapLeft = f.XOrigin + DataToPaperX(base.TIME(4, 1), f) + 1e-3f;
  const float gapRight = f.XOrigin + DataToPaperX(base.TIME(7, 1), f) - 1e-3f;
  for (const TraceLine& l : lines()) {
    if (l.pen != 2) continue;
    // A line overlaps the gap when its left end lies before the gap's right side and its right end
    // beyond the gap's left side. Upright and very short strokes are let through.
    EXPECT_FALSE(std::min(l.from.x, l.to.x) < gapRight && std::max(l.from.x, l.to.x) > gapLeft &&
                 !l.vertical() && l.length() > 0.05f)
        << "a line over the missing points";
  }
}

TEST_F(SuitePlot, ALogXFrameOfTenToAThousandSpansTwoDecades) {
  PlotFrame f;
  const std::vector<float> x = {10.0f, 100.0f, 1000.0f};
  const std::vector<float> y = {1000.0f, 8000.0f};
  SuiteFrameRanges(f, x, 3, y, 2);
  // The lowest value, 10, is 10^1, so the axis starts at decade 1; 1000 is 10^3, which leaves two
  // decades of 2.5 inches each.
  EXPECT_EQ(f.XDecadeOrMinor, 1);
  EXPECT_EQ(f.XDivisions, 2);
  EXPECT_TRUE(isTrue(f.XLogarithmic));
  EXPECT_FALSE(isTrue(f.YLogarithmic));
  EXPECT_FLOAT_EQ(f.XInchesPerUnit * static_cast<float>(f.XDivisions), 5.0f);
  EXPECT_FLOAT_EQ(f.YInchesPerUnit * static_cast<float>(f.YDivisions), 6.0f);
  // The linear axis may miss the data's ends by 1 percent at most: 1000 x 1.01 = 1010 below and
  // 8000 x 0.99 = 7920 above.
  EXPECT_LE(f.YStart, 1010.0f);
  EXPECT_GE(f.YStart + f.YStep * static_cast<float>(f.YDivisions), 7920.0f);
}

}  // namespace
}  // namespace orva
