// An open editor as a person uses it: keys in the text (Insert, Shift+Insert, the window's
// accelerators), the status bar, menu greying and help, the context menu, bookmarks, protected
// text, the File commands over several buffers, the commands reaching their routines, and the
// close request that asks about every modified buffer.

#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using platform::SimulatedKey;
using testing_support::EditorTest;

class EditorProcedure : public EditorTest {
 protected:
  // Joins title and text of each box, in the order shown, so that one comparison covers the
  // wording, the number and the order of the boxes.
  static std::vector<std::string> boxTexts(const MessageBoxScript& boxes) {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.title + ": " + box.text);
    return texts;
  }
  // The texts of the View items, in order.
  static std::vector<std::string> viewItems(int window) {
    std::vector<std::string> items;
    // The items are read from the menu itself and not from the editor's record, so an item left
    // behind or missing after a buffer is closed makes the comparison fail.
    for (const int id : platform::popupItemIds(native(window), kEditViewPopup)) items.push_back(menuText(window, id));
    return items;
  }
};

// Insert has two meanings, told apart by Shift. The test follows the mode in three places, the
// status part, the control's own flag and the effect of typing, since these could drift apart.
TEST_F(EditorProcedure, InsertTogglesOverwriteAndShiftInsertPastesWithoutToggling) {
  const int window = openEditor(0);
  typeText(window, "hello");
  pressCtrl(window, 'a');
  ASSERT_TRUE(choose(window, kEditCopy));
  // End drops the selection made by Ctrl+A. Were it still there, the paste would replace "hello"
  // with itself and the text would not grow.
  pressKey(window, SimulatedKey::End);
  pressKey(window, SimulatedKey::Insert, true);
  EXPECT_EQ(shownText(window), "hellohello") << "Shift+Insert pastes";
  EXPECT_EQ(statusPart(window, 4), "\tINS") << "and does not toggle";
  pressCtrl(window, 'v');
  EXPECT_EQ(shownText(window), "hellohellohello") << "so does Ctrl+V";

  pressKey(window, SimulatedKey::Insert);
  EXPECT_EQ(statusPart(window, 4), "\tOVR");
  EXPECT_TRUE(control(window).overwrite()) << "the control types over";
  // With overwrite on, "J" takes the place of the "h". After the second Insert the "!" goes in
  // behind it and pushes the rest along.
  pressKey(window, SimulatedKey::Home);
  typeText(window, "J");
  EXPECT_EQ(shownText(window), "Jellohellohello");
  pressKey(window, SimulatedKey::Insert);
  EXPECT_EQ(statusPart(window, 4), "\tINS");
  typeText(window, "!");
  EXPECT_EQ(shownText(window), "J!ellohellohello");
  EXPECT_EQ(record(window).changed, 1);
  EXPECT_TRUE(waitingEvents().empty()) << "keys in the text post nothing";
}

// Line and column are counted from 1, and the column is that of the place after the caret: behind
// the six letters of "second" it is 7.
TEST_F(EditorProcedure, TheStatusBarFollowsTheCaretAndTheUndoButtonsTheText) {
  const int window = openEditor(0);
  typeText(window, "first line\nsecond");
  EXPECT_EQ(statusPart(window, 1), "Line:2   Col:7");
  pressKey(window, SimulatedKey::Up);
  EXPECT_EQ(statusPart(window, 1), "Line:1   Col:7");
  // From column 7 of "first line" Shift+End selects "line", which gives Cut and Copy something to
  // work on.
  pressKey(window, SimulatedKey::End, true);
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditCut), 1) << "a selection can be cut";
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditCopy), 1);
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditUndo), 1) << "typing can be undone";
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditRedo), 0);
  ASSERT_TRUE(platform::simulateToolbarClick(native(window), kEditUndo));
  // How much of the typing one Undo takes back is left open; the test asks only that the text
  // changed and that Redo became available.
  EXPECT_NE(shownText(window), "first line\nsecond");
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditRedo), 1);
}

