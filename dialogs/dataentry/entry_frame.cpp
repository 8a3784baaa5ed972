// The data entry dialog frame (see entry_frame.h).

#include "dialogs/dataentry/entry_frame.h"

#include "data/sounding_file_types.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/dataentry/geom_factor.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

// Gives the data entry dialogs their common behaviour around one grid described by layout_. The
// dialog calls show first, passes its events to trackCell and its buttons to handleButton, and
// calls end last. The button operations work from the current cell in column_ and row_, which
// trackCell keeps up to date, while rowPoints_ remembers which point of the sounding stands in
// which row. For OK, the counting, checking and reading methods take the values out of the grid
// and lead the user to the first cell that stops them.
constexpr int kChooserAnswer = 4;  // WDialogInfo: how the last file dialog ended, 1 chosen
constexpr int kGridCurrentColumn = 4;
constexpr int kGridCurrentRow = 5;
constexpr int kEventKindOn = 1;
constexpr int kGeometryFirstColumn = 2;
// Stands for an empty cell in the vectors of readColumn; being negative, it fails the positive
// test of readPositive.
constexpr float kGeometryPresetValue = -999.0f;
constexpr std::string_view kNoDataPoints = "No data points";
constexpr std::string_view kNoGeometryToSave = "No geometry values to save!";
// Open never offers to create a file: the chosen one must exist.
constexpr int kGeometryOpenFlags = kFileChangeFolder | kFileDefaultExtension | kFileMustExist;
constexpr int kGeometrySaveFlags = kFileSave | kFileAskReplaceOrCreate | kFileMissingFolderOk | kFileChangeFolder |
                                   kFileDefaultExtension;

bool cellHoldsValue(int grid, int column, int row) { return WInfoGridCell(grid, column, row, 1) > 0; }

