// Curves through a frame: pen lifts at missing values and where the curve turns back, symbols,
// clipping to the frame's window, dashed curves and fills kept inside the frame.

#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/dashed_curve.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_fills.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/plot_symbol.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::IsEmpty;
using testing_support::PageLine;
using testing_support::PagePoint;
using testing_support::PlotterTest;
using testing_support::RecordedCommand;
using testing_support::samePoint;

// onPage adds this origin and segmentsOf takes it away, so expected values can be written in
// inches from the frame's corner.
constexpr float kOriginX = 1.0f;
constexpr float kOriginY = 1.0f;

// A frame at (1, 1) on the page: x and y linear from 0 to 10 over 5 inches (2 units per inch),
// clip window -0.001..5.001 on both axes.
PlotFrame squareFrame() {
  PlotFrame f{};
  f.XOrigin = kOriginX;
  f.YOrigin = kOriginY;
  f.XInchesPerUnit = f.YInchesPerUnit = 1.0f;
  f.XStep = f.YStep = 2.0f;
  f.XDivisions = f.YDivisions = 5;
  // SetPlotScales comes last because it derives the offset, scale and clip window from the words
  // set above. Here 1 inch per division over a step of 2 gives 0.5 inch per data unit, and 5
  // divisions of 1 inch give the window up to 5.001.
  SetPlotScales(f);
  return f;
}

class FrameCurves : public PlotterTest {
 protected:
  void SetUp() override {
    PlotterTest::SetUp();
    frame = squareFrame();
    PlotPen(frame.XOrigin, frame.YOrigin, -3, frame.XOrigin, frame.YOrigin);
    // Setting up may itself leave commands on the recorder. Clearing them lets a test count just
    // the lines of its own calls.
    devices.clear();
  }

  // A page point of frame-relative inches.
  static PagePoint onPage(float px, float py) { return {px + kOriginX, py + kOriginY}; }

  PlotFrame frame;
};

