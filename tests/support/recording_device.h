#pragma once
// Recording devices for tests of everything that draws: each records the opcodes it receives
// with the parameter block, the vertices of shapes and the state fields that matter, so tests
// compare command sequences. RecordingDevices installs one on each path (screen, picture
// recorder, hardcopy) for its lifetime.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"

#include <string>
#include <vector>

namespace orva::testing_support {

struct RecordedCommand {
  int opcode = 0;
  DeviceParams params;
  std::vector<float> vertexX;  // the count points of polylines and polygons
  std::vector<float> vertexY;
  // State the devices read.
  int prevIndex = 0, prevRgb = 0, prevDevColour = 0;
  int curIndex = 0, curRgb = 0, curDevColour = 0;
  int drawMode = 0, lineType = 0, penWidthScreen = 0, penWidthPicture = 0;
  int hatchStyle = 0;
  int clipIX0 = 0, clipIY0 = 0, clipIX1 = 0, clipIY1 = 0;
  int destKind = 0, destNumber = 0;
  int screenOn = 0, hardcopyOpen = 0;
  float textAngle = 0.0f;  // degrees
  int justifyHorizontal = 0;
  std::string routineName;
};

// The sides a recording device plays; the screen and hardcopy sides answer opcode 1 with their
// report, as a device does.
enum class DeviceSide { Screen, Recorder, Hardcopy };

class RecordingDevice : public GraphicsDevice {
 public:
  explicit RecordingDevice(DeviceSide side) : side_(side) {
    report.capabilities = "11111111111111111110111011111";
    report.textCapability = 8;
    report.textRotation = 360;
    report.directRgb = 1;
    report.textSizeThreshold = 1.7e38f;
  }

  void execute(int opcode) override {
    GraphicsState& state = graphicsState();
    if (opcode == kOpStart && side_ == DeviceSide::Screen) state.screenInfo = report;
    if (opcode == kOpStart && side_ == DeviceSide::Hardcopy) state.hardcopyInfo = report;
    RecordedCommand command;
    command.opcode = opcode;
    command.params = deviceParams();
    if (opcode == kOpPolyline || opcode == kOpPolygonTwoColour || opcode == kOpPolygonSolid) {
      const VertexBuffers& vertices = vertexBuffers();
      const auto n = static_cast<std::size_t>(command.params.count);
      command.vertexX.assign(vertices.VertexX.begin(), vertices.VertexX.begin() + static_cast<std::ptrdiff_t>(n));
      command.vertexY.assign(vertices.VertexY.begin(), vertices.VertexY.begin() + static_cast<std::ptrdiff_t>(n));
    }
    command.prevIndex = state.prevIndex;
    command.prevRgb = state.prevRgb;
    command.prevDevColour = state.prevDevColour;
    command.curIndex = state.curIndex;
    command.curRgb = state.curRgb;
    command.curDevColour = state.curDevColour;
    command.drawMode = state.drawMode;
    command.lineType = state.lineType;
    command.penWidthScreen = state.penWidthScreen;
    command.penWidthPicture = state.penWidthPicture;
    command.hatchStyle = state.hatchStyle;
    command.clipIX0 = state.clipIX0;
    command.clipIY0 = state.clipIY0;
    command.clipIX1 = state.clipIX1;
    command.clipIY1 = state.clipIY1;
    command.destKind = state.destKind;
    command.destNumber = state.destNumber;
    command.screenOn = state.screenOn;
    command.hardcopyOpen = state.hardcopyOpen;
    command.textAngle = state.textAngle;
    command.justifyHorizontal = state.justifyHorizontal;
    command.routineName = routineName().str();
    commands.push_back(std::move(command));
  }

  std::vector<int> opcodes() const {
    std::vector<int> list;
    for (const RecordedCommand& command : commands) list.push_back(command.opcode);
    return list;
  }

  // The commands with this opcode, in order.
  std::vector<RecordedCommand> withOpcode(int opcode) const {
    std::vector<RecordedCommand> found;
    for (const RecordedCommand& command : commands) {
      if (command.opcode == opcode) found.push_back(command);
    }
    return found;
  }

  void clear() { commands.clear(); }

  std::vector<RecordedCommand> commands;
  DeviceInformation report;  // what the device answers at opcode 1 (screen and hardcopy sides)

 private:
  DeviceSide side_;
};

// Devices of the given kinds (recording devices made for their side) installed on the screen and
// hardcopy paths, a recording device as the picture recorder, for the object's lifetime.
template <class ScreenDevice, class HardcopyDevice>
class InstalledDevices {
 public:
  InstalledDevices() : saved_(graphicsDevices()) { graphicsDevices() = {&screen, &recorder, &hardcopy}; }
  ~InstalledDevices() { graphicsDevices() = saved_; }
  InstalledDevices(const InstalledDevices&) = delete;
  InstalledDevices& operator=(const InstalledDevices&) = delete;

  void clear() {
    screen.clear();
    recorder.clear();
    hardcopy.clear();
  }

  ScreenDevice screen{DeviceSide::Screen};
  RecordingDevice recorder{DeviceSide::Recorder};
  HardcopyDevice hardcopy{DeviceSide::Hardcopy};

 private:
  GraphicsDevices saved_;
};

using RecordingDevices = InstalledDevices<RecordingDevice, RecordingDevice>;

}  // namespace orva::testing_support
