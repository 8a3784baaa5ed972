// The SEG-Y options, the listing and batch-print selections and the small option dialogs answered
// through their real dialogs: what they open on, the interlocks and greying that follow a choice,
// and what OK and Cancel store.

#include "data/data_type.h"
#include "data/segment_shift_codes.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/print_selections.h"
#include "dialogs/commands/segy_options.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

// Runs the option dialogs without a user: a test queues button presses and typed text in a script,
// calls the dialog routine, then checks two things. The script's record gives the captions, texts,
// ticks and greying as the dialog opened, before the queued steps acted; the arguments and the
// shared state and settings give what was stored. The script must therefore be filled before the
// routine is called. Shared state and settings return to their defaults around each test, but
// within a test several calls often build on what the one before left behind.
class CommandOptionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();  // as the root window's opening does
    // Several tests rely on the start-up defaults, such as the ticked boxes of the listing
    // selection, so values left by an earlier test must not show through.
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
  void TearDown() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    // Event reporting is a setting of the toolkit and not of one dialog, so button events are
    // switched back on for whatever test runs next.
    WEventEnable(EvButton, 1);
  }
};

// Keeps the order in which the boxes appeared, so one comparison catches a missing, extra or
// misplaced message.
std::vector<std::string> textsOf(const MessageBoxScript& boxes) {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
  return texts;
}

// A button number the dialog does not have makes at() throw, so a wrong number fails the test
// instead of passing for an unticked button.
bool checkedIn(const DialogScript::Shown& shown, int button) { return shown.checks.at(button) == 1; }

// Holds the rule that code 1, IBM float, is paired with big-endian. Whichever of the two the user
// changes, the other gives way: choosing the format moves the byte order, and choosing
// little-endian moves the format to code 5.
TEST_F(CommandOptionDialogs, SegyNeverLeavesIbmFloatLittleEndian) {
  // The fields ending in Shown are the buttons expected to be on when the dialog opens; those
  // ending in After are the caller's variables once it has closed.
  struct Row {
    const char* name;
    int code;
    bool bigEndian, ebcdic;
    std::function<void(DialogScript&)> steps;
    int formatShown, orderShown, headerShown;
    int codeAfter;
    bool bigEndianAfter, ebcdicAfter, cancel;
  };
  // Buttons 1169, 1170 and 1171 stand for codes 1, 2 and 3; 1175 is big-endian and 1174
  // little-endian; 1173 is EBCDIC and 1178 ASCII. In the fourth row code 3 opens on 1171, and
  // pressing 1170 stores 2.
  const Row rows[] = {
      {"code 0 opens on IBM float, big-endian even after Cancel", 0, false, true,
       [](DialogScript& s) { s.press(kDialogButtonCancel); }, 1169, 1175, 1173, 0, true, true, true},
      {"IBM float chosen moves the byte order to big-endian", 2, false, false,
       [](DialogScript& s) { s.press(1169).press(kDialogButtonOk); }, 1170, 1174, 1178, 1, true, false, false},
      {"little-endian chosen moves IBM float to IEEE float", 1, true, true,
       [](DialogScript& s) { s.press(1174).press(kDialogButtonOk); }, 1169, 1175, 1173, 5, false, true, false},
      {"ASCII, little-endian, 32-bit integer", 3, true, true,
       [](DialogScript& s) { s.press(1178).press(1174).press(1170).press(kDialogButtonOk); }, 1171, 1175, 1173, 2,
       false, false, false},
      {"a stored code of 5 opens on 16-bit integer", 5, false, false,
       [](DialogScript& s) { s.press(kDialogButtonOk); }, 1171, 1174, 1178, 3, false, false, false},
  };
  for (const Row& row : rows) {
    // Field changes reported before the dialog in every other row: afterwards they are as they were.
    const int changesBefore = static_cast<int>(&row - rows) % 2;
    // The loop takes rows by reference, so the pointer difference is the row's index: rows 0, 2
    // and 4 start with reporting off, rows 1 and 3 with it on. Both settings must survive the
    // dialog.
    WEventEnable(EvFieldChange, changesBefore);
    DialogScript script;
    script.whileShown(219);
    row.steps(script);
    int code = row.code;
    bool bigEndian = row.bigEndian;
    bool ebcdic = row.ebcdic;
    // Starts as the opposite of the expected answer, so a routine that leaves the flag unwritten
    // fails the row.
    bool cancel = !row.cancel;
    SegyOptions(code, bigEndian, ebcdic, cancel);
    // An assertion that stops the test, because the next line indexes the first record and there
    // would be none if no dialog had opened.
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.caption, "SEG-Y Output Parameters") << row.name;
    EXPECT_TRUE(checkedIn(shown, row.formatShown)) << row.name;
    EXPECT_TRUE(checkedIn(shown, row.orderShown)) << row.name;
    EXPECT_TRUE(checkedIn(shown, row.headerShown)) << row.name;
    EXPECT_FALSE(shown.enabled.at(1241)) << row.name << ": fixed point with gain is obsolete";
    EXPECT_EQ(code, row.codeAfter) << row.name;
    EXPECT_EQ(bigEndian, row.bigEndianAfter) << row.name;
    EXPECT_EQ(ebcdic, row.ebcdicAfter) << row.name;
    EXPECT_EQ(cancel, row.cancel) << row.name;
    // Neither 0 nor 1, so a query that wrote nothing could not match the expected setting.
    int flag = -1;
    YYEventEnableGet(EvFieldChange, flag);
    EXPECT_EQ(flag, changesBefore) << row.name << ": field changes are reported as before";
  }
}

