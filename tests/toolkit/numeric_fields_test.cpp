// The numeric fields as a person uses them, keys and clicks put through Qt's own handlers on the
// offscreen platform: the characters they take, the canonical text written when they are left,
// the refusal of bad numbers (with Cancel restoring the number the field had and OK keeping the
// focus), tab changes undone, and spin stepping.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/field_operations.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using platform::DialogKey;
using testing_support::DialogTest;
using testing_support::kTabDialog;

using namespace testing_support::fields_dialog;  // NOLINT: the fields by name

class NumericFields : public DialogTest {
 protected:
  // Puts the focus on the plain text field, so that no numeric field has been entered when a test
  // begins, and then empties the queue of the events this caused. The beep is switched on because
  // several tests count it.
  void SetUp() override {
    DialogTest::SetUp();
    toolkitState().beepOnInvalidInput = 1;
    showModeless(kFieldsDialog, kEdit);
    platform::simulateFieldFocus(fields(), at(kEdit));
    clearEvents();
  }
  static platform::NativeDialog& fields() { return dialog(kFieldsDialog); }
  // Turns a field's number into its position in the dialog. The platform calls and focusedField
  // work with positions, the toolkit's WDialog routines with numbers.
  static int at(int field) { return indexOf(kFieldsDialog, field); }
  static std::string text(int field) { return fields().fieldText(at(field)); }
  static int focused() { return fields().focusedField(); }
  // The toolkit's own record of the field, found at the same position as the native one. It holds
  // the parsed number, which can be checked apart from the text shown.
  static FieldRecord& record(int field) {
    return loaded(kFieldsDialog).fields[static_cast<std::size_t>(at(field))];
  }
  // Types into a field as it stands after giving it the focus and selecting its text.
  static void enter(int field, const std::string& typed) { platform::simulateFieldTyping(fields(), at(field), typed); }
  static void tab() { platform::simulateDialogKey(fields(), DialogKey::Tab); }
  // Takes the events out of the queue as it collects them, so a second call returns only what was
  // posted since the first.
  static std::vector<EventRecord> events() {
    std::vector<EventRecord> all;
    EventRecord event;
    while (nextEvent(event) != EvNone) all.push_back(event);
    return all;
  }
};

// A point, a comma or an exponent letter typed between digits stays in every numeric class, so
// that a number the field cannot hold is refused by name when the field is read ("1,5" was 15).
TEST_F(NumericFields, TakeOnlyTheCharactersOfAWrittenNumber) {
  // Called without bounds, it lifts the field's range. That range refuses even 12 in the tests
  // below, and 1.5E3 is far past it.
  WDialogRangeInteger(kRealEdit);
  struct Row {
    int field;
    const char* typed;
    const char* shown;
    int beeps;
  };
  // A character that is not taken is dropped with one beep and the rest stays: "-1x2" becomes -12
  // and "abc" leaves nothing after three beeps. Exponent letters are shown as capitals. The plain
  // text field takes the x, so the filter belongs to the numeric fields.
  const Row rows[] = {
      {kIntegerEdit, "-1x2", "-12", 1},
      {kIntegerEdit, "1.5", "1.5", 0},
      {kIntegerEdit, "1,000", "1,000", 0},
      {kRealEdit, "abc", "", 3},
      {kRealEdit, "1.5e3", "1.5E3", 0},
      {kRealEdit, "2d1", "2D1", 0},
      {kRealEdit, "1,5", "1,5", 0},
      {kDoubleEdit, "+2.5d-3", "+2.5D-3", 0},
      {kEdit, "1x", "1x", 0},
  };
  for (const Row& row : rows) {
    // The count runs on through the whole program, so only the difference over this row means
    // anything.
    const int before = platform::inputBeepCount();
    enter(row.field, row.typed);
    EXPECT_EQ(text(row.field), row.shown) << row.typed;
    EXPECT_EQ(platform::inputBeepCount() - before, row.beeps) << row.typed;
  }
  toolkitState().beepOnInvalidInput = 0;
  const int before = platform::inputBeepCount();
  enter(kIntegerEdit, "x");
  EXPECT_EQ(platform::inputBeepCount(), before) << "the beep switched off";
  // The text is still that of the last integer row: typing replaces the selection only when the
  // character is taken.
  EXPECT_EQ(text(kIntegerEdit), "1,000") << "the x is dropped still";
}

