#pragma once
// The toolkit's windows by number: the root window 0 and child windows 1..50, each a frame with
// optional menu bar, toolbars and status bar around a client area that draws from a persistent
// image. Routines without a window number act on the current window.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orva {

// Option flags of root and child windows (sums of these).
enum WindowFlag : int {
  kWindowSystemMenu = 1,
  kWindowMinimiseBox = 2,
  kWindowMaximiseBox = 4,
  kWindowMaximised = 8,
  kWindowInsideParent = 16,  // children only: inside the parent's client area
  kWindowStatusBar = 32,
  kWindowFixedSize = 64,
  kWindowHidden = 128,
  kWindowOwned = 256,        // children only: a top-level window kept above its parent
  kWindowOnTop = 512,
  kWindowTool = 65536,       // children only: narrow caption, not on the task bar
};
inline constexpr int kDefaultWindowFlags = 7;
inline constexpr int kDefaultPaletteSize = 16;

// The record taken by WindowOpenRecord.
struct WindowDescription {
  std::int32_t Flags = kDefaultWindowFlags;
  std::int32_t X = -1;       // screen pixels of the frame's corner; negative: centred
  std::int32_t Y = -1;
  std::int32_t Width = 0;    // client pixels; 0 or negative: 80 % of the screen
  std::int32_t Height = 0;
  std::int32_t MenuId = 0;   // 0 none
  FixedText<80> Caption;
};

using ToolbarIds = std::array<int, 4>;  // top, left, right, bottom; 0 none

// WindowOpen, WindowOpenRecord, WindowShutdown, WindowOpenChild and WindowCloseChild are in
// toolkit/session/window_open.h, WindowChoose and WindowActivate in toolkit/graphics/destination.h:
// they set up what the layers above keep for a window.

// Makes window 0..50 the current window of the window layer (WindowChoose also makes it the
// drawing destination).
void YYWINSEL(int window, int quiet);
// The number of the window whose frame or client has the handle, else -1.
int WindowNumber(const void* handle);
// Caption (absent: kept) and icon (absent: kept; 0 the default icon "icon1"; else that icon).
void WindowTitle(std::optional<std::string_view> title, std::optional<int> icon = std::nullopt);
void YYFocusWindow(int window);

// Status bar of the current window: count parts of the widths (relative units of the client
// width, or pixels with bit 0 of the flag; -1 the one stretching part) and styles (0 none,
// 1 sunken, 2 raised; absent: sunken).
void WindowStatusParts(int count, const int* widths, const int* styles = nullptr, int pixelFlag = 0);
void YYStatusText(int part, std::string_view text);
// Puts the text without its trailing blanks into part 1..255 of the current window's status bar.
void WindowStatusText(int part, std::string_view text);

// Placement and queries of the current window.
void WindowChildSettings(int width = -999999, int height = -999999, int x = -999999, int y = -999999, int state = -1);
void YYWindowPlace(int x, int y, int& width, int& height, int state);
int WindowQuery(int code);
int WScreenQuery(int code);
int YYSystemColour(int code);
void YYRelToPixels(int rx, int ry, int& px, int& py);
void YYPixelsToRel(int px, int py, int& rx, int& ry);
void YYWindowRect(int selector, int& a, int& b, int& inside, int& parent);
void YYParentWindow(int& parent);
void YYDeviceClientSize(int deviceType, int device, int& width, int& height);
// Fills the rectangle (x1, y1)..(x2 + 2, y2 + 2), the far edges excluded, of the current window's
// client area. Colour: r + 256 g + 65536 b; -1 the background of the colour table; other
// negative values the window's own background (white when it has none).
void YYFillRect(int x1, int y1, int x2, int y2, int colour);
// The background colour of the toolkit's colour table (set by the graphics layer).
void setTableBackgroundColour(int rgb);

// Sets the mouse cursor (shape codes 0..11, others the program's cursor resources); scope 1 the
// current window only, 2 the toolkit's cursor, anything else clears every window's own cursor
// first. A negative shape does nothing.
void WCursorShape(int shape, int scope = 0);

// Screen pixels of the top-left corner of window n's client area.
void YYClientOrigin(int window, int ignored1, int ignored2, int& x, int& y);

}  // namespace orva