// Keys are pressed in the text widget, yet the window's accelerators take them first. An editor
// and a read-only browser are compared, because the same keys must do nothing in the browser.
TEST_F(EditorProcedure, TheWindowsKeysChooseTheEditorsCommands) {
  MessageBoxScript boxes;
  const int window = openEditor(kEditorSeveralBuffers);
  typeText(window, "abc");
  pressCtrl(window, 'n');
  EXPECT_EQ(record(window).bufferCount, 2) << "Ctrl+N: New";
  EXPECT_EQ(menuEvents(), std::vector<int>{kEditNew});
  // Ctrl+N has brought an empty buffer to the front, so these digits are its whole text, and a
  // letter let through by Ctrl+F would be seen among them.
  typeText(window, "0123456789");
  pressCtrl(window, 'f');
  ASSERT_NE(record(window).findDialog, nullptr) << "Ctrl+F: Find";
  EXPECT_TRUE(record(window).findDialog->isShown());
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(shownText(window), "0123456789") << "the accelerators never reach the text";

  StandardDialogScript dialogs;
  platform::simulateKeyOn(textWidget(window), SimulatedKey::F12);
  ASSERT_EQ(dialogs.shown().size(), 1U) << "F12: Save As";
  EXPECT_EQ(dialogs.shown()[0].title, "Save As");

  const int browser = openEditor(kEditorReadOnly);
  pressCtrl(browser, 'n');
  pressCtrl(browser, 'h');
  EXPECT_EQ(record(browser).bufferCount, 1) << "a browser has no New";
  EXPECT_EQ(record(browser).findDialog, nullptr) << "and no Replace";
  EXPECT_TRUE(boxes.shown().empty());
  // menuEvents hands over only what was posted since it was last read. The event of Ctrl+N is gone
  // by now, so this covers Find, Save As and the browser's keys.
  EXPECT_TRUE(menuEvents().empty());
}

// The bookmark is a character position kept for each buffer, here buffer 1, and it has to be
// adjusted as text changes. Two characters typed at 0 move it from 6 to 8.
TEST_F(EditorProcedure, ABookmarkMovesWithTextInsertedBeforeIt) {
  const int window = openEditor(0);
  typeText(window, "alpha beta gamma");
  // choose returns false for an item that is greyed, so this checks the greying and not a failed
  // jump.
  EXPECT_FALSE(choose(window, kEditGotoBookmark)) << "greyed while there is none";
  control(window).select(6, 6);
  ASSERT_TRUE(choose(window, kEditSetBookmark));
  EXPECT_EQ(bufferWord(record(window).bookmark, 1), 6);
  control(window).select(0, 0);
  typeText(window, "<<");
  EXPECT_EQ(bufferWord(record(window).bookmark, 1), 8) << "two characters before it";
  // The text now has 16 + 2 = 18 characters, so this is its very end, well behind the bookmark.
  control(window).select(18, 18);
  typeText(window, ">>");
  EXPECT_EQ(bufferWord(record(window).bookmark, 1), 8) << "text after it leaves it";
  control(window).select(0, 0);
  ASSERT_TRUE(choose(window, kEditGotoBookmark));
  EXPECT_EQ(control(window).selectionStart(), 8);
  EXPECT_EQ(control(window).selectionEnd(), 8);
}

