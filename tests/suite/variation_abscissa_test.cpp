// The variation and abscissa pages answered by script: the values repaired before showing, the
// column math and generation from the current row, the checks of Next in member order, the
// abscissa fields' states, the abscissa a marine TEM suite runs along, and the depths refused
// against the sea.

#include "suite/wizard_page.h"
#include "suite/wizard_pages.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

using testing_support::kThreeLayers;
using testing_support::suiteSounding;

// Drives two wizard pages, SuiteVariationPage and SuiteAbscissaPage, without a user. A case first
// fills a SuiteState and the shared settings behind settingsCommon(), then queues its answers in a
// DialogScript, and only then calls the page, which returns the button that ended it. What the
// dialogs showed, the message boxes and the stored numbers are compared after that return. One
// table of texts calls describeVariedQuantity directly and needs no script. Because the settings
// are shared, a case has to set the fields it depends on before the page runs.
constexpr int kValueGrid = 1006;
// The edit field in the small dialog that buttons 1019 and 1020 open to ask for one number.
constexpr int kAskRealField = 1398;

// Adds to the shared fixture a land suite set up in one call and a reader for its member values.
class VariationPage : public testing_support::SuitePages {
 protected:
  // The type and the count are written after suiteFor, so they hold whatever suiteFor puts in the
  // settings. VParam is left alone: a case that needs particular values sets them on the returned
  // reference.
  SuiteState& landSuite(int type, int members) {
    SuiteState& suite = suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
    settingsCommon().ISuiteType = type;
    settingsCommon().NSuite = members;
    return suite;
  }
  // Copies only the first NSuite entries. The count is read at the time of the call, so a page
  // that changed it would also change the length compared.
  std::vector<float> values(const SuiteState& suite) const {
    return {suite.VParam.begin(), suite.VParam.begin() + settingsCommon().NSuite};
  }
};

TEST_F(VariationPage, FadeInValuesOutsideZeroToAHundredShowAsTheirRowAndZeroIsRefusedOnNext) {
  SuiteState& suite = landSuite(9, 3);
  suite.VParam[0] = 150.0f;
  suite.VParam[1] = 0.0f;
  suite.VParam[2] = 40.0f;
  DialogScript script;
  // The grid arguments are column, then row, both from 1, so row 2 is VParam[1]. The first Next
  // meets the 0 and is refused; the script then types 20, moves off the edited cell and presses
  // Next again.
  script.whileShown(209).press(kWizardNext).cell(kValueGrid, 2, 2, "20").moveTo(kValueGrid, 2, 1).press(kWizardNext);
  EXPECT_EQ(SuiteVariationPage(suite), kWizardNext);
  // One dialog in all: the refusal left the page open instead of showing it a second time.
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].caption, "Suite Parameter Variation");
  EXPECT_EQ(script.shown()[0].texts.at(1367), "Parameter to vary is Fade-in of Second Model (%)");
  EXPECT_EQ(script.shown()[0].texts.at(1255), "%");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Illegal Cell Value, please re-enter"});
  // 150 in row 1 became 1, its row number; the refused 0 became the typed 20; 40 lies within the
  // range and stays.
  EXPECT_EQ(values(suite), (std::vector<float>{1.0f, 20.0f, 40.0f}));
}

TEST_F(VariationPage, TheDescriptionNamesTheLayerAndTheUnit) {
  // The type number has a meaning only together with the family: 5 is a ramp time, a time, a
  // frequency or a fade-in in the rows below. The blanks before the layer number are part of the
  // text compared.
  const struct {
    SuiteFamily family;
    int type;
    std::string text;
    std::string unit;
  } rows[] = {
      {SuiteFamily::LandTem, 1, "Parameter to vary is Resistivity of layer           2", "Ohm-m"},
      {SuiteFamily::LandTem, 3, "Parameter to vary is Depth to bottom of layer           2", "m"},
      {SuiteFamily::LandTem, 4, "Parameter to vary is Tx Loop Size in Percent of Original", "%"},
      {SuiteFamily::LandTem, 5, "Parameter to vary is Ramp Time", "us"},
      {SuiteFamily::MarineTem, 5, "Parameter to vary is Time Value", "Sec"},
      {SuiteFamily::MarineTem, 7, "Parameter to vary is Sea Resistivity", "Ohm-m"},
      {SuiteFamily::MarineFem, 5, "Parameter to vary is Frequency Value", "Hz"},
      {SuiteFamily::SurfaceBorehole, 4, "Parameter to vary is Receiver Depth", "m"},
      {SuiteFamily::SurfaceBorehole, 5, "Parameter to vary is Fade-in of Second Model (%)", "%"},
  };
  for (const auto& row : rows) {
    // A fresh state for each row, so a text left by the row before cannot pass for this one's. The
    // choice count is set by hand because suiteFor is not used here.
    SuiteState suite;
    suite.family = row.family;
    suite.NSuiteChoices = suiteChoiceCount(row.family);
    settingsCommon().ISuiteType = row.type;
    // Set for all rows, though only the two layer quantities show it in their text.
    settingsCommon().ILayer = 2;
    describeVariedQuantity(suite);
    EXPECT_EQ(suite.SuiteVaryText, row.text);
    EXPECT_EQ(suite.SuiteUnits, row.unit) << row.text;
  }
}