TEST_F(NumericFields, AreWrittenInCanonicalFormWhenLeft) {
  struct Row {
    int field;
    const char* typed;  // nullptr: left as it was loaded
    const char* shown;
    double value;
  };
  // A field that was entered but not changed keeps its loaded text, 2.5, while a typed real is
  // rewritten with five significant digits, so 1e0 becomes 1.0000.
  const Row rows[] = {
      {kIntegerEdit, nullptr, "42", 42.0},
      {kIntegerEdit, "-79", "-79", -79.0},
      {kRealEdit, "1e0", "1.0000", 1.0},
      {kRealSpin, nullptr, "2.5", 2.5},
      {kDoubleEdit, "1E-1", "0.100", 0.1},
  };
  for (const Row& row : rows) {
    if (row.typed != nullptr) {
      enter(row.field, row.typed);
    } else {
      platform::simulateFieldFocus(fields(), at(row.field));
    }
    tab();
    EXPECT_NE(focused(), at(row.field));
    EXPECT_EQ(text(row.field), row.shown);
    // The record must follow the text, so that the program reads the number without parsing what
    // is shown.
    EXPECT_EQ(record(row.field).value, row.value);
  }
  // Typed while the old range still applies and lifted afterwards: the range is tested when the
  // field is left, not as the characters arrive.
  enter(kRealEdit, "1e3");
  WDialogRangeInteger(kRealEdit);
  tab();
  EXPECT_EQ(text(kRealEdit), "1000.0") << "the (G15.5E2) text, left-justified";
}

TEST_F(NumericFields, AnOutOfRangeNumberKeepsTheFocusUntilCancelRestoresWhatTheFieldHad) {
  // The number that Cancel must bring back. The typed 12 is outside the range and never replaces
  // it.
  WDialogPutReal(kRealEdit, 5.0F);
  enter(kRealEdit, "12");
  clearEvents();
  const int before = platform::inputBeepCount();
  tab();
  EXPECT_EQ(focused(), at(kRealEdit)) << "Tab cannot leave it";
  EXPECT_EQ(platform::inputBeepCount(), before + 1);
  EXPECT_TRUE(events().empty()) << "no field change";
  // Sends the key without selecting first, unlike enter, so the 3 can only replace the 12 if the
  // refusal left the text selected.
  platform::simulateFieldKeys(fields(), at(kRealEdit), "3");
  EXPECT_EQ(text(kRealEdit), "3") << "its whole text was selected";
  enter(kRealEdit, "12");
  platform::simulateFieldClick(fields(), at(kDialogButtonOk));
  EXPECT_EQ(focused(), at(kRealEdit)) << "OK cannot take it";
  EXPECT_GT(platform::inputBeepCount(), before + 1);
  // Other events may be posted here, but none for OK. Reading them also empties the queue before
  // the press on Cancel.
  for (const EventRecord& event : events()) EXPECT_NE(event.Value1, kDialogButtonOk) << "OK is not pressed";
  platform::simulateFieldClick(fields(), at(kDialogButtonCancel));
  EXPECT_EQ(text(kRealEdit), "5.0000") << "the text it had when it was entered";
  float value = 0.0F;
  WDialogGetReal(kRealEdit, value);
  EXPECT_EQ(value, 5.0F);
  const std::vector<EventRecord> posted = events();
  ASSERT_FALSE(posted.empty());
  // Cancel's event has to be the last one, so the number is already restored when the program
  // handles it.
  EXPECT_EQ(posted.back().Value1, kDialogButtonCancel);
}

