// Coloured-cell plots: runs of one colour per row as one rectangle, rows from the top, empty cells,
// node coordinates, and set-ups and grids that draw nothing.

#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/cell_plot.h"

#include <gmock/gmock.h>

#include <vector>

namespace orva {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing_support::DataBox;
using testing_support::PresentationTest;

constexpr int kCellOptions = 264;  // bits 3 and 8: coloured cells

class CellPlot : public PresentationTest {
 protected:
  // A plot of the grid (nx columns, rows from the bottom) over 0..nx-1 by 0..ny-1.
  void draw(int nx, const std::vector<int>& grid, std::vector<float> xs = {}) {
    const int ny = static_cast<int>(grid.size()) / nx;
    gridPlot(nx, ny, 1, kCellOptions, 0, 0, static_cast<float>(nx - 1), static_cast<float>(ny - 1));
    devices.clear();
    IPgPlotDraw(grid, nx, ny, xs);
  }
};

MATCHER_P5(IsCellBox, x0, y0, x1, y1, index, "") {
  constexpr float kPixel = 0.01F;  // data units are a hundredth of the frame here at most
  return std::abs(arg.x0 - x0) < kPixel && std::abs(arg.y0 - y0) < kPixel && std::abs(arg.x1 - x1) < kPixel &&
         std::abs(arg.y1 - y1) < kPixel && arg.index == index;
}

TEST_F(CellPlot, RunsOfOneColourAreOneRectangleAndRowsAreDrawnFromTheTop) {
  // Row 1 (bottom) 5 5 7 5; row 2 all 9; the last column and row only bound cells.
  draw(5, {5, 5, 7, 5, 1,  //
           9, 9, 9, 9, 1,  //
           2, 2, 2, 2, 2});
  EXPECT_THAT(drawnBoxes(), testing::ElementsAre(IsCellBox(0, 1, 4, 2, 9), IsCellBox(0, 0, 2, 1, 5), IsCellBox(2, 0, 3, 1, 7),
                                                 IsCellBox(3, 0, 4, 1, 5)));
}

TEST_F(CellPlot, EmptyCellsAreLeftOut) {
  draw(4, {-1, -1, -1, 0,  //
           3, -1, 3, 0,    //
           0, 0, 0, 0});
  EXPECT_THAT(drawnBoxes(), testing::ElementsAre(IsCellBox(0, 1, 1, 2, 3), IsCellBox(2, 1, 3, 2, 3)));
}

TEST_F(CellPlot, NodeCoordinatesAndReversedRangesPlaceTheCells) {
  draw(3, {4, 6, 0, 0, 0, 0}, {0, 0.5F, 2});
  EXPECT_THAT(drawnBoxes(), testing::ElementsAre(IsCellBox(0, 0, 0.5F, 1, 4), IsCellBox(0.5F, 0, 2, 1, 6)));
  devices.clear();
  const int counts[] = {3, 2};
  IPgPlotSetup(8, 1, counts, kCellOptions);
  IPgArea(2, 0, 0, 1);  // x2 < x1: column 1 still starts at the smaller end
  const std::vector<int> grid = {4, 6, 0, 0, 0, 0};
  IPgPlotDraw(grid, 3, 2);
  const std::vector<DataBox> boxes = drawnBoxes();
  ASSERT_THAT(boxes, SizeIs(2));
  EXPECT_NEAR(std::min(boxes[0].x0, boxes[0].x1), 0, 0.01F);
  EXPECT_NEAR(std::max(boxes[0].x0, boxes[0].x1), 1, 0.01F);
}

TEST_F(CellPlot, OtherSetUpsAndGridsThatDoNotFitDrawNothing) {
  const std::vector<int> grid = {1, 2, 3, 4, 5, 6};
  const int counts[] = {3, 2};
  for (const auto& [type, options] : {std::pair{8, 0}, {8, 1 + 264}, {7, 264}, {8, 4}}) {
    IPgPlotSetup(type, 1, counts, options);
    IPgPlotDraw(grid, 3, 2);
  }
  const int oneColumn[] = {1, 2};
  IPgPlotSetup(8, 1, oneColumn, kCellOptions);
  IPgPlotDraw(grid, 1, 2);  // two nodes but nxLess1 = 0: no step to divide by
  IPgPlotSetup(8, 1, counts, kCellOptions);
  IPgPlotDraw(std::vector<int>{1, 2, 3, 4, 5}, 3, 2);     // a value short
  IPgPlotDraw(grid, 2, 3);                                // leading dimension below nx
  IPgPlotDraw(grid, 3, 2, std::vector<float>{0, 1});      // a coordinate short
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  EXPECT_EQ(lastError(), 0);
}

}  // namespace
}  // namespace orva
