#pragma once
// Printing a block of a grid as a table: the grid's font scaled to the printer, column widths from
// the screen widened to their widest printed cell, headings and row labels, ruling and colours as
// the settings record's options say. Columns that do not fit a page go on to further pages; rows
// that do not fit start new row slices.

#include "platform/qt/print_job.h"
#include "toolkit/grid/grid_window.h"

#include <string_view>

namespace orva {

// Prints rows firstRow .. lastRow and columns firstColumn .. lastColumn (from 0, in range) with
// settings record index (1, else 2) under the document name (record 2, and an empty name:
// "Untitled"). 1 when printed, 0 when no job could be started or finished.
int YYGridPrint(GridWindow& grid, int firstRow, int lastRow, int firstColumn, int lastColumn, int index,
                std::string_view documentName);
// The same onto a job already started (its end is left to the caller).
void gridPrintOnto(GridWindow& grid, platform::PrintJob& job, int firstRow, int lastRow, int firstColumn,
                   int lastColumn, int index);

}  // namespace orva
