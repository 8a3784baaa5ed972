// Recording a dialog's events (see dialog_event_post.h).

#include "toolkit/dialog/dialog_event_post.h"

#include "toolkit/window/event_queue.h"

namespace orva {

namespace {

constexpr int kMinimised = 1;
constexpr int kGraphicField = 1;  // origin of a dialog's graphic-field events

}  // namespace

// A switched-off kind returns before anything is read or changed, so previousGridCell does not
// advance for it either.
void WEventPost(int kind, int extra, int first, int second, DialogRecord& dialog) {
  if (!kindEnabled(kind)) return;
  PumpedEvent event;
  event.window = dialog.dialogId;
  event.time = postTime();
  switch (kind) {
    case EvButton:
      event.value1 = identifierOf(first);
      event.value2 = dialog.previousField;
      break;
    case EvFieldChange:
      event.value1 = dialog.previousField;
      event.value2 = dialog.currentField;
      event.origin = 0;
      event.pixelY = second;
      // Hands out the old cell, then remembers the new one. With previousGridCell 4 and second 7,
      // the event carries 4 and 7, and the next grid event starts from 7.
      if (extra == 1) {
        event.pixelX = dialog.previousGridCell;
        dialog.previousGridCell = second;
      }
      break;
    case EvTabChange:
      event.value1 = dialog.previousPage;
      event.value2 = dialog.currentPage;
      break;
    case kGraphicFieldKinds + EvMouseDown:
    case kGraphicFieldKinds + EvMouseUp:
    case kGraphicFieldKinds + EvMouseMove:
    case kGraphicFieldKinds + EvDoubleClick:
      // A move belongs to no button, so it carries -1.
      event.value1 = kind == kGraphicFieldKinds + EvMouseMove ? -1 : dialog.mouseButton;
      event.value2 = first;
      setEventPosition(event, second);
      break;
    case kGraphicFieldKinds + EvExpose: break;
    case kGraphicFieldKinds + EvResize:
      // Leaves without storing an event.
      if (first == kMinimised) return;
      event.value1 = lowHalf(second);
      event.value2 = highHalf(second);
      break;
    default: return;
  }
  // Graphic-field kinds are stored as the plain kind with the offset taken off; origin and field
  // then tell them apart from events of a window.
  event.kind = kind > kGraphicFieldKinds ? kind - kGraphicFieldKinds : kind;
  if (kind > kGraphicFieldKinds) {
    event.origin = kGraphicField;
    event.field = dialog.eventField;
  }
  storeEvent(event, kGraphicFieldSlot);
}

}  // namespace orva
