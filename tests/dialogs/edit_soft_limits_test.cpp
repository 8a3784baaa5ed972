// The Soft Limits dialog answered by script: what OK writes into the model, what it refuses (and
// then writes nothing), the column math and the dialog's title by data type.

#include "dialogs/model/edit_soft_limits.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

// Also presses the OK of the number prompt, which has the same button number as the soft limits
// dialog.
constexpr int kSoftOk = 1;
constexpr int kSoftAdd = 1019;
constexpr int kPromptValue = 1398;  // the number of the prompt "Get Foating Point Number"

// One row of the dialog as a test compares it. Equality is exact, which suits these tests because
// the numbers are small whole ones that are stored and not computed. The output operator lets a
// failed comparison print the row in words.
struct Limits {
  float lower;
  float value;
  float upper;
  bool on;
  bool operator==(const Limits&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Limits& l) {
    return out << l.lower << " " << l.value << " " << l.upper << (l.on ? " on" : " off");
  }
};
// The index counts from 1 in the order of the parameters: for two layers with one property, 1 and
// 2 are the resistivities and 3 is the thickness.
Limits limitsOf(const ModelRecord& m, int i) { return {m.PARD(i), m.PAR(i), m.PARU(i), isTrue(m.LMTP(i))}; }

class SoftLimitsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();
    stateCommon() = StateCommon{};
    // The settings hold the dialog's remembered place, which the last test looks at, so a place
    // left by an earlier test must not reach the next one.
    settingsCommon() = SettingsCommon{};
  }
};

TEST_F(SoftLimitsDialogTest, OkWritesConsistentLimitsAndRefusesALimitInForceThatMissesItsValue) {
  // Two layers 100 and 5 with thickness 30; parameter 2 (the second resistivity) has the limits
  // given and may be typed anew.
  struct Case {
    std::string_view name;
    // What happens to a limit that misses its value depends on whether it is in force. With {10,
    // 5, 20} the lower limit 10 lies above 5: in force, OK is refused; not in force, the 10
    // becomes 0 and the 20 stays. With {1, 5, 2} it is the upper limit that becomes 0.
    Limits given;
    std::string_view typed;  // into its value cell, when not empty
    // When false, OK is pressed with the cell still being edited, and the dialog must take in the
    // typed text before it checks and writes the limits.
    bool left;               // the typed cell left before OK
    bool cancelled;          // OK refused: Cancel, given after the steps, ended the dialog
    Limits expected;
    std::string_view message;
  } const cases[] = {
      {"a limit in force around its value", {1, 5, 20, true}, "", true, false, {1, 5, 20, true}, ""},
      {"a limit in force above its value", {10, 5, 20, true}, "", true, true, {10, 5, 20, true}, kInvalidSoftLimit},
      {"a limit not in force above its value becomes 0", {10, 5, 20, false}, "", true, false, {0, 5, 20, false}, ""},
      {"a limit not in force below its value becomes 0", {1, 5, 2, false}, "", true, false, {1, 5, 0, false}, ""},
      {"a new value is the model's", {1, 5, 20, true}, "7", true, false, {1, 7, 20, true}, ""},
      {"a new value typed and not left is the model's", {1, 5, 20, true}, "8", false, false, {1, 8, 20, true}, ""},
      {"a new value outside the limit in force", {1, 5, 20, true}, "30", true, true, {1, 5, 20, true},
       kInvalidSoftLimit},
      {"a resistivity of 0", {0, 5, 20, false}, "0", true, true, {0, 5, 20, false},
       "Resistivities and thicknesses must be above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelRecord model = testing_support::modelRecordOf(1, {100, 5, 30});
    model.PARD(2) = c.given.lower;
    model.PAR(2) = c.given.value;
    model.PARU(2) = c.given.upper;
    model.LMTP(2) = toLogical(c.given.on);
    DialogScript script;
    DialogScript& answer = script.whileShown(kSoftLimitsDialog);
    // Column 3 is the value column and row 2 the second resistivity, the same parameter whose
    // limits were set above.
    if (!c.typed.empty()) answer.cell(kSoftLimitsGrid, 3, 2, c.typed);
    // A move to the row above in the same column leaves the typed cell without changing any other.
    if (!c.typed.empty() && c.left) answer.moveTo(kSoftLimitsGrid, 3, 1);
    answer.press(kSoftOk);
    MessageBoxScript boxes;
    bool cancel = false;
    EditSoftLimits(model, "Schlumberger Array  ", "(m)", cancel);
    EXPECT_EQ(cancel, c.cancelled);
    // For a refused case the expected row equals the given one, even where 30 was typed over the
    // 5: nothing from the grid may reach the model unless OK is accepted.
    EXPECT_EQ(limitsOf(model, 2), c.expected);
    EXPECT_EQ(limitsOf(model, 1), (Limits{0, 100, 0, false})) << "the other rows as they were";
    ASSERT_EQ(boxes.shown().size(), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(boxes.shown()[0].text, c.message);
    }
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "Resistivity Model");
    // Field 1255 shows the length unit handed to the call.
    EXPECT_EQ(script.shown()[0].texts.at(1255), "(m)");
  }
}

