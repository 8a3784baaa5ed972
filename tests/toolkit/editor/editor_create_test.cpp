// Turning a child window into an editor: the result codes of YYEditCreate, what a modal, modeless
// and modal-returning editor do to the other windows, the menu bar built from the creation flags
// with the program's menu after the editor's popups, the toolbar, the status bar, and the caption.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/dialog/dialog_table.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;
using testing_support::kEditorChildFlags;

constexpr int kCreateCombinableDialog = 240;  // a dialog of the test resources that combines
constexpr int kCreateProgramMenu = 30001;     // a menu of the test resources
// No menu has this id, which makes the load fail and brings out the result code for that case.
constexpr int kCreateMissingMenu = 39999;

// createEditor takes no window and works on the selected one, which is the window opened last
// unless YYWINSEL chooses another. Some result codes are refusals that leave no editor record,
// while others report a dropped request on an editor that was made all the same, so the tests
// check the record as well as the code.
class EditorCreation : public EditorTest {
 protected:
  // Closes the modal editor of the window from inside its loop, answering its boxes as queued.
  static void closeFromItsLoop(int window) {
    // This must be queued before the modal editor is created, because that call does not return
    // until its window closes. The window number is captured by value, so it is still valid when
    // the loop runs the call.
    platform::runInEventLoop([window] { platform::simulateCloseBox(native(window)); });
  }
};

TEST_F(EditorCreation, TheRootWindowWindowsWithOthersInsideAndSpecialWindowsAreRefused) {
  // The root window has to be selected by hand, since createEditor would otherwise take whichever
  // window is current.
  YYWINSEL(0, 1);
  EXPECT_EQ(createEditor(0), kEditorRootWindow);
  // A refusal must come before any editor state is set up, so no record may be left for the
  // window.
  EXPECT_EQ(editorRecord(0), nullptr);

  int combined = -1;
  WindowOpenChild(combined, kDefaultWindowFlags, 10, 10, 300, 200, 0, {}, kCreateCombinableDialog);
  ASSERT_GT(combined, 0);
  EXPECT_EQ(createEditor(0), kEditorOtherKind) << "a window combined with a dialog";
  EXPECT_EQ(editorRecord(combined), nullptr);

  const int outer = openWindow();
  const int inner = openWindow(kEditorChildFlags | kWindowInsideParent, outer);
  ASSERT_GT(inner, 0);
  // Opening the inner window made it the current one. Without this selection the inner window,
  // which has nothing inside it, would become the editor.
  YYWINSEL(outer, 1);
  EXPECT_EQ(createEditor(0), kEditorHasChildren);
  EXPECT_EQ(editorRecord(outer), nullptr);
}

TEST_F(EditorCreation, AWindowInsideItsParentTakesModeTwoAndNoMenu) {
  struct Case {
    const char* what;
    int mode;
    int menu;
    int result;
  };
  // The first two rows return a code other than kEditorCreated, yet an editor exists afterwards:
  // mode 3 is carried out as mode 2, and the menu is left out.
  const Case cases[] = {
      {"mode 3 becomes 2", 3, 0, kEditorModeInsideParent},
      {"a menu is not built", 2, kCreateProgramMenu, kEditorMenuInsideParent},
      {"mode 2 without menu", 2, 0, kEditorCreated},
  };
  const int outer = openWindow();
  for (const Case& row : cases) {
    const int inner = openWindow(kEditorChildFlags | kWindowInsideParent, outer);
    EXPECT_EQ(createEditor(kEditorSeveralBuffers, {}, row.mode, row.menu), row.result) << row.what;
    ASSERT_NE(editorRecord(inner), nullptr) << row.what;
    EXPECT_EQ(record(inner).mode, 2) << row.what;
    EXPECT_EQ(windowSlot(inner).menu, nullptr) << row.what;
    // Mode 3 would disable the other windows. The parent staying enabled shows that mode 2 is
    // really in force and not just written in the record.
    EXPECT_TRUE(native(outer).isEnabled()) << row.what;
    WindowCloseChild(inner);
  }
}

