#pragma once
// What the grid's file writers share: the block of cells a save covers, and a writer that puts
// the new file in the old one's place only once it is complete, so a failed save never leaves a
// half-written file.

#include "toolkit/core/file_replacement.h"
#include "toolkit/grid/grid_window.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orva {

// Columns and rows from 0, last ones included; first > last when the block is empty.
struct GridFileBlock {
  int firstColumn = 0;
  int lastColumn = -1;
  int firstRow = 0;
  int lastRow = -1;
};

// From bounds counted from 1: an absent first bound or one below 1 is 1, an absent last bound or
// one beyond the grid is its last column or row in use.
GridFileBlock gridFileBlock(const GridRecord& record, std::optional<int> firstColumn, std::optional<int> lastColumn,
                            std::optional<int> firstRow, std::optional<int> lastRow);

class GridFileWriter {
 public:
  GridFileWriter() = default;
  ~GridFileWriter();
  GridFileWriter(const GridFileWriter&) = delete;
  GridFileWriter& operator=(const GridFileWriter&) = delete;

  // Makes the work file for the named file; false when it cannot (code 1 reported).
  bool open(std::string_view name);
  // Writes the text; false once a write has failed (code 2 reported), and nothing more is written.
  bool write(std::string_view text);
  bool good() const { return good_; }
  // Flushes the work file and puts it in the target's place; false (the old file left as it was
  // and the work file removed) after any failure.
  bool close();

 private:
  FileReplacement replacement_;
  std::int32_t handle_ = -1;
  bool good_ = false;
};

}  // namespace orva
