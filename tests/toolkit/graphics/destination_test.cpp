// Choosing the drawing destination: windows, memory bitmaps, dialog fields and picture slots,
// the fall-back to the current window, and the attribute state a new device receives.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"

#include <gmock/gmock.h>

#include <utility>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

class Destination : public GraphicsTest {
 protected:
  // The destination fell back to the current window with error 1019.
  void expectFallBack(const char* what) {
    // The fall-back is checked in the whole state, not just in the error code: the current window
    // is the destination, its width is back as the surface width, and recording is off.
    EXPECT_EQ(lastError(), 1019) << what;
    EXPECT_EQ(state().destKind, kDestWindow) << what;
    EXPECT_EQ(state().destNumber, windowTable().current) << what;
    EXPECT_EQ(state().surfaceWidth, kWidth) << what;
    EXPECT_EQ(state().recording, 0) << what;
  }
};

TEST_F(Destination, InvalidTargetsFallBackToTheCurrentWindow) {
  struct Row {
    const char* what;
    int kind;
    int number;
  };
  const Row rows[] = {
      {"bitmap 0", kDestBitmap, 0},
      {"bitmap above the limit", kDestBitmap, 51},
      {"an empty bitmap slot", kDestBitmap, 3},
      {"a dialog field without a current dialog", kDestDialogField, 0},
      {"an empty picture slot", kDestPicture, 1},
      {"picture slot 21", kDestPicture, 21},
      {"a window that is not open", kDestWindow, 7},
      {"an unknown kind", 5, 1},
  };
  for (const Row& row : rows) {
    // Each row starts without an error, so the 1019 found afterwards comes from this row's call
    // and not from the row before.
    clearError();
    const std::vector<std::string> reports = reportsOf([&] { IGrSelect(row.kind, row.number); });
    // This has to stop the test when nothing was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(reports.empty()) << row.what;
    EXPECT_EQ(reports.back(), "Routine:IGrSelect Error=1019:Invalid target drawing surface") << row.what;
    // The window switch reports an invalid window itself first.
    EXPECT_EQ(reports.size(), row.kind == kDestWindow ? 2U : 1U) << row.what;
    expectFallBack(row.what);
  }
}

TEST_F(Destination, ABitmapBecomesTheSurfaceWithItsSize) {
  int handle = 0;
  // Three bitmaps are created so that the one under test gets handle 3, and only that one is 64 by
  // 32. Picking a wrong slot would show as a 1 by 1 surface.
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{1, 1}, std::pair{64, 32}}) WBitmapCreate(handle, width, height);
  ASSERT_EQ(handle, 3);
  IGrSelect(kDestBitmap, 3);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(state().destKind, kDestBitmap);
  EXPECT_EQ(state().destNumber, 3);
  EXPECT_EQ(state().surfaceWidth, 64);
  EXPECT_EQ(state().surfaceHeight, 32);
  // The integer clip limits are the last pixels inside, one less than the size: 64 gives 63 and 32
  // gives 31.
  EXPECT_EQ(state().clipIX1, 63);
  EXPECT_EQ(state().clipIY1, 31);
  // The area applied to the new surface (24, then the text angle 33 and font 21), then start.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 33, 21, 1));
  // The last command is the start, and the destination kind must already be set when the device
  // receives it.
  EXPECT_EQ(devices.screen.commands.back().destKind, kDestBitmap);
}

TEST_F(Destination, APictureSlotRecordsAndTheWayBackGivesTheWindowTheAttributeState) {
  putPictureSlot(1, kRecordedPicture, 200, 100);
  // No slot number is passed here, and slot 1 is the one that was filled.
  IGrSelect(kDestPicture);
  EXPECT_EQ(state().recording, 1);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
  // The first four opcodes are those a bitmap gets too. The five after the start carry the
  // attribute state, which a recording needs in itself to be replayed.
  EXPECT_THAT(devices.recorder.opcodes(), ElementsAre(24, 33, 21, 1, 18, 30, 29, 35, 24));
  // Index 4 is the first command after the start (opcode 18). It must still carry the name of the
  // routine the caller used.
  EXPECT_EQ(devices.recorder.commands[4].routineName, "IGrSelect");

  // Forgetting the commands so far lets the way back be checked on its own, including that the
  // recorder hears nothing more.
  devices.clear();
  IGrSelect(kDestWindow);
  EXPECT_EQ(state().recording, 0);
  EXPECT_THAT(devices.recorder.opcodes(), IsEmpty());
  // The window's own area (24), its text rescaled from the picture's size (33, 21), then start.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 33, 21, 1, 18, 30, 29, 35, 24));
  EXPECT_EQ(state().surfaceWidth, kWidth);
}

