// The suite command as a whole and the contour parameters: the family decides whether any page
// shows, a new suite copies the open pair while "New Suite" edits the suite there, the model type
// and the wizard's Back and Next, the second model's layer check, Cancel anywhere, and dialog 241.

#include "suite/contour_params.h"
#include "suite/model_suite.h"
#include "suite/wizard_page.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::kThreeLayers;
using testing_support::parametersOf;
using testing_support::suiteSounding;

// Each test sets the shared settings, queues dialog answers in a script that must exist before run
// is called, and then reads the outcome from suiteState(), settingsCommon() and the script's list
// of shown dialogs.
class ModelSuiteCommand : public testing_support::SuitePages {
 protected:
  // Runs the command on the sounding (its twin sharing its data).
  bool run(SoundingRecord& sounding, bool newSuite) {
    SmoothTwin twin;
    shareSoundingData(twin, sounding);
    // Starts as true, so a false result can only come from ModelSuite itself having cleared the
    // flag.
    bool cancel = true;
    ModelSuite(sounding, twin, cancel, newSuite);
    return cancel;
  }
};

TEST_F(ModelSuiteCommand, ASoundingOfNoSuiteFamilyShowsNoPageAndIsNoCancel) {
  SoundingRecord dc = suiteSounding(kSchlumbergerArray, 1, kThreeLayers);
  DialogScript script;
  EXPECT_FALSE(run(dc, true));
  EXPECT_TRUE(script.shown().empty());
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ModelSuiteCommand, TheWholeWizardOnALandTemSoundingComputesTheSuiteWithTheSettingsKept) {
  SoundingRecord sounding = suiteSounding(kCentralLoopTEM, 1, kThreeLayers);
  settingsCommon().NSuite = 3;
  DialogScript script;
  // Parameters: thickness of a layer; the grid: layer 1, Back to the parameters, Next again;
  // variation: three thicknesses; abscissa: Back to the variation, Next, Finish.
  script.whileShown(234).press(1572).press(kWizardNext);
  script.whileShown(207).type(1368, "1").press(kWizardBack);
  script.whileShown(234).press(kWizardNext);
  script.whileShown(207).press(kWizardNext);
  // The last index of a cell counts from 1 and VParam from 0: the 5 of row 1 is read back as
  // VParam[0], the 40 of row 3 as VParam[2]. The move leaves the last edited cell before Next is
  // pressed.
  script.whileShown(209).cell(1006, 2, 1, "5").cell(1006, 2, 2, "10").cell(1006, 2, 3, "40").moveTo(1006, 2, 1).press(kWizardNext);
  script.whileShown(139).press(kWizardBack);
  script.whileShown(209).press(kWizardNext);
  script.whileShown(139).press(kWizardNext);
  EXPECT_FALSE(run(sounding, true));
  std::vector<int> pages;
  for (const DialogScript::Shown& shown : script.shown()) pages.push_back(shown.dialog);
  // Without Back four pages would be shown. Each of the two Backs adds the page returned to and a
  // second showing of the page left, which makes eight.
  EXPECT_EQ(pages, (std::vector<int>{234, 207, 234, 207, 209, 139, 209, 139}));
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_EQ(suiteState().computedMembers, 3);
  EXPECT_EQ(settingsCommon().ISuiteType, kVaryLayerThickness);
  EXPECT_EQ(settingsCommon().ILayer, 1);
  EXPECT_EQ(settingsCommon().VParam[0], 5.0f);
  EXPECT_EQ(settingsCommon().VParam[2], 40.0f);
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), kThreeLayers);
  EXPECT_EQ(parametersOf(sounding), kThreeLayers) << "the open sounding is not changed";
}

