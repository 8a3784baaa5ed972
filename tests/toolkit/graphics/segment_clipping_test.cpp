// Segments cut to the clip rectangle, and the polylines sent as runs of visible points.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/polyline.h"
#include "toolkit/graphics/segment_clipping.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>

namespace orva {
namespace {

using testing::ElementsAre;
using testing_support::kNaN;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;

// Cuts segments and polylines against a fixed clip rectangle and compares the results with
// crossings worked out by hand. The fixture narrows the drawing area to device 0..200 x 0..150,
// and every coordinate in the tests apart from the pen position is in those device units.
// YYClipTest and YYCrossingTest are called directly, while the polyline test reads the commands
// that the recording screen device received. The tests share the graphics state and the recorder,
// so the set-up has to run before each of them.
class SegmentClipping : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    IGrArea(0, 0, 0.5F, 0.5F);  // clip rectangle 0..200 x 0..150
    IGrUnits(0, 0, 10, 10);
    // Area and units may send commands of their own; dropping them here lets a test compare the
    // whole opcode list with what its own drawing sent.
    devices.clear();
  }
};


TEST_F(SegmentClipping, SegmentsAreCutAtTheRectangleOrKeptAsTheRulesSay) {
  struct Row {
    const char* name;
    std::array<float, 4> given;
    bool visible;
    std::array<float, 4> expected;  // when visible
  };
  // The expected ends follow from the slope. For the row leaving on the right, y rises 50 over 200
  // in x, so at x = 200 it is 50 + 100 / 4 = 75. Across top and left, y changes 90 over 60 in x,
  // so y = 150 is met at x = 40 - 50 / 1.5 = 6.67 and x = 0 at y = 200 - 60 = 140.
  const Row rows[] = {
      {"both ends inside", {10, 10, 50, 60}, true, {10, 10, 50, 60}},
      {"an end within a thousandth outside counts as inside", {-0.0009F, 10, 50, 20}, true, {-0.0009F, 10, 50, 20}},
      {"leaving through the right side", {100, 50, 300, 100}, true, {100, 50, 200, 75}},
      {"entering through the left side", {-100, 0, 100, 100}, true, {0, 50, 100, 100}},
      {"across the top and the bottom with both ends outside", {90, -50, 110, 250}, true,
       {93.333336F, 0, 103.33333F, 150}},
      {"across the top and the left", {40, 200, -20, 110}, true, {6.6666665F, 150, 0, 140}},
      {"vertical: the same whole x, y limited, x kept", {100.2F, -50, 100.9F, 400}, true, {100.2F, 0, 100.9F, 150}},
      {"vertical: x kept outside when end 1 is inside", {200.0005F, 10, 200.9F, 500}, true,
       {200.0005F, 10, 200.9F, 150}},
      {"vertical: invisible when end 1 is outside", {200.9F, 10, 200.0005F, 20}, false, {}},
      {"vertical: wholly above", {50.1F, 160, 50.7F, 200}, false, {}},
      {"horizontal: the same whole y, x limited", {-30, 75.2F, 300, 75.8F}, true, {0, 75.2F, 200, 75.8F}},
      {"missing the rectangle", {-50, 200, 300, 400}, false, {}},
      {"an end that is not a number", {kNaN, 10, 50, 50}, false, {}},
      {"an end that is infinite", {10, 10, std::numeric_limits<float>::infinity(), 20}, false, {}},
  };
  for (const Row& row : rows) {
    // YYClipTest overwrites the ends in place, so it works on a copy and the row stays as given.
    std::array<float, 4> s = row.given;
    // Starts as the opposite of the expected answer, so a call that left the flag alone would fail
    // the row.
    bool visible = !row.visible;
    YYClipTest(s[0], s[1], s[2], s[3], visible);
    EXPECT_EQ(visible, row.visible) << row.name;
    // Invisible rows carry no expected ends, so what the call leaves in the coordinates is not
    // checked for them.
    if (!row.visible) continue;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(s[k], row.expected[k], 1e-4) << row.name << ", word " << k;
  }
}

