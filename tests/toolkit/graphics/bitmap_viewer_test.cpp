// The bitmap viewer in a child window: the windows that cannot become one, what a viewer tells
// (its bitmap, its scrolling, a pointer position in user units), the scroll changes it posts, the
// bitmap it keeps from destruction until its window goes, and the modal form.

#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/bitmap_viewer.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;

// Turns a child window into a bitmap viewer and checks the result codes, the answers to scroll
// queries and the events that follow. SetUp opens a root and a child window, makes the child
// current and creates a 400 by 300 bitmap, larger than the child, so that there is something to
// scroll. view() acts on the current window, whereas info() asks about child_ whichever window is
// current. Handles count from 1 and bitmap slots from 0, hence handle_ - 1 in the calls that take
// a slot. TearDown shuts the windows down before it empties the viewer and bitmap records, which
// would otherwise carry over into the next test.
class BitmapViewer : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot(500, 400);
    WindowOpenChild(child_, kDefaultWindowFlags, 10, 10, 200, 150);
    WindowChoose(child_);
    WBitmapCreate(handle_, 400, 300);
    clearError();
  }
  void TearDown() override {
    WindowShutdown();
    for (int window = 1; window <= 50; ++window) bitmapViewer(window) = BitmapViewerRecord{};
    bitmapTable() = {};
    WindowTest::TearDown();
  }

  int view(int x, int y, int mode = kViewerModeless) {
    // Starts at -1, which none of the expected result codes equals, so a call that leaves the
    // result unset is noticed.
    int result = -1;
    YYBitmapView(handle_ - 1, x, y, mode, 0, result);
    return result;
  }
  int info(int code) const {
    int result = -1;
    YYWindowScrollInfo(child_, code, result);
    return result;
  }

  int child_ = -1;
  int handle_ = 0;
};

TEST_F(BitmapViewer, WindowsThatCannotBecomeAViewerSaySoAndStayAsTheyWere) {
  int result = -1;
  YYBitmapView(5, 0, 0, kViewerModeless, 0, result);
  EXPECT_EQ(result, 2) << "an empty slot";
  int inner = -1;
  WindowOpenChild(inner, kDefaultWindowFlags | kWindowInsideParent, 5, 5, 80, 60, 0, {}, 0, "inner", child_);
  // The viewer call works on the current window, so the child has to be current again after
  // another window has been opened inside it.
  WindowChoose(child_);
  EXPECT_EQ(view(0, 0), 9) << "a window with a window of its own";
  WindowChoose(0);
  EXPECT_EQ(view(0, 0), 1) << "the root window";
  // After the refusals neither side keeps a link: the child shows no bitmap and the bitmap has no
  // viewer.
  EXPECT_EQ(info(3), 0);
  EXPECT_EQ(YYBitmapViewerOf(handle_ - 1), 0);

  // Result 5 is not a refusal like the ones above: the window does become a viewer, but a modeless
  // one, and the bitmap names it as its viewer.
  WindowChoose(inner);
  EXPECT_EQ(view(0, 0, kViewerModal), 5) << "inside its parent it cannot be modal";
  EXPECT_EQ(bitmapViewer(inner).mode, kViewerModeless) << "and is made modeless";
  EXPECT_EQ(YYBitmapViewerOf(handle_ - 1), inner);
}