// Items are greyed or enabled at the moment their popup opens. Each group of checks must therefore
// open the popup again after text, selection or clipboard has changed, or it would read the old
// state.
TEST_F(EditorProcedure, PopupsGreyWhatCannotBeDoneAsTheyOpen) {
  const int window = openEditor(0);
  platform::simulateMenuOpen(native(window), kEditEditPopup);
  // Paste is not in this list: it depends on the clipboard, which this test fills only later on.
  for (const int id : {kEditUndo, kEditRedo, kEditCut, kEditCopy, kEditDelete}) {
    EXPECT_FALSE(menuEnabled(window, id)) << id << " with nothing typed or selected";
  }
  EXPECT_TRUE(menuEnabled(window, kEditSelectAll));
  platform::simulateMenuOpen(native(window), kEditFilePopup);
  EXPECT_FALSE(menuEnabled(window, kEditPrintSelection));
  platform::simulateMenuOpen(native(window), kEditSearchPopup);
  EXPECT_FALSE(menuEnabled(window, kEditFindNext)) << "no find text";
  EXPECT_FALSE(menuEnabled(window, kEditGotoBookmark));

  typeText(window, "keep this, change that");
  // Protects "keep this", positions 0 to 8. The selection of "keep" lies wholly inside it and that
  // of "change", 11 to 17, wholly outside.
  control(window).setProtected(0, 9, true);
  control(window).select(0, 4);
  platform::simulateMenuOpen(native(window), kEditEditPopup);
  EXPECT_TRUE(menuEnabled(window, kEditUndo));
  EXPECT_TRUE(menuEnabled(window, kEditCopy));
  EXPECT_FALSE(menuEnabled(window, kEditCut)) << "the selection is protected";
  EXPECT_FALSE(menuEnabled(window, kEditDelete));
  control(window).select(11, 17);
  ASSERT_TRUE(choose(window, kEditCopy));
  platform::simulateMenuOpen(native(window), kEditEditPopup);
  EXPECT_TRUE(menuEnabled(window, kEditCut));
  EXPECT_TRUE(menuEnabled(window, kEditPaste)) << "text on the clipboard";
  platform::simulateMenuOpen(native(window), kEditFilePopup);
  EXPECT_TRUE(menuEnabled(window, kEditPrintSelection));
}

// Protection is held by the control and covers typing, Delete and Cut alike. Positions 0 to 5 are
// "Name:"; the space at 5 and the underscores from 6 on stay open to change.
TEST_F(EditorProcedure, ProtectedTextRefusesThePersonsChangesButNotTheEditorsOwn) {
  const std::string name = file("form.txt", "Name: ____\r\n");
  const int window = openEditor(kEditorRichText, name);
  control(window).setProtected(0, 5, true);
  control(window).select(2, 2);
  typeText(window, "x");
  pressKey(window, SimulatedKey::Delete);
  control(window).select(0, 5);
  ASSERT_FALSE(choose(window, kEditCut)) << "greyed";
  // Calls the control directly, past the greyed menu item, to show that the control refuses by
  // itself and does not depend on the menu.
  record(window).control->cut();
  control(window).select(6, 6);
  // Delete removes one of the four underscores before "Ann" is typed, which leaves three behind
  // it.
  pressKey(window, SimulatedKey::Delete);
  typeText(window, "Ann");
  EXPECT_EQ(shownText(window), "Name: Ann___\n") << "only the unprotected part changed";
  EXPECT_EQ(record(window).changed, 1);

  control(window).select(0, 5);
  ASSERT_TRUE(choose(window, kEditCopy));
  // Selects "Ann", which is not protected, so the copied "Name:" may replace it.
  control(window).select(6, 9);
  pressKey(window, SimulatedKey::Insert, true);
  EXPECT_EQ(shownText(window), "Name: Name:___\n") << "protected text can be copied";
}

// Typing is refused character by character, so the first eight of ten digits stay.
TEST_F(EditorProcedure, TheTextLimitRefusesWhatWouldGoBeyondIt) {
  const int window = openEditor(0);
  control(window).setTextLimit(8);
  typeText(window, "0123456789");
  EXPECT_EQ(shownText(window), "01234567");
  pressCtrl(window, 'a');
  ASSERT_TRUE(choose(window, kEditCopy));
  // Without this the eight digits would still be selected, and pasting the same eight over them
  // would leave the text unchanged whether or not the limit worked.
  pressKey(window, SimulatedKey::End);
  pressKey(window, SimulatedKey::Insert, true);
  EXPECT_EQ(shownText(window), "01234567") << "a paste beyond the limit is refused whole";
}

