/*
 * Holds the steps and helpers common to the vector drivers. Selection stores the options, the
 * device report and the driver's identity in the shared graphics and hardcopy state. The scales
 * are computed later from options 1 and 2, so they must be set again when those options or the
 * surface size change.
 */
#include "toolkit/hardcopy/vector_drivers.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

constexpr float kNeverStrokedTextSize = 1.7e38f;

// A page of 640 on a surface 1280 wide gives 0.5; a width of 0 gives 640 instead of a division by
// zero.
float perDeviceUnit(int pageSize, float deviceSize) {
  const auto page = static_cast<float>(pageSize);
  return deviceSize > 0.0f ? page / deviceSize : page;
}

}  // namespace

void selectVectorDriver(int code, std::span<const std::pair<int, int>> options, std::string_view defaultName,
                        bool printable) {
  YYHardcopyDefaults();
  // Runs after the defaults, which would otherwise overwrite these values; if an option is listed
  // twice, the later value wins.
  for (const auto& [option, value] : options) hardcopyOption(option) = value;
  DeviceInformation report;
  report.capabilities = "00000111111111100010011011110";
  report.colourCount = 256;
  report.textCapability = 8;
  report.textRotation = 360;
  report.platformWord = 2;
  report.directRgb = 1;
  report.wholeStringText = 1;
  report.wholeProportionalText = 1;
  report.textSizeThreshold = kNeverStrokedTextSize;
  // The report replaces the old one whole, so nothing of the previously selected device stays
  // behind.
  graphicsState().hardcopyInfo = report;
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PrintCommandAllowed = printable ? 1 : 0;
  hardcopy.DefaultFileName = defaultName;
  hardcopy.DriverCode = code;
}

void setVectorScales() {
  const GraphicsState& s = graphicsState();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.ScaleX = perDeviceUnit(hardcopyOption(1), s.surfaceMaxX);
  hardcopy.ScaleY = perDeviceUnit(hardcopyOption(2), s.surfaceMaxY);
}

bool openVectorOutput() {
  YYPlotFileOpen(kPlotFileSlot);
  if (outputFailed() == 0) return true;
  graphicsState().hardcopyOpen = 0;
  return false;
}

std::size_t polygonVertexCount() {
  const VertexBuffers& v = vertexBuffers();
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge unsigned
  // number.
  const auto count = static_cast<std::size_t>(std::max(deviceParams().count, 0));
  return std::min({count, v.VertexX.size(), v.VertexY.size()});
}

std::string blankedControls(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = ' ';
  }
  return result;
}

}  // namespace orva
