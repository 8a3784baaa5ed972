// Completing an event's record from the words the pump handed over (see events.h).

#include "toolkit/window/event_queue.h"

namespace orva {

namespace {

void toUserUnits(int window, float x, float y, float& userX, float& userY) {
  if (eventState().userUnits != nullptr) {
    eventState().userUnits(window, x, y, userX, userY);
  } else {
    userX = x;
    userY = y;
  }
}

// The user units of a pixel's centre, y counted upwards from the bottom row of a client area of
// the given height.
void pixelToUserUnits(int window, int x, int y, int height, float& userX, float& userY) {
  toUserUnits(window, static_cast<float>(x) + 0.5F, static_cast<float>(height - 1 - y) + 0.5F, userX, userY);
}

}  // namespace

int pixelsToRelative(int p, int w) {
  if (w < 2) return 0;
  return static_cast<int>((2LL * p + 1) * kRelativeUnits / (2LL * w));
}

int relativeToPixels(int r, int w) { return static_cast<int>(static_cast<long long>(w - 1) * r / kRelativeUnits); }

void WEventFinish(int kind, EventRecord& record) {
  record.RelativeX = record.PixelX;
  record.RelativeY = record.PixelY;
  if (kind == EvExpose || kind == EvResize) {
    record.PixelWidth = record.Value1;
    record.PixelHeight = record.Value2;
  }
  if (kind == EvBitmapView) {
    record.RelativeX = record.RelativeY = 0;
    return;
  }
  // Positions are converted for the client areas of windows; a graphic field's stay in pixels.
  const int window = record.Window;
  if (record.Origin != 0 || !windowIsOpen(window)) return;
  const int width = windowSlot(window).native->clientWidth();
  const int height = windowSlot(window).native->clientHeight();
  switch (kind) {
    case EvKey:
    case EvMouseDown:
    case EvMouseUp:
    case EvMouseMove:
    case EvDoubleClick:
      pixelToUserUnits(window, record.PixelX, record.PixelY, height, record.UserX, record.UserY);
      record.RelativeX = pixelsToRelative(record.PixelX, width);
      record.RelativeY = pixelsToRelative(record.PixelY, height);
      return;
    case EvExpose: {
      const int x = record.PixelX;
      const int y = record.PixelY;
      pixelToUserUnits(window, x, y, height, record.UserX, record.UserY);
      toUserUnits(window, static_cast<float>(record.PixelWidth) + 0.5F, static_cast<float>(record.PixelHeight) + 0.5F,
                  record.ExposeWidth, record.ExposeHeight);
      record.RelativeX = pixelsToRelative(x, width);
      record.RelativeY = pixelsToRelative(y, height);
      record.Value1 = pixelsToRelative(x + record.PixelWidth - 1, width) - record.RelativeX;
      record.Value2 = pixelsToRelative(y + record.PixelHeight - 1, height) - record.RelativeY;
      return;
    }
    default: return;
  }
}

}  // namespace orva
