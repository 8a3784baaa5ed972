// The ten New Sounding Parameters dialogs answered through their real dialogs: the preselection from
// the previous sounding, the greying under the importers' flags, what OK writes, the checks with
// their messages in order while the dialog stays with what was typed, and Cancel.

#include "dialogs/commands/new_sounding.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/number_dialog_cases.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

// What one run of a dialog gave.
struct NewSoundingRun {
  // The sounding as the routine left it, whether the dialog was accepted or cancelled.
  SoundingData sounding;
  // True until the routine clears it, so a dialog that is not accepted reads as cancelled.
  bool cancel = true;
  std::vector<std::string> messages;
  // One entry for each time the script saw a dialog, with its state on opening, before the steps
  // change it.
  std::vector<DialogScript::Shown> shown;

  // The first showing holds the preselection. at() throws when no dialog was shown, so a test
  // fails instead of reading past the end.
  const DialogScript::Shown& first() const { return shown.at(0); }
  bool checked(int button) const { return first().checks.at(button) == 1; }
  bool enabled(int field) const { return first().enabled.at(field); }
};

using DialogRoutine = std::function<void(SoundingData&, bool&)>;
using Answer = std::function<void(DialogScript&)>;

// Gives each test fresh state and settings commons, since the dialogs read their last values from
// them and write them back, and offers one way to run a dialog from a starting sounding to a
// recorded result.
class NewSoundingDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
  void TearDown() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }

  // Runs a dialog routine on its own copy of the start sounding. The answer has to fill the script
  // before the routine is called, because the routine does not return until the dialog is done.
  // Messages and shown dialogs are copied out at the end, as both scripts are gone once this
  // returns.
  static NewSoundingRun run(const DialogRoutine& routine, SoundingData start, const Answer& answer) {
    NewSoundingRun result;
    result.sounding = std::move(start);
    DialogScript script;
    answer(script);
    MessageBoxScript boxes;
    routine(result.sounding, result.cancel);
    for (const MessageBoxRequest& box : boxes.shown()) result.messages.push_back(box.text);
    result.shown = script.shown();
    return result;
  }
};

// A sounding with just a type and a length unit set; the tests add the fields their dialog reads.
// The texts are stored as given, so spellings such as (m) or (FEET) reach the dialog unchanged.
SoundingData soundingOf(std::string_view type, std::string_view lengthUnit = "(meters)") {
  SoundingData s;
  s.DataType.assign(type);
  s.LengthUnit.assign(lengthUnit);
  return s;
}

// A modal dialog's answer, and a looping dialog's answer.
Answer modal(std::function<void(DialogScript&)> steps) {
  // The steps are captured by value, since the returned answer is called later, when the parameter
  // is gone.
  return [steps](DialogScript& s) {
    s.next();
    steps(s);
  };
}
// For dialogs that stay open after a refused OK: the steps go to the dialog of this number while
// it is shown, so one script can press OK, correct a field and press OK again.
Answer looping(int dialog, std::function<void(DialogScript&)> steps) {
  return [dialog, steps](DialogScript& s) {
    s.whileShown(dialog);
    steps(s);
  };
}
void ok(DialogScript& s) { s.press(kDialogButtonOk); }

// The flag tells the importers' call from the plain one: with true the kind-of-data buttons are
// greyed and the kind stays as it was.
const DialogRoutine kDc = [](SoundingData& s, bool& c) { NewSoundingDC(s, false, c); };
const DialogRoutine kDcImport = [](SoundingData& s, bool& c) { NewSoundingDC(s, true, c); };

// Checks the buttons on opening and what OK writes for the DC dialog. Buttons 1022 and 1023 are
// the kind of data, and 1023 goes with VoltCurrent true.
TEST_F(NewSoundingDialogs, DcPreselectsFromThePreviousSoundingAndWritesTheChoices) {
  struct Row {
    const char* name;
    DialogRoutine routine;
    SoundingData start;
    bool voltCurrent;
    std::function<void(DialogScript&)> steps;
    int arrayShown, unitShown, kindShown;
    bool kindEnabled;
    std::string_view type;
    std::string_view unit;
    bool voltCurrentAfter;
    bool cancel;
  };
  // In the fourth row a Wenner sounding in metres opens on 1008, 1127 and 1022; pressing 1585,
  // 1128 and 1023 leaves a submerged Schlumberger array in feet with VoltCurrent true. In the last
  // row 1010 is pressed before Cancel, and type and unit stay as they were at the start, the unit
  // without the rewriting that OK does.
  const Row rows[] = {
      {"an unknown type opens on Wenner", kDc, soundingOf("Magnetotelluric Data"), false, ok, 1008, 1127, 1022, true,
       kWennerArray, "(meters)  ", false, false},
      {"the USF spelling of metres is metres", kDc, soundingOf(kSchlumbergerArray, "(m)"), false, ok, 1009, 1127, 1022,
       true, kSchlumbergerArray, "(meters)  ", false, false},
      {"feet in any case", kDc, soundingOf(kPolePoleArray, "(FEET)"), true, ok, 1012, 1128, 1023, true, kPolePoleArray,
       "(feet)    ", true, false},
      {"the choices written", kDc, soundingOf(kWennerArray), false,
       [](DialogScript& s) { s.press(1585).press(1128).press(1023).press(kDialogButtonOk); }, 1008, 1127, 1022, true,
       kSubmergedSchlumberger, "(feet)    ", true, false},
      {"the importers grey the kind of data and keep it", kDcImport, soundingOf(kSeaBedDipoleDipole), true, ok, 1560,
       1127, 1023, false, kSeaBedDipoleDipole, "(meters)  ", true, false},
      {"Cancel writes nothing", kDc, soundingOf(kWennerArray, "(feet)"), false,
       [](DialogScript& s) { s.press(1010).press(kDialogButtonCancel); }, 1008, 1128, 1022, true, kWennerArray,
       "(feet)", false, true},
  };
  for (const Row& row : rows) {
    SoundingData start = row.start;
    start.VoltCurrent = toLogical(row.voltCurrent);
    const NewSoundingRun r = run(row.routine, start, modal(row.steps));
    ASSERT_EQ(r.shown.size(), 1u) << row.name;
    EXPECT_EQ(r.first().dialog, 103) << row.name;
    EXPECT_EQ(r.first().caption, "New Sounding Parameters") << row.name;
    EXPECT_TRUE(r.checked(row.arrayShown)) << row.name;
    EXPECT_TRUE(r.checked(row.unitShown)) << row.name;
    EXPECT_TRUE(r.checked(row.kindShown)) << row.name;
    // Greying is checked on both kind buttons, as it has to take in the pair: one left enabled
    // would still let an importer's user change the kind.
    EXPECT_EQ(r.enabled(1022), row.kindEnabled) << row.name;
    EXPECT_EQ(r.enabled(1023), row.kindEnabled) << row.name;
    EXPECT_EQ(r.sounding.DataType.view(), DataTypeName(row.type).view()) << row.name;
    EXPECT_EQ(r.sounding.LengthUnit.view(), Text10(row.unit).view()) << row.name;
    EXPECT_EQ(isTrue(r.sounding.VoltCurrent), row.voltCurrentAfter) << row.name;
    EXPECT_EQ(r.cancel, row.cancel) << row.name;
  }
}

