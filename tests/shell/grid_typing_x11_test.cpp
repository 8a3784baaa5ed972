// The dialogs' grids under a person's keyboard and mouse, on an X server (x_server.h, x_input.h):
// the program's own loop runs, and xdotool chooses the commands in the menu bars, clicks into the
// grids and buttons and types. A key that moves the current cell leaves the cell it reaches with
// its whole text selected, so typing there replaces the value (a click places the caret instead);
// Tab and Shift+Tab move between the cells of the entry and model grids and never out of them,
// Return moves down, and OK stores what was typed. Only the questions the program asks (the
// parameters, the sounding's name, saving at the exit) and the export's file are answered by
// script. Skipped where Xvfb or xdotool is not installed; ORVA_X11_KEEP names a folder that keeps
// the screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/state_common.h"
#include "platform/qt/window_styles.h"
#include "tests/shell/grid_typing_x11.h"
#include "tests/shell/real_input_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

using testing_support::cellSeen;
using testing_support::clickDialogButton;
using testing_support::dialogOnScreen;
using testing_support::gridCurrentCell;
using testing_support::gridEditorAt;
using testing_support::gridEditorOpen;
using testing_support::gridOnScreen;
using testing_support::GridPass;
using testing_support::kEditModelCommand;
using testing_support::kMenusToEdit;
using testing_support::kSchlumbergerEntryDialog;
using testing_support::kSchlumbergerGrid;
using testing_support::kScreenshotMargin;
using testing_support::kMenusToANewSounding;
using testing_support::LoopSteps;
using testing_support::runUntilFileExit;
using testing_support::storedModel;
using testing_support::storedPoints;
using testing_support::typePass;
using testing_support::ScriptedSession;
using testing_support::xClick;
using testing_support::xKeys;
using testing_support::xType;

constexpr const char* kReplaceVariable = "ORVA_X11_GRID_REPLACE";
constexpr const char* kRowsVariable = "ORVA_X11_GRID_ROWS";
constexpr int kMenusToExport = 2;        // File > Export
constexpr int kMtParametersDialog = 257;

// The grid's own style bits and whether it has a horizontal scroll bar: "0x52c0, no horizontal bar".
std::string gridStyle(int dialog, int grid) {
  const unsigned int style = gridOnScreen(dialog, grid)->style();
  std::ostringstream text;
  text << std::hex << "0x" << (style & 0xFFFFU) << ((style & platform::kWsHScroll) != 0 ? ", a" : ", no")
       << " horizontal bar";
  return text.str();
}

// Mawlamyine 1's Edit > Data: the first cell opens selected; Return reaches the cell below with its
// text selected, and 12 typed there replaces it: OK stores 12 and File > Export > ASCII Data File
// writes it.
void returnThenTwelve(const std::filesystem::path& folder, std::ostream& report) {
  const std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession(testing_support::kMawlamyine1);
  if (session == nullptr) return;
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);  // nothing saved at the exit
  const std::filesystem::path exported = session->folder() / "MAWLAMYINE.DAT";
  StandardDialogScript files;
  files.chooseFiles({exported.string()});
  const int window = stateCommon().SoundingWindow;
  constexpr int dialog = kSchlumbergerEntryDialog;
  constexpr int grid = kSchlumbergerGrid;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(window, testing_support::kEditDataCommand, kMenusToEdit)
      .then([] { return gridEditorOpen(dialog, grid) && gridOnScreen(dialog, grid)->editorHasFocus(); },
            [&] {
              report << "opened: " << cellSeen(dialog, grid) << "\n";
              xKeys({"Return"});
            })
      .then([] { return gridEditorAt(dialog, grid, 2, 2); },
            [&] {
              report << "Return: " << cellSeen(dialog, grid) << "\n";
              testing_support::paintTheScreen();
              testing_support::photographDialogArea(*dialogOnScreen(dialog), folder / "return_selects.png",
                                                    kScreenshotMargin);
              xType("12");
              xKeys({"Return"});
            })
      .then([] { return gridEditorAt(dialog, grid, 2, 3); }, [] { clickDialogButton(dialog, kDialogButtonOk); })
      .then([] { return dialogOnScreen(dialog) == nullptr; },
            [&] {
              const SoundingRecord& s = session->shell().WorkSounding;
              report << "stored AB/2: " << s.TIME(1, 1) << " " << s.TIME(2, 1) << " " << s.TIME(3, 1) << "\n";
            })
      .chooseFromMenuBar(window, testing_support::kExportFlatData, kMenusToExport)
      .then([&] { return std::filesystem::exists(exported); },
            [&] {
              std::ifstream file(exported);
              std::string line;
              while (std::getline(file, line)) {
                std::istringstream words(line);
                std::string number;
                std::string spacing;
                if (words >> number >> spacing && number == "2") report << "exported point 2: AB/2 " << spacing << "\n";
              }
            });
  runUntilFileExit(*session, steps);
}

