// The grid editor window as a caller opens it: the statuses that refuse and warn, the menus, key
// shortcuts and toolbar that the options and a read-only template allow, the status bar after
// every move, the caption, status-bar help, and the close box of a modeless and a modal window.

#include "tests/dialogs/grid_editor_fixture.h"

#include "platform/qt/gui_application.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/grid/grid_editor_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace orva {
namespace {

using testing_support::GridEditorTest;
using testing_support::kEveryCommandOff;
using testing_support::kReadOnlyTemplateGrid;
using testing_support::kResizableWithHeadings;
using testing_support::kTemplateGrid;

// Turns windows into grid editors and checks what a caller and a user then see: statuses, menus,
// toolbar, status bar, caption, events and the state left after closing. A test prepares a
// template grid in the harness dialog first, because the editor works on a copy taken when it
// opens. It then drives the window through simulated keys, menus and close boxes, and reads the
// results from the window's record, its native window or the event queue. Field 0 names the
// editor's grid only while that window is current, so current(window) comes before calls that use
// it.
class GridEditorWindowTest : public GridEditorTest {};

// The cases run in sequence on the window that is current at each call, since WGridWindowOpen is
// given no window number. After a refusal the test looks for a missing record as well as the
// status, so a half-converted window would show up.
TEST_F(GridEditorWindowTest, RefusalsLeaveTheWindowAsItWas) {
  // The root window is current: no window to turn.
  int mode = 2;
  YYWINSEL(0, 1);
  WGridWindowOpen(status, kTemplateGrid, mode, 0, 0, -1, -1, {}, {});
  EXPECT_EQ(status, kGridEdRootWindow);
  EXPECT_EQ(gridEditorRecord(0), nullptr);

  // A field that is no grid.
  int child = -1;
  WindowOpenChild(child, kDefaultWindowFlags, 20, 20, 300, 200, 0, {}, 0, "Plain");
  // The template is named by its field number in the harness dialog, so that dialog is selected
  // again before the open that follows the new window.
  WDialogSelect(testing_support::kHarnessDialog);
  WGridWindowOpen(status, testing_support::kHarnessText, mode, 0, 0, -1, -1, {}, {});
  EXPECT_EQ(status, kGridEdNotAGrid);
  EXPECT_EQ(gridEditorRecord(child), nullptr);
  // A refused field must leave no dialog attached to the window either, which the missing record
  // alone would not show.
  EXPECT_EQ(windowSlot(child).combinedDialog, nullptr);

  // A window holding a window inside it.
  int inner = -1;
  WindowOpenChild(inner, kDefaultWindowFlags | kWindowInsideParent, 5, 5, 100, 80, 0, {}, 0, "Inner", child);
  // The outer window is made current again, as it is the one to be refused; the inner one holds no
  // window itself and would not give this status.
  YYWINSEL(child, 1);
  WDialogSelect(testing_support::kHarnessDialog);
  WGridWindowOpen(status, kTemplateGrid, mode, 0, 0, -1, -1, {}, {});
  EXPECT_EQ(status, kGridEdHasChildren);
  EXPECT_EQ(gridEditorRecord(child), nullptr);

  // A window converted once cannot be converted again.
  const int window = openEditor();
  ASSERT_GT(window, 0);
  EXPECT_EQ(status, kGridEdOpened);
  WDialogSelect(testing_support::kHarnessDialog);
  WGridWindowOpen(status, kTemplateGrid, mode, 0, 0, -1, -1, {}, {});
  EXPECT_EQ(status, kGridEdAlreadyConverted);
}

// Rows, value and heading are put into the template before the editor opens, so that they can be
// looked for in the copy. The value 1.5 at column 2, row 3 must arrive there, and writing 7.0 to
// the copy must leave 1.5 in the template.
TEST_F(GridEditorWindowTest, TheGridIsACopyOfTheTemplateNamedByFieldZero) {
  WGridRows(kTemplateGrid, 3);
  WGridPutCellReal(kTemplateGrid, 2, 3, 1.5F);
  WGridLabelColumn(kTemplateGrid, 2, "Depth");
  const int window = openEditor();
  ASSERT_GT(window, 0);
  current(window);
  EXPECT_EQ(WGridQuery(0, 1), testing_support::kHarnessColumns);
  EXPECT_EQ(WGridQuery(0, 3), 3);
  EXPECT_FLOAT_EQ(cell(2, 3), 1.5F);
  // The copy is the window's own: the template keeps its value when the copy changes.
  WGridPutCellReal(0, 2, 3, 7.0F);
  // Back to the harness dialog, since the template's field number has to be looked up there and
  // not in the editor window.
  WDialogSelect(testing_support::kHarnessDialog);
  float kept = 0.0F;
  WGridGetCellReal(kTemplateGrid, 2, 3, kept);
  EXPECT_FLOAT_EQ(kept, 1.5F);
  // Field 0 names no grid while another window is current.
  YYWINSEL(0, 1);
  // With the root window current, the query for the number of columns gives 0 instead of the
  // editor's count.
  EXPECT_EQ(WGridQuery(0, 1), 0);
}

// One way of opening the editor and the menu commands to look for. A command listed in neither
// vector is not checked in that case, so a new command has to be added to the lists by hand.
struct MenuCase {
  const char* name;
  int options;
  int templateGrid;
  std::vector<int> present;
  std::vector<int> absent;
};

// A read-only template loses the commands that would change cells, along with New and Save, but
// keeps Open and Save As. The last case shows that switching off every switchable command still
// leaves Exit, Copy, Sort and Go To Cell.
TEST_F(GridEditorWindowTest, MenusFollowTheOptionsAndTheReadOnlyStyle) {
  const std::vector<MenuCase> cases = {
      {"all on", 0, kTemplateGrid,
       {kGridEdNew, kGridEdOpen, kGridEdSave, kGridEdSaveAs, kGridEdSaveSelection, kGridEdSaveHtml, kGridEdPrint,
        kGridEdPrintSelection, kGridEdExit, kGridEdCut, kGridEdCopy, kGridEdPaste, kGridEdDelete, kGridEdSelectAll,
        kGridEdSort, kGridEdInsertBefore, kGridEdInsertAfter, kGridEdDeleteRow, kGridEdFind, kGridEdFindNext,
        kGridEdGotoCell, kGridEdGotoRow, kGridEdGotoColumn},
       {}},
      // Options 256 and 8192: Save As survives 256 alone, but 8192 takes Save, Save As and HTML.
      {"no new, no save", kGridEdNoNew | kGridEdNoSave, kTemplateGrid,
       {kGridEdPrint, kGridEdPrintSelection, kGridEdExit},
       {kGridEdNew, kGridEdOpen, kGridEdSave, kGridEdSaveAs, kGridEdSaveSelection, kGridEdSaveHtml}},
      {"no new", kGridEdNoNew, kTemplateGrid, {kGridEdSaveAs, kGridEdSaveSelection, kGridEdSaveHtml, kGridEdSave},
       {kGridEdNew, kGridEdOpen}},
      {"read-only template", 0, kReadOnlyTemplateGrid,
       {kGridEdOpen, kGridEdSaveAs, kGridEdCopy, kGridEdSelectAll, kGridEdFind},
       {kGridEdNew, kGridEdSave, kGridEdCut, kGridEdPaste, kGridEdDelete, kGridEdSort, kGridEdInsertBefore,
        kGridEdInsertAfter, kGridEdDeleteRow}},
      {"nothing switchable", kEveryCommandOff, kTemplateGrid,
       {kGridEdExit, kGridEdCopy, kGridEdSort, kGridEdGotoCell},
       {kGridEdNew, kGridEdPrint, kGridEdFind, kGridEdFindNext, kGridEdInsertBefore, kGridEdSaveHtml}},
  };
  for (const MenuCase& c : cases) {
    const int window = openEditor(c.options, 2, {}, c.templateGrid);
    // A window that fails to open ends the whole test here, while a wrong menu item below is only
    // recorded and the remaining cases still run.
    ASSERT_GT(window, 0) << c.name;
    for (const int id : c.present) EXPECT_TRUE(menuHas(window, id)) << c.name << " " << id;
    for (const int id : c.absent) EXPECT_FALSE(menuHas(window, id)) << c.name << " " << id;
    WindowCloseChild(window);
  }
}

// The tab parts an item's label from its key text, and the ampersand marks the underlined letter.
// Select All has no key text even with shortcuts on.
TEST_F(GridEditorWindowTest, ShortcutTextsShowOnlyWithShortcutsOn) {
  int window = openEditor(0);
  EXPECT_EQ(menuText(window, kGridEdNew), "&New\tCtrl+N");
  EXPECT_EQ(menuText(window, kGridEdSaveAs), "Save &As\tF12");
  EXPECT_EQ(menuText(window, kGridEdFindNext), "Find &Next\tF3");
  EXPECT_EQ(menuText(window, kGridEdInsertAfter), "&Insert Row After Current\tCtrl+Shift+I");
  EXPECT_EQ(menuText(window, kGridEdSelectAll), "Select &All");
  WindowCloseChild(window);

  // Every shortcut command off: no key shortcut is left (Ctrl+F opens nothing); the Edit items keep
  // the keys the grid itself handles.
  window = openEditor(kEveryCommandOff);
  EXPECT_EQ(menuText(window, kGridEdExit), "E&xit");
  EXPECT_EQ(menuText(window, kGridEdCopy), "&Copy\tCtrl+C");
  DialogScript script;
  // Should Ctrl+F open a dialog after all, the script answers it with Cancel, and the check on
  // shown() then reports it.
  script.whileShown(32106).press(kDialogButtonCancel);
  pressCtrl(window, 'F');
  EXPECT_TRUE(script.shown().empty());
}

// The button state is below 0 for a command that has no button, so 0 or more means the button is
// there, whatever its state.
TEST_F(GridEditorWindowTest, ToolbarStartsWithTheFirstCommandThatIsOn) {
  int window = openEditor(0);
  for (const int command : {kGridEdNew, kGridEdOpen, kGridEdSave, kGridEdPrint, kGridEdFind, kGridEdCut, kGridEdCopy,
                            kGridEdPaste}) {
    EXPECT_GE(platform::toolbarButtonState(native(window), command), 0) << command;
  }
  WindowCloseChild(window);
  window = openEditor(kGridEdNoNew | kGridEdNoSave);
  EXPECT_LT(platform::toolbarButtonState(native(window), kGridEdNew), 0);
  EXPECT_LT(platform::toolbarButtonState(native(window), kGridEdSave), 0);
  EXPECT_GE(platform::toolbarButtonState(native(window), kGridEdPrint), 0);
  WindowCloseChild(window);
  window = openEditor(kGridEdNoToolbar);
  EXPECT_FALSE(native(window).hasToolbar(platform::kSideAboveTop));
}

TEST_F(GridEditorWindowTest, StatusBarShowsRowAndColumnAfterEveryMove) {
  // Twenty rows are set before opening, giving the copy room for two steps down and a page beyond
  // them.
  WGridRows(kTemplateGrid, 20);
  const int window = openEditor();
  EXPECT_EQ(statusPart(window, 1), "Row");
  EXPECT_EQ(statusPart(window, 2), "\t\t1");
  EXPECT_EQ(statusPart(window, 3), "\tColumn");
  EXPECT_EQ(statusPart(window, 4), "\t\t1");
  // Parts ending at 30, 90, 140 and 200 pixels (wider where their texts need it).
  const WindowSlot& slot = windowSlot(window);
  EXPECT_EQ(slot.partCount, 4);
  // The slot holds widths, not end positions: 30, then 90 - 30 = 60, 140 - 90 = 50 and 200 - 140 =
  // 60.
  EXPECT_EQ(std::vector<int>(slot.partWidths.begin(), slot.partWidths.begin() + 4), (std::vector<int>{30, 60, 50, 60}));

  // From row 1, column 1, two steps down and one to the right lead to row 3, column 2.
  platform::simulateGridKey(grid(window).native, platform::GridKey::Down);
  platform::simulateGridKey(grid(window).native, platform::GridKey::Down);
  platform::simulateGridKey(grid(window).native, platform::GridKey::Right);
  EXPECT_EQ(statusPart(window, 2), "\t\t3");
  EXPECT_EQ(statusPart(window, 4), "\t\t2");
  platform::simulateGridKey(grid(window).native, platform::GridKey::PageDown);
  // The record counts rows from 0 and the status bar from 1. How far a page goes depends on the
  // window's height, so the expected text is taken from the record; the next check makes sure the
  // row went past row 3, which is 2 in the record.
  EXPECT_EQ(statusPart(window, 2), "\t\t" + std::to_string(grid(window).record.currentRow + 1));
  EXPECT_GT(grid(window).record.currentRow, 2);
}

TEST_F(GridEditorWindowTest, CaptionShowsTheFileAndHelpTextsShowInTheStatusBar) {
  const auto name = file("a.csv");
  // The stream is a temporary, closed at the end of this statement, so the file is completely
  // written before the editor opens it.
  std::ofstream(name) << "x,y\r\n1,2\r\n";
  const int window = openEditor(kResizableWithHeadings, 2, name.string());
  EXPECT_EQ(native(window).title(), "Stations - [" + name.string() + "]");
  EXPECT_EQ(record(window).fileName, name.string());
  current(window);
  // The first line of the file went to the headings, so row 1 holds "1,2" and its second column is
  // 2.
  EXPECT_FLOAT_EQ(cell(2, 1), 2.0F);

  platform::simulateMenuOpen(native(window), kGridEdEditPopup);
  platform::simulateMenuHover(native(window), kGridEdSort);
  EXPECT_EQ(native(window).statusSimpleText(), "Sorts the rows of the grid");
  platform::simulateMenuHover(native(window), kGridEdInsertAfter);
  EXPECT_EQ(native(window).statusSimpleText(), "Inserts a row into the grid, after the current row");
  platform::simulateMenuClose(native(window));

  // A file that cannot be opened leaves the window without a name.
  MessageBoxScript boxes;
  // The message box script is already in place here because the error box comes up while the
  // editor is opening.
  const int other = openEditor(kResizableWithHeadings, 2, file("missing.csv").string());
  EXPECT_EQ(native(other).title(), "Stations");
  EXPECT_TRUE(record(other).fileName.empty());
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].text, "Error opening file");
}