TEST_F(EditorCreation, AModalEditorRunsItsOwnLoopWithoutCommandLineOrProgramMenuAndClosesItsWindow) {
  const int window = openWindow();
  closeFromItsLoop(window);
  // The code reports that the command line was left out. The editor still ran, which the closed
  // window below confirms.
  EXPECT_EQ(createEditor(kEditorHistoryCommandLine, {}, 1), kEditorCommandLineModal);
  EXPECT_FALSE(windowIsOpen(window)) << "the loop ended with the close box and the window went";
  EXPECT_TRUE(native(0).isEnabled()) << "the owner is enabled again";

  const int second = openWindow();
  // Both values start as the opposite of what is expected, so the test also fails if the call
  // queued below never runs.
  bool othersDisabled = false;
  bool commandLine = true;
  // The state has to be read from inside the loop: by the time createEditor returns, the editor is
  // gone and the owner is enabled again. The two results are captured by reference so that they
  // reach the checks after the loop.
  platform::runInEventLoop([&, second] {
    othersDisabled = !native(0).isEnabled();
    commandLine = control(second).handle(platform::EditorPart::CommandLine) != nullptr;
    platform::simulateCloseBox(native(second));
  });
  // Both a command line and a menu are asked for, and neither is allowed in mode 1. One code has
  // to stand for both, and it is the one for the menu.
  EXPECT_EQ(createEditor(kEditorPlainCommandLine, {}, 1, kCreateProgramMenu), kEditorMenuWhenModal)
      << "a menu id with mode 1 is refused; the later code does not replace the earlier one here";
  EXPECT_TRUE(othersDisabled) << "the other windows are disabled while the modal editor runs";
  EXPECT_FALSE(commandLine);
  EXPECT_TRUE(native(0).isEnabled());
}

TEST_F(EditorCreation, AModalEditorClosedOnItsThirdBufferLeavesItsStateBehind) {
  const std::string first = file("first.txt", "alpha\r\nbeta\r\n");
  const std::string third = file("third.txt", "one\r\ntwo\r\nthree");
  const int window = openWindow();
  // These calls run later, inside the loop that the modal createEditor below starts. Called on a
  // window that is already an editor, createEditor adds buffers: the first file takes the unused
  // buffer 1, the call without a name adds buffer 2, and the third file goes into buffer 3.
  platform::runInEventLoop([window, first, third] {
    EXPECT_EQ(createEditor(kEditorSeveralBuffers, first), kEditorCreated) << "another file of the open editor";
    EXPECT_EQ(createEditor(kEditorSeveralBuffers), kEditorCreated);
    EXPECT_EQ(createEditor(kEditorSeveralBuffers, third), kEditorCreated);
    // The control counts a break as one, so "two" lies at 4 to 6 and its break at 7. The selection
    // holds "wo" and that break, and its end lies behind two breaks.
    control(window).select(5, 8);
    record(window).findText = "two";
    platform::simulateCloseBox(native(window));
  });
  EXPECT_EQ(createEditor(kEditorSeveralBuffers, {}, 1), kEditorCreated);
  EXPECT_FALSE(windowIsOpen(window));
  // The window and its editor are gone by now, so the program can learn the final state only from
  // this snapshot, taken as the editor closed.
  const EditorCloseSnapshot& snapshot = editorCloseSnapshot();
  EXPECT_EQ(snapshot.currentBuffer, 3);
  EXPECT_EQ(snapshot.bufferCount, 3);
  EXPECT_EQ(snapshot.fileName, third);
  EXPECT_EQ(snapshot.findText, "two");
  // Nothing was typed into buffer 3. Opening a file and moving the selection do not count as
  // changes.
  EXPECT_EQ(snapshot.notModified, 1);
  EXPECT_EQ(snapshot.textLength, 15) << "\"one\", \"two\", \"three\" with two line breaks counted 2";
  EXPECT_EQ(snapshot.selectionStart, 7) << "control position 5 is program position 6, plus 1";
  EXPECT_EQ(snapshot.selectionEnd, 10) << "control position 8 follows two line breaks";
  EXPECT_EQ(snapshot.fontIndex, testing_support::kEditorTestFont);
  EXPECT_EQ(snapshot.fontSize, testing_support::kEditorTestPoints);
}