TEST_F(NumericFields, AMalformedNumberIsRefusedByTheDefaultButtonAndNeverReadsAsZero) {
  WDialogPutReal(kRealEdit, 5.0F);
  enter(kRealEdit, "1.2.3");
  tab();
  EXPECT_EQ(focused(), at(kRealEdit)) << "a malformed number cannot be left";
  // Enter stands for a press of the default button, OK, and has to pass the same test of the field
  // as a click on it.
  platform::simulateDialogKey(fields(), DialogKey::Enter);
  EXPECT_EQ(focused(), at(kRealEdit));
  for (const EventRecord& event : events()) EXPECT_NE(event.Value1, kDialogButtonOk) << "Enter did not press OK";
  // The modeless copy has to go first, as the same dialog is loaded again under the same number
  // for the modal part.
  WDialogUnload();

  // A modal show: OK refuses the malformed number, so the script's Cancel ends the dialog with
  // the field's number as it was.
  WDialogLoad(kFieldsDialog);
  WDialogPutReal(kRealEdit, 5.0F);
  DialogScript script;
  script.next().type(kRealEdit, "1.2.3").press(kDialogButtonOk);
  // Starts on the real field. The script's OK is refused there, so the show returns only once the
  // dialog has been cancelled.
  WDialogShow(-1, -1, kRealEdit, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel);
  float value = 0.0F;
  WDialogGetReal(kRealEdit, value);
  EXPECT_EQ(value, 5.0F);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(NumericFields, AnEmptyFieldIsRefusedOnlyOnceItHeldAValue) {
  platform::simulateFieldFocus(fields(), at(kRealEdit));
  tab();
  EXPECT_NE(focused(), at(kRealEdit)) << "never given a value: it can be left empty";
  // Gives the field its first value and leaves it, and from then on an empty text counts as a bad
  // number. The same Tab that worked above must now fail.
  enter(kRealEdit, "5");
  tab();
  platform::simulateFieldFocus(fields(), at(kRealEdit));
  fields().selectAllText(at(kRealEdit));
  platform::simulateDialogKey(fields(), DialogKey::Backspace);
  EXPECT_EQ(text(kRealEdit), "");
  tab();
  EXPECT_EQ(focused(), at(kRealEdit));
}

TEST_F(NumericFields, APressOnCancelReleasedOutsideGivesTheFocusBack) {
  WDialogPutReal(kRealEdit, 5.0F);
  enter(kRealEdit, "12");
  const int cancel = at(kDialogButtonCancel);
  platform::simulateFieldFocus(fields(), cancel);
  EXPECT_EQ(focused(), cancel) << "Cancel may take the focus from it";
  platform::simulateDialogMouse(fields(), cancel, platform::SimulatedMouse::Press, 1, 5, 5);
  // A release outside the button is no press, so the dialog goes on and the bad number has to be
  // dealt with again. The field gets its own 12 back, rewritten as 12.000, and not the 5 that a
  // completed Cancel would restore.
  platform::simulateDialogMouse(fields(), cancel, platform::SimulatedMouse::Release, 1, -20, -20);
  EXPECT_EQ(focused(), at(kRealEdit));
  EXPECT_EQ(text(kRealEdit), "12.000");
}

TEST_F(NumericFields, AnIntegerSpinStepsToItsBaseAndStopsAtItsRange) {
  int field = kIntegerSpin;
  // Small step 5, large step 10, counted from the base 1, so the arrow stops at values such as 1,
  // 6, 11 and 16. From 16 the next would be 21, which is cut to the end of the range, 20, and a
  // further step stays there.
  YYFieldSpinStepsInteger(field, 5, 10, 1);
  ASSERT_EQ(field, kIntegerSpin);
  const int spin = at(kIntegerSpin);
  for (const char* expected : {"11", "16", "20", "20"}) {
    platform::simulateSpinArrow(fields(), spin, true);
    EXPECT_EQ(text(kIntegerSpin), expected);
  }
  EXPECT_EQ(focused(), spin) << "the arrow gave the field the focus";
  platform::simulateDialogKey(fields(), DialogKey::Down);
  EXPECT_EQ(text(kIntegerSpin), "11") << "20 - 5 = 15 snaps to 11";
  int value = 0;
  WDialogGetInteger(kIntegerSpin, value);
  EXPECT_EQ(value, 11);
  clearEvents();
  // Builds by hand the notice of an arrow held down, which spares the test the wait for a real
  // one. The large step takes 11 down to 1.
  platform::DialogNotice notice;
  notice.type = platform::DialogNotice::SpinStep;
  notice.field = kIntegerSpin;
  notice.index = spin;
  notice.value = -5;
  WDialogProc(kFieldsDialog, notice);
  EXPECT_EQ(text(kIntegerSpin), "1") << "a held arrow takes the large step";
  const std::vector<EventRecord> posted = events();
  // One step must post one event, although the text and the number both change.
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].Value2, kIntegerSpin);
}