TEST_F(ModelSuiteCommand, NewSuiteFromTheSuiteWindowEditsTheSuiteThereAndAFreshOneCopiesTheOpenPair) {
  SoundingRecord sounding = suiteSounding(kFixedLoopTEM, 1, kThreeLayers);
  // Three values at one parameter per layer make two layers, resistivities 50 and 5 with a
  // thickness of 10, so this model cannot be mistaken for the three layers of the open sounding.
  suiteState().SuiteBase = suiteSounding(kFixedLoopTEM, 1, {50.0f, 5.0f, 10.0f});
  settingsCommon().NSuite = 1;
  DialogScript kept;
  kept.whileShown(234).press(kWizardNext);
  kept.whileShown(207).press(kWizardCancel);
  EXPECT_TRUE(run(sounding, false));
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), (std::vector<float>{50.0f, 5.0f, 10.0f}));
  DialogScript fresh;
  fresh.whileShown(234).press(kWizardNext);
  fresh.whileShown(207).press(kWizardCancel);
  // With newSuite true the open model is copied into both the base and the second model, and the
  // Cancel on the grid page does not undo the copy.
  EXPECT_TRUE(run(sounding, true));
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), kThreeLayers);
  EXPECT_EQ(parametersOf(suiteState().SuiteSecond), kThreeLayers);
  EXPECT_TRUE(boxTexts().empty()) << "cancelled before the computation";
}

TEST_F(ModelSuiteCommand, AFadeInSecondModelMustHaveTheBaseModelsLayers) {
  SoundingRecord sounding = suiteSounding(kCoincidentLoopTEM, 1, kThreeLayers);
  // Type 9 is the fade-in, the last of the nine choices; here the grid page is shown twice, for
  // the base and for the second model.
  settingsCommon().ISuiteType = 9;
  settingsCommon().NSuite = 1;
  DialogScript script;
  script.whileShown(234).press(kWizardNext);
  // One answer for the grid pages that follow each other (the base, then the second model): the
  // second model loses its last layer and is refused, then gets one back.
  script.whileShown(207)
      .press(kWizardNext)
      .cell(1364, 2, 3, "")
      .cell(1364, 3, 2, "")
      .moveTo(1364, 2, 1)
      .press(kWizardNext)
      .cell(1364, 2, 3, "300")
      .cell(1364, 3, 2, "60")
      .moveTo(1364, 2, 1)
      .press(kWizardNext);
  script.whileShown(139).press(kWizardCancel);
  EXPECT_TRUE(run(sounding, true));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"First and Second models must have same number of layers"});
  // The second model's edits are stored when its grid page is left with Next, so the Cancel on
  // page 139 does not lose them.
  EXPECT_EQ(parametersOf(suiteState().SuiteSecond), (std::vector<float>{100.0f, 10.0f, 300.0f, 20.0f, 60.0f}));
  EXPECT_EQ(script.shown().back().dialog, 139);
}

TEST_F(ModelSuiteCommand, TheModelTypeIsPreselectedFromTheModelAndAnotherChoiceStartsAHalfSpace) {
  // The thicknesses come last: three layers with two parameters each take 2 * 3 + 2 = 8 values,
  // and the four parameters of the next model take 4 * 3 + 2 = 14.
  const std::vector<float> anisotropic = {100, 10, 1000, 200, 20, 2000, 20, 40};
  const std::vector<float> colecole = {100, 10, 1000, 0.1f, 0.2f, 0.3f, 1, 1, 1, 0.5f, 0.5f, 0.5f, 20, 40};
  const struct {
    int p;
    int modelInt1;
    std::vector<float> open;
    int preselected;
    int chosen;
    std::vector<float> base;
  } rows[] = {
      {1, 0, kThreeLayers, 1512, 1512, kThreeLayers},
      {2, 3, anisotropic, 1513, 1513, anisotropic},
      {4, 0, colecole, 1514, 1514, colecole},
      {1, 0, kThreeLayers, 1512, 1514, {1, 1, 1, 1}},
      {2, 3, anisotropic, 1513, 1512, {1}},
  };
  // In the last two rows the choice differs from the open model's type, and the base is expected
  // as one layer with each parameter 1 and no thickness: four ones for 1514, a single one for
  // 1512.
  for (const auto& row : rows) {
    settingsCommon() = SettingsCommon{};
    SoundingRecord sounding = suiteSounding(kMarineTEMInlineE, row.p, row.open);
    sounding.ModelInt1 = row.modelInt1;
    DialogScript script;
    script.next().press(row.chosen).press(kDialogButtonOk);
    script.whileShown(206).press(kWizardCancel);
    EXPECT_TRUE(run(sounding, true));
    ASSERT_GE(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].caption, "Model Type Selection");
    EXPECT_EQ(script.shown()[0].checks.at(row.preselected), 1) << row.preselected;
    EXPECT_FALSE(script.shown()[0].enabled.at(1515));
    EXPECT_EQ(parametersOf(suiteState().SuiteBase), row.base) << row.chosen;
    EXPECT_EQ(parametersOf(suiteState().SuiteSecond), row.base) << "a new suite's second model follows";
  }
}