// The help text depends on the flags the editor was opened with, as Close and Exit show, so each
// row opens an editor of its own. Popups have help just as items do.
TEST_F(EditorProcedure, MenuItemsShowTheEditorsHelpAsThePointerMovesOverThem) {
  struct Case {
    int flags;
    int item;
    const char* help;
  };
  const Case cases[] = {
      {kEditorSeveralBuffers, kEditClose, "Closes the current document; prompts you to save changes"},
      {kEditorSeveralBuffers | kEditorNoSave, kEditClose, "Closes the current document"},
      {0, kEditExit, "Closes the editor; prompts you to save changes"},
      {kEditorNoSave, kEditExit, "Closes the editor"},
      {kEditorReadOnly, kEditExit, "Closes the browser"},
      {kEditorSeveralBuffers, kEditFirstBufferItem, "Switch to this edit buffer"},
      {0, kEditNew, "Creates a new document"},
      {0, kEditPrintSelection, "Prints the selected text"},
      {0, kEditSelectAll, "Selects the entire document"},
      {0, kEditGotoBookmark, "Moves to a previously bookmarked position"},
      {kEditorRichText, kEditFont, "Selects the font for the selected or new text"},
      {kEditorRichText, kEditBulletStyle, "Inserts a bullet on this line"},
      {kEditorRichText, kEditFormatPopup, "Commands to change the formatting of text"},
      {kEditorSeveralBuffers, kEditViewPopup, "Commands to switch between files"},
      {0, kEditFilePopup, "Commands to Load, Save and Print files"},
  };
  for (const Case& row : cases) {
    const int window = openEditor(row.flags);
    ASSERT_TRUE(platform::simulateMenuHover(native(window), row.item)) << row.item;
    // While an item is pointed at, the status bar is in its simple mode and shows one text in
    // place of the parts; closing the menu must bring the parts back.
    EXPECT_TRUE(native(window).statusSimple()) << row.item;
    EXPECT_EQ(native(window).statusSimpleText(), row.help) << row.item;
    platform::simulateMenuClose(native(window));
    EXPECT_FALSE(native(window).statusSimple()) << row.item;
    WindowCloseChild(window);
  }
}

TEST_F(EditorProcedure, TheContextMenuIsTheEditPopupAtThePointerOrBelowTheCaret) {
  const int window = openEditor(0);
  typeText(window, "one two");
  FloatingMenuScript menus;
  // The answers are used in the order given: Select All for the menu opened by the pointer, then
  // 0, which chooses nothing, for the one from the keyboard.
  menus.choose(kEditSelectAll);
  menus.choose(0);
  platform::simulateContextMenuOn(control(window).viewportHandle(), 30, 5, false);
  EXPECT_EQ(control(window).selectionStart(), 0);
  EXPECT_EQ(control(window).selectionEnd(), 7) << "Select All chosen from it";
  platform::simulateContextMenuOn(textWidget(window), 0, 0, true);
  ASSERT_EQ(menus.shown().size(), 2U);
  EXPECT_EQ(menus.shown()[0].menuId, kEditEditPopup);
  EXPECT_EQ(menus.shown()[1].menuId, kEditEditPopup);
  // The first menu opened at y = 5 in the text area, so its screenY less 5 is the top of that area
  // on the screen. The second must lie at least one line height below that top.
  EXPECT_GT(menus.shown()[1].screenY, menus.shown()[0].screenY - 5 + record(window).lineHeight - 1)
      << "from the keyboard, a line below the caret's top";
  EXPECT_TRUE(menuEvents().empty());
}