TEST_F(VariationPage, AddToAndMultiplyByChangeTheRowsFromTheCurrentOneDown) {
  SuiteState& suite = landSuite(1, 10);
  DialogScript script;
  // The current row is 3 when both buttons are pressed, so rows 1 and 2 must come out unchanged.
  // The answers to the two number dialogs are queued next, in the order the buttons open them.
  script.whileShown(209).moveTo(kValueGrid, 2, 3).press(1019).press(1020).press(kWizardNext);
  script.next().type(kAskRealField, "100").press(kDialogButtonOk);
  script.next().type(kAskRealField, "2").press(kDialogButtonOk);
  EXPECT_EQ(SuiteVariationPage(suite), kWizardNext);
  // The rows start as 1 to 10, and the addition comes first: row 3 gives (3 + 100) * 2 = 206 and
  // row 10 gives (10 + 100) * 2 = 220. The other order would give 106 in row 3.
  const std::vector<float> expected = {1, 2, 206, 208, 210, 212, 214, 216, 218, 220};
  EXPECT_EQ(values(suite), expected);
  ASSERT_EQ(script.shown().size(), 3u);
  // Position 0 means that the prompt begins with these words; what follows them is not compared.
  EXPECT_EQ(script.shown()[1].texts.at(1117).find("Please enter number to add:"), 0u);
  EXPECT_EQ(script.shown()[2].texts.at(1117).find("Please enter number to multiply by:"), 0u);
}

TEST_F(VariationPage, GenerateFillsFromTheCurrentRowLinearlyOrLogarithmicallyAndRefusesALogFromZero) {
  SuiteState& suite = landSuite(1, 6);
  DialogScript script;
  // Dialog 221: count 1361, start 1360, increment 1399, log 1370, end 1362.
  // Dialog 221 runs on a loop of its own over the page: each answer to it, then the page again.
  script.whileShown(209).moveTo(kValueGrid, 2, 2).press(1378);
  script.whileShown(221).type(1361, "3").type(1360, "10").type(1399, "5").press(kDialogButtonOk);
  script.whileShown(209).press(1378);
  // A start of 0 has no logarithm, so this answer yields the one message expected below, and the
  // script opens the dialog again from the page.
  script.whileShown(221).type(1361, "5").type(1360, "0").press(1370).type(1362, "1000").press(kDialogButtonOk);
  script.whileShown(209).press(1378);
  // Five values from 1 to 10000 make four steps, each a factor of 10. From row 2 they end exactly
  // at row 6, the last member.
  script.whileShown(221).type(1361, "5").type(1360, "1").press(1370).type(1362, "10000").press(kDialogButtonOk);
  script.whileShown(209).press(kWizardNext);
  EXPECT_EQ(SuiteVariationPage(suite), kWizardNext);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Log spacing needs a start and an end above 0"});
  const std::vector<float> v = values(suite);
  // Row 1 lies above the current row, so none of the runs may touch it.
  EXPECT_EQ(v[0], 1.0f);
  const std::vector<float> logarithmic = {1, 10, 100, 1000, 10000};
  for (std::size_t k = 0; k < logarithmic.size(); ++k) {
    // The tolerance grows with the value, 0.1 at 10000 but 0.00001 at 1, since the powers are
    // rounded floats. The index is shifted by one because the run starts in row 2.
    EXPECT_NEAR(v[k + 1], logarithmic[k], logarithmic[k] * 1e-5f) << "row " << k + 2;
  }
  // The linear run before it: 10, 15, 20 from row 2 (overwritten since by the log run's rows).
  for (const float value : v) EXPECT_TRUE(std::isfinite(value));
}

