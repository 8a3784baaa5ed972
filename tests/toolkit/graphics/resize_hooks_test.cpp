// What a window's or a dialog field's new size does to the graphics layer: the current window's
// size, its window-text font and its drawing surface follow it, a dialog's graphics field that is
// the destination gives its surface the new size, and a resize of anything else changes nothing.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/window_text.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

constexpr int kDrawingDialog = 211;
constexpr int kDrawingField = 2111;

class ResizeHooks : public testing_support::DialogTest {
 protected:
  void TearDown() override {
    windowTextSettings() = WindowTextSettings{};
    DialogTest::TearDown();
  }
  static const GraphicsState& graphics() { return graphicsState(); }
};

TEST_F(ResizeHooks, AResizeOfAWindowThatIsNotCurrentChangesNothing) {
  int child = -1;
  WindowOpenChild(child, kDefaultWindowFlags, 10, 10, 120, 90);
  WindowChoose(0);
  const int width = windowTable().currentWidth;
  const float surface = graphics().surfaceMaxX;
  const int font = windowTextSettings().pixelHeight;
  YYWindowResized(child, 333, 222);
  EXPECT_EQ(windowTable().currentWidth, width);
  EXPECT_EQ(graphics().surfaceMaxX, surface);
  EXPECT_EQ(windowTextSettings().pixelHeight, font);
}

TEST_F(ResizeHooks, TheCurrentWindowsSizeFontAndSurfaceFollowItsResize) {
  windowTextSettings().relativeHeight = 1000;  // a tenth of the window's height
  YYWindowTextSize();
  const int before = windowTextSettings().pixelHeight;
  int width = 360;
  int height = 2 * windowTable().currentHeight;
  YYWindowPlace(kAbsent, kAbsent, width, height, -1);  // through the window layer's own resize
  EXPECT_EQ(windowTable().currentWidth, 360);
  EXPECT_EQ(graphics().surfaceWidth, 360);
  EXPECT_FLOAT_EQ(graphics().surfaceMaxX, 360 - kSurfaceMargin);
  EXPECT_EQ(graphics().surfaceHeight, height);
  EXPECT_NEAR(windowTextSettings().pixelHeight, 2 * before, 1) << "the window text keeps its share of the height";
}

TEST_F(ResizeHooks, ADialogsDrawingFieldThatIsTheDestinationGivesItsSurfaceTheNewSize) {
  showModeless(kDrawingDialog);
  IGrSelect(kDestDialogField, kDrawingField);
  ASSERT_EQ(lastError(), 0);
  const int width = graphics().surfaceWidth;
  const int height = graphics().surfaceHeight;
  platform::NativeDialog& drawing = dialog(kDrawingDialog);
  platform::simulateDialogResize(drawing, drawing.clientWidth() + 40, drawing.clientHeight() + 30);
  EXPECT_EQ(graphics().surfaceWidth, width + 40);
  EXPECT_EQ(graphics().surfaceHeight, height + 30);
  EXPECT_EQ(graphics().destKind, kDestDialogField);

  IGrSelect(kDestWindow, 0);
  const int windowWidth = graphics().surfaceWidth;
  platform::simulateDialogResize(drawing, drawing.clientWidth() + 20, drawing.clientHeight());
  EXPECT_EQ(graphics().surfaceWidth, windowWidth) << "the field is not the destination now";
}

}  // namespace
}  // namespace orva
