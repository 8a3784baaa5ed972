#pragma once
// A scripted session of the program for the shell tests: the program starts in a fresh folder of
// its own (the current folder, the home folder and the per-user settings folder are inside it, the
// program's path too), messages are fed to its loop as if a person gave them, dialogs and message
// boxes are answered by script, and the test then looks at the document, the files, the debug log
// and the texts the program showed.
//
// Windows are real toolkit windows on Qt's offscreen platform; the map and profile windows' drawing
// is that of the stand-ins, which record what they were asked to draw; the sounding window draws.

#include "base/logical.h"
#include "data/last_file_name.h"
#include "data/settings_common.h"
#include "data/settings_file.h"
#include "data/settings_location.h"
#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/support/example_database.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/startup.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "platform/qt/input_simulation.h"
#include "platform/qt/native_window.h"
#include "util/debug_log.h"
#include "util/interrupt.h"
#include "util/penplot/pen_plotter.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orva::testing_support {

// The key code of the right arrow: in the profile window it opens the next sounding of the profile.
inline constexpr int kRightArrowKey = 260;

// The process-wide records and logs of the program back at their start.
inline void resetProgramState() {
  WindowShutdown();
  clearEvents();
  PollInterrupt(1);
  closeDebugLog();
  settingsCommon() = SettingsCommon{};
  stateCommon() = StateCommon{};
  lastFileName() = Name24{};
  penPlotter() = PenPlotterState{};  // a new program defines its pens again over the new palette
}

class ScriptedSession {
 public:
  // arguments: the command line after the program's path; a leading menu-mode option chooses the
  // mode the program starts in, as on the program's own command line.
  explicit ScriptedSession(std::vector<std::string> arguments = {})
      : home_("HOME", folder_.path().string().c_str()),
        config_("XDG_CONFIG_HOME", (folder_.path() / "config").string().c_str()),
        state_("XDG_STATE_HOME", (folder_.path() / "state").string().c_str()),
        previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
    std::vector<std::string> words = {(folder_.path() / "orva").string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const MenuModeChoice choice = menuModeOfCommandLine(words);
    mode_ = choice.mode;
    setCommandWords(choice.words);
    installResources(programResources());
    resetProgramState();
    makeShell();
  }
  ~ScriptedSession() {
    shell_.reset();
    resetProgramState();
    std::filesystem::current_path(previousFolder_);
    setCommandWords({});
  }
  ScriptedSession(const ScriptedSession&) = delete;
  ScriptedSession& operator=(const ScriptedSession&) = delete;

  // Start-up and the messages it left waiting (the windows' first sizes); false when the program
  // ended in it.
  bool start() {
    if (!shell_->StartUp()) return false;
    shell_->HandleWaitingMessages();
    return true;
  }

  // The program started a second time in the same folder, as a person starts it again: the
  // process-wide records back at their start, a new Shell, start-up; false when it ended there.
  bool restart() {
    shell_.reset();
    resetProgramState();
    makeShell();
    return start();
  }

  // Messages, handled at once with whatever else waits.
  void key(int code, int window) { send(EvKey, window, code); }
  void command(int id, int window) { send(EvMenu, window, id); }
  void closeBox(int window) { send(EvClose, window); }
  void expose(int window) { send(EvExpose, window); }
  void resize(int window) { send(EvResize, window); }
  void mouseDown(int window) { send(EvMouseDown, window, 1); }
  // A menu item or toolbar button of the window chosen as a person does, through the window's own
  // menu bar or toolbar; false when the window carries no such item or button.
  bool choose(int command, int window) {
    if (!windowIsOpen(window) || !platform::simulateMenuChoice(*windowSlot(window).native, command)) return false;
    shell_->HandleWaitingMessages();
    return true;
  }
  // The profile window closed by its close box, as a person closes it before choosing the root
  // window's commands that open or import data, which are greyed while a profile is open.
  void closeProfileWindow() {
    if (stateCommon().ProfileWindow > 0) closeBox(stateCommon().ProfileWindow);
  }
  bool click(int command, int window) {
    if (!windowIsOpen(window) || !platform::simulateToolbarClick(*windowSlot(window).native, command)) return false;
    shell_->HandleWaitingMessages();
    return true;
  }
  void send(int kind, int window, int value1 = -1) {
    EventRecord event;
    event.Window = window;
    event.Value1 = value1;
    queueEvent(kind, event);
    shell_->HandleWaitingMessages();
  }

