#pragma once
// Shared set-up of the graphics tests: a root window of 400 x 300 pixels on Qt's offscreen
// platform (whose opening initialises the graphics state), recording devices on every path, and
// the stand-ins' tables emptied after each test.

#include "tests/support/recording_device.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

class GraphicsTest : public WindowTest {
 protected:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  void SetUp() override {
    WindowTest::SetUp();
    openRoot(kWidth, kHeight);
    devices.clear();
    clearError();
  }

  void TearDown() override {
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
    pictureSlots() = {};
    bitmapTable() = {};
    WErrorMode(0);
    WindowTest::TearDown();
  }

  // Puts a picture of the type (kDrawnPicture: open for drawing) with a drawing surface of
  // width x height into slot 1..20.
  static void putPictureSlot(int slot, int type, int width, int height) {
    PictureSlot& picture = pictureSlots()[static_cast<std::size_t>(slot - 1)];
    picture.type = type;
    picture.present = 1;
    picture.drawingWidth = width;
    picture.drawingHeight = height;
    picture.storeCapacity = 1 << 16;
    if (type == kDrawnPicture) YYEmfCreate(slot - 1, width, height);
  }

  // Opens a hardcopy on the recording hardcopy device and forgets what the devices received
  // meanwhile (the start rescales the text on both sides).
  void openHardcopy() {
    devices.openHardcopy();
    devices.clear();
  }

  static GraphicsState& state() { return graphicsState(); }

  RecordingDevices devices;
};

}  // namespace orva::testing_support