// The IP dialog reports the kind of data in two places: VoltCurrent in the sounding and a separate
// flag for IP. The four rows reach the four combinations of the two.
TEST_F(NewSoundingDialogs, IpTellsWhetherTheKindOfDataCarriesIp) {
  struct Row {
    const char* name;
    bool voltCurrent;
    std::string_view ipUnit;
    std::function<void(DialogScript&)> steps;
    int kindShown, unitShown;
    bool voltCurrentAfter, ipAfter;
    std::string_view ipUnitAfter;
  };
  // The buttons pair up as 1022 neither, 1174 IP alone, 1023 voltages alone and 1175 both. An
  // opening never lands on 1022 or 1023 here: VoltCurrent false shows 1174 and true shows 1175. An
  // empty IP unit opens on 1176, the pfe button, and (MRAD) is matched in spite of its capitals.
  const Row rows[] = {
      {"voltages preselect voltages, currents and IP", true, "(mSec)", ok, 1175, 1177, true, true, "(mSec)    "},
      {"apparent resistivity only gives both false", true, "(pfe)",
       [](DialogScript& s) { s.press(1022).press(kDialogButtonOk); }, 1175, 1176, false, false, "(pfe)     "},
      {"resistivity and IP", false, "(MRAD)", [](DialogScript& s) { s.press(1174).press(1176).press(kDialogButtonOk); },
       1174, 1178, false, true, "(pfe)     "},
      {"voltages without IP", false, "", [](DialogScript& s) { s.press(1023).press(1178).press(kDialogButtonOk); },
       1174, 1176, true, false, "(mRad)    "},
  };
  for (const Row& row : rows) {
    SoundingData start = soundingOf("Polar Dipole Array");
    start.VoltCurrent = toLogical(row.voltCurrent);
    start.IpUnit.assign(row.ipUnit);
    // Starts as the opposite of the expected answer, so the check below fails if the dialog leaves
    // the flag alone.
    bool ip = !row.ipAfter;
    const NewSoundingRun r = run([&ip](SoundingData& s, bool& c) { NewSoundingIP(s, ip, c); }, start, modal(row.steps));
    EXPECT_EQ(r.first().dialog, 143) << row.name;
    EXPECT_TRUE(r.checked(1008)) << row.name << ": a type of no button opens on Wenner";
    EXPECT_TRUE(r.checked(row.kindShown)) << row.name;
    EXPECT_TRUE(r.checked(row.unitShown)) << row.name;
    EXPECT_FALSE(r.cancel) << row.name;
    EXPECT_EQ(isTrue(r.sounding.VoltCurrent), row.voltCurrentAfter) << row.name;
    EXPECT_EQ(ip, row.ipAfter) << row.name;
    EXPECT_EQ(r.sounding.IpUnit.view(), Text10(row.ipUnitAfter).view()) << row.name;
    EXPECT_EQ(r.sounding.DataType.view(), DataTypeName(kWennerArray).view()) << row.name;
  }
}

