// The persistent drawing surface of a window: drawn at any time, read back pixel by pixel.

#include "tests/toolkit/window_fixture.h"
#include "toolkit/session/window_open.h"

namespace orva {
namespace {

using testing_support::WindowTest;

// Checks the drawing surface of the root window and of a child by filling rectangles and drawing
// lines, then reading single pixels back through windowCanvas. The fixture opens a root window of
// 120 x 90 pixels, which the tests use as the drawing target until one opens a child. The expected
// values are packed with red in the lowest byte, so 0x0000FF is red here.
constexpr int kDrawingWhite = 0xFFFFFF;
constexpr int kDrawingRed = 0x0000FF;    // r + 256 g + 65536 b
constexpr int kDrawingGreen = 0x00FF00;
constexpr int kTeal = 0x808000;

class Drawing : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot(120, 90);
  }
};

TEST_F(Drawing, FillRectPaintsItsColumnsAndRowsInclusivelyAndNothingElse) {
  YYFillRect(10, 20, 19, 29, kDrawingRed);
  platform::Canvas& canvas = *windowCanvas(0);
  struct Row {
    const char* name;
    int x;
    int y;
    int colour;
  };
  const Row rows[] = {{"top left", 10, 20, kDrawingRed},       {"bottom right", 19, 29, kDrawingRed},
                      {"left of it", 9, 20, kDrawingWhite},    {"right of it", 20, 25, kDrawingWhite},
                      {"below it", 15, 30, kDrawingWhite},     {"outside the image", 120, 0, -1}};
  for (const Row& row : rows) EXPECT_EQ(canvas.pixel(row.x, row.y), row.colour) << row.name;
}

TEST_F(Drawing, FillRectWithNegativeColoursTakesTheTableOrTheWindowBackground) {
  int child = 0;
  WindowOpenChild(child, kDefaultWindowFlags, 0, 0, 60, 50, 0, {}, 0, "", 0, kTeal);
  YYFillRect(0, 0, 59, 49, kDrawingRed);
  YYFillRect(0, 0, 9, 9, -2);
  // Colour -2 takes the teal the child was opened with; the red fill before it makes the change
  // visible.
  EXPECT_EQ(windowCanvas(child)->pixel(5, 5), kTeal);
  setTableBackgroundColour(kDrawingGreen);
  YYFillRect(0, 0, 9, 9, -1);
  EXPECT_EQ(windowCanvas(child)->pixel(5, 5), kDrawingGreen);
  // Put back by hand, because the table background is not part of the window that the teardown
  // closes.
  setTableBackgroundColour(kDrawingWhite);
}

TEST_F(Drawing, ExclusiveOrDrawingTwiceLeavesNoTrace) {
  platform::Canvas& canvas = *windowCanvas(0);
  YYFillRect(0, 0, 59, 89, kTeal);
  std::vector<int> before;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 120; ++x) before.push_back(canvas.pixel(x, y));
  }
  for (int pass = 0; pass < 2; ++pass) {
    canvas.drawLine(3, 80, 115, 7, kDrawingGreen, platform::RasterMode::Xor);
    canvas.drawLine(60, 0, 60, 89, kDrawingRed, platform::RasterMode::Xor);
    if (pass == 0) {
      // Column 60 lies just right of the teal fill and the slanted line crosses it near row 43, so
      // row 45 shows the vertical line alone: 0x0000FF ^ 0xFFFFFF = 0xFFFF00.
      EXPECT_EQ(canvas.pixel(60, 45), kDrawingRed ^ kDrawingWhite) << "drawn once: exclusive-or with white";
    }
  }
  std::vector<int> after;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 120; ++x) after.push_back(canvas.pixel(x, y));
  }
  EXPECT_EQ(after, before);
}

TEST_F(Drawing, TheImageKeepsItsContentWhenTheWindowGrows) {
  YYFillRect(0, 0, 4, 4, kDrawingRed);
  WindowChildSettings(200, 150);
  EXPECT_EQ(windowCanvas(0)->width(), 200);
  EXPECT_EQ(windowCanvas(0)->pixel(2, 2), kDrawingRed);
  // This pixel lies outside the old 120 x 90 image, so it shows what newly gained area is filled
  // with.
  EXPECT_EQ(windowCanvas(0)->pixel(190, 140), kDrawingWhite);
}

}  // namespace
}  // namespace orva
