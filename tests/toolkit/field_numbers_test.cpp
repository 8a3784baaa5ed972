// Numbers taken from dialog fields by one rule, typed through Qt's own handlers on the offscreen
// platform: a field is named by its label, a refused text is told with it and nothing is stored, a
// number the field cannot hold is left as typed when the field is left, and OK refused for a field
// says why.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/field_numbers.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using platform::DialogKey;
using testing_support::DialogTest;

// Types into dialog 264 through simulated keys, then reads its fields with a FieldNumbers object,
// whose chained calls name a field and a variable each and whose store() says whether the
// variables were written. Most tests work on the modeless dialog that SetUp shows. The two that
// need a button to end the dialog unload it, load it afresh and run it modally under a
// DialogScript. A MessageBoxScript has to exist before the call that may refuse a number, since
// the tests read the refusal's wording from it.
constexpr int kNumbersDialog = 264;
constexpr int kHeight = 2641;     // REALEDIT, "&Height:" beside it
constexpr int kCount = 2642;      // INTEGEREDIT, range 1 to 100
constexpr int kPrecise = 2643;    // DOUBLEEDIT
constexpr int kAsText = 2644;     // EDIT, its label above it
constexpr int kEnding = 2646;     // REALEDIT beside a check box
constexpr int kUnlabelled = 2647;
constexpr int kSizeInches = 2648;  // "Size: [ ] in [ ] (cm)"
constexpr int kSizeCm = 2649;
constexpr int kApply = 2652;  // a push button other than OK

class FieldNumbersTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    showModeless(kNumbersDialog, kHeight);
  }
  // Looked up on each call instead of being kept, because two tests unload the dialog and load it
  // again.
  static platform::NativeDialog& numbers() { return dialog(kNumbersDialog); }
  // The platform calls take a field's position in the dialog, not its identifier, so each
  // identifier passes through here first.
  static int at(int field) { return indexOf(kNumbersDialog, field); }
  // Types into the field with its text selected; an empty text deletes it.
  static void enter(int field, const std::string& typed) {
    platform::simulateFieldTyping(numbers(), at(field), typed);
    // Typing no characters would leave the selected text standing; Backspace is what deletes it.
    if (typed.empty()) platform::simulateDialogKey(numbers(), DialogKey::Backspace);
  }
  static std::string text(int field) { return numbers().fieldText(at(field)); }
};

TEST_F(FieldNumbersTest, AFieldIsNamedByTheLabelBesideItOrAboveIt) {
  const LoadedDialog& shown = loaded(kNumbersDialog);
  EXPECT_EQ(fieldLabel(shown, at(kHeight)), "Height") << "without its mark and colon";
  EXPECT_EQ(fieldLabel(shown, at(kCount)), "Count") << "right-aligned";
  EXPECT_EQ(fieldLabel(shown, at(kPrecise)), "Precise");
  EXPECT_EQ(fieldLabel(shown, at(kAsText)), "Typed as text") << "above it";
  EXPECT_EQ(fieldLabel(shown, at(kEnding)), "Log spaced, ending at") << "a check box";
  // With no label to be found, the name falls back to the word Field and the identifier, so a
  // refusal can still say which field it means.
  EXPECT_EQ(fieldLabel(shown, at(kUnlabelled)), "Field 2647");
  EXPECT_EQ(fieldLabel(shown, at(kSizeInches)), "Size (in)") << "its unit after it";
  EXPECT_EQ(fieldLabel(shown, at(kSizeCm)), "Size (cm)") << "after the first field's unit";
  EXPECT_EQ(fieldLabel(shown, at(2651)), "Corner") << "the second of a pair";
  EXPECT_EQ(fieldLabel(shown, at(2653)), "Range (Low)") << "a pair told apart by its columns' headings";
  EXPECT_EQ(fieldLabel(shown, at(2654)), "Range (High)");
}

