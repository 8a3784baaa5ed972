// What is typed into a dialog's grid under a person's keyboard and mouse, on an X server
// (x_server.h, x_input.h), on a copy of the example database or a sounding typed in: a value typed
// and not yet left is taken, with the handling its column gets when it is left, before any push
// button acts; the cell a key reaches keeps its whole text selected when the dialog rewrites it on
// the move; the numbering and computed columns take no typing. Only the questions the program asks
// (a number for Column Math, the parameters, the sounding's name, saving at the exit) are answered
// by script. Skipped where Xvfb or xdotool is not installed; ORVA_X11_KEEP names a folder that
// keeps the screenshots.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/shell/grid_typing_x11.h"
#include "tests/shell/real_input_session.h"
#include "platform/qt/native_dialog.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/window/event_queue.h"

namespace orva {
namespace {

using testing_support::cellSeen;
using testing_support::clickDialogButton;
using testing_support::dialogOnScreen;
using testing_support::gridEditorAt;
using testing_support::gridEditorOpen;
using testing_support::gridOnScreen;
using testing_support::kEditModelCommand;
using testing_support::kMenusToEdit;
using testing_support::kSchlumbergerEntryDialog;
using testing_support::kSchlumbergerGrid;
using testing_support::kScreenshotMargin;
using testing_support::LoopSteps;
using testing_support::runUntilFileExit;
using testing_support::ScriptedSession;
using testing_support::storedModel;
using testing_support::xKeys;
using testing_support::xType;

constexpr const char* kButtonsVariable = "ORVA_X11_GRID_COMMIT";
constexpr const char* kSelectVariable = "ORVA_X11_GRID_REWRITE_SELECTS";
constexpr const char* kNumberingVariable = "ORVA_X11_GRID_NUMBERING";
constexpr int kLayerTableDialog = 101;
constexpr int kLayerTableGrid = 1006;
constexpr int kThick = 4;
constexpr int kDepth = 5;
constexpr int kColumnMathNumberDialog = 220;
constexpr int kColumnMathNumberField = 1398;
constexpr int kVoltCurrentDialog = 112;
constexpr int kVoltCurrentGrid = 1063;
constexpr int kVoltageAndCurrentButton = 1023;
constexpr int kNewDcSoundingCommand = 40037;
constexpr const char* kModelShot = "model_dialog.png";

// The dialog has handled every event the input so far gave it.
bool eventsHandled() { return eventState().queue.empty(); }

// The texts of rows 1..rows of a grid column: "30.000 10.000".
std::string columnTexts(int dialog, int grid, int column, int rows) {
  const GridWindow& window = *gridWindowOf(gridOnScreen(dialog, grid));
  std::string texts;
  for (int row = 1; row <= rows; ++row) {
    texts += (row > 1 ? " " : "") + YYGridCellString(window, column - 1, row - 1, 0);
  }
  return texts;
}

// How many leading rows of a grid column hold a value.
int filledRows(int dialog, int grid, int column) {
  const GridWindow& window = *gridWindowOf(gridOnScreen(dialog, grid));
  int rows = 0;
  while (rows < window.record.rows && !YYGridCellString(window, column - 1, rows, 0).empty()) ++rows;
  return rows;
}

bool fieldShown(int dialog, int field) {
  platform::NativeDialog& native = *dialogOnScreen(dialog);
  return native.isFieldVisible(native.fieldIndex(field));
}

// The model's layer count and its first boundary (thickness or depth): "3 layers, 30".
std::string firstBoundary(const SoundingRecord& s) {
  std::ostringstream text;
  text << s.NumLayers << " layers, " << s.PAR(s.PropsPerLayer * s.NumLayers + 1);
  return text.str();
}

// The sounding's point count and its last point: "26 points, the last 400 40 1156.91".
std::string lastPoint(const SoundingRecord& s) {
  std::ostringstream text;
  text << s.NumPoints << " points, the last";
  for (int k = 1; k <= s.NumAbscissae; ++k) text << " " << s.TIME(s.NumPoints, k);
  for (int c = 1; c <= s.NumComponents; ++c) text << " " << s.VOLTS(s.NumPoints, c);
  return text.str();
}

// A push button of the model dialog pressed with 30 typed into layer 1's Depth cell and not left:
// the script's answers on the way, and when the button is seen to have acted (the model dialog
// shown, its layer count before the press).
struct ModelButton {
  const char* name;
  int button;
  std::function<void(ScriptedSession&)> answers;
  std::function<bool(int layers)> acted;
};

bool calculated() { return gridEditorOpen(kLayerTableDialog, kLayerTableGrid) && !fieldShown(kLayerTableDialog, kDialogButtonCancel); }
// An iteration ends by writing the model it fitted into the grid.
bool iterated() { return calculated() && gridOnScreen(kLayerTableDialog, kLayerTableGrid)->editorText() != "30"; }
bool layersBecome(int layers) { return filledRows(kLayerTableDialog, kLayerTableGrid, 2) == layers; }
bool depthsBecome(int depths) { return filledRows(kLayerTableDialog, kLayerTableGrid, kDepth) == depths; }

void answerColumnMath(ScriptedSession& session, const char* number) {
  session.dialogs.next().type(kColumnMathNumberField, number).press(kDialogButtonOk);
}

// MET1's Edit > Model: Tab to layer 1's Depth, Ctrl+A, 30, then the button; the Thick and Depth
// columns after it acted and the model it left (OK: the model stored).
void pressWithDepthTyped(const ModelButton& press, const std::filesystem::path& folder, std::ostream& report) {
  const std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession(testing_support::kMet1);
  if (session == nullptr) return;
  press.answers(*session);
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);  // nothing saved at the exit
  const int window = stateCommon().SoundingWindow;
  const int layers = session->shell().WorkSounding.NumLayers;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(window, kEditModelCommand, kMenusToEdit)
      .then([] { return gridEditorAt(kLayerTableDialog, kLayerTableGrid, 2, 1) && gridOnScreen(kLayerTableDialog, kLayerTableGrid)->editorHasFocus(); },
            [] { xKeys({"Tab", "Tab", "Tab"}); })
      .then([] { return gridEditorAt(kLayerTableDialog, kLayerTableGrid, kDepth, 1) && eventsHandled(); },
            [] {
              xKeys({"ctrl+a"});
              xType("30");
            })
      .then([] { return gridOnScreen(kLayerTableDialog, kLayerTableGrid)->editorText() == "30"; },
            [&press] { clickDialogButton(kLayerTableDialog, press.button); })
      .then([&press, layers] { return eventsHandled() && (dialogOnScreen(kLayerTableDialog) == nullptr || press.acted(layers)); },
            [&] {
              report << press.name << ":";
              if (dialogOnScreen(kLayerTableDialog) != nullptr) {
                report << " Thick " << columnTexts(kLayerTableDialog, kLayerTableGrid, kThick, 1) << ", Depth "
                       << columnTexts(kLayerTableDialog, kLayerTableGrid, kDepth, 1) << ";";
              }
              report << " model " << firstBoundary(session->shell().WorkSounding) << "\n";
              if (dialogOnScreen(kLayerTableDialog) != nullptr && !std::filesystem::exists(folder / kModelShot)) {
                testing_support::paintTheScreen();
                testing_support::photographDialogArea(*dialogOnScreen(kLayerTableDialog), folder / kModelShot,
                                                      kScreenshotMargin);
              }
              if (dialogOnScreen(kLayerTableDialog) == nullptr) return;
              // Cancel, or after a calculation the OK that stands for it.
              const bool cancel = fieldShown(kLayerTableDialog, kDialogButtonCancel);
              clickDialogButton(kLayerTableDialog, cancel ? kDialogButtonCancel : kDialogButtonOk);
            })
      .then([] { return dialogOnScreen(kLayerTableDialog) == nullptr; }, [] {});
  runUntilFileExit(*session, steps);
}

// File > New > Sounding's questions answered: a Wenner sounding of voltages and currents, "TYPED VI".
void answerNewVoltageAndCurrent(ScriptedSession& session) {
  session.dialogs.next()
      .press(testing_support::kWennerButton)
      .press(kVoltageAndCurrentButton)
      .press(kDialogButtonOk);
  session.dialogs.next().type(testing_support::kSoundingNameField, "TYPED VI").press(kDialogButtonOk);
}

// A new Wenner sounding of voltages and currents: spacing 10, V 100 and I 10 typed, the I cell not
// left, then OK.
void voltageAndCurrentOk(const std::filesystem::path& folder, std::ostream& report) {
  ScriptedSession session;
  if (!session.start()) return;
  answerNewVoltageAndCurrent(session);
  for (int k = 0; k < 2; ++k) session.dialogs.next().press(testing_support::kNo);
  constexpr int dialog = kVoltCurrentDialog;
  constexpr int grid = kVoltCurrentGrid;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(kRootWindow, kNewDcSoundingCommand, testing_support::kMenusToANewSounding);
  testing_support::typePass(steps, dialog, {grid, 2, 1, {{"10", "Tab", 3, 1}, {"100", "Tab", 4, 1}}});
  steps.then([] { return eventsHandled(); },
             [] {
               xType("10");
               clickDialogButton(dialog, kDialogButtonOk);
             })
      .then([&session] { return eventsHandled() && (dialogOnScreen(dialog) == nullptr || !session.boxes.shown().empty()); },
            [&] {
              report << "voltage and current OK: stored " << lastPoint(session.shell().WorkSounding) << ", boxes:";
              for (const std::string& box : session.boxTexts()) report << " " << box;
              report << "\n";
              if (dialogOnScreen(dialog) != nullptr) clickDialogButton(dialog, kDialogButtonCancel);
            })
      .then([] { return dialogOnScreen(dialog) == nullptr; }, [] {});
  runUntilFileExit(session, steps);
}

int pressEachButton(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;  // each line is kept, also when a step ends the process
  const auto none = [](ScriptedSession&) {};
  const ModelButton presses[] = {
      {"OK", kDialogButtonOk, none, [](int) { return false; }},
      {"Forward", 40005, none, [](int) { return calculated(); }},
      {"One Iteration", 40010, none, [](int) { return iterated(); }},
      {"More Iterations", 40011, none, [](int) { return iterated(); }},
      {"Insert Row", 1039, none, [](int layers) { return layersBecome(layers + 1); }},
      {"Delete Row", 1040, none, [](int layers) { return layersBecome(layers - 1); }},
      {"Insert Cell", 1037, none, [](int layers) { return depthsBecome(layers); }},
      {"Delete Cell", 1038, none, [](int layers) { return depthsBecome(layers - 2); }},
      {"Add To", 1019, [](ScriptedSession& s) { answerColumnMath(s, "5"); },
       [](int) { return gridEditorOpen(kLayerTableDialog, kLayerTableGrid) && dialogOnScreen(kColumnMathNumberDialog) == nullptr &&
                        gridOnScreen(kLayerTableDialog, kLayerTableGrid)->editorText() != "30"; }},
      {"Multiply By", 1020, [](ScriptedSession& s) { answerColumnMath(s, "2"); },
       [](int) { return gridEditorOpen(kLayerTableDialog, kLayerTableGrid) && dialogOnScreen(kColumnMathNumberDialog) == nullptr &&
                        gridOnScreen(kLayerTableDialog, kLayerTableGrid)->editorText() != "30"; }},
  };
  for (const ModelButton& press : presses) pressWithDepthTyped(press, folder, report);
  voltageAndCurrentOk(folder, report);
  return 0;
}

TEST(GridCommitOnX11, AValueTypedAndNotLeftIsTakenBeforeAnyButtonActs) {
  testing_support::expectRealInputRun("GridCommitOnX11.AValueTypedAndNotLeftIsTakenBeforeAnyButtonActs",
                                      kButtonsVariable,
                                      "OK: model 3 layers, 30\n"
                                      "Forward: Thick 30.000, Depth 30; model 3 layers, 30\n"
                                      "One Iteration: Thick 30.000, Depth 30.000; model 3 layers, 30\n"
                                      "More Iterations: Thick 30.000, Depth 30.000; model 3 layers, 30\n"
                                      "Insert Row: Thick 30.0000, Depth 30.000; model 4 layers, 30\n"
                                      "Delete Row: Thick 6.5539, Depth 6.554; model 2 layers, 6.55386\n"
                                      "Insert Cell: Thick 30.000, Depth 30.000; model 3 layers, 30\n"
                                      "Delete Cell: Thick 36.554, Depth 36.554; model 3 layers, 30\n"
                                      "Add To: Thick 35.000, Depth 35.000; model 3 layers, 35\n"
                                      "Multiply By: Thick 60.000, Depth 60.000; model 3 layers, 60\n"
                                      "voltage and current OK: stored 1 points, the last 10 628.32, boxes:\n",
                                      kModelShot);
}

[[maybe_unused]] ::testing::Environment* const kButtonsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kButtonsVariable, pressEachButton));

