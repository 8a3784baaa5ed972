// Find and replace in the editor: the Find and Replace dialogs driven by typing and button
// presses, Find Next from the menu, the direction and switches, the end-of-text box, and Replace
// All with a replacement that holds the find text.

#include "platform/qt/dialog_simulation.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/editor/editor_search.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;

// Drives an editor's search dialog as a person would. Fields are named by id, and field turns the
// id into the index the simulation calls take. Find or Replace must have been chosen first,
// because findDialog follows the record's pointer, which is null until a dialog has been made.
// Results are read from the control's selection and the record, not from the dialog.
class EditorSearch : public EditorTest {
 protected:
  static platform::NativeDialog& findDialog(int window) { return *record(window).findDialog; }
  static int field(int window, int id) { return findDialog(window).fieldIndex(id); }
  static void typeInDialog(int window, int id, std::string_view text) {
    platform::simulateFieldTyping(findDialog(window), field(window, id), text);
  }
  static void pressInDialog(int window, int id) { platform::simulateFieldPress(findDialog(window), field(window, id)); }
  static void clickInDialog(int window, int id) { platform::simulateFieldClick(findDialog(window), field(window, id)); }
  static std::string selected(int window) {
    const platform::NativeEditor& c = control(window);
    return c.rangeText(c.selectionStart(), c.selectionEnd(), "\n");
  }
};

TEST_F(EditorSearch, FindNextWalksTheMatchesAndSaysWhenTheTextEnds) {
  MessageBoxScript boxes;
  const int window = openEditor(0);
  typeText(window, "Station S-17\nstation S-18\nSTATIONS");
  // Typing leaves the caret at the end, and a downward search from there would find nothing, so
  // the caret first goes to the start of the text.
  pressKey(window, platform::SimulatedKey::Home, false, true);
  ASSERT_TRUE(choose(window, kEditFind));
  ASSERT_NE(record(window).findDialog, nullptr);
  EXPECT_TRUE(findDialog(window).isShown());
  typeInDialog(window, kFindTextField, "station");
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(control(window).selectionStart(), 0) << "case ignored: the first one";
  EXPECT_EQ(selected(window), "Station");
  pressInDialog(window, kFindNextButton);
  // The search goes on behind the selected match. The first line's 12 characters and its break put
  // the second line at 13.
  EXPECT_EQ(control(window).selectionStart(), 13);
  ASSERT_TRUE(choose(window, kEditFindNext)) << "Find Next from the menu repeats the search";
  // Without whole word, the first seven letters of "STATIONS" are a match.
  EXPECT_EQ(selected(window), "STATION");
  EXPECT_TRUE(boxes.shown().empty());
  // No match is left below, and the search does not wrap round to the first line; it shows the box
  // instead.
  ASSERT_TRUE(choose(window, kEditFindNext));
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].title, "Find");
  EXPECT_EQ(boxes.shown()[0].text, "End of text reached");
  EXPECT_EQ(boxes.shown()[0].icon, kIconInformation);
  EXPECT_EQ(selected(window), "STATION") << "the last match stays selected";

  // Whole word and match case: only "station" of the second line; then up from there finds none.
  clickInDialog(window, kWholeWordField);
  clickInDialog(window, kMatchCaseField);
  // Back at the start, "Station" fails on case and "STATIONS" on both switches, which leaves the
  // match at 13.
  control(window).select(0, 0);
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(control(window).selectionStart(), 13);
  clickInDialog(window, kSearchUpField);
  // Above 13 there is only "Station", which the case switch rules out, so the second box appears.
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(boxes.shown().size(), 2U);
  // Searching up is ticked at this point, yet only the two switches are set: up has no bit of its
  // own here.
  EXPECT_EQ(record(window).findFlags, kFindWholeWord | kFindMatchCase);

  pressInDialog(window, kDialogButtonCancel);
  // Cancel only hides the dialog; the record still holds it, or this call could not be made.
  EXPECT_FALSE(findDialog(window).isShown());
}

TEST_F(EditorSearch, SearchingUpFindsTheMatchBeforeTheSelection) {
  MessageBoxScript boxes;
  const int window = openEditor(0);
  // The matches start at 0, 3 and 6 and the caret is left at 8, so searching up meets them in the
  // order 6, 3, 0.
  typeText(window, "ab ab ab");
  ASSERT_TRUE(choose(window, kEditFind));
  typeInDialog(window, kFindTextField, "ab");
  clickInDialog(window, kSearchUpField);
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(control(window).selectionStart(), 6) << "from the caret at the end";
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(control(window).selectionStart(), 3);
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(control(window).selectionStart(), 0);
  // With the match at 0 selected nothing lies before it, so this press brings up the box.
  pressInDialog(window, kFindNextButton);
  EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST_F(EditorSearch, ReplaceAllEndsEvenWhenTheReplacementHoldsTheFindText) {
  MessageBoxScript boxes;
  const int window = openEditor(0);
  typeText(window, "rho; Rho\nrho");
  ASSERT_TRUE(choose(window, kEditReplace));
  typeInDialog(window, kFindTextField, "rho");
  // The replacement holds the find text twice. Replace All must go on behind what it has just put
  // in; searching the inserted text again would never end.
  typeInDialog(window, kReplaceTextField, "rho_a rho");
  pressInDialog(window, kReplaceAllButton);
  // "Rho" is replaced too, since case is ignored until the switch is clicked.
  EXPECT_EQ(shownText(window), "rho_a rho; rho_a rho\nrho_a rho");
  ASSERT_EQ(boxes.shown().size(), 1U) << "it ends with the end-of-text box";
  EXPECT_EQ(boxes.shown()[0].text, "End of text reached");
  EXPECT_TRUE(control(window).isModified());
  // Three matches were replaced, and changed still reads 1.
  EXPECT_EQ(record(window).changed, 1);
}

TEST_F(EditorSearch, ReplaceChangesOnlyASelectedMatchThenFindsTheNext) {
  MessageBoxScript boxes;
  const int window = openEditor(0);
  typeText(window, "one two one");
  // Selects "two", which is not the find text and lies between the two matches at 0 and 8.
  control(window).select(4, 7);
  ASSERT_TRUE(choose(window, kEditReplace));
  typeInDialog(window, kFindTextField, "one");
  typeInDialog(window, kReplaceTextField, "1");
  pressInDialog(window, kReplaceButton);
  EXPECT_EQ(shownText(window), "one two one") << "the selection was not the find text";
  // The search goes down from the selection, so it takes the match at 8 and passes over the one at
  // 0.
  EXPECT_EQ(control(window).selectionStart(), 8);
  // Now the selection is a match and becomes "1". The search that follows finds nothing below,
  // which brings the one box; the first "one" stays as it is.
  pressInDialog(window, kReplaceButton);
  EXPECT_EQ(shownText(window), "one two 1");
  EXPECT_EQ(boxes.shown().size(), 1U);
}

TEST_F(EditorSearch, ABrowserFindsButHasNoReplaceDialog) {
  const int window = openEditor(kEditorReadOnly);
  // The command is run directly rather than through choose, so it is the command itself that must
  // refuse a read-only editor.
  editorCommand(record(window), kEditReplace);
  EXPECT_EQ(record(window).findDialog, nullptr);
  editorCommand(record(window), kEditFind);
  ASSERT_NE(record(window).findDialog, nullptr);
  // A negative index means that the dialog has no such field: Find comes up without the
  // replacement text.
  EXPECT_LT(field(window, kReplaceTextField), 0);
}

}  // namespace
}  // namespace orva
