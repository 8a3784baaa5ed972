#pragma once
// Shared set-up of the graphics tests: a root window of 400 x 300 pixels on Qt's offscreen
// platform (whose opening initialises the graphics state), recording devices on every path, and
// the stand-ins' tables emptied after each test.

#include "tests/support/recording_device.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/picture_standin.h"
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
