// The 3-D surface: one facet per cell in painter's order by the rotation, colours by grid mode,
// the underside of a one-set surface, grid lines, holes, and levels and grids that draw nothing.

#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/surface_plot.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing_support::PresentationTest;

constexpr int k3D = 1;
constexpr int kCells = 256;     // grid mode 2: a colour per cell
constexpr int kSurface = 4;     // grid mode 1: a colour per node
constexpr int kSmooth = 2048;   // shaded between the corners' colours
constexpr int kNoLines = -2;

class Surface : public PresentationTest {
 protected:
  // A 3-D grid plot of nx x ny nodes over 0..nx-1 by 0..ny-1, values 0..1, without grid lines.
  static void setUp3D(int nx, int ny, int sets, int options) {
    gridPlot(nx, ny, sets, k3D + options, 0, 0, static_cast<float>(nx - 1), static_cast<float>(ny - 1));
    IPgUnitsZ(0, 1);
    IPgSurf3Options(kNoLines);
  }

  // The colours of the facets filled (solid polygons), in drawing order.
  std::vector<int> facetColours() const {
    std::vector<int> colours;
    for (const auto& c : devices.screen.withOpcode(kOpPolygonSolid)) colours.push_back(c.curIndex);
    return colours;
  }
};

TEST_F(Surface, ATwoByTwoGridIsOneFacet) {
  setUp3D(2, 2, 2, 0);
  devices.clear();
  IPgSurf3DataCol(std::vector<float>{0, 0.2F, 0.4F, 0.6F}, 2, 2);
  EXPECT_THAT(devices.screen.withOpcode(kOpPolygonSolid), SizeIs(1));
  EXPECT_THAT(devices.screen.withOpcode(kOpPolygonSolid)[0].vertexX, SizeIs(4));
}

TEST_F(Surface, PaintersOrderFollowsTheRotation) {
  // Cell colours: the facet of column c and row r (from 1) has colour 10 r + c.
  const std::vector<float> z(9, 0.5F);
  const std::vector<int> colours = {11, 12, 0, 21, 22, 0, 0, 0, 0};
  struct Case {
    float rotation;
    std::vector<int> order;
  } cases[] = {{0, {12, 22, 11, 21}},   {90, {11, 21, 12, 22}},  {180, {21, 11, 22, 12}},
               {270, {22, 12, 21, 11}}, {330, {12, 22, 11, 21}}};
  for (const Case& c : cases) {
    setUp3D(3, 3, 1, kCells);
    IPgRotation3D(c.rotation);
    devices.clear();
    IPgSurf3DataCol(z, 3, 3, colours);
    EXPECT_EQ(facetColours(), c.order) << c.rotation;
  }
}

TEST_F(Surface, OneSetShowsItsSecondColourFromBelow) {
  setUp3D(2, 2, 1, 0);
  IPgSetStyle(1, 4, 2, 3, 10);
  IPgSetStyle(2, 4, 2, 3, 20);
  devices.clear();
  IPgSurf3DataCol(std::vector<float>{0.5F, 0.5F, 0.5F, 0.5F}, 2, 2);
  IPgSurf3DataCol(std::vector<float>{0, 0, 1, 1}, 2, 2);  // rising steeply to the back: seen from below
  EXPECT_THAT(facetColours(), ElementsAre(10, 20));
}

TEST_F(Surface, BandsOfTheMeanValueInGridModeZero) {
  setUp3D(3, 2, 3, 0);  // levels 1/3 and 2/3
  for (int b = 1; b <= 3; ++b) IPgSetStyle(b, 4, 2, 3, 10 * b);
  devices.clear();
  IPgSurf3DataCol(std::vector<float>{0, 0.1F, 1, 0, 0.1F, 1}, 3, 2);  // means 0.05 and 0.55
  EXPECT_THAT(facetColours(), ElementsAre(20, 10)) << "the last column first at rotation 0";
  const float equal[] = {1, 2, 2};
  setUp3D(3, 2, 4, 0);
  setRoutineName("IPgSurf3DataCol");
  devices.clear();
  EXPECT_THAT(reportsOf([&] { YYSurface3D(std::vector<float>(6, 0.5F), 3, equal, {}); }),
              ElementsAre(HasSubstr("IPgSurf3DataCol Error=  43")));
  EXPECT_THAT(devices.screen.commands, IsEmpty());
}