TEST_F(SoftLimitsDialogTest, AddToChangesTheColumnFromTheCurrentRowDownAndIsRememberedApart) {
  ModelRecord model = testing_support::modelRecordOf(1, {100, 10, 1000, 5, 20});
  DialogScript script;
  // Starting at row 2 with 5 to add, 10 becomes 15 and 1000 becomes 1005. The 100 above the
  // current row and the thicknesses 5 and 20, which are not in this column, stay.
  script.whileShown(kSoftLimitsDialog).moveTo(kSoftLimitsGrid, 3, 2).press(kSoftAdd).press(kSoftOk);
  // Answers the prompt that opens while the soft limits dialog waits; only after it closes does
  // the OK of the line above apply.
  script.next().type(kPromptValue, "5").press(kSoftOk);
  // Starts as true, so the false expected below must have been written by the call.
  bool cancel = true;
  EditSoftLimits(model, "Schlumberger Array  ", "(m)", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(testing_support::modelParametersOf(model),
            (std::vector<float>{100, 15, 1005, 5, 20}));
  ASSERT_EQ(script.shown().size(), 2u);
  // The dialogs are listed in the order they opened, so the prompt is the second. The text is the
  // one it opened with, not the 5 typed afterwards.
  EXPECT_EQ(script.shown()[1].texts.at(kPromptValue), "0.00") << "the soft dialog's own number, 0 at first";
}

TEST_F(SoftLimitsDialogTest, TitlesFollowTheDataTypeAndAOneLayerModelHasNoGeometryRows) {
  struct Case {
    std::string_view type;
    int p;
    // A single value with one property is one layer and no thickness. The lists of five are two
    // layers with two properties each and one thickness: {1, 2, 3, 4, 10} has 1 and 2, then 3 and
    // 4, then the thickness 10.
    std::vector<float> parameters;
    int dialog;
    std::string_view title;
  } const cases[] = {
      {"EM Conductivity Data", 1, {0.1f}, kSoftLimitsDialog, "Conductivity Model"},
      {"Marine FEM Inline E ", 2, {1, 2, 3, 4, 10}, kTwoPropertySoftLimitsDialog, "Anisotropic Resistivity Model"},
      {"Schlumberger Array  ", 2, {100, 10, 1, 2, 5}, kTwoPropertySoftLimitsDialog, "Resistivity/IP Model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ModelRecord model = testing_support::modelRecordOf(c.p, c.parameters);
    DialogScript script;
    script.whileShown(c.dialog).press(kSoftOk);
    bool cancel = true;
    EditSoftLimits(model, c.type, "(m)", cancel);
    EXPECT_FALSE(cancel);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, c.title);
  }
  // Looked at once, after the three dialogs have closed: OK must have stored a horizontal position
  // in place of -1.
  EXPECT_NE(settingsCommon().SoftDialogX, -1) << "the place is kept";
}

}  // namespace
}  // namespace orva
