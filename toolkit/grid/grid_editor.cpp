// The in-place editor (see grid_editor.h).

#include "toolkit/grid/grid_editor.h"

#include "base/fixed_text.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/dialog/numeric_fields.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_selection.h"
#include "toolkit/grid/grid_system_colours.h"
#include "toolkit/window/windows.h"

namespace orva {

namespace {

// The editor's text is read into this many characters when it is stored.
constexpr std::size_t kStoredTextLength = 50;

// The reference is into the record, so the grid needs at least one column and the result must not
// outlive a change to the columns.
GridColumn& currentColumn(GridWindow& grid) { return grid.record.columns[static_cast<std::size_t>(grid.record.currentColumn)]; }

std::uint8_t& currentFlags(GridWindow& grid) {
  return currentColumn(grid).flags[static_cast<std::size_t>(grid.record.currentRow)];
}

bool isEditKind(ColumnKind kind) { return kind != ColumnKind::CheckBox && kind != ColumnKind::Menu; }

// The editor's style: the prototype's, shown, with a border, not disabled; read-only edits in a
// read-only grid.
platform::ControlTemplate editorTemplate(const GridWindow& grid, const GridColumn& column) {
  // A copy, so the styles set here do not reach the column's prototype.
  platform::ControlTemplate control = column.prototype.control;
  control.style = (control.style & ~(platform::kWsVisible | platform::kWsDisabled | platform::kWsBorder)) |
                  platform::kWsVisible | platform::kWsBorder;
  if (column.kind == ColumnKind::Menu) control.style |= platform::kWsVScroll;
  // Check boxes and menus have no such style; gridEditorClickedOrChosen puts their stored value
  // back instead.
  if (isEditKind(column.kind) && grid.hasStyle(kGridReadOnly)) control.style |= platform::kEsReadOnly;
  return control;
}

// Numeric editors take the locale's decimal character where the numeric fields do.
char editorDecimal() { return numericFieldDecimal(); }

// Byte 0 holds flags telling which colours are set, and a colour is three bytes, lowest first:
// 255, 128, 0 gives 255 + 256 * 128 = 33023. Without the flag the result is -1.
int cellColour(const CellColours& colours, std::uint8_t flag, int offset) {
  if ((colours[0] & flag) == 0) return -1;
  return colours[static_cast<std::size_t>(offset)] + 256 * colours[static_cast<std::size_t>(offset) + 1] +
         65536 * colours[static_cast<std::size_t>(offset) + 2];
}

}  // namespace

bool gridEditing(const GridWindow& grid, int column, int row) {
  return grid.native.hasEditor() && column == grid.record.currentColumn && row == grid.record.currentRow;
}

platform::PixelRect gridEditorRect(const GridWindow& grid) {
  return cellFrame(grid.record, grid.record.currentColumn, grid.record.currentRow);
}

// Does nothing while an editor is open, so moving to another cell means closing first, then
// changing the current cell, then opening.
void YYGridEditorOpen(GridWindow& grid) {
  const GridRecord& r = grid.record;
  if (r.columnCount == 0 || r.rows == 0 || !grid.native.isEnabled() || grid.native.hasEditor()) return;
  const GridColumn& column = currentColumn(grid);
  if (!grid.native.openEditor(editorTemplate(grid, column), gridEditorRect(grid), editorDecimal())) return;
  // The editor works on its own copy of the field, so one cell's colours and value do not leak
  // into the prototype or the next cell.
  grid.editorField = column.prototype.field;
  grid.typedUnannounced = false;
  if (column.kind == ColumnKind::Text || column.kind == ColumnKind::Integer) grid.native.setEditorTextLimit(column.textLength);
  YYGridEditorLoad(grid);
}

// Brings the current cell's stored state into the open editor; YYGridEditorStore is the way back.
void YYGridEditorLoad(GridWindow& grid) {
  if (!grid.native.hasEditor()) return;
  const GridColumn& column = currentColumn(grid);
  const auto row = static_cast<std::size_t>(grid.record.currentRow);
  FieldRecord& field = grid.editorField;
  // A column without own colours leaves the prototype's in the field. In one that has them, a cell
  // with neither flag set gets -1 for both.
  if (!column.colours.empty()) {
    field.textColour = cellColour(column.colours[row], 1, 1);
    field.backgroundColour = cellColour(column.colours[row], 2, 4);
  }
  const std::uint8_t flags = column.flags[row];
  switch (column.kind) {
    case ColumnKind::CheckBox: grid.native.setEditorCheck(truncToInt(column.numbers[row])); break;
    case ColumnKind::Menu:
      // The list is filled first, because the selection refers to an entry in it.
      grid.native.setEditorItems(column.prototype.options);
      grid.native.setEditorSelection(truncToInt(column.numbers[row]));
      break;
    default:
      field.value = (flags & kCellHasValue) != 0 && column.kind != ColumnKind::Text ? column.numbers[row] : 0.0;
      grid.native.setEditorText(gridStoredCellString(grid, grid.record.currentColumn, grid.record.currentRow, 0));
      // Cleared after the text is set, so that the flag stands for later edits; YYGridEditorStore
      // converts the text only when it is set.
      grid.native.setEditorModified(false);
      field.defined = (flags & kCellNonBlank) != 0 ? 1 : 0;
      break;
  }
  // Comes last, since it passes on the field colours set above.
  GridEditorLock(grid);
}

// Writes the editor's state into the current cell, so it must run before the current cell changes.
// Text, check boxes and menus are stored directly and leave the cell's flags alone; numbers
// continue below.
void YYGridEditorStore(GridWindow& grid) {
  if (!grid.native.hasEditor()) return;
  GridColumn& column = currentColumn(grid);
  const auto row = static_cast<std::size_t>(grid.record.currentRow);
  switch (column.kind) {
    case ColumnKind::Text:
      column.texts[row] = grid.native.editorText().substr(0, static_cast<std::size_t>(column.textLength));
      return;
    case ColumnKind::CheckBox: column.numbers[row] = grid.native.editorCheck(); return;
    case ColumnKind::Menu: column.numbers[row] = grid.native.editorSelection(); return;
    default: break;
  }
  const std::string text = grid.native.editorText().substr(0, kStoredTextLength);
  // Unedited text is not converted back, which keeps digits the format hides: 2.71828 shown as
  // 2.72 is stored as 2.71828 in a double column.
  double value = grid.editorField.value;
  if (grid.native.editorModified()) {
    if (column.kind == ColumnKind::Integer) {
      int integer = 0;
      YYTextToIntegerValue(integer, text);
      value = integer;
    } else if (column.kind == ColumnKind::Real) {
      float single = 0.0F;
      YYTextToReal(single, text);
      value = single;
    } else {
      YYTextToDouble(value, text);
    }
  }
  // The field's value may not have passed through the conversions above, so it is brought to the
  // column's type here as well.
  if (column.kind == ColumnKind::Integer) value = truncToInt(value);
  if (column.kind == ColumnKind::Real) value = static_cast<float>(value);
  column.numbers[row] = value;
  std::uint8_t& flags = column.flags[row];
  // An emptied cell loses its value flag, after which YYGridEditorLoad takes its value as 0.0
  // whatever number is stored.
  if (trimmedText(text).empty()) {
    flags &= static_cast<std::uint8_t>(~kCellHasValue);
  } else {
    flags |= kCellHasValue | kCellNonBlank;
  }
}

// With store false the edit is discarded, as YYGridCopyInto needs. Storing comes first because it
// reads from the open editor.
void YYGridEditorClose(GridWindow& grid, bool store) {
  if (!grid.native.hasEditor()) return;
  if (store) YYGridEditorStore(grid);
  grid.native.closeEditor();
}

// A read-only editor shows the system's read-only look (text on button face) unless the grid
// keeps own colours in locked cells (style 0x10).
void GridEditorLock(GridWindow& grid) {
  if (!grid.native.hasEditor()) return;
  const bool locked = (currentFlags(grid) & kCellLocked) != 0 || grid.hasStyle(kGridReadOnly);
  grid.native.setEditorReadOnly(locked);
  if (locked && !grid.hasStyle(kGridOwnColoursWhenLocked)) {
    grid.native.setEditorColours(YYSystemColour(kWindowTextColour), YYSystemColour(kButtonFaceColour));
  } else {
    // These are the colours YYGridEditorLoad put in the field, so unlocking a cell brings its own
    // look back.
    grid.native.setEditorColours(grid.editorField.textColour, grid.editorField.backgroundColour);
  }
}

// True means that the number typed breaks a rule of its field and the editor has taken the focus
// back, so the caller should not leave the cell. Text, check box and menu columns are not checked,
// nor is anything during a layout.
bool gridEditorRefuses(GridWindow& grid) {
  if (!grid.native.hasEditor() || gridLayoutInProgress() || !isNumberKind(currentColumn(grid).kind)) return false;
  // A value that was only loaded is not checked, so the user can leave a cell without having
  // touched it.
  if (!grid.native.editorModified()) return false;
  if (!numberBreaksRule(grid.editorField, grid.native.editorText(), true, 0)) return false;
  YYBeep();
  grid.native.focusEditor();
  // With the text selected, the next key typed replaces the refused number.
  gridSelectEditorText(grid);
  return true;
}

void gridEditorChanged(GridWindow& grid) {
  grid.record.modified = 1;
  grid.record.changed = 1;
  // Set before the possible announcement below; for a field that does not report changes, it keeps
  // note that one is still due.
  grid.typedUnannounced = true;
  YYGridSelectNone(grid);
  const FieldRecord* field = gridFieldRecord(grid);
  if (field != nullptr && field->reportChanges != 0) gridAnnounceCurrentCell(grid);
}

// A locked cell, or any cell of a read-only grid, takes no click or choice: the editor shows the
// cell's value again and nothing is announced.
void gridEditorClickedOrChosen(GridWindow& grid) {
  grid.record.modified = 1;
  grid.record.changed = 1;
  const GridColumn& column = currentColumn(grid);
  const bool locked = (currentFlags(grid) & kCellLocked) != 0 || grid.hasStyle(kGridReadOnly);
  if (locked) {
    // The control has already changed its look by now, so the stored number is put back into it.
    const int stored = truncToInt(column.numbers[static_cast<std::size_t>(grid.record.currentRow)]);
    if (column.kind == ColumnKind::Menu) grid.native.setEditorSelection(stored);
    if (column.kind == ColumnKind::CheckBox) grid.native.setEditorCheck(stored);
    return;
  }
  gridAnnounceCurrentCell(grid);
  YYGridSelectNone(grid);
}

// The announcement precedes the step, so the new value is itself not announced yet, which
// typedUnannounced records at the end.
void gridEditorSpun(GridWindow& grid, int delta) {
  gridAnnounceCurrentCell(grid);
  grid.record.modified = 1;
  grid.record.changed = 1;
  YYGridSelectNone(grid);
  const std::string text = spinStep(grid.editorField, currentColumn(grid).prototype.control.controlClass,
                                    grid.native.editorText(), grid.native.editorModified(), delta);
  grid.native.setEditorText(text);
  // With the flag cleared, YYGridEditorStore takes the number from editorField.value and not from
  // the text just set.
  grid.native.setEditorModified(false);
  grid.typedUnannounced = true;
}

}  // namespace orva
