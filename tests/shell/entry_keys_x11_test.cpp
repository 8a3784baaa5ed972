// The data entry dialogs under a person's keyboard and mouse, on an X server (x_server.h, x_input.h):
// the program's own loop runs, and xdotool chooses File > New > Sounding in the root window's menu
// bar, clicks into the grids and buttons and types. Return and the keypad's Enter in an entry grid
// move to the cell below, whether the row is full or half filled, and never press OK (DC, TEM and
// marine TEM); OK then checks the rows and stores them. The conductivity meters' instrument table
// stands beside its entry dialog, which keeps taking clicks and typing. Only the questions the
// program asks (the parameters, the sounding's name, saving at the exit) are answered by script.
// Skipped where Xvfb or xdotool is not installed; ORVA_X11_KEEP names a folder that keeps the
// screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/real_input_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

using testing_support::clickDialogButton;
using testing_support::clickGridEditor;
using testing_support::dialogOnScreen;
using testing_support::dialogSteady;
using testing_support::gridCurrentCell;
using testing_support::gridEditorAt;
using testing_support::gridEditorOpen;
using testing_support::gridOnScreen;
using testing_support::kMenusToANewSounding;
using testing_support::LoopSteps;
using testing_support::runUntilFileExit;
using testing_support::ScriptedSession;
using testing_support::xClick;
using testing_support::xKeys;
using testing_support::xType;

constexpr const char* kReturnVariable = "ORVA_X11_ENTRY_RETURN";
constexpr const char* kTableVariable = "ORVA_X11_INSTRUMENT_TABLE";
constexpr int kReturnNewDc = 40037;
constexpr int kTableNewEmConductivity = 40088;
constexpr int kReturnNewTem = 40073;
constexpr int kReturnNewMarineTem = 40179;
constexpr int kReturnTemParameters = 163;
constexpr int kReturnCentralLoop = 1224;
constexpr int kReturnSweeps = 1234;
constexpr int kReturnTemGrid = 1235;
constexpr int kReturnMarineTemParameters = 202;
constexpr int kReturnBroadside = 1341;
constexpr int kReturnMarineTemEntry = 204;
constexpr int kReturnMarineTemGrid = 1348;
constexpr int kTableEntryDialog = 168;
constexpr int kTableEntryGrid = 1241;
constexpr int kTableSpecsButton = 1253;
constexpr int kInstrumentTableDialog = 171;
constexpr int kTableHideButton = 1252;
constexpr int kReturnScreenshotMargin = 8;

std::string cellText(int dialog, int grid) {
  const auto [column, row] = gridCurrentCell(dialog, grid);
  return std::to_string(column) + " " + std::to_string(row);
}

// What a step sees in the session: the dialog shown, the boxes and the questions so far.
std::string sessionSeen(ScriptedSession& session, int dialog) {
  return "dialog shown " + std::to_string(dialogOnScreen(dialog) != nullptr) + ", boxes " +
         std::to_string(session.boxes.shown().size()) + ", questions" + testing_support::questionsAsked(session);
}

