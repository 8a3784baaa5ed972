// The mouse cursor over the client areas: each window's own, else the toolkit's.

#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva {

namespace {

// WCursorShape stores a shape code in the window table, then showCursors applies the outcome to
// the open windows, where codes from 12 up are looked up in the installed resources.
constexpr int kErrorInvalidTarget = 1097;
constexpr int kStandardShapes = 12;  // codes 0..11 are the system's cursors

void showCursor(platform::NativeWindow& window, int shape) {
  if (shape >= kStandardShapes) {
    const auto found = resources().cursors.find(shape);
    // An unknown code, or a bitmap without its file, leaves the window's cursor as it was.
    if (found == resources().cursors.end()) return;
    const std::optional<std::string_view> image = resourceFile(found->second.bitmap);
    if (image) window.setClientCursor(shape, *image, found->second.hotX, found->second.hotY);
    return;
  }
  window.setClientCursor(shape, {}, 0, 0);
}

void showCursors() {
  for (int n = kRootWindow; n <= kLastWindow; ++n) {
    if (!windowIsOpen(n)) continue;
    const int own = windowSlot(n).cursorShape;
    // Shape 0 is a valid code, so -1 marks a window without its own.
    showCursor(*windowSlot(n).native, own >= 0 ? own : windowTable().globalCursor);
  }
}

}  // namespace

void WCursorShape(int shape, int scope) {
  if (shape < 0) return;
  if (scope == 1) {
    const int current = windowTable().current;
    if (!windowIsOpen(current)) {
      WErrorReport(kErrorInvalidTarget, "WCursorShape");
      return;
    }
    windowSlot(current).cursorShape = shape;
    showCursors();
    return;
  }
  // Scope 2 keeps the windows' own shapes, so the new one shows just where none is set; other
  // values clear them first.
  if (scope != 2) {
    for (WindowSlot& slot : windowTable().slots) slot.cursorShape = -1;
  }
  windowTable().globalCursor = shape;
  showCursors();
}

}  // namespace orva
