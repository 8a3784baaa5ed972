// File > Print in the sounding window on an X server: the program on a copy of the example database
// with Mawlamyine 1 open, its Print Selection and page set-up answered by script; the screen with
// the window photographed and the page of the PDF the print made (no print server) drawn by
// pdftoppm, for a person to lay beside each other (ORVA_X11_KEEP keeps both). Skipped where Xvfb
// is not installed.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/example_database.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

constexpr const char* kPrintedSoundingVariable = "ORVA_X11_PRINTED_SOUNDING_SCREENSHOTS";
constexpr const char* kPrintedSoundingScreen = "printed_sounding_screen.png";
constexpr const char* kPrintedSoundingPage = "printed_sounding_page";
constexpr int kFilePrintCommand = 40022;

TEST(PrintCommandOnX11, ThePrintedSoundingWindowIsPhotographedBesideItsPage) {
  expectScreenshotsFromXServer("PrintCommandOnX11.ThePrintedSoundingWindowIsPhotographedBesideItsPage",
                               kPrintedSoundingVariable, {kPrintedSoundingScreen, "printed_sounding_page.png"});
}

// The child half; its status names the step that failed.
int photographPrintedSounding(const std::filesystem::path& folder) {
  std::filesystem::copy_file(exampleDatabaseFile(), folder / "EXAMPLES.OVP");
  prepareProgramOnExamples(folder);
  Shell shell;
  if (!shell.StartUp()) return 10;
  shell.HandleWaitingMessages();
  stateCommon().OpenSounding = 1;
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  if (stateCommon().SoundingWindow <= 0) return 11;

  settingsCommon().LPGRAPH = true;
  DialogScript dialogs;
  dialogs.next().press(kDialogButtonOk);  // Print Selection
  dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  sendMessage(shell, EvMenu, stateCommon().SoundingWindow, kFilePrintCommand);
  if (printedPdfFile().empty()) return 12;
  letTheServerPaint();
  if (!photograph(folder / kPrintedSoundingScreen)) return 13;
  const ToolRun page = runTool("pdftoppm -r 60 -png -singlefile " + quoted(folder / printedPdfFile()) + " " +
                                   quoted(folder / kPrintedSoundingPage),
                               folder);
  if (page.status != 0) return 14;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kPrintedSoundingChildHalf = ::testing::AddGlobalTestEnvironment(
    new ChildHalfOnXServer(kPrintedSoundingVariable, photographPrintedSounding));

}  // namespace
}  // namespace orva
