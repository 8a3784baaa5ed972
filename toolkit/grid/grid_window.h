#pragma once
// The grid window: a grid field's record attached to its native grid, which owns it and destroys
// it with itself. It hears the native grid's notices (scroll bars, wheel, header strips, sizes)
// and paints the cells. Its handlers are the grid window's message handling; the routines that
// build, lay out and scroll it are in grid_layout.h and grid_scrolling.h.

#include "platform/qt/native_grid.h"
#include "toolkit/dialog/grid_field.h"
#include "toolkit/grid/grid_record.h"

#include <string>
#include <vector>

namespace orva {

class GridWindow final : public GridField {
 public:
  GridWindow(platform::NativeGrid& grid, int dialog, int field) : native(grid), dialogId(dialog), fieldId(field) {}

  int notice(const platform::GridNotice& notice) override;
  void paintCells(const platform::PixelRect& area, platform::GridPainter& painter) override;

  void copyFrom(const GridField& source) override;
  void setReadOnly(bool readOnly) override;
  int applySetup(std::string_view text) override;
  void clearCells() override;
  void setMoveOption(int option, bool on) override;
  void currentCell(int& column, int& row) const override {
    column = record.currentColumn + 1;
    row = record.currentRow + 1;
  }
  int takeTypedCell() override;

  unsigned int style() const { return native.style(); }
  bool hasStyle(unsigned int bits) const { return (native.style() & bits) != 0; }

  GridRecord record;
  platform::NativeGrid& native;
  const int dialogId;  // the dialog the grid is a field of
  const int fieldId;   // its control identifier
  int cellAreaWidth = 0;
  int cellAreaHeight = 0;
  std::vector<std::string> headings;  // texts of the heading strip's items: the corner, then each column
  FieldRecord editorField;            // the in-place editor's field record while it is open
  bool typedUnannounced = false;      // the editor holds what was typed since its cell was announced
};

// Makes the grid window of a grid field: measures its row height in the grid's font, sizes the
// window to whole rows (unless it keeps its height) and makes its heading strip (style 0x200).
void gridWindowCreate(platform::NativeGrid& native, int dialogId, int fieldId);

// Makes the heading strip of a grid window that had none: the cell area begins a row lower.
void gridHeadingMake(GridWindow& grid);

// Gives the dialog layer gridWindowCreate as the maker of its grid fields (again: no change).
void installGridFieldMaker();

// The grid window a native grid carries, nullptr when none (or it was removed).
GridWindow* gridWindowOf(platform::NativeGrid* native);
// The grid field's own record in its dialog (its colours, its report-changes flag); nullptr when
// its dialog is gone.
const FieldRecord* gridFieldRecord(const GridWindow& grid);

}  // namespace orva