// A DC sounding typed in: a full row left with Return, a half-filled one with the keypad's Enter,
// then OK, which finds the half-filled row, then OK again once it is full.
void dcRowsByReturn(const std::filesystem::path& folder, std::ostream& report) {
  ScriptedSession session;
  if (!session.start()) return;
  session.dialogs.next()
      .press(testing_support::kWennerButton)
      .press(testing_support::kResistivityOnlyButton)
      .press(kDialogButtonOk);
  session.dialogs.next().type(testing_support::kSoundingNameField, "BY RETURN").press(kDialogButtonOk);
  for (int k = 0; k < 2; ++k) session.dialogs.next().press(testing_support::kNo);  // nothing saved at the exit
  constexpr int dialog = testing_support::kRhoADialog;
  constexpr int grid = testing_support::kRhoAGrid;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(kRootWindow, kReturnNewDc, kMenusToANewSounding)
      .then([] { return gridEditorOpen(dialog, grid); },
            [] {
              clickGridEditor(dialog, grid);
              xType("10");
              xKeys({"Right"});
            })
      .then([] { return gridEditorAt(dialog, grid, 3, 1); },
            [] {
              xType("100");
              xKeys({"Return"});
            })
      .then([] { return gridEditorAt(dialog, grid, 3, 2); },
            [&] {
              report << "DC, Return in a full row: cell " << cellText(dialog, grid) << ", "
                     << sessionSeen(session, dialog) << "\n";
              testing_support::paintTheScreen();
              testing_support::photographDialogArea(*dialogOnScreen(dialog), folder / "dc_return.png",
                                                    kReturnScreenshotMargin);
              xType("200");
              xKeys({"KP_Enter"});
            })
      .then([] { return gridEditorAt(dialog, grid, 3, 3); },
            [&] {
              report << "DC, Enter in a half-filled row: cell " << cellText(dialog, grid) << ", "
                     << sessionSeen(session, dialog) << "\n";
              clickDialogButton(dialog, kDialogButtonOk);
            })
      .then([&] { return !session.boxes.shown().empty() && gridEditorAt(dialog, grid, 2, 2); },
            [&] {
              report << "DC, OK: " << session.boxTexts().front() << " at cell " << cellText(dialog, grid) << "\n";
              clickGridEditor(dialog, grid);
              xType("20");
              clickDialogButton(dialog, kDialogButtonOk);
            })
      .then([&session] { return dialogOnScreen(dialog) == nullptr && session.shell().Database.NumSoundings > 0; },
            [&] {
              const SoundingDatabase& database = session.shell().Database;
              report << "DC, stored " << database.NumSoundings << " sounding of";
              if (database.NumSoundings == 1) {
                const SoundingRecord& s = database.Soundings(1);
                report << " " << s.NumPoints << " points:";
                for (int i = 1; i <= s.NumPoints; ++i) report << " " << s.TIME(i, 1) << " " << s.VOLTS(i, 1);
              }
              report << ", " << sessionSeen(session, dialog) << "\n";
            });
  runUntilFileExit(session, steps);
}

// Return in the first cell of a TEM grid (land or marine) moves down; Cancel then ends the entry.
struct GridReturn {
  const char* name;
  MenuMode mode;
  int command;
  int dialog;
  int grid;
};

void returnMovesDown(const GridReturn& entry, const std::filesystem::path& folder, std::ostream& report) {
  ScriptedSession session(entry.mode == MenuMode::Marine ? std::vector<std::string>{"--marine"}
                                                         : std::vector<std::string>{});
  if (!session.start()) return;
  if (entry.mode == MenuMode::Marine) {
    session.dialogs.whileShown(kReturnMarineTemParameters).press(kReturnBroadside).press(kDialogButtonOk);
  } else {
    session.dialogs.next().type(kReturnSweeps, "1").press(kReturnCentralLoop).press(kDialogButtonOk);
  }
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(kRootWindow, entry.command, kMenusToANewSounding)
      .then([&entry] { return gridEditorOpen(entry.dialog, entry.grid); },
            [&entry] {
              clickGridEditor(entry.dialog, entry.grid);
              xType("0.01");
              xKeys({"Return"});
            })
      .then([&entry] { return gridEditorAt(entry.dialog, entry.grid, 2, 2); },
            [&] {
              report << entry.name << ", Return: cell " << cellText(entry.dialog, entry.grid) << ", "
                     << sessionSeen(session, entry.dialog) << "\n";
              clickDialogButton(entry.dialog, kDialogButtonCancel);
            })
      .then([&entry] { return dialogOnScreen(entry.dialog) == nullptr; }, [] {});
  runUntilFileExit(session, steps);
}

