// The suite's model grid page answered by script: the model shown, thicknesses and depths kept in
// step as they are typed, the layer checks, incomplete grids, the cell and row edits, Back and
// Cancel, and the grid read back into the model.

#include "suite/suite_grid.h"

#include "suite/wizard_page.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::parametersOf;
using testing_support::kThreeLayers;
using testing_support::suiteSounding;

// Drives the model grid page through a queued dialog script and checks what it leaves in the suite
// state. A case puts a sounding into the state with suiteFor, sets the varied quantity and layer,
// queues the typing and button presses, and only then calls editBase, since the page runs to its
// end inside that call. Grid cells are given as column, then row, both from 1; for a model with
// one property per layer, column 2 holds resistivities, 3 thicknesses and 4 depths to the layer
// bottoms. Results are read from the returned button and cancel flag, the boxes shown, and the
// model's parameters.
constexpr int kGrid = 1364;

class SuiteGrid : public testing_support::SuitePages {
 protected:
  // Edits the suite's base model on its page; the page's button and cancel flag.
  std::pair<int, bool> editBase(int which = kSuiteBaseModel) {
    int button = 0;
    bool cancel = false;
    SuiteState& suite = suiteState();
    // Every page but the base model's edits SuiteSecond, so the difference model is looked for
    // there too.
    EditSuiteGrid(which == kSuiteBaseModel ? suite.SuiteBase : suite.SuiteSecond, cancel, button, which);
    return {button, cancel};
  }
};

TEST_F(SuiteGrid, ShowsTheModelAndTypedThicknessesGiveTheDepthsAtOnce) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = kVaryLayerDepth;  // the base model then holds depths
  settingsCommon().ILayer = 2;
  DialogScript script;
  // The final move leaves the cell last typed in before Next is pressed.
  script.whileShown(207).cell(kGrid, 3, 1, "15").cell(kGrid, 3, 2, "25").moveTo(kGrid, 2, 1).press(kWizardNext);
  const auto [button, cancel] = editBase();
  EXPECT_EQ(button, kWizardNext);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(boxTexts().empty());
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Base Resistivity Model");
  EXPECT_EQ(shown.texts.at(1255), "(m)");
  EXPECT_TRUE(shown.enabled.at(1368));
  const SoundingRecord& base = suiteState().SuiteBase;
  // Varying a depth makes the page store depths, so the last two parameters are 15 and 15 + 25 =
  // 40 rather than 15 and 25.
  EXPECT_TRUE(isTrue(base.UseDepths));
  // Read from the depth column, which followed the typed thicknesses 15 and 25.
  EXPECT_EQ(parametersOf(base), (std::vector<float>{100.0f, 10.0f, 1000.0f, 15.0f, 40.0f}));
}

TEST_F(SuiteGrid, TypedDepthsGiveTheThicknesses) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = kVaryLayerThickness;
  settingsCommon().ILayer = 1;
  DialogScript script;
  script.whileShown(207).moveTo(kGrid, 4, 1).cell(kGrid, 4, 1, "10").cell(kGrid, 4, 2, "30").moveTo(kGrid, 2, 1).press(kWizardNext);
  editBase();
  // Depths 10 and 30 give thicknesses 10 and 30 - 10 = 20, and these are stored because the suite
  // varies a thickness.
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), (std::vector<float>{100.0f, 10.0f, 1000.0f, 10.0f, 20.0f}));
}

TEST_F(SuiteGrid, TheLayerCheckNamesTheLayerInFiveCharactersAndKeepsThePage) {
  const struct {
    int type;
    int layer;
    std::string message;
  } rows[] = {
      {kVaryLayerResistivity, 4, "Resistivity of layer     4 is varied. Must have at least     4 layers"},
      {kVaryLayerThickness, 3, "Thickness of layer     3 is varied. Must have at least     4 layers"},
      {kVaryLayerDepth, 3, "Depth to bottom of layer     3 is varied. Must have at least     4 layers"},
  };
  for (const auto& row : rows) {
    suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
    settingsCommon().ISuiteType = row.type;
    settingsCommon().ILayer = 1;
    // A script of its own for each row, so that the count of boxes starts from none every time.
    MessageBoxScript layerBoxes;
    DialogScript script;
    // The first Next is refused and the page stays open, so the same script can type layer 2,
    // which the model has, and press Next again.
    script.whileShown(207).type(1368, std::to_string(row.layer)).press(kWizardNext).type(1368, "2").press(kWizardNext);
    const auto [button, cancel] = editBase();
    EXPECT_EQ(button, kWizardNext);
    EXPECT_FALSE(cancel);
    ASSERT_EQ(layerBoxes.shown().size(), 1u);
    EXPECT_EQ(layerBoxes.shown()[0].text, row.message);
    EXPECT_EQ(settingsCommon().ILayer, 2);
  }
}

