// Placement and queries of the current window, the screen, and conversions of positions.

#include "platform/qt/gui_application.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include "toolkit/core/screen_facts.h"

#include <algorithm>
#include <iterator>

namespace orva {

namespace {

// White until setTableBackgroundColour is called; YYFillRect reads it for colour -1.
int& tableBackground() {
  static int colour = 0xFFFFFF;
  return colour;
}

// The Windows system colours as a light desktop shows them (r + 256 g + 65536 b), codes 6..26.
constexpr int kWindowText = 0x000000, kWindowBackground = 0xFFFFFF, kButtonFace = 0xF0F0F0,
              kHighlight = 0xD77800, kHighlightText = 0xFFFFFF, kButtonHighlight = 0xFFFFFF,
              kLight = 0xE3E3E3, kDarkShadow = 0x696969, kShadow = 0xA0A0A0, kTipText = 0x000000,
              kTipBackground = 0xE1FFFF, kGreyText = 0x6D6D6D;
constexpr int kFirstSystemColour = 6;
// Indexed by code less 6, so the order is fixed: code 9 takes entry 3, the button face 0xF0F0F0.
constexpr int kSystemColours[] = {kWindowText,    kWindowBackground, kWindowText,   kButtonFace,   kHighlightText,
                                  kHighlight,     kWindowText,       kWindowBackground, kWindowBackground,
                                  kHighlightText, kHighlight,        kButtonHighlight, kLight,   kDarkShadow,
                                  kShadow,        kTipText,          kTipBackground, kGreyText, kDarkShadow,
                                  kWindowText,    kButtonFace};

// Gives nullptr when the current window is not open, which the routines below test before they use
// it.
platform::NativeWindow* currentNative() { return openNativeWindow(windowTable().current); }

bool insideParent(int n) { return windowIsOpen(n) && (windowSlot(n).flags & kWindowInsideParent) != 0; }

// A position inside the parent's client area in relative units of that area.
int parentRelative(int n, int pixels, bool vertical) {
  // Call this only when insideParent(n) holds; otherwise the parent number may be -1, which is no
  // slot.
  const platform::NativeWindow& parent = *windowSlot(windowSlot(n).parent).native;
  return pixelsToRelative(pixels, vertical ? parent.clientHeight() : parent.clientWidth());
}

}  // namespace

void setTableBackgroundColour(int rgb) { tableBackground() = rgb; }

// Takes relative units of the parent for a window inside one, and pixels for any other. Absent
// values pass through unconverted, so that YYWindowPlace can fill them in.
void WindowChildSettings(int width, int height, int x, int y, int state) {
  const int current = windowTable().current;
  platform::NativeWindow* window = currentNative();
  if (window == nullptr) return;
  if (insideParent(current)) {
    const platform::NativeWindow& parent = *windowSlot(windowSlot(current).parent).native;
    const int parentWidth = parent.clientWidth();
    const int parentHeight = parent.clientHeight();
    // In a parent 800 pixels wide, x = 5000 gives 799 * 5000 / 9999 = 399, and width = 5000 gives
    // 800 * 5000 / 9999 = 400.
    if (x != kAbsent) x = (parentWidth - 1) * x / 9999;
    if (y != kAbsent) y = (parentHeight - 1) * y / 9999;
    if (width != kAbsent) width = parentWidth * width / 9999;
    if (height != kAbsent) height = parentHeight * height / 9999;
  }
  YYWindowPlace(x, y, width, height, state);
  // YYWindowPlace has replaced width and height with the client size actually reached, so the
  // table and the graphics layer get real pixels, not the request.
  windowTable().currentWidth = width;
  windowTable().currentHeight = height;
  YYDeviceResize(1, current, width, height);
}

// Places the current window and returns its resulting client size through width and height. The
// two are left untouched when no window is open.
void YYWindowPlace(int x, int y, int& width, int& height, int state) {
  platform::NativeWindow* window = currentNative();
  if (window == nullptr) return;
  // A state outside the known range means that the present one is kept.
  if (state < platform::kStateMinimised || state > platform::kStateHidden) state = window->state();
  // For a minimised or maximised window, absent values come from its normal geometry, not from
  // what is on the screen now.
  const bool normal = window->state() == platform::kStateNormal || window->state() == platform::kStateHidden;
  if (x == kAbsent) x = normal ? window->frameX() : window->normalFrameX();
  if (y == kAbsent) y = normal ? window->frameY() : window->normalFrameY();
  if (width == kAbsent) width = normal ? window->clientWidth() : window->normalClientWidth();
  if (height == kAbsent) height = normal ? window->clientHeight() : window->normalClientHeight();
  // Position and size are applied only when the window is to end up normal or hidden. A minimised
  // or maximised window is first brought back to normal, then placed, and hidden last if that was
  // asked for.
  if (state == platform::kStateNormal || state == platform::kStateHidden) {
    if (window->state() != platform::kStateHidden && window->state() != platform::kStateNormal) {
      window->setState(platform::kStateNormal);
    }
    window->place(x, y, width, height);
  }
  if (state != window->state()) window->setState(state);
  // The sizes this brings are no input: they wait for the next wait in the window's slot.
  platform::processPendingEvents();
  width = window->clientWidth();
  height = window->clientHeight();
}

int WindowQuery(int code) {
  const int current = windowTable().current;
  platform::NativeWindow* window = currentNative();
  // Codes 3 and 4 are answered even when the window is closed; an empty slot gives -1 as its
  // flags.
  if (code == 3) return windowSlot(current).flags;
  if (code == 4) return current;
  if (window == nullptr) return 0;
  const bool inside = insideParent(current);
  const bool normal = window->state() == platform::kStateNormal || window->state() == platform::kStateHidden;
  switch (code) {
    // Codes 1 and 2 return the size kept in the table, while the position codes below ask the
    // native window.
    case 1: return windowTable().currentWidth;
    case 2: return windowTable().currentHeight;
    case 5:
    case 13: {
      // The two codes differ for a maximised window: 5 gives the position it has now, 13 the one
      // it returns to. Code 13 uses the present position only for a normal or hidden window.
      const bool present = code == 5 ? window->state() != platform::kStateMinimised : normal;
      const int x = present ? window->frameX() : window->normalFrameX();
      return inside ? parentRelative(current, x, false) : x;
    }
    case 6:
    case 14: {
      const bool present = code == 6 ? window->state() != platform::kStateMinimised : normal;
      const int y = present ? window->frameY() : window->normalFrameY();
      return inside ? parentRelative(current, y, true) : y;
    }
    case 7: return window->clientScreenX();
    case 8: return window->clientScreenY();
    case 9: return window->state();
    case 10: return 0;
    case 11: return normal ? window->clientWidth() : window->normalClientWidth();
    case 12: return normal ? window->clientHeight() : window->normalClientHeight();
    default: return 0;
  }
}

int WScreenQuery(int code) {
  const platform::ScreenInfo screen = platform::primaryScreen();
  switch (code) {
    case 1: return screen.width;
    case 2: return screen.height;
    // Two to the power of the colour depth, so 8 bits give 256; the cap limits the shift on deeper
    // screens.
    case 3: return 1 << std::min(screen.depth, kMostColourBits);
    case 4:
    case 5: return 1;
    case 27: return 1;  // windows always draw from their own image, as with composition on
    default: return (code >= kFirstSystemColour && code <= 26) ? YYSystemColour(code) : 0;
  }
}

int YYSystemColour(int code) {
  // Codes outside 6..26 give 0, which is also the value of black, so the result alone does not
  // tell an unknown code.
  if (code < kFirstSystemColour || code >= kFirstSystemColour + static_cast<int>(std::size(kSystemColours))) return 0;
  return kSystemColours[code - kFirstSystemColour];
}

void YYRelToPixels(int rx, int ry, int& px, int& py) {
  // -1 marks an absent value and is passed on as it is, here and in the reverse conversion.
  px = rx == -1 ? -1 : relativeToPixels(rx, windowTable().currentWidth);
  py = ry == -1 ? -1 : relativeToPixels(ry, windowTable().currentHeight);
}

void YYPixelsToRel(int px, int py, int& rx, int& ry) {
  rx = px == -1 ? -1 : pixelsToRelative(px, windowTable().currentWidth);
  ry = py == -1 ? -1 : pixelsToRelative(py, windowTable().currentHeight);
}

void YYWindowRect(int selector, int& a, int& b, int& inside, int& parent) {
  const int current = windowTable().current;
  platform::NativeWindow* window = currentNative();
  // Cleared first, so that a bad selector or a closed window leaves zeros in all four.
  a = b = inside = parent = 0;
  if (window == nullptr || selector < 0 || selector > 1) return;
  const bool minimised = window->state() == platform::kStateMinimised;
  // Selector 0 gives the frame's position, 1 its outer size. Both stay in pixels even inside a
  // parent, unlike codes 5 and 6 of WindowQuery.
  if (selector == 0) {
    a = minimised ? window->normalFrameX() : window->frameX();
    b = minimised ? window->normalFrameY() : window->frameY();
  } else {
    a = window->frameWidth();
    b = window->frameHeight();
  }
  if (insideParent(current)) {
    // The parent may be window 0, so only the inside flag tells it from no parent.
    inside = 1;
    parent = windowSlot(current).parent;
  }
}

void YYParentWindow(int& parent) {
  const int current = windowTable().current;
  // An owned window also gives -1, though its slot does name a parent.
  parent = insideParent(current) ? windowSlot(current).parent : -1;
}

void YYDeviceClientSize(int deviceType, int device, int& width, int& height) {
  width = height = 0;
  // Only device type 1, a window, has a size here; other types give 0 x 0.
  if (deviceType != 1 || !windowIsOpen(device)) return;
  width = windowSlot(device).native->clientWidth();
  height = windowSlot(device).native->clientHeight();
}

void YYFillRect(int x1, int y1, int x2, int y2, int colour) {
  const int current = windowTable().current;
  platform::NativeWindow* window = currentNative();
  if (window == nullptr) return;
  // -1 must be tested before the other negative values, which select the window's own background.
  if (colour == -1) {
    colour = tableBackground();
  } else if (colour < 0) {
    colour = windowSlot(current).background < 0 ? 0xFFFFFF : windowSlot(current).background;
  }
  // As the system's rectangle without outline to (x2 + 2, y2 + 2): columns x1..x2, rows y1..y2.
  window->canvas().fillRect(x1, y1, x2, y2, colour);
  window->canvas().show();
}

}  // namespace orva