TEST_F(EditorCreation, AModalReturningEditorKeepsTheOtherWindowsDisabledUntilItCloses) {
  const int other = openWindow();
  const int window = openWindow();
  // Mode 3 disables the other windows like mode 1 but runs no loop of its own, so the test can go
  // on and look at them directly.
  ASSERT_EQ(createEditor(0, {}, 3), kEditorCreated) << "mode 3 returns at once";
  EXPECT_FALSE(native(0).isEnabled());
  EXPECT_FALSE(native(other).isEnabled());
  EXPECT_TRUE(native(window).isEnabled());

  MessageBoxScript boxes;
  // The message box disables its owner and enables it again when it closes. If it enabled the
  // other windows too, the editor would stop being modal after its first message.
  editorCommand(record(window), kEditFindNext);
  ASSERT_EQ(boxes.shown().size(), 1U) << "Find Next without a find text: the end of the text is reached";
  EXPECT_FALSE(native(0).isEnabled()) << "the box gave back its owner, the editor, and only it";
  EXPECT_FALSE(native(other).isEnabled());
  EXPECT_TRUE(native(window).isEnabled());

  // Unlike in mode 1, the close box only posts an event here. The window stays open, and the
  // others stay disabled, until the program closes it itself.
  platform::simulateCloseBox(native(window));
  const std::vector<testing_support::ReceivedEvent> events = waitingEvents();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].kind, EvClose) << "the program closes a modeless or mode-3 editor";
  EXPECT_EQ(events[0].record.Window, window);
  EXPECT_TRUE(windowIsOpen(window));
  WindowCloseChild(window);
  EXPECT_TRUE(native(0).isEnabled());
  EXPECT_TRUE(native(other).isEnabled());
  // The count of open mode 3 windows has to return to zero together with the enabling of the
  // others.
  EXPECT_EQ(dialogTable().semiModelessCount, 0);
}

TEST_F(EditorCreation, TheProgramsMenuFollowsTheEditorsPopupsWithItsIdsAndHelpTexts) {
  const int window = openWindow();
  // Rich text brings the Format popup and several buffers bring the View popup. The editor
  // therefore has five popups, and the program's menu starts at position 6.
  ASSERT_EQ(createEditor(kEditorSeveralBuffers | kEditorRichText, {}, 2, kCreateProgramMenu), kEditorCreated);
  const platform::NativeMenu& menu = *windowSlot(window).menu;
  // The paths given to idAt count from 1: {6} is the sixth entry of the bar, and {6, 1} the first
  // item of that popup.
  const std::vector<int> bar = {menu.idAt({1}), menu.idAt({2}), menu.idAt({3}), menu.idAt({4}), menu.idAt({5}),
                                menu.idAt({6}), menu.idAt({7})};
  EXPECT_EQ(bar, (std::vector<int>{kEditFilePopup, kEditEditPopup, kEditSearchPopup, kEditFormatPopup,
                                   kEditViewPopup, 40002, 40003}));
  EXPECT_EQ(menu.idAt({6, 1}), 40028) << "the program's ids by position are kept past the editor's popups";
  EXPECT_EQ(menuText(window, kEditFormatPopup), "F&ormat");
  EXPECT_EQ(menuText(window, kEditViewPopup), "&View");

  // Program items and editor items take their help texts from different sources but show them in
  // the same status line, so one of each is tried.
  ASSERT_TRUE(platform::simulateMenuHover(native(window), 40028));
  EXPECT_EQ(native(window).statusSimpleText(), "Opens a database") << "the program's help text wins";
  ASSERT_TRUE(platform::simulateMenuHover(native(window), kEditSave));
  EXPECT_EQ(native(window).statusSimpleText(), "Saves the active document");
  // The menu is closed again before an item is chosen, so that the hover does not carry over into
  // the next step.
  platform::simulateMenuClose(native(window));

  ASSERT_TRUE(choose(window, 40028));
  EXPECT_EQ(menuEvents(), std::vector<int>{40028}) << "a program item reaches the program as a menu event";

  const int second = openWindow();
  // A menu that cannot be loaded is reported but does not stop the creation. Without rich text or
  // several buffers, File, Edit and Search are the three popups left.
  EXPECT_EQ(createEditor(0, {}, 2, kCreateMissingMenu), kEditorMenuNotLoaded);
  ASSERT_NE(editorRecord(second), nullptr);
  EXPECT_EQ(windowSlot(second).menu->topLevelCount(), 3) << "the editor's popups alone";
}

