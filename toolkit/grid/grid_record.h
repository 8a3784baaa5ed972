#pragma once
// A grid field's data: its columns with their cells, and the grid record that says how the grid
// is laid out and what is current and selected. Columns and rows count from 0 here and from 1 in
// the public routines.

#include "platform/qt/dialog_template.h"
#include "toolkit/dialog/dialog_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orva {

enum class ColumnKind : int { Text = 0, Integer = 1, Real = 2, Double = 3, CheckBox = 4, Menu = 5 };

// The public type codes of the column kinds (those of the field types of their template classes).
inline constexpr std::array<int, 6> kColumnTypeCodes = {4, 5, 6, 7, 9, 11};
inline constexpr int typeCodeOf(ColumnKind kind) { return kColumnTypeCodes[static_cast<std::size_t>(kind)]; }
inline constexpr bool isNumberKind(ColumnKind kind) {
  return kind == ColumnKind::Integer || kind == ColumnKind::Real || kind == ColumnKind::Double;
}

// Cell flag bits.
inline constexpr std::uint8_t kCellLocked = 1;
inline constexpr std::uint8_t kCellHasValue = 2;  // the last text put into it was not empty
inline constexpr std::uint8_t kCellNonBlank = 4;  // that text had a non-blank character

// Grid style bits (the low word of the grid field's style).
inline constexpr unsigned int kGridOwnColoursWhenLocked = 0x10;  // locked cells keep their colours
inline constexpr unsigned int kGridPostsSelection = 0x20;
inline constexpr unsigned int kGridPostsPasteAndClear = 0x40;
inline constexpr unsigned int kGridNoLabelTexts = 0x80;
inline constexpr unsigned int kGridKeepsHeight = 0x100;
inline constexpr unsigned int kGridHeadings = 0x200;
inline constexpr unsigned int kGridRowLabels = 0x400;
inline constexpr unsigned int kGridReadOnly = 0x800;
inline constexpr unsigned int kGridEnterMovesDown = 0x1000;
inline constexpr unsigned int kGridResizableColumns = 0x2000;
inline constexpr unsigned int kGridTabMoves = 0x4000;
inline constexpr unsigned int kGridWraps = 0x8000;

// Integer columns take numbers of up to 11 characters; a text column without a length 1024.
inline constexpr int kIntegerTextLength = 11;
inline constexpr int kDefaultTextLength = 1024;
// Row labels keep at most 50 characters.
inline constexpr std::size_t kRowLabelLength = 50;
// The event cell value of column 1, row 1.
inline constexpr int kFirstCellValue = kFirstGridCell;

// The colours of one cell: flag bit 0 text colour set, bit 1 background set; then text red,
// green, blue and background red, green, blue.
using CellColours = std::array<std::uint8_t, 7>;

// The hidden copy of a column's template control that the column's editor is made from: its
// class, style and text, its field record (range, steps, format, colours, text length) and, for
// a menu column, its options.
struct GridPrototype {
  platform::ControlTemplate control;
  FieldRecord field;
  std::vector<std::string> options;
  int chosen = -1;
  bool upDown = false;  // the template control has up and down arrows
};

struct GridColumn {
  int width = 0;  // pixels, the grid line at its right included
  ColumnKind kind = ColumnKind::Text;
  int textLength = 0;  // text columns: most characters; integer columns 11; others 0
  // Cell values for the row capacity: the texts of a text column; the numbers of the others
  // (integers, reals in single precision, doubles, check states, chosen options from 0 or -1).
  std::vector<std::string> texts;
  std::vector<double> numbers;
  std::vector<std::uint8_t> flags;
  std::vector<CellColours> colours;  // empty until a cell colour is set
  GridPrototype prototype;
};

struct GridRecord {
  int ready = 0;
  int columnCount = 0;
  int fitColumn = 0;          // from it on, all remaining columns fit into the cell area
  int rowCapacity = 0;
  int columnTemplates = 0;    // controls of the column-template dialog
  int rows = 0;               // rows in use
  int pageRows = 0;           // whole rows that fit into the cell area
  int rowLabelControls = 0;
  int rowSlots = 0;           // rows shown
  int rowHeight = 0;          // pixels
  int currentColumn = 0;
  int currentRow = 0;
  int firstVisibleColumn = 0;
  int lastVisibleColumn = 0;
  int firstVisibleRow = 0;
  int rowLabelWidth = 0;      // pixels
  int headingHeight = 0;      // pixels: where the cell area begins
  int templateDialog = 0;
  int selectionFirstRow = -1;
  int selectionLastRow = -1;
  int selectionFirstColumn = -1;
  int selectionLastColumn = -1;
  int anchorColumn = -1;
  int anchorRow = -1;
  int scrollScale = 1;        // scroll positions are rows divided by it
  int pendingRow = 0;         // a row the next thumb position scrolls to exactly, 0 none
  int wheelRemainder = 0;
  int createdHeight = 0;      // client height at creation
  int frameHeight = 0;        // window height less client height
  std::vector<GridColumn> columns;
  std::vector<std::string> rowLabels;  // one per row of the capacity
  int modified = 0;
  int changed = 0;
  int built = 0;

  bool hasSelection() const { return selectionFirstRow >= 0; }
};

}  // namespace orva