// MET1's Edit > Model moved through by Tab and Shift+Tab: each cell the key reaches shows its whole
// text selected, also the Depth and Thick cells the dialog rewrote on the move, so what is typed
// replaces the value; OK stores it.
int tabThroughTheGeometry(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;
  const std::unique_ptr<ScriptedSession> session = testing_support::startExampleSession(testing_support::kMet1);
  if (session == nullptr) return 0;
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);
  constexpr int dialog = kLayerTableDialog;
  constexpr int grid = kLayerTableGrid;
  struct Move {
    const char* text;
    const char* key;
    int column;
  };
  const Move moves[] = {{"", "Tab", 3}, {"", "Tab", kThick}, {"", "Tab", kDepth}, {"", "shift+Tab", kThick},
                        {"20", "Tab", kDepth}, {"30", "shift+Tab", kThick}};
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(stateCommon().SoundingWindow, kEditModelCommand, kMenusToEdit)
      .then([] { return gridEditorAt(dialog, grid, 2, 1) && gridOnScreen(dialog, grid)->editorHasFocus() && eventsHandled(); },
            [&report] { report << "opened: " << cellSeen(dialog, grid) << "\n"; });
  for (const Move& move : moves) {
    steps.then([move] {
      if (*move.text != '\0') xType(move.text);
      xKeys({move.key});
    });
    steps.then([move] { return gridEditorAt(dialog, grid, move.column, 1) && eventsHandled(); },
               [&report, move] {
                 report << move.text << (*move.text != '\0' ? " " : "") << move.key << ": " << cellSeen(dialog, grid) << "\n";
               });
  }
  steps.then([&folder] {
         testing_support::paintTheScreen();
         testing_support::photographDialogArea(*dialogOnScreen(dialog), folder / kModelShot, kScreenshotMargin);
         clickDialogButton(dialog, kDialogButtonOk);
       })
      .then([] { return dialogOnScreen(dialog) == nullptr; },
            [&] { report << "OK: model " << storedModel(session->shell().WorkSounding) << "\n"; });
  runUntilFileExit(*session, steps);
  return 0;
}

