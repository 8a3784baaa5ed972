// Contour lines of regular and irregular grids: straight contours of a plane, levels on node
// values, the saddle rule, closed lines, lines longer than the point buffer, labels, colour
// ranges, holes, and levels and grids that draw nothing; regular lines traced once and drawn
// again as a fresh drawing draws them.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_plot.h"
#include "toolkit/graphics/contour_trace.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::kNaN;
using testing_support::DataPoint;
using testing_support::firstDifference;
using testing_support::PresentationTest;

// Draws contour lines of small grids whose contours can be worked out by hand, turns the recorded
// polylines back into data units and compares positions, lengths, labels and colours. grid() sets
// up the plot, returns the node values and then empties the recorder, so a test sees only what its
// own contour calls send. Many grids use z = x, which puts the contour of a level at the x of the
// same number. The last tests trace lines first and draw them later; they require the same
// commands as a direct drawing and therefore bring the device parameters and colour state to the
// same start before each comparison.
constexpr float kContourClose = 0.01F;  // data units; a device pixel is a hundredth of a unit or less here

using Line = std::vector<DataPoint>;

class Contours : public PresentationTest {
 protected:
  // A grid of nx x ny nodes at x = 0..nx-1, y = 0..ny-1 with values f(x, y), and its plot with one
  // set per level, unlabelled.
  std::vector<float> grid(int nx, int ny, const std::function<float(int, int)>& f, int levels) {
    // The ranges end at nx - 1 and ny - 1, so node i lies at data position i and expected
    // positions can be read off the node numbers.
    gridPlot(nx, ny, levels, 0, 0, 0, static_cast<float>(nx - 1), static_cast<float>(ny - 1));
    for (int n = 1; n <= levels; ++n) IPgSetStyle(n, 0, 0);
    std::vector<float> z;
    // Columns run fastest: the node (i, j) is element j * nx + i, counted from the bottom row.
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) z.push_back(f(i, j));
    }
    deviceText();
    // Comes last so that commands sent by the set-up are not taken for part of a drawing.
    devices.clear();
    return z;
  }
};

bool near(const DataPoint& a, float x, float y) { return std::abs(a.x - x) < kContourClose && std::abs(a.y - y) < kContourClose; }

