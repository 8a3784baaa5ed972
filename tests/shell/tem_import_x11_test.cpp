// The multi-sounding TEM import on an X server, photographed (tests/support/x_server.h): the "TEM
// Data File Columns" dialog with the head of a real survey file in its preview, and the "File Import
// Progress" dialog while the import of that file (TEM Data from multi-sounding ASCII file) runs,
// taken when the import stops to ask about a dropped row. Skipped where Xvfb is not installed;
// ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/data_type.h"
#include "formats/tem/tem_xyz_import.h"
#include "shell/shell.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr const char* kTemImportScreenshotVariable = "ORVA_X11_TEM_IMPORT_SCREENSHOTS";
constexpr const char* kColumnsScreenshot = "tem_columns_dialog.png";
constexpr const char* kProgressScreenshot = "tem_import_progress.png";
constexpr int kX11ConfirmOk = 1;

TEST(TemImportOnX11, TheColumnsDialogAndTheProgressDialogArePhotographed) {
  testing_support::expectScreenshotsFromXServer("TemImportOnX11.TheColumnsDialogAndTheProgressDialogArePhotographed",
                                                kTemImportScreenshotVariable, {kColumnsScreenshot, kProgressScreenshot});
}

// A survey of the lake's gates at 400 stations (northing, easting, elevation, frequency, time in us,
// E/I in V/A) with one broken row in the middle.
std::string survey() {
  std::ifstream in("../examples/sources/met1_txt.tem");
  std::ostringstream out;
  out << "NORTHING EASTING ELEVATION FREQUENCY TIME VOLTAGE\n";
  std::string line;
  std::vector<std::string> gates;
  for (int k = 1; std::getline(in, line); ++k) {
    if (k <= 8) continue;
    std::istringstream words(line);
    std::string channel, time, value;
    if (words >> channel >> time >> value) gates.push_back(time + " " + value);
  }
  for (int station = 0; station < 400; ++station) {
    for (const std::string& g : gates) out << 10 * station << " 0 0 0 " << g << "\n";
    if (station == 200) out << 10 * station << " 0 0 0 12.5 broken\n";
  }
  return out.str();
}

int photographTheImport(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "LAKE.DAT";
  std::ofstream(file, std::ios::binary) << survey();
  testing_support::prepareProgramIn(folder);
  Shell shell;
  if (!shell.StartUp()) return 10;
  shell.HandleWaitingMessages();

  // The columns dialog as the import shows it for a coincident loop.
  FlatFile head;
  head.path.assign(file.string());
  head.bareName = "LAKE.DAT";
  std::ifstream in(file, std::ios::binary);
  head.preview.assign(kFlatPreviewBytes, ' ');
  in.read(head.preview.data(), static_cast<std::streamsize>(kFlatPreviewBytes));
  head.preview.resize(static_cast<std::size_t>(in.gcount()));
  TemXyzImportState& state = temXyzImportState();
  state.station.DataType.assign(kCoincidentLoopTEM);
  state.station.LoopSizeX = state.station.LoopSizeY = 20.3f;
  int first = 2, last = 0, feeds = 0;
  const auto columns = [&] {
    bool cancel = false;
    GTCOLSTEMS(state, first, last, head, feeds, cancel);
    return cancel;
  };
  if (!testing_support::photographWhileShown(kTemXyzColumnsDialog, folder / kColumnsScreenshot, columns)) return 11;

  // The import: the progress dialog is up when the question about the broken row comes.
  bool photographed = false;
  const MessageBoxHandler previous = setMessageBoxHandler([&](const MessageBoxRequest&) {
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(folder / kProgressScreenshot);
    return kX11ConfirmOk;
  });
  DialogScript dialogs;
  dialogs.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);
  dialogs.whileShown(kTemXyzColumnsDialog)
      .type(1277, "1").type(1275, "2").type(1281, "3").type(1571, "4").type(1222, "5").type(1223, "6")
      .press(kDialogButtonOk);
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  testing_support::sendMessage(shell, EvMenu, kRootWindow, testing_support::kImportMultiSoundingTem);
  setMessageBoxHandler(previous);
  if (!photographed) return 12;
  if (shell.Cancelled || shell.Database.NumSoundings != 400) return 13;

  DialogScript leaving;
  leaving.next().press(testing_support::kNo);
  return testing_support::leaveProgram(shell);
}

[[maybe_unused]] ::testing::Environment* const kTemImportChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kTemImportScreenshotVariable, photographTheImport));

}  // namespace
}  // namespace orva
