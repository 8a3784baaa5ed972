// File > Import > USF Data File on an X server, photographed (tests/support/x_server.h): the
// "Choose MT Rotation" dialog as the import presets it at first (Invariant), then the station map
// with the writer-made sample's three soundings after the import. Skipped where Xvfb is not
// installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr const char* kScreenshotVariable = "ORVA_X11_USF_IMPORT_SCREENSHOTS";
constexpr const char* kRotationScreenshot = "usf_mt_rotation.png";
constexpr const char* kMapScreenshot = "usf_map_after_import.png";
constexpr const char* kSampleName = "SAMPLE.USF";
constexpr int kUsfImportCommand = 40110;
using testing_support::kRotationDialog;
using testing_support::kInvariantButton;
constexpr int kRotationOk = 1;

TEST(UsfImportOnX11, TheRotationDialogAndTheMapAfterTheImportArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "UsfImportOnX11.TheRotationDialogAndTheMapAfterTheImportArePhotographed", kScreenshotVariable,
      {kRotationScreenshot, kMapScreenshot});
}

// The child half; its status names the step that failed.
int photographUsfImport(const std::filesystem::path& folder) {
  std::filesystem::copy_file(std::filesystem::absolute("fixtures/usf/writer_made.USF"), folder / kSampleName);
  testing_support::prepareProgramIn(folder);
  Shell shell;
  if (!shell.StartUp()) return 10;
  shell.HandleWaitingMessages();

  // The dialog as the first import shows it, left open to be photographed.
  WDialogLoad(kRotationDialog);
  WDialogPutRadioButton(kInvariantButton);
  WDialogShow(-1, -1, 0, kDialogModeless);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kRotationScreenshot)) return 11;
  WDialogUnload();

  MessageBoxScript boxes;
  boxes.answer(kAnswerNo);  // "Load Central Loop data as Fixed Loop?"
  DialogScript dialogs;
  dialogs.next().press(kRotationOk);
  StandardDialogScript files;
  files.chooseFiles({(folder / kSampleName).string()});
  testing_support::sendMessage(shell, EvMenu, kRootWindow, kUsfImportCommand);
  if (shell.Database.NumSoundings != 3 || shell.Cancelled) return 12;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kMapScreenshot)) return 13;

  // Leaving: the changed database is not saved.
  dialogs.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kUsfImportChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kScreenshotVariable, photographUsfImport));

}  // namespace
}  // namespace orva
