/*
 * Shows a memory bitmap in a scrolling pane that fills the current window, and answers questions
 * about that view. One record per window number holds the pane, slot and mode; YYBitmapView fills
 * it, the pane's events mark it closed, and the queries read it through isViewer. Modal and
 * counted views also disable other windows, which are enabled again when the view ends.
 */
#include "toolkit/graphics/bitmap_viewer.h"

#include "platform/qt/gui_application.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr int kLastViewerWindow = 50;

// The range and open tests come first, so a record left behind by a window that has gone does not
// count as a viewer.
bool isViewer(int window) {
  if (window < 1 || window > kLastViewerWindow || !windowIsOpen(window)) return false;
  const BitmapViewerRecord& viewer = bitmapViewer(window);
  return viewer.slot >= 0 && !viewer.closed && viewer.pane != nullptr;
}

bool hasWindowsOfItsOwn(int window) {
  for (int n = 1; n <= kLastViewerWindow; ++n) {
    if (n != window && windowIsOpen(n) && windowSlot(n).parent == window) return true;
  }
  return false;
}

OwnerRef ownerOf(int window) { return OwnerRef{0, window}; }

// The view's events, posted for the window.
platform::ImagePaneEvents viewerEvents(int window) {
  platform::ImagePaneEvents events;
  events.mouse = [window](int button, int x, int y, bool doubleClick) {
    const platform::ImagePane& pane = *bitmapViewer(window).pane;
    int doubleClicks = 0;
    YYEventEnableGet(EvDoubleClick, doubleClicks);
    const int kind = doubleClick && doubleClicks != 0 ? EvDoubleClick : EvMouseDown;
    // The scroll offset is taken off, so the event holds a place in the visible part: x = 250 with
    // a scroll of 200 is posted as 50.
    WEventPost(kind, button, 0, packPosition(x - pane.scrollX(), y - pane.scrollY()), window);
  };
  events.scrolled = [window](int x, int y) { WEventPost(EvBitmapView, 0, x, y, window); };
  events.gone = [window] {
    BitmapViewerRecord& viewer = bitmapViewer(window);
    viewer.closed = true;
    // Only the counted mode is undone here; the modal one is undone in runModalView, so the
    // windows are not enabled twice for one disabling.
    if (viewer.mode == kViewerCounted) YYModalEnable(ownerOf(window), true);
  };
  return events;
}

// A window larger than the bitmap and its scroll bars is made that small.
void shrinkToBitmap(const platform::ImagePane& pane, const platform::Canvas& image) {
  const WindowTable& table = windowTable();
  // One bar size serves both directions. With bars of 16, a 300 by 200 bitmap in a 640 by 150
  // window gives 316 by 150: the window only ever shrinks.
  const int bars = pane.horizontalBarHeight();
  int width = std::min(table.currentWidth, image.width() + bars);
  int height = std::min(table.currentHeight, image.height() + bars);
  if (width == table.currentWidth && height == table.currentHeight) return;
  YYWindowPlace(kAbsent, kAbsent, width, height, -1);
}

// Mode 1: the other windows stay still until the window's close is asked (or the window goes).
void runModalView(int window) {
  // The reference outlives the window because the records are static, so the loop can go on
  // testing it after the pane has gone.
  const BitmapViewerRecord& viewer = bitmapViewer(window);
  while (isViewer(window) && !viewer.closed && !eventWaiting(EvClose, window)) platform::waitForEvents();
  YYModalEnable(ownerOf(window), true);
  const int owner = windowIsOpen(window) ? windowSlot(window).parent : -1;
  if (owner >= kRootWindow && windowIsOpen(owner)) WindowActivate(owner);
}

}  // namespace

// A window number out of range gets a spare record, cleared at each such call, so callers need no
// null test and nothing written there lasts.
BitmapViewerRecord& bitmapViewer(int window) {
  static std::array<BitmapViewerRecord, kLastViewerWindow + 1> viewers;
  static BitmapViewerRecord none;
  if (window < 1 || window > kLastViewerWindow) {
    none = BitmapViewerRecord{};
    return none;
  }
  return viewers[static_cast<std::size_t>(window)];
}