TEST_F(NumericFields, ARealSpinStepsWhatWasTypedAndAStepOfZeroDoesNotSnap) {
  // The arrow starts from the text just typed, before the field has been left: 1.25 and a step of
  // 1 give 2.25.
  enter(kRealSpin, "1.25");
  platform::simulateSpinArrow(fields(), at(kRealSpin), true);
  EXPECT_EQ(text(kRealSpin), "2.2500");
  int field = kIntegerSpin;
  // Both steps are 0 with the base at 3. Snapping works in multiples of the step, so a step of 0
  // has to be kept out of that calculation.
  YYFieldSpinStepsInteger(field, 0, 0, 3);
  platform::simulateSpinArrow(fields(), at(kIntegerSpin), false);
  EXPECT_EQ(text(kIntegerSpin), "7");
}

TEST_F(NumericFields, ATabChangeWithABadNumberOnItsPageIsUndone) {
  WDialogLoad(kTabDialog);
  WDialogSelect(202);
  // The range is set with the page as the current dialog, and the tab dialog is selected again
  // before the show, because WDialogShow acts on the current one.
  WDialogRangeInteger(2022, 0, 10);
  WDialogSelect(kTabDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  platform::NativeDialog& page = dialog(202);
  platform::simulateFieldTyping(page, page.fieldIndex(2022), "50");
  clearEvents();
  const int before = platform::inputBeepCount();
  const int tabs = indexOf(kTabDialog, 1089);
  // Choosing the first tab would hide the page with the 50 on it, which is outside 0 to 10. The
  // tab control must return to position 1 with the page still shown, the focus back in the field
  // and no event posted, so the program never hears of the attempt.
  platform::simulateFieldChoice(dialog(kTabDialog), tabs, 0);
  EXPECT_EQ(dialog(kTabDialog).selection(tabs), 1);
  EXPECT_TRUE(page.isShown());
  EXPECT_GT(platform::inputBeepCount(), before);
  EXPECT_EQ(page.focusedField(), page.fieldIndex(2022));
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone);
  platform::simulateFieldTyping(page, page.fieldIndex(2022), "5");
  platform::simulateFieldChoice(dialog(kTabDialog), tabs, 0);
  EXPECT_EQ(dialog(kTabDialog).selection(tabs), 0) << "a valid number lets the change go";
}

TEST_F(NumericFields, TakeTheLocalesDecimalCharacterWhileFieldsUseIt) {
  // Set before the load, since the loaded text is given its decimal character then: 2.5 arrives as
  // 2,5.
  ToolkitState& state = toolkitState();
  state.localeDecimalInFields = 1;
  state.decimalCharacter = ',';
  // Loads the same dialog a second time as number 251, because the one from SetUp is still up and
  // was loaded with the point.
  WDialogLoad(kFieldsDialog, 251);
  WDialogShow(-1, -1, kRealSpin, kDialogModeless);
  platform::NativeDialog& local = dialog(251);
  const int spin = local.fieldIndex(kRealSpin);
  EXPECT_EQ(local.fieldText(spin), "2,5") << "the loaded text takes the character";
  platform::simulateFieldTyping(local, spin, "1.5");
  EXPECT_EQ(local.fieldText(spin), "1.5") << "kept as typed, to be refused by name when it is read";
  platform::simulateFieldTyping(local, spin, "1,5");
  EXPECT_EQ(local.fieldText(spin), "1,5");
  // Both settings are put back because the toolkit's state is shared and later conversions would
  // otherwise use the comma.
  state.localeDecimalInFields = 0;
  state.decimalCharacter = '.';
}

}  // namespace
}  // namespace orva
