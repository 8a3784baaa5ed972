#pragma once
// The stand-alone grid editor: a toolkit window turned into a spreadsheet-like editor of a copy of
// a grid field (the template grid) of the current dialog, with File, Edit and Search menus, a
// toolbar, the current row and column in its status bar and key shortcuts for its commands. The
// grid lives in a child dialog combined with the window (one grid field, 1002); while the window
// is the current window the grid routines name its grid by field identifier 0.

#include "platform/qt/native_window.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/window_table.h"

#include <string>

namespace orva {

// The command identifiers of the menus, toolbar and key shortcuts, and the popups' own.
inline constexpr int kGridEdFilePopup = 32100;
inline constexpr int kGridEdNew = 32101;
inline constexpr int kGridEdOpen = 32102;
inline constexpr int kGridEdSave = 32103;
inline constexpr int kGridEdSaveAs = 32104;
inline constexpr int kGridEdPrint = 32105;
inline constexpr int kGridEdPrintSelection = 32106;
inline constexpr int kGridEdExit = 32107;
inline constexpr int kGridEdSaveHtml = 32108;
inline constexpr int kGridEdSaveSelection = 32109;
inline constexpr int kGridEdEditPopup = 32120;
inline constexpr int kGridEdCut = 32122;
inline constexpr int kGridEdCopy = 32123;
inline constexpr int kGridEdPaste = 32124;
inline constexpr int kGridEdDelete = 32125;
inline constexpr int kGridEdSelectAll = 32126;
inline constexpr int kGridEdSort = 32127;
inline constexpr int kGridEdInsertBefore = 32128;
inline constexpr int kGridEdInsertAfter = 32129;
inline constexpr int kGridEdDeleteRow = 32130;
inline constexpr int kGridEdSearchPopup = 32140;
inline constexpr int kGridEdFind = 32141;
inline constexpr int kGridEdFindNext = 32142;
inline constexpr int kGridEdGotoCell = 32144;
inline constexpr int kGridEdGotoRow = 32145;
inline constexpr int kGridEdGotoColumn = 32146;

// Options of WGridWindowOpen (bits of its options word).
inline constexpr int kGridEdNoToolbar = 0x20;
inline constexpr int kGridEdNoNew = 0x100;  // no New and no Open
inline constexpr int kGridEdNoSaveAs = 0x200;
inline constexpr int kGridEdNoPrint = 0x400;
inline constexpr int kGridEdLabelsFollowRows = 0x800;
inline constexpr int kGridEdNoFind = 0x1000;
inline constexpr int kGridEdNoSave = 0x2000;  // no Save, Save As or Save As HTML
inline constexpr int kGridEdBackups = 0x20000;
inline constexpr int kGridEdNoHtml = 0x40000;
inline constexpr int kGridEdIgnoreLocks = 0x80000;
inline constexpr int kGridEdResizableRows = 0x100000;
inline constexpr int kGridEdNoRowCommands = 0x200000;
inline constexpr int kGridEdNoMenuBar = 0x800000;
inline constexpr int kGridEdHeadingsInFiles = 0x2000000;

// Statuses of WGridWindowOpen.
inline constexpr int kGridEdOpened = 0;
inline constexpr int kGridEdRootWindow = 1;
inline constexpr int kGridEdMenuWhenModal = 2;
inline constexpr int kGridEdMenuNotLoaded = 3;
inline constexpr int kGridEdMenuInsideChild = 4;
inline constexpr int kGridEdModeInsideParent = 5;
inline constexpr int kGridEdNoRecord = 6;  // the window's grid could not be made
inline constexpr int kGridEdAlreadyConverted = 8;
inline constexpr int kGridEdNotAGrid = 11;
inline constexpr int kGridEdHasChildren = 12;

// The window's grid field in its combined dialog, and the template of that dialog.
inline constexpr int kGridEdGridField = 1002;
inline constexpr int kGridEdHostTemplate = 32115;

// What the commands may do (from the options and the template's read-only style).
struct GridEditorSwitches {
  bool newAllowed = false;
  bool openAllowed = false;
  bool saveAllowed = false;
  bool saveAsAllowed = false;  // with Save Selection
  bool htmlAllowed = false;
  bool printAllowed = false;  // with Print Selection
  bool findAllowed = false;   // with Find Next
  bool rowCommands = false;   // Insert Row Before and After, Delete Row
  bool ignoreLocks = false;
  bool backups = false;
  bool readOnly = false;      // the template grid is read-only
};

struct GridEditorRecord {
  int window = 0;
  int hostDialog = 0;  // the combined dialog that holds the grid
  int mode = 2;        // 1 modal, 2 modeless, 3 semi-modeless
  bool labelsFollowRows = false;
  bool resizableRows = false;
  bool headingsInFiles = false;
  bool menus = false;
  bool toolbar = false;
  bool caption = true;
  bool statusBar = false;
  GridEditorSwitches switches;
  std::string fileName;
  std::string title;
  std::string findText;
  std::string secondText;
  std::string fileFilter;
  int filterIndex = 1;
  int findMatchCase = 0;
  int findNumbers = 0;
  bool closed = false;
  int lastCell = kFirstGridCell;
  int fitWidth = -999;
  int fitHeight = -999;
};

// The final state of the last modal grid editor window that closed (field identifier -2).
struct ClosedGridEditorState {
  bool valid = false;
  int modified = 0;
  int changed = 0;
  std::string findText;
  std::string secondText;
  std::string fileName;
  int findMatchCase = 0;
  int findNumbers = 0;
};
ClosedGridEditorState& closedGridEditorState();

// The procedure hung on a grid editor window.
class GridEditorWindow final : public WindowProcedure {
 public:
  explicit GridEditorWindow(int window) { record.window = window; }
  GridEditorRecord record;
  bool handle(const platform::WindowInput& input) override;
  void destroy() override;
};

// Turns the current window into a grid editor of a copy of the current dialog's grid field
// templateField. mode in: 1 modal, 2 modeless, 3 semi-modeless (out: 2 for a window inside a
// parent). menuId: the program's menu shown after the editor's popups (0 none). fileName: a CSV
// file loaded at once. The status as the constants above; a modal window runs until it is closed
// (YYGridWindowLoop).
void WGridWindowOpen(int& status, int templateField, int& mode, int menuId, int options, int filterIndex,
                     int parentWindow, std::string_view fileName, std::string_view fileFilter);
// Clears the grid's modified and changed flags; a modal window runs until it is closed, then its
// record goes and its owner comes back.
void YYGridWindowLoop(int window);
// The window procedure (menu and key commands, close box, popup greying, menu help, sizes).
bool WGridWindowProc(GridEditorRecord& record, const platform::WindowInput& input);
// The caption: the title, then " - [" file name "]" when there is one; a window without caption
// shows the name in status part 5.
void YYGridWindowCaption(int window);
// Sizes the window to show the whole grid where it is larger than needed.
void YYGridWindowFit(GridEditorRecord& record);
// The grid's open in-place editor when it is a text or number edit field (nullptr otherwise).
platform::NativeGrid* YYGridEditorControl(GridWindow& grid);

// The record of a grid editor window, nullptr when the window is none.
GridEditorRecord* gridEditorRecord(int window);
// The grid of a grid editor window, nullptr when there is none.
GridWindow* gridEditorGrid(const GridEditorRecord& record);
// The grid editor window whose combined dialog holds the grid, nullptr when none does.
GridEditorRecord* gridEditorOfGrid(const GridWindow& grid);
// The current cell moved: status parts 2 and 4 show the row and column.
void gridEditorCellMoved(GridWindow& grid);

}  // namespace orva