TEST(GridTypingOnX11, ACellReachedByAKeyIsReplacedByWhatIsTyped) {
  testing_support::expectRealInputRun("GridTypingOnX11.ACellReachedByAKeyIsReplacedByWhatIsTyped", kReplaceVariable,
                                      "opened: 2 1 \"5.00\" selected\n"
                                      "Return: 2 2 \"10.00\" selected\n"
                                      "stored AB/2: 5 12 20\n"
                                      "exported point 2: AB/2 12.000000\n",
                                      "return_selects.png");
}

int replaceAfterAKey(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  returnThenTwelve(folder, report);
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kReplaceChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kReplaceVariable, replaceAfterAKey));

// A grid dialog typed into: the command that opens it (from the root window's menu bar on a new
// database, or from the sounding window's on the examples with Mawlamyine 1 open), the questions
// answered on the way, the passes over its grids, and what OK stored.
struct TypedDialog {
  const char* name;
  bool onExamples;
  int command;
  int menus;
  std::function<void(ScriptedSession&)> questions;
  int dialog;
  std::vector<GridPass> passes;
  std::vector<std::pair<int, const char*>> fields;  // other fields typed into before OK: identifier, text
  std::function<std::string(const SoundingRecord&)> stored;
  const char* screenshot;  // taken before OK, empty for none
};

void typeTheDialog(const TypedDialog& typed, const std::filesystem::path& folder, std::ostream& report) {
  std::unique_ptr<ScriptedSession> session = typed.onExamples
                                                 ? testing_support::startExampleSession(testing_support::kMawlamyine1)
                                                 : std::make_unique<ScriptedSession>();
  if (session == nullptr || (!typed.onExamples && !session->start())) return;
  typed.questions(*session);
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);  // nothing saved at the exit
  const int window = typed.onExamples ? stateCommon().SoundingWindow : kRootWindow;
  const int dialog = typed.dialog;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(window, typed.command, typed.menus);
  for (const GridPass& pass : typed.passes) typePass(steps, dialog, pass);
  for (const std::pair<int, const char*>& field : typed.fields) {
    steps.then([dialog, field] {
      clickDialogButton(dialog, field.first);
      xKeys({"ctrl+a"});
      xType(field.second);
    });
  }
  steps.then([&typed, &folder, &report, dialog] {
    int grid = 0;
    for (const GridPass& pass : typed.passes) {
      if (pass.grid != grid) report << typed.name << ", grid " << pass.grid << ": " << gridStyle(dialog, pass.grid) << "\n";
      grid = pass.grid;
    }
    if (*typed.screenshot != '\0') {
      testing_support::paintTheScreen();
      testing_support::photographDialogArea(*dialogOnScreen(dialog), folder / typed.screenshot, kScreenshotMargin);
    }
    clickDialogButton(dialog, kDialogButtonOk);
  });
  steps.then([&session, dialog] { return dialogOnScreen(dialog) == nullptr || !session->boxes.shown().empty(); },
             [&] {
               report << typed.name << ", stored " << typed.stored(session->shell().WorkSounding) << ", boxes:";
               for (const std::string& box : session->boxTexts()) report << " " << box;
               report << "\n";
             });
  runUntilFileExit(*session, steps);
}

// The program's name question, answered.
void nameIt(ScriptedSession& session) {
  session.dialogs.next().type(testing_support::kSoundingNameField, "BY TAB").press(kDialogButtonOk);
}