// Covers the two ways the TEM dialog is called: with askForSweeps the sweeps field is used and the
// time buttons are greyed; without it the time unit can be chosen and the number of sweeps is
// kept.
TEST_F(NewSoundingDialogs, TemAsksForSweepsOrTheTimeUnitAndLotemKeepsOneSweep) {
  struct Row {
    const char* name;
    bool askForSweeps;
    std::string_view type;
    std::string_view unit;
    int sweeps;
    std::function<void(DialogScript&)> steps;
    int typeShown, unitShown, timeShown;
    bool timeEnabled;
    std::string_view typeAfter;
    std::string_view unitAfter;
    int sweepsAfter;
    int timeUnitAfter;
  };
  // Row one starts with 0 sweeps and leaves with 1. In row three 5 is typed, yet the LOTEM type
  // chosen by 1568 brings the count back to 1. In row four 1336 changes the time unit from 2 to 1
  // while the 6 sweeps stay. Unit texts are matched in any case and written in the dialog's own
  // spelling, (uV/amp) opening on 1231.
  const Row rows[] = {
      {"an unknown type opens on Fixed Loop", true, "Vertical Coplanar", "", 0, ok, 1226, 1232, 1337, false,
       kFixedLoopTEM, "(nV/m^2)  ", 1, 2},
      {"File > New asks for the sweeps", true, kCentralLoopTEM, "(uV/amp)", 2,
       [](DialogScript& s) { s.type(1234, "3").press(1186).press(kDialogButtonOk); }, 1224, 1231, 1337, false,
       kCentralLoopTEM, "(V/Amp)   ", 3, 2},
      {"LOTEM always leaves with one sweep", true, kCoincidentLoopTEM, "(nV/A-m^2)", 4,
       [](DialogScript& s) { s.press(1568).type(1234, "5").press(kDialogButtonOk); }, 1225, 1233, 1337, false,
       kSegmentedWireLOTEM, "(nV/A-m^2)", 1, 2},
      {"the importers choose the time unit", false, kGroundedWireTEM, "(V/Amp)", 6,
       [](DialogScript& s) { s.press(1336).press(1231).press(kDialogButtonOk); }, 1454, 1186, 1337, true,
       kGroundedWireTEM, "(uV/Amp)  ", 6, 1},
  };
  for (const Row& row : rows) {
    // Set again for each row, because the last row's answer changes it; 2 is the unit whose button
    // 1337 is expected to be checked.
    settingsCommon().TemTimeUnit = 2;
    SoundingData start = soundingOf(row.type);
    start.DataUnit.assign(row.unit);
    start.NumSweeps = row.sweeps;
    start.SystemName.assign("Old System");
    // Set on purpose, so that finding it cleared after OK proves that the dialog did it.
    start.AuxFlag9 = kTrue;
    const NewSoundingRun r = run([&row](SoundingData& s, bool& c) { NewSoundingTEM(s, row.askForSweeps, c); }, start,
                                 modal(row.steps));
    EXPECT_EQ(r.first().dialog, 163) << row.name;
    EXPECT_TRUE(r.checked(row.typeShown)) << row.name;
    EXPECT_TRUE(r.checked(row.unitShown)) << row.name;
    EXPECT_TRUE(r.checked(row.timeShown)) << row.name;
    for (const int time : {1336, 1337, 1338}) EXPECT_EQ(r.enabled(time), row.timeEnabled) << row.name;
    EXPECT_EQ(r.first().texts.at(1576), "Old System") << row.name;
    if (row.askForSweeps) {
      // The field shows at least 1: a sounding with 0 sweeps opens with the text 1.
      EXPECT_EQ(r.first().texts.at(1234), std::to_string(std::max(row.sweeps, 1))) << row.name;
    }
    EXPECT_FALSE(r.cancel) << row.name;
    EXPECT_EQ(r.sounding.DataType.view(), DataTypeName(row.typeAfter).view()) << row.name;
    EXPECT_EQ(r.sounding.DataUnit.view(), Text10(row.unitAfter).view()) << row.name;
    EXPECT_EQ(r.sounding.NumSweeps, row.sweepsAfter) << row.name;
    EXPECT_EQ(settingsCommon().TemTimeUnit, row.timeUnitAfter) << row.name;
    EXPECT_FALSE(isTrue(r.sounding.AuxFlag9)) << row.name << ": the solver's switch is cleared";
  }
}

// The two number fields have no fixed meaning: they show the quantities that the kind of sounding
// keeps constant, and the labels 1123 and 1124 change with them. Mode 1 shows spacing and height,
// mode 2 height and frequency, mode 3 frequency and spacing.
TEST_F(NewSoundingDialogs, FemLabelsAndFieldsFollowTheKindOfSounding) {
  struct Row {
    const char* name;
    int mode;
    bool lockDataKind;
    int kindShown;
    const char* firstLabel;
    const char* secondLabel;
  };
  // Mode 3 opens as a frequency sounding when the kind is locked, since button 1122 is greyed
  // then; mode 2 is still accepted. Mode 0, no kind set yet, opens as a frequency sounding too.
  const Row rows[] = {
      {"frequency sounding", 1, false, 1120, "Spacing:", "Height:"},
      {"spacing sounding", 2, false, 1121, "Height:", "Frequency:"},
      {"instrument-height sounding", 3, false, 1122, "Frequency:", "Spacing:"},
      {"no kind yet: frequency", 0, false, 1120, "Spacing:", "Height:"},
      {"imported: a height sounding cannot be chosen", 3, true, 1120, "Spacing:", "Height:"},
      {"imported spacing sounding", 2, true, 1121, "Height:", "Frequency:"},
  };
  for (const Row& row : rows) {
    StateCommon& state = stateCommon();
    // Three positive values let a plain OK pass in each mode. They differ from one another, so a
    // field read back into the wrong quantity would be noticed.
    state.LastFemFrequency = 1000.0f;
    state.LastFemSpacing = 10.0f;
    state.LastFemHeight = 1.0f;
    SoundingData start = soundingOf(kVerticalCoaxial);
    start.SoundingMode = row.mode;
    const NewSoundingRun r = run([&row](SoundingData& s, bool& c) { NewSoundingFEM(s, row.lockDataKind, c); }, start,
                                 looping(128, ok));
    EXPECT_TRUE(r.checked(1119)) << row.name;
    EXPECT_TRUE(r.checked(row.kindShown)) << row.name;
    EXPECT_EQ(r.enabled(1122), !row.lockDataKind) << row.name;
    EXPECT_EQ(r.first().texts.at(1123), row.firstLabel) << row.name;
    EXPECT_EQ(r.first().texts.at(1124), row.secondLabel) << row.name;
    EXPECT_FALSE(r.cancel) << row.name;
    // The kind buttons follow the modes in order: 1120 less 1119 is mode 1, 1121 mode 2 and 1122
    // mode 3.
    EXPECT_EQ(r.sounding.SoundingMode, row.kindShown - 1119) << row.name;
    EXPECT_EQ(state.LastFemFrequency, 1000.0f) << row.name << ": read back as shown";
    EXPECT_EQ(state.LastFemSpacing, 10.0f) << row.name;
    EXPECT_EQ(state.LastFemHeight, 1.0f) << row.name;
  }
}

