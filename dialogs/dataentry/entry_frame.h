#pragma once
// What every data entry dialog shares: its place and its remembered values for the program run,
// the current cell, the last filled row of a column, Insert and Delete Cell and Row, Column Math,
// the geometry-file buttons, showing the dialog and ending it. A member builds its dialog, gives the
// frame its grid's layout and runs its own loop on WEventWait, handing the frame the events and
// buttons that are the frame's.

#include "dialogs/dataentry/geometry_file.h"
#include "dialogs/grid_edit_buttons.h"

#include "toolkit/core/event_record.h"

#include <span>
#include <string>
#include <vector>

namespace orva {

inline constexpr int kEntryGridRows = 1000;
inline constexpr int kDialogPlaceX = 6;  // WDialogInfo: the dialog's place
inline constexpr int kDialogPlaceY = 7;

// The buttons and fields every member uses.
inline constexpr int kOpenGeometryButton = 1016;
inline constexpr int kSaveGeometryButton = 1017;
inline constexpr int kSaveGeometryAsButton = 1018;

inline constexpr std::string_view kNotAllCellsValid = "Not all cells contain valid values";
inline constexpr std::string_view kInsideGridToInsert = "Must be inside data grid to insert cell";
inline constexpr std::string_view kInsideGridToAdd = "Must be inside data grid to add or multiply";

// What a member keeps for the rest of the program run (never in the settings file).
struct DataEntryMemory {
  int x = -1;  // the dialog's place; -1 lets the toolkit place it
  int y = -1;
  std::string geometryFile;
  float addNumber = 0.0f;
  float multiplyNumber = 1.0f;
};

// The columns of a member's grid.
struct EntryGridLayout {
  int grid = 0;
  int lastColumn = 0;
  std::vector<int> valueColumns;  // reals: typed, moved, scaled
  std::vector<int> maskColumns;   // check boxes: moved
  std::vector<int> rowColumns;    // the columns Insert and Delete Row move
  int geometryColumns = 1;        // the columns of a column file: 2, 2 and 3, or 2 to 4
  int rows = kEntryGridRows;      // the grid's rows
  const ColumnFileFormat* fileFormat = &kGeometryFormat;  // the file of the open and save buttons
  // Save looks at the file's first column alone and tells when it is empty (the conductivity
  // meters' layout).
  bool saveFromFirstColumn = false;
};

class DataEntryFrame {
 public:
  DataEntryFrame(int dialogId, EntryGridLayout layout, DataEntryMemory& memory)
      : dialogId_(dialogId), layout_(std::move(layout)), memory_(memory) {}

  const EntryGridLayout& layout() const { return layout_; }
  int currentColumn() const { return column_; }
  int currentRow() const { return row_; }

  // Shows the loaded dialog semi-modeless at the remembered place, makes a cell current (a column
  // outside 2..lastStartColumn becomes 2, a row outside 1..points becomes 1) and enables the field
  // and button events. Rows 1..points show the sounding's points 1..points.
  void show(int lastStartColumn, int points);
  // A field-changed event of the grid: the grid's current cell becomes the frame's.
  void trackCell(int kind, const EventRecord& event);
  // Makes the cell current in the grid and in the frame.
  void setCell(int column, int row);
  // No cell of the grid is current any more (another grid of the dialog took the input).
  void forgetCell() {
    column_ = 0;
    row_ = 0;
  }
  // Remembers the dialog's place, hides and unloads it.
  void end();

  // Handles the frame's buttons (geometry files, Column Math, cells and rows); false for any other
  // button.
  bool handleButton(int button);
  // The open and save buttons with the file's first column given (handleButton uses column 2).
  void openColumnFile(int firstColumn);
  void saveColumnFile(bool askName, int firstColumn);
  // The columns Insert and Delete Row move from now on.
  void setRowColumns(std::vector<int> columns) { layout_.rowColumns = std::move(columns); }

  // The last row of the column holding a value (0 when none), and the largest over the columns
  // first..last.
  int lastFilledRow(int column) const;
  int lastFilledRow(int first, int last) const;
  // The first cell of rows 1..n, columns first..last, row by row, that holds no value; false when
  // every one holds one.
  bool firstEmptyCell(int n, int first, int last, int& column, int& row) const;
  // Rows 1..n of a value column (a cell without a value gives -999).
  std::vector<float> readColumn(int column, int n) const;
  // Makes the cell current and shows the message there.
  void tellAt(std::string_view message, int column, int row);
  // Rows 1..n of the column holding a value each, read into values; false (after "Not all cells
  // contain valid values" at the first empty cell of rows 1..n, columns first..last, row by row) when
  // one is empty. The check of OK.
  bool allCellsFilled(int n, int first, int last);
  // Rows 1..n of the column read into values, all greater than 0; else false after the message at
  // the first that is not.
  bool readPositive(int column, int n, std::vector<float>& values);
  // The rows OK stores: the last filled row of columns first..last; 0 after "No data points" when
  // none holds a value.
  int rowsToStore(int first, int last) const;
  // The same over the columns listed, and the check of OK over them.
  int rowsToStore(std::span<const int> columns) const;
  bool allCellsFilled(int n, std::span<const int> columns);
  std::vector<int> readBoxes(int column, int n) const;
  // The sounding's point (from 1) each of rows 1..n shows: the rows of show(), moved along with
  // their cells by Insert and Delete Row; 0 for a row the user added (a row Insert Row made, or one
  // below the sounding's points). Typing, pasting and Column Math change a row's values, not its
  // point.
  std::vector<int> shownPoints(int n) const;

 private:
  bool isValueColumn(int column) const;
  bool isMaskColumn(int column) const;
  void moveValues(int column, bool insert);
  void moveBoxes(int column, bool insert, int last, bool clearInserted);
  void cellOperation(bool insert);
  void rowOperation(bool insert);
  void columnMath(bool multiply);
  bool chooseGeometryFile(bool forOpening);

  int dialogId_;
  EntryGridLayout layout_;
  DataEntryMemory& memory_;
  int column_ = 0;
  int row_ = 0;
  std::vector<int> rowPoints_;  // the point each grid row shows (shownPoints), row 1 first
};

}  // namespace orva
