// The field routines of the current dialog: texts and numbers with their formats and ranges,
// check boxes and radio groups, field states, the focus and the caption, and their refusals.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_extras.h"
#include "toolkit/dialog/field_operations.h"

#include <climits>
#include <functional>
#include <string>

namespace orva {
namespace {

using testing_support::DialogTest;
using testing_support::kTabDialog;

using namespace testing_support::fields_dialog;  // NOLINT: the fields by name

// Puts values into the fields of one dialog, gets them back, and compares the text shown, the
// number and format in the field's record, and the code in lastError. The routines name a field
// but no dialog, since they work on the current one, so SetUp shows the dialog, puts the focus in
// kEdit and clears the events this causes. Refusals are reported through the error code, and
// several tests call clearError first so that a code can come only from the call under test. The
// helpers turn a field's identifier into the index that the native dialog and the records use.
class DialogFields : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    showModeless(kFieldsDialog, kEdit);
    platform::simulateFieldFocus(fields(), at(kEdit));
    clearEvents();
  }
  static platform::NativeDialog& fields() { return dialog(kFieldsDialog); }
  static int at(int field) { return indexOf(kFieldsDialog, field); }
  static FieldRecord& record(int field) {
    return loaded(kFieldsDialog).fields[static_cast<std::size_t>(at(field))];
  }
  static std::string text(int field) { return fields().fieldText(at(field)); }
  // Gives whatever the routine leaves in value, which is -999 for an undefined field; whether the
  // get was refused shows in lastError.
  static float real(int field) {
    float value = 0.0F;
    WDialogGetReal(field, value);
    return value;
  }
};

TEST_F(DialogFields, ARealFieldKeepsTheFormatPutWithItUntilAStringOrAnIntegerIsPut) {
  struct Row {
    const char* name;
    std::function<void()> put;
    int field;
    const char* shown;
  };
  // The order of the rows matters, because each starts from the format the one before left in the
  // field. (F8.3) put with 1.5 still shapes 2.25 as 2.250; the string 3 then drops it, and 4.5
  // appears with four decimals as 4.5000.
  const Row rows[] = {
      {"a format given", [] { WDialogPutReal(kRealEdit, 1.5F, "(F8.3)"); }, kRealEdit, "1.500"},
      {"no format: the field's own", [] { WDialogPutReal(kRealEdit, 2.25F); }, kRealEdit, "2.250"},
      {"a string clears it", [] { WDialogPutString(kRealEdit, "3"); }, kRealEdit, "3"},
      {"then the default format", [] { WDialogPutReal(kRealEdit, 4.5F); }, kRealEdit, "4.5000"},
      {"a format again", [] { WDialogPutReal(kRealEdit, 1.5F, "(F8.3)"); }, kRealEdit, "1.500"},
      {"an integer clears it", [] { WDialogPutInteger(kRealEdit, 3); }, kRealEdit, "3"},
      {"then the default format again", [] { WDialogPutReal(kRealEdit, 2.0F); }, kRealEdit, "2.0000"},
      {"a double field's format from its extras", [] { WDialogPutReal(kDoubleEdit, 0.25F); }, kDoubleEdit, "0.250"},
      {"a plain edit field uses no format of its own", [] {
         // The second put replaces the first text. Had the plain field kept (F8.3), it would show
         // 1.500 and not 1.5000.
         WDialogPutReal(kEdit, 1.5F, "(F8.3)");
         WDialogPutReal(kEdit, 1.5F);
       }, kEdit, "1.5000"},
  };
  for (const Row& row : rows) {
    row.put();
    // An F8.3 edit is eight characters wide, so 1.5 is made with leading blanks; the text expected
    // in the field has none.
    EXPECT_EQ(text(row.field), row.shown) << row.name;
    EXPECT_EQ(lastError(), 0) << row.name;
  }
}