// Commands on a selection are grey while nothing is selected, and Sort and Insert Row After
// Current are grey because of one locked cell. The second window ignores locks and has everything
// selected, which turns Sort and Save Selection on.
TEST_F(GridEditorWindowTest, GreyingFollowsTheGridsState) {
  WGridRows(kTemplateGrid, 3);
  // The lock sits in row 3, below the row that is current at opening, so it stands in the way of a
  // row inserted after the current one.
  WGridStateCell(kTemplateGrid, 1, 3, 0);  // locked
  const int window = openEditor(kGridEdResizableRows);
  platform::simulateMenuOpen(native(window), kGridEdFilePopup);
  EXPECT_FALSE(menuEnabled(window, kGridEdSaveSelection));
  EXPECT_FALSE(menuEnabled(window, kGridEdPrintSelection));
  platform::simulateMenuClose(native(window));
  platform::simulateMenuOpen(native(window), kGridEdEditPopup);
  EXPECT_FALSE(menuEnabled(window, kGridEdSort)) << "a locked cell";
  EXPECT_FALSE(menuEnabled(window, kGridEdInsertAfter)) << "a locked cell below";
  platform::simulateMenuClose(native(window));
  platform::simulateMenuOpen(native(window), kGridEdSearchPopup);
  EXPECT_FALSE(menuEnabled(window, kGridEdFindNext)) << "no find text yet";
  platform::simulateMenuClose(native(window));
  WindowCloseChild(window);

  // The same template is used with its cell still locked, so only the added option can account for
  // Sort being allowed.
  const int ignoring = openEditor(kGridEdResizableRows | kGridEdIgnoreLocks);
  choose(ignoring, kGridEdSelectAll);
  platform::simulateMenuOpen(native(ignoring), kGridEdEditPopup);
  EXPECT_TRUE(menuEnabled(ignoring, kGridEdSort));
  platform::simulateMenuClose(native(ignoring));
  platform::simulateMenuOpen(native(ignoring), kGridEdFilePopup);
  EXPECT_TRUE(menuEnabled(ignoring, kGridEdSaveSelection));
  platform::simulateMenuClose(native(ignoring));
}

