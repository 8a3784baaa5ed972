#pragma once
// The grid editor's commands beside its files: print, sort, row insertion and deletion, find and
// go to, and the dispatch of every menu, toolbar and key command of the window.

#include "toolkit/grid/grid_editor_window.h"

namespace orva {

// Runs a command of the window (32101 .. 32146); false for an identifier without a command here.
// A command that succeeded is also posted to the program as a menu event where it says so.
bool gridEditorCommand(GridEditorRecord& record, int command);

// Print: its dialog (32112, page set-up behind button 1014), then the block (rows and columns
// from 0) printed with settings record 2; 1 when printed.
int YYGridPrintCommand(GridEditorRecord& record, int firstRow, int lastRow, int firstColumn, int lastColumn);
// Sort: its dialog (32109) chooses the column, the order and whether case counts; 1 when sorted.
int YYGridSortCommand(GridEditorRecord& record);
// Inserts an empty row before (after false) or after the current row.
void YYGridInsertRowCommand(GridEditorRecord& record, bool after);
// Deletes the current row (a sole row of a resizable grid is emptied instead).
void YYGridDeleteRowCommand(GridEditorRecord& record);
// Find with its dialog (32106) or, withDialog false, again with the last text.
void YYGridFindCommand(GridEditorRecord& record, bool withDialog);
// Goto: mode 1 a cell (dialog 32107), 2 a row, 3 a column (dialog 32108).
void YYGridGotoCommand(GridEditorRecord& record, int mode);

}  // namespace orva
