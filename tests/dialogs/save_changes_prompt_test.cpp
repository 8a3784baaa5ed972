// The Save Changes prompt: the answers its buttons give.

#include "dialogs/save_changes_prompt.h"
#include "tests/support/program_resources.h"
#include "tests/support/row_name.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// A row presses one button of the dialog and states what the save and cancel flags must then hold.
// Yes and No write the opposite of the save flag they were given, so their answer cannot be a
// leftover; Cancel is tried with both starting values because it must keep whichever it finds.
// ConfirmSaveChanges, tested last, differs there and clears its flag on Cancel.
struct SaveChangesRow {
  std::string name;
  int button;  // the button that ends the dialog: Yes, No or Cancel
  bool saveBefore;
  bool expectedSave;
  bool expectedCancel;
};

class AskSaveChangesTest : public ::testing::TestWithParam<SaveChangesRow> {};

TEST_P(AskSaveChangesTest, AnswersByTheButtonAndCancelLeavesSaveAsItWas) {
  const SaveChangesRow& row = GetParam();
  DialogScript script;
  script.next().press(row.button);
  bool save = row.saveBefore;
  // Starts as the opposite of the expected flag, so the prompt has to write it for each button.
  bool cancel = !row.expectedCancel;
  AskSaveChanges("Station 7", save, cancel);
  EXPECT_EQ(save, row.expectedSave);
  EXPECT_EQ(cancel, row.expectedCancel);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, 127);
  EXPECT_EQ(script.shown()[0].texts.at(1002), "Station 7");
}

INSTANTIATE_TEST_SUITE_P(Buttons, AskSaveChangesTest,
                         ::testing::Values(SaveChangesRow{"Yes", kDialogButtonYes, false, true, false},
                                           SaveChangesRow{"No", kDialogButtonNo, true, false, false},
                                           SaveChangesRow{"CancelAfterTrue", kDialogButtonCancel, true, true, true},
                                           SaveChangesRow{"CancelAfterFalse", kDialogButtonCancel, false, false, true}),
                         testing_support::rowName<SaveChangesRow>);

TEST(ConfirmSaveChanges, CancelGivesYesFalse) {
  DialogScript script;
  script.next().press(kDialogButtonCancel);
  // Both flags start opposite to what is expected, so Cancel has to write the two of them.
  bool yes = true;
  bool cancel = false;
  ConfirmSaveChanges("Station 7", yes, cancel);
  EXPECT_FALSE(yes);
  EXPECT_TRUE(cancel);
}

}  // namespace
}  // namespace orva
