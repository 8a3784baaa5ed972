// Dialogs combined with toolkit windows (see combined_dialog.h).

#include "toolkit/dialog/combined_dialog.h"

#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {

constexpr int kErrorWrongStyle = 1045;
constexpr int kShowCombined = 1;

bool combinable(unsigned int style) {
  using namespace platform;
  const bool childControl = (style & kWsChild) != 0 && (style & kDsControl) != 0;
  // The caption style is a mask of more than one bit, so it is compared as a whole: a template
  // with only a plain border still qualifies.
  return childControl && (style & kWsCaption) != kWsCaption && (style & kWsSysMenu) == 0;
}

}  // namespace

void combineDialogWithWindow(int window, int dialogId, bool hidden, std::string_view routine, int instanceId) {
  // No dialog asked for, or a window that is not open, ends the call without a report.
  if (dialogId <= 0 || !windowIsOpen(window)) return;
  const auto found = resources().dialogs.find(dialogId);
  if (found == resources().dialogs.end()) {
    WErrorReport(kErrorDialogNotPresent, routine);
    return;
  }
  if (!combinable(found->second.style)) {
    WErrorReport(kErrorWrongStyle, routine);
    return;
  }
  const int loaded = instanceId != 0 ? instanceId : dialogId;
  // result goes in as the template's identifier and comes back negative on failure; the dialog
  // itself is known as loaded from here on.
  int result = dialogId;
  WDialogCreate(result, loaded, window, true);
  if (result < 0) {
    WErrorReport(result == kCreateTableFull ? kErrorTooManyDialogs : kErrorCreation, routine);
    return;
  }
  // The window gets its pointer only if the dialog is really recorded as combined with it. The
  // pointer does not own: the LoadedDialog keeps the native dialog.
  if (const LoadedDialog* combined = loadedDialog(loaded); combined != nullptr && combined->record.combinedWindow == window) {
    windowSlot(window).combinedDialog = combined->native.get();
  }
  const platform::NativeWindow& frame = *windowSlot(window).native;
  // Fitting comes before showing, so the dialog first appears at the size of the client area.
  fitCombinedDialog(window, frame.clientWidth(), frame.clientHeight());
  if (!hidden) {
    int mode = kDialogModeless;
    YYDialogShow(0, 0, 0, 0, mode, 0, kShowCombined);
  }
  // Set last, and for a hidden dialog too, so the caller's next field calls address this dialog.
  dialogTable().currentDialog = loaded;
}

}  // namespace orva