TEST_F(BitmapViewer, AViewerTellsItsBitmapAndScrollingAndPointerPositionsInUserUnits) {
  ASSERT_EQ(view(20, 30), 0);
  const platform::ImagePane& pane = *bitmapViewer(child_).pane;
  EXPECT_EQ(info(3), handle_);
  EXPECT_EQ(info(4), 20);
  EXPECT_EQ(info(5), 30);
  EXPECT_EQ(info(101), 400);
  EXPECT_EQ(info(102), 300);
  EXPECT_GT(pane.pageHeight(), 50);
  EXPECT_LT(pane.pageHeight(), 150) << "the window's height less the horizontal bar";
  // Position 103 is the bottom edge of the view within the bitmap: the scroll offset 30, the
  // visible height, and the bar's height on top because a horizontal bar is present.
  EXPECT_EQ(info(103), 30 + pane.pageHeight() + pane.horizontalBarHeight()) << "the bitmap is wider than the view";
  EXPECT_EQ(info(7), 0);

  // The area covers 0.8 of the width and 0.5 of the height, so 320 bitmap pixels make 100 units
  // across and 150 pixels make 50 units up.
  IGrArea(0.1F, 0.2F, 0.9F, 0.7F);
  IGrUnits(0, 0, 100, 50);
  float x = 0, y = 0;
  YYScrolledPixelToUnits(60.5F, 100.5F, x, y, child_);
  // Across, the scroll offset 20 less the area's left edge 40 plus 60.5 is 40.5 pixels, or about
  // 12.66 units. Upwards, 300 - info(103) first gives how far the view's bottom edge lies above
  // the bitmap's.
  EXPECT_NEAR(x, (20 - 0.1 * 400 + 60.5) * 100 / (400 * 0.8), 1e-3);
  EXPECT_NEAR(y, (300 - info(103) - 0.2 * 300 + 100.5) * 50 / (300 * 0.5), 1e-3);
}

TEST_F(BitmapViewer, AWindowLargerThanItsBitmapShrinksToItAndScrollChangesArePosted) {
  int small = 0;
  WBitmapCreate(small, 60, 40);
  int result = -1;
  YYBitmapView(small - 1, 0, 0, kViewerModeless, 0, result);
  ASSERT_EQ(result, 0);
  // The horizontal bar's height serves for both directions, so the window ends up larger than the
  // 60 by 40 bitmap by the same amount each way.
  const int bars = bitmapViewer(child_).pane->horizontalBarHeight();
  EXPECT_EQ(windowTable().currentWidth, 60 + bars);
  EXPECT_EQ(windowTable().currentHeight, 40 + bars);

  // Empties the queue and enables the event only now, so that the scroll events collected below
  // come from the second view.
  clearEvents();
  WEventEnable(EvBitmapView, 1);
  YYBitmapView(handle_ - 1, 50, 60, kViewerModeless, 0, result);  // a viewer already: the new bitmap
  EXPECT_EQ(result, 0);
  EXPECT_EQ(info(3), handle_);
  std::vector<std::vector<int>> scrolls;
  EventRecord event;
  // Reads the queue until it is empty and passes over events of other kinds. Only the last scroll
  // event is compared, so intermediate ones may come before it.
  for (int kind = nextEvent(event); kind != EvNone; kind = nextEvent(event)) {
    if (kind == EvBitmapView) scrolls.push_back({event.Window, event.Value1, event.Value2});
  }
  ASSERT_FALSE(scrolls.empty());
  EXPECT_THAT(scrolls.back(), ElementsAre(child_, 50, 60));
  WEventEnable(EvBitmapView, 0);
}

TEST_F(BitmapViewer, TheBitmapShownCannotBeDestroyedUntilItsWindowGoes) {
  ASSERT_EQ(view(0, 0), 0);
  EXPECT_THAT(reportsOf([&] { WBitmapDestroy(handle_); }),
              ElementsAre("Routine:WBitmapDestroy Error=1036:Cannot destroy bitmap while in use by bitmap viewer"));
  // Closing the window marks its viewer record closed, which releases the bitmap: the same destroy
  // call then reports nothing and the surface is gone.
  WindowCloseChild(child_);
  EXPECT_TRUE(bitmapViewer(child_).closed);
  EXPECT_THAT(reportsOf([&] { WBitmapDestroy(handle_); }), testing::IsEmpty());
  EXPECT_EQ(bitmapSurface(handle_ - 1), nullptr);
}

TEST_F(BitmapViewer, AModalViewerKeepsTheOtherWindowsStillUntilItsCloseIsAsked) {
  // The close has to be queued before the view starts, because a modal view does not return until
  // one arrives.
  EventRecord close;
  close.Window = child_;
  queueEvent(EvClose, close);  // asked at once: the view returns with the other windows enabled again
  EXPECT_EQ(view(0, 0, kViewerModal), 0);
  EXPECT_TRUE(native(0).isEnabled());
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvClose) << "the close stays for the caller";
  EXPECT_EQ(event.Window, child_);
}

}  // namespace
}  // namespace orva
