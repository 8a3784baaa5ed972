// File > Import > XYZ Data File > Frequency EM Data on an X server, photographed
// (tests/support/x_server.h): the "File Import Progress" dialog as the reader shows it halfway
// through the MaxMin survey's line, then the station map with the survey's profile after the
// import. Skipped where Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the
// screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/settings_common.h"
#include "tests/support/xyz_survey_columns.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr const char* kXyzScreenshotVariable = "ORVA_X11_XYZ_IMPORT_SCREENSHOTS";
constexpr const char* kXyzProgressScreenshot = "xyz_import_progress.png";
constexpr const char* kXyzMapScreenshot = "xyz_map_after_import.png";
constexpr const char* kXyzSampleName = "example.xyz";
constexpr int kXyzFemImportCommand = 40120;
constexpr int kXyzNewFemDialog = 128;

TEST(XyzImportOnX11, TheProgressDialogAndTheMapAfterTheImportArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "XyzImportOnX11.TheProgressDialogAndTheMapAfterTheImportArePhotographed", kXyzScreenshotVariable,
      {kXyzProgressScreenshot, kXyzMapScreenshot});
}

// The child half; its status names the step that failed.
int photographXyzImport(const std::filesystem::path& folder) {
  std::filesystem::copy_file(std::filesystem::absolute("fixtures/samples/example.xyz"), folder / kXyzSampleName);
  testing_support::prepareProgramIn(folder);
  Shell shell;
  if (!shell.StartUp()) return 10;
  shell.HandleWaitingMessages();

  // The dialog as the reader shows it on the survey's line, halfway through the file.
  WDialogLoad(kXyzProgressDialog);
  WDialogRangeProgressBar(kXyzProgressBar, 0, 119);
  WDialogPutProgressBar(kXyzProgressBar, 60, 0);
  WDialogPutString(kXyzProgressLine, "EML50");
  WDialogFieldState(2, 0);
  WDialogShow(-1, -1, 0, kDialogModeless);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kXyzProgressScreenshot)) return 11;
  WDialogUnload();

  testing_support::useMaxMinSurveyColumns();
  DialogScript dialogs;
  dialogs.whileShown(kXyzNewFemDialog).press(1056).press(1120).press(1335).press(1127).type(1125, "50").type(1126, "0").press(
      kDialogButtonOk);
  dialogs.next().press(kDialogButtonOk);  // the XYZ File Columns dialog shows the columns set above
  StandardDialogScript files;
  files.chooseFiles({(folder / kXyzSampleName).string()});
  testing_support::sendMessage(shell, EvMenu, kRootWindow, kXyzFemImportCommand);
  if (shell.Database.NumSoundings != 115 || shell.Cancelled) return 12;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kXyzMapScreenshot)) return 13;

  // Leaving: the changed database is not saved.
  DialogScript leaving;
  leaving.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kXyzImportChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kXyzScreenshotVariable, photographXyzImport));

}  // namespace
}  // namespace orva
