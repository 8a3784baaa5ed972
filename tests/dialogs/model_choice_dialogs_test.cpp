// The starting-model, resample and section display dialogs answered through their real dialogs:
// the repairs before showing, the greying and labels that follow a choice, the checks of OK in
// their order, and what Cancel keeps.

#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// Scripted runs of three modal choices: a smooth or layered starting model, a resampling range,
// and the component and style of a section display. A test prepares the in-out arguments, queues
// presses and typing for a dialog number, then makes the call, which plays the queue and returns
// with cancel and the chosen values set. What the dialog looked like is read afterwards from the
// script's snapshots, and refusals from the recorded message boxes. The script must exist before
// the call. The program-wide state is reset around each test because the dialogs read and store
// options there.
constexpr int kLayeredDialog = 286;
constexpr int kSmoothDialog = 187;
constexpr int kResampleDialog = 244;
constexpr int kComponentDialog = 191;
constexpr int kSectionDialog = 188;

// The database starts as a valid smooth model, with minimum depth 2, maximum depth 200, starting
// value 50 and 20 layers, so a test spoils just the values it is about. The boxes member collects
// messages for the whole test, so a second dialog call adds to the same list.
class ModelChoiceDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installResources(programResources());
    stateCommon() = StateCommon{};
    database.SmoothSetting1 = 2.0f;
    database.SmoothSetting2 = 200.0f;
    database.SmoothSetting3 = 50.0f;
    database.SmoothCount = 20;
    database.SmoothLayers = 3;
  }
  void TearDown() override {
    // The options and the enabling of button events outlive a test, so both are put back here and
    // the next test does not start from what a dialog left behind.
    stateCommon() = StateCommon{};
    WEventEnable(EvButton, 1);
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
    return texts;
  }

  SoundingDatabase database;
  MessageBoxScript boxes;
};

// The texts are compared as numbers, so the way the dialog formats a value does not matter.
// std::stof throws on a text that is no number, which fails the test.
float shownNumber(const DialogScript::Shown& shown, int field) { return std::stof(shown.texts.at(field)); }

TEST_F(ModelChoiceDialogs, StartingModelRepairsWhatMakesNoModelBeforeShowingIt) {
  // Four values are wrong at once: the maximum depth 5 lies below the minimum 10, the starting
  // value is negative, and 3 layers are too few. The snapshot must show 100, 10 and 10 instead.
  // Cancel is the only answer, so the repaired values are the ones from opening and not from
  // typing.
  database.SmoothSetting1 = 10.0f;
  database.SmoothSetting2 = 5.0f;
  database.SmoothSetting3 = -1.0f;
  database.SmoothCount = 3;
  DialogScript script;
  script.whileShown(kSmoothDialog).press(kDialogButtonCancel);
  bool occam = true;
  bool cancel = false;
  StartingModelDialog(database, false, false, occam, false, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Starting Smooth Model");
  EXPECT_EQ(shownNumber(shown, 1291), 100.0f);
  EXPECT_EQ(shownNumber(shown, 1292), 10.0f);
  EXPECT_EQ(shownNumber(shown, 1294), 10.0f);
  EXPECT_EQ(shown.checks.at(1494), 1) << "Occam's Inversion";
  EXPECT_TRUE(cancel);
}

TEST_F(ModelChoiceDialogs, StartingModelChecksInOrderAndStaysUntilTheValuesMakeAModel) {
  DialogScript script;
  // With a minimum depth of 2, the first OK meets a maximum of 1, a value of 0 and 3 layers, and
  // reports just the depth. Mending one field at a time brings up the next check: the value, then
  // too few layers, then 1001 as too many. The fifth OK, with 12 layers, closes the dialog, so
  // four messages are expected.
  script.whileShown(kSmoothDialog)
      .type(1294, "3")
      .type(1291, "1")
      .type(1292, "0")
      .press(kDialogButtonOk)  // every check fails: the first in order is told
      .type(1291, "300")
      .press(kDialogButtonOk)
      .type(1292, "25")
      .press(kDialogButtonOk)
      .type(1294, "1001")
      .press(kDialogButtonOk)
      .type(1294, "12")
      .press(kDialogButtonOk);
  bool occam = false;
  bool cancel = true;
  StartingModelDialog(database, false, false, occam, false, cancel);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{std::string(kMaxDepthNotAboveMin),
                                                   std::string(kStartingValueNotPositive),
                                                   std::string(kTooFewSmoothLayers),
                                                   std::string(kTooManyLayers)}));
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database.SmoothCount, 12);
  EXPECT_EQ(database.SmoothSetting2, 300.0f);
  EXPECT_EQ(database.SmoothSetting3, 25.0f);
  EXPECT_FALSE(stateCommon().LESTSTART);
}

