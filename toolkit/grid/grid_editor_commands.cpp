// The grid editor's commands beside its files (see grid_editor_commands.h).

#include "toolkit/grid/grid_editor_commands.h"

#include "base/fixed_text.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/printer_device.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/semi_modeless_loop.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_clipboard.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_editor_files.h"
#include "toolkit/grid/grid_editor_settings.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_print.h"
#include "toolkit/grid/grid_print_settings.h"
#include "toolkit/grid/grid_selection.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"

#include <string>
#include <vector>

namespace orva {

namespace {

// Carries out the commands of a grid editor window. gridEditorCommand finds the window's grid,
// checks the switch that allows a command where it has one, and hands the work to a routine below
// or to the file commands; a command that reports back is then posted to the program. The routines
// that ask first load a dialog, run it, read its fields and unload it, and a
// GridEditorCommandFrame keeps the editor's window current meanwhile. Grid records count rows and
// columns from 0, the W routines from 1, hence the many + 1. Find choices live in the window's
// record, sort and print choices in shared settings.
constexpr int kGridEdFindDialog = 32106;
constexpr int kGridEdFindText = 1002;
constexpr int kGridEdFindCase = 1003;
constexpr int kGridEdFindNumbers = 1004;
constexpr int kGridEdGotoCellDialog = 32107;
constexpr int kGridEdGotoColumnField = 1002;
constexpr int kGridEdGotoRowField = 1004;
constexpr int kGridEdGotoLineDialog = 32108;
constexpr int kGridEdGotoLineLabel = 1001;
constexpr int kGridEdGotoLineField = 1002;
constexpr int kGridEdSortDialog = 32109;
constexpr int kGridEdSortColumns = 1002;
constexpr int kGridEdSortAscending = 1004;
constexpr int kGridEdSortDescending = 1005;
constexpr int kGridEdSortCase = 1006;
constexpr int kGridEdPrintDialog = 32112;
constexpr int kGridEdPrintRuled = 1002;
constexpr int kGridEdPrintVertical = 1003;
constexpr int kGridEdPrintHeadingsOnce = 1005;
constexpr int kGridEdPrintHeadingsRepeat = 1006;
constexpr int kGridEdPrintNoColours = 1008;
constexpr int kGridEdPrintTextColours = 1009;
constexpr int kGridEdPrintBackgrounds = 1010;
constexpr int kGridEdPrintScale = 1012;
constexpr int kGridEdPrintPageSetup = 1014;
constexpr int kGridPrintEditorRecord = 2;

void postGridEditorCommand(const GridEditorRecord& record, int command) { WEventPost(EvMenu, 0, command, 0, record.window); }

// Serves check boxes and radio buttons alike. The state starts at 0 and anything but 1 becomes 0,
// so callers can add the result into flags or compare it with 1.
int gridEdChecked(int field) {
  int state = 0;
  WDialogGetCheckBox(field, state);
  return state == 1 ? 1 : 0;
}

// Leaves the dialog loaded after a button has closed it, so the caller can still read its fields
// or show it again, and has to unload it afterwards.
int gridEdModalButton(int dialog, int focusField = 0) {
  WDialogSelect(dialog);
  WDialogShow(-1, -1, focusField, kDialogModal);
  return WDialogInfo(1);
}

// WDialogUnload takes no identifier and works on the current dialog, so the one meant is selected
// first.
void unloadGridEdDialog(int dialog) {
  WDialogSelect(dialog);
  WDialogUnload();
}

// The two flags part ways later: a successful save clears modified, which the save prompt asks
// about, while changed is cleared by New and Open.
void markGridEdModified(GridWindow& grid) {
  grid.record.modified = 1;
  grid.record.changed = 1;
}

// Every cell of a row back to empty (menus their first option), its label too when labels follow.
void resetGridEdRow(GridEditorRecord& record, GridWindow& grid, int row) {
  for (int c = 0; c < grid.record.columnCount; ++c) YYGridClearCell(grid, c, row, 2);
  if (record.labelsFollowRows) GridRowLabelSet(grid, row, "");
  // An open editor would still hold the old text of its cell and could store it back on closing,
  // so it is reloaded from the emptied cell.
  YYGridEditorLoad(grid);
}

// Paste goes by what the clipboard holds; the other commands go by whether cells are selected.
// With a selection they work on the block, without one on the text inside the open editor, and
// with neither they do nothing.
void gridEdClipboardCommand(GridWindow& grid, int command) {
  platform::NativeGrid* editor = YYGridEditorControl(grid);
  if (command == kGridEdPaste) {
    const int kind = YYGridClipboardKind();
    // Kind 1 goes into the open editor, and nowhere if there is none; kind 2 is pasted into the
    // grid itself. Any other kind is ignored.
    if (kind == 1 && editor != nullptr) editor->editorCommand(platform::EditorCommand::Paste);
    if (kind == 2) YYGridPaste(grid);
    return;
  }
  if (!grid.record.hasSelection()) {
    if (editor == nullptr) return;
    if (command == kGridEdCut) editor->editorCommand(platform::EditorCommand::Cut);
    if (command == kGridEdCopy) editor->editorCommand(platform::EditorCommand::Copy);
    if (command == kGridEdDelete) editor->editorCommand(platform::EditorCommand::Clear);
    return;
  }
  // The cells are cleared only once the copy has succeeded, so a failed cut loses nothing.
  if (command == kGridEdCut && YYGridCopy(grid)) YYGridClear(grid);
  if (command == kGridEdCopy) YYGridCopy(grid);
  if (command == kGridEdDelete) YYGridClear(grid);
}

void fillGridEdPrintDialog() {
  const GridPrintSettings& s = gridPrintSettings(kGridPrintEditorRecord);
  WDialogPutCheckBox(kGridEdPrintRuled, s.options[0] == 1 ? 1 : 0);
  WDialogPutCheckBox(kGridEdPrintVertical, s.options[1] == 1 ? 1 : 0);
  WDialogPutRadioButton(s.options[2] == 1 ? kGridEdPrintHeadingsRepeat : kGridEdPrintHeadingsOnce);
  // Three buttons stand for two options: backgrounds win when option 4 is set, otherwise option 3
  // decides between text colours and none.
  WDialogPutRadioButton(s.options[4] == 1 ? kGridEdPrintBackgrounds : (s.options[3] == 1 ? kGridEdPrintTextColours : kGridEdPrintNoColours));
  WDialogPutInteger(kGridEdPrintScale, s.scale);
}

// OK in the print dialog: false after a scale that holds no number was told; else the settings
// are read.
bool readGridEdPrintDialog() {
  std::array<int, 5> options{};
  int scale = 100;
  YYGridPrintOptionsGet(options, scale, kGridPrintEditorRecord);
  // The scale is checked before anything is set, so a refused one leaves the stored settings as
  // they were and the dialog open.
  if (!FieldNumbers().integer(kGridEdPrintScale, scale, NumberNeed::Positive).store()) return false;
  options[0] = gridEdChecked(kGridEdPrintRuled);
  options[1] = gridEdChecked(kGridEdPrintVertical);
  options[2] = gridEdChecked(kGridEdPrintHeadingsRepeat);
  // Backgrounds include text colours, so options 3 and 4 become 0 and 0 for no colours, 1 and 0
  // for text colours, 1 and 1 for backgrounds. fillGridEdPrintDialog reads the pair back the same
  // way.
  options[3] = gridEdChecked(kGridEdPrintNoColours) == 1 ? 0 : 1;
  options[4] = gridEdChecked(kGridEdPrintBackgrounds);
  YYGridPrintOptionsSet(options, scale, kGridPrintEditorRecord);
  return true;
}

// The column names of the sort list: headings, or "Column i" for columns without one.
std::vector<std::string> gridEdSortColumnNames(const GridWindow& grid) {
  // One name is added for each column, in order, so a position in the list is the column's number
  // from 1 and the sort can use the chosen entry as it is. A heading of blanks counts as none: the
  // third column then shows as "Column 3".
  std::vector<std::string> names;
  for (int c = 1; c <= grid.record.columnCount; ++c) {
    std::string heading(GridHeadingGet(grid, c));
    heading = std::string(trimmedText(heading));
    names.push_back(heading.empty() ? "Column " + std::to_string(c) : heading);
  }
  return names;
}

// The searchable kinds: text columns and number columns.
void gridEdSearchableKinds(const GridWindow& grid, bool& texts, bool& numbers) {
  // Both answers are reset first, so a grid without columns, or with columns of other kinds alone,
  // gives false twice and Find reports that there is nothing to search.
  texts = false;
  numbers = false;
  for (const GridColumn& column : grid.record.columns) {
    texts = texts || column.kind == ColumnKind::Text;
    numbers = numbers || isNumberKind(column.kind);
  }
}

// Returns true when a search should follow. The handler returns true to end the dialog and false
// to keep it open; the record takes the new text and boxes on an accepted OK, so cancelling keeps
// the previous search for Find Next.
bool askGridEdFindText(GridEditorRecord& record, bool showNumbers) {
  if (!loadGridEditorDialog(kGridEdFindDialog, record.window)) return false;
  WDialogPutString(kGridEdFindText, record.findText);
  WDialogPutCheckBox(kGridEdFindCase, record.findMatchCase);
  WDialogPutCheckBox(kGridEdFindNumbers, record.findNumbers);
  // The caller asks for this box when the grid has both text and number columns; with one kind
  // there is nothing to choose.
  if (!showNumbers) WDialogFieldState(kGridEdFindNumbers, 3);
  bool search = false;
  runSemiModelessDialog(kGridEdFindDialog, -1, -1, kGridEdFindText, [&](int kind, const EventRecord& event) {
    if (kind == EvClose || (kind == EvButton && event.Value1 == kDialogButtonCancel)) return true;
    if (kind != EvButton || event.Value1 != kDialogButtonOk) return false;
    // The blanks give the answer 1024 characters of room; the padding is trimmed off before the
    // text is tested or kept.
    std::string text(1024, ' ');
    WDialogGetString(kGridEdFindText, text);
    // Blank text would leave nothing to search for, so it beeps and the dialog stays open.
    if (trimmedText(text).empty()) {
      platform::soundInputBeep();
      return false;
    }
    record.findText = std::string(trimmedText(text));
    record.findMatchCase = gridEdChecked(kGridEdFindCase);
    record.findNumbers = gridEdChecked(kGridEdFindNumbers);
    search = true;
    return true;
  });
  unloadGridEdDialog(kGridEdFindDialog);
  return search;
}

}  // namespace

// One object, made at the first call and kept until the program ends, is shared by all grid editor
// windows: a sort order or HTML choice made in one is offered in the next.
GridEditorSettings& gridEditorSettings() {
  static GridEditorSettings settings;
  return settings;
}

// The printer is looked for before the dialog opens, so nobody fills it in for nothing. Returns 0
// when there is no printer, no dialog, no OK or no grid, otherwise the result of YYGridPrint.
int YYGridPrintCommand(GridEditorRecord& record, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  const GridEditorCommandFrame frame(record);
  if (!platform::defaultPrinterFigures().found) {
    gridEditorBox("No printer installed", "Error", kButtonsOk, kIconStop);
    return 0;
  }
  if (!loadGridEditorDialog(kGridEdPrintDialog, record.window)) return 0;
  fillGridEdPrintDialog();
  bool printing = false;
  runSemiModelessDialog(kGridEdPrintDialog, -1, -1, 0, [&](int kind, const EventRecord& event) {
    if (kind == EvClose) return true;
    if (kind != EvButton) return false;
    if (event.Value1 == kGridEdPrintPageSetup) {
      runGridPageSetup(-1, kGridPrintEditorRecord);
      // The page set-up may leave another dialog current, and the fields read on OK are those of
      // the current dialog, so the print dialog is selected again.
      WDialogSelect(kGridEdPrintDialog);
      return false;
    }
    // OK with a refused scale gives false here and is not Cancel either, so the loop goes on with
    // the dialog open.
    printing = event.Value1 == kDialogButtonOk && readGridEdPrintDialog();
    return printing || event.Value1 == kDialogButtonCancel;
  });
  unloadGridEdDialog(kGridEdPrintDialog);
  // The grid is looked up after the dialog has run, so no pointer is carried across its event
  // loop.
  GridWindow* grid = gridEditorGrid(record);
  if (!printing || grid == nullptr) return 0;
  return YYGridPrint(*grid, firstRow, lastRow, firstColumn, lastColumn, kGridPrintEditorRecord, "");
}

int YYGridSortCommand(GridEditorRecord& record) {
  const GridEditorCommandFrame frame(record);
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr || !loadGridEditorDialog(kGridEdSortDialog, record.window)) return 0;
  const std::vector<std::string> names = gridEdSortColumnNames(*grid);
  // The views point into names, which must therefore stay alive and unchanged until the menu has
  // been filled.
  const std::vector<std::string_view> views(names.begin(), names.end());
  GridEditorSettings& s = gridEditorSettings();
  WDialogPutMenu(kGridEdSortColumns, views, static_cast<int>(views.size()), grid->record.currentColumn + 1);
  WDialogPutRadioButton(s.sortOrder == 1 ? kGridEdSortAscending : kGridEdSortDescending);
  WDialogPutCheckBox(kGridEdSortCase, s.sortCheck);
  int result = 0;
  if (gridEdModalButton(kGridEdSortDialog) == kDialogButtonOk) {
    // Stays 0 when no column is chosen; the order and case choices are then still remembered, but
    // nothing is sorted.
    int column = 0;
    WDialogGetMenu(kGridEdSortColumns, column);
    s.sortOrder = gridEdChecked(kGridEdSortDescending) == 1 ? 2 : 1;
    s.sortCheck = gridEdChecked(kGridEdSortCase);
    if (column >= 1) {
      // The sort wants a current dialog even for the editor's grid: the sort dialog still is.
      const int flags = (s.sortOrder == 2 ? 1 : 0) + (s.sortCheck == 0 ? 2 : 0) + (record.labelsFollowRows ? 4 : 0);
      // The flags add 1 for descending, 2 when the case box is clear and 4 when labels move with
      // their rows: descending with the box set and labels following is 1 + 0 + 4 = 5. Rows 1 to
      // the last are sorted. The dialog has to stay loaded until this call is done.
      WGridSort(0, column, flags, 1, grid->record.rows);
      result = 1;
    }
  }
  unloadGridEdDialog(kGridEdSortDialog);
  return result;
}

