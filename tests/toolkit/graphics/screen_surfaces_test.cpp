// Where the screen driver draws: the image of the current window, whenever the program draws (no
// paint event needed, and the image keeps it through the event loop), a memory bitmap's image,
// and a dialog's graphics field.

#include "tests/toolkit/dialog_fixture.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_standin.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing_support::DialogTest;
using testing_support::kEveryControlDialog;

// Field numbers in kEveryControlDialog: the first can be drawn on, the second belongs to a field
// of another kind.
constexpr int kGraphicsField = 118;
constexpr int kTextField = 107;
using testing_support::kRed;
using testing_support::kWhite;

class ScreenSurfaces : public DialogTest {
 protected:
  void TearDown() override {
    IGrTrueColour(0);
    // The table is emptied first, so that bitmapSurface(1) finds no 30 by 20 bitmap there any
    // more.
    bitmapTable() = {};
    bitmapSurface(1);
    DialogTest::TearDown();
  }

  // Draws a red cross over the whole surface of the destination, in units 0..1.
  static void drawCross() {
    // Draws on whatever destination is current, so IGrSelect has to come first. With true colour
    // on, kRed is taken as a colour and not as a palette number.
    IGrTrueColour(24);
    IGrColourN(kRed);
    IGrUnits(0, 0, 1, 1);
    // The two diagonals meet in the middle and end in the corners, which are the pixels the tests
    // read.
    IGrLineDraw(0, 0, 1, 1);
    IGrLineDraw(0, 1, 1, 0);
  }
};

TEST_F(ScreenSurfaces, AWindowsImageShowsTheDrawingAtOnceAndKeepsItThroughTheEventLoop) {
  IGrSelect(kDestWindow, 0);
  drawCross();
  platform::Canvas& canvas = *windowCanvas(0);
  const int middleX = canvas.width() / 2;
  const int middleY = canvas.height() / 2;
  // Read before any event has been handled, so the drawing cannot have waited for a paint.
  EXPECT_EQ(canvas.pixel(middleX, middleY), kRed);
  for (int k = 0; k < 3; ++k) {
    EventRecord event;
    nextEvent(event);
  }
  EXPECT_EQ(canvas.pixel(middleX, middleY), kRed);
}

TEST_F(ScreenSurfaces, ANewWindowsTextIsSizedByTheWindow) {
  // A reference to the live state: the checks below see what opening the window changes.
  const GraphicsState& s = graphicsState();
  EXPECT_FLOAT_EQ(s.textRefAreaX, s.clipWidth) << "the root window's size reached the text state";
  int child = 0;
  WindowOpenChild(child, kDefaultWindowFlags, 10, 10, 200, 120, 0);
  ASSERT_GT(child, 0);
  EXPECT_FLOAT_EQ(s.textRefAreaX, s.clipWidth) << "so did the child window's";
  EXPECT_NEAR(s.clipWidth, 200.0F, 1.0F);
  // A tenth of a height near 120 is about 12 pixels; the cast below drops the fraction as the
  // driver does.
  YYTextSize(0.1F, 0.1F);
  EXPECT_NEAR(s.clipHeight, 120.0F, 1.0F);
  EXPECT_EQ(screenDriverState().fontCache.height, static_cast<int>(0.1F * s.clipHeight)) << "a tenth of the window's height";
}

TEST_F(ScreenSurfaces, AMemoryBitmapHasAnImageOfItsOwn) {
  // Destination numbers start at 1 and table indexes at 0, so entry 1 is selected as bitmap 2.
  bitmapTable()[1] = {30, 20};
  IGrSelect(kDestBitmap, 2);
  ASSERT_EQ(lastError(), 0);
  drawCross();
  platform::Canvas& bitmap = *bitmapSurface(1);
  EXPECT_EQ(bitmap.width(), 30);
  EXPECT_EQ(bitmap.height(), 20);
  // The two bottom corners lie on different diagonals, so together they show that both lines
  // reached the bitmap's edges.
  EXPECT_EQ(bitmap.pixel(0, 19), kRed);
  EXPECT_EQ(bitmap.pixel(29, 19), kRed);
  EXPECT_EQ(windowCanvas(0)->pixel(0, windowCanvas(0)->height() - 1), kWhite) << "the window is untouched";
}

TEST_F(ScreenSurfaces, ADialogsGraphicsFieldIsDrawnOnAndMarked) {
  // The dialog is shown before the selection, which looks for the field in it.
  showModeless(kEveryControlDialog);
  IGrSelect(kDestDialogField, kGraphicsField);
  ASSERT_EQ(lastError(), 0);
  EXPECT_EQ(graphicsState().destKind, kDestDialogField);
  drawCross();
  // IGrSelect takes the field's number, but the canvas and the loaded fields are reached by its
  // position in the dialog.
  const int index = indexOf(kEveryControlDialog, kGraphicsField);
  platform::Canvas& field = *dialog(kEveryControlDialog).fieldCanvas(index);
  EXPECT_EQ(graphicsState().surfaceWidth, field.width());
  EXPECT_EQ(field.pixel(field.width() / 2, field.height() / 2), kRed);
  EXPECT_EQ(loaded(kEveryControlDialog).fields[static_cast<std::size_t>(index)].graphics, 1);
}

TEST_F(ScreenSurfaces, AFieldThatIsNoGraphicsFieldIsRefused) {
  showModeless(kEveryControlDialog);
  for (const int field : {kTextField, 0, 9999}) {
    // Cleared in each round, so the error found belongs to this field and not to the one before.
    clearError();
    IGrSelect(kDestDialogField, field);
    EXPECT_EQ(lastError(), kErrorDrawingSurface) << field;
    // A refused selection leaves the window as the destination, so later drawing still has a
    // surface.
    EXPECT_EQ(graphicsState().destKind, kDestWindow) << field;
  }
}

}  // namespace
}  // namespace orva