TEST_F(VariationPage, AnEmptyCellAndBoundariesThatCrossTheirNeighboursAreRefusedInMemberOrder) {
  // Depth to the bottom of layer 2 of 100 / 10 / 10 / 1000 ohm-m with 20, 40, 30 m: between 20 and 90.
  SuiteState& suite = suiteFor(suiteSounding(kCentralLoopTEM, 1, {100, 10, 10, 1000, 20, 40, 30}));
  // The model's boundaries lie at 20, 20 + 40 = 60 and 60 + 30 = 90 m. Layer 2 ends at the middle
  // one, so its varied depth must stay between the other two.
  settingsCommon().ISuiteType = kVaryLayerDepth;
  settingsCommon().ILayer = 2;
  settingsCommon().NSuite = 3;
  suite.VParam[0] = 30.0f;
  suite.VParam[1] = 40.0f;
  suite.VParam[2] = 50.0f;
  DialogScript script;
  // Four presses of Next. The first meets the empty row 2. The second meets 15 in row 2 and 95 in
  // row 3, and reports only row 2, because 15 is above the 20 m boundary. With 25 in row 2, the
  // third reaches row 3, where 95 is deeper than 90. With 85 there, the fourth passes.
  script.whileShown(209)
      .cell(kValueGrid, 2, 2, "")
      .moveTo(kValueGrid, 2, 1)
      .press(kWizardNext)
      .cell(kValueGrid, 2, 2, "15")
      .cell(kValueGrid, 2, 3, "95")
      .moveTo(kValueGrid, 2, 1)
      .press(kWizardNext)
      .cell(kValueGrid, 2, 2, "25")
      .moveTo(kValueGrid, 2, 1)
      .press(kWizardNext)
      .cell(kValueGrid, 2, 3, "85")
      .moveTo(kValueGrid, 2, 1)
      .press(kWizardNext);
  EXPECT_EQ(SuiteVariationPage(suite), kWizardNext);
  // One message for each refused Next, even when two rows are wrong at once: the check stops at
  // the first member that fails.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Undefined cell, please re-enter",
                                                  "Boundary encroaches on layer above, please re-enter",
                                                  "Boundary encroaches on layer below, please re-enter"}));
  EXPECT_EQ(values(suite), (std::vector<float>{30.0f, 25.0f, 85.0f}));
}

TEST_F(VariationPage, RowCommandsOutsideTheMembersAndCancelLeaveTheValues) {
  SuiteState& suite = landSuite(1, 3);
  suite.VParam[0] = 5.0f;
  DialogScript script;
  // Row 5 exists in the grid but lies beyond the 3 members, so both commands answer with a
  // message. The 7 is then typed into a valid row, to show that Cancel drops it.
  script.whileShown(209).moveTo(kValueGrid, 2, 5).press(1019).press(1378).cell(kValueGrid, 2, 1, "7").press(kWizardCancel);
  EXPECT_EQ(SuiteVariationPage(suite), kWizardCancel);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Grid row invalid", "Grid row invalid"}));
  // The value from before the page, not the 7 typed into the cell.
  EXPECT_EQ(suite.VParam[0], 5.0f);
}

// Adds nothing to the shared fixture; it groups the abscissa cases under their own name, and they
// write the settings they need themselves.
class AbscissaPage : public testing_support::SuitePages {};

TEST_F(AbscissaPage, LandTemGeneratesLogSpacedTimesAndTheFieldsFollowTheChoice) {
  SuiteState& suite = suiteFor(suiteSounding(kCoincidentLoopTEM, 1, kThreeLayers));
  // Both settings start opposite to what is expected at the end, so the checks on them cannot pass
  // by leaving them as they were.
  settingsCommon().IAbscissa = 1;
  settingsCommon().LogAbscissa = false;
  DialogScript script;
  // 1359 has to come first: it switches to the generated abscissa, and the count, start and end
  // fields are greyed until then.
  script.whileShown(139).press(1359).type(1361, "21").type(1360, "1e-5").type(1362, "0.01").press(1386).press(kWizardNext);
  EXPECT_EQ(SuiteAbscissaPage(suite), kWizardNext);
  // The record holds the page as it opened, before the script's presses, which is why the three
  // fields typed into above are expected greyed here.
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Curve Generation Abscissa");
  EXPECT_EQ(shown.checks.at(1370), 1) << "land TEM times are log spaced";
  EXPECT_FALSE(shown.enabled.at(1370));
  for (const int field : {1361, 1360, 1362}) EXPECT_FALSE(shown.enabled.at(field)) << field;
  // The field may be missing from the record or present and greyed; count is asked first because
  // at would throw on a missing key.
  EXPECT_FALSE(shown.enabled.count(1365) && shown.enabled.at(1365));
  const SettingsCommon& settings = settingsCommon();
  EXPECT_EQ(settings.IAbscissa, 2);
  EXPECT_EQ(settings.NAbscissa, 21);
  // Compared with a float tolerance, since the number went through the text of an edit field.
  EXPECT_FLOAT_EQ(settings.AbStart, 1e-5f);
  EXPECT_FLOAT_EQ(settings.AbEnd, 0.01f);
  EXPECT_TRUE(settings.LogAbscissa);
  EXPECT_TRUE(settings.LogData);
  EXPECT_FALSE(suite.LSuiteNoise);
}