TEST_F(SuiteGrid, AnEmptyCellIsRefusedAndALastThicknessToldAndLeftOut) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  // A type that varies no layer, so the layer field is disabled and the layer check cannot add
  // boxes of its own.
  settingsCommon().ISuiteType = 5;
  DialogScript script;
  // Layer 2's resistivity emptied: refused; typed again, with a thickness in the half-space's row.
  script.whileShown(207)
      .cell(kGrid, 2, 2, "")
      .moveTo(kGrid, 2, 1)
      .press(kWizardNext)
      .cell(kGrid, 2, 2, "30")
      .cell(kGrid, 3, 3, "99")
      .moveTo(kGrid, 2, 1)
      .press(kWizardNext);
  const auto [button, cancel] = editBase();
  EXPECT_EQ(button, kWizardNext);
  EXPECT_FALSE(cancel);
  // The same text stands for two outcomes: the empty resistivity keeps the page open, while the
  // thickness beside the half-space is reported and dropped and the page still ends.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Not all cells contain valid values",
                                                  "Not all cells contain valid values"}));
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), (std::vector<float>{100.0f, 30.0f, 1000.0f, 20.0f, 40.0f}));
  EXPECT_FALSE(script.shown()[0].enabled.at(1368)) << "no layer asked when the loop size varies";
}

TEST_F(SuiteGrid, InsertRowCopiesTheRowDeleteRowRemovesItAndDepthsFollow) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = kVaryLayerDepth;
  settingsCommon().ILayer = 1;
  DialogScript script;
  // Row 2 doubled (10 ohm-m, 40 m), then row 1 removed; the depths follow the thicknesses.
  script.whileShown(207).moveTo(kGrid, 2, 2).press(1039).moveTo(kGrid, 2, 1).press(1040).press(kWizardNext);
  editBase();
  const SoundingRecord& base = suiteState().SuiteBase;
  // One row added and one removed leave the layer count as it was.
  EXPECT_EQ(base.NumLayers, 3);
  EXPECT_EQ(parametersOf(base), (std::vector<float>{10.0f, 10.0f, 1000.0f, 40.0f, 80.0f}));
}

TEST_F(SuiteGrid, InsertingIntoAColumnWhoseLastRowHoldsAValueIsRefused) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = 5;
  DialogScript script;
  // A value in row 1000 fills the column's last place, so an insertion would push it off the end;
  // both insert buttons must refuse, each with its own box.
  script.whileShown(207).cell(kGrid, 2, 1000, "5").moveTo(kGrid, 2, 2).press(1037).press(1039).press(kWizardCancel);
  const auto [button, cancel] = editBase();
  EXPECT_EQ(button, kWizardCancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Cannot insert into a column of 1000 values",
                                                  "Cannot insert into a column of 1000 values"}));
}

TEST_F(SuiteGrid, CellEditsAndMathOutsideTheValueColumnsAreToldOrIgnored) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = 5;
  DialogScript script;
  // Column 1 lies outside the value columns. Three buttons are pressed but only two boxes are
  // expected, so one press passes without a message.
  script.whileShown(207).moveTo(kGrid, 1, 2).press(1019).press(1020).press(1038).press(kWizardCancel);
  editBase();
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Must be inside data grid to add or multiply",
                                                  "Must be inside data grid to insert cell"}));
}