// Checks which quantities must be positive in each mode and what is stored when OK is refused. A
// number that can be read is stored before the positive checks, whereas a field that holds no
// number stops the OK before that.
TEST_F(NewSoundingDialogs, FemChecksTheQuantitiesItsKindKeepsFixed) {
  struct Row {
    const char* name;
    int mode;
    std::function<void(DialogScript&)> steps;
    std::vector<std::string> messages;
    bool cancel;
    int modeAfter;
    float frequency, spacing, height;
  };
  // In the fourth row the fields are frequency and spacing: -1 is typed, the spacing still holds
  // 0, so both messages come and -1 stays stored although the run ends cancelled. In the last row
  // 55 goes into the spacing, then 1121 switches the fields to height and frequency: the 55 is
  // lost, height shows the stored 2 again, and the typed 7 becomes the frequency.
  const Row rows[] = {
      {"a spacing sounding refuses frequency 0, then takes 100", 2,
       [](DialogScript& s) { s.type(1126, "0").press(kDialogButtonOk).type(1126, "100").press(kDialogButtonOk); },
       {"Frequency Must be Positive!"}, false, 2, 100.0f, 0.0f, 2.0f},
      {"a frequency sounding refuses spacing 0 and takes frequency 0", 1,
       [](DialogScript& s) { s.type(1125, "0").press(kDialogButtonOk); }, {"Spacing Must be Positive!"}, true, 1, 0.0f,
       0.0f, 2.0f},
      {"an emptied field is refused by name, nothing stored", 1,
       [](DialogScript& s) { s.type(1125, "").key(platform::DialogKey::Backspace).press(kDialogButtonOk); },
       {"Spacing: the field is empty; it needs a number. Nothing was stored."}, true, 1, 0.0f, 0.0f, 2.0f},
      {"a height sounding checks both, in order", 3,
       [](DialogScript& s) { s.type(1125, "-1").press(kDialogButtonOk); },
       {"Frequency Must be Positive!", "Spacing Must be Positive!"}, true, 3, -1.0f, 0.0f, 2.0f},
      {"a switch refills from the stored values, not what was typed", 1,
       [](DialogScript& s) { s.type(1125, "55").press(1121).type(1126, "7").press(kDialogButtonOk); }, {}, false, 2,
       7.0f, 0.0f, 2.0f},
  };
  for (const Row& row : rows) {
    StateCommon& state = stateCommon();
    // Frequency and spacing start at 0, so a check on them fails unless the steps type a positive
    // number; the height starts at 2 and should not change in these rows.
    state.LastFemFrequency = 0.0f;
    state.LastFemSpacing = 0.0f;
    state.LastFemHeight = 2.0f;
    SoundingData start = soundingOf(kHorizontalCoplanar);
    start.SoundingMode = row.mode;
    const NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingFEM(s, false, c); }, start,
                                 looping(128, row.steps));
    // The whole list is compared, so an extra message or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(r.messages, row.messages) << row.name;
    EXPECT_EQ(r.cancel, row.cancel) << row.name;
    EXPECT_EQ(r.sounding.SoundingMode, row.modeAfter) << row.name;
    EXPECT_EQ(state.LastFemFrequency, row.frequency) << row.name;
    EXPECT_EQ(state.LastFemSpacing, row.spacing) << row.name;
    EXPECT_EQ(state.LastFemHeight, row.height) << row.name;
  }
}

// The percent or ppm choice goes to two places that must agree: the sounding's DataUnit text and
// the IPctPpmUnit setting, 1 for percent and 2 for ppm.
TEST_F(NewSoundingDialogs, FemDataUnitIsStoredAsASetting) {
  // No mode is set, so the dialog opens as a frequency sounding, whose spacing must be positive
  // for OK to pass.
  stateCommon().LastFemSpacing = 10.0f;
  SoundingData start = soundingOf(kHorizontalCoplanar);
  start.DataUnit.assign("(PPM)");
  NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingFEM(s, false, c); }, start, looping(128, ok));
  EXPECT_TRUE(r.checked(1098));
  EXPECT_EQ(r.sounding.DataUnit.view(), Text10("(ppm)     ").view());
  EXPECT_EQ(settingsCommon().IPctPpmUnit, 2);
  // The second run starts from the sounding the first one left, so the unit goes from ppm to
  // percent and the setting from 2 to 1.
  r = run([](SoundingData& s, bool& c) { NewSoundingFEM(s, false, c); }, r.sounding,
          looping(128, [](DialogScript& s) { s.press(1335).press(kDialogButtonOk); }));
  EXPECT_EQ(r.sounding.DataUnit.view(), Text10("(percent) ").view());
  EXPECT_EQ(settingsCommon().IPctPpmUnit, 1);
}

