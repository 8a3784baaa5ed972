// The parameters pages of the four families answered by script: the choices a sounding cannot
// vary greyed and a remembered choice moved off them, the display group and its reactions read
// back into the settings, the moments (a marine TEM sounding's own source length) and the borehole
// source, and Cancel.

#include "suite/wizard_page.h"
#include "suite/wizard_pages.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

using testing_support::kThreeLayers;
using testing_support::suiteSounding;

// Button of the first variation choice. ISuiteType counts from 1, so choice n has button
// kFirstChoice + n - 1: type 3 is button 1573 and the last one, type 9, is 1579.
constexpr int kFirstChoice = 1571;

// The tests call SuiteParametersPage directly on a suite made by suiteFor, without the rest of the
// wizard. What the page reads ends up in settingsCommon(), stateCommon() and the suite itself, so
// a test checks all three as needed.
class ParametersPage : public testing_support::SuitePages {};

TEST_F(ParametersPage, ALoopAtTheCentreCannotVaryTheReceiverAndAWireNotTheLoop) {
  // A remembered choice that is greyed for the type moves to another one: 8 and 7 (buttons 1578
  // and 1577) go to 1 for the two loops, and 4 (button 1574) goes to 5 for the wires. The fixed
  // loop greys nothing and keeps its 8.
  const struct {
    std::string_view type;
    int remembered;
    int shown;
    std::vector<int> disabled;
  } rows[] = {
      {kCentralLoopTEM, 8, 1, {1577, 1578}},
      {kCoincidentLoopTEM, 7, 1, {1577, 1578}},
      {kSegmentedWireTEM, 4, 5, {1574}},
      {kSegmentedWireLOTEM, 4, 5, {1574}},
      {kFixedLoopTEM, 8, 8, {}},
  };
  for (const auto& row : rows) {
    SuiteState& suite = suiteFor(suiteSounding(row.type, 1, kThreeLayers));
    settingsCommon().ISuiteType = row.remembered;
    // Set beforehand so that the check at the end proves the page cleared it.
    settingsCommon().LDifference = true;
    DialogScript script;
    script.whileShown(234).press(kWizardCancel);
    EXPECT_EQ(SuiteParametersPage(suite), kWizardCancel);
    ASSERT_EQ(script.shown().size(), 1u);
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.caption, "Model Suite Parameters");
    // Goes through all nine buttons, so exactly one choice may be checked and no button outside
    // the row's list may be greyed.
    for (int k = 0; k < 9; ++k) {
      const int button = kFirstChoice + k;
      EXPECT_EQ(shown.checks.at(button), k + 1 == row.shown ? 1 : 0) << row.type << " choice " << k + 1;
      const bool greyed = std::find(row.disabled.begin(), row.disabled.end(), button) != row.disabled.end();
      EXPECT_EQ(shown.enabled.at(button), !greyed) << row.type << " choice " << k + 1;
    }
    EXPECT_FALSE(shown.enabled.at(kWizardBack));
    EXPECT_EQ(settingsCommon().ISuiteType, row.shown) << "the correction stays after Cancel";
    EXPECT_FALSE(settingsCommon().LDifference) << "a land TEM suite has no second model";
  }
}

TEST_F(ParametersPage, LandTemReadsTheDisplayAndTheFormulaIntoTheSharedSwitches) {
  SuiteState& suite = suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().NSuite = 5;
  DialogScript script;
  // Voltage greys the formulas; apparent resistivity gives them back; the late-time formula.
  script.whileShown(234)
      .press(1381)
      .press(1380)
      .press(1565)
      .press(1567)
      .type(1351, "12")
      .press(kFirstChoice + 2)
      .press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  // The script records a dialog as it opened, before its answers are played, so this is the
  // early-time formula although 1565 was pressed afterwards.
  EXPECT_EQ(script.shown()[0].checks.at(1564), 1) << "early time while LateRhoa is off";
  EXPECT_TRUE(settingsCommon().LRhoaDisplay);
  EXPECT_TRUE(stateCommon().LateRhoa);
  EXPECT_FALSE(stateCommon().LEarlyRhoa);
  EXPECT_FALSE(stateCommon().RawDataPlot);
  EXPECT_TRUE(suite.LNormLoop);
  EXPECT_EQ(settingsCommon().NSuite, 12);
  EXPECT_EQ(settingsCommon().ISuiteType, 3);

  DialogScript voltage;
  voltage.whileShown(234).press(1381).press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  EXPECT_FALSE(settingsCommon().LRhoaDisplay);
  EXPECT_TRUE(stateCommon().RawDataPlot);
  // The greying is checked on a fresh opening, which must derive it from the voltage display
  // stored by the page before.
  DialogScript greyed;
  greyed.whileShown(234).press(kWizardCancel);
  SuiteParametersPage(suite);
  EXPECT_FALSE(greyed.shown()[0].enabled.at(1564)) << "no formula for a voltage display";
  EXPECT_FALSE(greyed.shown()[0].enabled.at(1565));
}

