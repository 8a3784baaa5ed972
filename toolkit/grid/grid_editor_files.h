#pragma once
// The grid editor's file commands: the save prompt, saving and opening CSV files and saving as
// HTML, each on the window's grid (field identifier 0 while the window is current). File errors
// are shown in boxes and leave the grid and the window's file name as they were; a failed save
// leaves the old file as it was.

#include "toolkit/grid/grid_editor_window.h"

#include <optional>

namespace orva {

// A block of the grid, rows and columns from 0.
struct GridEditorBlock {
  int firstRow = 0;
  int lastRow = 0;
  int firstColumn = 0;
  int lastColumn = 0;
};

// The grid's selection, nullopt when it has none.
std::optional<GridEditorBlock> gridEditorSelection(const GridEditorRecord& record);

// Asks whether to save a modified grid (Yes saves it): 1 to go on, 0 when cancelled or the save
// failed.
int YYGridSavePrompt(GridEditorRecord& record);
// Saves the whole grid (or the block) as CSV, through the file dialog with saveAs or without a
// file name; 1 when the file was written completely. A whole grid saved through the dialog takes
// the chosen name; a block keeps the window's.
int YYGridSaveCsv(GridEditorRecord& record, bool saveAs, const std::optional<GridEditorBlock>& block = std::nullopt);
// Loads a CSV file (chosen in the file dialog with withDialog, else the window's file name); 1
// when it was read, data errors included (their box shown), 0 after a file error or Cancel.
int YYGridLoadCsv(GridEditorRecord& record, bool withDialog);
// Save As HTML: its dialog (32114), then the file; 1 when written.
int YYGridSaveHtmlCommand(GridEditorRecord& record);

// Shows a box of the grid editor (OK, exclamation unless icon says otherwise); the answer.
int gridEditorBox(std::string_view text, std::string_view title, int buttons = 0, int icon = 3, int defaultButton = 1);
// The commands' frame: the grid editor window is the current window and its dialog state is put
// back at the end.
class GridEditorCommandFrame {
 public:
  explicit GridEditorCommandFrame(const GridEditorRecord& record);
  ~GridEditorCommandFrame();
  GridEditorCommandFrame(const GridEditorCommandFrame&) = delete;
  GridEditorCommandFrame& operator=(const GridEditorCommandFrame&) = delete;

 private:
  int window_;
  int dialog_;
};
// Loads a command's dialog as the current dialog; false (after "Unable to load required dialog")
// when it cannot be loaded.
bool loadGridEditorDialog(int dialog, int window);

}  // namespace orva