TEST_F(DialogFields, ANumericFieldGivesItsStoredNumberAndAPlainFieldItsText) {
  // Both fields get the same number and a format that shortens it to 1.23, so the value that comes
  // back tells whether it was read from the record or from the text.
  WDialogPutReal(kRealEdit, 1.23456789F, "(F6.2)");
  WDialogPutReal(kEdit, 1.23456789F, "(F6.2)");
  EXPECT_EQ(text(kRealEdit), "1.23");
  EXPECT_EQ(real(kRealEdit), 1.23456789F) << "the number put, not the shortened text";
  EXPECT_EQ(real(kEdit), 1.23F) << "a plain field's text is read";
  // Typing makes the stored 1.23456789 out of date, so the get has to turn to the text. -3.9 gives
  // -3 because the fraction is cut off; rounding would give -4.
  platform::simulateFieldTyping(fields(), at(kRealEdit), "-3.9");
  int integer = 0;
  WDialogGetInteger(kRealEdit, integer);
  EXPECT_EQ(integer, -3) << "typed by the user: the text, truncated";
  platform::simulateFieldTyping(fields(), at(kEdit), "-3.9");
  WDialogGetInteger(kEdit, integer);
  EXPECT_EQ(integer, -3);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(DialogFields, APutStringGivesTheFieldTheNumberItsTextSpells) {
  struct Row {
    const char* text;
    const char* shown;
    double value;
    int defined;
  };
  // Text that spells no number still counts as defined, with the value 0; a blank text alone
  // leaves the field undefined. Trailing blanks are dropped from what is shown.
  const Row rows[] = {{"12.5", "12.5", 12.5, 1}, {"no number   ", "no number", 0.0, 1}, {"    ", "", 0.0, 0}};
  for (const Row& row : rows) {
    for (const int field : {kEdit, kDoubleEdit}) {
      // The start value of 99 makes sure that an expected 0 was really written by the put.
      record(field).value = 99.0;
      WDialogPutString(field, row.text);
      EXPECT_EQ(text(field), row.shown) << row.text;
      EXPECT_EQ(record(field).value, row.value) << row.text;
      EXPECT_EQ(record(field).defined, row.defined) << row.text;
      EXPECT_TRUE(record(field).format.empty()) << row.text;
    }
  }
  EXPECT_EQ(real(kDoubleEdit), -999.0F) << "the last put was blank";
  EXPECT_EQ(lastError(), 1010);
}

TEST_F(DialogFields, EmptyFieldsAndUncheckedRadioGroupsGiveTheUndefinedValues) {
  WDialogPutString(kRealEdit, "");
  // The start value of 5 shows that a get on an undefined field still writes its result, -999,
  // besides setting the code.
  float value = 5.0F;
  WDialogGetReal(kRealEdit, value);
  EXPECT_EQ(value, -999.0F);
  EXPECT_EQ(lastError(), 1010);
  clearError();
  int integer = 5;
  WDialogGetInteger(kRealEdit, integer);
  EXPECT_EQ(integer, -999);
  EXPECT_EQ(lastError(), 1010);
  clearError();
  int position = 5;
  WDialogGetRadioButton(kFirstRadio, position);
  EXPECT_EQ(position, -999);
  EXPECT_EQ(lastError(), 1010);
}

TEST_F(DialogFields, RangesRefuseOutOfRangePutsWithNothingStored) {
  struct Row {
    const char* name;
    std::function<void()> range;
    int value;
    int code;
  };
  // A bound left out is replaced by an extreme. With just a maximum the lower end is -2147483647,
  // so INT_MIN, one less, is refused although no minimum was given. The last row must follow one
  // that set a range, or there would be nothing to switch off.
  const Row rows[] = {
      {"only a minimum: below it", [] { WDialogRangeInteger(kIntegerEdit, 0); }, -1, 1009},
      {"only a minimum: the largest integer", [] { WDialogRangeInteger(kIntegerEdit, 0); }, INT_MAX, 0},
      {"only a maximum: its minimum is -2147483647", [] { WDialogRangeInteger(kIntegerEdit, std::nullopt, 5); },
       INT_MIN, 1009},
      {"only a maximum: above it", [] { WDialogRangeInteger(kIntegerEdit, std::nullopt, 5); }, 6, 1009},
      {"no bounds switch the range off", [] { WDialogRangeInteger(kIntegerEdit); }, -1000000, 0},
  };
  for (const Row& row : rows) {
    // 77 is a marker that a refused put has to leave in place. The error is cleared after the
    // range is set, so the code checked below belongs to the integer put.
    WDialogPutString(kIntegerEdit, "77");
    row.range();
    clearError();
    WDialogPutInteger(kIntegerEdit, row.value);
    EXPECT_EQ(lastError(), row.code) << row.name;
    EXPECT_EQ(text(kIntegerEdit), row.code == 0 ? std::to_string(row.value) : "77") << row.name;
  }
  clearError();
  WDialogPutReal(kRealEdit, 10.5F);
  EXPECT_EQ(lastError(), 1009) << "a range from the extras";
}

TEST_F(DialogFields, ARadioButtonPutCheckedClearsTheRestOfItsGroup) {
  WDialogPutRadioButton(kThirdRadio);
  int position = 0;
  // The group is asked here through its first button and further down through its third. Both give
  // the position of the checked button, counted from 1.
  WDialogGetRadioButton(kFirstRadio, position);
  EXPECT_EQ(position, 3);
  // A radio button's own state can be read with the check box routine, which shows that checking
  // one has cleared another.
  int state = -1;
  WDialogGetCheckBox(kFirstRadio, state);
  EXPECT_EQ(state, 0);
  WDialogPutRadioButton(kFirstRadio);
  WDialogGetCheckBox(kThirdRadio, state);
  EXPECT_EQ(state, 0);
  WDialogGetRadioButton(kThirdRadio, position);
  EXPECT_EQ(position, 1);
  int checkState = -1;
  WDialogPutCheckBox(kCheck, 1);
  WDialogGetCheckBox(kCheck, checkState);
  EXPECT_EQ(checkState, 1) << "the check box starts its own group";
  EXPECT_EQ(lastError(), 0);
  // The routine takes a field's identifier but gives the ends of the group as indexes, which is
  // why they are compared with at().
  int bounds = kThirdRadio;
  int first = 0;
  int last = 0;
  YYRadioGroupBounds(bounds, first, last);
  EXPECT_EQ(first, at(kFirstRadio));
  EXPECT_EQ(last, at(kThirdRadio));
}

TEST_F(DialogFields, FieldsOfTheWrongClassOrMissingAndNoCurrentDialogAreRefused) {
  int number = 0;
  float real = 0.0F;
  std::array<char, 4> textOut{};
  struct Row {
    const char* name;
    std::function<void()> call;
    int code;
  };
  // A missing field and a field of the wrong class share the code 1006, and 1005 stands for no
  // current dialog. The rows must keep their order, because one of them unloads the dialog and
  // those after it depend on that.
  const Row rows[] = {
      {"a radio routine on a check box", [] { WDialogPutRadioButton(kCheck); }, 1006},
      {"a check routine on an edit field", [&number] { WDialogGetCheckBox(kEdit, number); }, 1006},
      {"a missing field", [] { WDialogPutString(4711, "x"); }, 1006},
      {"a missing field for a number", [&real] { WDialogGetReal(4711, real); }, 1006},
      {"a missing field for a put", [] { WDialogPutInteger(4711, 1); }, 1006},
      {"a missing field for its state", [] { WDialogFieldState(4711, 0); }, 1006},
      {"a missing field for the focus", [] { WDialogSetField(4711); }, 1006},
      {"a missing field for its length", [&number] { WDialogGetStringLength(4711, number); }, 1006},
      {"no current dialog", [] {
         // From here on no dialog is current, which the two rows below need. A row that expects
         // 1006 has to come before this one.
         WDialogUnload();
         WDialogPutReal(kRealEdit, 1.0F);
       }, 1005},
      {"no current dialog for a text", [&textOut] { WDialogGetString(kEdit, textOut); }, 1005},
      {"no current dialog for a title", [] { WDialogTitle("x"); }, 1005},
  };
  for (const Row& row : rows) {
    clearError();
    row.call();
    EXPECT_EQ(lastError(), row.code) << row.name;
  }
  // The refused get still fills the caller's text with blanks; the array started with zero bytes,
  // so the blanks were written by the call.
  EXPECT_EQ(std::string(textOut.data(), textOut.size()), "    ");
}

TEST_F(DialogFields, StatesMapToEnabledReadOnlyDisabledAndHidden) {
  WDialogFieldState(kPushButton, kFieldReadOnly);
  EXPECT_FALSE(fields().isFieldEnabled(at(kPushButton))) << "read-only is disabled for a button";
  // A spin field can be read-only and still enabled, unlike the button above, so both properties
  // are checked.
  WDialogFieldState(kRealSpin, kFieldReadOnly);
  EXPECT_TRUE(fields().isFieldEnabled(at(kRealSpin)));
  EXPECT_TRUE(fields().isFieldReadOnly(at(kRealSpin)));
  // The arrow would change the number without any typing, so read-only has to stop it as well; the
  // text stays at 2.5.
  platform::simulateSpinArrow(fields(), at(kRealSpin), true);
  EXPECT_EQ(text(kRealSpin), "2.5") << "its arrows are disabled";
  WDialogFieldState(kRealSpin, kFieldEnabled);
  EXPECT_FALSE(fields().isFieldReadOnly(at(kRealSpin)));
  WDialogFieldState(kCheck, kFieldHidden);
  EXPECT_FALSE(fields().isFieldVisible(at(kCheck)));
  EXPECT_EQ(record(kCheck).state, kFieldHidden);
  // For kFarAway the record and the control part ways: the state is stored as hidden while the
  // control stays visible. Code that needs the state asked for has to look in the record.
  WDialogFieldState(kFarAway, kFieldHidden);
  EXPECT_EQ(record(kFarAway).state, kFieldHidden);
  EXPECT_TRUE(fields().isFieldVisible(at(kFarAway))) << "beyond the client area only the state is kept";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(DialogFields, AFieldThatLosesTheFocusByItsStateGivesItToTheDialogQuietly) {
  EXPECT_EQ(fields().focusedField(), at(kEdit));
  WDialogFieldState(kEdit, kFieldReadOnly);
  EXPECT_EQ(fields().focusedField(), at(kEdit)) << "an edit field keeps it while read-only";
  // A hidden field cannot keep the focus, and afterwards no field has it, which the native dialog
  // reports as -1.
  WDialogFieldState(kEdit, kFieldHidden);
  EXPECT_EQ(fields().focusedField(), -1);
  EXPECT_FALSE(fields().isFieldVisible(at(kEdit)));
  // The queue was cleared in SetUp, so an event here could stem only from the state changes, and
  // the program is not told of focus moves it caused itself.
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone);
}

TEST_F(DialogFields, SetFieldFocusesSelectsOrPlacesTheCaretAndIgnoresAHiddenDialog) {
  WDialogPutString(kCombo, "abc");
  // The second argument is a caret position counted from 1: with abc, position 2 lies before the
  // b, so typing X gives aXbc.
  WDialogSetField(kCombo, 2);
  EXPECT_EQ(fields().focusedField(), at(kCombo));
  // The record follows the focus although no event is posted, so the next change made by the user
  // starts from the right field.
  EXPECT_EQ(loaded(kFieldsDialog).record.currentField, kCombo);
  platform::simulateFieldKeys(fields(), at(kCombo), "X");
  EXPECT_EQ(text(kCombo), "aXbc") << "the caret before the second character";
  WDialogPutString(kEdit, "text");
  // Without a position the whole text is selected, so the keys that follow replace it instead of
  // adding to it.
  WDialogSetField(kEdit);
  platform::simulateFieldKeys(fields(), at(kEdit), "new");
  EXPECT_EQ(text(kEdit), "new") << "the whole text was selected";
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone) << "the toolkit's own focus moves post nothing";
  WDialogHide();
  // Setting a field in a hidden dialog is no error but has no effect: the current field remains
  // kEdit from the call before.
  WDialogSetField(kMultiLine);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(loaded(kFieldsDialog).record.currentField, kEdit);
}

