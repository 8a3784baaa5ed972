// The screen driver's block copy (opcode 23): the block lands where asked, combined by the drawing
// mode, and with the erase flag the part of the source the copy left uncovered takes the background.

#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing_support::ScreenTest;

class ScreenAreaCopy : public ScreenTest {
 protected:
  // Copies the block of columns x1..x2 and device rows y1..y2 so that its low corner lands on (x3, y3).
  static void copy(int x1, int y1, int x2, int y2, int x3, int y3, bool erase) {
    params().ix = {x1, x2, x3, 0};
    params().iy = {y1, y2, y3, 0};
    params().code = erase ? 1 : 0;
    IGrPrintImage(kOpAreaCopy);
  }

  static int at(const std::vector<int>& image, int x, int r) { return image[static_cast<std::size_t>(r * kWidth + x)]; }
};

TEST_F(ScreenAreaCopy, TheBlockMovesAndTheUncoveredSourceIsErasedWhicheverWayItMoves) {
  struct Case {
    const char* name;
    int dx, dy;  // device pixels; dy upward
  };
  const Case cases[] = {{"left", -4, 0}, {"right", 5, 0}, {"up", 0, 6}, {"down", 0, -3}, {"up and left", -3, 2},
                        {"down and right", 4, -5}, {"not at all", 0, 0}, {"far away", 30, 20}};
  int background = 0;
  YYPaletteEntry(0, background);
  for (const Case& c : cases) {
    paintPattern();
    const std::vector<int> before = snapshot();
    copy(10, 8, 25, 20, 10 + c.dx, 8 + c.dy, true);
    const std::vector<int> after = snapshot();
    for (int r = 0; r < kHeight; ++r) {
      for (int x = 0; x < kWidth; ++x) {
        const int y = kHeight - 1 - r;
        const bool inSource = x >= 10 && x <= 25 && y >= 8 && y <= 20;
        const bool inTarget = x >= 10 + c.dx && x <= 25 + c.dx && y >= 8 + c.dy && y <= 20 + c.dy;
        int expected = at(before, x, r);
        if (inTarget) {
          expected = at(before, x - c.dx, r + c.dy);
        } else if (inSource) {
          expected = background;
        }
        ASSERT_EQ(at(after, x, r), expected) << c.name << " at " << x << "," << r;
      }
    }
  }
}

TEST_F(ScreenAreaCopy, WithoutTheEraseFlagTheSourceStays) {
  paintPattern();
  const std::vector<int> before = snapshot();
  copy(0, 0, 9, 9, 30, 30, false);
  EXPECT_EQ(pixel(5, row(5)), at(before, 5, row(5)));
  EXPECT_EQ(pixel(35, row(35)), at(before, 5, row(5)));
}

TEST_F(ScreenAreaCopy, ExclusiveOrCopiesCombineWithTheTarget) {
  paintPattern();
  const std::vector<int> before = snapshot();
  IGrDrawMode("E");
  copy(0, 0, 9, 9, 30, 30, false);
  EXPECT_EQ(pixel(35, row(35)), (at(before, 35, row(35)) ^ at(before, 5, row(5))));
  copy(0, 0, 9, 9, 30, 30, false);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace orva
