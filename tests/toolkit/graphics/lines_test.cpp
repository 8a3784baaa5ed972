// The pen position and clipped lines: what each side receives, and where the pen ends.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <limits>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::kNaN;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;

// Lines are given in units and recorded in pixels, so the tests compare against the scale set
// here, while the pen is kept in units.
class Lines : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    IGrUnits(0, 0, 40, 30);  // 10 pixels per unit (less the surface margin)
    // The recorder is emptied last, so commands sent during set-up cannot be counted as a test's
    // lines.
    devices.clear();
  }

  static void expectPen(float x, float y) {
    EXPECT_FLOAT_EQ(state().penX, x);
    EXPECT_FLOAT_EQ(state().penY, y);
  }
};

TEST_F(Lines, ALineGoesToTheScreenAsPixelsAndToTheHardcopyAsReals) {
  openHardcopy();
  IGrLineDraw(1, 2, 3.5F, 4);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(2));
  ASSERT_THAT(devices.hardcopy.opcodes(), ElementsAre(2));
  const RecordedCommand& line = devices.screen.commands[0];
  // The margin of 0.01 pixel makes the scale slightly less than 10, which is why whole units
  // truncate to one pixel less: 3.5 units become 34.999 and then 34.
  const float scaleX = (kWidth - 0.01F) / 40;
  const float scaleY = (kHeight - 0.01F) / 30;
  EXPECT_FLOAT_EQ(line.params.x[0], 1 * scaleX);
  EXPECT_FLOAT_EQ(line.params.y[1], 4 * scaleY);
  EXPECT_EQ(line.params.ix[0], 9) << "9.99 truncated";
  EXPECT_EQ(line.params.iy[0], 19);
  EXPECT_EQ(line.params.ix[1], 34);
  EXPECT_EQ(line.params.iy[1], 39);
  EXPECT_FLOAT_EQ(devices.hardcopy.commands[0].params.x[1], 3.5F * scaleX);
  expectPen(3.5F, 4);
}

TEST_F(Lines, APenDrawBeyondTheAreaDrawsTheVisiblePartAndMovesThePenToTheGivenPoint) {
  // The area is the left half, 200 pixels for 10 units, so the end at x = 15 would fall at about
  // pixel 300 and is cut at 200.
  IGrArea(0, 0, 0.5F, 1);
  IGrUnits(0, 0, 10, 10);
  devices.clear();
  IGrPenMove(5, 5);
  IGrPenDraw(15, 5);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(2));
  const RecordedCommand& line = devices.screen.commands[0];
  EXPECT_FLOAT_EQ(line.params.x[1], 200) << "ends on the clip border, 200 (half the width)";
  EXPECT_FLOAT_EQ(line.params.y[1], line.params.y[0]);
  EXPECT_EQ(line.params.ix[1], 200);
  // The pen keeps the requested point, not the clipped one, so that a following draw continues in
  // the right direction.
  expectPen(15, 5);
}

TEST_F(Lines, ALineWhollyOutsideSendsNothingButThePenMoves) {
  openHardcopy();
  IGrLineDraw(-5, -5, -1, 40);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty());
  expectPen(-1, 40);
}

TEST_F(Lines, RelativeMovesAndDrawsAddToThePen) {
  IGrPenMove(1, 1);
  IGrPenMoveRel(2, 3);
  expectPen(3, 4);
  IGrPenDrawRel(1, -1);
  expectPen(4, 3);
  // The first pair is an absolute start and the second an offset from it: 10 + 5 and 10 + 6. The
  // pen at (4, 3) plays no part.
  IGrLineDrawRel(10, 10, 5, 6);
  expectPen(15, 16);
  ASSERT_EQ(devices.screen.commands.size(), 2U);
  EXPECT_EQ(devices.screen.commands[1].params.ix[0], 99);
  EXPECT_EQ(devices.screen.commands[1].params.ix[1], 149);
}

TEST_F(Lines, WithTheScreenOffOnlyTheHardcopyDraws) {
  openHardcopy();
  state().screenOn = 0;
  IGrLineDraw(1, 1, 2, 2);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(2));
  state().screenOn = 1;
}

TEST_F(Lines, APointWithinAThousandthOfAPixelOutsideCountsAsInside) {
  // This routine takes pixels directly, without units. The real coordinate passes unchanged, while
  // the integer one truncates to 0.
  YYLineDrawDevice(-0.0009F, 10, 50, 10);
  ASSERT_EQ(devices.screen.commands.size(), 1U);
  EXPECT_FLOAT_EQ(devices.screen.commands[0].params.x[0], -0.0009F) << "not moved";
  EXPECT_EQ(devices.screen.commands[0].params.ix[0], 0);
}

TEST_F(Lines, HugeAndUndefinedCoordinatesNeverBreakTheLine) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The distance between the ends exceeds the largest float, so clipping must not depend on a
  // plain x2 - x1.
  YYLineDrawDevice(-kHuge, 100, kHuge, 100);
  ASSERT_EQ(devices.screen.commands.size(), 1U) << "a line across the whole surface";
  EXPECT_EQ(devices.screen.commands[0].params.ix[0], 0);
  EXPECT_EQ(devices.screen.commands[0].params.ix[1], kWidth - 1);
  devices.clear();
  // An undefined start, an infinite end and a pen moved to NaN each suppress the line. The last
  // draw still moves the pen to (3, 3), so drawing can go on from there.
  IGrLineDraw(kNaN, 1, 2, 2);
  YYLineDrawDevice(10, 10, std::numeric_limits<float>::infinity(), 10);
  IGrPenMove(1, kNaN);
  IGrPenDraw(3, 3);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << "nothing defined to draw";
  expectPen(3, 3);
  // The far end is huge but finite, so this line is clipped and drawn; 2 units are 19.99 pixels,
  // truncated to 19.
  IGrLineDraw(1e30F, -1e30F, 2, 2);
  ASSERT_EQ(devices.screen.commands.size(), 1U) << "the part from the border to (2, 2)";
  EXPECT_EQ(devices.screen.commands[0].params.ix[1], 19);
}

}  // namespace
}  // namespace orva