// Closing a modeless editor reaches the program as an EvClose event carrying the window's number.
// Cancel must therefore leave the queue empty, and No must put that event there.
TEST_F(GridEditorWindowTest, CloseBoxOfAModelessWindowAsksAndTellsTheProgram) {
  const int window = openEditor();
  current(window);
  WGridPutCellReal(0, 1, 1, 3.0F);
  // The flag is set directly so that the close box has changes to ask about, and the queue is then
  // emptied so that the count below covers the close box alone.
  grid(window).record.modified = 1;
  clearEvents();
  {
    MessageBoxScript boxes;
    boxes.answer(kAnswerCancel);
    platform::simulateCloseBox(native(window));
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown()[0].text, "Do you want to save changes?");
    EXPECT_EQ(boxes.shown()[0].title, "Strandoveil Grid Editor");
    EXPECT_EQ(waitingEventCount(), 0) << "Cancel keeps the window";
  }
  MessageBoxScript boxes;
  boxes.answer(kAnswerNo);
  platform::simulateCloseBox(native(window));
  int kind = 0;
  EventRecord event;
  WEventPoll(kind, event);
  EXPECT_EQ(kind, EvClose);
  EXPECT_EQ(event.Window, window);
}

TEST_F(GridEditorWindowTest, AModalWindowRunsUntilClosedAndLeavesItsFinalState) {
  int child = -1;
  WindowOpenChild(child, kDefaultWindowFlags | kWindowStatusBar, 30, 30, 500, 300, 0, {}, 0, "Modal");
  WDialogSelect(testing_support::kHarnessDialog);
  int mode = 1;
  int openStatus = -1;
  WGridWindowOpen(openStatus, kTemplateGrid, mode, 0, kResizableWithHeadings, -1, -1, {}, {});
  ASSERT_EQ(openStatus, kGridEdOpened);
  EXPECT_FALSE(native(0).isEnabled()) << "the other windows wait";
  record(child).findText = "seven";
  MessageBoxScript boxes;
  boxes.answer(kAnswerNo);
  // The closing has to be arranged before the loop starts, because YYGridWindowLoop returns only
  // once the window is closed. The steps run inside that loop.
  platform::runInEventLoop([child] {
    grid(child).record.modified = 1;
    grid(child).record.changed = 1;
    platform::simulateCloseBox(native(child));
  });
  YYGridWindowLoop(child);
  EXPECT_EQ(gridEditorRecord(child), nullptr) << "the loop has ended";
  EXPECT_TRUE(native(0).isEnabled());
  ASSERT_EQ(boxes.shown().size(), 1U);
  // Both flags were set to 1 before closing. Answering No leaves the modified flag at 0 but the
  // changed flag at 1, so the caller can still tell that the grid was changed.
  EXPECT_EQ(WGridQuery(kClosedGridEditor, 6), 0) << "modified";
  EXPECT_EQ(WGridQuery(kClosedGridEditor, 7), 1);
  // The window's own record is gone by now, so the find text set before the loop is read from the
  // state kept for the closed editor.
  EXPECT_EQ(closedGridEditorState().findText, "seven");

  // A user menu asked for a modal window: built with an empty menu, status 2.
  int another = -1;
  WindowOpenChild(another, kDefaultWindowFlags, 30, 30, 300, 200, 0, {}, 0, "Modal menu");
  WDialogSelect(testing_support::kHarnessDialog);
  mode = 1;
  WGridWindowOpen(openStatus, kTemplateGrid, mode, 30001, 0, -1, -1, {}, {});
  EXPECT_EQ(openStatus, kGridEdMenuWhenModal);
  // Unlike the refusals, this status comes with a converted window, so a caller cannot take every
  // status other than kGridEdOpened as a failure.
  EXPECT_NE(gridEditorRecord(another), nullptr);
}