// Inserting after a row means inserting before the next one: after row 3 of 5 the new row goes in
// at 4. The last row has no next one, so there the grid is made one row longer instead, which
// needs a resizable grid with capacity left.
void YYGridInsertRowCommand(GridEditorRecord& record, bool after) {
  const GridEditorCommandFrame frame(record);
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return;
  const int current = grid->record.currentRow + 1;
  const int grow = record.resizableRows ? 1 : 0;
  const int labels = record.labelsFollowRows ? 1 : 0;
  if (!after || current < grid->record.rows) {
    WGridInsertRows(0, after ? current + 1 : current, 1, grow, labels);
    return;
  }
  if (!record.resizableRows || grid->record.rows >= grid->record.rowCapacity) return;
  WGridRows(0, grid->record.rows + 1);
  // The row count has just been raised, so rows - 1 is the index from 0 of the new last row:
  // growing from 5 to 6 empties index 5.
  resetGridEdRow(record, *grid, grid->record.rows - 1);
}

void YYGridDeleteRowCommand(GridEditorRecord& record) {
  const GridEditorCommandFrame frame(record);
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return;
  // A resizable grid would shrink to no rows at all if its sole row went, so that row is emptied
  // and stays.
  if (grid->record.rows == 1 && record.resizableRows) {
    resetGridEdRow(record, *grid, 0);
    return;
  }
  WGridDeleteRows(0, grid->record.currentRow + 1, 1, record.resizableRows ? 1 : 0, record.labelsFollowRows ? 1 : 0);
}

