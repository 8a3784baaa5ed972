// File > Open on an X server with a database file named in Latin-1 ("S\xFCd.OVP", which Qt cannot
// spell and leaves out of its own list) beside the examples: the program's open dialog lists it
// below Qt's list, as Windows-1252 ("Süd.OVP"), and the name chosen there opens the file, the
// database named by its bytes. The dialog is photographed while it is shown
// (tests/support/x_server.h). ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/x_server.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kLatin1OpenVariable = "ORVA_X11_LATIN1_FILE_OPEN";
constexpr const char* kLatin1OpenScreenshot = "open_dialog_latin1_name.png";

TEST(Latin1FileOpenOnX11, TheOpenDialogListsTheFileAndItOpens) {
  testing_support::expectScreenshotsFromXServer("Latin1FileOpenOnX11.TheOpenDialogListsTheFileAndItOpens",
                                                kLatin1OpenVariable, {kLatin1OpenScreenshot});
}

// The child half: 0 when the dialog listed the file, was photographed and the file opened, else
// the step that failed.
int openTheLatin1Database(const std::filesystem::path& folder) {
  const std::string latin1 = "S\xFC" "d.OVP";
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder / latin1);
  testing_support::ExamplesOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  // File > Open is greyed while the database's profile is open: its window goes first.
  testing_support::sendMessage(shell, EvClose, stateCommon().ProfileWindow);
  testing_support::letTheServerPaint();
  platform::SeenDialog seen;
  bool photographed = false;
  platform::answerNextFileDialog((folder / latin1).string(), &seen, [&] {
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(folder / kLatin1OpenScreenshot);
  });
  if (!platform::simulateMenuChoice(*windowSlot(kRootWindow).native, testing_support::kFileOpen)) return 2;
  shell.HandleWaitingMessages();
  if (seen.namesOutsideUtf8 != std::vector<std::string>{latin1}) return 3;
  if (!photographed) return 4;
  if (shell.Database.DatabaseName.trimmed() != "S\xFC" "d" || shell.Database.NumSoundings != 7) return 5;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kLatin1OpenChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kLatin1OpenVariable, openTheLatin1Database));

}  // namespace
}  // namespace orva
