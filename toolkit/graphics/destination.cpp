/*
 * Switches drawing between windows, memory bitmaps, dialog fields and pictures, and keeps the
 * surface size in step with the chosen target. IGrSelect records the destination in the shared
 * GraphicsState, lets one helper per kind try the selection, and then either resizes and starts
 * the device or falls back to the current window. Window and field resizes come in through hooks
 * and end in resizeDrawingSurface, which ignores a target that is not the current destination.
 * connectToWindowLayer must run before those hooks can deliver anything.
 */
#include "toolkit/graphics/destination.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/field_surface.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/graphics/window_text.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/units.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <vector>

namespace orva {

namespace {

constexpr int kCurrentDialogInfo = 3;    // WDialogInfo code of the current dialog's identifier

// Result of one selection attempt. Selected stays false on every early return, which sends
// IGrSelect to its fallback. For a window the size stays 0 by 0, because IGrSelect does not use it
// there.
struct Surface {
  bool selected = false;
  int width = 0;
  int height = 0;
};

// WindowChoose returns nothing, so failure is read from the error code. The code is cleared first,
// or a window error left from earlier would look like a failure of this call; IGrSelect puts the
// saved code back on success.
Surface selectWindow(GraphicsState& state, std::optional<int> number) {
  state.destNumber = number.value_or(windowTable().current);
  state.destDialog = 0;
  toolkitErrors().lastErrorCode = 0;
  WindowChoose(state.destNumber);
  return {toolkitErrors().lastErrorCode != kErrorWindowHandle, 0, 0};
}

Surface selectBitmap(GraphicsState& state, std::optional<int> number) {
  state.destNumber = number.value_or(1);
  state.destDialog = 0;
  Surface surface;
  if (state.destNumber < 1 || state.destNumber > toolkitState().bitmapLimit) return surface;
  int error = 1;
  // Callers count bitmaps from 1 and this call counts from 0, so bitmap 1 is passed as 0. Error
  // starts at 1, so the selection counts as failed unless the call clears it.
  YYSelectBitmap(state.destNumber - 1, error, surface.width, surface.height);
  surface.selected = error == 0;
  return surface;
}

Surface selectDialogField(GraphicsState& state, std::optional<int> number) {
  Surface surface;
  const int dialog = WDialogInfo(kCurrentDialogInfo);
  // With no current dialog the selection fails before destNumber and destDialog are changed; the
  // fallback then overwrites both.
  if (dialog == 0) return surface;
  state.destNumber = number.value_or(0);
  state.destDialog = dialog;
  // The call takes the field by reference and reports failure by setting it to -1, so it works on
  // a copy and destNumber keeps the requested number.
  int field = state.destNumber;
  YYFieldSurface(field, surface.width, surface.height);
  surface.selected = field != -1;
  return surface;
}

Surface selectPicture(GraphicsState& state, std::optional<int> number) {
  state.destNumber = number.value_or(1);
  state.destDialog = 0;
  Surface surface;
  int error = 1;
  YYPictureSlotSelect(state.destNumber, error, surface.width, surface.height);
  surface.selected = error == 0;
  return surface;
}

// Uses the size stored in the window table, which YYWindowResized keeps current. The destination
// fields are set before the resize because resizeDrawingSurface ignores a kind and number that do
// not match them.
void fallBackToCurrentWindow(GraphicsState& state) {
  const WindowTable& table = windowTable();
  state.destKind = kDestWindow;
  state.destNumber = table.current;
  state.destDialog = 0;
  YYDeviceResize(kDestWindow, table.current, table.currentWidth, table.currentHeight);
  WErrorReport(kErrorDrawingSurface, "IGrSelect");
}

void userUnitsHook(int /*window*/, float x, float y, float& userX, float& userY) {
  userX = x;
  userY = y;
  YYDeviceToUnits(x, y, userX, userY);
}

}  // namespace

void IGrSelect(int kind, std::optional<int> number) {
  GraphicsState& state = graphicsState();
  const int wasRecording = state.recording;
  const int savedError = toolkitErrors().lastErrorCode;
  state.destKind = kind;
  // Cleared before the selection because choosing a recording picture sets it again. Clearing it
  // afterwards would send the picture's opcodes to the screen device.
  state.recording = 0;
  Surface surface;
  switch (kind) {
    case kDestWindow: surface = selectWindow(state, number); break;
    case kDestBitmap: surface = selectBitmap(state, number); break;
    case kDestDialogField: surface = selectDialogField(state, number); break;
    case kDestPicture: surface = selectPicture(state, number); break;
    default: break;
  }
  if (!surface.selected) {
    fallBackToCurrentWindow(state);
    return;
  }
  // A window is left out because its Surface carries no size; passing 0 by 0 on would shrink the
  // drawing surface to nothing.
  if (kind != kDestWindow) YYDeviceResize(kind, state.destNumber, surface.width, surface.height);
  toolkitErrors().lastErrorCode = savedError;
  YYDeviceDispatch(kOpStart);
  // Either side of the switch counts. Going from a recording picture to a window gives 0 now and 1
  // before, so the attributes are still sent; going from one window to another ends here.
  if (state.recording == 0 && wasRecording == 0) return;
  setRoutineName("IGrSelect");
  for (const int opcode : {kOpBegin, kOpPenWidth, kOpLineType, kOpReloadColours, kOpClip}) YYDeviceDispatch(opcode);
  if (state.selectingWindow != 0) YYDeviceDispatch(kOpFont);
}

void WindowChoose(int window) {
  GraphicsState& graphics = graphicsState();
  graphics.selectingWindow = 1;
  // The destination moves before YYWINSEL, so a resize of this window arriving during that call
  // passes the match in resizeDrawingSurface. The selectingWindow flag is up for the same span and
  // makes that resize rescale the text as well.
  if (graphics.destKind == kDestWindow && windowIsOpen(window)) graphics.destNumber = window;
  YYWINSEL(window, 0);
  graphics.selectingWindow = 0;
}

void WindowActivate(int window) {
  const int previous = toolkitErrors().lastErrorCode;
  toolkitErrors().lastErrorCode = 0;
  WindowChoose(window);
  // On a bad handle the error code is left standing for the caller. Otherwise the code from before
  // the call is restored.
  if (toolkitErrors().lastErrorCode == kErrorWindowHandle) return;
  toolkitErrors().lastErrorCode = previous;
  std::vector<int> chain{window};
  while (windowSlot(chain.back()).parent >= 0 && windowIsOpen(windowSlot(chain.back()).parent)) {
    chain.push_back(windowSlot(chain.back()).parent);
  }
  // The chain runs from the window outwards and is walked backwards, so containers are restored
  // before what they hold. For window 5 inside 3 inside 1 the chain is 5, 3, 1 and the order of
  // showing is 1, 3, 5.
  for (auto n = chain.rbegin(); n != chain.rend(); ++n) {
    platform::NativeWindow& native = *windowSlot(*n).native;
    if (native.state() == platform::kStateHidden || native.state() == platform::kStateMinimised) {
      native.setState(platform::kStateNormal);
    }
  }
  YYFocusWindow(window);
}

void resizeDrawingSurface(int kind, int number, int width, int height) {
  GraphicsState& state = graphicsState();
  if (kind != state.destKind || number != state.destNumber) return;
  deviceParams().code = -1;
  // Negative sizes count as 0. The new limits must be in place before IGrArea applies the area
  // again below.
  state.surfaceWidth = std::max(width, 0);
  state.surfaceHeight = std::max(height, 0);
  state.surfaceMaxX = static_cast<float>(state.surfaceWidth) - kSurfaceMargin;
  state.surfaceMaxY = static_cast<float>(state.surfaceHeight) - kSurfaceMargin;
  YYHardCopyGate(kOpBegin);
  state.refLock = 0;
  IGrArea(state.areaX0, state.areaY0, state.areaX1, state.areaY1);
  // Choosing a window skips the area's text rescale; text would then keep the cell of the window
  // chosen before (letter-spaced, off its ticks) until the window's first resize.
  if (state.selectingWindow != 0 && !textReferencesFollowSurface()) YYTextRescale();
}

void YYWindowResized(int window, int width, int height) {
  WindowTable& table = windowTable();
  if (window != table.current) return;
  table.currentWidth = width;
  table.currentHeight = height;
  YYWindowTextSize();
  YYDeviceResize(kDestWindow, window, width, height);
}

void YYChildResized(int window, int child, int width, int height) {
  const GraphicsState& state = graphicsState();
  // The dialog is compared here because resizeDrawingSurface sees only the kind and field number,
  // and two dialogs can use the same field number.
  if (state.destKind != kDestDialogField || state.destDialog != window || state.destNumber != child) return;
  YYWindowTextSize();
  YYDeviceResize(kDestDialogField, child, width, height);
}

void connectToWindowLayer() {
  setDeviceResizeHook(resizeDrawingSurface);
  setResizedHooks(YYWindowResized, YYChildResized);
  setUserUnitsHook(userUnitsHook);
}

}  // namespace orva