TEST_F(GridEditorWindowTest, TextsAreReadByCodeAndTheFindTextIsSetFromOutside) {
  const int window = openEditor();
  record(window).secondText = "second";
  record(window).fileName = "/data/stations.csv";
  // The closed editor's texts are written by hand and differ from the open window's, so a lookup
  // that mixed up the two sources would be noticed.
  closedGridEditorState() = ClosedGridEditorState{true, 0, 0, "closed find", "closed second", "/data/closed.csv"};

  // The current window is the editor: the find text is set, blanks dropped, and Find Next offered.
  current(window);
  EXPECT_EQ(GridEditorFindTextSet("20   "), 0);
  platform::simulateMenuOpen(native(window), kGridEdSearchPopup);
  EXPECT_TRUE(menuEnabled(window, kGridEdFindNext));
  platform::simulateMenuClose(native(window));
  // A text five characters over the limit is accepted with status 0 and cut to
  // kGridEdFindTextLength.
  EXPECT_EQ(GridEditorFindTextSet(std::string(kGridEdFindTextLength + 5, 'x')), 0);
  EXPECT_EQ(record(window).findText.size(), static_cast<std::size_t>(kGridEdFindTextLength));
  // A short text is put back because the table below expects "20" for code 1.
  EXPECT_EQ(GridEditorFindTextSet("20"), 0);

  struct Row {
    int window;
    int code;
    std::string text;
  };
  // Codes 1, 2 and 3 give the find text, the second text and the file name, and window -1 gives
  // those of the closed editor. An unknown code, the root window or a number with no editor gives
  // an empty text.
  const Row rows[] = {
      {window, 1, "20"},          {window, 2, "second"},        {window, 3, "/data/stations.csv"},
      {window, 4, ""},            {-1, 1, "closed find"},       {-1, 2, "closed second"},
      {-1, 3, "/data/closed.csv"}, {kRootWindow, 1, ""},         {999, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("window " + std::to_string(row.window) + " code " + std::to_string(row.code));
    EXPECT_EQ(GridEditorText(row.window, row.code), row.text);
  }

  // The root window is no grid editor window: nothing is set.
  current(kRootWindow);
  // The call works on the current window, so with the root current it returns 1006, and the open
  // editor's find text must still be "20".
  EXPECT_EQ(GridEditorFindTextSet("other"), 1006);
  EXPECT_EQ(record(window).findText, "20");
}

}  // namespace
}  // namespace orva
