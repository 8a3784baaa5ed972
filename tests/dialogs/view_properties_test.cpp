// The View Properties dialogs called as their windows' commands call them, answered by script: the
// variant and the title entry each page edits follow the data type, "Show Sea?" edits LSEA for
// marine soundings, a linear depth page edits the model frame's divisions and refuses a step of 0,
// and the well log's depth divisions change both of its panels.

#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_properties.h"
#include "dialogs/view/well_log_view_properties.h"
#include "plots/axis_title_entries.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace orva {
namespace {

// Runs the dialog routines without a user: each test prepares the settings, state and frames,
// queues the answers in a DialogScript, then calls the routine and compares what it stored with
// what was typed. The script has to exist before the call, because the routine returns only once
// its dialog has ended. Results come back through the global settings and state records and
// through the plot frames passed in, so the fixture resets both records around every test.
constexpr int kTabs = 1089;  // its tabs are chosen from 0
constexpr int kSpacingTitle = 1086;  // the abscissa page (122, or 138 for frequencies)
constexpr int kShowSea = 1414;
constexpr int kDepthDivisions = 1110;  // the linear depth page (236)
constexpr int kDepthStep = 1261;
constexpr int kWellDepthDivisions = 1204;
constexpr int kResistivityHeightCm = 1084;

class ViewPropertiesDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    // All four frames start with valid logarithmic axes of three units; a test that needs a linear
    // axis changes its own frame afterwards.
    for (PlotFrame* f : {&data_[0], &data_[1], &model_[0], &model_[1]}) {
      f->XDivisions = 3;
      f->XInchesPerUnit = 1.5f;
      f->YDivisions = 3;
      f->YInchesPerUnit = 1.0f;
      f->XLogarithmic = kTrue;
      f->YLogarithmic = kTrue;
    }
  }
  void TearDown() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    WEventEnable(EvButton, 1);
  }
  // Drops the cancel result, so the callers judge an edit by the values stored. That lets the same
  // helper serve an accepted dialog and one that the script has to cancel.
  void show(SoundingRecord& s) {
    SmoothTwin twin;
    bool cancel = true;
    ViewProperties(s, twin, data_, model_, cancel);
  }
  // Gives a reference into the live settings, so a call made after the dialog reads the edited
  // text. Entries count from 1.
  Text40& title(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

  std::array<PlotFrame, 2> data_;
  std::array<PlotFrame, 2> model_;
};

SoundingRecord viewedSounding(std::string_view type, int mode = 0, int ipLayers = 0) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.SoundingMode = mode;
  s.ModelInt2 = ipLayers;
  return s;
}

TEST_F(ViewPropertiesDialogs, TheVariantAndTheAbscissaTitleFollowTheDataType) {
  struct Row {
    std::string_view type;
    int mode;
    int ipLayers;
    int dialog;
    int entry;  // of the title the abscissa page edits
  };
  // The dialog number alone does not settle the title: 125 serves four different entries here, and
  // 137 edits Height in one row and Frequency in another. The two Schlumberger rows differ only in
  // their layer count, 0 against 2, which moves the dialog from 125 to 160.
  const Row rows[] = {
      {kSchlumbergerArray, 0, 0, 125, axis_title::Spacing},
      {kDipoleDipoleArray, 0, 0, 125, axis_title::NSpacing},
      {kSchlumbergerArray, 0, 2, 160, axis_title::Spacing},
      {kCoincidentLoopTEM, 0, 0, 125, axis_title::TimeMilliseconds},
      {kMagnetotelluricData, 0, 0, 144, axis_title::Frequency},
      {kCircularLoopHz, 0, 0, 144, axis_title::Frequency},
      {kHorizontalCoplanar, 3, 0, 137, axis_title::Height},
      {kVerticalCoaxial, 1, 0, 137, axis_title::Frequency},
      {kMarineTEMInlineE, 0, 0, 233, axis_title::TimeMilliseconds},
      {kMarineFEMInlineE, 0, 0, 233, axis_title::Spacing},
      {kEmConductivityData, 0, 0, 125, axis_title::EffectivePenetration},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.type));
    // Needed for each row because rows share entries. With "Edited" left in Spacing by the first
    // row, the third would find nothing changed and count 0 instead of 1.
    settingsCommon() = SettingsCommon{};
    SoundingRecord s = viewedSounding(row.type, row.mode, row.ipLayers);
    EXPECT_EQ(viewPropertiesDialogOf(s), row.dialog);
    // A copy, not a reference, so that it keeps the titles as they were before the dialog.
    const AxisTitleTable before = settingsCommon().axisTitles;
    DialogScript script;
    script.whileShown(row.dialog).choose(kTabs, 1).type(kSpacingTitle, "Edited").press(kDialogButtonOk);
    show(s);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "View Properties");
    EXPECT_EQ(title(row.entry).str(), "Edited");
    int changed = 0;
    for (int entry = 1; entry <= kAxisTitleCount; ++entry) changed += title(entry) != axisTitle(before, entry) ? 1 : 0;
    EXPECT_EQ(changed, 1) << "no other entry";
  }
}