// Follows one editor through a list of buffers numbered from 1. The View item of buffer n has the
// id kEditViewPopup + n, so the items are numbered anew when a buffer in the middle closes.
TEST_F(EditorProcedure, NewOpenAndCloseManageTheBuffersAndTheirViewItems) {
  MessageBoxScript boxes;
  StandardDialogScript dialogs;
  const std::string a = file("a.txt", "text of a");
  const std::string b = file("b.txt", "text of b");
  const int window = openEditor(kEditorSeveralBuffers, a);
  ASSERT_TRUE(choose(window, kEditNew));
  typeText(window, "new text");
  dialogs.chooseFiles({b});
  ASSERT_TRUE(choose(window, kEditOpen));
  EXPECT_EQ(viewItems(window), (std::vector<std::string>{"&1 " + a, "&2 Untitled", "&3 " + b}));
  EXPECT_TRUE(menuChecked(window, kEditViewPopup + 3));
  EXPECT_FALSE(menuChecked(window, kEditViewPopup + 1));
  EXPECT_EQ(shownText(window), "text of b");

  dialogs.chooseFiles({a});
  ASSERT_TRUE(choose(window, kEditOpen));
  EXPECT_EQ(record(window).currentBuffer, 1) << "a file already open is shown, not loaded again";
  EXPECT_EQ(record(window).bufferCount, 3);
  dialogs.chooseFiles({pathOf("missing.txt")});
  ASSERT_TRUE(choose(window, kEditOpen));
  EXPECT_EQ(boxTexts(boxes), std::vector<std::string>{"Open Error: No such file or directory\n" + pathOf("missing.txt")});
  EXPECT_EQ(record(window).bufferCount, 3) << "the buffer added for it went again";
  EXPECT_EQ(record(window).currentBuffer, 1);
  EXPECT_EQ(shownText(window), "text of a");
  // Opening a file that is already open is reported as a switch to its View item and not as Open,
  // and the open that failed is not reported at all.
  EXPECT_EQ(menuEvents(), (std::vector<int>{kEditNew, kEditOpen, kEditViewPopup + 1}));

  ASSERT_TRUE(choose(window, kEditViewPopup + 2));
  EXPECT_EQ(shownText(window), "new text");
  boxes.answer(kAnswerNo);
  ASSERT_TRUE(choose(window, kEditClose));
  // The first of the two boxes is the open error from before; only the second belongs to Close.
  ASSERT_EQ(boxes.shown().size(), 2U);
  EXPECT_EQ(boxes.shown()[1].text, "Do you want to save changes?") << "an unnamed buffer";
  EXPECT_EQ(viewItems(window), (std::vector<std::string>{"&1 " + a, "&2 " + b}));
  EXPECT_EQ(shownText(window), "text of b") << "the buffer after the closed one moved into its place";
  EXPECT_EQ(editorBufferName(window, 2), b);
  EXPECT_EQ(menuEvents(), (std::vector<int>{kEditViewPopup + 2, kEditClose}));
  // Neither remaining buffer was changed, so both closes go through without a question. The first
  // leaves a.txt alone, the second empties it.
  ASSERT_TRUE(choose(window, kEditClose));
  ASSERT_TRUE(choose(window, kEditClose));
  EXPECT_EQ(viewItems(window), std::vector<std::string>{"&1 Untitled"}) << "a sole buffer is emptied in place";
  EXPECT_EQ(shownText(window), "");
  EXPECT_EQ(native(window).title(), "Listing");
}

// With a single buffer New and Open replace the text, so the question has to come before anything
// is dropped. Cancel leaves the text alone and posts no event, which is why only the last New is
// reported.
TEST_F(EditorProcedure, ASingleBufferAsksBeforeNewAndOpenDropItsChanges) {
  MessageBoxScript boxes;
  StandardDialogScript dialogs;
  const std::string a = file("a.txt", "text of a");
  const int window = openEditor(0, a);
  typeText(window, "changed ");
  boxes.answer(kAnswerCancel);
  ASSERT_TRUE(choose(window, kEditNew));
  EXPECT_EQ(shownText(window), "changed text of a");
  boxes.answer(kAnswerCancel);
  ASSERT_TRUE(choose(window, kEditOpen));
  EXPECT_TRUE(dialogs.shown().empty()) << "cancelled before the dialog";
  ASSERT_EQ(boxes.shown().size(), 2U);
  EXPECT_EQ(boxes.shown()[0].text, "Do you want to save changes to " + a + "?");
  EXPECT_EQ(boxes.shown()[0].title, "Listing");
  EXPECT_EQ(boxes.shown()[0].buttons, kButtonsYesNoCancel);
  boxes.answer(kAnswerNo);
  ASSERT_TRUE(choose(window, kEditNew));
  EXPECT_EQ(shownText(window), "");
  EXPECT_EQ(native(window).title(), "Listing");
  EXPECT_EQ(menuEvents(), std::vector<int>{kEditNew});
  EXPECT_EQ(testing_support::fileContent(a), "text of a") << "No keeps the file as it was";
}

