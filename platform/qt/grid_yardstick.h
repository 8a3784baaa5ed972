#pragma once
// Qt's own table view beside a grid field, for the grid benchmarks: the yardstick of a grid's
// scrolling. Header without Qt.

#include "platform/qt/native_grid.h"

#include <memory>
#include <vector>

namespace orva::platform {

// A plain table view of the numbers given (one vector a column, all of one length), alone in a
// shown window as large as the grid field, its rows as high as the grid's: the same cells in the
// same room. The numbers are read where they are, not copied: they must outlive the yardstick.
class TableViewYardstick {
 public:
  TableViewYardstick(const std::vector<std::vector<float>>& columns, NativeGrid& sizeOf, int rowHeight);
  ~TableViewYardstick();
  TableViewYardstick(const TableViewYardstick&) = delete;
  TableViewYardstick& operator=(const TableViewYardstick&) = delete;

  // An action of its vertical scroll bar, as a person's click gives it.
  void scroll(ScrollAction action);
  // The first row it shows (from 0) and how many rows its page holds.
  int firstRow() const;
  int pageRows() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace orva::platform