// Compares the number of points in the pieces drawn with a hand-counted list. A break shows up as
// one more entry, a wrongly joined turn as one entry too few.
TEST_F(FrameCurves, ThePenLiftsAtMissingValuesAndWhereTheCurveTurnsBack) {
  struct Row {
    std::string name;
    std::vector<float> x;
    std::vector<float> y;
    bool unbroken;  // the frame's UnbrokenCurves
    bool polyline;  // PlotPolyline instead of PlotCurve
    // Counted after clipping, so an end made by the window's edge counts as a point. A valid point
    // with missing neighbours draws no line and has no entry.
    std::vector<int> piecePoints;  // points per piece drawn
  };
  // Stands for "no value" in either coordinate. The 1e10 row shows that a merely large number is
  // still plotted: its two segments are cut at the top edge, which leaves two pieces of 2 points.
  const float missing = 1e20f;
  // The break falls after the turning point, and the next point starts the new piece. For x = 1 2
  // 3 4 3 4 5 6 the pieces are 1 2 3 4 and 3 4 5 6. For 1 2 3 2 1 2 3 4 they are 1 2 3 and 2 1 2 3
  // 4, since the short run back stays joined to the run that follows it.
  const Row rows[] = {
      {"y missing at points 3 to 5", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, missing, missing, missing, 6, 7, 8}, false, false,
       {2, 3}},
      {"x missing at point 2", {1, missing, 3, 4}, {1, 2, 3, 4}, false, false, {2}},
      {"1e10 is an ordinary value (far above, so clipped)", {1, 2, 3}, {1, 1e10f, 3}, false, false, {2, 2}},
      {"overlapping segments: one turn back", {1, 2, 3, 4, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8}, false, false, {4, 4}},
      {"right, left and right again: the run back joins the run forward",
       {1, 2, 3, 2, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, false, false, {3, 5}},
      {"running left overall: a break after the low turning point", {6, 5, 4, 5, 6, 3, 2}, {1, 2, 3, 4, 5, 6, 7},
       false, false, {3, 4}},
      {"equal abscissae inside", {1, 2, 2, 3}, {1, 2, 3, 4}, false, false, {2, 2}},
      {"equal abscissae at the start are joined", {1, 1, 2, 3}, {1, 2, 3, 4}, false, false, {4}},
      {"an unbroken frame joins the turns", {1, 2, 3, 2, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, true, false, {8}},
      {"a polyline joins the turns", {1, 2, 3, 2, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, false, true, {8}},
      {"a polyline joins equal abscissae", {1, 2, 2, 3}, {1, 2, 3, 4}, false, true, {4}},
      {"a polyline lifts at missing values", {1, 2, 3, 4}, {1, missing, 3, 4}, false, true, {2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    devices.clear();
    // Written in both cases because the rows share one frame, and an unbroken row would otherwise
    // change the rows after it.
    frame.UnbrokenCurves = row.unbroken ? kTrue : kFalse;
    if (row.polyline) {
      PlotPolyline(row.x, row.y, static_cast<int>(row.x.size()), false, frame);
    } else {
      PlotCurve(row.x, row.y, static_cast<int>(row.x.size()), false, frame);
    }
    std::vector<int> drawn;
    // A piece is held as its lines, and n joined lines pass through n + 1 points.
    for (const auto& piece : pieces()) drawn.push_back(static_cast<int>(piece.size()) + 1);
    EXPECT_EQ(drawn, row.piecePoints);
  }
}

TEST_F(FrameCurves, LinesAreClippedToTheFramesWindow) {
  struct Row {
    std::string name;
    std::vector<float> x;  // data units: 2 per inch
    std::vector<float> y;
    std::vector<PageLine> lines;  // frame-relative inches
  };
  // Data values are halved to get inches, so x from 2 to 14 runs from 1 to 7 inches and is cut at
  // 5.001. In the last row the points lie at x = -2, 2, 3 and 7 inches: the outer two segments are
  // shortened and the middle one is drawn whole.
  const Row rows[] = {
      {"inside to outside stops at the edge", {2, 14}, {2, 2}, {{{1, 1}, {5.001f, 1}}}},
      {"outside to inside starts at the edge", {4, 4}, {12, 4}, {{{2, 5.001f}, {2, 2}}}},
      {"through the window with both ends outside", {-2, 14}, {4, 4}, {{{-0.001f, 2}, {5.001f, 2}}}},
      {"past the window", {-2, 4}, {12, 14}, {}},
      {"out, in and out again", {-4, 4, 6, 14}, {2, 2, 6, 6}, {{{-0.001f, 1}, {2, 1}}, {{2, 1}, {3, 3}},
                                                                {{3, 3}, {5.001f, 3}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    devices.clear();
    PlotCurve(row.x, row.y, static_cast<int>(row.x.size()), false, frame);
    const auto drawn = lines();
    // Stops the row on a difference in count, since the loop below uses one index for both lists.
    ASSERT_EQ(drawn.size(), row.lines.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // Start and end are compared separately, so the direction of drawing counts here, unlike in
      // sameSegments.
      EXPECT_TRUE(samePoint(drawn[i].from, onPage(row.lines[i].from.x, row.lines[i].from.y))) << i;
      EXPECT_TRUE(samePoint(drawn[i].to, onPage(row.lines[i].to.x, row.lines[i].to.y))) << i;
    }
  }
}

// The lines drawn, in frame-relative inches.
std::vector<PageLine> segmentsOf(const std::vector<PageLine>& drawn) {
  std::vector<PageLine> segments;
  for (const PageLine& line : drawn) {
    segments.push_back({{line.from.x - kOriginX, line.from.y - kOriginY}, {line.to.x - kOriginX, line.to.y - kOriginY}});
  }
  return segments;
}

// True when a and b hold the same segments, in any order and either direction.
bool sameSegments(const std::vector<PageLine>& a, std::vector<PageLine> b) {
  // With equal sizes and one erased match for each line of a, no extra segment can be left over in
  // b, so checking in one direction is enough.
  if (a.size() != b.size()) return false;
  for (const PageLine& line : a) {
    const auto match = std::find_if(b.begin(), b.end(), [&](const PageLine& other) {
      return (samePoint(line.from, other.from) && samePoint(line.to, other.to)) ||
             (samePoint(line.from, other.to) && samePoint(line.to, other.from));
    });
    if (match == b.end()) return false;
    // A matched segment is used up, so a line drawn twice in a needs two equal lines in b. This is
    // why b is taken by value.
    b.erase(match);
  }
  return true;
}

// Half the width is 0.1 and half the height 0.2; the unequal sizes would reveal swapped axes.
// Shapes are compared as sets of segments, which leaves the stroke order free, while the final pen
// position is fixed.
TEST_F(FrameCurves, EachSymbolStyleDrawsItsShapeAndEndsAtItsPoint) {
  // Corners around (2, 2) with a = 0.1, b = 0.2.
  const PagePoint bl{1.9f, 1.8f}, br{2.1f, 1.8f}, tr{2.1f, 2.2f}, tl{1.9f, 2.2f};   // square
  const PagePoint bottom{2.0f, 1.8f}, right{2.1f, 2.0f}, top{2.0f, 2.2f}, left{1.9f, 2.0f};  // side midpoints
  const std::vector<PageLine> square = {{bl, br}, {br, tr}, {tl, tr}, {bl, tl}};
  const std::vector<PageLine> diamond = {{bottom, right}, {top, right}, {left, top}, {left, bottom}};
  const std::vector<PageLine> plus = {{left, right}, {bottom, top}};
  const std::vector<PageLine> cross = {{bl, tr}, {tl, br}};
  const auto both = [](std::vector<PageLine> a, const std::vector<PageLine>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Row {
    int style;
    bool alternative;
    std::vector<PageLine> shape;
  };
  // Styles 5 to 8 are pairs of the simple shapes. The triangles of styles 10 and 11 have a corner
  // on the point itself: style 10 rises 0.4 above it, twice the half height, and style 11 reaches
  // 0.2 to its left, twice the half width. The alternative flag leaves style 3 a plus, but turns
  // style 0 from a square into a diamond.
  const Row rows[] = {
      {1, false, square},
      {2, false, diamond},
      {3, false, plus},
      {4, false, cross},
      {5, false, both(square, cross)},
      {6, false, both(diamond, square)},
      {7, false, both(plus, diamond)},
      {8, false, both(cross, plus)},
      {9, false, {{bl, br}, {br, top}, {bl, top}}},
      {10, false, {{{1.9f, 2.4f}, {2.1f, 2.4f}}, {{2.0f, 2.0f}, {2.1f, 2.4f}}, {{1.9f, 2.4f}, {2.0f, 2.0f}}}},
      {11, false, {{{1.8f, 1.8f}, {1.8f, 2.2f}}, {{1.8f, 2.2f}, {2.0f, 2.0f}}, {{1.8f, 1.8f}, {2.0f, 2.0f}}}},
      {3, true, plus},
      {0, false, square},
      {0, true, diamond},
      {12, true, diamond},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("style " + std::to_string(row.style) + (row.alternative ? " alternative" : ""));
    devices.clear();
    frame.SymbolStyle = row.style;
    PlotSymbol(2.0f, 2.0f, 0.1f, 0.2f, row.alternative, frame);
    EXPECT_TRUE(sameSegments(segmentsOf(lines()), row.shape));
    // The last stroke of a shape mostly ends away from its centre, so the pen has to be brought
    // back to the point.
    EXPECT_TRUE(samePoint(toolkitPen(), onPage(2.0f, 2.0f)));
  }
}

TEST_F(FrameCurves, SymbolsAreDrawnWithinOnePercentOfTheWindow) {
  frame.SymbolStyle = 1;
  // Page x 5.04 is within 1 % of the window's high bound 5.001; 5.1 is not.
  const std::vector<float> x = {4.0f, 10.08f, 10.2f};
  const std::vector<float> y = {4.0f, 4.0f, 4.0f};
  PlotCurve(x, y, 3, true, frame);
  const auto drawn = lines();
  // Four lines a square: the points at 2 and 5.04 inches get one, the point at 5.1 does not.
  ASSERT_EQ(drawn.size(), 8u) << "two squares";
  // One hundredth of 5.002 is 0.05002, which the 0.03 inch limit cuts down.
  const float half = 0.03f;  // min(0.03, 0.01 sqrt(5.002^2))
  EXPECT_TRUE(samePoint(drawn[4].from, onPage(5.04f - half, 2.0f - half)));
}

TEST_F(FrameCurves, TheSymbolFactorSizesTheSymbolsUpToTheLargest) {
  frame.SymbolStyle = 1;
  // From -0.001 to 5.001. The half size is the factor times this side, limited to 0.03: a factor
  // of 0.004 gives 0.020008 inch, while 1.0 would give 5.002 and is held at 0.03.
  const float side = 5.002f;  // of the square clip window, inches
  struct Row {
    float set;       // the factor given to SetSymbolFactor
    float factor;    // what SymbolFactor then gives
    float halfSize;  // of the square drawn, inches
  };
  const Row rows[] = {
      {0.0f, 0.01f, 0.03f},              // never set: min(0.03, 0.01 x 5.002)
      {-2.0f, 0.01f, 0.03f},             // not positive: the default
      {0.004f, 0.004f, 0.004f * side},   // smaller than the largest symbol
      {0.002f, 0.002f, 0.002f * side},
      {1.0f, 1.0f, 0.03f},               // never beyond 0.03 inch
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.set);
    SetSymbolFactor(row.set);
    // The factor reads back as it was set even when the drawn size is limited, as with 1.0; zero
    // and negative settings read back as 0.01.
    EXPECT_FLOAT_EQ(SymbolFactor(), row.factor);
    devices.clear();
    const std::vector<float> x = {4.0f};
    const std::vector<float> y = {4.0f};
    PlotCurve(x, y, 1, true, frame);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 4u) << "a square";
    EXPECT_TRUE(samePoint(drawn[0].from, onPage(2.0f - row.halfSize, 2.0f - row.halfSize)));
    EXPECT_TRUE(samePoint(drawn[0].to, onPage(2.0f + row.halfSize, 2.0f - row.halfSize)));
  }
  // The factor is not a word of the frame, so a new frame does not reset it; zero brings back the
  // default.
  SetSymbolFactor(0.0f);
}

TEST_F(FrameCurves, ANegativeValueOnALogarithmicAxisIsADiamondAtItsMagnitude) {
  frame.YLogarithmic = kTrue;
  frame.YDecadeOrMinor = 0;  // y from 1 to 10^5
  // The scales must be derived again after the axis changes kind, or y would still be placed by
  // the linear scale from squareFrame.
  SetPlotScales(frame);
  const std::vector<float> x = {4.0f, 6.0f};
  const std::vector<float> y = {-100.0f, 100.0f};
  // SymbolStyle is 0 from squareFrame, the style for which the alternative flag chooses between
  // square and diamond. Both values lie at the same height, 2 inches, so the shape alone tells the
  // sign.
  PlotCurve(x, y, 2, true, frame);
  const auto drawn = segmentsOf(lines());
  ASSERT_EQ(drawn.size(), 8u);
  const float s = 0.03f;
  const float py = 2.0f;  // log10(100) decades of 1 inch
  EXPECT_TRUE(sameSegments({drawn.begin(), drawn.begin() + 4},
                           {{{2 - s, py}, {2, py - s}}, {{2 - s, py}, {2, py + s}}, {{2, py - s}, {2 + s, py}},
                            {{2, py + s}, {2 + s, py}}}))
      << "a diamond";
  EXPECT_TRUE(sameSegments({drawn.begin() + 4, drawn.end()},
                           {{{3 - s, py - s}, {3 + s, py - s}}, {{3 + s, py - s}, {3 + s, py + s}},
                            {{3 - s, py + s}, {3 + s, py + s}}, {{3 - s, py - s}, {3 - s, py + s}}}))
      << "a square";
}

TEST_F(FrameCurves, AFrameWithoutAWindowDrawsNothing) {
  const std::vector<float> x = {1.0f, 2.0f, 3.0f};
  // The first bound equals the low one and leaves a window of no height. The second is not a
  // number, for which every ordering comparison is false, so a plain test for high below low would
  // let it through.
  for (const float high : {-0.001f, std::numeric_limits<float>::quiet_NaN()}) {
    PlotFrame flat = frame;
    flat.ClipHighY = high;
    devices.clear();
    PlotCurve(x, x, 3, false, flat);
    // Repeated with symbols, which have their own wider limit at the window and could appear where
    // lines do not.
    PlotCurve(x, x, 3, true, flat);
    EXPECT_THAT(devices.screen.commands, IsEmpty()) << high;
  }
}

TEST_F(FrameCurves, DashesRunOnAcrossThePointsAndARepeatedPointEndsTheCurve) {
  // 101 points 0.01 inch apart along frame y = 1: dashes of 0.03 inch every 0.1 inch.
  std::vector<float> x;
  std::vector<float> y;
  for (int i = 0; i <= 100; ++i) {
    x.push_back(0.02f * static_cast<float>(i));
    y.push_back(2.0f);
  }
  // Dash and gap are in inches and make a period of 0.1. With points every 0.01 inch, a pattern
  // restarted at a point would never reach its first gap; carried on, it gives dashes starting at
  // 0, 0.1 and so on to 0.9.
  PlotDashed(x, y, static_cast<int>(x.size()), 0.03f, 0.07f, frame);
  std::vector<std::pair<float, float>> dashes;  // frame x of each dash's ends
  for (const auto& piece : pieces()) {
    const float from = piece.front().from.x - kOriginX;
    const float to = piece.back().to.x - kOriginX;
    // Leaves out pieces of practically no length, such as a dash that would begin right at the
    // curve's end at 1 inch.
    if (to - from > 1e-3f) dashes.emplace_back(from, to);
  }
  ASSERT_EQ(dashes.size(), 10u);
  for (std::size_t i = 0; i < dashes.size(); ++i) {
    EXPECT_NEAR(dashes[i].first, 0.1f * static_cast<float>(i), 1e-4f) << i;
    EXPECT_NEAR(dashes[i].second - dashes[i].first, 0.03f, 1e-4f) << i;
  }

  devices.clear();
  const std::vector<float> repeated = {0.0f, 1.0f, 1.0f, 2.0f};
  const std::vector<float> level = {2.0f, 2.0f, 2.0f, 2.0f};
  // The tiny gap makes the dashes cover nearly the whole run, so a curve continued past the
  // repeated point at 0.5 inch would show up at once.
  PlotDashed(repeated, level, 4, 0.03f, 0.0001f, frame);
  // Without a line the loop below would pass while checking nothing.
  ASSERT_FALSE(lines().empty());
  for (const PageLine& line : lines()) EXPECT_LE(line.to.x - kOriginX, 0.5f + 1e-4f);
}

TEST_F(FrameCurves, DashesEndingOutsideTheBoundsAreMovesWithThePenUp) {
  const std::vector<float> x = {8.0f, 12.0f};  // frame x 4 to 6, past the window at 5.001
  const std::vector<float> y = {2.0f, 2.0f};
  // The period is 0.5 inch, so dashes start at 4, 4.5, 5 and 5.5. The third would end at 5.3,
  // outside the window.
  PlotDashed(x, y, 2, 0.3f, 0.2f, frame);
  for (const PageLine& line : lines()) EXPECT_LE(line.to.x - kOriginX, 5.001f + 1e-4f);
  devices.clear();
  ClearClipWindow();
  PlotDashed(x, y, 2, 0.3f, 0.2f, frame);
  // The fourth dash runs from 5.5 to 5.8, and the gap after it reaches the curve's end at 6.
  EXPECT_NEAR(lines().back().to.x - kOriginX, 5.8f, 1e-4f) << "no bounds while clipping is switched off";
}

TEST_F(FrameCurves, ABoxIsClampedToTheWindowAndOneOfNoWidthThereIsNotDrawn) {
  float x1 = -1.0f, y1 = 1.0f, x2 = 3.0f, y2 = 9.0f, width = 0.0f;
  // Corners are in frame inches and are passed by reference: the clamped values come back in them.
  // The width is a result as well, 3 - (-0.001) = 3.001, whatever it held before.
  FillFrameBox(x1, y1, x2, y2, width, 4, frame);
  EXPECT_FLOAT_EQ(x1, -0.001f);
  EXPECT_FLOAT_EQ(y2, 5.001f);
  EXPECT_FLOAT_EQ(width, 3.001f);
  EXPECT_THAT(devices.screen.withOpcode(kOpParallelogramSolid), testing::SizeIs(1));

  devices.clear();
  // Clamping moves x1 to -0.001, where x2 already lies. The 7 is a marker that shows whether width
  // gets written.
  x1 = -3.0f, x2 = -0.001f, width = 7.0f;
  FillFrameBox(x1, y1, x2, y2, width, 4, frame);
  EXPECT_EQ(x1, x2);
  EXPECT_EQ(width, 7.0f) << "untouched: nothing is drawn";
  EXPECT_THAT(devices.screen.commands, IsEmpty());
}

TEST_F(FrameCurves, APolygonOfDataIsHeldInsideTheFrameInNormalMode) {
  // Switched on beforehand so that the fill has to override it: the recorded triangle has draw
  // mode 0, yet the flag is still set at the end.
  XorModeOn();
  // Frame x -1, 2 and 7 inches; y 1, 1 and 4.
  const std::vector<float> x = {-2.0f, 4.0f, 14.0f};
  const std::vector<float> y = {2.0f, 2.0f, 8.0f};
  devices.clear();
  FillDataPolygon(x, y, 3, 6, frame);
  const auto triangles = devices.screen.withOpcode(kOpTriangleSolid);
  ASSERT_EQ(triangles.size(), 1u);
  const RecordedCommand& t = triangles[0];
  EXPECT_EQ(t.drawMode, 0);
  EXPECT_EQ(t.curIndex, 6);
  // The vertices are held 0.01 inch inside the clip window: -0.001 + 0.01 = 0.009 and 5.001 - 0.01
  // = 4.991. Vertices already inside keep their place.
  const std::vector<PagePoint> expected = {onPage(0.009f, 1.0f), onPage(2.0f, 1.0f), onPage(4.991f, 4.0f)};
  constexpr float kPixel = 1.0f / 50.0f;  // the vertices arrive as whole pixels
  for (std::size_t i = 0; i < 3; ++i) {
    const PagePoint vertex = page(static_cast<float>(t.params.ix[i]), static_cast<float>(t.params.iy[i]));
    EXPECT_NEAR(vertex.x, expected[i].x, kPixel) << i;
    EXPECT_NEAR(vertex.y, expected[i].y, kPixel) << i;
  }
  EXPECT_TRUE(penPlotter().xorMode) << "the plotter's flag is left alone";
}

}  // namespace
}  // namespace orva
