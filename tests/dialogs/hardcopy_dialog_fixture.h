#pragma once
// The hardcopy dialogs' tests: the program's resources and a root window drawn by the real screen
// side, a recording hardcopy driver, a driver selected (a real one, or the recording driver at a device code whose
// driver is still to come), and the hardcopy, printer and bitmap state put back afterwards.

#include "platform/qt/printer_device.h"
#include "tests/support/program_resources.h"
#include "tests/support/recording_device.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace orva::testing_support {

class HardcopyDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    toolkitErrors().lastErrorCode = 0;
    WindowOpen(kDefaultWindowFlags, 10, 10, 400, 300, 0);
  }
  void TearDown() override {
    IGrHardCopy("S");
    installed_.reset();
    WindowShutdown();
    clearEvents();
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
    savedPrinterSettings() = SavedPrinterSettings{};
    pageSetupRecord() = PageSetupRecord{};
    bitmapTable() = {};
    toolkitState().bitmapLimit = kBitmapLimit;
    platform::setNoPrinterForTests(false);
    WEventEnable(EvButton, 0);
    WEventEnable(EvFieldChange, 0);
  }

  // The recording driver put at the device code and fully selected there.
  void selectRecordingDriver(int code, std::string defaultName = {}) {
    installed_.reset();
    installed_ = std::make_unique<InstalledHardcopyDriver>(code, driver);
    driver.defaultFileName = std::move(defaultName);
    IGrDriverSelect(kOpStart, code);
  }

  static int lastError() { return toolkitErrors().lastErrorCode; }

  // The trimmed text of a field as the dialog began.
  static std::string shownText(const DialogScript::Shown& shown, int field) {
    const auto found = shown.texts.find(field);
    if (found == shown.texts.end()) return "<none>";
    std::string text = found->second;
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  static const DialogScript::Shown* shownDialog(const DialogScript& script, int dialog) {
    for (const DialogScript::Shown& shown : script.shown()) {
      if (shown.dialog == dialog) return &shown;
    }
    return nullptr;
  }

  RecordingDevice driver{DeviceSide::Hardcopy};

 private:
  std::unique_ptr<InstalledHardcopyDriver> installed_;
};

}  // namespace orva::testing_support
