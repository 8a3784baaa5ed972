// Grid lines inside plot frames (DrawFrameGrid).

#include "data/settings_common.h"
#include "plots/frame_grid.h"
#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace orva {
namespace {

using testing_support::PlotterTest;

constexpr int kMinorPen = 13;

// A frame at (1, 1): x linear 0..8 in 4 divisions of 2 inches with 5 subdivisions, y over the
// decades 10^0..10^3, 1.5 inches each.
PlotFrame linearByLogFrame() {
  PlotFrame f;
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = 2.0f;
  f.XDivisions = 4;
  f.XStep = 2.0f;
  f.XDecadeOrMinor = 5;
  f.YInchesPerUnit = 1.5f;
  f.YDivisions = 3;
  f.YDecadeOrMinor = 0;
  f.YLogarithmic = kTrue;
  SetPlotScales(f);
  return f;
}

class FrameGrid : public PlotterTest {
 protected:
  // Lines drawn per pen (the colour index of each line).
  std::map<int, int> linesPerPen() const {
    std::map<int, int> count;
    for (const auto& c : devices.screen.withOpcode(kOpLine)) ++count[c.curIndex];
    return count;
  }
};

TEST_F(FrameGrid, MajorLinesInTheAxisPenAndMinorLinesInTheirOwnPens) {
  std::array<PlotFrame, 1> frames{linearByLogFrame()};
  DrawFrameGrid(frames, true, kMinorPen, 5, false, 1);
  const std::map<int, int> expected = {
      {kMinorPen, 4 * 4},                    // x: j / 5 of each of 4 divisions, j = 1..4
      {5, 3 * 8},                            // y: 2..9 of each of 3 decades
      {settingsCommon().KGRID, 3 + 2},       // the inner division lines
  };
  EXPECT_EQ(linesPerPen(), expected);
}

TEST_F(FrameGrid, WithoutMinorPensOnlyTheMajorLines) {
  std::array<PlotFrame, 2> frames{linearByLogFrame(), linearByLogFrame()};
  DrawFrameGrid(frames, true, 0, -1, false, 2);
  EXPECT_EQ(linesPerPen(), (std::map<int, int>{{settingsCommon().KGRID, 2 * 5}}));
}

TEST_F(FrameGrid, ReferenceLinesAloneAtXOneAndYTenWhereTheyFallInTheFrame) {
  struct Row {
    const char* name;
    float xStart;  // the frame's first x value
    int lines;
  };
  const Row rows[] = {
      {"x = 1 inside the frame", 0.0f, 2},
      {"x = 1 left of the frame: only the line at y = 10", 2.0f, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::array<PlotFrame, 1> frames{linearByLogFrame()};
    frames[0].XStart = row.xStart;
    SetPlotScales(frames[0]);
    devices.clear();
    DrawFrameGrid(frames, false, kMinorPen, kMinorPen, true, 1);
    EXPECT_EQ(linesPerPen(), (std::map<int, int>{{kReferenceLinePen, row.lines}}));
  }
  const auto drawn = lines();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].from.y, 1.0f + 1.5f, 1e-4f) << "y = 10 lies one decade up";
}

}  // namespace
}  // namespace orva
