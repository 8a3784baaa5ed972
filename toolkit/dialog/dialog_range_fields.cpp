// Progress bars and trackbars (see dialog_multi_fields.h and field_operations.h).

#include "platform/qt/gui_application.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/core/truncation.h"

namespace orva {

namespace {

// Sets the ranges, positions and steps of progress bars and trackbars, and reads trackbars back.
// The progress bar routines look their field up through progressBar, which reports a failure under
// the calling routine's name. The trackbar routines use trackbar, which instead flags the
// identifier they hold by reference; they then return with their other arguments unchanged.
constexpr int kErrorInvalidProgressRange = 1013;
// A progress bar's range travels as two 16-bit words.
constexpr int kLargestProgress = 65535;

// The progress bar of the current dialog; nullptr after the routine's report.
LoadedDialog* progressBar(int field, int& index, std::string_view routine) {
  LoadedDialog* dialog = routineField(field, index, routine);
  // A null dialog is passed on without a second report, because routineField has already made one.
  if (dialog == nullptr || dialog->native->fieldTemplate(index).controlClass == platform::ControlClass::Progress) {
    return dialog;
  }
  WErrorReport(kErrorInvalidField, routine);
  return nullptr;
}

}  // namespace

void WDialogRangeProgressBar(int field, int minValue, int maxValue) {
  int index = -1;
  LoadedDialog* dialog = progressBar(field, index, "WDialogRangeProgressBar");
  if (dialog == nullptr) return;
  // 0 to 65535 passes; 5 to 5 and 0 to 65536 are refused, and the bar then keeps its former range.
  if (minValue < 0 || minValue >= maxValue || maxValue > kLargestProgress) {
    WErrorReport(kErrorInvalidProgressRange, "WDialogRangeProgressBar");
    return;
  }
  dialog->native->setRange(index, minValue, maxValue);
}

void WDialogRepaint() { platform::processPendingEvents(); }

void WDialogPutProgressBar(int field, int value, int mode) {
  int index = -1;
  LoadedDialog* dialog = progressBar(field, index, "WDialogPutProgressBar");
  if (dialog == nullptr) return;
  platform::NativeDialog& native = *dialog->native;
  // The advance is added in 64 bits, so a large value cannot overflow int before clampToInt brings
  // the sum back. At position 40, value 25 gives 25 in mode 0 and 65 in any other mode.
  native.setPosition(index, mode == 0 ? value : clampToInt(static_cast<long long>(native.position(index)) + value));
}

namespace {

// A trackbar of the current dialog; nullptr with the identifier flagged.
platform::NativeDialog* trackbar(int& field, int& index) {
  LoadedDialog* dialog = operationField(field, index, platform::ControlClass::Trackbar);
  return dialog == nullptr ? nullptr : dialog->native.get();
}

bool hasSelectionRange(const platform::NativeDialog& native, int index) {
  return (native.fieldTemplate(index).style & platform::kTbsEnableSelRange) != 0;
}

}  // namespace

void YYTrackbarPosition(int& field, int position, int mode, int start, int end) {
  int index = -1;
  platform::NativeDialog* native = trackbar(field, index);
  if (native == nullptr) return;
  native->setPosition(index, position);
  // Without the selection style only the position is set, whatever the mode.
  if (!hasSelectionRange(*native, index)) return;
  // Mode 0 selects start to end and mode 2 empties the selection; other modes leave it as it is.
  if (mode == 0) native->setTrackbarSelection(index, start, end);
  if (mode == 2) native->setTrackbarSelection(index, 0, 0);
}

void YYTrackbarRead(int& field, int& position, int& start, int& end) {
  int index = -1;
  const platform::NativeDialog* native = trackbar(field, index);
  if (native == nullptr) return;
  position = native->position(index);
  // Zeroed before the style test, so a trackbar without a selection range reads as 0, 0.
  start = end = 0;
  if (!hasSelectionRange(*native, index)) return;
  int from = 0;
  int to = 0;
  native->trackbarSelection(index, from, to);
  // An empty selection is also given as 0, 0: one from 30 to 30 does not come back as 30, 30.
  if (from < to) {
    start = from;
    end = to;
  }
}

void YYTrackbarSetRange(int& field, int minimum, int maximum, int tickFrequency) {
  int index = -1;
  platform::NativeDialog* native = trackbar(field, index);
  if (native == nullptr) return;
  native->setRange(index, minimum, maximum);
  // A frequency of 0 or less changes the range only.
  if (tickFrequency <= 0) return;
  int ticks = 0;
  int line = 0;
  int page = 0;
  // The three steps can only be set together, so the line and page sizes are read first and handed
  // back unchanged.
  native->trackbarSteps(index, ticks, line, page);
  native->setTrackbarSteps(index, tickFrequency, line, page);
}

void YYTrackbarSteps(int& field, int lineSize, int pageSize) {
  int index = -1;
  platform::NativeDialog* native = trackbar(field, index);
  if (native == nullptr) return;
  int ticks = 0;
  int line = 0;
  int page = 0;
  native->trackbarSteps(index, ticks, line, page);
  // The tick frequency just read is kept. A page size of 0 or less takes the line size: 5 and 0
  // give 5 and 5.
  native->setTrackbarSteps(index, ticks, lineSize, pageSize <= 0 ? lineSize : pageSize);
}

}  // namespace orva
