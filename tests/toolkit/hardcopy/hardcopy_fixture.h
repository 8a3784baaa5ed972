#pragma once
// The hardcopy tests: the graphics tests' root window and recording devices, the recording driver
// fully selected at the initial device code (its option defaults and report installed), and a
// fresh folder that is also the toolkit's temporary folder (where spool files are made).

#include "tests/support/temporary_folder.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <string>
#include <utility>

namespace orva::testing_support {

class HardcopyTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_FALSE(folder.path().empty());
    savedTemporary_ = std::exchange(toolkitState().temporaryDirectory, folder.path().string() + "/");
    IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
    outputFailed() = 0;
    devices.clear();
  }
  void TearDown() override {
    IGrHardCopy("S");
    toolkitState().temporaryDirectory = savedTemporary_;
    GraphicsTest::TearDown();
  }

  RecordingDevice& driver() { return devices.hardcopy; }
  // What the recording driver wrote for the opcodes it received from the begin request on.
  std::string recordsFromBegin() const {
    std::string text;
    bool begun = false;
    for (const int opcode : devices.hardcopy.opcodes()) {
      begun = begun || opcode == kOpBegin;
      if (begun) text += "opcode " + std::to_string(opcode) + "\r\n";
    }
    return text;
  }

  std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

  TemporaryFolder folder;

 private:
  std::string savedTemporary_;
};

}  // namespace orva::testing_support