// The line must have at least one point, because the iterator found is dereferenced without a
// check. The same holds for highestY.
float lowestY(const Line& line) {
  return std::min_element(line.begin(), line.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
float highestY(const Line& line) {
  return std::max_element(line.begin(), line.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

TEST_F(Contours, APlaneGivesStraightLinesAtEachLevel) {
  const std::vector<float> z = grid(6, 4, [](int x, int) { return static_cast<float>(x); }, 4);
  // 2.0 falls exactly on a column of nodes and must still give one line, not one for each
  // neighbouring cell.
  const std::vector<float> levels = {0.5F, 2.0F, 2.25F, 4.75F};
  IPgContour2Reg(z, 6, 4, levels);
  const auto lines = drawnLines();
  ASSERT_EQ(lines.size(), levels.size()) << "one line per level, bottom to top";
  std::vector<float> at;
  for (const Line& line : lines) {
    for (const DataPoint& p : line) EXPECT_NEAR(p.x, line.front().x, kContourClose) << "straight";
    EXPECT_NEAR(lowestY(line), 0, kContourClose);
    EXPECT_NEAR(highestY(line), 3, kContourClose);
    at.push_back(line.front().x);
  }
  // Sorted because the levels may be drawn in another order than they are given.
  std::sort(at.begin(), at.end());
  for (std::size_t k = 0; k < levels.size(); ++k) EXPECT_NEAR(at[k], levels[k], kContourClose);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(Contours, ALevelOnANodeValueCrossesOnlyTheSegmentItEnds) {
  // Columns of 3 and 5: the level 5 crosses at fraction 1, the level 3 not at all.
  std::vector<float> z = grid(2, 2, [](int x, int) { return x == 0 ? 3.0F : 5.0F; }, 1);
  const float five[] = {5}, three[] = {3}, four[] = {4};
  IPgContour2Reg(z, 2, 2, three);
  EXPECT_THAT(drawnLines(), IsEmpty());
  // Needs no clearing first, since level 3 drew nothing. The crossing lies at (5 - 3) / (5 - 3) =
  // 1, the far end of the segment; level 3 would lie at fraction 0, which does not count.
  IPgContour2Reg(z, 2, 2, five);
  ASSERT_THAT(drawnLines(), ElementsAre(testing::SizeIs(2)));
  EXPECT_NEAR(drawnLines()[0][0].x, 1, kContourClose);
  devices.clear();
  IPgContour2Reg(z, 2, 2, four);
  EXPECT_NEAR(drawnLines().at(0)[0].x, 0.5F, kContourClose);
}

TEST_F(Contours, ASaddleEnteredFromTheBottomLeavesByTheLeft) {
  // Corners 0 bottom left, 1 bottom right, 0 top right, 1 top left.
  const std::vector<float> z = {0, 1, 1, 0};
  // Called only to set up the plot; the values contoured are those in z.
  grid(2, 2, [](int, int) { return 0.0F; }, 1);
  const float level[] = {0.5F};
  IPgContour2Reg(z, 2, 2, level);
  const auto lines = drawnLines();
  // All four sides of the cell are crossed at their middle, so the crossings could be joined in
  // two ways. The rule settles it: bottom goes with left and right with top.
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(near(lines[0][0], 0.5F, 0) && near(lines[0][1], 0, 0.5F)) << "bottom to left";
  EXPECT_TRUE(near(lines[1][0], 1, 0.5F) && near(lines[1][1], 0.5F, 1)) << "right to top";
}

TEST_F(Contours, AClosedLineAroundAHighNodeEndsWhereItBegan) {
  const std::vector<float> z = grid(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 10.0F : 0.0F; }, 1);
  const float level[] = {5};
  IPgContour2Reg(z, 3, 3, level);
  const auto lines = drawnLines();
  ASSERT_EQ(lines.size(), 1U);
  // Level 5 crosses the four segments leaving the centre node halfway between 10 and 0. The first
  // crossing is repeated to close the line, which makes five points.
  ASSERT_EQ(lines[0].size(), 5U);
  EXPECT_TRUE(near(lines[0].back(), lines[0].front().x, lines[0].front().y));
  for (const DataPoint& p : lines[0]) EXPECT_NEAR(std::abs(p.x - 1) + std::abs(p.y - 1), 0.5F, kContourClose) << "a diamond";
}

TEST_F(Contours, LinesLongerThanTheBufferAreDrawnAndLabelledInPieces) {
  // The line crosses all 801 grid rows, more points than the 500 that one piece may hold, so it
  // has to be split.
  constexpr int kRows = 801;
  std::vector<float> z = grid(3, kRows, [](int x, int) { return static_cast<float>(x); }, 1);
  const float level[] = {0.5F};
  IPgContour2Reg(z, 3, kRows, level);
  const auto lines = drawnLines();
  ASSERT_GE(lines.size(), 2U);
  float covered = 0;
  for (const Line& line : lines) {
    EXPECT_LE(line.size(), 500U);
    for (const DataPoint& p : line) ASSERT_NEAR(p.x, 0.5F, 1e-3F);
    // Adding up the heights shows gaps and overlaps alike: a piece left out makes the sum less
    // than 800, and a stretch drawn twice makes it more.
    covered += highestY(line) - lowestY(line);
  }
  EXPECT_NEAR(covered, kRows - 1, 1e-2F) << "the pieces cover the line once";
  devices.clear();
  IPgSetStyle(1, 0, 1, -1);  // labelled with its number
  IPgContour2Reg(z, 3, kRows, level);
  std::size_t labels = 0;
  for (const auto& c : devices.screen.withOpcode(kOpText)) labels += c.params.text.trimmed() == "1" ? 1 : 0;
  EXPECT_EQ(labels, lines.size()) << "each piece labelled";
}

TEST_F(Contours, AVerticalLineGoesOnAfterItsLabel) {
  // 40 rows fit into one piece, so there is exactly one label and one break to look for.
  std::vector<float> z = grid(3, 40, [](int x, int) { return static_cast<float>(x); }, 1);
  IPgSetStyle(1, 0, 1, -1);
  const float level[] = {0.5F};
  IPgContour2Reg(z, 3, 40, level);
  ASSERT_EQ(devices.screen.withOpcode(kOpText).size(), 1U);
  float top = 0, covered = 0;
  for (const Line& line : drawnLines()) {
    // The highest point shows that drawing went on past the label, and the summed heights show how
    // much of the line is missing.
    top = std::max(top, highestY(line));
    covered += highestY(line) - lowestY(line);
  }
  EXPECT_NEAR(top, 39, kContourClose) << "the line is drawn on to its end";
  const float labelHeight = state().charWidth * 39;  // one character along the line, in data units
  EXPECT_GT(covered, 39 - 2 * labelHeight) << "broken only where the label sits";
}

TEST_F(Contours, LetterLabelsFromTheLabelNumberOrTheLevelNumber) {
  // 1 to 26 stand for A to Z and 27 to 52 for a to z, so 27 is "a" and 2 is "B". 53 is past the
  // letters, so the level's own number 3 is used, giving "C".
  for (const auto& [option5, letter] : {std::pair{27, "a"}, {53, "C"}, {2, "B"}}) {
    std::vector<float> z = grid(20, 12, [](int x, int) { return static_cast<float>(x); }, 3);
    const float levels[] = {1.5F, 2.5F, 10.5F};
    // Only set 3 is given a label, so the last text drawn belongs to it.
    IPgSetStyle(3, 0, 2);
    plot().set(3).option5 = option5;
    IPgContour2Reg(z, 20, 12, levels);
    const auto texts = devices.screen.withOpcode(kOpText);
    ASSERT_FALSE(texts.empty()) << option5;
    EXPECT_EQ(texts.back().params.text.trimmed(), letter) << option5;
  }
}

TEST_F(Contours, LevelsThatDoNotIncreaseReportAndDrawNothing) {
  std::vector<float> z = grid(3, 3, [](int x, int) { return static_cast<float>(x); }, 3);
  // A repeated level is refused as well as a falling one. NaN is neither above nor below its
  // neighbours, so it cannot count as increasing either.
  const float equal[] = {1, 2, 2}, missing[] = {0.5F, kNaN, 1.5F};
  EXPECT_THAT(reportsOf([&] { IPgContour2Reg(z, 3, 3, equal); }),
              ElementsAre(HasSubstr("IPgContour2Reg Error=  43:Contour heights must increase monotonically")));
  EXPECT_THAT(reportsOf([&] { IPgContour2Irreg(z, 3, 3, missing, std::vector<float>{0, 1, 2}, std::vector<float>{0, 1, 2}); }),
              ElementsAre(HasSubstr("IPgContour2Irreg Error=  43")));
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  // These levels do increase, so the drawing goes ahead, and nothing appears only because no
  // segment between nodes crosses them.
  const float above[] = {6, 7, 8};
  z.assign(9, 5);
  IPgContour2Reg(z, 3, 3, above);
  IPgContourPlot(z, 3, 3, above, std::vector<float>{0, 1, 2});
  EXPECT_THAT(drawnLines(), IsEmpty()) << "a grid all 5 has no line at 6, 7 or 8";
}

TEST_F(Contours, HolesEndTheLinesThatReachThemAndNothingElse) {
  // z = x on 7 x 7 nodes with the node (3, 3) undefined: the four cells around it are missing.
  std::vector<float> z = grid(7, 7, [](int x, int) { return static_cast<float>(x); }, 2);
  z[3 * 7 + 3] = kNaN;
  // Level 0.5 runs between columns 0 and 1, clear of the hole, and keeps its full height of 6.
  // Level 3.5 runs between columns 3 and 4 and loses the two cells from row 2 to row 4, which
  // leaves 6 - 2 = 4.
  const float levels[] = {0.5F, 3.5F};
  IPgContour2Reg(z, 7, 7, levels);
  const auto lines = drawnLines();
  float aside = 0, through = 0;
  for (const Line& line : lines) {
    for (const DataPoint& p : line) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      // The hole is the square from 2 to 4 both ways. The tolerance lets points lie on its edge,
      // where the broken line ends.
      EXPECT_FALSE(std::abs(p.x - 3) < 1 - kContourClose && std::abs(p.y - 3) < 1 - kContourClose) << "inside the hole";
    }
    (std::abs(line[0].x - 0.5F) < kContourClose ? aside : through) += highestY(line) - lowestY(line);
  }
  EXPECT_NEAR(aside, 6, kContourClose) << "a line away from the hole is whole";
  EXPECT_NEAR(through, 4, kContourClose) << "the line through the hole stops at its two missing cells";
}

TEST_F(Contours, GridsAndLevelsThatDoNotFitTheirSetUpDrawNothing) {
  std::vector<float> z = grid(3, 3, [](int x, int) { return static_cast<float>(x); }, 2);
  const float levels[] = {0.5F, 1.5F}, oneLevel[] = {0.5F};
  IPgContour2Reg(std::span<const float>(z).first(8), 3, 3, levels);  // a value short
  IPgContour2Reg(z, 2, 3, levels);                                   // leading dimension below nx
  IPgContour2Reg(z, 3, 3, oneLevel);                                 // fewer levels than sets
  IPgContour2Irreg(z, 3, 3, levels, std::vector<float>{0, 1}, std::vector<float>{0, 1, 2});
  // A single column of nodes has no cells, so both the regular call and the one with coordinates
  // must draw nothing.
  const int oneColumn[] = {1, 3};
  IPgPlotSetup(8, 2, oneColumn);
  IPgContourPlot(z, 1, 3, levels);
  IPgContourPlot(z, 1, 3, levels, std::vector<float>{0});
  const int counts[] = {3, 3};
  IPgPlotSetup(8, 2, counts, 1 + 4);  // 3-D
  IPgContour2Reg(z, 3, 3, levels);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  // A grid or set-up that does not fit is passed over silently, unlike levels that do not
  // increase, which are reported.
  EXPECT_EQ(lastError(), 0);
}

TEST_F(Contours, IrregularGridsGiveSegmentsOnTheLevelsAndHolesStayInTheirCells) {
  std::vector<float> z = grid(4, 3, [](int x, int) { return static_cast<float>(x * x); }, 2);
  const std::vector<float> xs = {0, 1, 4, 9}, ys = {0, 0.5F, 2};  // z = x on these nodes
  // grid() set the ranges to the node numbers, 0 to 3 by 0 to 2. Here x is given by coordinates up
  // to 9, so the range has to be widened or the lines would not lie where the checks expect them.
  IPgArea(0, 0, 9, 2);
  z[3] = kNaN;   // nodes (4, 1) and (4, 3): their cells hold values of 4 and more only
  z[11] = kNaN;
  const float levels[] = {0.5F, 2.5F};
  IPgContour2Irreg(z, 4, 3, levels, xs, ys);
  const auto lines = drawnLines();
  // Irregular grids give separate segments instead of joined lines, so the total length is
  // compared: two levels, each over the full height of 2, make 4.
  float length = 0;
  for (const Line& line : lines) {
    for (const DataPoint& p : line) EXPECT_TRUE(std::abs(p.x - 0.5F) < kContourClose || std::abs(p.x - 2.5F) < kContourClose) << p.x;
    length += highestY(line) - lowestY(line);
  }
  EXPECT_NEAR(length, 4, kContourClose) << "both lines whole";
}

TEST_F(Contours, ContourPlotMakesEqualLevelsAndTheMissingCoordinates) {
  std::vector<float> z = grid(6, 3, [](int x, int) { return static_cast<float>(x); }, 4);
  IPgUnitsZ(0, 4);  // levels 1, 2, 3, 4
  IPgContourPlot(z, 6, 3);
  EXPECT_EQ(drawnLines().size(), 4U) << "regular";
  devices.clear();
  // Only the y coordinates are given, so the x coordinates have to be made from the plot's range.
  // They come out as node numbers, which puts the lines at whole x from 1 up.
  IPgContourPlot(z, 6, 3, {}, {}, std::vector<float>{0, 1, 2});
  const auto lines = drawnLines();
  ASSERT_FALSE(lines.empty()) << "irregular, x made regular";
  for (const Line& line : lines) {
    const float x = line[0].x;
    EXPECT_NEAR(x, std::round(x), kContourClose);
    EXPECT_GE(x, 1 - kContourClose);
  }
}

TEST_F(Contours, ColourRangeModeColoursEachLevelAlongTheRange) {
  std::vector<float> z = grid(5, 2, [](int x, int) { return static_cast<float>(x); }, 3);
  const int counts[] = {5, 2};
  IPgPlotSetup(8, 3, counts, 16, 1);  // grid mode 3, the range from palette colour 31 to 63
  IPgUnitsZ(0, 4);
  // Just above 0 because a level equal to the lowest node value crosses nothing; it still takes
  // the colour at the start of the range.
  const float levels[] = {0.0001F, 2, 4};
  devices.clear();
  IPgContour2Reg(z, 5, 2, levels);
  std::vector<std::pair<int, int>> colours;  // (x, RGB) of each line
  for (const auto& c : devices.screen.withOpcode(kOpPolyline)) {
    // The first vertex is enough to tell the level, since each line is vertical; 0.0001 rounds to
    // 0.
    colours.emplace_back(static_cast<int>(std::lround(toData(c.vertexX[0], c.vertexY[0]).x)), c.curRgb);
  }
  std::sort(colours.begin(), colours.end());
  const int from = paletteTables().Palette[31], to = paletteTables().Palette[63];
  // Works on one colour byte at a time, as the whole numbers cannot be averaged without carrying
  // between channels. Level 2 is halfway from 0 to 4: from red 0x0000FF to yellow 0x00FFFF only
  // green changes, by 255 / 2 = 127, giving 0x007FFF.
  const auto halfway = [&](int shift) { return ((from >> shift & 0xFF) + ((to >> shift & 0xFF) - (from >> shift & 0xFF)) / 2) << shift; };
  EXPECT_THAT(colours, ElementsAre(std::pair{0, from}, std::pair{2, halfway(0) + halfway(8) + halfway(16)}, std::pair{4, to}));
  EXPECT_EQ(state().colourModel, kPaletteModel) << "the colour model comes back";
}

TEST_F(Contours, LinesTracedOnceAndDrawnGiveTheCallsOfAFreshDrawingAtEachDraw) {
  struct Case {
    const char* what;
    int nx, ny, sets, labelKind;
    std::function<float(int, int)> f;
  };
  const auto ringsWithAHole = [](int x, int y) {
    // The missing node has neighbours of 10 and 18 in its row, so it breaks the ring at level 12,
    // and the comparison covers open lines as well as closed ones.
    if (x == 12 && y == 5) return kNaN;
    return static_cast<float>((x - 10) * (x - 10) + (y - 8) * (y - 8));
  };
  for (const Case& c : {Case{"rings about a low, a hole, value labels", 30, 20, 4, 5, ringsWithAHole},
                        Case{"a saddle, number labels", 9, 9, 3, 1, [](int x, int y) { return static_cast<float>((x - 4) * (y - 4)); }},
                        Case{"lines longer than a piece, unlabelled", 3, 801, 2, 0, [](int x, int) { return static_cast<float>(x); }}}) {
    std::vector<float> z = grid(c.nx, c.ny, c.f, c.sets);
    std::vector<float> levels;
    for (int n = 1; n <= c.sets; ++n) {
      // With two sets the levels are 0.5 and 1, inside the long grid's values 0 to 2. Otherwise
      // they are 3, 12, 21 and, for a fourth set, 30.
      levels.push_back(c.sets == 2 ? 0.5F * static_cast<float>(n) : -6.0F + 9.0F * static_cast<float>(n));
      IPgSetStyle(n, 0, c.labelKind, -1, 16 + n);
    }
    // Every drawing compared follows one of these lines (the colour and text state they leave),
    // and the words a command does not set start alike.
    IPgContour2Reg(z, c.nx, c.ny, levels);
    devices.clear();
    deviceParams() = DeviceParams{};
    IPgContour2Reg(z, c.nx, c.ny, levels);
    // A copy, because the recorder is cleared before the traced lines are drawn.
    const std::vector<testing_support::RecordedCommand> fresh = devices.screen.commands;
    ASSERT_FALSE(drawnLines().empty()) << c.what;
    devices.clear();
    const std::vector<TracedContour> lines = IPgContourTrace(z, c.nx, levels);
    EXPECT_THAT(devices.screen.commands, IsEmpty()) << c.what << ": tracing draws nothing";
    // The second draw shows that drawing leaves the kept lines unchanged and can be repeated.
    for (int draw = 1; draw <= 2; ++draw) {
      devices.clear();
      deviceParams() = DeviceParams{};
      IPgContourDraw(lines, levels);
      // -1 means that the two command lists do not differ anywhere.
      EXPECT_EQ(firstDifference(devices.screen.commands, fresh), -1) << c.what << ", drawing " << draw;
    }
    EXPECT_EQ(lastError(), 0) << c.what;
  }
}

TEST_F(Contours, TracedLinesAreInGridStepsAndDrawnWhereTheFrameNowIs) {
  // z = x on 6 x 4 nodes over x 0..5, y 0..3: the level 2.5 runs up column 2.5.
  std::vector<float> z = grid(6, 4, [](int x, int) { return static_cast<float>(x); }, 1);
  const float level[] = {2.5F};
  const std::vector<TracedContour> lines = IPgContourTrace(z, 6, level);
  ASSERT_EQ(lines.size(), 1U);
  // Levels count from 1, while columns and rows count grid steps from 0 and not data units. The
  // line has one point on each of the four rows.
  EXPECT_EQ(lines[0].level, 1);
  EXPECT_THAT(lines[0].column, testing::Each(testing::FloatEq(2.5F)));
  EXPECT_THAT(lines[0].row, testing::UnorderedElementsAre(0.0F, 1.0F, 2.0F, 3.0F));
  // The data ranges doubled and shifted: the kept line lands where a fresh drawing puts it.
  IPgArea(10, 0, 20, 6);
  IPgContour2Reg(z, 6, 4, level);  // so that both drawings compared follow one of this line
  devices.clear();
  deviceParams() = DeviceParams{};
  IPgContour2Reg(z, 6, 4, level);
  const std::vector<testing_support::RecordedCommand> fresh = devices.screen.commands;
  ASSERT_EQ(drawnLines().size(), 1U);
  EXPECT_NEAR(drawnLines()[0][0].x, 15, kContourClose);
  devices.clear();
  deviceParams() = DeviceParams{};
  IPgContourDraw(lines, level);
  EXPECT_EQ(firstDifference(devices.screen.commands, fresh), -1);
}

TEST_F(Contours, KeptLinesThatDoNotFitThePlotAreLeftOutAndBadLevelsTraceNothing) {
  std::vector<float> z = grid(4, 3, [](int x, int) { return static_cast<float>(x); }, 2);
  const float levels[] = {0.5F, 1.5F};
  std::vector<TracedContour> lines = IPgContourTrace(z, 4, levels);
  ASSERT_EQ(lines.size(), 2U);
  // Levels no set has, and a line without points (or with fewer rows than columns), are skipped.
  lines.push_back({3, {0.0F, 1.0F}, {0.0F, 1.0F}});
  // Levels are numbered from 1, so 0 and negative numbers have to be turned away as well as the 3
  // above, which is past the two sets.
  lines.push_back({0, {0.0F, 1.0F}, {0.0F, 1.0F}});
  lines.push_back({-7, {0.0F, 1.0F}, {0.0F, 1.0F}});
  lines.push_back({1, {}, {}});
  lines.push_back({2, {0.5F, 0.5F}, {}});
  devices.clear();
  IPgContourDraw(lines, levels);
  // Only the two lines that were really traced remain; the unusable ones among them neither draw
  // nor stop the rest.
  EXPECT_EQ(drawnLines().size(), 2U);
  // Fewer levels than sets, or a plot that is no 2-D grid: nothing.
  devices.clear();
  IPgContourDraw(lines, std::span<const float>(levels).first(1));
  const int counts[] = {4, 3};
  IPgPlotSetup(8, 2, counts, 1 + 4);  // 3-D
  IPgContourDraw(lines, levels);
  const int oneColumn[] = {1, 3};
  IPgPlotSetup(8, 2, oneColumn);
  IPgContourDraw(lines, levels);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  // Levels that do not increase: reported under the tracing routine's name, no lines.
  IPgPlotSetup(8, 2, counts);
  const float equal[] = {1, 1};
  std::vector<TracedContour> none;
  EXPECT_THAT(reportsOf([&] { none = IPgContourTrace(z, 4, equal); }),
              ElementsAre(HasSubstr("IPgContourTrace Error=  43")));
  EXPECT_THAT(none, IsEmpty());
  // The trace takes the row count from the plot set up: 4 columns by 3 rows need 12 values and
  // only 11 are passed. The levels are valid here, so the empty result comes from the grid.
  EXPECT_THAT(IPgContourTrace(std::span<const float>(z).first(11), 4, levels), IsEmpty()) << "a value short";
}

}  // namespace
}  // namespace orva
