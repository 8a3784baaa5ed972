// The solid fills of the pen plotter: corners, widths, colours and what stays selected.

#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/penplot/pen_fills.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace orva {
namespace {

using testing::IsEmpty;
using testing_support::PlotterTest;
using testing_support::RecordedCommand;
using testing_support::sameCommands;

// Checks that fills add the page origin to their points and then send the same commands as the
// toolkit's own trapezium, triangle and polygon calls. The first three tests record a fill through
// sent, record the matching toolkit calls the same way and compare the two lists. That comparison
// includes colour and fill style, so sent selects both anew before each recording. The last test
// does without it, since there nothing may be drawn.
constexpr int kSolidFill = 4;

class PenFills : public PlotterTest {
 protected:
  // The commands a fill sends from one and the same colour and fill style.
  template <class Fill>
  std::vector<RecordedCommand> sent(Fill fill, int fillStyleBefore = 0) {
    // These selections come before commandsOf clears the recording, so they are not in the
    // returned list.
    IGrColourN(1);
    IGrHatchStyle(fillStyleBefore);
    return commandsOf(fill);
  }
};

TEST_F(PenFills, ABoxIsTheSameWhateverTheOrderOfItsCornersAndTheSignOfItsWidth) {
  PlotPen(0.5f, 0.25f, -3);
  // Corners (3, 2) and (1, 1) with width -2 must turn into (1, 1), (3, 2) and width 2.
  const auto reversed = sent([] { FillBox(3.0f, 2.0f, 1.0f, 1.0f, -2.0f, 4); });
  const auto ordered = sent([] { FillBox(1.0f, 1.0f, 3.0f, 2.0f, 2.0f, 4); });
  const auto direct = sent([] {
    IGrColourN(4);
    IGrHatchStyle(kSolidFill, 1, 1);
    // The origin (0.5, 0.25) moves corner (1, 1) to (1.5, 1.25) and (3, 2) to (3.5, 2.25); the
    // width is a length and stays 2.
    IGrTrapezium(1.5f, 1.25f, 3.5f, 2.25f, 2.0f, 2);
  });
  // Two empty lists would compare equal, so an empty recording has to fail first.
  ASSERT_FALSE(ordered.empty());
  EXPECT_TRUE(sameCommands(reversed, ordered));
  EXPECT_TRUE(sameCommands(ordered, direct)) << "a direction-2 trapezium of the box, the origin added";
  EXPECT_EQ(ordered.back().curIndex, 4) << "Light Blue";
  EXPECT_EQ(ordered.back().hatchStyle, kSolidFill);

  NewPen(12);
  devices.clear();
  PlotPen(0.0f, 0.0f, kPenUp);
  PlotPen(1.0f, 0.0f, kPenDown);
  ASSERT_FALSE(devices.screen.withOpcode(kOpLine).empty());
  EXPECT_EQ(devices.screen.withOpcode(kOpLine)[0].curIndex, 12) << "the next pen-down selects the pen colour again";
}

TEST_F(PenFills, AnErasedBoxIsWhiteWithItsCornersAsGivenAndTheFillStyleKept) {
  PlotPen(1.0f, 1.0f, -3);
  constexpr int kHatched = 1;
  // Starts from a style other than solid, so a switch to solid inside EraseBox would show in the
  // state and in the commands.
  const auto erased = sent([] { EraseBox(2.0f, 3.0f, 4.0f, 1.0f, 2.0f); }, kHatched);
  EXPECT_EQ(graphicsState().hatchStyle, kHatched);
  const auto direct = sent(
      [] {
        IGrColourN(kWhitePen);
        // The origin (1, 1) is added, but y still runs from 4 down to 2: unlike FillBox, the
        // corners are not put in order.
        IGrTrapezium(3.0f, 4.0f, 5.0f, 2.0f, 2.0f, 2);
      },
      kHatched);
  ASSERT_FALSE(erased.empty());
  EXPECT_TRUE(sameCommands(erased, direct));
}

TEST_F(PenFills, TrianglesAndPolygonsAreFilledAtTheirDevicePointsAndTheCallersArraysStay) {
  PlotPen(1.0f, 2.0f, -3);
  const auto triangle = sent([] { FillTriangle(0.0f, 0.0f, 2.0f, 0.0f, 1.0f, 1.0f, 9); });
  const auto directTriangle = sent([] {
    IGrColourN(9);
    IGrTriangle(1.0f, 2.0f, 3.0f, 2.0f, 2.0f, 3.0f);
  });
  EXPECT_TRUE(sameCommands(triangle, directTriangle));

  const std::vector<float> x = {0.0f, 2.0f, 2.0f, 0.0f, -1.0f};
  const std::vector<float> y = {0.0f, 0.0f, 1.0f, 1.0f, 0.5f};
  // A count of 99 is more than the five points held, so only those five may be used.
  const auto polygon = sent([&] { FillPolygon(x, y, 99, 5); });
  const auto directPolygon = sent([] {
    IGrColourN(5);
    const std::vector<float> px = {1.0f, 3.0f, 3.0f, 1.0f, 0.0f};
    const std::vector<float> py = {2.0f, 2.0f, 3.0f, 3.0f, 2.5f};
    IGrPolygonSimple(px, py, 5);
  });
  ASSERT_FALSE(polygon.empty());
  EXPECT_TRUE(sameCommands(polygon, directPolygon)) << "the count cut to the arrays";
  // The x origin is 1, so a conversion in place would leave 3 here.
  EXPECT_EQ(x[1], 2.0f) << "the caller's arrays are not turned into device points";
}

TEST_F(PenFills, AFillWithACornerThatIsNotFiniteDrawsNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // One bad coordinate in the last point is enough to drop the whole polygon.
  const std::vector<float> x = {0.0f, 2.0f, nan};
  const std::vector<float> y = {0.0f, 1.0f, 1.0f};
  devices.clear();
  FillBox(nan, 1.0f, 2.0f, 2.0f, 1.0f, 4);
  EraseBox(0.0f, inf, 2.0f, 2.0f, 2.0f);
  FillTriangle(0.0f, 0.0f, 1.0f, -inf, 1.0f, 1.0f, 4);
  FillPolygon(x, y, 3, 4);
  // Only drawing opcodes are looked for, so a colour selection alone would not fail the test.
  EXPECT_THAT(devices.screen.withOpcode(kOpParallelogramSolid), IsEmpty());
  EXPECT_THAT(devices.screen.withOpcode(kOpTriangleSolid), IsEmpty());
  EXPECT_THAT(devices.screen.withOpcode(kOpLine), IsEmpty());
}

}  // namespace
}  // namespace orva