TEST_F(Destination, APictureDrawnThroughItsOwnSurfaceDoesNotRecord) {
  // This slot differs from the recorded one in its kind. Its commands go to the screen side with
  // the short start sequence, and recording stays off.
  putPictureSlot(5, kDrawnPicture, 50, 40);
  IGrSelect(kDestPicture, 5);
  EXPECT_EQ(state().recording, 0);
  EXPECT_EQ(state().surfaceWidth, 50);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 33, 21, 1));
}

TEST_F(Destination, SuccessHidesTheErrorOfTheWindowSwitchAndKeepsTheCallersCode) {
  // A code other than 0 is planted because a 0 could not show whether the call left the caller's
  // code alone or cleared it.
  toolkitErrors().lastErrorCode = 77;
  IGrSelect(kDestWindow, 0);
  EXPECT_EQ(lastError(), 77);
  EXPECT_EQ(state().destNumber, 0);
}

TEST_F(Destination, ChoosingAnotherWindowMovesTheDrawingThere) {
  int child = -1;
  WindowOpenChild(child, kDefaultWindowFlags, 0, 0, 120, 90);
  ASSERT_GT(child, 0);
  EXPECT_EQ(state().destNumber, child) << "opening a child chooses it";
  EXPECT_EQ(state().surfaceWidth, 120);
  // Text keeps no size of the window chosen before: it is measured on the chosen window's area,
  // as after a resize of it (the first drawing after start-up was letter-spaced otherwise).
  const float childTextCell = state().charWidth * state().textRefAreaX;
  devices.clear();
  WindowChoose(0);
  EXPECT_EQ(state().destNumber, 0);
  EXPECT_EQ(state().surfaceWidth, kWidth);
  EXPECT_EQ(state().selectingWindow, 0);
  EXPECT_FLOAT_EQ(state().textRefAreaX, state().clipWidth);
  EXPECT_FLOAT_EQ(state().textRefAreaY, state().clipHeight);
  EXPECT_FLOAT_EQ(state().textRefSurfaceX, state().surfaceMaxX);
  EXPECT_GT(state().charWidth * state().textRefAreaX, childTextCell);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 33, 21)) << "the area, the text angle and font";
  devices.clear();
  // Choosing the window that is already the destination applies the area only. Opcodes 33 and 21
  // are absent because the text's reference size has not changed.
  WindowChoose(0);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24)) << "the same window again: the text as it was";
  devices.clear();
  WindowChoose(child + 1);
  EXPECT_EQ(state().destNumber, 0) << "an invalid window leaves the destination";
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Destination, AResizeOfTheDestinationAppliesTheAreaAgain) {
  // The area covers the right half. After the resize its left edge is 0.5 x 200 = 100, where the
  // old width would give about 200, so the area is kept as fractions and worked out again. The
  // right edge stays 0.01 below the surface width.
  IGrArea(0.5F, 0, 1, 1);
  WindowChildSettings(200, 100);
  EXPECT_EQ(state().surfaceWidth, 200);
  EXPECT_EQ(state().surfaceHeight, 100);
  EXPECT_FLOAT_EQ(state().clipX0, 100);
  EXPECT_FLOAT_EQ(state().clipX1, 199.99F);
  EXPECT_EQ(deviceParams().code, -1);
}

TEST_F(Destination, PointerPositionsOfEventsAreInTheCurrentUserUnits) {
  IGrUnits(0, 0, 40, 30);
  // Events left from setting up are dropped, so the next one read is the simulated press.
  clearEvents();
  platform::simulateMouse(native(0), platform::SimulatedMouse::Press, 1, 200, 150);
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvMouseDown);
  // Half a pixel is added to hit the pixel's centre: 200.5 x 40 / 399.99 is about 20.05. Upwards,
  // row 150 of 300 becomes 149.5, and 149.5 x 30 / 299.99 is about 14.95.
  EXPECT_FLOAT_EQ(event.UserX, 200.5F * 40 / (kWidth - 0.01F));
  EXPECT_FLOAT_EQ(event.UserY, (kHeight - 1 - 150 + 0.5F) * 30 / (kHeight - 0.01F)) << "counted upwards";
  // The button is let go again so that it does not stay pressed after this test.
  platform::simulateMouse(native(0), platform::SimulatedMouse::Release, 1, 200, 150);
}

}  // namespace
}  // namespace orva
