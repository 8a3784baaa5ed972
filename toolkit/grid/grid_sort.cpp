// Sorting a grid's rows by one column (see grids.h): keys read through the cell operations, rows
// exchanged whole; up to 6 rows by exchanges, more by partitioning about the first row's key.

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

namespace orva {

namespace {

constexpr int kSortDescending = 1;
constexpr int kSortIgnoresCase = 2;
constexpr int kSortMovesLabels = 4;
// Ranges up to this many rows are sorted by exchanges.
constexpr int kExchangeSortRows = 6;

// A row's key: a text, or a number (integers, reals in single precision, check states, options).
struct SortKey {
  std::string text;
  double number = 0.0;
};

class RowSorter {
 public:
  RowSorter(GridWindow& grid, int column, int flags)
      : grid_(grid), column_(column), kind_(grid.record.columns[static_cast<std::size_t>(column)].kind),
        descending_((flags & kSortDescending) != 0), ignoreCase_((flags & kSortIgnoresCase) != 0),
        labels_((flags & kSortMovesLabels) != 0) {}

  // Rows lo to hi, from 0.
  void YYGridQuickSort(int lo, int hi) {
    if (hi < lo + kExchangeSortRows) {
      exchangeSort(lo, hi);
      return;
    }
    const SortKey pivot = YYGridSortKey(lo);
    int i = lo - 1;
    int j = hi + 1;
    while (true) {
      do {
        ++i;
      } while (before(YYGridSortKey(i), pivot));
      do {
        --j;
      } while (before(pivot, YYGridSortKey(j)));
      if (i >= j) break;
      if (!equal(YYGridSortKey(i), YYGridSortKey(j))) YYGridSwapRows(grid_, i, j, labels_);
    }
    if (i == j) ++i;
    if (lo < j) YYGridQuickSort(lo, j);
    if (i < hi) YYGridQuickSort(i, hi);
  }

 private:
  void exchangeSort(int lo, int hi) {
    for (int i = lo; i < hi; ++i) {
      SortKey keyI = YYGridSortKey(i);
      for (int j = i + 1; j <= hi; ++j) {
        if (!before(YYGridSortKey(j), keyI)) continue;
        YYGridSwapRows(grid_, i, j, labels_);
        keyI = YYGridSortKey(i);
      }
    }
  }

  // Empty cells take the key that sorts them last in either order.
  SortKey YYGridSortKey(int row) const {
    SortKey key;
    if (kind_ == ColumnKind::CheckBox) {
      key.number = GridCellCheckGet(grid_, column_, row);
      return key;
    }
    if (kind_ == ColumnKind::Menu) {
      key.number = GridCellOptionGet(grid_, column_, row);
      return key;
    }
    if (kind_ == ColumnKind::Text) {
      key.text = std::string(trimmedText(GridCellText(grid_, column_, row)));
      if (key.text.empty()) {
        key.text.assign(1, descending_ ? ' ' : '\xFF');
      } else if (ignoreCase_) {
        YYUpperCase(key.text);
      }
      return key;
    }
    bool undefined = false;
    const double value = GridCellNumber(grid_, column_, row, undefined);
    const double sign = descending_ ? -1.0 : 1.0;
    switch (kind_) {
      case ColumnKind::Integer: key.number = undefined ? sign * INT32_MAX : truncToInt(value); break;
      case ColumnKind::Real: key.number = undefined ? sign * static_cast<double>(FLT_MAX) : static_cast<double>(static_cast<float>(value)); break;
      default: key.number = undefined ? sign * DBL_MAX : value; break;
    }
    return key;
  }

  // Texts by their character codes, the shorter one padded with blanks.
  static int compareTexts(const std::string& a, const std::string& b) {
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t k = 0; k < length; ++k) {
      const auto ca = static_cast<unsigned char>(k < a.size() ? a[k] : ' ');
      const auto cb = static_cast<unsigned char>(k < b.size() ? b[k] : ' ');
      if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
  }

  int compare(const SortKey& a, const SortKey& b) const {
    if (kind_ == ColumnKind::Text) return compareTexts(a.text, b.text);
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  }
  bool before(const SortKey& a, const SortKey& b) const {
    const int order = compare(a, b);
    return descending_ ? order > 0 : order < 0;
  }
  bool equal(const SortKey& a, const SortKey& b) const { return compare(a, b) == 0; }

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
  sorter.YYGridQuickSort(lo, hi);
}

}  // namespace orva
