// The grid editor window: opening, its loop, caption, size and procedure (see grid_editor_window.h).

#include "toolkit/grid/grid_editor_window.h"

#include "platform/qt/gui_application.h"
#include "toolkit/core/error_state.h"
#include "toolkit/dialog/combined_dialog.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/grid/grid_copy.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_editor_commands.h"
#include "toolkit/grid/grid_editor_files.h"
#include "toolkit/grid/grid_editor_menus.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_selection.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <numeric>

namespace orva {

namespace {

// The combined dialog of window n is loaded as dialog kGridEdHostBase + n.
constexpr int kGridEdHostBase = 32150;
// Longest file filter kept, in characters.
constexpr std::size_t kGridEdMostFilter = 1000;
// Longest window title set, in characters; the file name at its end is what gets cut.
constexpr std::size_t kGridEdMostCaption = 1024;
// Upper limit for the width of all columns and for the height of all rows when the window is
// fitted to the grid.
constexpr int kGridEdMostFit = 10000;
// The grid's style bits added to the template's: keeps its height, Enter moves down, Tab moves.
constexpr unsigned int kGridEdAddedStyle = 0x5100;
// Status parts: "Row", the row, "Column", the column (right edges 30, 90, 140, 200); a window
// without caption adds the file name's part to the right edge.
constexpr int kGridEdStatusWidths[] = {30, 60, 50, 60, -1};
// Parallel to the widths: the label parts, 1 and 3, have a style of their own. Both arrays are
// handed over with a count of 4 or 5, so each needs an entry for the fifth part too.
constexpr int kGridEdStatusStyles[] = {0x100, 0, 0x100, 0, 0};
constexpr int kGridEdStatusParts = 4;

// Turns the option bits into switches. Most bits forbid something, so a clear bit allows it; the
// last two bits switch something on instead. The bit against New also forbids Open, and the bit
// against Save takes Save As and HTML with it. Example: options 0 on a read-only grid leaves Open,
// Save As, HTML, Print and Find on, but New, Save and the row commands off.
GridEditorSwitches gridEdSwitchesOf(int options, bool readOnly) {
  const auto off = [options](int bit) { return (options & bit) == 0; };
  GridEditorSwitches on;
  on.readOnly = readOnly;
  on.newAllowed = off(kGridEdNoNew) && !readOnly;
  on.openAllowed = off(kGridEdNoNew);
  on.saveAllowed = off(kGridEdNoSave) && !readOnly;
  on.saveAsAllowed = off(kGridEdNoSaveAs) && off(kGridEdNoSave);
  on.htmlAllowed = off(kGridEdNoHtml) && off(kGridEdNoSave);
  on.printAllowed = off(kGridEdNoPrint);
  on.findAllowed = off(kGridEdNoFind);
  on.rowCommands = off(kGridEdNoRowCommands) && !readOnly;
  on.ignoreLocks = !off(kGridEdIgnoreLocks);
  on.backups = !off(kGridEdBackups);
  return on;
}

// In Windows status bars two leading tabs align a part's text to the right and a single one
// centres it.
std::string gridEdStatusNumber(int value) { return "\t\t" + std::to_string(value); }

// Gives the window its menu bar: the grid editor's popups joined to the loaded menu, or the popups
// alone when there is no such menu, it fails to load or the window is modal. The last two cases
// set a status, but the window still opens with a usable menu.
void buildGridEditorMenus(GridEditorRecord& record, WindowSlot& slot, int menuId, int& status) {
  const std::vector<platform::MenuItemSpec> popups = gridEditorPopups(record);
  std::unique_ptr<platform::NativeMenu> menu;
  int textsOf = 0;
  if (menuId != 0 && record.mode != 1) {
    menu = YYMenuLoad(menuId, popups);
    if (menu == nullptr) status = kGridEdMenuNotLoaded;
    if (menu != nullptr) textsOf = menuId;
  } else if (menuId != 0) {
    status = kGridEdMenuWhenModal;
  }
  if (menu == nullptr) menu = platform::NativeMenu::build(popups);
  // The native window gets the new menu before the slot takes ownership, because the assignment to
  // slot.menu destroys the previous menu, which must no longer be in use by then.
  slot.native->setMenu(menu.get());
  slot.menu = std::move(menu);
  // Stays 0 unless the caller's menu was really loaded; showGridEditorHelp looks up help texts by
  // this number.
  slot.menuId = textsOf;
  record.menus = true;
}

void setUpGridEditorStatusBar(const GridEditorRecord& record) {
  const int parts = record.caption ? kGridEdStatusParts : kGridEdStatusParts + 1;
  WindowStatusParts(parts, kGridEdStatusWidths, kGridEdStatusStyles, 1);
  YYStatusText(1, "Row");
  YYStatusText(2, gridEdStatusNumber(1));
  YYStatusText(3, "\tColumn");
  YYStatusText(4, gridEdStatusNumber(1));
}

// The grid fills the combined dialog, which fills the client area.
void layOutGridEditor(const GridEditorRecord& record, int width, int height) {
  // The dialog is sized first, then the grid inside it. Sizes below 1 become 1, so shrinking the
  // window to nothing still gives the grid a valid rectangle.
  fitCombinedDialog(record.window, width, height);
  const LoadedDialog* host = loadedDialog(record.hostDialog);
  if (host == nullptr) return;
  const int index = host->native->fieldIndex(kGridEdGridField);
  if (index >= 0) host->native->setFieldRect(index, {0, 0, std::max(width, 1), std::max(height, 1)});
}

// The grid of the window made a copy of the template grid, with the template's style.
bool copyGridEdTemplate(GridEditorRecord& record, const GridWindow& source) {
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return false;
  const unsigned int style = grid->native.style();
  // The upper 16 bits stay the grid's own, the lower 16 come from the template, and the added bits
  // are set on top. Example: own style 0x50010000 and template style 0x56810004 give 0x50015104.
  grid->native.setStyle((style & 0xFFFF0000U) | (source.style() & 0xFFFFU) | kGridEdAddedStyle);
  // The heading must exist before the copy, as the new style may ask for one that the grid was
  // created without.
  if (grid->hasStyle(kGridHeadings) && !grid->native.hasHeading()) gridHeadingMake(*grid);
  YYGridCopyInto(*grid, source);
  // Done after the copy, so that the window starts without a selection whatever the copy put
  // there.
  grid->record.selectionFirstRow = grid->record.selectionLastRow = -1;
  grid->record.selectionFirstColumn = grid->record.selectionLastColumn = -1;
  return true;
}

// Copies what callers may ask for after a modal window has gone, since the record is freed along
// with the window's procedure.
void keepGridEdClosedState(const GridEditorRecord& record) {
  ClosedGridEditorState& state = closedGridEditorState();
  // Reset first, so that nothing from an earlier window survives when the grid can no longer be
  // found.
  state = ClosedGridEditorState{};
  state.valid = true;
  if (const GridWindow* grid = gridEditorGrid(record)) {
    state.modified = grid->record.modified;
    state.changed = grid->record.changed;
  }
  state.findText = record.findText;
  state.secondText = record.secondText;
  state.fileName = record.fileName;
  state.findMatchCase = record.findMatchCase;
  state.findNumbers = record.findNumbers;
}

// The close box and Exit: the save prompt when Save is on; then a modal window ends its loop,
// any other tells the program, which decides (close event).
void gridEditorCloseRequest(GridEditorRecord& record) {
  // A 0 means Cancel or a failed save; the window then stays open with its changes.
  if (record.switches.saveAllowed && YYGridSavePrompt(record) == 0) return;
  if (record.mode == 1) {
    // The state must be kept before closed is set: closed ends YYGridWindowLoop, which then frees
    // the record.
    keepGridEdClosedState(record);
    record.closed = true;
    return;
  }
  WEventPost(EvClose, 0, 0, 0, record.window);
}

bool showGridEditorHelp(const GridEditorRecord& record, int command) {
  // Texts belonging to the loaded menu take precedence; the built-in help steps in only where that
  // menu has none for the command.
  if (!record.statusBar || menuStatusText(windowSlot(record.window).menuId, command) != nullptr) return false;
  const char* text = gridEditorMenuHelp(command);
  if (text == nullptr) return false;
  windowSlot(record.window).native->setStatusSimple(true, text);
  return true;
}

// The window to enable and focus once this one is finished: its parent while that is still open,
// otherwise the root window.
int gridEdOwnerOf(int window) {
  const int owner = windowSlot(window).parent;
  return owner >= 0 && windowIsOpen(owner) ? owner : kRootWindow;
}

}  // namespace

// One state shared by all grid editor windows; it lasts until the next modal window closes and
// overwrites it.
ClosedGridEditorState& closedGridEditorState() {
  static ClosedGridEditorState state;
  return state;
}

// Null for a closed window and for one whose procedure is of another type. The pointer is valid
// only while the procedure lives, so look it up again after processing events.
GridEditorRecord* gridEditorRecord(int window) {
  if (!windowIsOpen(window)) return nullptr;
  auto* procedure = dynamic_cast<GridEditorWindow*>(windowSlot(window).procedure.get());
  return procedure == nullptr ? nullptr : &procedure->record;
}

// Goes through the host dialog rather than the window slot, so it already works while
// WGridWindowOpen is still building the window.
GridWindow* gridEditorGrid(const GridEditorRecord& record) {
  const LoadedDialog* host = loadedDialog(record.hostDialog);
  if (host == nullptr) return nullptr;
  const int index = host->native->fieldIndex(kGridEdGridField);
  return index < 0 ? nullptr : gridWindowOf(host->native->fieldGrid(index));
}

// The reverse of gridEditorGrid, worked out from the dialog number: dialog 32153 belongs to window
// 3. The final comparison rejects a grid whose number falls in the range by chance.
GridEditorRecord* gridEditorOfGrid(const GridWindow& grid) {
  if (grid.dialogId < kGridEdHostBase || grid.dialogId > kGridEdHostBase + kLastWindow) return nullptr;
  GridEditorRecord* record = gridEditorRecord(grid.dialogId - kGridEdHostBase);
  return record != nullptr && record->hostDialog == grid.dialogId ? record : nullptr;
}

void gridEditorCellMoved(GridWindow& grid) {
  GridEditorRecord* record = gridEditorOfGrid(grid);
  if (record == nullptr) return;
  // Recorded even without a status bar, so this must stay ahead of the early return.
  record->lastCell = gridCellValue(grid.record.currentColumn, grid.record.currentRow);
  if (!record->statusBar) return;
  platform::NativeWindow& frame = *windowSlot(record->window).native;
  // Rows and columns count from 0 in the record and from 1 on screen: row 0 shows as 1.
  frame.setStatusTextWithNextPaint(2, gridEdStatusNumber(grid.record.currentRow + 1));
  frame.setStatusTextWithNextPaint(4, gridEdStatusNumber(grid.record.currentColumn + 1));
}

platform::NativeGrid* YYGridEditorControl(GridWindow& grid) {
  if (!grid.native.hasEditor() || grid.record.columns.empty()) return nullptr;
  const ColumnKind kind = grid.record.columns[static_cast<std::size_t>(grid.record.currentColumn)].kind;
  return kind == ColumnKind::Text || isNumberKind(kind) ? &grid.native : nullptr;
}

void YYGridWindowCaption(int window) {
  const GridEditorRecord* record = gridEditorRecord(window);
  if (record == nullptr) return;
  platform::NativeWindow& frame = *windowSlot(window).native;
  if (!record->caption) {
    // A window without caption shows its file name in the fifth status part, which
    // setUpGridEditorStatusBar adds for this case alone.
    if (record->statusBar) frame.setStatusText(kGridEdStatusParts + 1, record->fileName);
    return;
  }
  std::string caption = record->title;
  // Title "Prices" with file a.csv gives "Prices - [a.csv]"; without a file the title stands
  // alone.
  if (!record->fileName.empty()) caption += " - [" + record->fileName + "]";
  frame.setTitle(caption.substr(0, kGridEdMostCaption));
}

// Shrinks the window to the grid where there is room to spare and never enlarges it. Width and
// height are judged separately, so a grid with few columns and many rows loses only the spare
// width. Both fit values stay at -999 when neither direction has room, and both are set when
// either has.
void YYGridWindowFit(GridEditorRecord& record) {
  record.fitWidth = -999;
  record.fitHeight = -999;
  const GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return;
  const GridRecord& r = grid->record;
  // Each column counts one pixel less than its width, with one added back at the end: three
  // columns of 80 need 3 * 79 + 1 = 238. Rows work alike: ten of height 20 need 191.
  const int columns = std::accumulate(r.columns.begin(), r.columns.end(), 0,
                                      [](int sum, const GridColumn& c) { return sum + c.width - 1; });
  const int gridFrame = grid->native.windowHeight() - grid->native.clientHeight();
  const int needWidth = r.rowLabelWidth + std::min(columns + 1, kGridEdMostFit) + grid->native.scrollBarWidth() + gridFrame;
  const int needHeight = r.headingHeight + std::min((r.rowHeight - 1) * r.rows + 1, kGridEdMostFit) + gridFrame;
  platform::NativeWindow& frame = *windowSlot(record.window).native;
  const int width = frame.clientWidth();
  const int height = frame.clientHeight();
  const bool wide = width >= needWidth;
  const bool tall = height >= needHeight;
  if (!wide && !tall) return;
  record.fitWidth = needWidth;
  record.fitHeight = needHeight;
  frame.place(frame.frameX(), frame.frameY(), wide ? needWidth : width, tall ? needHeight : height);
}

// Converts the current window into a grid editor window. Everything that can refuse is checked
// first and leaves the window untouched. Then the record is filled, the host dialog loaded and the
// template grid copied into it; only after that does the slot receive the procedure. Menus,
// toolbar and status bar follow, then the layout, the file and finally the modal state. Mode 1 is
// modal and still needs YYGridWindowLoop, 3 is semi-modeless, and any other value becomes 2.
void WGridWindowOpen(int& status, int templateField, int& mode, int menuId, int options, int filterIndex,
                     int /*parentWindow*/, std::string_view fileName, std::string_view fileFilter) {
  status = kGridEdOpened;
  const int window = windowTable().current;
  if (window == kRootWindow || !windowIsOpen(window)) {
    status = kGridEdRootWindow;
    return;
  }
  WindowSlot& slot = windowSlot(window);
  if (slot.procedure != nullptr || windowHasCombinedDialog(window)) {
    status = kGridEdAlreadyConverted;
    return;
  }
  if (hasWindowsInside(window)) {
    status = kGridEdHasChildren;
    return;
  }
  int lookup = 0;
  const GridWindow* source = templateField == 0 ? nullptr : gridOfField(templateField, lookup);
  if (source == nullptr) {
    status = kGridEdNotAGrid;
    return;
  }
  const bool inside = (slot.flags & kWindowInsideParent) != 0;
  if (mode != 1 && mode != 3) mode = 2;
  // A window inside its parent can only be modeless. The caller sees the change in mode as well as
  // in the status; if a menu was also asked for, the menu status below replaces this one.
  if (inside && mode != 2) {
    status = kGridEdModeInsideParent;
    mode = 2;
  }
  if (inside && menuId != 0) status = kGridEdMenuInsideChild;

  // Remembered because loading the host dialog can change the current dialog; the caller gets the
  // template's dialog back on success and on failure.
  const int templateDialog = dialogTable().currentDialog;
  auto owned = std::make_unique<GridEditorWindow>(window);
  GridEditorRecord& record = owned->record;
  record.mode = mode;
  record.hostDialog = kGridEdHostBase + window;
  record.switches = gridEdSwitchesOf(options, source->hasStyle(kGridReadOnly));
  record.labelsFollowRows = (options & kGridEdLabelsFollowRows) != 0;
  record.resizableRows = (options & kGridEdResizableRows) != 0;
  record.headingsInFiles = (options & kGridEdHeadingsInFiles) != 0;
  // Cut at the first NUL or after 1000 characters, whichever comes first. Without a NUL, find
  // returns npos and the minimum is 1000.
  record.fileFilter = std::string(fileFilter.substr(0, std::min(fileFilter.find('\0'), kGridEdMostFilter)));
  record.filterIndex = filterIndex == -1 ? 1 : filterIndex;
  record.caption = !inside;
  record.statusBar = slot.native->hasStatusBar();
  record.title = slot.native->title();

  combineDialogWithWindow(window, kGridEdHostTemplate, false, "WGridWindowOpen", record.hostDialog);
  if (loadedDialog(record.hostDialog) == nullptr || !copyGridEdTemplate(record, *source)) {
    // Undoes the loading step by step. The slot has not received the procedure yet, so the record
    // is freed by owned on return.
    if (loadedDialog(record.hostDialog) != nullptr) {
      WDialogSelect(record.hostDialog);
      WDialogUnload();
    }
    slot.combinedDialog = nullptr;
    dialogTable().currentDialog = templateDialog;
    status = kGridEdNoRecord;
    return;
  }
  // The record reference stays valid: only the ownership moves, not the object.
  slot.procedure = std::move(owned);
  dialogTable().currentDialog = templateDialog;

  if (!inside && (options & kGridEdNoMenuBar) == 0) buildGridEditorMenus(record, slot, menuId, status);
  slot.native->setAccelerators(gridEditorAccelerators(record));
  if ((options & kGridEdNoToolbar) == 0) {
    const platform::ToolbarSpec spec = gridEditorToolbar(record);
    slot.native->setToolbar(platform::kSideAboveTop, &spec, nullptr);
    record.toolbar = true;
  }
  if (record.statusBar) setUpGridEditorStatusBar(record);
  // Laid out after the bars are in place, since they take space from the client area, and again
  // after the fit, which may have made the window smaller.
  layOutGridEditor(record, slot.native->clientWidth(), slot.native->clientHeight());
  YYGridWindowFit(record);
  layOutGridEditor(record, slot.native->clientWidth(), slot.native->clientHeight());

  // Text after a NUL and trailing blanks are dropped, so "a.csv  " becomes "a.csv". A name of
  // blanks only loads nothing.
  const std::string_view given = fileName.substr(0, fileName.find('\0'));
  if (given.find_first_not_of(' ') != std::string_view::npos) {
    record.fileName = std::string(given.substr(0, given.find_last_not_of(' ') + 1));
    // After a file error the name is cleared, so neither the caption nor a later Save refers to a
    // file that was not read.
    if (YYGridLoadCsv(record, false) != 1) record.fileName.clear();
  }
  YYGridWindowCaption(window);

  slot.native->setEnabled(true);
  if (slot.native->state() == platform::kStateHidden) slot.native->setState(platform::kStateNormal);
  YYFocusWindow(window);
  if (GridWindow* grid = gridEditorGrid(record)) {
    YYGridEditorOpen(*grid);
    gridTakeFocus(*grid);
    // Called by hand to fill lastCell and the status parts for the starting cell.
    gridEditorCellMoved(*grid);
  }
  // Undone in GridEditorWindow::destroy, which must keep matching this count and the disabling
  // below.
  if (mode == 3) ++dialogTable().semiModelessCount;
  if (mode != 2) YYModalDisable(OwnerRef{0, window}, true);
  platform::processPendingEvents();
}

void YYGridWindowLoop(int window) {
  GridEditorRecord* record = gridEditorRecord(window);
  if (record == nullptr) return;
  if (GridWindow* grid = gridEditorGrid(*record)) {
    // Loading the first file may have marked the grid as changed; the user's own changes count
    // from here. This happens for every mode, while the waiting below is for modal windows only.
    grid->record.modified = 0;
    grid->record.changed = 0;
  }
  if (record->mode != 1) return;
  // Window and record are looked up again on each pass, because handling an event may close the
  // window or free its procedure.
  while (windowIsOpen(window) && gridEditorRecord(window) != nullptr && !gridEditorRecord(window)->closed) {
    platform::waitForEvents();
  }
  // The owner has to be read before the teardown; if the window has already gone, the root window
  // takes its place.
  const int owner = windowIsOpen(window) ? gridEdOwnerOf(window) : kRootWindow;
  if (windowIsOpen(window) && windowSlot(window).procedure != nullptr) {
    windowSlot(window).procedure->destroy();
    windowSlot(window).procedure.reset();
  }
  YYModalEnable(OwnerRef{0, owner}, true);
  YYFocusWindow(owner);
}

bool WGridWindowProc(GridEditorRecord& record, const platform::WindowInput& input) {
  using Input = platform::WindowInput;
  switch (input.type) {
    case Input::Command:
      // Exit is taken out before the range test so that it follows the same path as the close box.
      if (input.command == kGridEdExit) {
        gridEditorCloseRequest(record);
        return true;
      }
      // Identifiers outside the grid editor's own range, such as those of the caller's menu, are
      // left to others.
      if (input.command < kGridEdFilePopup || input.command > kGridEdGotoColumn) return false;
      return gridEditorCommand(record, input.command);
    case Input::Close: gridEditorCloseRequest(record); return true;
    case Input::MenuOpening:
      if (windowSlot(record.window).menu != nullptr) greyGridEditorPopup(record, *windowSlot(record.window).menu, input.command);
      return true;
    case Input::MenuHover: return showGridEditorHelp(record, input.command);
    case Input::Resize: layOutGridEditor(record, input.width, input.height); return false;
    default: return false;
  }
}

bool GridEditorWindow::handle(const platform::WindowInput& input) { return WGridWindowProc(record, input); }

// Only the semi-modeless mode has something to undo here: YYGridWindowLoop enables the owner again
// for a modal window, and a modeless one disabled nothing.
void GridEditorWindow::destroy() {
  if (record.mode == 3) {
    --dialogTable().semiModelessCount;
    const int owner = gridEdOwnerOf(record.window);
    YYModalEnable(OwnerRef{0, owner}, true);
    YYFocusWindow(owner);
  }
}

}  // namespace orva