TEST_F(CommandOptionDialogs, ListingSelectionFlags) {
  struct Row {
    const char* name;
    bool exportListing;
    std::function<void(DialogScript&)> steps;
    bool itemsChosen, cancel;
  };
  // Builds the steps for a row. The boxes start ticked, so a press unticks: keeping 1053 presses
  // the other five, then OK. The list is captured by copy because the returned steps run after
  // this call has ended.
  const auto untickAllBut = [](std::vector<int> keep) {
    return [keep](DialogScript& s) {
      for (const int box : {1058, 1051, 1052, 1054, 1053, 1055}) {
        if (std::find(keep.begin(), keep.end(), box) == keep.end()) s.press(box);
      }
      s.press(kDialogButtonOk);
    };
  };
  // The graphic counts as something to print but not as a listing item, so ticking it alone gives
  // no items and no cancel. With nothing ticked, OK comes back as a cancel.
  const Row rows[] = {
      {"Print Graphic only", false, untickAllBut({1058}), false, false},
      {"nothing ticked", false, untickAllBut({}), false, true},
      {"one listing item", false, untickAllBut({1053}), true, false},
  };
  for (const Row& row : rows) {
    // OK stores the ticks. Without this reset the second row would open with boxes already off,
    // and its presses would tick them again.
    settingsCommon() = SettingsCommon{};
    DialogScript script;
    script.next();
    row.steps(script);
    MessageBoxScript boxes;
    bool items = !row.itemsChosen;
    bool cancel = !row.cancel;
    SelectListingItems(items, row.exportListing, cancel);
    EXPECT_EQ(items, row.itemsChosen) << row.name;
    EXPECT_EQ(cancel, row.cancel) << row.name;
    // The empty choice cancels quietly, unlike the batch print selection, which shows a message.
    EXPECT_TRUE(boxes.shown().empty()) << row.name;
    EXPECT_EQ(script.shown().at(0).caption, "Print Selection") << row.name;
  }
  // Exporting: the graphic setting chosen for printing (off) decides, and it is not shown.
  settingsCommon() = SettingsCommon{};
  settingsCommon().LPGRAPH = false;
  DialogScript script;
  // Unticks the five listing boxes, so with the graphic setting off nothing is left to export.
  script.next().press(1051).press(1052).press(1054).press(1053).press(1055).press(kDialogButtonOk);
  bool items = true;
  bool cancel = false;
  SelectListingItems(items, true, cancel);
  EXPECT_EQ(script.shown().at(0).caption, "Export Selection");
  // Uses count() because the box is absent from this dialog and at() would throw.
  EXPECT_EQ(script.shown().at(0).checks.count(1058), 0u);
  EXPECT_FALSE(items);
  EXPECT_TRUE(cancel) << "LPGRAPH= is off";
  // The ticks are stored by OK even though the call reports a cancel.
  EXPECT_FALSE(settingsCommon().LPDATA);
}

