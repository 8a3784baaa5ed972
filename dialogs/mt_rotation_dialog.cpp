#include "dialogs/mt_rotation_dialog.h"

#include "toolkit/core/event_record.h"
#include "toolkit/core/unattended_dialogs.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"
#include "toolkit/window/windows.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kMtRotationDialog = 132;
constexpr int kMtRotationFirstButton = 1144;  // xy, then yx (1145) and invariant (1146)
constexpr int kMtRotationChoices = 3;
constexpr std::string_view kMtRotationCaptions[kMtRotationChoices] = {"xy Rotation", "yx Rotation", "Invariant"};

int presetPlace(int rotation) { return std::clamp(rotation, 1, kMtRotationChoices); }

// The chosen button's place (1 xy, 2 yx, 3 invariant) into rotation.
void readMtRotation(int& rotation) {
  int place = 0;
  WDialogGetRadioButton(kMtRotationFirstButton, place);
  if (place >= 1 && place <= kMtRotationChoices) rotation = place;
}

// WindowQuery codes of the current window: its frame's left edge, its client area's left and top
// edges and width (screen pixels); WDialogInfo code 8 the loaded dialog's width; WScreenQuery 1
// the screen's width.
constexpr int kFrameX = 5, kClientX = 7, kClientY = 8, kClientWidth = 11;
constexpr int kDialogWidth = 8;
constexpr int kScreenWidth = 1;
constexpr int kBesideGap = 8;  // pixels between the window and the dialog

// Where the loaded dialog stands beside the current window (the preview's), level with its client
// area's top: right of it where the screen has room, else left of it, else at the screen's right
// edge; centred over the preview, it covered the phase axis.
void placeBesideCurrentWindow(int& x, int& y) {
  const int width = WDialogInfo(kDialogWidth);
  const int clientX = WindowQuery(kClientX);
  const int right = clientX + WindowQuery(kClientWidth) + (clientX - WindowQuery(kFrameX));
  const int left = WindowQuery(kFrameX);
  const int screen = WScreenQuery(kScreenWidth);
  y = std::max(WindowQuery(kClientY), 0);
  if (right + kBesideGap + width <= screen) {
    x = right + kBesideGap;
  } else if (left - kBesideGap - width >= 0) {
    x = left - kBesideGap - width;
  } else {
    x = std::max(screen - width, 0);
  }
}

}  // namespace

std::string_view mtRotationCaption(int rotation) {
  return kMtRotationCaptions[static_cast<std::size_t>(presetPlace(rotation) - 1)];
}

bool ChooseMtRotation(int& rotation) {
  if (nobodyWatches()) {
    tellAnswerTaken("Dialog 132 \"Choose MT Rotation\"", mtRotationCaption(rotation));
    rotation = presetPlace(rotation);
    return true;
  }
  WDialogLoad(kMtRotationDialog);
  WDialogPutRadioButton(kMtRotationFirstButton + presetPlace(rotation) - 1);
  WDialogShow(-1, -1, 0, kDialogModal);
  const bool chosen = WDialogInfo(1) == kDialogButtonOk;
  if (chosen) readMtRotation(rotation);
  WDialogHide();
  WDialogUnload();
  return chosen;
}

bool chooseMtRotationBesidePreview(int& rotation, FunctionRef<void()> redraw) {
  const ReportingKept reporting{EvFieldChange, EvButton};
  WDialogLoad(kMtRotationDialog);
  const bool remembered = rotation >= 1 && rotation <= kMtRotationChoices;
  WDialogPutRadioButton(kMtRotationFirstButton + (remembered ? rotation - 1 : 0));
  int x = -1, y = -1;
  placeBesideCurrentWindow(x, y);
  WDialogShow(x, y, 0, kDialogSemiModeless);
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
  bool chosen = false;
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    if (kind == EvExpose || kind == EvResize) {
      redraw();
      continue;
    }
    if (event.Window != kMtRotationDialog) continue;
    WDialogSelect(kMtRotationDialog);
    if (kind == EvFieldChange) {
      readMtRotation(rotation);
    } else if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      readMtRotation(rotation);
      chosen = true;
      break;
    } else if ((kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose) {
      break;
    }
  }
  WDialogSelect(kMtRotationDialog);
  WDialogHide();
  WDialogUnload();
  return chosen;
}

}  // namespace orva