void YYBitmapView(int slot, int x, int y, int mode, int option, int& result) {
  result = 0;
  const int window = windowTable().current;
  if (window == kRootWindow) {
    result = 1;
    return;
  }
  platform::Canvas* image = bitmapSurface(slot);
  if (image == nullptr) {
    result = 2;
    return;
  }
  BitmapViewerRecord& viewer = bitmapViewer(window);
  // A window already viewing only changes its bitmap and position; the mode and option of the
  // first call stay in force, and no windows are disabled again.
  if (isViewer(window)) {
    viewer.slot = slot;
    viewer.pane->show(*image, std::max(x, 0), std::max(y, 0));
    return;
  }
  WindowSlot& frame = windowSlot(window);
  if (frame.combinedDialog != nullptr) {
    result = 4;
    return;
  }
  if (hasWindowsOfItsOwn(window)) {
    result = 9;
    return;
  }
  if (mode == kViewerModal && (frame.flags & kWindowInsideParent) != 0) {
    // Unlike the other codes, 5 does not end the call: the view is still opened, but modeless.
    result = 5;
    mode = kViewerModeless;
  }
  // Starts from a fresh record, so that nothing from an earlier, closed view in this window
  // carries over.
  viewer = BitmapViewerRecord{};
  viewer.pane = platform::createImagePane(*frame.native, viewerEvents(window));
  if (viewer.pane == nullptr) {
    result = 6;
    return;
  }
  viewer.slot = slot;
  viewer.mode = mode;
  viewer.option = option;
  if (mode == kViewerModal) frame.native->setMenu(nullptr);
  viewer.pane->show(*image, std::max(x, 0), std::max(y, 0));
  shrinkToBitmap(*viewer.pane, *image);
  // Modeless views are done here. A counted view disables the other windows and returns at once,
  // while a modal one stays in runModalView until it ends.
  if (mode != kViewerModal && mode != kViewerCounted) return;
  YYModalDisable(ownerOf(window), true);
  if (mode == kViewerModal) runModalView(window);
}

int YYBitmapViewerOf(int slot) {
  for (int window = 1; window <= kLastViewerWindow; ++window) {
    if (isViewer(window) && bitmapViewer(window).slot == slot) return window;
  }
  return 0;
}

void YYWindowScrollInfo(int window, int code, int& result) {
  result = 0;
  if (!isViewer(window)) return;
  const BitmapViewerRecord& viewer = bitmapViewer(window);
  const platform::ImagePane& pane = *viewer.pane;
  int width = 0, height = 0;
  YYBitmapSize(viewer.slot, width, height);
  switch (code) {
    case 3: result = width > 0 ? viewer.slot + 1 : 0; break;
    case 4: result = pane.scrollX(); break;
    case 5: result = pane.scrollY(); break;
    case 101: result = width; break;
    case 102: result = height; break;
    case 103:
      // The bitmap row at the lower edge of the view, counting the horizontal bar's height when
      // the range reaches the page width: 40 + 200 + 16 = 256.
      result = pane.scrollY() + pane.pageHeight() + (pane.rangeX() >= pane.pageWidth() ? pane.horizontalBarHeight() : 0);
      break;
    default: break;
  }
}

void YYScrolledPixelToUnits(float x, float y, float& xUnits, float& yUnits, int window) {
  int w = 0, h = 0, scroll = 0, bottom = 0;
  YYWindowScrollInfo(window, 101, w);
  YYWindowScrollInfo(window, 102, h);
  YYWindowScrollInfo(window, 4, scroll);
  YYWindowScrollInfo(window, 103, bottom);
  const GraphicsState& s = graphicsState();
  // A window that is no viewer reports 0 for its sizes, so its coordinates come back unchanged;
  // the test also prevents division by zero.
  if (w <= 0 || h <= 0 || s.areaWidth <= 0.0f || s.areaHeight <= 0.0f) {
    xUnits = x;
    yUnits = y;
    return;
  }
  const auto width = static_cast<float>(w);
  const auto height = static_cast<float>(h);
  // With a bitmap 800 wide, the area covering all of it, units 0 to 100 and a scroll of 200, x =
  // 100 gives 300 * 100 / 800 = 37.5.
  xUnits = s.unitsX0 + (static_cast<float>(scroll) - s.areaX0 * width + x) * (s.unitsX1 - s.unitsX0) / (width * s.areaWidth);
  // Here y counts upwards from the view's lower edge: in a bitmap 600 high with that edge at row
  // 400, y = 50 lies 250 above the bitmap's bottom.
  yUnits = s.unitsY0 +
           (height - static_cast<float>(bottom) - s.areaY0 * height + y) * (s.unitsY1 - s.unitsY0) / (height * s.areaHeight);
}

}  // namespace orva