TEST_F(ParametersPage, TheSecondModelBoxShowsPercentDifferenceAndTakesTheDisplayBackWhenCleared) {
  SuiteState& suite = suiteFor(suiteSounding(kMarineTEMInlineE, 1, kThreeLayers));
  settingsCommon().LRhoaDisplay = false;
  // A percent display left over from an earlier suite while no second model is in use: the page
  // must open with Received Voltage (1381) instead.
  settingsCommon().LDataPct = true;
  DialogScript hidden;
  hidden.whileShown(206).press(kWizardCancel);
  SuiteParametersPage(suite);
  EXPECT_EQ(hidden.shown()[0].checks.at(1381), 1);
  // Ticking the box selects Percent Difference (LDataPct); Next reads it as the display.
  DialogScript ticked;
  ticked.whileShown(206).press(1413).press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  EXPECT_TRUE(settingsCommon().LDifference);
  EXPECT_TRUE(settingsCommon().LDataPct);
  EXPECT_FALSE(settingsCommon().LRhoaDisplay);
  // The same stored percent flag now selects button 1493, because the second model is switched on.
  DialogScript shown;
  shown.whileShown(206).press(kWizardCancel);
  SuiteParametersPage(suite);
  EXPECT_EQ(shown.shown()[0].checks.at(1493), 1);
  // Clearing it moves the display to Received Voltage: no percent difference without the model.
  DialogScript cleared;
  // The box opens ticked this time, so the same press of 1413 clears it.
  cleared.whileShown(206).press(1413).press(kWizardNext);
  SuiteParametersPage(suite);
  EXPECT_FALSE(settingsCommon().LDifference);
  EXPECT_FALSE(settingsCommon().LDataPct);
}

TEST_F(ParametersPage, MarineTemReadsTheMomentsAndTheWaveformIntoBothModels) {
  SuiteState& suite = suiteFor(suiteSounding(kMarineTEMBroadsideE, 1, kThreeLayers));
  // Only the base gets the impulse here. The step-on waveform pressed below must nevertheless
  // reach the second model too.
  suite.SuiteBase.SourceMode = kImpulseWaveform;
  DialogScript script;
  script.whileShown(206)
      .type(1382, "250")
      .type(1383, "800")
      .type(1384, "12.5")
      .type(1385, "0.3")
      .press(1344)
      .press(kFirstChoice + 8)
      .press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  EXPECT_EQ(script.shown()[0].checks.at(1345), 1) << "the base's impulse";
  const SettingsCommon& settings = settingsCommon();
  EXPECT_EQ(settings.TxLength, 250.0f);
  EXPECT_EQ(settings.TxAmps, 800.0f);
  EXPECT_EQ(settings.RxLength, 12.5f);
  // 0.3 has no exact float value, so it is compared with a small tolerance; 250, 800 and 12.5 are
  // exact and compared as they are.
  EXPECT_FLOAT_EQ(settings.VNoise, 0.3f);
  EXPECT_EQ(settings.ISuiteType, 9) << "fade-in";
  EXPECT_EQ(suite.SuiteBase.SourceMode.view(), kStepOnWaveform);
  EXPECT_EQ(suite.SuiteSecond.SourceMode.view(), kStepOnWaveform);
}

TEST_F(ParametersPage, MarineTemShowsItsSourceLengthAndComputesWithTheLengthRead) {
  const struct {
    std::string_view type;
    float sourceLength;  // the sounding's
    float shown;         // the page's (the suite's last length 120 m)
    std::string typed;   // "" the length left as shown
    float computed;      // the suite soundings' source length after Next
  } rows[] = {
      {kMarineTEMInlineE, 250.0f, 250.0f, "", 250.0f},
      {kMarineTEMCrosslineH, 250.0f, 250.0f, "400", 400.0f},
      {kMarineTEMBroadsideE, 0.0f, 120.0f, "", 120.0f},
      {kMarineFEMInlineE, 250.0f, 120.0f, "400", 250.0f},  // marine FEM computes with its own source
  };
  // For marine TEM a sounding's own length of 250 wins over the remembered 120, and a length of 0
  // falls back to 120. For marine FEM the page shows 120 and takes the typed 400 into the
  // settings, but the models keep 250.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.type) + " typed " + row.typed);
    SoundingRecord sounding = suiteSounding(row.type, 1, kThreeLayers);
    // Must be set before suiteFor, which makes the suite from this sounding.
    sounding.DipoleLength = row.sourceLength;
    SuiteState& suite = suiteFor(sounding);
    settingsCommon().TxLength = 120.0f;
    DialogScript script;
    DialogScript& page = script.whileShown(suite.family == SuiteFamily::MarineTem ? 206 : 228);
    if (!row.typed.empty()) page.type(1382, row.typed);
    page.press(kWizardNext);
    EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
    EXPECT_EQ(std::stof(script.shown()[0].texts.at(1382)), row.shown);
    // The settings take the page's length for both families, even where the models do not compute
    // with it.
    EXPECT_EQ(settingsCommon().TxLength, row.typed.empty() ? row.shown : std::stof(row.typed));
    EXPECT_EQ(suite.SuiteBase.DipoleLength, row.computed);
    EXPECT_EQ(suite.SuiteSecond.DipoleLength, row.computed);
  }
}