void YYGridFindCommand(GridEditorRecord& record, bool withDialog) {
  const GridEditorCommandFrame frame(record);
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return;
  bool texts = false;
  bool numbers = false;
  gridEdSearchableKinds(*grid, texts, numbers);
  if (!texts && !numbers) {
    gridEditorBox("Grid contains no searchable columns", "Find");
    return;
  }
  // With number columns alone, a search that left numbers out could find nothing. Set before the
  // dialog, this also shows the box checked.
  if (!texts) record.findNumbers = 1;
  if (withDialog && !askGridEdFindText(record, texts && numbers)) return;
  // Set again because OK has just read the box into the record.
  if (!texts) record.findNumbers = 1;
  // Find Next before any successful Find has no text yet and ends silently.
  if (record.findText.empty()) return;
  // 1 is always included, 2 is added when case is ignored and 4 when numbers are searched:
  // ignoring case and including numbers gives 7.
  const int flags = 1 + (record.findMatchCase == 0 ? 2 : 0) + (record.findNumbers == 1 ? 4 : 0);
  int found = 0;
  WGridFind(0, trimmedText(record.findText), flags, &found);
  if (found == 0) gridEditorBox("End of grid reached", "Find", kButtonsOk, kIconInformation);
}

void YYGridGotoCommand(GridEditorRecord& record, int mode) {
  const GridEditorCommandFrame frame(record);
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return;
  const int columns = grid->record.columnCount;
  const int rows = grid->record.rows;
  // Both start at the current cell, so going to a row keeps the column and going to a column keeps
  // the row.
  int column = grid->record.currentColumn + 1;
  int row = grid->record.currentRow + 1;
  const int dialog = mode == 1 ? kGridEdGotoCellDialog : kGridEdGotoLineDialog;
  if (!loadGridEditorDialog(dialog, record.window)) return;
  if (mode == 1) {
    WDialogPutInteger(kGridEdGotoColumnField, column);
    WDialogRangeInteger(kGridEdGotoColumnField, 1, columns);
    WDialogPutInteger(kGridEdGotoRowField, row);
    WDialogRangeInteger(kGridEdGotoRowField, 1, rows);
  } else {
    WDialogTitle(mode == 2 ? "Goto Row" : "Goto Column");
    WDialogPutString(kGridEdGotoLineLabel, mode == 2 ? "&Row" : "&Column");
    WDialogPutInteger(kGridEdGotoLineField, mode == 2 ? row : column);
    WDialogRangeInteger(kGridEdGotoLineField, 1, mode == 2 ? rows : columns);
  }
  // A cell that is no number of the grid's is refused and the dialog shown again as it was left.
  int focus = 0;
  while (gridEdModalButton(dialog, focus) == kDialogButtonOk) {
    FieldNumbers numbers;
    if (mode == 1) {
      numbers.integer(kGridEdGotoColumnField, column).integer(kGridEdGotoRowField, row);
    } else {
      numbers.integer(kGridEdGotoLineField, mode == 2 ? row : column);
    }
    if (!numbers.store()) {
      focus = numbers.refusedField();
      continue;
    }
    // The limits are tested once more before the numbers become indexes from 0; a cell outside
    // them closes the dialog without moving.
    if (column >= 1 && column <= columns && row >= 1 && row <= rows) GridCellSelect(*grid, column - 1, row - 1, std::nullopt);
    break;
  }
  unloadGridEdDialog(dialog);
}

