#pragma once
// The record each loaded dialog keeps: what the dialog procedure notes about its fields, tab pages
// and graphics events, and what the event layer reads when the dialog posts an event.

namespace orva {

// The grid cell value of column 1, row 1 (column x 2^18 + row).
inline constexpr int kFirstGridCell = (1 << 18) + 1;

struct DialogRecord {
  int dialogId = 0;
  int currentField = 0;   // the field of the latest field event or focus change
  int previousField = 0;  // what currentField held before its latest change
  int currentPage = 0;    // dialog identifier of the tab page selected last
  int previousPage = 0;   // the page selected before it
  int previousGridCell = kFirstGridCell;  // the cell a grid reported last
  int eventField = 0;     // the field of the latest mouse, expose or resize event (0 the dialog)
  int mouseButton = 0;    // of the latest mouse event: 0 move, 1 left, 2 middle, 3 right
};

}  // namespace orva