  Shell& shell() { return *shell_; }
  bool ended() const { return shell_->exitRequested(); }
  const std::filesystem::path& folder() const { return folder_.path(); }
  // The per-user settings file of the program under test (named after the running program).
  std::filesystem::path settingsFile() const {
    return folder_.path() / "config" / "Tavrolen" / settingsFileName(currentSettingsPlaces().programPath);
  }
  // The per-user state folder, where the debug log lies.
  std::filesystem::path stateFolder() const { return folder_.path() / "state" / "Tavrolen"; }
  std::string debugLog() const { return fileContent(stateFolder() / "ORVA.dbg"); }

  // A settings file written before start-up from the given records; lastFolder: its "LastDir=".
  void writeSettings(const SettingsCommon& settings, const StateCommon& state, const Name24& lastFile = {},
                     const std::string& lastFolder = "") {
    std::filesystem::create_directories(settingsFile().parent_path());
    writeWholeFile(settingsFile(), settingsFileText(settings, state, lastFile, lastFolder));
  }

  // The texts of the message boxes shown.
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
    return texts;
  }
  // The texts of the message boxes shown since the first `from` of them.
  std::vector<std::string> boxTextsSince(std::size_t from) const {
    const std::vector<std::string> texts = boxTexts();
    return {texts.begin() + static_cast<std::ptrdiff_t>(std::min(from, texts.size())), texts.end()};
  }
  // The dialogs shown modally, by identifier.
  std::vector<int> dialogsShown() const {
    std::vector<int> ids;
    for (const DialogScript::Shown& shown : dialogs.shown()) ids.push_back(shown.dialog);
    return ids;
  }

  MessageBoxScript boxes;
  DialogScript dialogs;

 private:
  void makeShell() {
    shell_ = std::make_unique<Shell>();
    shell_->ChosenMenuMode = mode_;
  }

  TemporaryFolder folder_;
  ScopedVariable home_;
  ScopedVariable config_;
  ScopedVariable state_;
  std::filesystem::path previousFolder_;
  MenuMode mode_ = MenuMode::Land;
  std::unique_ptr<Shell> shell_;
};

// A started session on a copy of the example database (named on the command line, as a person
// starts the program on it); with a position above 0 that sounding is opened in the sounding
// window; mode: the menu mode the program starts in (its option on the command line). nullptr when
// the program ended during start-up.
inline std::unique_ptr<ScriptedSession> startExampleSession(int position = 0, MenuMode mode = MenuMode::Land) {
  const std::filesystem::path examples = exampleDatabaseFile();  // before the session's folder is current
  std::vector<std::string> arguments{"EXAMPLES.OVP"};
  if (mode != MenuMode::Land) arguments.insert(arguments.begin(), std::string(menuModeOption(mode)));
  auto session = std::make_unique<ScriptedSession>(arguments);
  std::filesystem::copy_file(examples, session->folder() / "EXAMPLES.OVP");
  if (!session->start()) return nullptr;
  if (position > 0) {
    stateCommon().OpenSounding = position;
    session->shell().ShowDatabaseSounding(true, true);
    session->shell().HandleWaitingMessages();
  }
  return session;
}

