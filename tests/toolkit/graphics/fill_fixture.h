#pragma once
// Recording devices that leave fills to the toolkit, as a raster screen, a plotter or a raster
// printer driver does: on a fill opcode the device sets its side's software-fill request and, on
// the hardcopy, names its line spacing and may answer the ellipse with code -1 (draw my outline
// as lines). FillDevices installs such a screen side and hardcopy; FillTest is the graphics test
// fixture with them.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"

#include <vector>

namespace orva::testing_support {

class FillAnsweringDevice : public RecordingDevice {
 public:
  explicit FillAnsweringDevice(DeviceSide side) : RecordingDevice(side), hardcopy_(side == DeviceSide::Hardcopy) {}

  void execute(int opcode) override {
    RecordingDevice::execute(opcode);
    if (!isFill(opcode)) return;
    GraphicsState& state = graphicsState();
    if (!hardcopy_) {
      state.softFillScreen = softFillRequest;
      return;
    }
    if (deviceParams().code != 1) return;
    state.softFillHardcopy = softFillRequest;
    if (lineSpacing > 0.0f) state.hardcopyInfo.softFillStep = lineSpacing;
    if (opcode == kOpEllipseTwoColour && ellipseReply != 0) deviceParams().code = ellipseReply;
  }

  int softFillRequest = 0;   // 0 fills itself, 1 asks for lines, 2 for lines in two colours
  float lineSpacing = 0.0f;  // hardcopy: the spacing it names for those lines; 0 names none
  int ellipseReply = 0;      // hardcopy: -1 asks for an ellipse's outline as lines

 private:
  static bool isFill(int opcode) { return opcode >= kOpEllipseTwoColour && opcode <= kOpPolygonSolid; }
  bool hardcopy_;
};

using FillDevices = InstalledDevices<FillAnsweringDevice, FillAnsweringDevice>;

// A line that a device received (opcode 2), in real device pixels.
struct DeviceLine {
  float x1, y1, x2, y2;
};

inline std::vector<DeviceLine> linesOf(const RecordingDevice& device) {
  std::vector<DeviceLine> lines;
  for (const RecordedCommand& command : device.withOpcode(kOpLine)) {
    lines.push_back({command.params.x[0], command.params.y[0], command.params.x[1], command.params.y[1]});
  }
  return lines;
}

// The graphics fixture (a 400 x 300 surface) with the fill-answering devices installed.
class FillTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    fill.clear();
  }

  // Opens a hardcopy on the answering hardcopy device (its report given at opcode 1) and forgets
  // what the devices received meanwhile (the start rescales the text on both sides).
  void openFillHardcopy() {
    fill.openHardcopy();
    fill.clear();
  }

  FillDevices fill;
};

}  // namespace orva::testing_support