TEST_F(SuiteGrid, AddToChangesTheColumnFromTheCurrentRowDownAndTheDepthsFollow) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, {100.0f, 10.0f, 50.0f, 1000.0f, 20.0f, 40.0f, 5.0f}));
  settingsCommon().ISuiteType = kVaryLayerDepth;
  settingsCommon().ILayer = 1;
  DialogScript script;
  script.whileShown(207).moveTo(kGrid, 3, 2).press(1019).press(kWizardNext);
  // The button opens a second dialog over the page, so its answer is queued as the script's next
  // step.
  script.next().type(1398, "5").press(kDialogButtonOk);
  editBase();
  // Adding 5 from row 2 down turns thicknesses 20, 40, 5 into 20, 45, 10; row 1 is untouched, and
  // the stored depths are 20, 65 and 75.
  EXPECT_EQ(parametersOf(suiteState().SuiteBase),
            (std::vector<float>{100.0f, 10.0f, 50.0f, 1000.0f, 20.0f, 65.0f, 75.0f}));
}

TEST_F(SuiteGrid, BackWithAnIncompleteGridEndsThePageWithCancelSetAndTheModelKept) {
  suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
  settingsCommon().ISuiteType = 5;
  DialogScript script;
  script.whileShown(207).cell(kGrid, 2, 2, "").moveTo(kGrid, 2, 1).press(kWizardBack);
  const auto [button, cancel] = editBase();
  // The button alone does not tell whether the grid was taken over: Back is reported as pressed,
  // and the cancel flag says that the model was not read.
  EXPECT_EQ(button, kWizardBack);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(parametersOf(suiteState().SuiteBase), kThreeLayers);
}

TEST_F(SuiteGrid, CancelGivesTheBaseModelItsDepthFlagBack) {
  for (const int type : {kVaryLayerThickness, kVaryLayerDepth}) {
    suiteFor(suiteSounding(kCentralLoopTEM, 1, kThreeLayers));
    // The flag starts opposite to what the varied quantity calls for, so a page that changed it
    // and did not put it back would be caught.
    suiteState().SuiteBase.UseDepths = toLogical(type == kVaryLayerThickness);
    settingsCommon().ISuiteType = type;
    DialogScript script;
    script.whileShown(207).press(kWizardCancel);
    const auto [button, cancel] = editBase();
    EXPECT_EQ(button, kWizardCancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(isTrue(suiteState().SuiteBase.UseDepths), type == kVaryLayerThickness)
        << "thicknesses read as depths otherwise";
  }
}

TEST_F(SuiteGrid, TheCaptionsAndHeadingsFollowTheModelAndThePage) {
  const struct {
    std::string_view type;
    int p;
    int modelInt1;
    int which;
    int dialog;
    std::string caption;
  } rows[] = {
      {kCentralLoopTEM, 1, 0, kSuiteSecondModel, 207, "Fade-in Resistivity Model"},
      {kMarineFEMInlineE, 1, 0, kSuiteSecondModel, 207, "Second Resistivity Model"},
      {kMarineTEMInlineE, 2, 3, kSuiteBaseModel, 262, "Base Anisotropic Resistivity Model"},
      {kSurfaceBoreholeEz, 4, 0, kSuiteSecondModel, 222, "Fade-in Resistivity/IP Model"},
      {kMarineTEMInlineE, 1, 0, kSuiteDifferenceModel, 207, "Model for response difference"},
  };
  for (const auto& row : rows) {
    std::vector<float> model;
    // Rising values from 100 make each property cell distinct, so a column or row read back into
    // the wrong place would show; with four properties the model has 12 of them and two
    // thicknesses.
    for (int k = 0; k < row.p * 3; ++k) model.push_back(100.0f + k);
    model.insert(model.end(), {20.0f, 40.0f});
    suiteFor(suiteSounding(row.type, row.p, model));
    // Both models get the value, so the page sees it whichever of them it edits.
    suiteState().SuiteBase.ModelInt1 = row.modelInt1;
    suiteState().SuiteSecond.ModelInt1 = row.modelInt1;
    DialogScript script;
    // Next is pressed with nothing typed, so the parameters must come through the grid and back
    // exactly as they went in.
    script.whileShown(row.dialog).press(kWizardNext);
    const auto [button, cancel] = editBase(row.which);
    EXPECT_EQ(button, kWizardNext) << row.caption;
    ASSERT_EQ(script.shown().size(), 1u) << row.caption;
    EXPECT_EQ(script.shown()[0].caption, row.caption);
    const SoundingRecord& edited = row.which == kSuiteBaseModel ? suiteState().SuiteBase : suiteState().SuiteSecond;
    EXPECT_EQ(parametersOf(edited), model) << row.caption << ": read back as shown";
  }
}

}  // namespace
}  // namespace orva
