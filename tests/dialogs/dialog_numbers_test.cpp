// The number fields of the prompts, the command option dialogs and the starting-model and resample
// dialogs held to the rule through their real dialogs: 1E39, 1,5, 1,000, a pasted word and an
// emptied field are each refused by the field's name with nothing stored, a negative where the
// field takes none too; good texts are stored exactly.

#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/print_selections.h"
#include "dialogs/commands/prompts.h"
#include "tests/support/number_dialog_cases.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::kBelowZeroWords;
using testing_support::noSteps;
using testing_support::NumberDialogCase;
using testing_support::NumberFieldCase;

// Checks that number fields in the command dialogs refuse bad text and store good text exactly.
// Each test fills a table of cases, and expectNumberFieldsHeldToTheRule takes them one by one. A
// case names a dialog, sets its starting values, opens it, and lists its fields with a getter for
// the stored value, a good text and the number that text must give. Some dialogs store into
// locals, others into the shared state and settings records, which the fixture resets around each
// test so that no value carries over to the next.
class DialogNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    // Has to come before a test opens its first dialog, so it is done here and not in the cases.
    installGridFieldMaker();
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
  void TearDown() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    // These event switches are not part of the two records reset above, so they are put back
    // separately: button events on, field change events off.
    WEventEnable(EvButton, 1);
    WEventEnable(EvFieldChange, 0);
  }
};