// Both dialogs write the fields into the sounding first and check them afterwards, so a refused
// value remains in the sounding even when the run ends cancelled. The written predicate looks at
// the sounding in both outcomes.
TEST_F(NewSoundingDialogs, LoopAndBoreholeChecksKeepTheDialogWithWhatWasTyped) {
  struct Row {
    const char* name;
    DialogRoutine routine;
    int dialog;
    std::function<void(DialogScript&)> steps;
    std::vector<std::string> messages;
    bool cancel;
    std::function<bool(const SoundingData&)> written;
  };
  const auto loop = [](SoundingData& s, bool& c) { NewSoundingLoop(s, c); };
  const auto borehole = [](SoundingData& s, bool& c) { NewSoundingSBTEM(s, c); };
  const Row rows[] = {
      {"loop: both zero, offset told first", loop, 232,
       [](DialogScript& s) { s.type(1419, "0").type(1417, "0").press(kDialogButtonOk); },
       {"Offset Must be Positive!", "Loop Diameter Must be Positive!"}, true,
       [](const SoundingData& s) { return s.RxX == 0.0f && s.LoopSizeX == 0.0f; }},
      {"loop: corrected after the message", loop, 232,
       [](DialogScript& s) {
         // The first OK is refused because the offset is empty, and the dialog stays open. The
         // second OK finds 100 and 50 and passes, so the run gives one message and is not
         // cancelled.
         s.type(1419, "").key(platform::DialogKey::Backspace).press(kDialogButtonOk).type(1419, "100").type(1417, "50").press(kDialogButtonOk);
       },
       {"Offset: the field is empty; it needs a number. Nothing was stored."}, false,
       [](const SoundingData& s) { return s.RxX == 100.0f && s.LoopSizeX == 50.0f; }},
      {"borehole: depth 0 refused", borehole, 264, [](DialogScript& s) { s.type(1519, "0").press(kDialogButtonOk); },
       {"Receiver depth cannot be zero"}, true, [](const SoundingData& s) { return s.RxDepth == 0.0f; }},
      {"borehole: a negative depth taken", borehole, 264,
       [](DialogScript& s) {
         // A depth of -50 passes, as the check refuses zero and not the sign. The six typed
         // numbers differ from one another, so values landing in each other's fields would be
         // seen.
         s.press(1518).type(1519, "-50").type(1520, "12").type(1521, "34").type(1509, "1").type(1510, "4");
         s.press(1345).press(kDialogButtonOk);
       },
       {}, false,
       [](const SoundingData& s) {
         return s.RxDepth == -50.0f && s.Northing == 12.0f && s.Easting == 34.0f && s.TxNorthing1 == 1.0f &&
                s.TxEasting2 == 4.0f && sameText(s.SourceMode, "IMPULSE") &&
                sameDataType(s.DataType, kSurfaceBoreholeHz);
       }},
  };
  for (const Row& row : rows) {
    SoundingData start = soundingOf("");
    // The loop and depth values start above 0, so a 0 found afterwards was written by the dialog
    // and was not there from the start.
    start.RxX = 5.0f;
    start.LoopSizeX = 5.0f;
    start.RxDepth = 100.0f;
    const NewSoundingRun r = run(row.routine, start, looping(row.dialog, row.steps));
    EXPECT_EQ(r.first().dialog, row.dialog) << row.name;
    EXPECT_EQ(r.messages, row.messages) << row.name;
    EXPECT_EQ(r.cancel, row.cancel) << row.name;
    EXPECT_TRUE(row.written(r.sounding)) << row.name << ": choices written on OK stay written";
  }
}

// Checks the marine TEM dialog's order of messages, its defaults, and the rule that joint E and H
// data are temporal soundings, mode 1, whatever mode the sounding came with.
TEST_F(NewSoundingDialogs, MarineTemDefaultsChecksAndJointData) {
  struct Row {
    const char* name;
    std::string_view type;
    int mode;
    std::function<void(DialogScript&)> steps;
    std::vector<std::string> messages;
    bool cancel;
    bool kindEnabled;
    int modeAfter;
  };
  // A bare OK passes because the default transmitter depth of 300 equals the default sea depth,
  // and equal is allowed. In the third row the sea depth is -5 and the transmitter depth -1: both
  // fail as not positive, and as -1 is greater than -5 the last message comes too.
  const Row rows[] = {
      {"the defaults pass", kMarineTEMInlineE, 1, ok, {}, false, true, 1},
      {"Tx depth below the sea bed, told after the other messages", kMarineTEMBroadsideE, 1,
       [](DialogScript& s) { s.type(1516, "400").type(1347, "0").press(kDialogButtonOk); },
       {"Sea Resistivity Must be Positive!", "Tx Depth Must be less than or equal to Sea Depth!"}, true, true, 1},
      {"every check in its order", kMarineTEMInlineE, 1,
       [](DialogScript& s) {
         s.type(1125, "0").type(1347, "0").type(1346, "-5").type(1516, "-1").press(kDialogButtonOk);
       },
       {"Offset Must be Positive!", "Sea Resistivity Must be Positive!", "Sea Depth Must be Positive!",
        "Tx Depth Must be Positive!", "Tx Depth Must be less than or equal to Sea Depth!"},
       true, true, 1},
      {"a spacing sounding checks the time", kMarineTEMCrosslineH, 2,
       [](DialogScript& s) { s.type(1125, "0").press(kDialogButtonOk); }, {"Time Must be Positive!"}, true, true, 2},
      {"an emptied field is refused by name before the checks", kMarineTEMCrosslineH, 2,
       [](DialogScript& s) { s.type(1347, "").key(platform::DialogKey::Backspace).type(1125, "0").press(kDialogButtonOk); },
       {"Resistivity: the field is empty; it needs a number. Nothing was stored."}, true, true, 2},
      {"joint E and H data are temporal soundings", kMarineTEMEHData, 2, ok, {}, false, false, 1},
      {"choosing joint data forces a temporal sounding", kMarineTEMInlineE, 2,
       [](DialogScript& s) { s.press(1546).press(kDialogButtonOk); }, {}, false, true, 1},
  };
  for (const Row& row : rows) {
    // The dialog puts its defaults and the typed offset or time into the state common, so each row
    // needs a fresh one; the fixture resets it just once per test.
    stateCommon() = StateCommon{};
    SoundingData start = soundingOf(row.type);
    start.SoundingMode = row.mode;
    const NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingMarineTEM(s, c); }, start,
                                 looping(202, row.steps));
    // Enabling and label are read as the dialog opened. The last row therefore still expects
    // enabled buttons and the label Time:, though pressing 1546 later turns the sounding into mode
    // 1.
    EXPECT_EQ(r.enabled(1342), row.kindEnabled) << row.name;
    EXPECT_EQ(r.enabled(1121), row.kindEnabled) << row.name;
    EXPECT_EQ(r.first().texts.at(1123), row.mode == 2 && row.kindEnabled ? "Time:" : "Offset:") << row.name;
    EXPECT_EQ(r.messages, row.messages) << row.name;
    EXPECT_EQ(r.cancel, row.cancel) << row.name;
    EXPECT_EQ(r.sounding.SoundingMode, row.modeAfter) << row.name;
  }
}