TEST(EntryKeysOnX11, ReturnInAnEntryGridMovesToTheCellBelowAndOkStoresTheRows) {
  testing_support::expectRealInputRun(
      "EntryKeysOnX11.ReturnInAnEntryGridMovesToTheCellBelowAndOkStoresTheRows", kReturnVariable,
      "DC, Return in a full row: cell 3 2, dialog shown 1, boxes 0, questions 103\n"
      "DC, Enter in a half-filled row: cell 3 3, dialog shown 1, boxes 0, questions 103\n"
      "DC, OK: Not all cells contain valid values at cell 2 2\n"
      "DC, stored 1 sounding of 2 points: 10 100 20 200, dialog shown 0, boxes 1, questions 103 199\n"
      "TEM, Return: cell 2 2, dialog shown 1, boxes 0, questions 163\n"
      "marine TEM, Return: cell 2 2, dialog shown 1, boxes 0, questions 202\n",
      "dc_return.png");
}

int typeIntoTheEntryGrids(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  dcRowsByReturn(folder, report);
  const GridReturn grids[] = {
      {"TEM", MenuMode::Land, kReturnNewTem, testing_support::kLoopEntryDialog, kReturnTemGrid},
      {"marine TEM", MenuMode::Marine, kReturnNewMarineTem, kReturnMarineTemEntry, kReturnMarineTemGrid},
  };
  for (const GridReturn& entry : grids) returnMovesDown(entry, folder, report);
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kReturnChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kReturnVariable, typeIntoTheEntryGrids));

// The instrument table shown by Geonics Specs: the entry dialog beside it stays enabled and takes a
// click into its grid and the typing; Hide takes the table away, Cancel the entry.
int typeBesideTheInstrumentTable(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  ScriptedSession session;
  if (!session.start()) return 1;
  constexpr int dialog = kTableEntryDialog;
  constexpr int grid = kTableEntryGrid;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(kRootWindow, kTableNewEmConductivity, kMenusToANewSounding)
      .then([] { return dialogSteady(dialog, true) && gridEditorOpen(dialog, grid); },
            [] { clickDialogButton(dialog, kTableSpecsButton); })
      .then([] { return dialogSteady(kInstrumentTableDialog, true); },
            [&] {
              report << "table shown, entry dialog enabled " << dialogOnScreen(dialog)->isEnabled() << "\n";
              clickGridEditor(dialog, grid);
              xType("14600");
            })
      .then([] { return gridOnScreen(dialog, grid)->editorText() == "14600"; },
            [&] {
              report << "typed beside the table: " << gridOnScreen(dialog, grid)->editorText() << " in cell "
                     << cellText(dialog, grid) << "\n";
              testing_support::paintTheScreen();
              testing_support::photograph(folder / "instrument_table.png");
              clickDialogButton(kInstrumentTableDialog, kTableHideButton);
            })
      .then([] { return dialogOnScreen(kInstrumentTableDialog) == nullptr; },
            [&] {
              report << "hidden, entry dialog enabled " << dialogOnScreen(dialog)->isEnabled() << "\n";
              clickDialogButton(dialog, kDialogButtonCancel);
            })
      .then([] { return dialogOnScreen(dialog) == nullptr; }, [] {});
  runUntilFileExit(session, steps);
  report << "soundings " << session.shell().Database.NumSoundings << ", boxes " << session.boxes.shown().size() << "\n";
  return 0;
}

TEST(EntryKeysOnX11, TheInstrumentTableStandsBesideAnEntryDialogThatKeepsTakingInput) {
  // A window manager gives the window clicked into the keyboard, as a person's desktop does.
  testing_support::expectRealInputRun("EntryKeysOnX11.TheInstrumentTableStandsBesideAnEntryDialogThatKeepsTakingInput",
                                      kTableVariable,
                                      "table shown, entry dialog enabled 1\n"
                                      "typed beside the table: 14600 in cell 2 1\n"
                                      "hidden, entry dialog enabled 1\n"
                                      "soundings 0, boxes 0\n",
                                      "instrument_table.png", true);
}

[[maybe_unused]] ::testing::Environment* const kTableChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kTableVariable, typeBesideTheInstrumentTable));

}  // namespace
}  // namespace orva
