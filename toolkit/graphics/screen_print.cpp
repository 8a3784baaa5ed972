// Opcode 20: the clip rectangle of the current surface printed on one page of the default printer.

#include "base/fixed_text.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/window_printing.h"

#include <string_view>

namespace orva {

namespace {

constexpr int kErrorImageTransfer = 64;  // "Bit image transfer failed in IGrPrintImage"
constexpr std::string_view kRoutine = "IGrPrintImage";

// Reports a printer failure without a system reason after it.
void reportWithoutDetail(int code) {
  ToolkitErrorState& errors = toolkitErrors();
  errors.errorSource = 0;
  errors.fileErrorValue = 0;
  WErrorReport(code, kRoutine);
}

}  // namespace

void printImageOpcode() {
  const PrintImagePage& page = printImagePage();
  if (page.printerAvailable == 0) {
    reportWithoutDetail(kErrorOpeningFile);
    return;
  }
  const std::string_view document = trimmedText(deviceParams().text);
  int error = 0;
  YYPrintJobStart(page.pageWidth, page.pageHeight, page.leftMargin, page.topMargin, error, page.landscape, page.copies,
                  document);
  if (error != 0) {
    reportWithoutDetail(kErrorOpeningFile);
    return;
  }
  const GraphicsState& state = graphicsState();
  YYPrintWindowImage(state.clipIX0, screenRow(state.clipIY1), state.clipIX1, screenRow(state.clipIY0), error);
  const bool ended = YYPrintJobEnd();
  if (error != 0 || !ended) reportWithoutDetail(kErrorImageTransfer);
}

}  // namespace orva