// The defaults are filled in before the dialog is shown, so they remain after Cancel, both in the
// state common and in the sounding. Code that calls the dialog cannot take a cancelled sounding as
// unchanged.
TEST_F(NewSoundingDialogs, MarineDefaultsAreSetBeforeTheDialogShows) {
  const NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingMarineTEM(s, c); }, soundingOf(""),
                               looping(202, [](DialogScript& s) { s.press(kDialogButtonCancel); }));
  EXPECT_TRUE(r.cancel);
  EXPECT_TRUE(r.checked(1340));
  EXPECT_TRUE(r.checked(1342));
  EXPECT_TRUE(r.checked(1343));
  EXPECT_EQ(stateCommon().LastFemSpacing, 1000.0f);
  EXPECT_EQ(stateCommon().LastMarineTime, 1.0f);
  EXPECT_EQ(r.sounding.SeaDepth, 300.0f);
  EXPECT_EQ(r.sounding.TxDepth, 300.0f);
  EXPECT_EQ(r.sounding.SeaResistivity, 0.25f);
}

// The one frequency of a marine FEM sounding is kept twice: in the state common for the next
// dialog and in the first TIME column of each data point. The second column holds the offsets and
// must not be overwritten.
TEST_F(NewSoundingDialogs, MarineFemKeepsTheFrequencyItChecks) {
  SoundingData start = soundingOf(kMarineFEMBroadsideE);
  start.NumPoints = 3;
  // Three points by two columns, filled with 0.5, so a change in either column can be told from
  // the starting value.
  start.TIME.allocate(3, 2, 1, 0.5f);
  NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingMarineFEM(s, c); }, start,
                         looping(237, [](DialogScript& s) {
                           // The 0 is refused and the dialog stays open; the 0.25 that follows is
                           // the value expected in both places.
                           s.type(1125, "0").press(kDialogButtonOk).type(1125, "0.25").press(kDialogButtonOk);
                         }));
  EXPECT_TRUE(r.checked(1341));
  EXPECT_EQ(r.messages, std::vector<std::string>{"Frequency Must be Positive!"});
  EXPECT_FALSE(r.cancel);
  EXPECT_EQ(r.sounding.SoundingMode, 2);
  EXPECT_EQ(stateCommon().LastFemFrequency, 0.25f);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(r.sounding.TIME(p, 1), 0.25f) << "point " << p;
  EXPECT_EQ(r.sounding.TIME(1, 2), 0.5f) << "the offsets stay";
  EXPECT_EQ(r.sounding.SeaDepth, 300.0f);
  EXPECT_EQ(r.sounding.SeaResistivity, 0.25f);
}

// The marine FEM forward's source, which no dialog asks for: a sounding of another type (a marine
// TEM sounding's source 300 m deep and 250 m long) takes a dipole of 1 and a depth not in the sea (1 m
// above the floor); a marine FEM sounding (read from a USF file) keeps its own.
TEST_F(NewSoundingDialogs, MarineFemTakesItsOwnSourceNotTheSoundingBeforeIt) {
  struct Row {
    std::string_view before;
    float dipole, depth;
  };
  // The two rows differ just in the type the sounding comes with, the numbers being the same:
  // after marine TEM the 250 and 300 are replaced by 1 and 0, after marine FEM they stay.
  for (const Row& row : {Row{kMarineTEMInlineE, 1.0f, 0.0f}, Row{kMarineFEMInlineE, 250.0f, 300.0f}}) {
    SoundingData start = soundingOf(row.before);
    start.TxDepth = 300.0f;
    start.DipoleLength = 250.0f;
    start.SeaDepth = 1000.0f;
    const NewSoundingRun r =
        run([](SoundingData& s, bool& c) { NewSoundingMarineFEM(s, c); }, start,
            looping(237, [](DialogScript& s) { s.press(1341).type(1125, "0.4").press(kDialogButtonOk); }));
    EXPECT_FALSE(r.cancel);
    EXPECT_EQ(r.sounding.DataType.view(), kMarineFEMBroadsideE);
    EXPECT_EQ(r.sounding.DipoleLength, row.dipole) << row.before;
    EXPECT_EQ(r.sounding.TxDepth, row.depth) << row.before;
  }
}

// The same 250 is typed into Tx Northing 1 in both runs. It replaces the starting 1 for a
// controlled source and is ignored for a plain magnetotelluric sounding.
TEST_F(NewSoundingDialogs, MtReadsTheTransmitterForControlledSourceOnly) {
  for (const bool controlled : {false, true}) {
    SoundingData start = soundingOf(controlled ? kControlledSourceMT : kMagnetotelluricData);
    start.TxNorthing1 = 1.0f;
    const NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingMT(s, c); }, start,
                                 looping(257, [](DialogScript& s) { s.type(1509, "250").press(kDialogButtonOk); }));
    EXPECT_TRUE(r.checked(controlled ? 1504 : 1503));
    EXPECT_FALSE(r.cancel);
    EXPECT_EQ(r.sounding.TxNorthing1, controlled ? 250.0f : 1.0f);
  }
}

