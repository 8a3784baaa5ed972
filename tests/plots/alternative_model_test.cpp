// PlotAltModel through the recording device: which equivalent models are drawn, and that only the
// first property's staircase is.

#include "plots/alternative_model.h"

#include "plots/model_curves.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing_support::ShownPair;
using testing_support::TraceLine;

// Fixture that draws one equivalent model at a time and looks for its lines on the recording
// device.
class AlternativeModel : public testing_support::SoundingDrawingTest {
 protected:
  // Three layers with resistivity and IP, one model panel; equivalent rows 1..4 of their own.
  AlternativeModel() : pair(testing_support::schlumbergerSounding()) {
    testing_support::giveModel(pair.sounding, 3, 2, {100, 10, 1000, 20, 40, 80, 5, 20});
    // Each pair of rows varies one parameter: rows 1 and 2 the first resistivity (200 and 50
    // around 100), rows 3 and 4 the second (12 and 8 around 10).
    testing_support::giveEquivalents(pair.sounding, {{200, 10, 1000, 20, 40, 80, 5, 20},
                                                     {50, 10, 1000, 20, 40, 80, 5, 20},
                                                     {100, 12, 1000, 20, 40, 80, 5, 20},
                                                     {100, 8, 1000, 20, 40, 80, 5, 20}});
  }

  // The lines PlotAltModel draws for row d, after the model plot set the depth range.
  std::vector<TraceLine> drawRow(int d) {
    layOut(pair);
    startPage();
    PlotModelCurves(pair.sounding, pair.twin, pair.modelFrames, true, false, false, false);
    // Drops what the model plot drew, so that lines() returns the alternative model's lines alone.
    devices.clear();
    PlotAltModel(pair.sounding, pair.dataFrames, pair.modelFrames, d);
    return lines();
  }

  // Turns the value into a page position on the first model panel and accepts a vertical line
  // within a thousandth of an inch of it.
  bool verticalAt(const std::vector<TraceLine>& drawn, float value) const {
    const PlotFrame& f = pair.modelFrames[0];
    const float x = f.XOrigin + DataToPaperX(value, f);
    return std::any_of(drawn.begin(), drawn.end(),
                       [x](const TraceLine& l) { return l.vertical() && std::fabs(l.from.x - x) < 1e-3f; });
  }

  ShownPair pair;
};

TEST_F(AlternativeModel, OnlyTheFirstPropertyOfAFreeParametersRowIsDrawn) {
  const std::vector<TraceLine> drawn = drawRow(1);
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(verticalAt(drawn, 200.0f)) << "the row's first layer";
  // Row 1 has resistivities 200, 10 and 1000, so a vertical at 20, 40 or 80 could only come from
  // the IP values.
  for (const float ip : {20.0f, 40.0f, 80.0f}) EXPECT_FALSE(verticalAt(drawn, ip)) << ip;
}

TEST_F(AlternativeModel, ItIsDrawnThickInExclusiveOrAndLeavesThePenAndFrameAsTheyWere) {
  settingsCommon().LineWidth = 2;
  ASSERT_FALSE(drawRow(2).empty());
  for (const testing_support::RecordedCommand& line : devices.screen.withOpcode(kOpLine)) {
    // Three times the line width of 2 set above; the pen must be back at 2 afterwards.
    EXPECT_EQ(line.penWidthScreen, 6);
    EXPECT_EQ(line.drawMode, 3) << "exclusive-or";
  }
  EXPECT_EQ(graphicsState().penWidthScreen, 2);
  EXPECT_NE(graphicsState().drawMode, 3);
  EXPECT_FALSE(isTrue(pair.modelFrames[0].UnbrokenCurves));
}

TEST_F(AlternativeModel, RowsOfAFixedParameterOrBeyondTheModelsDrawNothing) {
  // Row d belongs to parameter (d + 1) / 2, so fixing parameter 2 silences rows 3 and 4 while row
  // 2, of parameter 1, is still drawn. Eight parameters have at most 16 rows, which puts row 17
  // past the end.
  pair.sounding.LFIX(2) = kTrue;  // rows 3 and 4
  EXPECT_TRUE(drawRow(3).empty());
  EXPECT_TRUE(drawRow(4).empty());
  EXPECT_FALSE(drawRow(2).empty());
  EXPECT_TRUE(drawRow(17).empty());
  pair.sounding.EQUIVA = {};
  EXPECT_TRUE(drawRow(1).empty());
}

}  // namespace
}  // namespace orva