TEST_F(EditorCreation, MenusAndToolbarFollowTheCreationFlags) {
  struct Case {
    const char* what;
    int flags;
    std::vector<int> fileItems;
    std::vector<int> editItems;
    std::vector<int> searchItems;
    std::vector<int> buttons;
    bool format;
    bool view;
  };
  // A separator has no command and is listed with id 0, so its place among the items and buttons
  // is compared too.
  constexpr int S = 0;  // a separator
  const std::vector<int> allEdit = {kEditUndo, kEditRedo, S, kEditCut, kEditCopy, kEditPaste, kEditDelete, S,
                                    kEditSelectAll};
  const std::vector<int> allSearch = {kEditFind, kEditFindNext, kEditReplace, S, kEditSetBookmark, kEditGotoBookmark};
  const std::vector<int> allButtons = {kEditNew, kEditOpen, kEditSave, kEditPrint, kEditFind, S,
                                       kEditCut, kEditCopy, kEditPaste, kEditUndo, kEditRedo};
  // Removed items take their separators along, so no group is left empty. kEditorNoSave drops New
  // as well as Save and Save As. In the last row only Close is left of the first group, and it
  // stands directly before Print. A read-only editor keeps Save As, Copy and Select All, because
  // they do not change the text.
  const Case cases[] = {
      {"everything allowed", 0,
       {kEditNew, kEditOpen, kEditSave, kEditSaveAs, S, kEditPrint, kEditPrintSelection, S, kEditExit}, allEdit,
       allSearch, allButtons, false, false},
      {"a browser", kEditorReadOnly,
       {kEditOpen, kEditSaveAs, S, kEditPrint, kEditPrintSelection, S, kEditExit}, {kEditCopy, S, kEditSelectAll},
       {kEditFind, kEditFindNext, S, kEditSetBookmark, kEditGotoBookmark},
       {kEditOpen, kEditPrint, kEditFind, S, kEditCopy}, false, false},
      {"several buffers in rich text", kEditorSeveralBuffers | kEditorRichText,
       {kEditNew, kEditOpen, kEditClose, S, kEditSave, kEditSaveAs, S, kEditPrint, kEditPrintSelection, S, kEditExit},
       allEdit, allSearch, allButtons, true, true},
      {"no Save, no Print, no Close item", kEditorSeveralBuffers | kEditorNoSave | kEditorNoPrint | kEditorNoCloseItem,
       {kEditOpen, S, kEditExit}, allEdit, allSearch,
       {kEditOpen, kEditFind, S, kEditCut, kEditCopy, kEditPaste, kEditUndo, kEditRedo}, false, true},
      {"no Open and no Save As, Close without a separator", kEditorSeveralBuffers | kEditorNoOpen | kEditorNoSave,
       {kEditClose, kEditPrint, kEditPrintSelection, S, kEditExit}, allEdit, allSearch,
       {kEditPrint, kEditFind, S, kEditCut, kEditCopy, kEditPaste, kEditUndo, kEditRedo}, false, true},
  };
  for (const Case& row : cases) {
    // The flags take effect at creation, so each row needs a window of its own. It is closed at
    // the end of the row so that the next one starts without an open editor.
    const int window = openWindow();
    ASSERT_EQ(createEditor(row.flags), kEditorCreated) << row.what;
    EXPECT_EQ(platform::popupItemIds(native(window), kEditFilePopup), row.fileItems) << row.what;
    EXPECT_EQ(platform::popupItemIds(native(window), kEditEditPopup), row.editItems) << row.what;
    EXPECT_EQ(platform::popupItemIds(native(window), kEditSearchPopup), row.searchItems) << row.what;
    EXPECT_EQ(menuHas(window, kEditFormatPopup), row.format) << row.what;
    EXPECT_EQ(menuHas(window, kEditViewPopup), row.view) << row.what;
    // The toolbar follows the same flags as the menus, but it has no button for Save As, Print
    // Selection or Replace, so it needs a list of its own.
    EXPECT_EQ(platform::toolbarCommands(native(window)), row.buttons) << row.what;
    WindowCloseChild(window);
  }
}