TEST_F(ModelSuiteCommand, CancelOnTheModelTypeEndsTheCommandBeforeAnyPage) {
  SoundingRecord sounding = suiteSounding(kSurfaceBoreholeEz, 1, kThreeLayers);
  DialogScript script;
  script.next().press(kDialogButtonCancel);
  EXPECT_TRUE(run(sounding, true));
  // A single dialog means that no wizard page followed the cancelled selection.
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, 263);
}

class ContourParameters : public testing_support::SuitePages {};

TEST_F(ContourParameters, RepairsBeforeShowingShowTheDataRangeAndOkStoresWhatWasTyped) {
  ContourSettings& c = suiteState().contour;
  c.dataLow = 0.5f;
  c.dataHigh = 80.0f;
  // Neither 0 nor 7 is kept as a display type: both are repaired to 4, whose button is 1298, just
  // as type 1 has button 1295.
  for (const int stored : {0, 7}) {
    c.displayType = stored;
    c.rangeMode = 3;
    DialogScript script;
    script.next().press(kDialogButtonCancel);
    ContourParams();
    const DialogScript::Shown& shown = script.shown().at(0);
    EXPECT_EQ(shown.caption, "Data Contour Parameters");
    EXPECT_EQ(shown.checks.at(1298), 1) << "Color Fill Only for " << stored;
    EXPECT_EQ(shown.checks.at(1437), 1);
    EXPECT_FALSE(shown.enabled.at(1300)) << "no Colored Surface";
    EXPECT_EQ(std::stof(shown.texts.at(1434)), 0.5f) << "the first use shows the data range";
    EXPECT_EQ(std::stof(shown.texts.at(1435)), 80.0f);
    EXPECT_EQ(c.displayType, 4) << "the repair stays after Cancel";
  }
  DialogScript typed;
  typed.next().press(1295).press(1376).press(1438).press(1436).type(1434, "10").type(1435, "5").press(kWizardNext);
  ContourParams();
  EXPECT_EQ(c.displayType, 1);
  EXPECT_EQ(c.rangeMode, 2);
  EXPECT_TRUE(stateCommon().LREDTOBLUE);
  EXPECT_FALSE(c.useLogarithm);
  EXPECT_EQ(c.contourLow, 10.0f) << "stored as typed";
  EXPECT_EQ(c.contourHigh, 5.0f);
  // Low above high: the next opening shows the data range.
  DialogScript again;
  // The stored 10 to 5 is not shown: the low field falls back to dataLow, still 0.5 from the start
  // of the test, while the display and range buttons chosen before are kept.
  again.next().press(kDialogButtonCancel);
  ContourParams();
  EXPECT_EQ(std::stof(again.shown().at(0).texts.at(1434)), 0.5f);
  EXPECT_EQ(again.shown().at(0).checks.at(1295), 1);
  EXPECT_EQ(again.shown().at(0).checks.at(1376), 1);
}

}  // namespace
}  // namespace orva
