// The grid editor on an X server: Xvfb is started, this test program runs again on it (its child
// half, below), opens a grid editor window on a conductivity-meter export and photographs it, pages
// it to its last row by Page Down and photographs it again, then shows the dialogs of its commands (Find, Goto Cell, Goto Row, Sort, Print, Save As HTML) and the
// page set-up behind Print, each photographed while it waits and then cancelled. Skipped where
// Xvfb is not installed.

#include "tests/dialogs/dialog_photographs.h"
#include "tests/dialogs/grid_editor_fixture.h"
#include "tests/support/grid_keys.h"
#include "tests/support/sample_lines.h"
#include "toolkit/grid/grid_editor_commands.h"
#include "toolkit/hardcopy/page_setup.h"

#include <gtest/gtest.h>

#include <array>

namespace orva {
namespace {

constexpr const char* kGridEditorScreenshotVariable = "ORVA_X11_GRID_EDITOR_SCREENSHOTS";

TEST(GridEditorOnX11, TheWindowAndTheDialogsOfItsCommandsArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "GridEditorOnX11.TheWindowAndTheDialogsOfItsCommandsArePhotographed", kGridEditorScreenshotVariable,
      {"grid_editor_window.png", "grid_editor_paged.png", "grid_editor_32106.png", "grid_editor_32107.png", "grid_editor_32108.png",
       "grid_editor_32109.png", "grid_editor_32112.png", "grid_editor_32114.png", "grid_editor_32010.png"},
      1000);
}

int openTheEditorAndPhotographIt(const std::filesystem::path& folder) {
  const std::string harness = testing_support::harnessResourceText();
  std::vector<EmbeddedFile> files(programResources().begin(), programResources().end());
  files.push_back({"grid_editor_harness.rc", harness});
  installResources(files);
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 10, 10, 300, 200, 0);
  WDialogLoad(testing_support::kHarnessDialog);
  WGridRows(testing_support::kTemplateGrid, 30);
  int window = -1;
  WindowOpenChild(window, kDefaultWindowFlags | kWindowStatusBar, 40, 40, 760, 420, 0, {}, 0, "Stations");
  WDialogSelect(testing_support::kHarnessDialog);
  int status = -1;
  int mode = 2;
  const std::string sample = (testing_support::samplesFolder() / "coverCrop.csv").string();
  MessageBoxScript boxes;  // its last station's "NaN" gives the letters' box
  boxes.answer(kAnswerOk);
  WGridWindowOpen(status, testing_support::kTemplateGrid, mode, 0, testing_support::kResizableWithHeadings, -1, -1,
                  sample, {});
  GridEditorRecord* record = gridEditorRecord(window);
  if (status != kGridEdOpened || record == nullptr) return 2;
  YYGridWindowLoop(window);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "grid_editor_window.png")) return 3;
  platform::NativeGrid& grid = gridEditorGrid(*record)->native;
  const auto firstRow = [window] {
    YYWINSEL(window, 1);
    return WGridQuery(0, 9);
  };
  testing_support::pressWhileItScrolls(grid, platform::GridKey::PageDown, firstRow);
  if (firstRow() + gridEditorGrid(*record)->record.pageRows <= WGridQuery(0, 3)) return 4;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "grid_editor_paged.png")) return 5;

  struct CommandDialog {
    int dialog;
    int command;
  };
  const std::array<CommandDialog, 6> dialogs{{{32106, kGridEdFind},
                                              {32107, kGridEdGotoCell},
                                              {32108, kGridEdGotoRow},
                                              {32109, kGridEdSort},
                                              {32112, kGridEdPrint},
                                              {32114, kGridEdSaveHtml}}};
  int step = 10;
  for (const CommandDialog& d : dialogs) {
    const std::string file = "grid_editor_" + std::to_string(d.dialog) + ".png";
    if (!testing_support::photographWhileShown(d.dialog, folder / file, [&] {
          gridEditorCommand(*record, d.command);
          return true;
        })) {
      return step;
    }
    ++step;
  }
  if (!testing_support::photographWhileShown(kPageSetupDialog, folder / "grid_editor_32010.png", [] {
        runGridPageSetup(2, 2);
        return true;
      })) {
    return step;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kGridEditorChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kGridEditorScreenshotVariable, openTheEditorAndPhotographIt));

}  // namespace
}  // namespace orva