TEST_F(DialogFields, ALengthOfZeroFromTheExtrasLimitsNothing) {
  // A length of 0 means no limit, not an empty field, so the twelve letters fit. The limit of 3
  // counts characters, the decimal point among them, and cuts 12.75 to 12. with its point.
  applyDialogExtras(loaded(kFieldsDialog), "[Lengths] \n 2501 0 \n 2503 3 \n");
  WDialogPutString(kEdit, "Schlumberger");
  WDialogPutString(kRealSpin, "12.75");
  EXPECT_EQ(text(kEdit), "Schlumberger");
  EXPECT_EQ(text(kRealSpin), "12.");
}

TEST_F(DialogFields, GetStringAndItsLengthReadTheText) {
  WDialogPutString(kEdit, "Wenner   ");
  int length = 0;
  WDialogGetStringLength(kEdit, length);
  // The three trailing blanks do not count, so nine characters put give a length of 6.
  EXPECT_EQ(length, 6);
  // The caller's array sets the length: a short one cuts the text, a longer one is filled up with
  // blanks. No terminating zero is written in either case, so the strings are built with an
  // explicit size.
  std::array<char, 4> cut{};
  WDialogGetString(kEdit, cut);
  EXPECT_EQ(std::string(cut.data(), cut.size()), "Wenn");
  std::array<char, 8> padded{};
  WDialogGetString(kEdit, padded);
  EXPECT_EQ(std::string(padded.data(), padded.size()), "Wenner  ");
}

