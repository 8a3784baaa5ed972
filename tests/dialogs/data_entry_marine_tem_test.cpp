// EditMarineTEM driven as a person drives it: a time series typed with its offset, voltages turned
// into apparent resistivities by "> RhoA" (refusing a moment or offset that is not positive, feet
// converted without touching the shared offset), source and receiver depths checked against the sea,
// an offset series keeping its common time, and OK leaving one sweep, two abscissa columns and no
// error bars.

#include "tests/dialogs/data_entry_tem_fixture.h"

#include <cmath>

namespace orva {
namespace {

using testing_support::TemEntryTest;
using testing_support::TemToldAt;

constexpr int kMarineToRhoA = 1412;
// The field of the prompt that "> RhoA" opens, where the scripts type the source moment.
constexpr int kMarineAskRealValue = 1398;

// Runs the marine editor on a fresh record and reports whether it was stored. The remembered
// offset, time and source moment live outside the record and outlast a run, so the tests that loop
// over cases set the offset back before each one.
class EditMarineTEMTest : public TemEntryTest {
 protected:
  bool edit(SoundingRecord& s) {
    grid_ = kMarineTemEntryGrid;
    // Starts as true so that only an editor that clears the flag counts as having stored.
    bool cancel = true;
    EditMarineTEM(s, cancel);
    return !cancel;
  }
  // An empty marine sounding as New Sounding leaves it, in a sea of 1000 m.
  static SoundingRecord marineSounding(std::string_view unit = "(m)") {
    SoundingRecord s;
    s.DataType.assign(kMarineTEMInlineE);
    s.SoundingName.assign("SEA 1");
    s.NumComponents = 1;
    s.NumSweeps = 1;
    // Two abscissa columns, time and offset, which must agree with the count given to
    // AllocDataArrays below.
    s.NumAbscissae = 2;
    // Mode 1 is a time series at one offset; mode 2 is an offset series at one time.
    s.SoundingMode = 1;
    s.LengthUnit.assign(unit);
    // The limit the depth test measures against.
    s.SeaDepth = 1000.0f;
    s.SeaResistivity = 0.3f;
    s.DipoleLength = 100.0f;
    int status = 0;
    AllocDataArrays(s, 2, 1, status);
    EXPECT_EQ(status, 0);
    return s;
  }
};

TEST_F(EditMarineTEMTest, VoltagesBecomeApparentResistivitiesByTheSourceMoment) {
  struct Case {
    std::string name;
    std::string_view unit;
    float expected;
  };
  // The expected value is 2 pi r^3 V / M with r in metres. For r = 1000 m, V = 1e-9 and M = 100
  // that is 6.283185 * 1e9 * 1e-9 / 100 = 0.0628. In feet r^3 is 304.8^3 = 2.83e7, which gives
  // about 0.00178.
  const Case cases[] = {
      {"metres", "(m)", 6.283185f * 1.0e9f * 1.0e-9f / 100.0f},
      {"feet: 1000 ft is 304.8 m", "(feet)", 6.283185f * 304.8f * 304.8f * 304.8f * 1.0e-9f / 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would find the 1000 left by the first and pass even if nothing
    // were stored.
    stateCommon().LastFemSpacing = 0.0f;
    SoundingRecord s = marineSounding(c.unit);
    DialogScript script;
    script.whileShown(kMarineTemEntryDialog)
        .cell(kMarineTemEntryGrid, 2, 1, "0.5")
        .cell(kMarineTemEntryGrid, 3, 1, "1e-9")
        .type(1125, "1000")
        .moveTo(kMarineTemEntryGrid, 2, 1)
        .press(kMarineToRhoA)
        .press(kDialogButtonOk);
    // The prompt for the moment opens while the entry dialog is still running, so its answer has
    // to be queued before edit() is called.
    script.next().type(kMarineAskRealValue, "100").press(kDialogButtonOk);
    ASSERT_TRUE(edit(s));
    EXPECT_TRUE(told_.empty());
    EXPECT_NEAR(s.VOLTS(1, 1), c.expected, 1e-6f * c.expected);
    // A plain number as a second check, so that the metre case does not rest on the formula alone.
    if (c.unit == "(m)") {
      EXPECT_NEAR(s.VOLTS(1, 1), 0.0628f, 1e-4f);
    }
    EXPECT_EQ(stateCommon().LastFemSpacing, 1000.0f) << "the offset as typed, in the sounding's unit";
    EXPECT_EQ(lastMarineSourceMoment(), 100.0f);
  }
}

// A refused conversion must leave the typed voltage alone and keep the dialog usable: the OK that
// follows still stores the row. Only the case without any value ends unstored.
TEST_F(EditMarineTEMTest, RhoARefusesWhatWouldDivideByZeroAndLeavesAnEmptyColumn) {
  struct Case {
    std::string name;
    std::string value;   // column 3, row 1 ("" none)
    std::string offset;  // field 1125
    std::string moment;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"a moment of 0", "1e-9", "1000", "0", {"The source moment must be positive"}},
      {"an offset of 0", "1e-9", "0", "100", {"The offset must be positive"}},
      {"an empty column", "", "1000", "100", {"No data points"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    // 55 is none of the typed offsets, so it shows afterwards whether the run wrote the shared
    // value.
    stateCommon().LastFemSpacing = 55.0f;
    SoundingRecord s = marineSounding();
    DialogScript script;
    DialogScript& answer = script.whileShown(kMarineTemEntryDialog);
    // For the empty column neither the time nor the voltage is typed, so the grid has no row at
    // all.
    if (!c.value.empty()) answer.cell(kMarineTemEntryGrid, 2, 1, "0.5").cell(kMarineTemEntryGrid, 3, 1, c.value);
    answer.type(1125, c.offset).moveTo(kMarineTemEntryGrid, 2, 1).press(kMarineToRhoA).press(kDialogButtonOk);
    script.next().type(kMarineAskRealValue, c.moment).press(kDialogButtonOk);
    const bool stored = edit(s);
    EXPECT_EQ(toldTexts(), c.told);
    if (stored) {
      EXPECT_EQ(s.VOLTS(1, 1), 1e-9f) << "the voltage as it was";
    }
    EXPECT_EQ(stored, !c.value.empty());
    // A stored run remembers the offset even when it is the 0 that the conversion refused; a run
    // that was not stored leaves the 55.
    EXPECT_EQ(stateCommon().LastFemSpacing, stored ? std::stof(c.offset) : 55.0f);
  }
}

TEST_F(EditMarineTEMTest, SourceAndReceiverMayReachTheSeaFloorButNotGoBelowIt) {
  struct Case {
    std::string name;
    std::string source;
    std::string receiver;
    std::vector<std::string> told;
  };
  // The sea is 1000 m deep, so 1000 is the last depth allowed and 1001 the first refused. Each
  // refused case puts only one of the two below the floor, which ties the message to the right
  // field.
  const Case cases[] = {
      {"both on the floor", "1000", "1000", {}},
      {"the source a metre below", "1001", "999", {"Source depth cannot be greater than sea depth"}},
      {"the receiver a metre below", "999", "1001", {"Receiver depth cannot be greater than sea depth"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told_.clear();
    stateCommon().LastFemSpacing = 0.0f;
    SoundingRecord s = marineSounding();
    const SoundingRecord before = s;
    DialogScript script;
    // Field 1516 takes the source depth and 1519 the receiver depth.
    script.whileShown(kMarineTemEntryDialog)
        .cell(kMarineTemEntryGrid, 2, 1, "0.5")
        .cell(kMarineTemEntryGrid, 3, 1, "2.5")
        .type(1516, c.source)
        .type(1519, c.receiver)
        .type(1125, "800")
        .moveTo(kMarineTemEntryGrid, 2, 1)
        .press(kDialogButtonOk);
    const bool stored = edit(s);
    EXPECT_EQ(toldTexts(), c.told);
    EXPECT_EQ(stored, c.told.empty());
    // A refused depth must leave both the record and the remembered offset untouched; the checks
    // after this block apply to a stored sounding only.
    if (!stored) {
      EXPECT_EQ(image(s), image(before));
      EXPECT_EQ(stateCommon().LastFemSpacing, 0.0f);
      continue;
    }
    EXPECT_EQ(s.TxDepth, 1000.0f);
    EXPECT_EQ(s.NumSweeps, 1);
    EXPECT_EQ(s.NumComponents, 1);
    EXPECT_EQ(s.NumAbscissae, 2);
    EXPECT_EQ(s.TIME(1, 1), 0.5f);
    EXPECT_EQ(s.TIME(1, 2), 800.0f) << "the common offset";
    EXPECT_EQ(s.UVOLTS(1, 1), 0.0f);
    EXPECT_FALSE(isTrue(s.LOGDAT(1)));
  }
}

// In an offset series the roles are exchanged: column 2 of the grid takes the offsets and field
// 1125 the one time common to all rows.
TEST_F(EditMarineTEMTest, AnOffsetSeriesKeepsItsCommonTimeAndShowsItAgain) {
  SoundingRecord s = marineSounding();
  s.SoundingMode = 2;
  s.SourceMode.assign("IMPULSE");
  DialogScript script;
  script.whileShown(kMarineTemEntryDialog)
      .cell(kMarineTemEntryGrid, 2, 1, "500")
      .cell(kMarineTemEntryGrid, 3, 1, "3.5")
      .cell(kMarineTemEntryGrid, 2, 2, "1000")
      .cell(kMarineTemEntryGrid, 3, 2, "2.25")
      .type(1125, "0.75")
      .press(1344)
      .moveTo(kMarineTemEntryGrid, 2, 1)
      .press(kDialogButtonOk);
  ASSERT_TRUE(edit(s));
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].texts.at(1123), "Time:");
  // This is the state at opening, from the record's IMPULSE; the press of 1344 then changes it to
  // STEP ON.
  EXPECT_EQ(script.shown()[0].checks.at(1345), 1) << "the impulse source chosen";
  EXPECT_EQ(s.SourceMode.trimmed(), "STEP ON");
  // Here column() takes the number of rows before the column, so (2, 1) below means two rows of
  // column 1. The frequency EM tests pass the column first.
  EXPECT_EQ(column(s.TIME, 2, 2), (std::vector<float>{500, 1000}));
  EXPECT_EQ(column(s.TIME, 2, 1), (std::vector<float>{0.75f, 0.75f}));
  EXPECT_EQ(stateCommon().LastMarineTime, 0.75f);
  // Opens the stored record a second time, to see that the common time is read back from it.
  DialogScript again;
  again.whileShown(kMarineTemEntryDialog).press(kDialogButtonCancel);
  EXPECT_FALSE(edit(s));
  ASSERT_EQ(again.shown().size(), 1u);
  // Searched for within the text, because the field may show the number padded or with more
  // decimals.
  EXPECT_NE(again.shown()[0].texts.at(1125).find("0.75"), std::string::npos);
}

}  // namespace
}  // namespace orva