TEST_F(AbscissaPage, WithoutLogSpacingTheEndIsTheCountTimesTheStartAndGreyed) {
  SuiteState& suite = suiteFor(suiteSounding(kSurfaceBoreholeHz, 1, kThreeLayers));
  // The generated abscissa is already chosen, so the count field is open from the start, without a
  // press of 1359.
  settingsCommon().IAbscissa = 2;
  settingsCommon().LogAbscissa = false;
  settingsCommon().NAbscissa = 10;
  settingsCommon().AbStart = 2.5f;
  DialogScript script;
  script.whileShown(270).press(kWizardCancel);
  EXPECT_EQ(SuiteAbscissaPage(suite), kWizardCancel);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_TRUE(shown.enabled.at(1361));
  EXPECT_TRUE(shown.enabled.at(1370));
  EXPECT_FALSE(shown.enabled.at(1362));
  // 10 * 2.5 = 25. The text is read back as a number, so the way the page formats it does not
  // matter.
  EXPECT_EQ(std::stof(shown.texts.at(1362)), 25.0f);
  EXPECT_EQ(shown.texts.at(1430), "Abscissa is Time (sec)");
}

TEST_F(AbscissaPage, MarineTemRefusesASourceOrReceiverBelowTheSeaFloorAndReadsTheSea) {
  SuiteState& suite = suiteFor(suiteSounding(kMarineTEMInlineE, 1, kThreeLayers));
  suite.SuiteBase.SoundingMode = 1;  // time abscissa: the other value is the offset
  suite.SuiteBase.SeaDepth = 100.0f;
  settingsCommon().ISuiteType = 7;  // sea resistivity varies: its field is hidden
  settingsCommon().SpacingCS = 1500.0f;
  DialogScript script;
  // The sea is deepened to 300 first. A source at 350 is refused, then 250 passes but a receiver
  // at 301 is refused, and 299 passes. The limit is the depth just typed, not the stored 100,
  // under which 250 and 299 would be refused too.
  script.whileShown(211)
      .type(1346, "300")
      .type(1516, "350")
      .press(kWizardNext)
      .type(1516, "250")
      .type(1519, "301")
      .press(kWizardNext)
      .type(1519, "299")
      .type(1365, "2000")
      .press(kWizardNext);
  EXPECT_EQ(SuiteAbscissaPage(suite), kWizardNext);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.texts.at(1430), "Abscissa is Time (sec)");
  EXPECT_EQ(shown.texts.at(1366), "Source-Receiver Offset:");
  EXPECT_FALSE(shown.enabled.at(1347)) << "the varied sea resistivity";
  EXPECT_FALSE(shown.enabled.at(1348)) << "no second model";
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Source depth cannot be greater than sea depth",
                                                  "Receiver depth cannot be greater than sea depth"}));
  EXPECT_EQ(suite.SuiteBase.SeaDepth, 300.0f);
  EXPECT_EQ(suite.SuiteBase.TxDepth, 250.0f);
  EXPECT_EQ(suite.SuiteBase.RxDepth, 299.0f);
  // The value typed in 1365 replaces the 1500 set before the page, because the offset is the other
  // value when time is the abscissa.
  EXPECT_EQ(settingsCommon().SpacingCS, 2000.0f);
}

