// The variants of the frame curve (signed pens, unclipped, XOR runs), symbols at points (in the
// clip window, in pens per point, with error heights, clipped), dashed runs, the reference line,
// the XOR cross marker, the cleared page and the range of integers.

#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/abs_range.h"
#include "util/penplot/dashed_curve.h"
#include "util/penplot/data_cross.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_symbols.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/plot_symbol.h"
#include "util/penplot/reference_line.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;
using testing_support::PageLine;
using testing_support::PagePoint;
using testing_support::PlotterTest;
using testing_support::samePoint;

constexpr float kFrameLeft = 1.0f;  // the frame's origin on the page
constexpr float kFrameBottom = 1.0f;
constexpr int kExclusiveOr = 3;     // the graphics state's code of drawing mode "E"

// A frame at (1, 1): x linear 0..10 and y linear -10..10, each over 5 inches, clip window
// -0.001..5.001 on both axes.
PlotFrame signedFrame() {
  PlotFrame f{};
  f.XOrigin = kFrameLeft;
  f.YOrigin = kFrameBottom;
  f.XInchesPerUnit = f.YInchesPerUnit = 1.0f;
  f.XStep = 2.0f;
  f.YStart = -10.0f;
  f.YStep = 4.0f;
  f.XDivisions = f.YDivisions = 5;
  f.SymbolStyle = 1;  // squares: four lines a symbol
  SetPlotScales(f);
  return f;
}

// Four decades from 1 on both axes, an inch a decade.
PlotFrame logLogFrame() {
  PlotFrame f = signedFrame();
  f.XLogarithmic = f.YLogarithmic = kTrue;
  f.XDivisions = f.YDivisions = 4;
  f.XDecadeOrMinor = f.YDecadeOrMinor = 0;
  f.XStep = f.YStep = 0.0f;
  SetPlotScales(f);
  return f;
}

class FrameCurveVariants : public PlotterTest {
 protected:
  void SetUp() override {
    PlotterTest::SetUp();
    frame = signedFrame();
    PlotPen(frame.XOrigin, frame.YOrigin, -3, frame.XOrigin, frame.YOrigin);
    devices.clear();
  }

  // Frame-relative inches on the page.
  static PagePoint onPage(float px, float py) { return {px + kFrameLeft, py + kFrameBottom}; }

  // The lines drawn with their colours, leaving out the lines of no length that XOR mode draws to
  // the last pen point first.
  struct ColouredLine {
    PageLine line;
    int colour;
  };
  std::vector<ColouredLine> drawnLines() const {
    std::vector<ColouredLine> found;
    for (const auto& c : devices.screen.withOpcode(kOpLine)) {
      const PageLine line{page(c.params.x[0], c.params.y[0]), page(c.params.x[1], c.params.y[1])};
      if (!samePoint(line.from, line.to)) found.push_back({line, c.curIndex});
    }
    return found;
  }

  std::vector<int> colours() const {
    std::vector<int> found;
    for (const ColouredLine& l : drawnLines()) found.push_back(l.colour);
    return found;
  }

  PlotFrame frame;
};