// Strips the blanks around a name: "  a.geo " gives "a.geo". A text of blanks alone gives an empty
// string, which chooseGeometryFile takes as no choice.
std::string trimmedName(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

void DataEntryFrame::show(int lastStartColumn, int points) {
  WDialogShow(memory_.x, memory_.y, 0, kDialogSemiModeless);
  int column = WGridQuery(layout_.grid, kGridCurrentColumn);
  int row = WGridQuery(layout_.grid, kGridCurrentRow);
  // A current cell outside the value columns or below the last point is replaced by column 2, row
  // 1. With no points the row is therefore 1.
  if (column < 2 || column > lastStartColumn) column = 2;
  if (row < 1 || row > points) row = 1;
  // One entry for each grid row: the number of the point shown there, or 0 for a row without a
  // point. With 3 points the list starts 1, 2, 3, 0.
  rowPoints_.assign(static_cast<std::size_t>(std::max(layout_.rows, 0)), 0);
  const int shown = std::min(points, layout_.rows);
  for (int r = 1; r <= shown; ++r) rowPoints_[static_cast<std::size_t>(r - 1)] = r;
  setCell(column, row);
  // Events are enabled last, once the cell and the row list are set.
  WEventEnable(EvFieldChange, kEventKindOn);
  WEventEnable(EvButton, kEventKindOn);
}

void DataEntryFrame::trackCell(int kind, const EventRecord& event) {
  // A field change that leads to another field leaves column_ and row_ alone, so a button pressed
  // next still works on the cell the user came from.
  if (kind != EvFieldChange || event.Window != dialogId_ || event.Value2 != layout_.grid) return;
  column_ = WGridQuery(layout_.grid, kGridCurrentColumn);
  row_ = WGridQuery(layout_.grid, kGridCurrentRow);
}

void DataEntryFrame::setCell(int column, int row) {
  WGridSetCell(layout_.grid, column, row);
  column_ = column;
  row_ = row;
}

void DataEntryFrame::end() {
  // The place is read while the dialog still exists, before it is hidden and unloaded.
  memory_.x = WDialogInfo(kDialogPlaceX);
  memory_.y = WDialogInfo(kDialogPlaceY);
  WDialogHide();
  WDialogUnload();
}

// The result says that the button belongs to the frame, not that something changed: a cancelled
// file dialog or Column Math gives true as well.
bool DataEntryFrame::handleButton(int button) {
  switch (button) {
    case kOpenGeometryButton: openColumnFile(kGeometryFirstColumn); return true;
    case kSaveGeometryButton: saveColumnFile(false, kGeometryFirstColumn); return true;
    case kSaveGeometryAsButton: saveColumnFile(true, kGeometryFirstColumn); return true;
    case kAddToButton: columnMath(false); return true;
    case kMultiplyByButton: columnMath(true); return true;
    case kInsertCellButton: cellOperation(true); return true;
    case kDeleteCellButton: cellOperation(false); return true;
    case kInsertRowButton: rowOperation(true); return true;
    case kDeleteRowButton: rowOperation(false); return true;
    default: return false;
  }
}

int DataEntryFrame::lastFilledRow(int column) const {
  return GridFilledRows(layout_.grid, column, layout_.rows, true);
}

// The longest column decides: columns filled to rows 12, 10 and 11 give 12, and the shorter ones
// are then found by allCellsFilled.
int DataEntryFrame::lastFilledRow(int first, int last) const {
  int rows = 0;
  for (int column = first; column <= last; ++column) rows = std::max(rows, lastFilledRow(column));
  return rows;
}

bool DataEntryFrame::firstEmptyCell(int n, int first, int last, int& column, int& row) const {
  // Searches along each row before going down, so a gap in row 2 is found before one in row 5 of
  // an earlier column. Without a gap, column and row keep the caller's values.
  for (int r = 1; r <= n; ++r) {
    for (int c = first; c <= last; ++c) {
      if (cellHoldsValue(layout_.grid, c, r)) continue;
      column = c;
      row = r;
      return true;
    }
  }
  return false;
}

std::vector<float> DataEntryFrame::readColumn(int column, int n) const {
  std::vector<float> values(static_cast<std::size_t>(std::max(n, 0)), kGeometryPresetValue);
  for (int row = 1; row <= n; ++row) {
    if (cellHoldsValue(layout_.grid, column, row)) WGridGetCellReal(layout_.grid, column, row, values[static_cast<std::size_t>(row - 1)]);
  }
  return values;
}

std::vector<int> DataEntryFrame::shownPoints(int n) const {
  // Rows past the end of rowPoints_ count as rows without a point.
  std::vector<int> points(static_cast<std::size_t>(std::max(n, 0)), 0);
  std::copy_n(rowPoints_.begin(), std::min(points.size(), rowPoints_.size()), points.begin());
  return points;
}

std::vector<int> DataEntryFrame::readBoxes(int column, int n) const {
  std::vector<int> states(static_cast<std::size_t>(std::max(n, 0)), 0);
  int count = n;
  if (n > 0) WGridGetCheckBox(layout_.grid, column, states, count);
  return states;
}

void DataEntryFrame::tellAt(std::string_view message, int column, int row) {
  // The cell is made current before the message, so the user comes back to the place it speaks of.
  setCell(column, row);
  LibMessage(message);
}

bool DataEntryFrame::allCellsFilled(int n, int first, int last) {
  int column = 0;
  int row = 0;
  if (!firstEmptyCell(n, first, last, column, row)) return true;
  tellAt(kNotAllCellsValid, column, row);
  return false;
}

bool DataEntryFrame::readPositive(int column, int n, std::vector<float>& values) {
  values = readColumn(column, n);
  // The count is taken as the number of good rows before the first bad one. If 5 and 3 are
  // followed by an empty cell, 2 is less than n and the message leads to row 3.
  const int k = CountPositive(values, n);
  if (k >= n) return true;
  tellAt(kNotAllCellsValid, column, k + 1);
  return false;
}

int DataEntryFrame::rowsToStore(int first, int last) const {
  const int rows = lastFilledRow(first, last);
  // The user is told here, so a caller that gets 0 just has to stop.
  if (rows == 0) LibMessage(kNoDataPoints);
  return rows;
}

// For columns that are not neighbours, such as a grid whose mask columns lie between its value
// columns.
int DataEntryFrame::rowsToStore(std::span<const int> columns) const {
  int rows = 0;
  for (int column : columns) rows = std::max(rows, lastFilledRow(column));
  if (rows == 0) LibMessage(kNoDataPoints);
  return rows;
}

bool DataEntryFrame::allCellsFilled(int n, std::span<const int> columns) {
  for (int row = 1; row <= n; ++row) {
    for (int column : columns) {
      if (cellHoldsValue(layout_.grid, column, row)) continue;
      tellAt(kNotAllCellsValid, column, row);
      return false;
    }
  }
  return true;
}

bool DataEntryFrame::isValueColumn(int column) const {
  return std::find(layout_.valueColumns.begin(), layout_.valueColumns.end(), column) != layout_.valueColumns.end();
}

bool DataEntryFrame::isMaskColumn(int column) const {
  return std::find(layout_.maskColumns.begin(), layout_.maskColumns.end(), column) != layout_.maskColumns.end();
}

// Insert: the cells of the current row to the column's last filled row L move down one row (the
// value of row 1000 falls off) and the current row keeps its value; Delete: the cells below the
// current row move up and row L is emptied. A current row below L leaves the column alone.
void DataEntryFrame::moveValues(int column, bool insert) {
  const int grid = layout_.grid;
  const int last = lastFilledRow(column);
  // When the current row lies below the last value there is nothing to move, and Delete must not
  // empty that value.
  if (row_ > last) return;
  // Gaps travel with the values: an empty source cell empties the target, which would otherwise
  // keep its old number.
  auto copyCell = [grid, column](int from, int to) {
    if (cellHoldsValue(grid, column, from)) {
      float value = 0.0f;
      WGridGetCellReal(grid, column, from, value);
      WGridPutCellReal(grid, column, to, value);
    } else {
      WGridClearCell(grid, column, to);
    }
  };
  if (insert) {
    // Goes from the bottom up so that each value is copied before its cell is overwritten: at row
    // 3 with the last value in row 5, 5 goes to 6, 4 to 5 and 3 to 4. The start is held to rows -
    // 1 so that the target row exists.
    for (int row = std::min(last, layout_.rows - 1); row >= row_; --row) copyCell(row, row + 1);
  } else {
    // Goes from the top down for the same reason; the last row is then a duplicate of the one
    // above it and is emptied.
    for (int row = row_; row < last; ++row) copyCell(row + 1, row);
    WGridClearCell(grid, column, last);
  }
}

// The boxes of the current row to row last move down one row (Insert) or up (Delete, row last
// unticked); clearInserted unticks the current row after an Insert.
void DataEntryFrame::moveBoxes(int column, bool insert, int last, bool clearInserted) {
  if (row_ > last) return;
  // The whole column is read, shifted in memory and put back in one call, so boxes outside the
  // moved range return with the state they had.
  std::vector<int> boxes = readBoxes(column, layout_.rows);
  const auto at = [](int row) { return static_cast<std::size_t>(row - 1); };
  if (insert) {
    for (int row = std::min(last, layout_.rows - 1); row >= row_; --row) boxes[at(row + 1)] = boxes[at(row)];
    if (clearInserted) boxes[at(row_)] = 0;
  } else {
    for (int row = row_; row < last; ++row) boxes[at(row)] = boxes[at(row + 1)];
    boxes[at(last)] = 0;
  }
  WGridPutCheckBox(layout_.grid, column, boxes, layout_.rows);
}

void DataEntryFrame::cellOperation(bool insert) {
  if (column_ < 1) {  // another grid of the dialog has the current cell
    LibMessage(kInsideGridToInsert);
    return;
  }
  // The last row is refused because there is no row below it to move to or from.
  if (row_ < 1 || row_ >= layout_.rows) return;
  if (isValueColumn(column_)) {
    moveValues(column_, insert);
  } else if (isMaskColumn(column_)) {
    // Boxes shift down to the end of the grid, since an unticked box gives no sign of where the
    // data stop. The inserted box starts unticked, whereas an inserted value cell keeps a copy.
    moveBoxes(column_, insert, layout_.rows, true);
  } else {
    LibMessage(kInsideGridToInsert);
  }
}

// The rows' points move with their cells: Insert leaves the current row a copy the user then
// types over (a row of no point), Delete takes the current row's point away.
void DataEntryFrame::rowOperation(bool insert) {
  if (row_ < 1 || row_ >= layout_.rows) return;
  for (int column : layout_.rowColumns) {
    if (isMaskColumn(column)) {
      moveBoxes(column, insert, lastFilledRow(column), false);
    } else {
      moveValues(column, insert);
    }
  }
  // Without an entry for the current row there is no point to move, and the iterator below would
  // lie outside the list.
  if (rowPoints_.size() < static_cast<std::size_t>(row_)) return;
  const auto at = rowPoints_.begin() + (row_ - 1);
  if (insert) {
    // Adding one entry and dropping one keeps the list as long as the grid. At row 2 of 1, 2, 3,
    // 0, Insert gives 1, 0, 2, 3 and Delete gives 1, 3, 0, 0.
    rowPoints_.insert(at, 0);
    rowPoints_.pop_back();
  } else {
    rowPoints_.erase(at);
    rowPoints_.push_back(0);
  }
}

void DataEntryFrame::columnMath(bool multiply) {
  if (column_ < 1 || row_ < 1) {
    LibMessage(kInsideGridToAdd);
    return;
  }
  // The question starts with the number used last; sums and products have separate ones.
  float number = multiply ? memory_.multiplyNumber : memory_.addNumber;
  bool cancel = false;
  AskReal(multiply ? "Please enter number to multiply:" : "Please enter number to add:", number, cancel);
  // The frame's dialog is selected again after the question, before its grid is read.
  WDialogSelect(dialogId_);
  if (cancel) return;
  (multiply ? memory_.multiplyNumber : memory_.addNumber) = number;
  // The number is remembered even when the current column takes no arithmetic.
  if (!isValueColumn(column_)) return;
  const int last = lastFilledRow(column_);
  // Works from the current row down to the last filled one, leaving rows above and empty cells as
  // they are. Multiplying by 0.5 from row 4 turns 40 in row 4 into 20 and does not touch row 3.
  for (int row = row_; row <= last; ++row) {
    if (!cellHoldsValue(layout_.grid, column_, row)) continue;
    float value = 0.0f;
    WGridGetCellReal(layout_.grid, column_, row, value);
    WGridPutCellReal(layout_.grid, column_, row, multiply ? value * number : value + number);
  }
}

bool DataEntryFrame::chooseGeometryFile(bool forOpening) {
  FileNameField name;
  name.assign(memory_.geometryFile);
  const ColumnFileFormat& format = *layout_.fileFormat;
  WFileChoose(format.filter, forOpening ? kGeometryOpenFlags : kGeometrySaveFlags, name.span(),
              forOpening ? format.openTitle : format.saveTitle);
  // The answer is read straight after the file dialog, before the entry dialog is selected again.
  const bool chosen = WDialogInfo(kChooserAnswer) == 1;
  WDialogSelect(dialogId_);
  const std::string chosenName = trimmedName(name);
  if (!chosen || chosenName.empty()) return false;
  // The remembered name changes just when a file was chosen. For saving it gets the format's
  // extension; for opening it stays as chosen, since that file has to exist.
  memory_.geometryFile = forOpening ? chosenName : withColumnFileExtension(chosenName, format);
  return true;
}

void DataEntryFrame::openColumnFile(int firstColumn) {
  if (!chooseGeometryFile(true)) return;
  GeometryColumns columns;
  std::string error;
  const int rows = readColumnFile(memory_.geometryFile, *layout_.fileFormat, layout_.geometryColumns, columns, error);
  // A negative count means the file could not be read; the message is shown and the grid keeps its
  // values.
  if (rows < 0) {
    LibMessage(error);
    return;
  }
  for (int k = 0; k < layout_.geometryColumns; ++k) {
    const std::vector<float>& values = columns.values[static_cast<std::size_t>(k)];
    // Rows below those read from the file are not emptied and keep what they held.
    for (int row = 1; row <= rows; ++row) {
      WGridPutCellReal(layout_.grid, firstColumn + k, row, values[static_cast<std::size_t>(row - 1)]);
    }
  }
}

void DataEntryFrame::saveColumnFile(bool askName, int firstColumn) {
  // Save asks for a name just when none is remembered, Save As at each call; giving none ends the
  // save before anything is checked.
  if ((askName || memory_.geometryFile.empty()) && !chooseGeometryFile(false)) return;
  const int lastColumn = firstColumn + layout_.geometryColumns - 1;
  // With saveFromFirstColumn the first column alone sets the number of rows, and values further
  // down in the others are not saved. Otherwise the longest column sets it.
  const int rows = lastFilledRow(firstColumn, layout_.saveFromFirstColumn ? firstColumn : lastColumn);
  if (rows == 0) {
    if (layout_.saveFromFirstColumn) LibMessage(kNoGeometryToSave);
    return;
  }
  // A gap in the counted rows stops the save, so the preset of an empty cell does not get into the
  // file.
  if (!allCellsFilled(rows, firstColumn, lastColumn)) return;
  GeometryColumns columns;
  columns.fields = layout_.geometryColumns;
  for (int k = 0; k < columns.fields; ++k) columns.values[static_cast<std::size_t>(k)] = readColumn(firstColumn + k, rows);
  std::string text;
  int row = 0;
  int field = 0;
  // The text is made in full before the file is written, so a value that does not fit leaves the
  // file untouched. The field counts from 0: field 1 with first column 2 leads to column 3.
  if (!columnFileText(*layout_.fileFormat, columns, rows, text, row, field)) {
    tellAt(layout_.fileFormat->tooLarge, firstColumn + field, row);
    return;
  }
  std::string error;
  if (!writeGeometryFile(memory_.geometryFile, text, error)) LibMessage(error);
}

}  // namespace orva