TEST_F(ModelChoiceDialogs, WithTheAutomaticEstimateTheValuesAreGreyedAndTakenUnchecked) {
  stateCommon().LESTSTART = true;
  // Minimum and maximum are both 2. The first call accepts this because the estimate makes the
  // typed values irrelevant, and the second needs the same pair to be refused.
  database.SmoothSetting2 = database.SmoothSetting1;  // no depth range, but not repaired
  DialogScript script;
  script.whileShown(kSmoothDialog).press(kDialogButtonOk);
  bool occam = false;
  bool cancel = true;
  StartingModelDialog(database, false, false, occam, false, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  for (const int field : {1290, 1291, 1292, 1294}) EXPECT_FALSE(script.shown()[0].enabled.at(field)) << field;
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_FALSE(cancel);
  // Unticked, the same values are refused.
  DialogScript again;
  // LESTSTART is still set after the first OK, so pressing 1538 clears the tick. The script has
  // nothing left after the refused OK, and the call must then return with cancel set; it was false
  // before, so the second call has set it.
  again.whileShown(kSmoothDialog).press(1538).press(kDialogButtonOk);
  StartingModelDialog(database, false, false, occam, false, cancel);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(kMaxDepthNotAboveMin)});
  EXPECT_TRUE(cancel);
}

// IP outranks conductivity in the caption: with both flags set the label still reads resistivity.
// The layer count also differs by dialog, staying editable in the layered one during an automatic
// estimate and greyed in the smooth one.
TEST_F(ModelChoiceDialogs, StartingModelCaptionsFollowTheSounding) {
  struct Row {
    const char* name;
    bool ip, conductivity, layered;
    int dialog;
    std::string caption;
    bool layersEditableWhileEstimating;
  };
  const Row rows[] = {
      {"layered conductivity", false, true, true, kLayeredDialog, "Starting Conductivity:", true},
      {"layered resistivity", true, false, true, kLayeredDialog, "Starting Resistivity:", true},
      {"smooth with IP", true, true, false, kSmoothDialog, "Starting Resistivity:", false},
      {"smooth conductivity", false, true, false, kSmoothDialog, "Starting Conductivity:", false},
  };
  for (const Row& row : rows) {
    // Set again for each row, so that no row depends on what the dialog before it stored.
    stateCommon().LESTSTART = true;
    DialogScript script;
    script.whileShown(row.dialog).press(kDialogButtonCancel);
    bool occam = false;
    bool cancel = false;
    StartingModelDialog(database, row.ip, row.conductivity, occam, row.layered, cancel);
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.texts.at(1369), row.caption) << row.name;
    EXPECT_EQ(shown.enabled.at(1294), row.layersEditableWhileEstimating) << row.name;
    if (!row.layered) {
      EXPECT_FALSE(shown.enabled.at(1293)) << row.name << ": greyed or hidden";
    }
  }
}

TEST_F(ModelChoiceDialogs, LayeredModelRefusesNoLayers) {
  DialogScript script;
  // The 0 must keep the dialog open, or the 4 would never be typed. The accepted count goes to
  // SmoothLayers, while the smooth dialog stores its count in SmoothCount.
  script.whileShown(kLayeredDialog).type(1294, "0").press(kDialogButtonOk).type(1294, "4").press(kDialogButtonOk);
  bool occam = false;
  bool cancel = true;
  StartingModelDialog(database, false, false, occam, true, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database.SmoothLayers, 4);
}