TEST(GridCommitOnX11, ACellReachedByAKeyStaysSelectedWhenTheDialogRewritesIt) {
  testing_support::expectRealInputRun("GridCommitOnX11.ACellReachedByAKeyStaysSelectedWhenTheDialogRewritesIt",
                                      kSelectVariable,
                                      "opened: 2 1 \"49.700\" selected\n"
                                      "Tab: 3 1 \"          \" caret at 0\n"
                                      "Tab: 4 1 \"14.500\" selected\n"
                                      "Tab: 5 1 \"14.500\" selected\n"
                                      "shift+Tab: 4 1 \"14.500\" selected\n"
                                      "20 Tab: 5 1 \"20.000\" selected\n"
                                      "30 shift+Tab: 4 1 \"30.000\" selected\n"
                                      "OK: model 3 layers: 49.6997 58.7292 128.165 30 12.0539\n",
                                      kModelShot);
}

[[maybe_unused]] ::testing::Environment* const kSelectChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSelectVariable, tabThroughTheGeometry));

// A read-only column of a grid reached by keys or a click and typed into: what it shows and how
// many beeps, then the keys typed on from there, and what OK stored (or the boxes it showed;
// the dialog is then cancelled).
struct ReadOnlyTyping {
  const char* name;
  int position;  // the example sounding opened, 0 a new DC sounding of voltages and currents
  int command;
  int dialog;
  int grid;
  std::vector<testing_support::KeyStep> reach;  // from a click on the first value cell of row 1
  const char* typed;
  std::vector<testing_support::KeyStep> after;
  bool ok;  // OK pressed at the end, else Cancel
};