TEST_F(Surface, EmptyCellsAreHolesOutlinedOnlyWhenAsked) {
  const std::vector<float> z(6, 0.5F);
  const std::vector<int> colours = {-1, 5, 0, 0, 0, 0};
  setUp3D(3, 2, 1, kCells);
  IPgSurf3Options(0, 1);  // lines in palette colour 0, around unfilled facets too
  devices.clear();
  IPgSurf3DataCol(z, 3, 2, colours);
  EXPECT_THAT(facetColours(), ElementsAre(5));
  EXPECT_THAT(devices.screen.withOpcode(kOpPolyline), SizeIs(2)) << "each facet's closed outline";
  IPgSurf3Options(0, 0);
  devices.clear();
  IPgSurf3DataCol(z, 3, 2, colours);
  EXPECT_THAT(devices.screen.withOpcode(kOpPolyline), SizeIs(1));
  EXPECT_THAT(devices.screen.withOpcode(kOpPolyline)[0].vertexX, SizeIs(5));
  IPgSurf3Options(kNoLines, 1);
  devices.clear();
  IPgSurf3DataCol(z, 3, 2, colours);
  EXPECT_THAT(devices.screen.withOpcode(kOpPolyline), IsEmpty());
  EXPECT_THAT(devices.screen.withOpcode(kOpLine), IsEmpty());
}

TEST_F(Surface, LineStepsDrawEveryNthColumnAndRowAndTheFarEdges) {
  setUp3D(4, 3, 1, kCells);
  IPgSurf3Options(0, 1, 2, 5);
  devices.clear();
  IPgSurf3DataCol(std::vector<float>(12, 0.5F), 4, 3, std::vector<int>(12, 7));
  // Columns run down at rotation 0: the right edges of facet columns 3 and 1 and the left edge of
  // column 1 (3 lines per row of facets); rows: the first row's lower edges and the last row's upper
  // edges (one per facet column each).
  EXPECT_THAT(devices.screen.withOpcode(kOpLine), SizeIs(3 * 2 + 3 + 3));
}

TEST_F(Surface, SmoothShadingBetweenNodeColours) {
  IGrTrueColour(24);
  setUp3D(2, 2, 1, kSurface + kSmooth);
  devices.clear();
  IPgSurf3DataCol(std::vector<float>(4, 0.5F), 2, 2, std::vector<int>{0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF});
  EXPECT_THAT(devices.screen.withOpcode(kOpShadedPolygon), SizeIs(1));
  devices.clear();
  IPgSurf3DataCol(std::vector<float>(4, 0.5F), 2, 2, std::vector<int>(4, 0x00FF00));
  EXPECT_THAT(devices.screen.withOpcode(kOpShadedPolygon), IsEmpty()) << "four equal corners: a plain fill";
  ASSERT_THAT(devices.screen.withOpcode(kOpPolygonSolid), SizeIs(1));
  EXPECT_EQ(devices.screen.withOpcode(kOpPolygonSolid)[0].curRgb, 0x00FF00);
  IGrTrueColour(0);
}

TEST_F(Surface, UndefinedCornersLeaveTheirFacetsOutAndBadGridsDrawNothing) {
  setUp3D(3, 3, 1, kCells);
  std::vector<float> z(9, 0.5F);
  z[8] = std::numeric_limits<float>::quiet_NaN();  // node (3, 3): one facet
  devices.clear();
  IPgSurf3DataCol(z, 3, 3, std::vector<int>(9, 4));
  EXPECT_THAT(facetColours(), SizeIs(3));
  devices.clear();
  IPgSurf3DataCol(z, 3, 3, std::vector<int>(8, 4));  // a colour short
  IPgSurf3DataCol(std::span<const float>(z).first(8), 3, 3, std::vector<int>(9, 4));
  const int oneColumn[] = {1, 3};
  IPgPlotSetup(8, 1, oneColumn, k3D + kCells);
  IPgSurf3DataCol(z, 1, 3, std::vector<int>(9, 4));
  const int counts[] = {3, 3};
  IPgPlotSetup(8, 1, counts, kCells);  // not 3-D
  IPgSurf3DataCol(z, 3, 3, std::vector<int>(9, 4));
  EXPECT_THAT(devices.screen.commands, IsEmpty());
}

}  // namespace
}  // namespace orva