// Each row spoils one field and reads all four in one chain. In the last rows the three fields
// read earlier already hold good numbers, yet their variables must keep their values too: one
// refusal stops the whole store, not just its own field.
TEST_F(FieldNumbersTest, ATextThatIsNotANumberTheFieldHoldsIsRefusedByNameAndNothingIsStored) {
  struct Row {
    int field;
    const char* typed;
    const char* sentence;
  };
  // The comma rows differ by the digits after it: 1,5 can only be a decimal comma, while 1,000
  // could be either kind, and the sentence says so. 1e39 is refused for Height because a float
  // ends near 3.4E+38, and it is quoted as 1E39, the way the field shows it.
  const Row rows[] = {
      {kHeight, "1,5", "Height: 1,5 is a number written with a decimal comma, not a point. Nothing was stored."},
      {kHeight, "1,000",
       "Height: 1,000 is a number written with a thousands separator or a decimal comma. Nothing was stored."},
      {kHeight, "1e39", "Height: 1E39 is beyond the largest number the field holds, 3.4028235E+38. Nothing was stored."},
      {kHeight, "-5", "Height: -5 is below 0, where the field takes 0 or more. Nothing was stored."},
      {kHeight, "", "Height: the field is empty; it needs a number. Nothing was stored."},
      {kCount, "2.5", "Count: 2.5 is not a whole number. Nothing was stored."},
      {kCount, "101", "Count: 101 is outside 1 to 100, the numbers the field takes. Nothing was stored."},
      {kPrecise, "1.2.3", "Precise: 1.2.3 is not a number. Nothing was stored."},
      {kAsText, "abc", "Typed as text: abc is not a number. Nothing was stored."},
      {kAsText, "1 000", "Typed as text: 1 000 is not a number. Nothing was stored."},
  };
  for (const Row& row : rows) {
    enter(row.field, row.typed);
    // Four different starting values, none of them typed in a row, so a number stored by mistake
    // shows up in the checks below.
    float height = 7.0F;
    int count = 8;
    double precise = 9.0;
    float asText = 10.0F;
    MessageBoxScript boxes;
    FieldNumbers read;
    // The lower limit of 0 that refuses -5 comes from NotNegative in this call, which is given for
    // Height alone.
    read.real(kHeight, height, NumberNeed::NotNegative).integer(kCount, count).number(kPrecise, precise).real(kAsText, asText);
    EXPECT_FALSE(read.store()) << row.typed;
    EXPECT_EQ(read.refusedField(), row.field) << row.typed;
    ASSERT_EQ(boxes.shown().size(), 1U) << row.typed;
    EXPECT_EQ(boxes.shown()[0].text, row.sentence);
    EXPECT_EQ(boxes.shown()[0].title, kLibraryMessageTitle);
    EXPECT_EQ(height, 7.0F) << "nothing stored: " << row.typed;
    EXPECT_EQ(count, 8);
    EXPECT_EQ(precise, 9.0);
    EXPECT_EQ(asText, 10.0F);
    EXPECT_EQ(numbers().focusedField(), at(row.field)) << "the refused field has the focus";
    // Without a good number here, the next rows would be refused for this field instead of their
    // own. Count gets 4, which lies within its 1 to 100.
    enter(row.field, row.field == kCount ? "4" : "2");  // a number the next rows leave alone
  }
}

TEST_F(FieldNumbersTest, GoodTextsAreStoredExactlyAndAPutNumberAsItWasPut) {
  // The format shows only 1.23, and nothing is typed over it afterwards, so the read below must
  // return the full number that was put.
  WDialogPutReal(kEnding, 1.23456789F, "(F6.2)");
  enter(kHeight, "1.5");
  // An exponent is accepted for a whole-number field as long as the value is whole: 1.5e1 is 15.
  enter(kCount, "1.5e1");
  enter(kPrecise, " 2 ");
  enter(kAsText, "1.5e3");
  float height = 0.0F;
  int count = 0;
  double precise = 0.0;
  float asText = 0.0F;
  float ending = 0.0F;
  float unknown = 0.0F;
  WDialogPutString(kUnlabelled, "Unknown");
  FieldNumbers read;
  read.real(kHeight, height).integer(kCount, count).number(kPrecise, precise).real(kAsText, asText).real(kEnding, ending);
  // The word given here stands for a missing value: a field holding it is not refused as text but
  // stores 1e20.
  read.realOrNoValue(kUnlabelled, unknown, "Unknown");
  EXPECT_TRUE(read.store());
  EXPECT_EQ(height, 1.5F);
  EXPECT_EQ(count, 15);
  EXPECT_EQ(precise, 2.0);
  EXPECT_EQ(asText, 1500.0F);
  EXPECT_EQ(ending, 1.23456789F) << "the number put, not its text 1.23";
  EXPECT_EQ(unknown, 1e20F) << "the no-value mark";
}

TEST_F(FieldNumbersTest, ANumberBeyondWhatItsUseTakesIsRefusedAsOutsideThem) {
  // The bounds belong to the call, not to the field. A double can hold 1e39, so that text is
  // refused for the bounds and not for its size.
  const NumberBounds points{-1000.0, 1000.5};
  for (const char* typed : {"1e39", "1000.6", "-1000.1"}) {
    enter(kPrecise, typed);
    double precise = 9.0;
    MessageBoxScript boxes;
    FieldNumbers read;
    EXPECT_FALSE(read.number(kPrecise, precise, NumberNeed::Any, points).store()) << typed;
    ASSERT_EQ(boxes.shown().size(), 1U) << typed;
    // The expected sentence takes the text back from the field, as the field may show it changed
    // from what was typed, such as 1E39 for 1e39.
    EXPECT_EQ(boxes.shown()[0].text, "Precise: " + text(kPrecise) + " is outside -1000 to 1000.5, the numbers the field "
                                                                    "takes. Nothing was stored.");
    EXPECT_EQ(precise, 9.0);
  }
  // The lower bound itself is accepted, so the range includes its ends.
  enter(kPrecise, "-1000");
  double precise = 9.0;
  EXPECT_TRUE(FieldNumbers().number(kPrecise, precise, NumberNeed::Any, points).store());
  EXPECT_EQ(precise, -1000.0);
}

