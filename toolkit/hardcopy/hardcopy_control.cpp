/*
 * Starts, closes and resets hardcopies by sending opcodes to the selected driver. Arguments and
 * answers travel in the shared DeviceParams, which are filled in before the opcode that reads
 * them. IGrHardCopy closes the previous hardcopy, then either runs the pending print command or
 * starts a new output; the reset takes the same path before it selects the driver again. Joining
 * installs the driver dispatch and the reset in the graphics layer.
 */
#include "toolkit/hardcopy/hardcopy_control.h"

#include "base/fixed_text.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/grid/grid_print_settings.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/grid_page_setup.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/print_command.h"

#include <utility>

namespace orva {

namespace {

constexpr int kNoOptionLetter = ' ';  // opcode 20's code when the page break names no option
constexpr int kCloseOfHardcopy = 1;   // opcode 20's count when the hardcopy closes
constexpr int kNewDocument = 1;       // opcode 18's code from IGrHardCopy

// The page is ended before the hardcopy, and only when something was drawn on it. The open flag is
// cleared last, after both opcodes have gone through the gate.
void closeHardcopy() {
  DeviceParams& params = deviceParams();
  if (hardcopyState().PageDirty) {
    params.code = kNoOptionLetter;
    params.count = kCloseOfHardcopy;
    YYHardCopyGate(kOpEndPage);
  }
  YYHardCopyGate(kOpEndHardcopy);
  graphicsState().hardcopyOpen = 0;
}

// The length must be exactly 1: "S " with a trailing blank is taken as a file name.
bool isPrintLetter(std::string_view cmd) { return cmd.size() == 1 && (cmd[0] == 'S' || cmd[0] == 's'); }

// A name with a print command: " @ " in it, its end counting as a blank.
bool holdsPrintCommand(const std::string& name) { return (name + ' ').find(" @ ") != std::string::npos; }

// An index of -1 marks a colour known only by its RGB value; the nearest palette entry is stored
// in its place. Other indices are kept.
void resolveIndex(std::int32_t& index, std::int32_t rgb) {
  if (index == -1) YYNearestColour(rgb, index);
}

// Steps 6 to 10 of a start: the page aspect, the text scaled to the new device, the colours, no
// pen position, and the current attributes sent to the driver.
void startWithCurrentAttributes() {
  HardcopyState& hardcopy = hardcopyState();
  GraphicsState& s = graphicsState();
  YYPageAspect();
  YYTextRescale();
  // The colour count of the hardcopy device is taken over only while no screen is on.
  if (s.screenOn == 0) s.deviceColours = s.hardcopyInfo.colourCount;
  resolveIndex(s.prevIndex, s.prevRgb);
  resolveIndex(s.curIndex, s.curRgb);
  hardcopy.PenX = hardcopy.PenY = kNoPenPosition;
  // These opcodes carry no new values: they make the driver pick up attributes that were set
  // before it was started.
  for (const int opcode : {int{kOpPenWidth}, int{kOpLineType}, kLineJoinOpcode, kLineCapOpcode, int{kOpClip}, int{kOpFont},
                           int{kOpColour}}) {
    YYHardCopyGate(opcode);
  }
}

void startHardcopy(std::optional<std::string_view> cmd, std::optional<std::string_view> title) {
  HardcopyState& hardcopy = hardcopyState();
  DeviceParams& params = deviceParams();
  // The probe value shows whether a driver answered: if the count is unchanged after the dispatch,
  // there is none, and the start ends here without opening anything.
  params.count = kProbeCount;
  YYDriverDispatch(kOpStart);
  if (params.count == kProbeCount) return;
  std::string output = hardcopy.DefaultFileName;
  // The count tells the driver where the name came from: 1 for its default file name, 0 for a name
  // given by the caller. A blank cmd counts as not given.
  params.count = 1;
  if (cmd.has_value() && textLength(*cmd) > 0) {
    output = std::string(cmd->substr(0, static_cast<std::size_t>(textLength(*cmd))));
    params.count = 0;
  }
  if (hardcopy.PrintCommandAllowed != 0 && holdsPrintCommand(output)) {
    // Without a spool file the start ends before the hardcopy is marked open. Otherwise the whole
    // name is kept as the command and the output is redirected to the spool file.
    if (!YYSpoolFile()) return;
    hardcopy.PrintCommand = std::move(output);
    output = hardcopy.SpoolFileName;
  }
  hardcopy.OutputFileName = output;
  toolkitState().hardcopyFileName = output;
  params.text.assign(output);
  params.ix[0] = title.has_value() ? 1 : 0;
  if (title.has_value()) hardcopy.Title.assign(*title);
  // The flag is set before the begin opcode and tested after it, so a begin that clears it stops
  // the start before any attribute is sent.
  graphicsState().hardcopyOpen = 1;
  params.code = kNewDocument;
  YYHardCopyGate(kOpBegin);
  if (graphicsState().hardcopyOpen == 0) return;
  startWithCurrentAttributes();
}

}  // namespace

void IGrHardCopy(std::optional<std::string_view> cmd, std::optional<std::string_view> title) {
  setRoutineName("IGrHardCopy");
  // Closing comes first for "S" too, so that the spool file is finished before the print command
  // reads it.
  closeHardcopy();
  if (cmd.has_value() && isPrintLetter(*cmd)) {
    YYPrintPending();
    return;
  }
  startHardcopy(cmd, title);
}

void YYHardcopyDefaults() {
  constexpr std::pair<int, int> kDefaults[] = {{6, 0},    {7, 0},      {8, 1},   {9, 5},   {10, 0},  {11, 0},
                                               {17, 0},   {101, 80},   {102, 60}, {103, 1}, {104, 999999},
                                               {105, 1},  {106, 0},    {107, 0},  {108, 8}, {109, 0}};
  // Options not in the list keep their values.
  for (const auto& [code, value] : kDefaults) hardcopyOption(code) = value;
}

void YYHardcopyReset(bool keepOptions) {
  HardcopyState& hardcopy = hardcopyState();
  // With the flag cleared first, the close made by IGrHardCopy sends no end-of-page opcode.
  hardcopy.PageDirty = false;
  IGrHardCopy("S");
  const bool keep = keepOptions && hardcopy.DriverCode != 0;
  // Options and file name are copied before the options are cleared and the driver is started
  // again, as both steps may overwrite them.
  const HardcopyOptions saved = hardcopyOptions();
  const std::string savedName = hardcopy.DefaultFileName;
  DeviceParams& params = deviceParams();
  // The driver sees the code during this one dispatch; it is set back to 0 right after, so that
  // later opcodes do not find it.
  params.code = keep ? kKeepSettingsCode : 0;
  params.count = 0;
  hardcopyOptions().options.fill(0);
  YYDriverDispatch(kOpStart);
  params.code = 0;
  if (!keep) return;
  hardcopy.DefaultFileName = savedName;
  // Option codes count from 1 and the array from 0, hence code - 1.
  for (int code = 1; code <= kHardcopyOptionCount; ++code) IGrHardCopyOption(code, saved.options[static_cast<std::size_t>(code - 1)]);
  for (int k = 0; k < kHardcopyExtraOptionCount; ++k) {
    IGrHardCopyOption(kFirstExtraOption + k, saved.extraOptions[static_cast<std::size_t>(k)]);
  }
}

namespace {

// The fourth digit of the selected printer type's descriptor.
int printerTypeFourthDigit() {
  const int type = hardcopyState().types.printerType;
  if (type < kFirstPrinterType || type > kLastPrinterType) return 0;
  const std::string_view descriptor = printerTypes()[static_cast<std::size_t>(type - kFirstPrinterType)].descriptor;
  return descriptor.size() > 3 && descriptor[3] >= '0' && descriptor[3] <= '9' ? descriptor[3] - '0' : 0;
}

}  // namespace

void joinHardcopyLayer() {
  graphicsDevices().hardcopy = &driverDispatchDevice();
  setHardcopyReset(YYHardcopyReset);
  setGridPageSetupRunner(YYGridPageSetup);
  // The three hooks above are simply set again on a second call, but the selections below would
  // replace the user's, so a printer type already chosen ends the call.
  if (hardcopyState().types.printerType != 0) return;  // selected before
  const ToolkitState& toolkit = toolkitState();
  YYPrinterSelect(toolkit.printerType);
  YYPlotterSelect(toolkit.plotterType);
  YYHpgl2Select(toolkit.hpgl2Type);
  // Comes after YYPrinterSelect because the digit is read from the printer type selected by then.
  YYPrintImageDefaults(0, printerTypeFourthDigit());
}

}  // namespace orva