TEST_F(EditorCreation, ItemsCarryTheSystemsTextsAndKeysAndTheButtonsTheirTips) {
  // The two flags bring in the Close item and the Format and View popups, so their texts can be
  // checked in this one window.
  const int window = openEditor(kEditorSeveralBuffers | kEditorRichText);
  // The part after the tab is the key shown at the right of the item. Items without a tab, such as
  // Close and Font, show no key.
  const std::pair<int, const char*> items[] = {
      {kEditNew, "&New\tCtrl+N"},           {kEditOpen, "&Open\tCtrl+O"},
      {kEditClose, "&Close"},               {kEditSave, "&Save\tCtrl+S"},
      {kEditSaveAs, "Save &As\tF12"},       {kEditPrint, "&Print\tCtrl+P"},
      {kEditPrintSelection, "Prin&t Selection\tCtrl+Shift+P"},
      {kEditExit, "E&xit"},                 {kEditUndo, "&Undo\tCtrl+Z"},
      {kEditRedo, "&Redo\tCtrl+Y"},         {kEditCut, "Cu&t\tCtrl+X"},
      {kEditCopy, "&Copy\tCtrl+C"},         {kEditPaste, "&Paste\tCtrl+V"},
      {kEditDelete, "&Delete\tDel"},        {kEditSelectAll, "Select &All\tCtrl+A"},
      {kEditFind, "&Find\tCtrl+F"},         {kEditFindNext, "Find &Next\tF3"},
      {kEditReplace, "&Replace\tCtrl+H"},   {kEditSetBookmark, "&Set Bookmark\tShift+F2"},
      {kEditGotoBookmark, "Goto &Bookmark\tF2"},
      {kEditFont, "&Font"},                 {kEditBulletStyle, "&Bullet Style"},
      {kEditAlignLeft, "Align &Left\tCtrl+L"}, {kEditAlignCentre, "Align &Centre\tCtrl+E"},
      {kEditAlignRight, "Align &Right\tCtrl+R"}, {kEditFirstBufferItem, "&1 Untitled"},
      {kEditFilePopup, "&File"},            {kEditEditPopup, "&Edit"},
      {kEditSearchPopup, "&Search"},
  };
  for (const auto& [id, text] : items) EXPECT_EQ(menuText(window, id), text) << id;
  EXPECT_TRUE(menuChecked(window, kEditFirstBufferItem));
  EXPECT_FALSE(menuEnabled(window, kEditGotoBookmark)) << "greyed until a bookmark is set";

  // With the extra toolbar the alignment items move from Ctrl to Ctrl+Shift, for example from
  // Ctrl+L to Ctrl+Shift+L, while their names stay the same.
  const int extra = openEditor(kEditorRichText | kEditorExtraToolbar);
  EXPECT_EQ(menuText(extra, kEditAlignLeft), "Align &Left\tCtrl+Shift+L");
  EXPECT_EQ(menuText(extra, kEditAlignCentre), "Align &Centre\tCtrl+Shift+E");
  EXPECT_EQ(menuText(extra, kEditAlignRight), "Align &Right\tCtrl+Shift+R");

  const std::pair<int, const char*> tips[] = {{kEditNew, "New"},   {kEditOpen, "Open"}, {kEditSave, "Save"},
                                              {kEditPrint, "Print"}, {kEditFind, "Find"}, {kEditCut, "Cut"},
                                              {kEditCopy, "Copy"}, {kEditPaste, "Paste"}, {kEditUndo, "Undo"},
                                              {kEditRedo, "Redo"}};
  for (const auto& [id, tip] : tips) EXPECT_EQ(platform::toolbarButtonTip(native(window), id), tip) << id;
  // A new editor has no selection to cut or copy and no change to undo or redo, so these four
  // buttons start at state 0, which is disabled.
  for (const int id : {kEditCut, kEditCopy, kEditUndo, kEditRedo}) {
    EXPECT_EQ(platform::toolbarButtonState(native(window), id), 0) << id << " is disabled at first";
  }
  for (const int id : {kEditNew, kEditOpen, kEditSave, kEditPrint, kEditFind, kEditPaste}) {
    EXPECT_EQ(platform::toolbarButtonState(native(window), id), 1) << id;
  }
}