TEST_F(AbscissaPage, AMarineTemSuiteNamesTheAbscissaItsMembersRunAlongAndAsksForTheOtherValue) {
  // The series' own column decides the abscissa, not the mode a previous run left: in the last
  // row, column 1 gives time although the mode is 2. The exception is a varied offset, which
  // cannot also be the axis, so the third row turns to time. Where the other value is the varied
  // one, its field is greyed.
  const struct {
    std::string name;
    int seriesColumn;  // the sounding's own abscissa: 1 time, 2 offset
    int lastRunMode;   // SuiteBase's SoundingMode as a previous run left it
    int kind;          // the varied quantity
    std::string abscissa;
    std::string other;  // "" hidden (varied)
    float shown;
  } rows[] = {
      {"offset series", 2, 2, kVaryLayerResistivity, "Abscissa is Offset (m)", "Recording Time:", 1.5f},
      {"offset series varying the time", 2, 2, kVaryTime, "Abscissa is Offset (m)", "", 0.0f},
      {"offset series varying the offset", 2, 1, kVaryOffset, "Abscissa is Time (sec)", "", 0.0f},
      {"time series after a run along offsets", 1, 2, kVaryLayerResistivity, "Abscissa is Time (sec)",
       "Source-Receiver Offset:", 300.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The settings outlive a row of the table. Without this reset, a 7 stored by an earlier row
    // would still stand where 0 is expected below.
    settingsCommon() = SettingsCommon{};
    SoundingRecord sounding = suiteSounding(kMarineTEMInlineE, 1, kThreeLayers);
    sounding.SeaDepth = 100.0f;
    // One row with two columns, time and offset, both counted from 1. The sounding is completed
    // before suiteFor receives it.
    sounding.TIME.allocate(1, 2);
    sounding.TIME(1, 1) = 1.5f;  // s
    sounding.TIME(1, 2) = 300.0f;  // m
    sounding.SoundingMode = row.lastRunMode;
    SuiteState& suite = suiteFor(sounding);
    suite.seriesColumn = row.seriesColumn;
    settingsCommon().ISuiteType = row.kind;
    DialogScript script;
    // Keeping the reference lets the 7 be added to the same answer only in the rows where the
    // field is open.
    DialogScript& page = script.whileShown(211);
    if (!row.other.empty()) page.type(1365, "7");
    page.press(kWizardNext);
    EXPECT_EQ(SuiteAbscissaPage(suite), kWizardNext);
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.texts.at(1430), row.abscissa);
    EXPECT_EQ(shown.enabled.at(1365), !row.other.empty());
    // The checks below concern a value that is asked for; for a varied one, the 0 in the table is
    // just a filler.
    if (row.other.empty()) continue;
    EXPECT_EQ(shown.texts.at(1366), row.other);
    // The page opens with the sounding's own number, 1.5 or 300; the 7 typed later does not show
    // in this record.
    EXPECT_EQ(std::stof(shown.texts.at(1365)), row.shown) << "the series' own value";
    const bool offsetAsked = row.abscissa == "Abscissa is Time (sec)";
    // The same field 1365 feeds two settings: the 7 goes to SpacingCS when time is the abscissa
    // and to TimeCS when the offset is. The one not asked for keeps the 0 from the reset.
    EXPECT_EQ(settingsCommon().SpacingCS, offsetAsked ? 7.0f : 0.0f);
    EXPECT_EQ(settingsCommon().TimeCS, offsetAsked ? 0.0f : 7.0f);
  }
}

TEST_F(AbscissaPage, MarineFemFrequencyContoursHideTheDataChoicesAndTheVariedFrequency) {
  SuiteState& suite = suiteFor(suiteSounding(kMarineFEMInlineE, 1, kThreeLayers));
  suite.SuiteBase.SoundingMode = 2;  // offset abscissa: the other value is the frequency
  settingsCommon().ISuiteType = 5;   // "Frequency Contours"
  // Both flags are on before the page opens, yet 1363 and 1386 must still come up greyed for the
  // contours.
  settingsCommon().LDifference = true;
  settingsCommon().LDataDisplay = true;
  DialogScript script;
  script.whileShown(211).type(1348, "80").press(kWizardNext);
  EXPECT_EQ(SuiteAbscissaPage(suite), kWizardNext);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.texts.at(1430), "Abscissa is Offset (m)");
  EXPECT_EQ(shown.texts.at(1366), "Frequency:");
  EXPECT_EQ(shown.texts.at(1415), "Second Model");
  EXPECT_FALSE(shown.enabled.at(1365)) << "the frequency varies";
  EXPECT_FALSE(shown.enabled.at(1363));
  EXPECT_FALSE(shown.enabled.at(1386));
  EXPECT_TRUE(shown.enabled.at(1348)) << "the second model's sea";
  // The 80 typed in 1348 belongs to the second model, so it is looked for in SuiteSecond and not
  // in SuiteBase.
  EXPECT_EQ(suite.SuiteSecond.SeaDepth, 80.0f);
}

}  // namespace
}  // namespace orva
