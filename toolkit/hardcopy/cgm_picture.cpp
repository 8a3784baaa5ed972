// Opcode 38 of the CGM driver: the picture as a CELL ARRAY over the clip area in the long form,
// one partition for its corners and sizes, then one per cell row as runs of equal colours, each
// written to the file as it is made.

#include "toolkit/core/error_state.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/cgm_elements.h"
#include "toolkit/hardcopy/cgm_state.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/picture_request.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orva {

namespace {

constexpr int kCellArrayHead = 4 * 4096 + 9 * 32 + 31;  // class 4, id 9, the long form
constexpr int kFollowingPartition = 0x8000;
constexpr int kCellHeaderBytes = 20;
constexpr int kCellColourPrecision = 8;
constexpr int kRunLengthCells = 0;
constexpr int kCellWriteFailed = 2;
constexpr std::size_t kLargestCellPartition = 32766;

// The image pixel (column, row from 1) a cell (c, r from 1) of the nx x ny grid shows.
std::int32_t cellValue(const RequestedPicture& picture, int orientation, int nx, int ny, int c, int r) {
  int column = c, row = r;
  switch (orientation) {
    case 90: column = ny - r + 1; row = c; break;
    case 180: column = nx - c + 1; row = ny - r + 1; break;
    case 270: column = r; row = nx - c + 1; break;
    default: break;
  }
  return picture.at(column - 1, row - 1);
}

// The runs of one cell row: each a count word and the value's red, green and blue, padded to a word.
CgmParameters cellRow(const RequestedPicture& picture, int orientation, int nx, int ny, int r) {
  CgmParameters runs;
  for (int c = 1; c <= nx;) {
    const std::int32_t value = cellValue(picture, orientation, nx, ny, c, r);
    int count = 1;
    while (c + count <= nx && cellValue(picture, orientation, nx, ny, c + count, r) == value) ++count;
    runs.word(count);
    runs.colour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    c += count;
  }
  if (runs.length() % 2 != 0) runs.byte(0);
  return runs;
}

bool writeCellBytes(const CgmParameters& bytes) {
  YYPlotBytes(kPlotFileSlot, bytes.bytes(), bytes.length());
  return outputFailed() == 0;
}

void answerWriteFailure() {
  DeviceParams& params = deviceParams();
  params.code = kCellWriteFailed;
  params.count = toolkitErrors().fileErrorValue;
}

}  // namespace

void cgmPictureFile() {
  RequestedPicture picture;
  if (!loadRequestedPicture(picture)) return;
  cgmOpenPicture();
  hardcopyState().PageDirty = true;
  const GraphicsState& s = graphicsState();
  const int orientation = s.orientation;
  const bool upright = orientation % 180 == 0;
  const int nx = upright ? picture.width : picture.height;
  const int ny = upright ? picture.height : picture.width;
  CgmParameters head;
  head.word(kCellArrayHead);
  head.word(kFollowingPartition + kCellHeaderBytes);
  head.point(s.clipX0, s.clipY1);
  head.point(s.clipX1, s.clipY0);
  head.point(s.clipX1, s.clipY1);
  head.wordPair(nx, ny);
  head.wordPair(kCellColourPrecision, kRunLengthCells);
  if (!writeCellBytes(head)) {
    answerWriteFailure();
    return;
  }
  for (int r = 1; r <= ny; ++r) {
    const CgmParameters runs = cellRow(picture, orientation, nx, ny, r);
    // A row longer than a partition holds goes in several.
    const std::span<const std::byte> bytes(runs.bytes());
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t part = std::min(bytes.size() - at, kLargestCellPartition);
      const bool last = r == ny && at + part == bytes.size();
      CgmParameters partition;
      partition.word(static_cast<int>(part) + (last ? 0 : kFollowingPartition));
      YYPlotBytes(kPlotFileSlot, partition.bytes(), partition.length());
      YYPlotBytes(kPlotFileSlot, bytes.subspan(at, part), static_cast<int>(part));
      if (outputFailed() != 0) {
        answerWriteFailure();
        return;
      }
      at += part;
    }
  }
}

}  // namespace orva
