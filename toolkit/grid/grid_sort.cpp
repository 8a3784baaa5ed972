// Sorting a grid's rows by one column (see grids.h): keys read once each through the cell
// operations, sorted stably, and whole rows moved to their places.

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grid_row_exchange.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace orva {

namespace {

constexpr int kSortDescending = 1;
constexpr int kSortIgnoresCase = 2;
constexpr int kSortMovesLabels = 4;

// A row's key: a text, or a number (integers, reals in single precision, check states, options).
struct TextKey {
  std::string text;
  int row = 0;
};
struct NumberKey {
  double number = 0.0;
  int row = 0;
};

class RowSorter {
 public:
  RowSorter(GridWindow& grid, int column, int flags)
      : grid_(grid), column_(column), kind_(grid.record.columns[static_cast<std::size_t>(column)].kind),
        descending_((flags & kSortDescending) != 0), ignoreCase_((flags & kSortIgnoresCase) != 0),
        labels_((flags & kSortMovesLabels) != 0) {}

  // Rows lo to hi, from 0, move to their sorted places.
  void sort(int lo, int hi) {
    const std::vector<int> sources = kind_ == ColumnKind::Text ? sortedRows<TextKey>(lo, hi) : sortedRows<NumberKey>(lo, hi);
    YYGridMoveRows(grid_, lo, sources, labels_);
  }

 private:
  // The rows in their sorted order: every key is read once and the keys are merge-sorted, so rows
  // with equal keys keep their order (and sorted rows stay where they are).
  template <class Key>
  std::vector<int> sortedRows(int lo, int hi) const {
    std::vector<Key> keys(static_cast<std::size_t>(hi - lo + 1));
    for (int row = lo; row <= hi; ++row) YYGridSortKey(row, keys[static_cast<std::size_t>(row - lo)]);
    std::stable_sort(keys.begin(), keys.end(), [this](const Key& a, const Key& b) { return before(compare(a, b)); });
    std::vector<int> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys) rows.push_back(key.row);
    return rows;
  }

  // Empty cells take the key that sorts them last in either order.
  void YYGridSortKey(int row, TextKey& key) const {
    key.row = row;
    key.text = std::string(trimmedText(GridCellText(grid_, column_, row)));
    if (key.text.empty()) {
      key.text.assign(1, descending_ ? ' ' : '\xFF');
    } else if (ignoreCase_) {
      YYUpperCase(key.text);
    }
  }

  // Empty cells (and a number that is none) take the key that sorts them last in either order.
  void YYGridSortKey(int row, NumberKey& key) const {
    key.row = row;
    if (kind_ == ColumnKind::CheckBox) {
      key.number = GridCellCheckGet(grid_, column_, row);
      return;
    }
    if (kind_ == ColumnKind::Menu) {
      key.number = GridCellOptionGet(grid_, column_, row);
      return;
    }
    bool undefined = false;
    const double value = GridCellNumber(grid_, column_, row, undefined);
    undefined = undefined || std::isnan(value);
    const double sign = descending_ ? -1.0 : 1.0;
    switch (kind_) {
      case ColumnKind::Integer: key.number = undefined ? sign * INT32_MAX : truncToInt(value); break;
      case ColumnKind::Real: key.number = undefined ? sign * static_cast<double>(FLT_MAX) : static_cast<double>(static_cast<float>(value)); break;
      default: key.number = undefined ? sign * DBL_MAX : value; break;
    }
  }

  // Texts by their character codes, the shorter one padded with blanks.
  static int compare(const TextKey& a, const TextKey& b) {
    const std::size_t length = std::max(a.text.size(), b.text.size());
    for (std::size_t k = 0; k < length; ++k) {
      const auto ca = static_cast<unsigned char>(k < a.text.size() ? a.text[k] : ' ');
      const auto cb = static_cast<unsigned char>(k < b.text.size() ? b.text[k] : ' ');
      if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
  }
  static int compare(const NumberKey& a, const NumberKey& b) {
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  }
  // "Before" is smaller ascending, larger descending.
  bool before(int order) const { return descending_ ? order > 0 : order < 0; }

  GridWindow& grid_;
  const int column_;
  const ColumnKind kind_;
  const bool descending_;
  const bool ignoreCase_;
  const bool labels_;
};

}  // namespace

void WGridSort(int fieldId, int column, std::optional<int> flags, std::optional<int> first, std::optional<int> last) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WGridSort");
    return;
  }
  GridWindow* grid = gridOfField(fieldId, "WGridSort");
  if (grid == nullptr) return;
  if (column < 1 || column > grid->record.columnCount) {
    WErrorReport(kErrorCellOutOfRange, "WGridSort");
    return;
  }
  const int lo = std::max(first.value_or(1), 1) - 1;
  const int hi = std::min(last.value_or(grid->record.rows), grid->record.rows) - 1;
  if (lo >= hi) return;
  RowSorter sorter(*grid, column - 1, flags.value_or(0));
  const GridRepaintSuspension suspended(*grid);
  sorter.sort(lo, hi);
}

}  // namespace orva