// AuxFlag4 tells whether the transmitter numbers are a centre and widths or two ends. The dialog
// changes its labels accordingly and leaves the flag as it found it.
TEST_F(NewSoundingDialogs, HFieldLabelsFollowTheCentreAndWidthFlag) {
  for (const bool centre : {false, true}) {
    SoundingData start = soundingOf(kHorizontalHFieldTEM);
    start.AuxFlag4 = toLogical(centre);
    // Three sweeps and a depth of 40 are values this dialog does not keep: OK sets the sweeps to 1
    // and the receiver depth to 0, as checked at the end.
    start.NumSweeps = 3;
    start.RxDepth = 40.0f;
    start.DataUnit.assign("Amp/M");
    start.SourceMode.assign("STEP ON");
    // The start is a horizontal field in Amp/M; 1536 and 1541 change it to a vertical field in nT,
    // so the type and unit found afterwards come from the buttons and not from the start.
    const NewSoundingRun r = run([](SoundingData& s, bool& c) { NewSoundingHField(s, c); }, start,
                                 looping(271, [](DialogScript& s) { s.press(1536).press(1541).press(kDialogButtonOk); }));
    // The labels are read under 11509 and 11510, the numbers of their fields 1509 and 1510 with a
    // 1 in front.
    EXPECT_EQ(r.first().texts.at(11509), centre ? "Tx Cent North:" : "Tx Northing 1:");
    EXPECT_EQ(r.first().texts.at(11510), centre ? "Tx Width East:" : "Tx Easting 2:");
    EXPECT_TRUE(r.checked(1537)) << "preselected by its name though greyed";
    EXPECT_FALSE(r.enabled(1537));
    EXPECT_TRUE(r.checked(1540));
    EXPECT_TRUE(r.checked(1344));
    EXPECT_FALSE(r.cancel);
    EXPECT_TRUE(sameDataType(r.sounding.DataType, kVerticalHFieldTEM));
    EXPECT_EQ(r.sounding.DataUnit.view(), Text10("nT").view());
    EXPECT_EQ(r.sounding.NumSweeps, 1);
    EXPECT_EQ(r.sounding.RxDepth, 0.0f);
    EXPECT_EQ(isTrue(r.sounding.AuxFlag4), centre) << "the flag is kept";
  }
}

