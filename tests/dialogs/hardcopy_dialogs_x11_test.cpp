// The hardcopy dialogs on an X server: Xvfb is started, this test program runs again on it (its
// child half, below) and shows the PostScript master dialog, the page set-up with its preview in
// portrait and in landscape, and every driver's options dialog through their routines, each
// photographed while it waits and then cancelled. Skipped where Xvfb is not installed.

#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace orva {
namespace {

constexpr const char* kHardcopyScreenshotVariable = "ORVA_X11_HARDCOPY_SCREENSHOTS";

TEST(HardcopyDialogsOnX11, TheMasterDialogThePageSetUpAndEveryDriverDialogArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "HardcopyDialogsOnX11.TheMasterDialogThePageSetUpAndEveryDriverDialogArePhotographed", kHardcopyScreenshotVariable,
      {"hardcopy_32098.png", "page_setup_portrait.png", "page_setup_landscape.png", "hardcopy_32001.png",
       "hardcopy_32002.png", "hardcopy_32003.png", "hardcopy_32006.png", "hardcopy_32008.png", "hardcopy_32009.png",
       "hardcopy_32011.png", "hardcopy_32012.png", "hardcopy_32021.png", "hardcopy_32022.png", "hardcopy_32023.png",
       "hardcopy_32024.png", "hardcopy_32025.png"},
      1000);
}

// Options that drivers still to come would install: a page, a line width and their formats.
void setOptionsOfADriverToCome() {
  hardcopyOption(1) = 640;
  hardcopyOption(2) = 480;
  hardcopyOption(8) = 1;
  hardcopyOption(9) = 5;
  hardcopyOption(21) = 3;
  hardcopyOption(23) = 8;
  hardcopyOption(26) = 3;
}

// A printer type whose family the dialog serves, selected.
void selectPrinterFamilyOf(int dialog) {
  for (int type = kFirstPrinterType; type <= kLastPrinterType; ++type) {
    if (type == kUnofferedPrinterType) continue;
    YYPrinterSelect(type);
    if (driverDialogOf(kPrinterFileDevice) == dialog) return;
  }
}

int photographPageSetUp(const std::filesystem::path& file, int landscape) {
  PageGeometry page;
  page.paperWidth = landscape != 0 ? 29700 : 21000;
  page.paperHeight = landscape != 0 ? 21000 : 29700;
  page.left = 2000;
  page.top = 1500;
  page.pageWidth = page.paperWidth - 4000;
  page.pageHeight = page.paperHeight - 3000;
  page.landscape = landscape;
  YYPaperSet(9, -1);
  return testing_support::photographWhileShown(kPageSetupDialog, file, [&] {
           int result = -1;
           YYPageSetupHook(page, 2, result);
           return result == 0;
         })
             ? 0
             : 3;
}

int showTheDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 10, 10, 400, 300, 0);
  IGrDriverSelect(1, kPostScriptDevice);
  hardcopyState().DefaultFileName = "plot.ps";
  if (!testing_support::photographWhileShown(kMasterDialog, folder / "hardcopy_32098.png", [] {
        WHardcopyOptions(3);
        return WDialogInfo(4) == 0;
      })) {
    return 2;
  }
  if (const int status = photographPageSetUp(folder / "page_setup_portrait.png", 0); status != 0) return status;
  if (const int status = photographPageSetUp(folder / "page_setup_landscape.png", 1); status != 0) return status + 1;
  struct DriverDialog {
    int dialog;
    int device;  // a built driver selected for its defaults; 0 the options of a driver to come
    int mode;
  };
  const std::array<DriverDialog, 13> dialogs{{{32001, kHpglDevice, 1},
                                              {32002, kPostScriptDevice, 1},
                                              {32003, kSvgDevice, 3},
                                              {32006, 0, 3},
                                              {32008, kDxfDevice, 3},
                                              {32009, kCgmDevice, 3},
                                              {32011, 0, 3},
                                              {32012, 0, 1},
                                              {32021, 0, 1},
                                              {32022, 0, 1},
                                              {32023, 0, 1},
                                              {32024, 0, 1},
                                              {32025, 0, 1}}};
  int step = 10;
  for (const DriverDialog& d : dialogs) {
    if (d.device != 0) {
      IGrDriverSelect(1, d.device);
    } else {
      setOptionsOfADriverToCome();
      selectPrinterFamilyOf(d.dialog);
    }
    std::string name = d.dialog == 32006 ? "plot.png" : d.dialog == 32011 ? "plot.emf" : hardcopyState().DefaultFileName;
    const std::string file = "hardcopy_" + std::to_string(d.dialog) + ".png";
    if (!testing_support::photographWhileShown(d.dialog, folder / file,
                                               [&] { return YYDriverOptionsDialog(2, name, d.dialog, d.mode, 0) == 0; })) {
      return step;
    }
    ++step;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kHardcopyDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kHardcopyScreenshotVariable, showTheDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
