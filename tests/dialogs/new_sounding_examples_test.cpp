// The New Sounding dialogs opened on the example database's field soundings (examples/EXAMPLES.OVP)
// show the array or loop and the units those soundings have, and OK keeps them.

#include "dialogs/commands/new_sounding.h"

#include "data/data_type.h"
#include "data/profile_file.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "data/units.h"
#include "tests/support/example_database.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Opens the DC and TEM dialogs on three named soundings of the example database and checks that a
// plain OK leaves their type, data unit, loop and sweeps as stored. The test resets the shared
// commons, loads the database, then for each row finds the record by name, runs the dialog on a
// copy and compares the copy with the record. The lookup counts from 1 to NumSoundings, returns
// the first match or null, and hands out a pointer into the database, which must therefore outlive
// it.
const SoundingRecord* soundingNamed(const SoundingDatabase& database, std::string_view name) {
  for (int i = 1; i <= database.NumSoundings; ++i) {
    if (sameText(database.Soundings(i).SoundingName, name)) return &database.Soundings(i);
  }
  return nullptr;
}

TEST(NewSoundingExamples, DcAndTemOpenOnTheFieldSoundingsArraysUnitsAndLoop) {
  WErrorMode(0);
  stateCommon() = StateCommon{};
  settingsCommon() = SettingsCommon{};
  SoundingDatabase database;
  ASSERT_EQ(allocateProfileStorage(database), 0);
  PlotFrame mapFrame;
  // Starts true, so a load that does not report success stops the test here instead of passing by
  // default.
  bool cancel = true;
  {
    MessageBoxScript boxes;
    testing_support::loadExampleDatabase(database, mapFrame, cancel);
  }
  ASSERT_FALSE(cancel);
  struct Row {
    const char* name;
    bool tem;
    std::vector<int> shown;  // the buttons checked as the dialog opens
  };
  const Row rows[] = {
      {"Aung San", false, {1008, 1127, 1022}},
      {"Mawlamyine 1", false, {1009, 1127, 1022}},
      {"MET1", true, {1225, 1186, 1127}},
  };
  for (const Row& row : rows) {
    const SoundingRecord* field = soundingNamed(database, row.name);
    ASSERT_NE(field, nullptr) << row.name;
    // The dialog writes into this copy; the database's record stays untouched as the reference for
    // the comparisons below.
    SoundingData sounding = *field;
    DialogScript script;
    script.next().press(kDialogButtonOk);
    bool chosenCancel = true;
    if (row.tem) {
      NewSoundingTEM(sounding, true, chosenCancel);
    } else {
      NewSoundingDC(sounding, false, chosenCancel);
    }
    ASSERT_FALSE(chosenCancel) << row.name;
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    for (const int button : row.shown) EXPECT_EQ(script.shown()[0].checks.at(button), 1) << row.name << ", " << button;
    EXPECT_TRUE(sameDataType(sounding.DataType, field->DataType)) << row.name;
    EXPECT_TRUE(sameUnit(sounding.DataUnit, field->DataUnit)) << row.name;
    // The dialog writes the unit padded with blanks to ten characters, so the expected text
    // carries two trailing blanks.
    EXPECT_EQ(sounding.LengthUnit.view(), Text10("(meters)  ").view()) << row.name;
    if (row.tem) {
      EXPECT_EQ(script.shown()[0].texts.at(1234), std::to_string(field->NumSweeps)) << row.name;
      EXPECT_EQ(sounding.NumSweeps, field->NumSweeps) << row.name;
      EXPECT_EQ(sounding.LoopSizeX, field->LoopSizeX) << row.name << ": the loop is the field's";
    }
  }
  stateCommon() = StateCommon{};
  settingsCommon() = SettingsCommon{};
}

}  // namespace
}  // namespace orva