TEST_F(FrameCurveVariants, SignedUnclippedAndXorCurvesChooseTheirPensAndPenLifts) {
  struct Row {
    std::string name;
    int pen;
    bool xorMode;
    std::vector<float> x, y;
    std::function<void(std::span<const float>, std::span<const float>, int, bool, PlotFrame&)> curve;
    std::vector<int> colours;      // of the lines drawn, in order
    std::vector<PageLine> ends;    // the first and the last line drawn, frame-relative inches
  };
  using Curve = void (*)(std::span<const float>, std::span<const float>, int, bool, PlotFrame&);
  const Curve signedCurve = PlotCurveSigned;
  const Curve unclipped = PlotCurveUnclipped;
  const Curve clipped = PlotCurve;
  const Curve xorCurve = PlotCurveXor;
  const float pixel = 1.0f / 50.0f;  // page inches
  const Row rows[] = {
      {"signed: negative points in the pen below", 12, false, {1, 3, 5, 7}, {2, -2, -4, 4}, signedCurve,
       {11, 11, 12}, {{{0.5f, 3.0f}, {1.5f, 2.0f}}, {{2.5f, 1.5f}, {3.5f, 3.5f}}}},
      {"signed: the pen above below 11", 3, false, {1, 3, 5}, {-2, 2, 2}, signedCurve,
       {3, 3}, {{{0.5f, 2.0f}, {1.5f, 3.0f}}, {{1.5f, 3.0f}, {2.5f, 3.0f}}}},
      {"clipped: lines to the window's edge", 12, false, {1, 3, 5, 7}, {2, 30, 2, 4}, clipped,
       {12, 12, 12}, {{{0.5f, 3.0f}, {0.5f + 2.001f / 7.0f, 5.001f}}, {{2.5f, 3.0f}, {3.5f, 3.5f}}}},
      {"unclipped: a point outside lifts the pen", 12, false, {1, 3, 5, 7}, {2, 30, 2, 4}, unclipped,
       {12}, {{{2.5f, 3.0f}, {3.5f, 3.5f}}, {{2.5f, 3.0f}, {3.5f, 3.5f}}}},
      {"xor runs: after the turn-back a pixel up in the pen below", 12, true, {1, 5, 3, 7}, {0, 0, 0, 0}, xorCurve,
       {12, 11}, {{{0.5f, 2.5f}, {2.5f, 2.5f}}, {{1.5f, 2.5f + pixel}, {3.5f, 2.5f + pixel}}}},
      {"xor runs outside XOR mode: one pen in place", 12, false, {1, 5, 3, 7}, {0, 0, 0, 0}, xorCurve,
       {12, 12}, {{{0.5f, 2.5f}, {2.5f, 2.5f}}, {{1.5f, 2.5f}, {3.5f, 2.5f}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NewPen(row.pen);
    if (row.xorMode) XorModeOn();
    devices.clear();
    row.curve(row.x, row.y, static_cast<int>(row.x.size()), false, frame);
    XorModeOff();
    EXPECT_THAT(colours(), ElementsAreArray(row.colours));
    const auto drawn = drawnLines();
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(samePoint(drawn.front().line.from, onPage(row.ends[0].from.x, row.ends[0].from.y)));
    EXPECT_TRUE(samePoint(drawn.front().line.to, onPage(row.ends[0].to.x, row.ends[0].to.y)));
    EXPECT_TRUE(samePoint(drawn.back().line.from, onPage(row.ends[1].from.x, row.ends[1].from.y)));
    EXPECT_TRUE(samePoint(drawn.back().line.to, onPage(row.ends[1].to.x, row.ends[1].to.y)));
    int pen = -1;
    CurrentPen(pen);
    EXPECT_EQ(pen, row.pen) << "the pen colour as before";
  }

  // With symbols, a negative point's symbol is in the pen below; the unclipped curve leaves the
  // library clip window alone.
  NewPen(5);
  SetClipWindow(0.0f, 1.0f, 0.0f, 1.0f);
  devices.clear();
  const std::vector<float> x = {1, 3};
  const std::vector<float> y = {2, -2};
  PlotCurveSigned(x, y, 2, true, frame);
  EXPECT_THAT(colours(), ElementsAreArray({5, 5, 5, 5, 6, 6, 6, 6}));
  SetClipWindow(0.0f, 1.0f, 0.0f, 1.0f);
  PlotCurveUnclipped(x, y, 2, true, frame);
  EXPECT_EQ(libraryClipWindow().xHigh, 1.0f);
}

TEST_F(FrameCurveVariants, SymbolsAtPointsInTheWindowTakeTheirPensAndSizes) {
  const std::vector<float> x = {1, 3, 5, 30};  // the last outside the window
  const std::vector<float> y = {0, 2, -4, 0};
  const std::array<int, 4> pens = {2, 5, 7, 9};
  const std::array<float, 4> errors = {10.0f, 0.0f, -5.0f, 10.0f};
  const std::array<bool, 4> marks = {false, true, false, false};
  const float size = frameSymbolSize(frame);
  struct Row {
    std::string name;
    std::function<void()> draw;
    std::vector<int> colours;  // of the lines drawn
    float firstHalfHeight;     // of the first symbol (half its first vertical side)
  };
  const Row rows[] = {
      {"in the window", [&] { PlotSymbolsAt(x, y, 4, frame); }, std::vector<int>(12, 12), size},
      {"pens per point", [&] { PlotSymbolsPenList(x, y, pens, 4, frame); }, {2, 2, 2, 2, 5, 5, 5, 5, 7, 7, 7, 7},
       size},
      {"pens in turn", [&] { PlotSymbolsCycledPens(x, y, 4, frame); }, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, size},
      // 10 % on a linear y axis of 0.25 inch a unit: 2.5 inches; a marked point a diagonal cross.
      {"error heights", [&] { PlotErrorSymbols(x, y, errors, marks, 4, frame); }, std::vector<int>(10, 12), 2.5f},
      {"one point", [&] { PlotPointSymbol(3.0f, 2.0f, frame); }, std::vector<int>(4, 12), size},
      {"the points of a curve", [&] { PlotSymbols(x, y, 4, frame); }, std::vector<int>(12, 12), size},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NewPen(12);
    devices.clear();
    row.draw();
    EXPECT_THAT(colours(), ElementsAreArray(row.colours));
    const auto drawn = drawnLines();
    ASSERT_THAT(drawn, SizeIs(row.colours.size()));
    EXPECT_NEAR(std::fabs(drawn[1].line.to.y - drawn[1].line.from.y), 2.0f * row.firstHalfHeight, 1e-4f);
    int pen = -1;
    CurrentPen(pen);
    EXPECT_EQ(pen, 12);
  }

  SetSymbolStyle(4, frame);
  EXPECT_EQ(frame.SymbolStyle, 4);
  // A symbol through the clip window: its corner beyond the window is cut at the edge.
  SetClipWindow(0.0f, 1.0f, 0.0f, 1.0f);
  devices.clear();
  PlotSymbolClipped(0.95f, 0.5f, 0.1f, 0.1f, false, frame);
  const auto drawn = drawnLines();
  ASSERT_THAT(drawn, SizeIs(2));
  EXPECT_TRUE(samePoint(drawn[0].line.from, onPage(0.85f, 0.4f)));
  EXPECT_TRUE(samePoint(drawn[0].line.to, onPage(1.0f, 0.55f))) << "cut at the window's right edge";
}

TEST_F(FrameCurveVariants, DashedRunsReferenceLinesCrossesAndTheClearedPage) {
  // A curve doubling back at x = 5: two runs, not joined (dashes longer than the curve).
  const std::vector<float> x = {0, 5, 3, 9};
  const std::vector<float> y = {0, 0, 4, 4};
  PlotDashedRuns(x, y, 4, 100.0f, 0.01f, frame);
  auto drawn = drawnLines();
  ASSERT_THAT(drawn, SizeIs(2));
  EXPECT_TRUE(samePoint(drawn[0].line.to, onPage(2.5f, 2.5f)));
  EXPECT_TRUE(samePoint(drawn[1].line.from, onPage(1.5f, 3.5f)));

  struct LineRow {
    std::string name;
    PlotFrame frame;
    float slope;
    PageLine expected;  // frame-relative inches
  };
  const LineRow lineRows[] = {
      {"log-log, falling by half a decade a decade", logLogFrame(), -0.5f, {{0.0f, 3.0f}, {4.0f, 1.0f}}},
      {"linear, 2 units of y (1/4 inch) a unit of x (1/2 inch)", signedFrame(), 2.0f, {{0.0f, 0.0f}, {5.0f, 5.0f}}},
      {"linear, steep: clipped to the window", signedFrame(), 10.0f, {{2.0f, -0.001f}, {3.0f, 5.001f}}},
  };
  for (const LineRow& row : lineRows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    devices.clear();
    PlotReferenceLine(f, row.slope);
    drawn = drawnLines();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_NEAR(drawn[0].line.from.x, onPage(row.expected.from.x, 0).x, 1e-3f);
    EXPECT_NEAR(drawn[0].line.from.y, onPage(0, row.expected.from.y).y, 1e-3f);
    EXPECT_NEAR(drawn[0].line.to.x, onPage(row.expected.to.x, 0).x, 1e-3f);
    EXPECT_NEAR(drawn[0].line.to.y, onPage(0, row.expected.to.y).y, 1e-3f);
  }

  struct CrossRow {
    std::string name;
    float dx, dy;
    int pen;
    float halfX, halfY;
  };
  const CrossRow crossRows[] = {{"sizes not positive: 0.3", 0.0f, -1.0f, 9, 0.3f, 0.3f},
                                {"sizes given", 0.1f, 0.2f, 4, 0.1f, 0.2f}};
  for (const CrossRow& row : crossRows) {
    SCOPED_TRACE(row.name);
    SetCrossSize(row.dx, row.dy);
    SetCrossPen(row.pen);
    SetCrossPen(16);  // ignored
    NewPen(12);
    devices.clear();
    XorCrossAtData(5.0f, 0.0f, frame);  // page (2.5, 2.5) in the frame
    drawn = drawnLines();
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_TRUE(samePoint(drawn[0].line.from, onPage(2.5f - row.halfX, 2.5f)));
    EXPECT_TRUE(samePoint(drawn[0].line.to, onPage(2.5f + row.halfX, 2.5f)));
    EXPECT_TRUE(samePoint(drawn[1].line.from, onPage(2.5f, 2.5f - row.halfY)));
    EXPECT_TRUE(samePoint(drawn[1].line.to, onPage(2.5f, 2.5f + row.halfY)));
    for (const auto& c : devices.screen.withOpcode(kOpLine)) {
      EXPECT_EQ(c.drawMode, kExclusiveOr);
      EXPECT_EQ(c.curIndex, row.pen);
    }
    EXPECT_FALSE(IsXorMode());
    EXPECT_EQ(graphicsState().drawMode, 0) << "drawing mode restored";
    int pen = -1;
    CurrentPen(pen);
    EXPECT_EQ(pen, 12);
  }

  // The cleared page is the whole page whatever the origin and factor.
  PlotPen(2.0f, 3.0f, -3);
  SetFactor(0.5f, 2.0f);
  IGrColourN(1);
  IGrHatchStyle(0);
  const auto cleared = commandsOf([] { ClearPage(); });
  IGrColourN(1);
  IGrHatchStyle(0);
  const auto direct = commandsOf([] {
    IGrColourN(kWhitePen);
    IGrHatchStyle(4, 1, 1);
    IGrTrapezium(0.0f, 0.0f, 10.0f, 8.0f, 10.0f, 2);
  });
  ASSERT_FALSE(cleared.empty());
  EXPECT_TRUE(testing_support::sameCommands(cleared, direct));
}

TEST(IntRange, WidensTheRangeByTheFirstNValues) {
  struct Row {
    std::vector<int> values;
    int n;
    int low, high;
  };
  const Row rows[] = {
      {{3, -7, 12, 5}, 4, -7, 12},
      {{3, -7, 12, 5}, 2, -7, 3},    // the first two only
      {{3, -7}, 9, -7, 3},           // the count cut to the array
      {{3, -7}, 0, 100, -100},       // nothing: the starting values stay
  };
  for (const Row& row : rows) {
    int low = 100;
    int high = -100;
    IntRange(row.values, row.n, low, high);
    EXPECT_EQ(low, row.low) << row.n;
    EXPECT_EQ(high, row.high) << row.n;
  }
}

}  // namespace
}  // namespace orva
