#pragma once
// Recording devices for tests of everything that draws: each records the opcodes it receives
// with the parameter block, the vertices of shapes and the state fields that matter, so tests
// compare command sequences. RecordingDevices installs one on each path (screen, picture
// recorder, hardcopy) for its lifetime.
//
// The hardcopy form is a hardcopy driver (toolkit/hardcopy/driver_table.h) installed at a device
// code, the selected one unless another is given: it answers the probe with its code; its full
// selection resets the shared option defaults and installs its report, DriverCode,
// DefaultFileName and PrintCommandAllowed; drawing sets PageDirty and a page clears it; with
// writesOpcodes it opens its output at the start of a document and writes each opcode it receives
// there as a text record ("opcode 2"), closing it at the end.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <string>
#include <string_view>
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
  float textCellWidth = 0.0f, textCellHeight = 0.0f;  // the cell text is sent with, device units
  int justifyHorizontal = 0;
  std::string routineName;
};

// Whether two recorded commands are the same drawing: opcode, parameter block, vertices, colour,
// line type, hatch, draw mode, clipping and the text's angle, cell and justification.
inline bool sameRecordedCommand(const RecordedCommand& a, const RecordedCommand& b) {
  const DeviceParams& p = a.params;
  const DeviceParams& q = b.params;
  return a.opcode == b.opcode && p.ix == q.ix && p.iy == q.iy && p.x == q.x && p.y == q.y && p.code == q.code &&
         p.count == q.count && p.text.view() == q.text.view() && a.vertexX == b.vertexX && a.vertexY == b.vertexY &&
         a.curIndex == b.curIndex && a.curRgb == b.curRgb && a.lineType == b.lineType && a.hatchStyle == b.hatchStyle &&
         a.drawMode == b.drawMode && a.clipIX0 == b.clipIX0 && a.clipIY0 == b.clipIY0 && a.clipIX1 == b.clipIX1 &&
         a.clipIY1 == b.clipIY1 && a.textAngle == b.textAngle && a.textCellWidth == b.textCellWidth &&
         a.textCellHeight == b.textCellHeight && a.justifyHorizontal == b.justifyHorizontal;
}

// The position of the first command in which two call logs differ; the shorter log's length when
// one is the start of the other; -1 when they are the same drawing.
inline int firstDifference(const std::vector<RecordedCommand>& a, const std::vector<RecordedCommand>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (!sameRecordedCommand(a[k], b[k])) return static_cast<int>(k);
  }
  return a.size() == b.size() ? -1 : static_cast<int>(n);
}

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
    // A recording screen makes its fonts as asked: no text floor widens them.
    if (opcode == kOpFont && side_ == DeviceSide::Screen) state.screenTextWidening = 1.0f;
    if (side_ == DeviceSide::Hardcopy) actAsDriver(opcode);
    // Recorded in place: a drawing of cells sends hundreds of thousands of commands.
    RecordedCommand& command = commands.emplace_back();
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
    command.textCellWidth = state.textCellWidth;
    command.textCellHeight = state.textCellHeight;
    command.justifyHorizontal = state.justifyHorizontal;
    command.routineName = routineName().str();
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
  // The hardcopy form.
  int deviceCode = 0;            // the code it is installed at
  int printCommandAllowed = 0;   // installed at its full selection
  std::string defaultFileName;   // likewise
  bool writesOpcodes = false;    // writes the opcodes it receives to its output file

 private:
  static bool draws(int opcode) {
    return opcode == kOpLine || (opcode >= kOpEllipseTwoColour && opcode <= kOpPolygonSolid) || opcode == kOpText ||
           opcode == kOpPolyline || opcode == kOpShadedPolygon;
  }

  void actAsDriver(int opcode) {
    DeviceParams& params = deviceParams();
    HardcopyState& hardcopy = hardcopyState();
    if (opcode == kOpStart && params.count == kProbeCount) {
      params.count = deviceCode;
      return;
    }
    if (opcode == kOpStart) {
      YYHardcopyDefaults();
      graphicsState().hardcopyInfo = report;
      hardcopy.DriverCode = deviceCode;
      hardcopy.DefaultFileName = defaultFileName;
      hardcopy.PrintCommandAllowed = printCommandAllowed;
      return;
    }
    if (draws(opcode)) hardcopy.PageDirty = true;
    if (opcode == kOpEndPage) hardcopy.PageDirty = false;
    if (!writesOpcodes) return;
    if (opcode == kOpBegin && params.code > 0) {
      YYPlotFileOpen(kPlotFileSlot);
      if (outputFailed() != 0) graphicsState().hardcopyOpen = 0;
    }
    const std::string record = "opcode " + std::to_string(opcode);
    YYPROU(kPlotFileSlot, record, static_cast<int>(record.size()));
    if (opcode == kOpEndHardcopy) YYPlotFileClose(kPlotFileSlot);
  }

  DeviceSide side_;
};

// A hardcopy driver installed at a device code for the object's lifetime.
class InstalledHardcopyDriver {
 public:
  InstalledHardcopyDriver(int code, RecordingDevice& driver) : code_(code) {
    driver.deviceCode = code;
    replaced_ = installHardcopyDriver(code, &driver);
  }
  ~InstalledHardcopyDriver() { installHardcopyDriver(code_, replaced_); }
  InstalledHardcopyDriver(const InstalledHardcopyDriver&) = delete;
  InstalledHardcopyDriver& operator=(const InstalledHardcopyDriver&) = delete;

 private:
  int code_;
  GraphicsDevice* replaced_ = nullptr;
};

// Devices of the given kinds (recording devices made for their side) installed on the screen and
// hardcopy paths, a recording device as the picture recorder, for the object's lifetime.
template <class ScreenDevice, class HardcopyDevice>
class InstalledDevices {
 public:
  InstalledDevices() : saved_(graphicsDevices()) {
    graphicsDevices() = {&screen, &recorder, &driverDispatchDevice()};
    graphicsState().screenTextWidening = 1.0f;
  }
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

  // Selects the recording hardcopy driver afresh (its report changed) and starts a hardcopy on it.
  void openHardcopy(std::string_view output = "F") {
    IGrDriverSelect(kOpStart, hardcopy.deviceCode);
    IGrHardCopy(output);
  }

 private:
  GraphicsDevices saved_;
  InstalledHardcopyDriver installed_{hardcopyState().DeviceCode, hardcopy};
};

using RecordingDevices = InstalledDevices<RecordingDevice, RecordingDevice>;

}  // namespace orva::testing_support