TEST_F(EditorProcedure, WithThirtyFiveBuffersNewAndOpenDoNothing) {
  StandardDialogScript dialogs;
  const int window = openEditor(kEditorSeveralBuffers);
  // Starts at 2 because the editor opens with its first buffer.
  for (int n = 2; n <= kEditorBuffers; ++n) ASSERT_TRUE(choose(window, kEditNew));
  EXPECT_EQ(record(window).bufferCount, kEditorBuffers);
  // The access keys are the digits 1 to 9 and then the letters, so item 10 gets A and item 35 = 9
  // + 26 gets Z, the last one there is.
  EXPECT_EQ(menuText(window, kEditViewPopup + 10), "&A Untitled");
  EXPECT_EQ(menuText(window, kEditViewPopup + 35), "&Z Untitled");
  // Drops the events of the successful New commands, so that the check at the end sees only the
  // two refused ones.
  clearEvents();
  ASSERT_TRUE(choose(window, kEditNew));
  ASSERT_TRUE(choose(window, kEditOpen));
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(record(window).bufferCount, kEditorBuffers);
  EXPECT_TRUE(menuEvents().empty());
}

// One row for each command, with the traces it may leave: a message box, an event to the program,
// the find dialog. None of them may change the text. With kEditorProgramPrints the two print
// commands become events; without it a cancelled set-up posts none.
TEST_F(EditorProcedure, CommandsReachTheirRoutinesAndProgramPrintingOnlyTellsTheProgram) {
  constexpr int kListingMenu = 30004;  // the program's menu with Print Selection and Print
  struct Case {
    int flags;
    int command;
    char ctrlKey;     // chosen by Ctrl and this letter, else from the menu
    const char* box;  // nullptr: none
    bool event;
    bool findDialog;  // the Find or Replace dialog opens
  };
  // The page set-up is cancelled; nobody answers the font dialog here, which is then cancelled.
  const Case cases[] = {
      {0, kEditFind, 0, nullptr, false, true},
      {0, kEditFindNext, 0, "End of text reached", false, false},
      {0, kEditReplace, 0, nullptr, false, true},
      {0, kEditPrint, 0, nullptr, false, false},
      {0, kEditPrintSelection, 0, nullptr, false, false},
      {kEditorProgramPrints, kEditPrint, 0, nullptr, true, false},
      {kEditorProgramPrints, kEditPrintSelection, 0, nullptr, true, false},
      {kEditorNoPrint, kEditPrintSelection, 0, nullptr, false, false},
      {kEditorRichText, kEditBold, 'b', nullptr, false, false},
      {kEditorRichText, kEditAlignCentre, 0, nullptr, false, false},
      {kEditorRichText, kEditFont, 0, nullptr, false, false},
  };
  for (const Case& row : cases) {
    // Created anew in each row, so that the count of boxes below is that of this row alone.
    MessageBoxScript boxes;
    DialogScript pageSetUp;
    pageSetUp.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
    const int window = openWindow();
    ASSERT_EQ(createEditor(row.flags, {}, 2, kListingMenu), kEditorCreated);
    typeText(window, "text");
    // Selects "te", which gives Print Selection some text and lets the Bold row show that the
    // formatting stops at the selection's end.
    control(window).select(0, 2);
    if (row.ctrlKey != 0) {
      pressCtrl(window, row.ctrlKey);
    } else {
      // The command is sent without opening its popup, the step that works out the greying, so
      // Find Next gets to its routine although there is no find text.
      ASSERT_TRUE(platform::simulateMenuChoice(native(window), row.command)) << row.command;
    }
    ASSERT_EQ(boxes.shown().size(), row.box == nullptr ? 0U : 1U) << row.command;
    if (row.box != nullptr) {
      EXPECT_EQ(boxes.shown()[0].text, row.box) << row.command;
    }
    EXPECT_EQ(menuEvents(), row.event ? std::vector<int>{row.command} : std::vector<int>{}) << row.command;
    EXPECT_EQ(record(window).findDialog != nullptr, row.findDialog) << row.command;
    EXPECT_EQ(shownText(window), "text") << row.command;
    if (row.command == kEditBold) {
      EXPECT_TRUE(control(window).charFormat(0, 2).effects & platform::kEffectBold);
      EXPECT_FALSE(control(window).charFormat(2, 4).effects & platform::kEffectBold);
    }
    if (row.command == kEditAlignCentre) {
      EXPECT_EQ(control(window).paraFormat(0, 0).alignment, platform::EditorAlignment::Centre);
    }
    WindowCloseChild(window);
  }
}