// Texts are Windows-1252 bytes in the program and Unicode in the fields: every printable byte,
// ASCII and above, comes back as it was put.
TEST_F(DialogFields, ATextFieldGivesBackEveryPrintableByteOfTheCodePage) {
  std::string bytes;
  // The counter is an int because a char may be signed and could not reach 256. Bytes 128 to 159
  // are where Windows-1252 departs from Latin-1, for example 128 is the euro sign U+20AC, so
  // copying byte values straight to Unicode would be wrong there. The text begins with a blank,
  // which shows that leading blanks are kept.
  for (int code = 32; code < 256; ++code) {
    if (code != 127) bytes.push_back(static_cast<char>(code));
  }
  WDialogPutString(kEdit, bytes);
  EXPECT_EQ(text(kEdit), bytes);
}

TEST_F(DialogFields, TheTitleOfATabPageRenamesItsTabAndAnIconMustExist) {
  // An icon number of 0 asks for no icon and passes, while 4711 names none that exists and gives
  // 1015.
  WDialogTitle("Field Values", 0);
  EXPECT_EQ(lastError(), 0);
  WDialogTitle(std::nullopt, 4711);
  EXPECT_EQ(lastError(), 1015);
  WDialogLoad(kTabDialog);
  // Selecting page 202 makes it the current dialog, so the title goes to its tab in the owning
  // dialog. It is the second page, hence item 1; the trailing blanks are dropped and the other tab
  // keeps its text.
  WDialogSelect(202);
  WDialogTitle("Renamed   ");
  const int tabs = indexOf(kTabDialog, 1089);
  EXPECT_EQ(dialog(kTabDialog).itemText(tabs, 1), "Renamed");
  EXPECT_EQ(dialog(kTabDialog).itemText(tabs, 0), "First");
}

TEST_F(DialogFields, TheInputBeepIsSwitchedByWordAndSoundsForOtherWords) {
  // The count is compared with its value at the start, so beeps from earlier tests do not matter.
  const int before = platform::inputBeepCount();
  WInputBeepSet("off");
  EXPECT_EQ(toolkitState().beepOnInvalidInput, 0);
  WInputBeepSet("anything");
  EXPECT_EQ(platform::inputBeepCount(), before) << "silent while off";
  WInputBeepSet("on");
  EXPECT_EQ(toolkitState().beepOnInvalidInput, 1);
  // The whole word counts: ONE begins like on but is not accepted. It leaves the setting at 1 and
  // makes the single beep counted below, since the unknown word before it fell while beeps were
  // off.
  WInputBeepSet("ONE");
  EXPECT_EQ(toolkitState().beepOnInvalidInput, 1);
  EXPECT_EQ(platform::inputBeepCount(), before + 1);
}

}  // namespace
}  // namespace orva