TEST_F(ModelChoiceDialogs, EvenResampleShowsTheFirstValueFollowingTheCount) {
  DialogScript script;
  // Moving the focus to 1370 leaves the count field without pressing the log switch, so the
  // spacing stays even.
  script.whileShown(kResampleDialog).type(1361, "20").focus(1370).press(kDialogButtonOk);
  float first = 1.0f;
  int count = 10;
  bool logSpacing = false;
  bool cancel = true;
  ResampleDialog(first, 100.0f, count, 500, logSpacing, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  // Even spacing derives the first value from the last value and the count: 100 / 10 = 10 at
  // opening, whatever the caller passed, and 100 / 20 = 5 once the count is 20. Field 1360 is
  // greyed because it is a result here.
  EXPECT_EQ(shownNumber(script.shown()[0], 1360), 10.0f);
  EXPECT_FALSE(script.shown()[0].enabled.at(1360));
  EXPECT_FALSE(script.shown()[0].enabled.at(1362));
  EXPECT_FALSE(cancel);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(first, 5.0f);
  EXPECT_FALSE(logSpacing);
}

TEST_F(ModelChoiceDialogs, LogResampleGivesBackTheFirstValueAndCancelKeepsTheCallers) {
  DialogScript script;
  // Pressing 1370 changes from even to logarithmic spacing. The even display had replaced the
  // first value by 100 / 10 = 10, so the 2.5 has to be remembered from opening to be given back.
  script.whileShown(kResampleDialog).press(1370).press(kDialogButtonOk);
  float first = 2.5f;
  int count = 10;
  bool logSpacing = false;
  bool cancel = true;
  ResampleDialog(first, 100.0f, count, 500, logSpacing, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(logSpacing);
  EXPECT_EQ(first, 2.5f) << "the first value as it was at opening";
  DialogScript again;
  // This time the dialog opens logarithmic, and the press goes to even spacing. Without the Cancel
  // rule the caller would get logSpacing false and a first value of 10.
  again.whileShown(kResampleDialog).press(1370).press(kDialogButtonCancel);
  ResampleDialog(first, 100.0f, count, 500, logSpacing, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(logSpacing);
  EXPECT_EQ(first, 2.5f);
}

// Builds the smallest profile the section dialog can take its type from: one sounding, at index 1
// since the copies count from 1. The checks are EXPECT because the ASSERT forms cannot be used in
// a function that returns a value.
ProfileRecord profileOf(std::string_view type) {
  ProfileRecord profile;
  profile.SoundingCount = 1;
  EXPECT_TRUE(profile.SoundingCopies.allocate(1));
  EXPECT_TRUE(profile.TwinCopies.allocate(1));
  profile.SoundingCopies.edit(1).DataType.assign(type);
  return profile;
}

TEST_F(ModelChoiceDialogs, ComponentLabelsFollowTheProfilesTypeAndTemIsRefused) {
  struct Row {
    std::string_view type;
    std::string first, second;
  };
  const Row rows[] = {{kHorizontalCoplanar, "In-Phase", "Quadrature"},
                      {kEmConductivityData, "HMD data", "VMD Data"},
                      {kControlledSourceMT, "Apparent Resistivity", "Impedance Phase"},
                      {kCircularLoopHz, "Hz Amplitude", "Hz Phase"},
                      {kDipoleDipoleArray, "Apparent Resistivity", "IP Response"}};
  for (const Row& row : rows) {
    ProfileRecord profile = profileOf(row.type);
    DialogScript script;
    // Two dialogs follow each other in one call. The component is chosen as the second and
    // confirmed, then the section dialog is cancelled; component must still be 2, so a confirmed
    // component survives a later Cancel.
    script.whileShown(kComponentDialog).press(1306).press(kDialogButtonOk);
    script.whileShown(kSectionDialog).press(kDialogButtonCancel);
    int type = 1;
    int component = 9;
    bool cancel = false;
    SectionDisplayDialog(profile, type, component, 2, cancel);
    ASSERT_GE(script.shown().size(), 1u) << row.type;
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.texts.at(1305), row.first) << row.type;
    EXPECT_EQ(shown.texts.at(1306), row.second) << row.type;
    EXPECT_EQ(shown.checks.at(1307), 1) << row.type << ": a component out of range opens as both";
    EXPECT_EQ(component, 2) << row.type;
  }
  ProfileRecord tem = profileOf(kCentralLoopTEM);
  DialogScript script;
  int type = 1;
  int component = 1;
  bool cancel = false;
  // A central-loop TEM profile is refused before a dialog opens, even though two components are
  // passed. The box list holds this one message, which also proves that the rows above raised
  // none.
  SectionDisplayDialog(tem, type, component, 2, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(kTemHasOneComponent)});
}

TEST_F(ModelChoiceDialogs, SectionDisplayOpensOutOfRangeAsColorFillAndCancelKeepsTheColourOrder) {
  ProfileRecord profile = profileOf(kSchlumbergerArray);
  DialogScript script;
  script.whileShown(kSectionDialog).press(1376).press(kDialogButtonCancel);
  // Both values are out of range: type 9 must open with 1298 checked, and component 3 is brought
  // down to 1 because the profile has one component.
  int type = 9;
  int component = 3;
  bool cancel = false;
  SectionDisplayDialog(profile, type, component, 1, cancel);
  EXPECT_EQ(component, 1) << "one component: the component dialog is skipped";
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Section Display Properties");
  EXPECT_EQ(shown.checks.at(1298), 1);
  EXPECT_FALSE(shown.enabled.at(1301));
  EXPECT_FALSE(shown.enabled.at(1302));
  EXPECT_FALSE(shown.enabled.at(1300)) << "the colored surface is greyed in the template";
  EXPECT_TRUE(cancel);
  // The colour order is stored outside the in-out arguments, so Cancel does not undo it. Code that
  // needs the old order after a Cancel has to save it itself.
  EXPECT_TRUE(stateCommon().LREDTOBLUE) << "ticked, then Cancel: still stored";
  DialogScript ok;
  ok.whileShown(kSectionDialog).press(1296).press(kDialogButtonOk);
  SectionDisplayDialog(profile, type, component, 1, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(type, 2);
}

}  // namespace
}  // namespace orva