// Creating an editor again in the same window adds a buffer. Two of the three are then modified
// while c.txt is not, so two questions are expected, starting from the current buffer, b.txt.
TEST_F(EditorProcedure, ClosingAsksAboutEveryModifiedBufferAndCancelShowsTheOneItStartedOn) {
  const std::string a = file("a.txt", "alpha");
  const std::string b = file("b.txt", "beta");
  const std::string c = file("c.txt", "gamma");
  const int window = openEditor(kEditorSeveralBuffers, a);
  typeText(window, "1");
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, b), kEditorCreated);
  typeText(window, "2");
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, c), kEditorCreated);
  ASSERT_TRUE(choose(window, kEditViewPopup + 2));
  // Takes away the events of the switch above; the check for no close event looks at every waiting
  // event.
  clearEvents();

  {
    MessageBoxScript boxes;
    boxes.answer(kAnswerNo);
    boxes.answer(kAnswerCancel);
    platform::simulateCloseBox(native(window));
    EXPECT_EQ(boxTexts(boxes), (std::vector<std::string>{"Listing: Do you want to save changes to " + b + "?",
                                                         "Listing: Do you want to save changes to " + a + "?"}))
        << "the current buffer first, then the others in order";
  }
  EXPECT_EQ(record(window).currentBuffer, 2) << "Cancel shows the buffer it started on";
  EXPECT_TRUE(menuChecked(window, kEditViewPopup + 2));
  EXPECT_EQ(shownText(window), "2beta");
  // The No given for this buffer must not discard its changes yet, because the Cancel that
  // followed calls off the whole close.
  EXPECT_TRUE(control(window).isModified());
  EXPECT_TRUE(waitingEvents().empty()) << "no close event";
  ASSERT_TRUE(choose(window, kEditViewPopup + 1));
  EXPECT_EQ(shownText(window), "1alpha") << "no buffer lost";
  ASSERT_TRUE(choose(window, kEditViewPopup + 2));
  clearEvents();

  {
    MessageBoxScript boxes;
    boxes.answer(kAnswerNo);
    // OK is taken as consent to save, just like Yes.
    boxes.answer(kAnswerOk);
    ASSERT_TRUE(choose(window, kEditExit));
    EXPECT_EQ(boxes.shown().size(), 2U);
  }
  EXPECT_EQ(record(window).currentBuffer, 1) << "the last buffer asked about stays shown";
  EXPECT_EQ(testing_support::fileContent(a), "1alpha") << "Yes saved it under its own name";
  EXPECT_EQ(testing_support::fileContent(b), "beta");
  const std::vector<testing_support::ReceivedEvent> events = waitingEvents();
  // Exit reaches the program as a close event alone, with no menu event beside it.
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].kind, EvClose);
}

}  // namespace
}  // namespace orva