int typeRowsByTab(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  const TypedDialog dialogs[] = {
      {"DC", false, 40037, kMenusToANewSounding,
       [](ScriptedSession& s) {
         s.dialogs.next()
             .press(testing_support::kWennerButton)
             .press(testing_support::kResistivityOnlyButton)
             .press(kDialogButtonOk);
         nameIt(s);
       },
       testing_support::kRhoADialog,
       {{testing_support::kRhoAGrid, 2, 1,
         {{"10", "Tab", 3, 1},
          {"100", "Tab", 4, 1},
          {"", "Tab", 4, 1},  // the last column: Tab stays in the grid
          {"", "Return", 4, 2},
          {"", "shift+Tab", 3, 2},
          {"200", "shift+Tab", 2, 2},
          {"20", "Tab", 3, 2}}}},
       {},
       storedPoints, ""},
      // Two sweeps: their eight columns do not all fit, and come into view as Tab reaches them.
      {"TEM", false, 40073, kMenusToANewSounding,
       [](ScriptedSession& s) {
         s.dialogs.next().type(1234, "2").press(1224).press(kDialogButtonOk);
         nameIt(s);
       },
       testing_support::kLoopEntryDialog,
       {{1235, 2, 1,
         {{"0.01", "Tab", 3, 1},
          {"5", "Tab", 4, 1},
          {"3", "Tab", 5, 1},
          {"", "Tab", 6, 1},
          {"0.1", "Tab", 7, 1},
          {"0.5", "Tab", 8, 1},
          {"3", "Tab", 9, 1},
          {"", "Tab", 9, 1},  // the last column: Tab stays in the grid
          {"", "Return", 9, 2},
          {"", "ctrl+Home", 1, 2},
          {"", "Tab", 2, 2},
          {"0.02", "Tab", 3, 2},
          {"2", "Tab", 4, 2},
          {"3", "Tab", 5, 2},
          {"", "Tab", 6, 2},
          {"0.2", "Tab", 7, 2},
          {"0.05", "Tab", 8, 2},
          {"3", "Tab", 9, 2}}},
        // The sweeps: 25 typed on the last row, Return, which cannot move, and 0.5 replaces it.
        {1219, 1, 1,
         {{"", "Tab", 2, 1},
          {"25", "Return", 2, 2},
          {"25", "Return", 2, 2},
          {"0.5", "Tab", 3, 2},
          {"", "Tab", 4, 2},
          {"100", "Tab", 5, 2},
          {"1", "Up", 5, 1},
          {"1", "shift+Tab", 4, 1},
          {"100", "Tab", 5, 1}}}},
       {{1227, "100"}, {1228, "100"}},  // the loop's size
       [](const SoundingRecord& s) {
         return storedPoints(s) + ", frequencies " + std::to_string(s.FREQ(1)) + " " + std::to_string(s.FREQ(2));
       },
       "tem_grid.png"},
      {"MT", false, 40062, kMenusToANewSounding,
       [](ScriptedSession& s) {
         s.dialogs.whileShown(kMtParametersDialog).press(kDialogButtonOk);
         nameIt(s);
       },
       134,
       {{1156, 2, 1,
         {{"100", "Tab", 3, 1},
          {"50", "Tab", 4, 1},
          {"5", "Tab", 5, 1},
          {"", "Tab", 6, 1},
          {"45", "Tab", 7, 1},
          {"2", "Return", 7, 2},
          {"2", "shift+Tab", 6, 2},
          {"40", "shift+Tab", 5, 2},
          {"", "shift+Tab", 4, 2},
          {"5", "shift+Tab", 3, 2},
          {"80", "shift+Tab", 2, 2},
          {"10", "Tab", 3, 2}}}},
       {},
       storedPoints, ""},
      {"EM conductivity", false, 40088, kMenusToANewSounding, nameIt, 168,
       {{1241, 2, 1,
         {{"14600", "Tab", 3, 1},
          {"3.66", "Tab", 4, 1},
          {"1", "Tab", 5, 1},
          {"20", "Tab", 6, 1},
          {"", "Tab", 7, 1},
          {"30", "Return", 7, 2},
          {"35", "shift+Tab", 6, 2},
          {"", "shift+Tab", 5, 2},
          {"25", "shift+Tab", 4, 2},
          {"1", "shift+Tab", 3, 2},
          {"10", "shift+Tab", 2, 2},
          {"9800", "Tab", 3, 2}}},
        // Row 3 of Freq (Hz) clicked, 7, Tab, 9: the 9 is the spacing.
        {1241, 2, 3,
         {{"7", "Tab", 3, 3}, {"9", "Tab", 4, 3}, {"1", "Tab", 5, 3}, {"15", "Tab", 6, 3}, {"", "Tab", 7, 3}, {"40", "Tab", 8, 3}}}},
       {},
       storedPoints, ""},
      {"model", true, kEditModelCommand, kMenusToEdit, [](ScriptedSession&) {}, 101,
       // The number column clicked, then Tab: the first resistivity is selected and replaced.
       {{1006, 1, 1,
         {{"", "Tab", 2, 1},
          {"50", "Tab", 3, 1}, {"", "Tab", 4, 1}, {"3", "Return", 4, 2}, {"7", "shift+Tab", 3, 2}, {"", "shift+Tab", 2, 2},
          {"80", "Tab", 3, 2}}}},
       {},
       storedModel, ""},
  };
  for (const TypedDialog& typed : dialogs) typeTheDialog(typed, folder, report);
  return 0;
}

TEST(GridTypingOnX11, RowsTypedWithTabAndReturnAreStoredWhereTyped) {
  testing_support::expectRealInputRun("GridTypingOnX11.RowsTypedWithTabAndReturnAreStoredWhereTyped", kRowsVariable,
                                      "DC, grid 1014: 0x52c0, no horizontal bar\n"
                                      "DC, stored 10 100, 20 200, boxes:\n"
                                      "TEM, grid 1235: 0x52c0, no horizontal bar\n"
                                      "TEM, grid 1219: 0x5280, no horizontal bar\n"
                                      "TEM, stored 0.01 5, 0.02 2, 0.1 0.5, 0.2 0.05, frequencies 25.000000 0.500000, boxes:\n"
                                      "MT, grid 1156: 0x52c0, no horizontal bar\n"
                                      "MT, stored 100 50 45, 10 80 40, boxes:\n"
                                      "EM conductivity, grid 1241: 0x52c0, no horizontal bar\n"
                                      "EM conductivity, stored 14600 3.66 1 20 30, 9800 10 1 25 35, 7 9 1 15 40, boxes:\n"
                                      "model, grid 1006: 0x52c0, no horizontal bar\n"
                                      "model, stored 3 layers: 50 80 1332.59 3 7, boxes:\n",
                                      "tem_grid.png");
}

[[maybe_unused]] ::testing::Environment* const kRowsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kRowsVariable, typeRowsByTab));

}  // namespace
}  // namespace orva