void typeIntoReadOnly(const ReadOnlyTyping& typing, const std::filesystem::path& folder, std::ostream& report) {
  std::unique_ptr<ScriptedSession> session =
      typing.position > 0 ? testing_support::startExampleSession(typing.position) : std::make_unique<ScriptedSession>();
  if (session == nullptr || (typing.position == 0 && !session->start())) return;
  if (typing.position == 0) answerNewVoltageAndCurrent(*session);
  for (int k = 0; k < 2; ++k) session->dialogs.next().press(testing_support::kNo);
  const int window = typing.position > 0 ? stateCommon().SoundingWindow : kRootWindow;
  const int menus = typing.position > 0 ? kMenusToEdit : testing_support::kMenusToANewSounding;
  const int dialog = typing.dialog;
  const int grid = typing.grid;
  LoopSteps steps(folder);
  steps.chooseFromMenuBar(window, typing.command, menus);
  testing_support::typePass(steps, dialog, {grid, 2, 1, typing.reach});
  auto beeps = std::make_shared<int>(0);
  steps.then([] { return eventsHandled(); },
             [&typing, beeps] {
               *beeps = platform::inputBeepCount();
               xType(typing.typed);
             })
      .then([] { return eventsHandled(); },
            [&, beeps] {
              report << typing.name << ", " << typing.typed << " typed: " << cellSeen(dialog, grid) << ", "
                     << platform::inputBeepCount() - *beeps << " beeps\n";
            });
  const auto [column, row] = typing.reach.empty() ? std::pair{2, 1} : std::pair{typing.reach.back().column, typing.reach.back().row};
  if (!typing.after.empty()) testing_support::typePass(steps, dialog, {grid, column, row, typing.after});
  steps.then([&typing, &folder, dialog] {
         if (dialog == kLayerTableDialog) {
           testing_support::paintTheScreen();
           testing_support::photographDialogArea(*dialogOnScreen(dialog), folder / kModelShot, kScreenshotMargin);
         }
         clickDialogButton(dialog, typing.ok ? kDialogButtonOk : kDialogButtonCancel);
       })
      .then([&session, dialog] { return eventsHandled() && (dialogOnScreen(dialog) == nullptr || !session->boxes.shown().empty()); },
            [&, dialog] {
              if (!typing.ok) return;
              report << typing.name << ", OK: stored " << lastPoint(session->shell().WorkSounding) << ", boxes:";
              for (const std::string& box : session->boxTexts()) report << " " << box;
              report << "\n";
              if (dialogOnScreen(dialog) != nullptr) clickDialogButton(dialog, kDialogButtonCancel);
            })
      .then([dialog] { return dialogOnScreen(dialog) == nullptr; }, [] {});
  runUntilFileExit(*session, steps);
}