TEST_F(ViewPropertiesDialogs, ShowSeaEditsTheSeaSwitchOfMarineSoundingsOnly) {
  for (const std::string_view type : {kMarineTEMBroadsideE, kSchlumbergerArray}) {
    SCOPED_TRACE(std::string(type));
    // Set on each pass, since the marine pass leaves the switch on and the Schlumberger pass must
    // start from off to show that its press changes nothing.
    stateCommon().LSEA = false;
    SoundingRecord s = viewedSounding(type);
    DialogScript script;
    script.whileShown(viewPropertiesDialogOf(s)).choose(kTabs, 2).press(kShowSea).press(kDialogButtonOk);
    show(s);
    EXPECT_EQ(stateCommon().LSEA, type == kMarineTEMBroadsideE);
  }
}

TEST_F(ViewPropertiesDialogs, ALinearDepthAxisTakesItsDivisionsAndRefusesAStepOfZero) {
  PlotFrame& depth = model_[0];
  depth.YLogarithmic = kFalse;
  // Depth runs downwards, hence the negative step and inches: 5 divisions of -0.8 make an axis of
  // 4 inches.
  depth.YStart = 0.0f;
  depth.YStep = -100.0f;
  depth.YDivisions = 5;
  depth.YInchesPerUnit = -0.8f;
  SoundingRecord s = viewedSounding(kWennerArray);
  MessageBoxScript boxes;
  {
    // The block ends the first script before the second is made, so the two sets of answers stay
    // apart.
    DialogScript script;
    script.whileShown(125).choose(kTabs, 3).type(kDepthStep, "0").press(kDialogButtonOk);
    show(s);  // refused; the script's Cancel ends it
  }
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "The step of a linear axis must not be 0.");
  EXPECT_EQ(depth.YStep, -100.0f);
  DialogScript script;
  // Only the count is typed; the size per division follows from the fixed length, 4 inches / 10 =
  // 0.4.
  script.whileShown(125).choose(kTabs, 3).type(kDepthDivisions, "10").press(kDialogButtonOk);
  show(s);
  EXPECT_EQ(depth.YDivisions, 10);
  EXPECT_FLOAT_EQ(depth.YInchesPerUnit, -0.4f) << "the depth axis keeps its 4 inches";
}

TEST_F(ViewPropertiesDialogs, TheWellLogsDepthDivisionsChangeBothPanelsAndItsResistivityLabelIsTheModelPlots) {
  WellLogRecord log;
  std::array<PlotFrame, 3> frames;
  PlotFrame& logPanel = frames[0];
  PlotFrame& conductance = frames[1];
  logPanel.YDivisions = 10;
  logPanel.YInchesPerUnit = -0.6f;
  logPanel.YStep = -10.0f;
  logPanel.XDivisions = 4;
  logPanel.XInchesPerUnit = 1.0f;
  logPanel.XLogarithmic = kTrue;
  // Copied so that both panels begin with the same depth axis; only the abscissa is then made
  // linear.
  conductance = logPanel;
  conductance.XLogarithmic = kFalse;
  conductance.XStep = 5.0f;
  conductance.XDivisions = 4;
  DialogScript script;
  // Sizes are typed in cm at start-up: 0.508 cm is 0.2 inches.
  script.whileShown(164).type(kWellDepthDivisions, "5").choose(kTabs, 1).type(kResistivityHeightCm, "0.508")
      .press(kDialogButtonOk);
  // Starts as true, so the check below passes only if the routine itself reports acceptance.
  bool cancel = true;
  WellLogViewProperties(log, frames, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(logPanel.YDivisions, 5);
  // 10 divisions of 0.6 inches are 6 inches, and 6 / 5 = 1.2.
  EXPECT_FLOAT_EQ(logPanel.YInchesPerUnit, -1.2f) << "the log keeps its height";
  EXPECT_EQ(conductance.YDivisions, 5);
  EXPECT_FLOAT_EQ(conductance.YInchesPerUnit, -1.2f);
  EXPECT_FLOAT_EQ(settingsCommon().HIMODH, 0.2f);
}

}  // namespace
}  // namespace orva
