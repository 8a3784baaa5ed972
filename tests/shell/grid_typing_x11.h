#pragma once
// The grids of the program's dialogs under a person's keyboard and mouse on an X server
// (real_input_session.h): the current cell as a person sees it, clicks on cells, keys typed from
// cell to cell, and what the sounding stored, as the tests report them.

#include "data/sounding_record.h"
#include "tests/shell/real_input_session.h"
#include "toolkit/grid/grid_geometry.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

inline constexpr int kMenusToEdit = 1;  // Edit
inline constexpr int kSchlumbergerEntryDialog = 110;
inline constexpr int kSchlumbergerGrid = 1004;
inline constexpr int kScreenshotMargin = 8;  // pixels around a dialog photographed

// The current cell, its text and whether the whole of it is selected: "2 1 "1.50" selected".
inline std::string cellSeen(int dialog, int grid) {
  platform::NativeGrid& native = *gridOnScreen(dialog, grid);
  const auto [column, row] = gridCurrentCell(dialog, grid);
  const platform::EditorCaret caret = native.editorCaret();
  const bool whole = caret.length > 0 && caret.selectionLength == caret.length;
  return std::to_string(column) + " " + std::to_string(row) + " \"" + native.editorText() + "\" " +
         (whole ? "selected" : "caret at " + std::to_string(caret.position));
}

// A click on the cell (column, row, from 1) where it is shown, found from its editor's place.
inline void clickCell(int dialog, int grid, int column, int row) {
  platform::NativeGrid& native = *gridOnScreen(dialog, grid);
  const GridRecord& record = gridWindowOf(&native)->record;
  const platform::PixelRect current = cellFrame(record, record.currentColumn, record.currentRow);
  const platform::PixelRect wanted = cellFrame(record, column - 1, row - 1);
  platform::ScreenPoint at = platform::widgetOnScreen(platform::gridKeyTarget(native));
  at.x += (wanted.left + wanted.right - current.left - current.right) / 2;
  at.y += (wanted.top + wanted.bottom - current.top - current.bottom) / 2;
  xClick(at);
}

// The text typed into the current cell, then the key pressed (xdotool's name), and the cell
// (column, row) the key leads to.
struct KeyStep {
  const char* text;
  const char* key;
  int column;
  int row;
};

// One grid of the dialog typed into: a click on a cell, then the keys.
struct GridPass {
  int grid;
  int column;
  int row;
  std::vector<KeyStep> keys;
};

// Steps that click the pass's cell, once the dialog stands still, and type its keys, each once the
// grid's current cell is where the step before led; the last waits until its key got there.
inline void typePass(LoopSteps& steps, int dialog, const GridPass& pass) {
  const int grid = pass.grid;
  steps.then([dialog, grid] { return testing_support::dialogSteady(dialog, false) && gridEditorOpen(dialog, grid); },
             [dialog, pass] { clickCell(dialog, pass.grid, pass.column, pass.row); });
  std::pair<int, int> at{pass.column, pass.row};
  for (const KeyStep& key : pass.keys) {
    steps.then([dialog, grid, at] { return gridEditorAt(dialog, grid, at.first, at.second); },
               [key] {
                 if (*key.text != '\0') xType(key.text);
                 xKeys({key.key});
               });
    at = {key.column, key.row};
  }
  steps.then([dialog, grid, at] { return gridEditorAt(dialog, grid, at.first, at.second); }, [] {});
}

// The sounding's abscissae and values, point by point: "10 100, 20 200".
inline std::string storedPoints(const SoundingRecord& s) {
  std::ostringstream text;
  for (int i = 1; i <= s.NumPoints; ++i) {
    text << (i > 1 ? ", " : "") << s.TIME(i, 1);
    for (int k = 2; k <= s.NumAbscissae; ++k) text << " " << s.TIME(i, k);
    for (int c = 1; c <= s.NumComponents; ++c) text << " " << s.VOLTS(i, c);
  }
  return text.str();
}

// The model's parameters in their order: the layers' values, then the thicknesses.
inline std::string storedModel(const SoundingRecord& s) {
  std::ostringstream text;
  text << s.NumLayers << " layers:";
  for (int k = 1; k <= s.NumParams; ++k) text << " " << s.PAR(k);
  return text.str();
}

}  // namespace orva::testing_support