TEST_F(ParametersPage, MarineFemReadsItsThreeDisplaysTheCombinationAndTheAirWave) {
  // Two flags hold three displays: both false for 1381, LNormVolt alone for 1304 and LRhoaDisplay
  // alone for 1380.
  const struct {
    int display;
    bool rhoa;
    bool normalized;
  } rows[] = {{1381, false, false}, {1304, false, true}, {1380, true, false}};
  for (const auto& row : rows) {
    settingsCommon() = SettingsCommon{};
    SuiteState& suite = suiteFor(suiteSounding(kMarineFEMInlineE, 1, kThreeLayers));
    // Set on the base after the suite is made, so the air-wave model can only have the step-on
    // waveform from the page if it did not have it already.
    suite.SuiteBase.SourceMode = kStepOnWaveform;
    DialogScript script;
    script.whileShown(228).press(row.display).press(1413).press(1441).press(1310).press(kWizardNext);
    EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
    EXPECT_EQ(settingsCommon().LRhoaDisplay, row.rhoa) << row.display;
    EXPECT_EQ(settingsCommon().LNormVolt, row.normalized) << row.display;
    EXPECT_TRUE(settingsCommon().LDifference);
    EXPECT_TRUE(settingsCommon().LAirWave);
    EXPECT_EQ(suite.IDiffMode, 3);
    EXPECT_EQ(suite.SuiteAirWave.SourceMode.view(), kStepOnWaveform);
    // The control is missing from the dialog altogether, unlike page 234, where Back exists but is
    // greyed.
    EXPECT_EQ(script.shown()[0].enabled.count(kWizardBack), 0u) << "228 has no Back";
  }
}

TEST_F(ParametersPage, SurfaceToBoreholeReadsTheReceiverAndTheSourceEndsIntoTheBase) {
  SuiteState& suite = suiteFor(suiteSounding(kSurfaceBoreholeEz, 1, kThreeLayers));
  suite.SuiteBase.RxDepth = 150.0f;
  DialogScript script;
  // The four source fields are not numbered in the order of the coordinates. Four different
  // values, -500, -20, 500 and 20, reveal any pair that is swapped.
  script.whileShown(267)
      .type(1528, "220")
      .type(1509, "-500")
      .type(1507, "-20")
      .type(1506, "500")
      .type(1510, "20")
      .press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  // Position 0 means that the text begins with 150; the decimals that may follow are left open.
  EXPECT_EQ(script.shown()[0].texts.at(1528).find("150"), 0u);
  const SoundingRecord& base = suite.SuiteBase;
  EXPECT_EQ(base.RxDepth, 220.0f);
  EXPECT_EQ(base.TxNorthing1, -500.0f);
  EXPECT_EQ(base.TxEasting1, -20.0f);
  EXPECT_EQ(base.TxNorthing2, 500.0f);
  EXPECT_EQ(base.TxEasting2, 20.0f);
  EXPECT_EQ(settingsCommon().ISuiteType, 1) << "a stored 0 becomes 1";
}

TEST_F(ParametersPage, CurveCountsOutsideOneToAThousandAreRefusedOnThePage) {
  SuiteState& suite = suiteFor(suiteSounding(kFixedLoopTEM, 1, kThreeLayers));
  // A count outside the field's range is refused by name and the page stays (the script's Cancel
  // then ends it); a count within it is taken.
  for (const char* typed : {"0", "1001", "-3"}) {
    settingsCommon().NSuite = 4;
    // Made anew for each value, so the count of one message below applies to that value alone.
    MessageBoxScript refusals;
    DialogScript script;
    script.whileShown(234).type(1351, typed).press(kWizardNext);
    EXPECT_EQ(SuiteParametersPage(suite), kWizardCancel) << typed;
    EXPECT_EQ(settingsCommon().NSuite, 4) << typed;
    ASSERT_EQ(refusals.shown().size(), 1u) << typed;
    EXPECT_EQ(refusals.shown()[0].text, "Generate: " + std::string(typed) +
                                            " is outside 1 to 1000, the numbers the field takes. Nothing was stored.");
  }
  settingsCommon().NSuite = 4;
  DialogScript script;
  // The upper end itself belongs to the range.
  script.whileShown(234).type(1351, "1000").press(kWizardNext);
  EXPECT_EQ(SuiteParametersPage(suite), kWizardNext);
  EXPECT_EQ(settingsCommon().NSuite, 1000);
}

TEST_F(ParametersPage, CancelAndTheCloseBoxEndThePageAsCancel) {
  SuiteState& suite = suiteFor(suiteSounding(kFixedLoopTEM, 1, kThreeLayers));
  settingsCommon().NSuite = 4;
  DialogScript script;
  // 9 is a valid count, so the 4 that remains is due to the close box and not to a refusal.
  script.whileShown(234).type(1351, "9").closeBox();
  EXPECT_EQ(SuiteParametersPage(suite), kWizardCancel);
  EXPECT_EQ(settingsCommon().NSuite, 4) << "nothing read";
}

}  // namespace
}  // namespace orva
