// The grid's file writer (see grid_file_writer.h).

#include "toolkit/grid/grid_file_writer.h"

#include "toolkit/core/binary_file.h"

#include <algorithm>

namespace orva {

GridFileBlock gridFileBlock(const GridRecord& record, std::optional<int> firstColumn, std::optional<int> lastColumn,
                            std::optional<int> firstRow, std::optional<int> lastRow) {
  GridFileBlock block;
  // Bounds arrive counted from 1 and leave counted from 0. In a grid of 5 columns, bounds 0 and 9
  // become 0 and 4; in a grid without columns the result is 0 and -1, an empty block that a loop
  // from first to last skips.
  block.firstColumn = std::max(firstColumn.value_or(1), 1) - 1;
  block.lastColumn = std::min(lastColumn.value_or(record.columnCount), record.columnCount) - 1;
  block.firstRow = std::max(firstRow.value_or(1), 1) - 1;
  block.lastRow = std::min(lastRow.value_or(record.rows), record.rows) - 1;
  return block;
}

GridFileWriter::~GridFileWriter() {
  if (handle_ >= 0) IFileClose(handle_);
  if (!replacement_.workName.empty()) abandonFileReplacement(replacement_);
}

bool GridFileWriter::open(std::string_view name) {
  if (!beginFileReplacement(name, replacement_)) return false;
  IFileOpenBuffered(replacement_.workName, kFileWrite, handle_);
  good_ = handle_ >= 0;
  return good_;
}

bool GridFileWriter::write(std::string_view text) {
  if (!good_ || text.empty()) return good_;
  std::int32_t written = 0;
  // A short write counts as a failure: good_ turns false, and later calls return at once.
  IFileWriteChar(handle_, text, static_cast<std::int32_t>(text.size()), written);
  good_ = written == static_cast<std::int32_t>(text.size());
  return good_;
}

bool GridFileWriter::close() {
  if (handle_ < 0) return false;
  if (good_) {
    std::int32_t held = 0;
    std::int32_t flushed = 0;
    IFileFlush(handle_, held, flushed);
    good_ = flushed == 0;
  }
  // The handle is closed before the replacement is committed or abandoned. Setting it to -1 makes
  // a second close() return false and keeps the destructor from closing it again.
  IFileClose(handle_);
  handle_ = -1;
  if (!good_) {
    abandonFileReplacement(replacement_);
    return false;
  }
  return commitFileReplacement(replacement_);
}

}  // namespace orva