TEST_F(EditorCreation, TheStatusBarShowsPositionAndInsertStateAndACaptionlessWindowTheFileName) {
  const std::string name = file("notes.txt", "text");
  const int window = openEditor(0, name);
  // The caret stands at position 0, but line and column are shown counting from 1.
  EXPECT_EQ(statusPart(window, 1), "Line:1   Col:1");
  // Offscreen the platform cannot tell the lock keys' state: their parts stay blank, also after
  // the keys themselves (editor_lock_keys_x11_test.cpp shows them where X11 tells it).
  EXPECT_EQ(statusPart(window, 2), "") << "Caps Lock";
  EXPECT_EQ(statusPart(window, 3), "") << "Num Lock";
  // The false result confirms that this platform cannot set the lock keys, so the blank parts
  // below are the expected display.
  EXPECT_FALSE(platform::simulateLockKeys(true, true));
  void* text = editorRecord(window)->control->handle(platform::EditorPart::Text);
  platform::simulateKeyOn(text, platform::SimulatedKey::CapsLock);
  platform::simulateKeyOn(text, platform::SimulatedKey::NumLock);
  EXPECT_EQ(statusPart(window, 2), "");
  EXPECT_EQ(statusPart(window, 3), "");
  EXPECT_EQ(statusPart(window, 4), "\tINS");
  EXPECT_EQ(windowSlot(window).partCount, 4);
  EXPECT_EQ(native(window).title(), "Listing - [" + name + "]");

  // A window inside its parent has no caption to hold the file name, so the status bar gets one
  // more part for it.
  const int outer = openWindow();
  const int inner = openWindow(kEditorChildFlags | kWindowInsideParent, outer);
  ASSERT_EQ(createEditor(0, name), kEditorCreated);
  EXPECT_EQ(windowSlot(inner).partCount, 5) << "a fifth part to the right edge for the name";
  // A right edge of -1 stretches the part to the end of the bar, so the name gets whatever width
  // is left.
  EXPECT_EQ(windowSlot(inner).partWidths[4], -1);
  EXPECT_EQ(statusPart(inner, 5), name);
}

TEST_F(EditorCreation, TheCaptionShowsTheNameAndTheModifiedMarkAsAsked) {
  struct Case {
    const char* what;
    int flags;
    const char* caption;  // the window's own
    bool named;
    bool typed;
    std::string expected;
  };
  const std::string name = file("notes.txt", "text");
  // The brackets appear only next to a caption of the window's own; with an empty caption the bare
  // name is shown. The star needs both the flag and a change: the fifth row has the change without
  // the flag and shows none. It stands inside the brackets, after a blank.
  const Case cases[] = {
      {"named", 0, "Listing", true, false, "Listing - [" + name + "]"},
      {"unnamed", 0, "Listing", false, false, "Listing"},
      {"no caption of its own", 0, "", true, false, name},
      {"the name hidden", kEditorHideName, "Listing", true, false, "Listing"},
      {"modified, no mark", 0, "Listing", true, true, "Listing - [" + name + "]"},
      {"modified, marked", kEditorModifiedMark, "Listing", true, true, "Listing - [" + name + " *]"},
  };
  for (const Case& row : cases) {
    int window = -1;
    // The window is opened directly because each row needs its own caption.
    WindowOpenChild(window, testing_support::kEditorChildFlags, 20, 20, 500, 400, 0, {}, 0, row.caption);
    ASSERT_EQ(createEditor(row.flags, row.named ? name : std::string()), kEditorCreated) << row.what;
    // Typing changes the buffer but not the file on disk, so later rows can load the same file and
    // start unmodified.
    if (row.typed) typeText(window, "x");
    // The caption is read after the typing, so the last row also shows that the mark is added when
    // the text changes and not just at creation.
    EXPECT_EQ(native(window).title(), row.expected) << row.what;
    WindowCloseChild(window);
  }
}

}  // namespace
}  // namespace orva