// Near 1e37 neighbouring floats lie about 1e30 apart, so a crossing computed as an offset from the
// far end would lose the 20 of the near end altogether. The result must still be the corner (0,
// 0).
TEST_F(SegmentClipping, AnEndFarOutsideCostsTheCrossingNoPrecision) {
  float x1 = -1e37F, y1 = -1e37F, x2 = 20, y2 = 20;  // on the line y = x
  bool visible = false;
  YYClipTest(x1, y1, x2, y2, visible);
  ASSERT_TRUE(visible);
  EXPECT_FLOAT_EQ(x1, 0);
  EXPECT_FLOAT_EQ(y1, 0);

  // The differences between the ends are 2e38, still below the float limit of about 3.4e38. The
  // line y = -x meets the rectangle just at its corner (0, 0), so either answer is accepted, but
  // ends reported as visible must lie within a thousandth of the rectangle.
  float a1 = -1e38F, b1 = 1e38F, a2 = 1e38F, b2 = -1e38F;  // both ends far, through the window
  YYClipTest(a1, b1, a2, b2, visible);
  if (visible) {
    for (const float v : {a1, a2}) EXPECT_TRUE(v >= -0.001F && v <= 200.001F) << v;
    for (const float v : {b1, b2}) EXPECT_TRUE(v >= -0.001F && v <= 150.001F) << v;
  }
}

// The segment runs from (40, -10) to (60, 60), and a point passes when it lies both in that
// segment's box and in the clip rectangle. Its distance from the line itself is not tested: at x =
// 50 the segment is at y = 25, yet (50, 50) passes.
TEST_F(SegmentClipping, ACrossingCountsWhereItIsInsideAndOnTheSegment) {
  struct Row {
    const char* name;
    float px, py;
    bool passes;
  };
  const Row rows[] = {
      {"inside, in the box", 50, 50, true},
      {"on the box's corner", 40, 40, true},
      {"inside, beyond the segment's box", 100, 100, false},
      {"in the box, outside the rectangle", 45, -1, false},
      {"within a thousandth of the rectangle", 50, -0.0009F, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(YYCrossingTest(row.px, row.py, 40, -10, 60, 60), row.passes) << row.name;
  }
}

TEST_F(SegmentClipping, APolylineInDeviceUnitsSendsItsRunsAndLeavesThePen) {
  IGrPenMove(3, 4);
  const std::array<float, 6> x = {10, 50, 250, -50, 150, 100};
  const std::array<float, 6> y = {10, 20, 30, 60, 50, 60};
  YYPolyline(x, y, 6, 1);
  // Points 1 and 2 are inside, 3 and 4 outside on opposite sides, 5 and 6 inside. The segment from
  // (50, 20) to (250, 30) leaves at x = 200, y = 20 + 10 * 150 / 200 = 27.5. The one from (250,
  // 30) to (-50, 60) crosses the whole rectangle and belongs to no run, so it goes out as a single
  // line.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(32, 2, 32)) << "a run, a line between two points outside, a run";
  const RecordedCommand& first = devices.screen.commands[0];
  EXPECT_EQ(first.params.count, 3);
  EXPECT_THAT(first.vertexX, ElementsAre(10, 50, 200));
  EXPECT_FLOAT_EQ(first.vertexY[2], 27.5F) << "ends where it leaves";
  const RecordedCommand& line = devices.screen.commands[1];
  EXPECT_FLOAT_EQ(line.params.x[0], 200);
  EXPECT_FLOAT_EQ(line.params.y[0], 35);
  EXPECT_FLOAT_EQ(line.params.x[1], 0);
  EXPECT_FLOAT_EQ(line.params.y[1], 55);
  const RecordedCommand& last = devices.screen.commands[2];
  EXPECT_EQ(last.params.count, 3);
  EXPECT_THAT(last.vertexX, ElementsAre(0, 150, 100)) << "starts where it enters";
  EXPECT_FLOAT_EQ(last.vertexY[0], 57.5F);
  // The pen was set in user units before the call and must still be there: a polyline given in
  // device units does not move it.
  EXPECT_FLOAT_EQ(state().penX, 3);
  EXPECT_FLOAT_EQ(state().penY, 4);
  EXPECT_TRUE(vertexBuffers().VertexX.empty()) << "the run buffer is given back";
}

}  // namespace
}  // namespace orva
