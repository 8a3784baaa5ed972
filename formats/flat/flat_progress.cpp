/*
 * Counts a file's line ends and shows a modeless progress dialog for as long as a FlatProgress
 * object lives. The count sizes the bar, reached() moves it, and the destructor takes the dialog
 * down.
 */
#include "formats/flat/flat_progress.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/windows.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>

namespace orva {
namespace {

constexpr int kFlatProgressBar = 1373;
constexpr int kFlatProgressModeless = 2;
constexpr int kFlatBusyCursor = 1;
constexpr int kFlatNormalCursor = 0;
// The bar moves at most about this often in a long file: each move redraws it, which would cost
// more than reading the lines between.
constexpr int kFlatMostBarMoves = 200;

}  // namespace

int lineEndsOf(const FlatFile& file) {
  std::ifstream in(std::string(file.path.trimmed()), std::ios::binary);
  const std::int64_t count = countTextLineEnds(in).lineEnds;
  // Capped, since a larger count would not fit the int.
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// With 250000 lines and a rangeLimit of 30000, scale_ becomes 10, the range 25000 and the step at
// least 1250 lines.
FlatProgress::FlatProgress(int dialog, int lines, int rangeLimit, int linesPerStep)
    : dialog_(dialog), linesPerStep_(std::max(linesPerStep, lines / kFlatMostBarMoves)) {
  while (lines / scale_ > rangeLimit) scale_ *= 10;
  WCursorShape(kFlatBusyCursor);
  WDialogLoad(dialog_);
  WDialogShow(-1, -1, 0, kFlatProgressModeless);
  barShown_ = lines / scale_ > 0;
  if (barShown_) {
    WDialogRangeProgressBar(kFlatProgressBar, 0, lines / scale_);
    WDialogPutProgressBar(kFlatProgressBar, 0);
  }
}

FlatProgress::~FlatProgress() {
  // The calls below name no dialog, so this one is made current first.
  WDialogSelect(dialog_);
  WDialogHide();
  WDialogUnload();
  WCursorShape(kFlatNormalCursor);
}

void FlatProgress::reached(int line) {
  if (!barShown_ || line < next_) return;
  // A step below scale_ could redraw the bar at an unchanged position.
  next_ = line + std::max(linesPerStep_, scale_);
  WDialogSelect(dialog_);
  WDialogPutProgressBar(kFlatProgressBar, line / scale_);
}

}  // namespace orva
