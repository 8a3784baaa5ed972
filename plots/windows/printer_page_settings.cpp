/*
 * Copies four page settings between SettingsCommon and the selected hardcopy driver. Both
 * directions walk the same pointer list, so a setting goes out and comes back under one option
 * number.
 */
#include "plots/windows/printer_page_settings.h"

#include "data/settings_common.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <array>

namespace orva {
namespace {

constexpr int kOptionsAnswerCode = 4;   // WDialogInfo: the answer of the options dialog
constexpr int kOptionInfoOffset = 100;  // IGrHardCopyInfo gives option k under 100 + k

// The order is the mapping: element 0 is option 1, so reordering the list would swap settings.
std::array<int*, 4> pageSettings() {
  SettingsCommon& settings = settingsCommon();
  return {&settings.IPRWIDTH, &settings.IPRHEIGHT, &settings.IPRXSHIFT, &settings.IPRYSHIFT};
}

}  // namespace

void putPrinterPageSettings() {
  const std::array<int*, 4> settings = pageSettings();
  for (int code = 1; code <= 4; ++code) IGrHardCopyOption(code, *settings[static_cast<std::size_t>(code - 1)]);
}

bool printerPageSetUp() {
  WHardcopyOptions();
  // Leaves before any kept word is written.
  if (WDialogInfo(kOptionsAnswerCode) != 1) return false;
  const std::array<int*, 4> settings = pageSettings();
  // Code 2, for example, reads info 102 into IPRHEIGHT.
  for (int code = 1; code <= 4; ++code) {
    *settings[static_cast<std::size_t>(code - 1)] = IGrHardCopyInfo(kOptionInfoOffset + code);
  }
  return true;
}

}  // namespace orva
