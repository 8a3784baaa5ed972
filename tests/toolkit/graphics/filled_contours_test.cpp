// Filled contour bands: the area of each band, runs of one band, sub-steps of cells that cross a
// level, shading, holes and triangles, and levels and grids that draw nothing.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/filled_contours.h"
#include "toolkit/graphics/presentation_options.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing_support::kNaN;
using testing_support::DataBox;
using testing_support::PresentationTest;

constexpr float kFilledClose = 0.01F;
// Band b is filled solid in palette colour 10 b.
constexpr int filledBandColour(int b) { return 10 * b; }

class FilledContours : public PresentationTest {
 protected:
  std::vector<float> grid(int nx, int ny, const std::function<float(int, int)>& f, int bands) {
    gridPlot(nx, ny, bands, 0, 0, 0, static_cast<float>(nx - 1), static_cast<float>(ny - 1));
    for (int b = 1; b <= bands; ++b) IPgSetStyle(b, 4, 2, 3, filledBandColour(b));
    std::vector<float> z;
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) z.push_back(f(i, j));
    }
    devices.clear();
    return z;
  }

  // The area filled in each band colour.
  std::map<int, float> areas() const {
    std::map<int, float> byColour;
    for (const DataBox& box : drawnBoxes()) byColour[box.index] += box.area();
    return byColour;
  }
};

MATCHER_P5(IsBandBox, x0, y0, x1, y1, index, "") {
  return std::abs(arg.x0 - x0) < kFilledClose && std::abs(arg.y0 - y0) < kFilledClose && std::abs(arg.x1 - x1) < kFilledClose &&
         std::abs(arg.y1 - y1) < kFilledClose && arg.index == index;
}

TEST_F(FilledContours, EachBandCoversTheAreaBetweenItsLevels) {
  // z = x over 0..8 by 0..4; cells crossing a level are split into 4 x 4 sub-cells, whose values at
  // their centres put the band edges exactly on the levels.
  const std::vector<float> z = grid(9, 5, [](int x, int) { return static_cast<float>(x); }, 3);
  IPgConFillSteps(4);
  const float levels[] = {2.5F, 5.25F};
  IPgConFill2(z, 9, 5, levels);
  const auto byColour = areas();
  ASSERT_THAT(byColour, SizeIs(3));
  EXPECT_NEAR(byColour.at(filledBandColour(1)), 2.5F * 4, 1e-3F);
  EXPECT_NEAR(byColour.at(filledBandColour(2)), (5.25F - 2.5F) * 4, 1e-3F);
  EXPECT_NEAR(byColour.at(filledBandColour(3)), (8 - 5.25F) * 4, 1e-3F);
  EXPECT_EQ(state().outlineFill, 1) << "the outline switch comes back";
}

TEST_F(FilledContours, OneBandFillsEachRowWithOneRectangle) {
  const std::vector<float> z = grid(5, 4, [](int x, int y) { return static_cast<float>(x * y); }, 1);
  IPgConFill2(z, 5, 4);
  EXPECT_THAT(drawnBoxes(), ElementsAre(IsBandBox(0, 2, 4, 3, 10), IsBandBox(0, 1, 4, 2, 10), IsBandBox(0, 0, 4, 1, 10)));
}

TEST_F(FilledContours, SubStepsTakeTheValueAtTheirCentres) {
  // Corners 0, 0, 0 and 10 (top right), level 5.
  const std::vector<float> z = {0, 0, 0, 10};
  grid(2, 2, [](int, int) { return 0.0F; }, 2);
  const float level[] = {5};
  IPgConFill2(z, 2, 2, level);
  EXPECT_THAT(drawnBoxes(), ElementsAre(IsBandBox(0, 0, 1, 1, 10))) << "S = 1: the mean 2.5 lies in band 1";
  devices.clear();
  IPgConFillSteps(2);
  IPgConFill2(z, 2, 2, level);
  EXPECT_THAT(drawnBoxes(), ElementsAre(IsBandBox(0, 0.5F, 0.5F, 1, 10), IsBandBox(0.5F, 0.5F, 1, 1, 20),
                                        IsBandBox(0, 0, 1, 0.5F, 10)))
      << "the upper right sub-cell's value is 6.25";
}

TEST_F(FilledContours, UnfilledBandsAndUndefinedValuesLeaveHoles) {
  std::vector<float> z = grid(4, 3, [](int x, int) { return static_cast<float>(x); }, 2);
  IPgSetStyle(2, 0);  // band 2 (values from 1.5) not filled, in crossing cells neither
  IPgConFillSteps(2);
  const float level[] = {1.5F};
  IPgConFill2(z, 4, 3, level);
  float right = 0;
  for (const DataBox& box : drawnBoxes()) right = std::max(right, box.x1);
  EXPECT_NEAR(right, 1.5F, kFilledClose);
  devices.clear();
  IPgSetStyle(2, 4);
  IPgConFillSteps(1);
  z[5] = kNaN;  // node (2, 2): each of its four cells keeps the triangle of its other corners (one
                // crossing the level in the band of its mean)
  IPgConFill2(z, 4, 3, level);
  EXPECT_THAT(devices.screen.withOpcode(kOpTriangleSolid), SizeIs(4));
  for (const DataBox& box : drawnBoxes()) EXPECT_GE(box.x0, 2 - kFilledClose) << "no rectangle touches the hole";
  devices.clear();
  z[4] = kNaN;  // node (1, 2) too: the cells with two undefined corners are holes
  IPgConFill2(z, 4, 3, level);
  EXPECT_THAT(devices.screen.withOpcode(kOpTriangleSolid), SizeIs(2));
  EXPECT_THAT(drawnBoxes(), ElementsAre(IsBandBox(2, 1, 3, 2, 20), IsBandBox(2, 0, 3, 1, 20)));
}

TEST_F(FilledContours, ShadingFillsCrossingCellsBetweenTheirCornersBandColours) {
  const std::vector<float> z = grid(3, 2, [](int x, int) { return static_cast<float>(x); }, 2);
  const int counts[] = {3, 2};
  IPgPlotSetup(8, 2, counts, 1 << 11);
  const float level[] = {0.5F};
  IPgConFill2(z, 3, 2, level);
  EXPECT_THAT(devices.screen.withOpcode(kOpShadedPolygon), SizeIs(1)) << "the cell from 0 to 1";
  EXPECT_THAT(drawnBoxes(), ElementsAre(IsBandBox(1, 0, 2, 1, 20)));
  EXPECT_EQ(state().colourModel, kPaletteModel);
}

TEST_F(FilledContours, LevelsThatDoNotIncreaseAndGridsThatDoNotFitDrawNothing) {
  std::vector<float> z = grid(3, 3, [](int x, int) { return static_cast<float>(x); }, 3);
  const float equal[] = {1, 1};
  EXPECT_THAT(reportsOf([&] { IPgConFill2(z, 3, 3, equal); }),
              ElementsAre(HasSubstr("IPgConFill2 Error=  43:Contour heights must increase monotonically")));
  const float levels[] = {0.5F, 1.5F};
  IPgConFill2(std::span<const float>(z).first(8), 3, 3, levels);
  IPgConFill2(z, 3, 3, std::span<const float>(levels).first(1));
  const int oneColumn[] = {1, 3};
  IPgPlotSetup(8, 3, oneColumn);
  IPgConFill2(z, 1, 3, levels);
  const int counts[] = {3, 3};
  IPgPlotSetup(8, 3, counts, 264);  // cells, not bands
  IPgConFill2(z, 3, 3, levels);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
}

}  // namespace
}  // namespace orva