// True means the identifier was recognised, even if a switch forbade the command or the user
// cancelled it; false is left for an unknown identifier or a window without a grid. The event goes
// out after the work is done, so the program finds the grid in its new state.
bool gridEditorCommand(GridEditorRecord& record, int command) {
  const GridEditorSwitches& on = record.switches;
  GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr) return false;
  const auto post = [&record, command](bool done) {
    if (done) postGridEditorCommand(record, command);
  };
  const std::optional<GridEditorBlock> selection = gridEditorSelection(record);
  switch (command) {
    case kGridEdNew:
      // The save prompt is asked only where saving is allowed. Its 0, from a cancel or a save that
      // did not succeed, abandons the command with the grid untouched; Open follows the same rule.
      if (!on.newAllowed || (on.saveAllowed && YYGridSavePrompt(record) == 0)) return true;
      YYGridClearAll(*grid, false);
      // Without a name the next Save asks for one, and the caption, set afterwards, no longer
      // shows the old file.
      record.fileName.clear();
      YYGridWindowCaption(record.window);
      grid->record.modified = 0;
      grid->record.changed = 0;
      post(true);
      return true;
    case kGridEdOpen:
      if (!on.openAllowed || (on.saveAllowed && YYGridSavePrompt(record) == 0)) return true;
      // A cancelled or failed load leaves flags, caption and file name alone and posts nothing.
      if (YYGridLoadCsv(record, true) == 1) {
        grid->record.modified = 0;
        grid->record.changed = 0;
        YYGridWindowCaption(record.window);
        post(true);
      }
      return true;
    case kGridEdSave:
    case kGridEdSaveAs:
      if (!(command == kGridEdSave ? on.saveAllowed : on.saveAsAllowed)) return true;
      if (YYGridSaveCsv(record, command == kGridEdSaveAs) == 1) {
        // changed is left set on purpose of the program's use: it still tells of edits since the
        // last New or Open.
        grid->record.modified = 0;
        YYGridWindowCaption(record.window);
        post(true);
      }
      return true;
    case kGridEdSaveSelection:
      // Saving a part does not make the grid saved: modified stays as it is, and nothing is
      // posted.
      if (on.saveAsAllowed && selection) YYGridSaveCsv(record, true, selection);
      return true;
    case kGridEdSaveHtml:
      if (on.htmlAllowed) post(YYGridSaveHtmlCommand(record) == 1);
      return true;
    case kGridEdPrint:
      post(YYGridPrintCommand(record, 0, grid->record.rows - 1, 0, grid->record.columnCount - 1) == 1);
      return true;
    case kGridEdPrintSelection:
      if (selection) {
        post(YYGridPrintCommand(record, selection->firstRow, selection->lastRow, selection->firstColumn,
                                selection->lastColumn) == 1);
      }
      return true;
    case kGridEdCut:
    case kGridEdCopy:
    case kGridEdPaste:
    case kGridEdDelete: gridEdClipboardCommand(*grid, command); return true;
    // YYGridSelect takes the rows before the columns, the reverse of YYGridClearCell and
    // GridCellSelect.
    case kGridEdSelectAll: YYGridSelect(*grid, 0, grid->record.rows - 1, 0, grid->record.columnCount - 1); return true;
    case kGridEdSort: post(YYGridSortCommand(record) == 1); return true;
    case kGridEdInsertBefore:
    case kGridEdInsertAfter:
    case kGridEdDeleteRow:
      if (!on.rowCommands) return true;
      if (command == kGridEdDeleteRow) {
        YYGridDeleteRowCommand(record);
      } else {
        YYGridInsertRowCommand(record, command == kGridEdInsertAfter);
      }
      // The row routines return no result, so each allowed row command is posted and marks the
      // grid as modified.
      post(true);
      markGridEdModified(*grid);
      return true;
    case kGridEdFind:
    case kGridEdFindNext:
      if (on.findAllowed) YYGridFindCommand(record, command == kGridEdFind);
      return true;
    case kGridEdGotoCell: YYGridGotoCommand(record, 1); return true;
    case kGridEdGotoRow: YYGridGotoCommand(record, 2); return true;
    case kGridEdGotoColumn: YYGridGotoCommand(record, 3); return true;
    default: return false;
  }
}

}  // namespace orva