TEST_F(FieldNumbersTest, ANumberTheFieldCannotHoldIsLeftAsTypedAndItsValueAsItWas) {
  struct Row {
    int field;
    const char* typed;
  };
  const Row rows[] = {{kHeight, "1,5"}, {kHeight, "1e39"}, {kCount, "2.5"}, {kPrecise, "1,000"}};
  for (const Row& row : rows) {
    // All three fields start each row at 3, so the last check can expect 3.0 whichever field the
    // row spoils.
    WDialogPutReal(kHeight, 3.0F);
    WDialogPutInteger(kCount, 3);
    WDialogPutReal(kPrecise, 3.0F);
    enter(row.field, row.typed);
    platform::simulateDialogKey(numbers(), DialogKey::Tab);
    EXPECT_NE(numbers().focusedField(), at(row.field)) << "the field can be left: " << row.typed;
    // Building a std::string makes this compare characters; two plain pointers would be compared
    // by address.
    EXPECT_EQ(text(row.field), std::string(row.typed == std::string("1e39") ? "1E39" : row.typed));
    EXPECT_EQ(loaded(kNumbersDialog).fields[static_cast<std::size_t>(at(row.field))].value, 3.0) << row.typed;
  }
}

TEST_F(FieldNumbersTest, OkRefusedForAFieldItsFocusCannotLeaveSaysWhy) {
  WDialogUnload();
  WDialogLoad(kNumbersDialog);
  WDialogPutInteger(kCount, 5);
  MessageBoxScript boxes;
  DialogScript script;
  // The 0 is typed within the running modal dialog, after 5 was put, so the field has a valid
  // earlier value to keep.
  script.next().type(kCount, "0").press(kDialogButtonOk);
  WDialogShow(-1, -1, kCount, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel) << "OK refused, the script's Cancel ends it";
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].text, "Count: 0 is outside 1 to 100, the numbers the field takes. Nothing was stored.");
  // Starts at 0, the same as the refused text, so the 5 below can only have come from the field's
  // kept value.
  int count = 0;
  WDialogGetInteger(kCount, count);
  EXPECT_EQ(count, 5);
}

TEST_F(FieldNumbersTest, AButtonThatReadsARestoredFieldReadsWhatWasTypedAndRefusesIt) {
  WDialogUnload();
  WDialogLoad(kNumbersDialog);
  WDialogPutInteger(kCount, 5);
  // Both rounds type 0 over 5 and press the button, which puts 5 back. The first round shows that
  // a read still refuses the typed 0; the second that restoring alone raises no message.
  for (const bool reads : {true, false}) {
    SCOPED_TRACE(reads ? "the button reads the field" : "the button does not read it");
    MessageBoxScript boxes;
    DialogScript script;
    script.next().type(kCount, "0").press(kApply);
    WDialogShow(-1, -1, kCount, kDialogModal);
    ASSERT_EQ(WDialogInfo(1), kApply);
    EXPECT_EQ(text(kCount), "5") << "restored by the button";
    if (reads) {
      int count = 7;
      EXPECT_FALSE(FieldNumbers().integer(kCount, count).store());
      EXPECT_EQ(count, 7) << "nothing stored";
      ASSERT_EQ(boxes.shown().size(), 1U);
      EXPECT_EQ(boxes.shown()[0].text, "Count: 0 is outside 1 to 100, the numbers the field takes. Nothing was stored.");
      EXPECT_EQ(text(kCount), "0") << "what was typed shown again";
      // Reading brought the refused 0 back into the field, so 5 is put again for the next round to
      // start from.
      WDialogPutInteger(kCount, 5);
    } else {
      EXPECT_TRUE(boxes.shown().empty());
    }
  }
  // The next button forgets what the last one restored.
  DialogScript script;
  // Nothing is typed this time, so the 0 left unread by the second round must not be refused now:
  // the read stores 5 over the 7.
  script.next().press(kApply);
  WDialogShow(-1, -1, kCount, kDialogModal);
  int count = 7;
  EXPECT_TRUE(FieldNumbers().integer(kCount, count).store());
  EXPECT_EQ(count, 5);
}
}  // namespace
}  // namespace orva
