// A column file's name typed into the open dialog of File > Import > ASCII Data File > DC
// Resistivity Data, on an X server: the dialog (Qt's own) lists only the import's .DAT and .TXT
// files, and a spreadsheet's .csv file is chosen by typing its name, here with the folder it lies
// in below the one shown ("sub/line4.csv"): the file there is read. A name whose file is not there
// is refused naming where it was looked for, the folder typed included ("FILE NOT FOUND:
// sysr8.txt" said neither). The program's own dialogs are answered by script; the file dialog is
// photographed as it opens (tests/support/x_server.h). ORVA_X11_KEEP names a folder that keeps the
// screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kTypedNameVariable = "ORVA_X11_TYPED_FILE_NAME";
constexpr const char* kDialogScreenshot = "column_file_dialog.png";

TEST(TypedFileNameOnX11, ACsvFileTypedWithItsFolderIsReadAndAMissingOneIsNamedWithItsFolder) {
  testing_support::expectScreenshotsFromXServer(
      "TypedFileNameOnX11.ACsvFileTypedWithItsFolderIsReadAndAMissingOneIsNamedWithItsFolder", kTypedNameVariable,
      {kDialogScreenshot});
}

// Runs the route's import from the root window with the name typed into its file dialog; what the
// dialog showed goes to seen, and look sees it shown.
void importTyped(Shell& shell, const testing_support::ColumnImportRoute& route, const std::string& typed,
                 platform::SeenDialog& seen, const std::function<void()>& look = {}) {
  DialogScript script;
  if (stateCommon().OpenSounding > 0 && !isTrue(shell.WorkSounding.InStep)) script.next().press(testing_support::kNo);
  route.parameters(script);
  DialogScript& columns = script.whileShown(route.columnsDialog);
  for (const auto& [field, text] : route.columns) columns.type(field, text);
  columns.press(route.errorUnit).press(kDialogButtonOk);
  platform::answerNextFileDialog(typed, &seen, look);
  testing_support::sendMessage(shell, EvMenu, kRootWindow, route.command);
}

// The child half: 0 when both imports went as a person expects, else the step that failed.
int importTypedNames(const std::filesystem::path& folder) {
  const testing_support::ColumnImportRoute& route = testing_support::routeNamed("DC Schlumberger");
  std::filesystem::create_directory(folder / "sub");
  const auto fivePercent = [](int) { return 5.0f; };
  const auto unmasked = [](int) { return false; };
  testing_support::writeRouteFile(route, folder / "sub" / "line4.csv", fivePercent, unmasked);
  // Beside the database: what the dialog lists, and what it does not.
  testing_support::writeRouteFile(route, folder / "line3.txt", fivePercent, unmasked);
  testing_support::writeRouteFile(route, folder / "line3.csv", fivePercent, unmasked);
  testing_support::ExamplesOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  testing_support::sendMessage(shell, EvClose, stateCommon().ProfileWindow);

  platform::SeenDialog seen;
  bool photographed = false;
  importTyped(shell, route, "sub/line4.csv", seen, [&] {
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(folder / kDialogScreenshot);
  });
  if (!photographed) return 2;
  if (seen.filters != std::vector<std::string>{"Flat ASCII Resistivity Data File (*.DAT *.TXT *.dat *.txt)"}) return 3;
  if (!program.boxes().shown().empty()) return 4;
  if (shell.WorkSounding.SoundingName.trimmed() != "line4" || shell.WorkSounding.NumPoints != testing_support::kRoutePoints) {
    return 5;
  }

  // The dialog opens in the folder of the file chosen last.
  importTyped(shell, route, "nosuch/line4.csv", seen);
  const std::filesystem::path missing = std::filesystem::canonical(folder / "sub") / "nosuch" / "line4.csv";
  if (program.boxes().shown().size() != 1 || program.boxes().shown()[0].text != "FILE NOT FOUND: " + missing.string()) {
    return 6;
  }
  if (shell.WorkSounding.SoundingName.trimmed() != "line4") return 7;
  DialogScript leaving;
  for (int k = 0; k < 2; ++k) leaving.next().press(testing_support::kNo);  // nothing saved at the exit
  return testing_support::leaveProgram(shell) == 0 ? 0 : 8;
}

[[maybe_unused]] ::testing::Environment* const kTypedNameChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kTypedNameVariable, importTypedNames));

}  // namespace
}  // namespace orva