TEST_F(DialogNumbers, ThePromptsHoldTheirNumberFieldsToTheRule) {
  float real = 2.5f;
  int whole = 3;
  int horizontal = 50;
  int vertical = 20;
  bool cancel = false;
  // The expected field name is the prompt without its closing colon and spaces. The flag after the
  // getter is true for whole-number fields and false for real ones. Good texts include surrounding
  // blanks and an exponent, so " 2 " must store 2 and "1.5e3" must store 1500.
  const NumberDialogCase cases[] = {
      {"real", 220, true, [&] { real = 2.5f; },
       [&] { AskReal("Please enter number to add:     ", real, cancel); }, noSteps,
       {{1398, "Please enter number to add", [&] { return static_cast<double>(real); }, false, "1.5e3", 1500.0}}},
      {"integer", 136, true, [&] { whole = 3; }, [&] { AskInteger("Enter number of surface files:", whole, cancel); },
       noSteps, {{1167, "Enter number of surface files", [&] { return static_cast<double>(whole); }, true, " 2 ", 2.0}}},
      {"grid size", 118, true,
       [&] {
         // Both counts go back to their starting values together, because the one dialog writes
         // both.
         horizontal = 50;
         vertical = 20;
       },
       [&] { AskGridSize(horizontal, vertical, cancel); }, noSteps,
       {{1395, "Number of Horizontal Nodes", [&] { return static_cast<double>(horizontal); }, true, " 2 ", 2.0},
        {1062, "Number of Vertical Nodes", [&] { return static_cast<double>(vertical); }, true, "30", 30.0}}},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

TEST_F(DialogNumbers, TheCommandOptionDialogsHoldTheirNumberFieldsToTheRule) {
  int waveform = 2;
  int cycles = 3;
  float onTime = 0.5f;
  float offTime = 0.25f;
  bool useRunon = false;
  float first = 1.0f;
  float last = 500.0f;
  float increment = 2.0f;
  int count = 10;
  bool logSpacing = false;
  bool cancel = false;
  // Makes a getter that reads the variable when called, not when the table is built, so it sees
  // what the dialog has just stored. It keeps a reference, so it must be given a variable that
  // outlives the table, never a temporary. Going to double lets int and float fields share one
  // comparison, and the good values used here, such as 1500 and -1.5, are exact in float.
  const auto stored = [](const auto& value) { return [&value] { return static_cast<double>(value); }; };
  // A field that ends with refusal words has a lower limit, and those words are what its refusal
  // must say. "Values, starting at" has none, and its good text is the negative -1.5.
  const NumberDialogCase cases[] = {
      {"runon", 242, false,
       [&] {
         waveform = 2;
         cycles = 3;
         onTime = 0.5f;
         offTime = 0.25f;
       },
       [&] { RunonParams(waveform, cycles, onTime, offTime, useRunon, cancel); }, noSteps,
       {{1447, "Current On Time (Sec)", stored(onTime), false, "1.5e3", 1500.0, kBelowZeroWords},
        {1448, "Current Off Time (Sec)", stored(offTime), false, " 2 ", 2.0, kBelowZeroWords},
        {1451, "Number of Cycles to consider", stored(cycles), true, "7", 7.0, kBelowZeroWords}}},
      {"data generation", 221, false,
       [&] {
         first = 1.0f;
         last = 500.0f;
         increment = 2.0f;
         count = 10;
         // With linear spacing the increment field is the one tested; the log spaced case below
         // tests the ending value in its place.
         logSpacing = false;
       },
       [&] { DataGenParams(first, last, increment, count, logSpacing, cancel); }, noSteps,
       {{1361, "Generate", stored(count), true, " 20 ", 20.0, "outside 3 to 2147483647, the numbers the field takes"},
        {1360, "Values, starting at", stored(first), false, "-1.5", -1.5},
        {1399, "Incrementing in", stored(increment), false, "1.5e3", 1500.0}}},
      {"data generation, log spaced", 221, false,
       [&] {
         first = 1.0f;
         last = 500.0f;
         count = 10;
         // Same dialog 221 as the case above, but this flag brings the ending value, control 1362,
         // into use. The increment plays no part here, so it is not reset.
         logSpacing = true;
       },
       [&] { DataGenParams(first, last, increment, count, logSpacing, cancel); }, noSteps,
       {{1362, "Log spaced, ending at", stored(last), false, "1.5e3", 1500.0}}},
      {"batch print", 198, true,
       [&] {
         // The group number is tested with smooth plotting on and after an extra press of control
         // 1326, the only case in this table that needs a step of its own.
         settingsCommon().BatchPlotSmooth = true;
         // Lives in the shared settings, so the getter refers to that record and not to a local.
         settingsCommon().BatchGroup = 4;
       },
       [&] { SelectBatchPrint(cancel); }, [](DialogScript& s) { s.press(1326); },
       {{1330, "Print Group No", stored(settingsCommon().BatchGroup), true, " 9 ", 9.0,
         "outside 1 to 2147483647, the numbers the field takes"}}},
      {"model XYZ export", 197, true, [] { stateCommon().XyzMaxDepth = 100.0f; }, [&] { ModelXyzExportParams(cancel); },
       noSteps, {{1527, "Max Depth", stored(stateCommon().XyzMaxDepth), false, "1.5e3", 1500.0}}},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

TEST_F(DialogNumbers, TheStartingModelAndResampleDialogsHoldTheirNumberFieldsToTheRule) {
  SoundingDatabase database;
  bool occam = false;
  bool cancel = false;
  float first = 2.5f;
  int count = 10;
  bool logSpacing = true;
  const auto stored = [](const auto& value) { return [&value] { return static_cast<double>(value); }; };
  // Shared by both starting-model cases. Control 1294 is the number of layers in each, but dialog
  // 187 stores it in SmoothCount and dialog 286 in SmoothLayers; the different starting values, 20
  // and 3, keep the two apart.
  const auto settings = [&database] {
    database.SmoothSetting1 = 2.0f;
    database.SmoothSetting2 = 200.0f;
    database.SmoothSetting3 = 50.0f;
    database.SmoothCount = 20;
    database.SmoothLayers = 3;
    stateCommon().LESTSTART = false;
  };
  // The last but one argument of StartingModelDialog picks the dialog: false opens 187 with depths
  // and resistivity, true opens 286, where only the layer count is tested.
  const NumberDialogCase cases[] = {
      {"smooth starting model", 187, false, settings,
       [&] { StartingModelDialog(database, false, false, occam, false, cancel); }, noSteps,
       {{1290, "Minimum Depth", stored(database.SmoothSetting1), false, "1.5", 1.5},
        {1291, "Maximum Depth", stored(database.SmoothSetting2), false, "1.5e3", 1500.0},
        {1292, "Starting Resistivity", stored(database.SmoothSetting3), false, " 2 ", 2.0},
        {1294, "Number of Layers", stored(database.SmoothCount), true, "12", 12.0}}},
      {"layered starting model", 286, false, settings,
       [&] { StartingModelDialog(database, false, false, occam, true, cancel); }, noSteps,
       {{1294, "Number of Layers", stored(database.SmoothLayers), true, " 4 ", 4.0}}},
      {"resample, log spaced", 244, false,
       [&] {
         // The count's upper limit comes from the call: the 500 passed to ResampleDialog is the
         // 500 in the expected refusal "outside 3 to 500". Changing one means changing the other.
         first = 2.5f;
         count = 10;
         logSpacing = true;
       },
       [&] { ResampleDialog(first, 100.0f, count, 500, logSpacing, cancel); }, noSteps,
       {{1361, "Resample to", stored(count), true, " 20 ", 20.0, "outside 3 to 500, the numbers the field takes"}, {1360, "Values, starting at", stored(first), false, "1.5", 1.5}}},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

}  // namespace
}  // namespace orva
