// SelectJointEH answered through its real dialog 282: the lists of the database's soundings with
// the last choices brought into range, the clipboard choice greyed while the clipboard is empty,
// and what OK and Cancel keep.

#include "dialogs/commands/select_joint_eh.h"

#include "data/joint_marine_eh.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// A database of three named soundings is put before SelectJointEH, whose dialog is answered by a
// script queued beforehand. The choices travel through stateCommon(): the dialog opens with those
// found there, brought into range, and writes them back on OK but not on Cancel. The model
// clipboard is shared in the same way and decides whether its button can be pressed. Both are
// reset before and after each test, because they outlast it.
class SelectJointEHTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installResources(programResources());
    stateCommon() = StateCommon{};
    modelClipboard() = ModelRecord{};
    // A failed assertion in SetUp keeps the test body from running, so no test works on a database
    // without its storage.
    ASSERT_EQ(allocateProfileStorage(database), 0);
    int status = 0;
    GrowDatabase(database, 3, status);
    ASSERT_EQ(status, 0);
    const char* names[] = {"E LINE 1", "H LINE 1", "H LINE 2"};
    for (int k = 1; k <= 3; ++k) database.SoundingNames(k).assign(names[k - 1]);
  }
  void TearDown() override {
    stateCommon() = StateCommon{};
    modelClipboard() = ModelRecord{};
  }

  SoundingDatabase database;
  bool cancel = false;
};

TEST_F(SelectJointEHTest, OkStoresTheTwoSoundingsAndTheModelChoice) {
  DialogScript script;
  script.next().choose(kJointEList, 0).choose(kJointHList, 2).press(kModelFromHButton).press(kDialogButtonOk);  // items from 0
  SelectJointEH(database, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.dialog, kJointSelectionDialog);
  EXPECT_EQ(shown.caption, "Joint E and H Sounding Selection");
  EXPECT_EQ(shown.texts.at(1005), "Select InLine Electric Field Dataset:");
  EXPECT_EQ(shown.texts.at(1025), "Select CrossLline Magnetic Field Dataset:");
  EXPECT_EQ(shown.checks.at(kModelFromEButton), 1) << "the first use shows the E-field model";
  EXPECT_FALSE(shown.enabled.at(kModelFromClipboardButton)) << "nothing on the clipboard";
  const StateCommon& common = stateCommon();
  EXPECT_EQ(common.JointEChoice, 1);
  EXPECT_EQ(common.JointHChoice, 3);
  EXPECT_EQ(common.JointModelChoice, 2);
}

TEST_F(SelectJointEHTest, RememberedChoicesComeBackInRangeAndTheClipboardChoiceFollowsTheClipboard) {
  StateCommon& common = stateCommon();
  struct Row {
    int e;
    int h;
    int model;
    bool clipboard;
    int shownButton;
    int modelAfter;
  };
  // The second row has nothing usable: 7 lies past the three soundings, 0 before the first, and
  // the clipboard is empty. Both positions become 1 and the model falls back to the default.
  const Row rows[] = {
      {2, 3, kModelFromH, false, kModelFromHButton, kModelFromH},
      {7, 0, kModelFromClipboard, false, kDefaultModelButton, kDefaultModel},
      {1, 2, kModelFromClipboard, true, kModelFromClipboardButton, kModelFromClipboard},
  };
  for (const Row& row : rows) {
    modelClipboard() = ModelRecord{};
    // A layer count above zero is enough for the clipboard to count as filled; the layers
    // themselves are not needed.
    if (row.clipboard) modelClipboard().NumLayers = 2;
    common.JointEChoice = row.e;
    common.JointHChoice = row.h;
    common.JointModelChoice = row.model;
    DialogScript script;
    script.next().press(kDialogButtonOk);
    SelectJointEH(database, cancel);
    ASSERT_FALSE(cancel);
    const DialogScript::Shown& shown = script.shown().at(0);
    EXPECT_EQ(shown.checks.at(row.shownButton), 1) << row.model;
    EXPECT_EQ(shown.enabled.at(kModelFromClipboardButton), row.clipboard);
    EXPECT_EQ(common.JointEChoice, row.e >= 1 && row.e <= 3 ? row.e : 1) << "a position beyond the database: the first";
    EXPECT_EQ(common.JointHChoice, row.h >= 1 && row.h <= 3 ? row.h : 1);
    EXPECT_EQ(common.JointModelChoice, row.modelAfter);
  }
}

TEST_F(SelectJointEHTest, CancelKeepsTheChoices) {
  StateCommon& common = stateCommon();
  common.JointEChoice = 2;
  common.JointHChoice = 3;
  common.JointModelChoice = kModelFromH;
  DialogScript script;
  // The E sounding and the model are both changed before Cancel, so neither may be stored while
  // the dialog is still open.
  script.next().choose(kJointEList, 2).press(kDefaultModelButton).press(kDialogButtonCancel);
  SelectJointEH(database, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(common.JointEChoice, 2);
  EXPECT_EQ(common.JointHChoice, 3);
  EXPECT_EQ(common.JointModelChoice, kModelFromH);
}

}  // namespace
}  // namespace orva
