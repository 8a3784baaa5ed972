#pragma once
// A grid field as the dialog routines see it. The grid layer (toolkit/grid) makes the grid window
// of every grid field when its dialog is made, through the maker it gives the dialog layer when
// the root window opens; the native grid carries that window as its client.

#include "platform/qt/native_grid.h"

#include <string_view>

namespace orva {

class GridField : public platform::GridClient {
 public:
  // Becomes a copy of another grid field (WDialogCopy).
  virtual void copyFrom(const GridField& source) = 0;
  // A read-only grid takes no input in its cells (WDialogFieldState).
  virtual void setReadOnly(bool readOnly) = 0;
  // Sets the grid up from the text after the field identifier of its [Grids] extras line; returns
  // how many characters of the text it read.
  virtual int applySetup(std::string_view text) = 0;
  // Empties every cell (menus the first option), keeping the options (WDialogClearField).
  virtual void clearCells() = 0;
  // YYFieldSetOptions options 1 (Enter moves down) and 2 (Tab moves between cells).
  virtual void setMoveOption(int option, bool on) = 0;
  // The current cell, column and row from 1 (what a person sees highlighted; a script moves it
  // with the keys from there).
  virtual void currentCell(int& column, int& row) const = 0;
  // The cell (gridCellValue's code) whose editor holds what was typed since the cell was last
  // announced, which then counts as announced; -1 when nothing typed waits.
  virtual int takeTypedCell() = 0;
};

// The grid field a native grid carries; nullptr for none, or a grid that was removed.
GridField* gridFieldOf(platform::NativeGrid* native);

// Makes the grid window of a grid field of a dialog being made (nothing before the grid layer
// gave its maker).
using GridFieldMaker = void (*)(platform::NativeGrid& native, int dialogId, int fieldId);
void setGridFieldMaker(GridFieldMaker maker);
void makeGridField(platform::NativeGrid& native, int dialogId, int fieldId);

}  // namespace orva
