// The EDI import's rotation dialog on an X server, photographed (tests/support/x_server.h): the
// six curves of a real file drawn in the root window (resistivities above, phases below) while
// "Choose MT Rotation" waits beside them. Skipped where Xvfb is not installed; ORVA_X11_KEEP names
// a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/mt/edi_import.h"
#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_manager.h"

namespace orva {
namespace {

constexpr const char* kEdiScreenshotVariable = "ORVA_X11_EDI_IMPORT_SCREENSHOTS";
constexpr const char* kEdiPreviewScreenshot = "edi_rotation_preview.png";
constexpr int kEdiRotationDialog = 132;

TEST(EdiImportOnX11, TheRotationDialogBesideTheSixCurvesIsPhotographed) {
  testing_support::expectScreenshotsFromXServer("EdiImportOnX11.TheRotationDialogBesideTheSixCurvesIsPhotographed",
                                                kEdiScreenshotVariable, {kEdiPreviewScreenshot});
}

// The child half; its status names the step that failed.
int photographEdiPreview(const std::filesystem::path& folder) {
  const std::filesystem::path sample = std::filesystem::absolute("fixtures/samples/mt/pb23c.edi");
  testing_support::prepareProgramIn(folder);
  Shell shell;
  if (!shell.StartUp()) return 10;
  shell.HandleWaitingMessages();

  bool photographed = false;
  platform::runInEventLoop([&photographed, &folder] {
    platform::NativeDialog* dialog = nativeDialog(kEdiRotationDialog);
    if (dialog == nullptr || !dialog->isShown() || photographed) return;
    testing_support::paintTheScreen();
    photographed = testing_support::photograph(folder / kEdiPreviewScreenshot);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  FileNameField name(sample.string());
  bool cancel = false;
  ReadEDI(shell.WorkSounding, shell.WorkTwin, name, cancel);
  if (!photographed) return 11;
  if (!cancel) return 12;
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kEdiImportChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kEdiScreenshotVariable, photographEdiPreview));

}  // namespace
}  // namespace orva