// Every number field of every New Sounding dialog refuses what is no number it holds by name, the
// dialog's own checks not reached and nothing stored (a negative height and too few sweeps too), and
// stores good texts exactly (negatives where they mean something).
TEST_F(NewSoundingDialogs, EveryNumberFieldRefusesWhatIsNoNumberItHoldsAndStoresGoodTextsExactly) {
  using testing_support::NumberDialogCase;
  using testing_support::NumberFieldCase;
  using testing_support::noSteps;
  // Shared by the lambdas below, which hold references to it: the start step fills it, the dialog
  // changes it and the getters read it. It must live until the last case has run.
  SoundingData current;
  bool cancel = true;
  // Makes a getter for one float field of the sounding. It reads when called, not when made, so it
  // sees what the dialog has just stored.
  const auto word = [&current](float SoundingDataHead::*member) {
    return [&current, member] { return static_cast<double>(current.*member); };
  };
  // The same for fields the dialogs keep in the state common, such as the FEM spacing and the
  // marine frequency.
  const auto state = [](float StateCommon::*member) { return [member] { return static_cast<double>(stateCommon().*member); }; };
  // The sounding each run starts from, and the state it finds (the last FEM geometry).
  const auto from = [&current](SoundingData start) {
    // The start sounding is captured by value, so the step can be repeated and gives the same
    // beginning each time, whatever an earlier run stored.
    return [&current, start] {
      current = start;
      StateCommon& common = stateCommon();
      common = StateCommon{};
      // Positive values, so that the dialogs' own checks pass and a refusal can come just from the
      // field under test.
      common.LastFemSpacing = 10.0f;
      common.LastFemHeight = 1.0f;
      common.LastFemFrequency = 1.0f;
      common.LastMarineTime = 1.0f;
    };
  };
  // Binds a dialog routine to the shared sounding and cancel flag, giving the call without
  // arguments that the case table takes.
  const auto running = [&current, &cancel](DialogRoutine routine) {
    return [&current, &cancel, routine] { routine(current, cancel); };
  };
  SoundingData fem = soundingOf(kHorizontalCoplanar);
  fem.SoundingMode = 1;  // a frequency sounding: its spacing and height fixed
  SoundingData loop = soundingOf(kCircularLoopHz);
  // Both have to be positive for OK, so the field that is not being tested must not block it.
  loop.RxX = loop.LoopSizeX = 5.0f;
  SoundingData borehole = soundingOf(kSurfaceBoreholeEz);
  // A zero receiver depth is refused, so the tests of the other fields need one that passes.
  borehole.RxDepth = 100.0f;
  // A sea the marine dialogs take as it is (they default only what is not above 0).
  const auto marine = [](std::string_view type) {
    SoundingData s = soundingOf(type);
    // The depths also leave room for the good texts: a sea depth of 1500 stays below no
    // transmitter at 90, and a transmitter depth of 2 stays within a sea of 100.
    s.SeaDepth = 100.0f;
    s.TxDepth = 90.0f;
    s.RxDepth = 50.0f;
    s.SeaResistivity = 0.3f;
    return s;
  };
  SoundingData tem = soundingOf(kCentralLoopTEM);
  tem.NumSweeps = 1;
  // The four transmitter fields are shared by three dialogs. Their good texts cover a sign, an
  // exponent and blanks around the number, and their values have an exact float form, so they can
  // be compared without a tolerance.
  const std::vector<NumberFieldCase> txEnds = {
      {1509, "Tx Northing 1", word(&SoundingDataHead::TxNorthing1), false, "-1.5", -1.5},
      {1507, "Tx Easting 1", word(&SoundingDataHead::TxEasting1), false, "1.5e3", 1500.0},
      {1506, "Tx Northing 2", word(&SoundingDataHead::TxNorthing2), false, " 2 ", 2.0},
      {1510, "Tx Easting 2", word(&SoundingDataHead::TxEasting2), false, "1.5", 1.5}};
  const std::vector<NumberFieldCase> receiver = {
      {1520, "Rx Northing", word(&SoundingDataHead::Northing), false, "1.5", 1.5},
      {1521, "Rx Easting", word(&SoundingDataHead::Easting), false, "-5", -5.0}};
  // Takes the first list by value and appends to that copy, so the shared transmitter and receiver
  // lists stay as they are for the next case.
  const auto joined = [](std::vector<NumberFieldCase> a, const std::vector<NumberFieldCase>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each case names the dialog, how to start and run it, the steps before typing and the fields
  // with a good text and its stored value. The controlled-source case presses 1504 first, as the
  // transmitter is not read for plain MT. Height and sweeps carry an extra wording, for refusing
  // numbers that can be read but lie outside their range.
  const NumberDialogCase cases[] = {
      {"frequency EM", 128, false, from(fem), running([](SoundingData& s, bool& c) { NewSoundingFEM(s, false, c); }),
       noSteps,
       {{1125, "Spacing", state(&StateCommon::LastFemSpacing), false, "1.5e3", 1500.0},
        {1126, "Height", state(&StateCommon::LastFemHeight), false, " 2 ", 2.0, testing_support::kBelowZeroWords}}},
      {"circular loop", 232, false, from(loop), running([](SoundingData& s, bool& c) { NewSoundingLoop(s, c); }), noSteps,
       {{1419, "Offset", word(&SoundingDataHead::RxX), false, "1.5e3", 1500.0},
        {1417, "Diameter", word(&SoundingDataHead::LoopSizeX), false, "1.5", 1.5}}},
      {"controlled-source MT", 257, false, from(marine(kControlledSourceMT)),
       running([](SoundingData& s, bool& c) { NewSoundingMT(s, c); }), [](DialogScript& s) { s.press(1504); }, txEnds},
      {"H-field TEM", 271, false, from(marine(kVerticalHFieldTEM)),
       running([](SoundingData& s, bool& c) { NewSoundingHField(s, c); }), noSteps, joined(txEnds, receiver)},
      {"surface to borehole", 264, false, from(borehole), running([](SoundingData& s, bool& c) { NewSoundingSBTEM(s, c); }),
       noSteps,
       joined(joined(txEnds, {{1519, "Rx Depth", word(&SoundingDataHead::RxDepth), false, "1.5e3", 1500.0}}), receiver)},
      {"marine TEM", 202, false, from(marine(kMarineTEMInlineE)),
       running([](SoundingData& s, bool& c) { NewSoundingMarineTEM(s, c); }), noSteps,
       {{1125, "Offset", state(&StateCommon::LastFemSpacing), false, "1.5e3", 1500.0},
        {1346, "Sea Depth", word(&SoundingDataHead::SeaDepth), false, "1.5e3", 1500.0},
        {1516, "Tx Depth", word(&SoundingDataHead::TxDepth), false, " 2 ", 2.0},
        {1519, "Rx Depth", word(&SoundingDataHead::RxDepth), false, "1.5", 1.5},
        {1347, "Resistivity", word(&SoundingDataHead::SeaResistivity), false, "1.5", 1.5}}},
      {"marine FEM", 237, false, from(marine(kMarineFEMInlineE)),
       running([](SoundingData& s, bool& c) { NewSoundingMarineFEM(s, c); }), noSteps,
       {{1346, "Sea Depth", word(&SoundingDataHead::SeaDepth), false, "1.5e3", 1500.0},
        {1347, "Resistivity", word(&SoundingDataHead::SeaResistivity), false, " 2 ", 2.0},
        {1125, "Frequency", state(&StateCommon::LastFemFrequency), false, "1.5", 1.5}}},
      {"TEM sweeps", 163, true, from(tem), running([](SoundingData& s, bool& c) { NewSoundingTEM(s, true, c); }), noSteps,
       {{1234, "Sweeps", [&current] { return static_cast<double>(current.NumSweeps); }, true, " 2 ", 2.0,
         "outside 1 to 2147483647, the numbers the field takes"}}},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

// A looping dialog has to leave two event switches in a known state: field changes on, button
// events as they were before it opened. Both button settings are tried, as a dialog that simply
// forced one value would pass with the other.
TEST_F(NewSoundingDialogs, AfterALoopDialogFieldChangesStayOnAndButtonsAreAsBefore) {
  // Switched off beforehand, so the 1 read after the first run must have been set by the dialog.
  WEventEnable(EvFieldChange, 0);
  for (const int buttons : {0, 1}) {
    WEventEnable(EvButton, buttons);
    run([](SoundingData& s, bool& c) { NewSoundingMT(s, c); }, soundingOf(""), looping(257, ok));
    // Neither on nor off, so a query that leaves the variable alone cannot pass for an answer.
    int flag = -1;
    YYEventEnableGet(EvFieldChange, flag);
    EXPECT_EQ(flag, 1);
    YYEventEnableGet(EvButton, flag);
    EXPECT_EQ(flag, buttons);
  }
  WEventEnable(EvButton, 1);
}

}  // namespace
}  // namespace orva