// The text of a part of the sounding window's status bar, without its trailing blanks.
inline std::string soundingStatusText(int part) {
  std::string text = windowSlot(stateCommon().SoundingWindow).native->statusText(part);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Chooses the item (1 the first) of the combo in the toolbar selector shown, as a person does;
// false when no selector is shown.
[[nodiscard]] inline bool chooseInSelector(ScriptedSession& session, int field, int item) {
  const LoadedDialog* selector = loadedDialog(session.shell().SoundingSelectorId);
  if (selector == nullptr) return false;
  platform::simulateFieldChoice(*selector->native, selector->native->fieldIndex(field), item - 1);
  session.shell().HandleWaitingMessages();
  return true;
}

// The entries of a loaded dialog's combo box, without their trailing blanks (none when the dialog
// is not loaded).
inline std::vector<std::string> comboEntries(int dialogId, int field) {
  std::vector<std::string> entries;
  const LoadedDialog* dialog = loadedDialog(dialogId);
  if (dialog == nullptr) return entries;
  const int index = dialog->native->fieldIndex(field);
  for (int k = 0; k < dialog->native->itemCount(index); ++k) {
    std::string text = dialog->native->itemText(index, k);
    text.erase(text.find_last_not_of(' ') + 1);
    entries.push_back(text);
  }
  return entries;
}

// The key codes of the arrows, Home and End.
inline constexpr int kKeyRight = 260;
inline constexpr int kKeyLeft = 261;
inline constexpr int kKeyHome = 270;
inline constexpr int kKeyEnd = 271;

// Calculate > Inverse... > Multiple Iterations.
inline constexpr int kMultipleIterationsCommand = 40011;

// Calculate > Forward.
inline constexpr int kForwardCommand = 40005;

// Numbers of the program's commands, dialogs and controls (its resource scripts') that more than
// one test file uses.
inline constexpr int kAnalyzeEquivalence = 40004;
inline constexpr int kFileExit = 40009;
inline constexpr int kEstimateSmoothModel = 40013;
inline constexpr int kFileSaveAs = 40021;
inline constexpr int kEstimateLayeredModel = 40027;
inline constexpr int kFileOpen = 40028;
inline constexpr int kPrint = 40022;           // File > Print
inline constexpr int kPrinterListing = 40234;  // File > Export > Printer Listing
inline constexpr int kCgmExport = 40029;  // File > Export > CGM Graphics File
inline constexpr int kNewSoundingButton = 40032;
// File > Import > ASCII Data File > DC Resistivity Data, DC Resistivity/IP Data, Frequency EM Data,
// EM Conductivity Data and Magnetic Field TEM Data (TEM Data below).
inline constexpr int kImportDc = 40015;
inline constexpr int kImportDcIp = 40066;
inline constexpr int kImportFem = 40016;
inline constexpr int kImportEms = 40090;
inline constexpr int kImportHFieldTem = 40231;
inline constexpr int kImportEdi = 40040;
inline constexpr int kImportLsgLsi = 40063;  // File > Import > MT/CSMT Data from LSG/LSI file
inline constexpr int kImportTbl = 40065;     // File > Import > MT/CSMT Data from TBL file
inline constexpr int kExportFlatData = 40041;  // File > Export > ASCII Data File
inline constexpr int kEditDataCommand = 40044;
inline constexpr int kEditModelCommand = 40045;
inline constexpr int kMenusToANewSounding = 3;  // the popups on the way: File > New > Sounding
inline constexpr int kImportTem = 40086;  // File > Import > ASCII Data File > TEM Data
inline constexpr int kImportUsf = 40110;  // File > Import > USF Data File
inline constexpr int kExportUsf = 40112;  // File > Export > USF Data File
inline constexpr int kStartBatchProcess = 40133;
inline constexpr int kImportModel = 40038;     // File > Import > ASCII Model File
inline constexpr int kImportStations = 40103;  // File > Import > Station locations
inline constexpr int kImportMultiSoundingTem = 40269;  // ... > TEM Data from multi-sounding ASCII file
inline constexpr int kSoftModelLimits = 40200;
inline constexpr int kAskRealField = 1398;  // the number field of the AskReal prompt
inline constexpr int kUseErrorBars = 40233;
inline constexpr int kColumnsDialog = 102;
inline constexpr int kRhoADialog = 104;
inline constexpr int kRotationDialog = 132;
inline constexpr int kMtColumnsDialog = 141;
inline constexpr int kLoopEntryDialog = 158;
inline constexpr int kTemColumnsDialog = 161;
inline constexpr int kModelColumnsDialog = 120;
inline constexpr int kModelThicknessButton = 1075;  // its distances read as thicknesses
inline constexpr int kStationColumnsDialog = 175;
inline constexpr int kMultiTemColumnsDialog = 305;
inline constexpr int kSmoothStartingDialog = 187;
inline constexpr int kShiftOptionsDialog = 201;
inline constexpr int kWennerButton = 1008;
inline constexpr int kSchlumbergerButton = 1009;
inline constexpr int kRhoAGrid = 1014;
inline constexpr int kResistivityOnlyButton = 1022;
inline constexpr int kSoundingNameField = 1026;
inline constexpr int kXyRotationButton = 1144;
inline constexpr int kYxRotationButton = 1145;
inline constexpr int kInvariantButton = 1146;
// The Starting Smooth Model dialog's fields.
inline constexpr int kSmoothMinimumDepthField = 1290;
inline constexpr int kSmoothMaximumDepthField = 1291;
inline constexpr int kSmoothStartingValueField = 1292;
inline constexpr int kSmoothLayerCountField = 1294;
inline constexpr int kSmoothOccamBox = 1494;
// The TEM parameters dialog: a coincident loop, readings in V/A, times in microseconds.
inline constexpr int kCoincidentLoopButton = 1225;
inline constexpr int kVoltsPerAmpButton = 1186;
inline constexpr int kMicrosecondsButton = 1336;
// Every Flat File Columns dialog: the first error column, the first mask column and the errors' unit,
// a percent of each value or the data's unit.
inline constexpr int kErrorsField = 1590;
inline constexpr int kMasksField = 1592;
inline constexpr int kErrorsInPercent = 1594;
inline constexpr int kErrorsInDataUnit = 1595;
// File > New > Sounding of the marine and surface-to-borehole menus: Marine FEM Data with its
// parameters dialog and its entry grid of offset, amplitude and phase pairs; the borehole sounding
// with its wire-and-borehole dialog (its Ez button) and its time-series grid.
// File > New > Sounding > Marine TEM Data and File > Import > ASCII Data File > Marine TEM Data of the
// marine menus: the parameters dialog with its "Spacing Sounding (Geometric)" button and the time the
// points of such a sounding share, the entry dialog (its grid is kTimeSeriesGrid) and the columns dialog.
inline constexpr int kNewMarineTem = 40179;
inline constexpr int kImportMarineTem = 40177;
inline constexpr int kMarineTemDialog = 202;
inline constexpr int kSpacingSoundingButton = 1121;
inline constexpr int kSharedTimeField = 1125;
inline constexpr int kMarineTemEntryDialog = 204;
inline constexpr int kMarineTemColumnsDialog = 275;
inline constexpr int kMarineTemTimeColumnField = 1222;
inline constexpr int kMarineTemValueColumnField = 1223;
inline constexpr int kNewMarineFem = 40180;
inline constexpr int kMarineFemDialog = 237;
inline constexpr int kMarineFemEntryDialog = 239;
inline constexpr int kPairsGrid = 1156;
inline constexpr int kNewBoreholeSounding = 40222;
inline constexpr int kBoreholeDialog = 264;
inline constexpr int kBoreholeEzButton = 1517;
inline constexpr int kBoreholeEntryDialog = 258;
inline constexpr int kTimeSeriesGrid = 1348;

// Soundings of the example database by number.
inline constexpr int kMawlamyine1 = 1;
inline constexpr int kMet1 = 4;  // a coincident-loop TEM sounding

// The batch run options' item that takes every sounding (items from 0).
inline constexpr int kAllSoundingsItem = 1;

// The Save Changes dialog and its buttons.
inline constexpr int kSaveChangesDialog = 127;
// The OK/Cancel question of AskProceed.
inline constexpr int kProceedDialog = 192;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kCancel = 2;
// The field of the Save Changes dialog that names what it asks about.
inline constexpr int kSaveChangesName = 1002;

// The question about storing the open sounding, asked when one is open and changed: answered No.
inline void declineStoringOpenSounding(const Shell& shell, DialogScript& script) {
  if (stateCommon().OpenSounding > 0 && !isTrue(shell.WorkSounding.InStep)) script.next().press(kNo);
}

// The names the "Save Changes To" questions asked about since the first'th dialog shown.
inline std::vector<std::string> saveChangesQuestions(const DialogScript& dialogs, std::size_t first) {
  std::vector<std::string> names;
  for (std::size_t q = first; q < dialogs.shown().size(); ++q) {
    if (dialogs.shown()[q].dialog == kSaveChangesDialog) names.push_back(dialogs.shown()[q].texts.at(kSaveChangesName));
  }
  return names;
}

}  // namespace orva::testing_support