int typeIntoReadOnlyColumns(const std::filesystem::path& folder) {
  std::ofstream report(folder / "report.txt");
  report << std::unitbuf;
  std::vector<testing_support::KeyStep> downTo27;
  for (int row = 2; row <= 27; ++row) downTo27.push_back({"", "Down", 2, row});
  std::vector<testing_support::KeyStep> toPoint27 = downTo27;
  toPoint27.push_back({"", "ctrl+Home", 1, 27});
  const ReadOnlyTyping typings[] = {
      {"Mawlamyine 1 Point", testing_support::kMawlamyine1, testing_support::kEditDataCommand, kSchlumbergerEntryDialog,
       kSchlumbergerGrid, toPoint27, "700", {{"", "Tab", 2, 27}, {"50", "Tab", 3, 27}, {"333", "Tab", 4, 27}}, true},
      {"Mawlamyine 1 Point by Home, Left", testing_support::kMawlamyine1, testing_support::kEditDataCommand,
       kSchlumbergerEntryDialog, kSchlumbergerGrid, {{"", "Home", 2, 1}, {"", "Left", 1, 1}}, "9", {}, false},
      {"MET1 No.", testing_support::kMet1, testing_support::kEditDataCommand, testing_support::kLoopEntryDialog, 1235,
       {{"", "shift+Tab", 1, 1}}, "99", {}, false},
      {"MET1 model #", testing_support::kMet1, kEditModelCommand, kLayerTableDialog, kLayerTableGrid, {{"", "shift+Tab", 1, 1}},
       "99", {}, false},
      {"voltage and current Rho-A", 0, kNewDcSoundingCommand, kVoltCurrentDialog, kVoltCurrentGrid,
       {{"10", "Tab", 3, 1}, {"100", "Tab", 4, 1}, {"10", "Tab", 5, 1}, {"", "Tab", 6, 1}},
       "777", {{"", "shift+Tab", 5, 1}, {"20", "Tab", 6, 1}}, true},
  };
  for (const ReadOnlyTyping& typing : typings) typeIntoReadOnly(typing, folder, report);
  return 0;
}

TEST(GridCommitOnX11, TheNumberingAndComputedColumnsTakeNoTyping) {
  testing_support::expectRealInputRun("GridCommitOnX11.TheNumberingAndComputedColumnsTakeNoTyping", kNumberingVariable,
                                      "Mawlamyine 1 Point, 700 typed: 1 27 \"27\" selected, 3 beeps\n"
                                      "Mawlamyine 1 Point, OK: stored 26 points, the last 400 40 1156.91, boxes: Not all cells contain valid values\n"
                                      "Mawlamyine 1 Point by Home, Left, 9 typed: 1 1 \"1\" selected, 1 beeps\n"
                                      "MET1 No., 99 typed: 1 1 \"1\" selected, 2 beeps\n"
                                      "MET1 model #, 99 typed: 1 1 \"1\" selected, 2 beeps\n"
                                      "voltage and current Rho-A, 777 typed: 6 1 \"628.32\" selected, 3 beeps\n"
                                      "voltage and current Rho-A, OK: stored 1 points, the last 10 1256.64, boxes:\n",
                                      kModelShot);
}

[[maybe_unused]] ::testing::Environment* const kNumberingChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kNumberingVariable, typeIntoReadOnlyColumns));

}  // namespace
}  // namespace orva