TEST_F(CommandOptionDialogs, BatchPrintNeedsAGraphAndStoresTheGroup) {
  StateCommon& state = stateCommon();
  SettingsCommon& settings = settingsCommon();
  {
    DialogScript script;
    // The four presses leave only the equivalent-models box ticked, which is not enough to plot:
    // OK then brings the message and a cancel.
    script.next().press(1051).press(1052).press(1328).press(1329).press(kDialogButtonOk);
    MessageBoxScript boxes;
    bool cancel = false;
    SelectBatchPrint(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(textsOf(boxes), std::vector<std::string>{"Nothing to Plot!"});
    EXPECT_TRUE(settings.BatchPlotEquivalent) << "the equivalent-models box alone does not count, and is stored";
    EXPECT_FALSE(settings.BatchPlotData);
    EXPECT_TRUE(checkedIn(script.shown().at(0), 1327)) << "all groups at start-up";
  }
  // The first dialog stored its choices, so the second starts from them. Turning the smooth plot
  // on gives it something to print; otherwise OK would end in the same message again.
  state.BatchPlotGroup = true;
  settings.BatchGroup = 4;
  settings.BatchPlotSmooth = true;
  {
    DialogScript script;
    // The dialog opens on one group, number 4. The script switches to all groups first and types
    // the number afterwards, to show that the number is still read.
    script.next().press(1327).type(1330, "9").press(kDialogButtonOk);
    MessageBoxScript boxes;
    bool cancel = true;
    SelectBatchPrint(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(checkedIn(script.shown().at(0), 1326));
    EXPECT_EQ(script.shown().at(0).texts.at(1330), "4");
    EXPECT_FALSE(state.BatchPlotGroup);
    EXPECT_EQ(settings.BatchGroup, 9) << "read back though every group is printed";
  }
}

TEST_F(CommandOptionDialogs, XyzExportOpensOnTheStoredChoices) {
  struct Row {
    const char* name;
    int format, interfaces, line;
    int formatShown, interfacesShown, lineShown;
  };
  // The first row has each stored number in range and expects its own button. In the second, 7, 0
  // and 9 lie outside their ranges, so each set falls back to its first button: 1522, 1318 and
  // 1524.
  const Row rows[] = {
      {"a stored line choice of 4 selects Name", 2, 5, 4, 1523, 1561, 1026},
      {"out of range: the first buttons", 7, 0, 9, 1522, 1318, 1524},
  };
  for (const Row& row : rows) {
    settingsCommon().IXYZFormat = row.format;
    settingsCommon().IThkDpthElev = row.interfaces;
    stateCommon().XyzLineChoice = row.line;
    DialogScript script;
    script.next().press(kDialogButtonCancel);
    bool cancel = false;
    ModelXyzExportParams(cancel);
    EXPECT_TRUE(cancel) << row.name;
    const DialogScript::Shown& shown = script.shown().at(0);
    EXPECT_EQ(shown.caption, "Model  XYZ Export Parameters") << row.name;
    EXPECT_TRUE(checkedIn(shown, row.formatShown)) << row.name;
    EXPECT_TRUE(checkedIn(shown, row.interfacesShown)) << row.name;
    EXPECT_TRUE(checkedIn(shown, row.lineShown)) << row.name;
    EXPECT_EQ(stateCommon().XyzLineChoice, row.line) << row.name << ": Cancel stores nothing";
  }
  DialogScript script;
  // The last row's out-of-range numbers are still stored, so this dialog opens on the first
  // buttons and the presses make real changes: 1523 stores format 2, 1320 stores 3 for the
  // interfaces and 1525 stores line choice 2.
  script.next().press(1523).press(1320).press(1525).press(1321).press(1501).type(1527, "250").press(kDialogButtonOk);
  bool cancel = true;
  ModelXyzExportParams(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(settingsCommon().IXYZFormat, 2);
  EXPECT_EQ(settingsCommon().IThkDpthElev, 3);
  EXPECT_EQ(stateCommon().XyzLineChoice, 2);
  EXPECT_TRUE(stateCommon().CSVOutput);
  EXPECT_FALSE(stateCommon().XYZSurface);
  EXPECT_TRUE(stateCommon().LatLongOutput);
  EXPECT_EQ(stateCommon().XyzMaxDepth, 250.0f);
}

TEST_F(CommandOptionDialogs, ShiftOptionsAreForSchlumbergerSoundingsOnly) {
  SoundingData wenner;
  wenner.DataType.assign(kWennerArray);
  // An out-of-range mode on purpose: had the routine gone on to correct it, as it does for a
  // Schlumberger sounding, the 7 would be gone.
  wenner.ShiftMode = 7;
  {
    DialogScript script;
    bool cancel = true;
    ShiftDataOptions(wenner, cancel);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(cancel) << "the flag as it was";
    EXPECT_EQ(wenner.ShiftMode, 7);
  }
  SoundingData schlumberger;
  schlumberger.DataType.assign(kSchlumbergerArray);
  schlumberger.ShiftMode = 0;
  schlumberger.ShiftSwitch = 5;
  DialogScript script;
  // Two answers are queued in order, one for each of the two calls below: the first dialog is
  // cancelled, the second accepted. Both calls use this one script, so at(0) is the cancelled one.
  script.next().press(kDialogButtonCancel);
  script.next().press(1272).press(1273).press(kDialogButtonOk);
  bool cancel = false;
  ShiftDataOptions(schlumberger, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(checkedIn(script.shown().at(0), 1270)) << "a mode out of range opens as 1";
  EXPECT_TRUE(checkedIn(script.shown().at(0), 1274)) << "a target out of range opens as 2";
  ShiftDataOptions(schlumberger, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(schlumberger.ShiftMode, kDoNotShift);
  EXPECT_EQ(schlumberger.ShiftSwitch, kShiftData);
}

// The three dialogs share these variables, and each block opens on what the one before stored, so
// the blocks cannot be reordered or run alone.
TEST_F(CommandOptionDialogs, DataGenerationShowsTheLastValueItsCountGives) {
  float first = 1.0f;
  float last = 500.0f;
  float increment = 2.0f;
  int count = 10;
  bool logSpacing = false;
  bool cancel = true;
  {
    DialogScript script;
    script.whileShown(221).type(1361, "11").focus(1360).press(kDialogButtonOk);
    DataGenParams(first, last, increment, count, logSpacing, cancel);
    const DialogScript::Shown& shown = script.shown().at(0);
    EXPECT_EQ(shown.texts.at(1362), "19.0") << "(10 - 1) x 2 + 1";
    EXPECT_FALSE(shown.enabled.at(1362));
    EXPECT_TRUE(shown.enabled.at(1399));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(last, 500.0f) << "even spacing keeps the caller's last value";
  }
  {
    DialogScript script;
    // Opens with the count of 11 just stored, so the greyed last value reads (11 - 1) x 2 + 1 =
    // 21.0. Choosing logarithmic spacing with 1370 enables the field, so it can be typed into and
    // its 1000 is stored.
    script.whileShown(221).press(1370).type(1362, "1000").press(kDialogButtonOk);
    DataGenParams(first, last, increment, count, logSpacing, cancel);
    EXPECT_EQ(script.shown().at(0).texts.at(1362), "21.0") << "11 values";
    EXPECT_TRUE(logSpacing);
    EXPECT_EQ(last, 1000.0f);
  }
  {
    DialogScript script;
    // Logarithmic spacing is now on, so the greying is reversed: the last value is enabled and
    // 1399 is grey. The count of 4 typed here is dropped by Cancel.
    script.whileShown(221).press(1370).type(1361, "4").press(kDialogButtonCancel);
    DataGenParams(first, last, increment, count, logSpacing, cancel);
    EXPECT_TRUE(script.shown().at(0).enabled.at(1362));
    EXPECT_FALSE(script.shown().at(0).enabled.at(1399));
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(logSpacing) << "Cancel keeps the caller's values";
    EXPECT_EQ(count, 11);
  }
}

TEST_F(CommandOptionDialogs, RunonGreysTheOffTimeOfTheSquareWave) {
  int waveform = 1;
  int cycles = 3;
  float on = 0.5f;
  float off = 0.25f;
  bool use = false;
  bool cancel = true;
  DialogScript script;
  // The order of the steps matters. Waveform 1 opens with the off time, 1448, greyed; pressing
  // 1445 chooses waveform 2 and enables it, and only then can 0.75 be typed over the 0.25.
  script.whileShown(242).press(1445).type(1448, "0.75").press(1452).press(kDialogButtonOk);
  RunonParams(waveform, cycles, on, off, use, cancel);
  // The record is of the opening state, so the field is grey here although the script later typed
  // into it.
  EXPECT_FALSE(script.shown().at(0).enabled.at(1448));
  EXPECT_FALSE(cancel);
  EXPECT_EQ(waveform, 2);
  EXPECT_EQ(off, 0.75f) << "the off time was enabled at once and typed into";
  EXPECT_EQ(cycles, 3);
  EXPECT_TRUE(use);
}

TEST_F(CommandOptionDialogs, PlotColoursShowTheirNamesAndStoreTheirNumbers) {
  DialogScript script;
  script.next().choose(1495, 12).press(kDialogButtonOk);
  // One number above and one below the range of 0 to 15, set before the dialog reads the settings.
  // Both are shown as Black, and OK replaces them with 0 while the other curve colours keep their
  // numbers.
  settingsCommon().KSOUN = 99;
  settingsCommon().KCALC[2] = -3;
  bool cancel = true;
  PlotColorsDialog(cancel);
  const DialogScript::Shown& shown = script.shown().at(0);
  EXPECT_EQ(shown.texts.at(1130), "Light Blue");
  EXPECT_EQ(shown.texts.at(1499), "Black") << "a colour out of range";
  EXPECT_FALSE(cancel);
  EXPECT_EQ(settingsCommon().KGRID, 4);
  EXPECT_EQ(settingsCommon().KBEST, 12);
  EXPECT_EQ(settingsCommon().KSOUN, 0);
  EXPECT_EQ(settingsCommon().KCALC, (std::array<int, kCurveColourCount>{2, 4, 0, 8, 10, 12}))
      << "the grid's colours read back, one out of range shown and stored as Black";
  // Stops the test if the list has another length, since indexing element 15 below is not
  // range-checked. A colour's stored number is its place in this list, so 4 is Light Blue and 0 is
  // Black.
  ASSERT_EQ(plotColourNames().size(), 16u);
  EXPECT_EQ(plotColourNames()[4], "Light Blue");
  EXPECT_EQ(plotColourNames()[15], "White");
}

}  // namespace
}  // namespace orva
