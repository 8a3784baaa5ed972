// The shaded fill of polygons with a colour per vertex: which pixels a triangle plots and in which
// colour, how vertices on one pixel are merged, and the device's own fill offered first.

#include "toolkit/graphics/shaded_fill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace orva {
namespace {

// Fills small polygons with a colour per vertex and inspects the plot calls that come back. A list
// of vertices becomes a ShadedPolygon, YYScanFill runs over it with a callback that records
// column, row and colour, and the tests study either the calls in order or the last colour of each
// pixel. No device or graphics state is involved, so the tests do not depend on one another. The
// last test passes a filler as well, to see when the fill is left to the device and when it comes
// back to the plot callback.
struct Vertex {
  int x = 0;
  int row = 0;
  int colour = 0;
};

// Fills the pixel and the device coordinates from the same vertex. Rows count downward while
// device y counts upward, so the row is negated: row 40 becomes device y -40. The five arrays must
// stay equally long, with count as their length.
ShadedPolygon polygonOf(const std::vector<Vertex>& vertices) {
  ShadedPolygon p;
  p.count = static_cast<int>(vertices.size());
  for (const Vertex& v : vertices) {
    p.deviceX.push_back(static_cast<float>(v.x));
    p.deviceY.push_back(static_cast<float>(-v.row));
    p.pixelX.push_back(v.x);
    p.pixelY.push_back(v.row);
    p.colour.push_back(v.colour);
  }
  return p;
}

// Every plot call in order: (column, row, colour).
using Plots = std::vector<std::tuple<int, int, int>>;

// Runs the fill in mode 1 without a device filler, so the pixels arrive through the callback. The
// polygon is taken by value, which keeps the caller's vertices out of reach of the fill. The
// default bounds take in columns and rows 0 to 99.
Plots plotsOf(ShadedPolygon polygon, PixelBounds bounds = {0, 0, 99, 99}) {
  Plots plots;
  YYScanFill(1, bounds, polygon, [&plots](int x, int row, int colour) { plots.emplace_back(x, row, colour); }, nullptr);
  return plots;
}

// A later plot overwrites an earlier one, as it would on a screen, so a pixel shared by two
// triangles keeps the colour of the one drawn last.
std::map<std::pair<int, int>, int> lastColourOf(const Plots& plots) {
  std::map<std::pair<int, int>, int> colours;
  for (const auto& [x, row, colour] : plots) colours[{x, row}] = colour;
  return colours;
}

// Red sits in the lowest byte and blue in the third, so a channel is read by shifting 0, 8 or 16
// bits.
constexpr int kShadedRed = 0x0000FF;
constexpr int kShadedGreen = 0x00FF00;
constexpr int kShadedBlue = 0xFF0000;

TEST(ScanFill, ATriangleReproducesItsVertexColoursAtItsVertices) {
  const auto colours = lastColourOf(plotsOf(polygonOf({{10, 10, kShadedRed}, {40, 10, kShadedGreen}, {10, 40, kShadedBlue}})));
  EXPECT_EQ(colours.at({10, 10}), kShadedRed);
  EXPECT_EQ(colours.at({40, 10}), kShadedGreen);
  EXPECT_EQ(colours.at({10, 40}), kShadedBlue);
  // The long side joins (40, 10) and (10, 40), where column plus row is 50. (20, 20) gives 40 and
  // is inside, so all three vertices add to its colour; (30, 30) gives 60 and is outside.
  const int middle = colours.at({20, 20});
  EXPECT_GT(middle & 0xFF, 0);
  EXPECT_GT((middle >> 8) & 0xFF, 0);
  EXPECT_GT((middle >> 16) & 0xFF, 0);
  EXPECT_FALSE(colours.contains({30, 30})) << "beyond the long side";
}

TEST(ScanFill, RowsGoDownwardAndEachRowLeftToRight) {
  const Plots plots = plotsOf(polygonOf({{5, 2, kShadedRed}, {15, 8, kShadedRed}, {2, 9, kShadedRed}}));
  ASSERT_FALSE(plots.empty());
  for (std::size_t k = 1; k < plots.size(); ++k) {
    const auto& [x0, r0, c0] = plots[k - 1];
    const auto& [x1, r1, c1] = plots[k];
    // Within a row the column must grow by exactly one, which rules out gaps and repeated pixels.
    // This holds for a single triangle; a polygon cut into several plots its shared edges again.
    EXPECT_TRUE(r1 > r0 || (r1 == r0 && x1 == x0 + 1)) << k;
  }
}

TEST(ScanFill, WhatDrawsNothing) {
  struct Case {
    const char* name;
    std::vector<Vertex> vertices;
    PixelBounds bounds;
  };
  // A figure without height, one left with fewer than three distinct pixels after merging, and
  // figures beyond the bounds must all end without a single plot call.
  const Case cases[] = {
      {"three vertices on one row", {{1, 5, kShadedRed}, {9, 5, kShadedRed}, {20, 5, kShadedRed}}, {0, 0, 99, 99}},
      {"two vertices", {{1, 5, kShadedRed}, {9, 8, kShadedRed}}, {0, 0, 99, 99}},
      {"three vertices, two on one pixel", {{1, 5, kShadedRed}, {1, 5, kShadedRed}, {20, 9, kShadedRed}}, {0, 0, 99, 99}},
      {"wholly above the bounds", {{1, 5, kShadedRed}, {9, 5, kShadedRed}, {20, 9, kShadedRed}}, {0, 10, 99, 99}},
      {"wholly below the bounds", {{1, 50, kShadedRed}, {9, 55, kShadedRed}, {20, 59, kShadedRed}}, {0, 0, 99, 40}},
      {"wholly right of the bounds", {{50, 5, kShadedRed}, {60, 5, kShadedRed}, {55, 9, kShadedRed}}, {0, 0, 40, 99}},
  };
  for (const Case& c : cases) EXPECT_TRUE(plotsOf(polygonOf(c.vertices), c.bounds).empty()) << c.name;
}

TEST(ScanFill, AFirstVertexRepeatedAtTheEndDrawsTheSamePixelsWithTheMeanColour) {
  const std::vector<Vertex> open = {{10, 10, 0x000064}, {40, 12, kShadedGreen}, {20, 40, kShadedBlue}};
  std::vector<Vertex> closed = open;
  closed.push_back({10, 10, 0x0000C8});
  const auto openColours = lastColourOf(plotsOf(polygonOf(open)));
  const auto closedColours = lastColourOf(plotsOf(polygonOf(closed)));
  // Equal sizes together with the containment check below prove that both pixel sets are the same.
  // The colours may differ, because the merged vertex has another red.
  ASSERT_EQ(openColours.size(), closedColours.size());
  for (const auto& [pixel, colour] : openColours) EXPECT_TRUE(closedColours.contains(pixel));
  EXPECT_EQ(closedColours.at({10, 10}), 0x000096) << "red (100 + 200) / 2";
}

TEST(ScanFill, TwoVerticesOnOnePixelBecomeOneOfTheirMeanColour) {
  ShadedPolygon polygon = polygonOf({{10, 10, 0x000010}, {10, 10, 0x000030}, {40, 12, kShadedGreen}, {20, 40, kShadedBlue}});
  const auto colours = lastColourOf(plotsOf(polygon));
  // Red 16 and 48 average to 32, which is 0x20. The whole fill must then equal that of a triangle
  // given this colour from the start, not just the one pixel.
  EXPECT_EQ(colours.at({10, 10}), 0x000020);
  const auto triangle = lastColourOf(plotsOf(polygonOf({{10, 10, 0x000020}, {40, 12, kShadedGreen}, {20, 40, kShadedBlue}})));
  EXPECT_EQ(colours, triangle);
}

TEST(ScanFill, PixelsOnASharedEdgeArePlottedByBothTriangles) {
  // A square of two triangles sharing its diagonal from (0, 0) to (10, 10).
  const Plots plots = plotsOf(polygonOf({{0, 0, kShadedRed}, {10, 0, kShadedRed}, {10, 10, kShadedRed}, {0, 10, kShadedRed}}));
  // Counts calls per pixel, since a map of last colours would hide the repeats. Columns and rows 0
  // to 10 make 11 * 11 = 121 different pixels, and the diagonal has 11 of them.
  std::map<std::pair<int, int>, int> calls;
  for (const auto& [x, row, colour] : plots) ++calls[{x, row}];
  int twice = 0;
  for (const auto& [pixel, count] : calls) {
    if (count == 2) ++twice;
  }
  EXPECT_GE(twice, 11) << "the diagonal's pixels";
  EXPECT_EQ(calls.size(), 121u);
}

TEST(ScanFill, NoPixelOutsideTheBounds) {
  const PixelBounds bounds{5, 6, 20, 18};
  // The three vertices lie outside the bounds while the bounds lie wholly inside the triangle, so
  // rows and columns are cut on all four sides. The limits themselves still belong to the drawable
  // part.
  for (const auto& [x, row, colour] : plotsOf(polygonOf({{-50, -40, kShadedRed}, {90, 3, kShadedGreen}, {10, 80, kShadedBlue}}), bounds)) {
    EXPECT_TRUE(x >= 5 && x <= 20 && row >= 6 && row <= 18) << x << "," << row;
  }
}

TEST(ScanFill, TheDevicesOwnFillIsOfferedFirstInMode2) {
  ShadedPolygon polygon = polygonOf({{0, 0, kShadedRed}, {10, 0, kShadedRed}, {10, 10, kShadedRed}, {0, 10, kShadedRed}, {-5, 5, kShadedRed}});
  int triangles = 0;
  int vertices = 0;
  int plotted = 0;
  // A filler answers through its last argument: 0 means it has drawn the polygon, 1 that it
  // declines. It receives the vertices along with the list of triangles, here 5 - 2 = 3 for five
  // vertices.
  const auto accept = [&](const ShadedPolygon& p, std::span<const std::array<int, 3>> list, int& declined) {
    triangles = static_cast<int>(list.size());
    vertices = p.count;
    declined = 0;
  };
  // The filler is passed by address, so it needs a named object that lives until the call returns.
  const ShadedPolygonFiller filler = accept;
  YYScanFill(2, {0, 0, 99, 99}, polygon, [&plotted](int, int, int) { ++plotted; }, &filler);
  EXPECT_EQ(triangles, 3);
  EXPECT_EQ(vertices, 5);
  EXPECT_EQ(plotted, 0);
  const auto decline = [](const ShadedPolygon&, std::span<const std::array<int, 3>>, int& declined) { declined = 1; };
  const ShadedPolygonFiller declining = decline;
  YYScanFill(2, {0, 0, 99, 99}, polygon, [&plotted](int, int, int) { ++plotted; }, &declining);
  // After a refusal the same polygon is plotted pixel by pixel. Its square part alone covers 121
  // pixels, hence more than 100 calls.
  EXPECT_GT(plotted, 100);
}

}  // namespace
}  // namespace orva
