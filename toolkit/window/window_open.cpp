// Opening, closing and choosing the toolkit's windows.

#include "platform/qt/gui_application.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/combined_dialog.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/graphics/window_text.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kErrorInvalidWindow = 1003;
constexpr int kErrorParentCombined = 1046;
constexpr int kErrorInvalidIcon = 1015;
constexpr int kErrorParentHidden = 1016;
// Sizes left open are this share of the screen (percent), or of the parent's client area
// (relative units) for a window inside it.
constexpr int kDefaultScreenPercent = 80;
constexpr int kDefaultRelativeSize = 8000;
constexpr int kRelativeUnits = 9999;

int defaultScreenSize(int screenSize) { return screenSize * kDefaultScreenPercent / 100; }

// The display's colour count as the graphics layer keeps it: on a 256-colour display the palette
// size asked for (16, 32, 64 or 128, else 16); 0 on any other display.
int windowColourCount(int paletteSize) {
  if (toolkitState().colourCount != 256) return 0;
  const bool usable = paletteSize == 16 || paletteSize == 32 || paletteSize == 64 || paletteSize == 128;
  return usable ? paletteSize : kDefaultPaletteSize;
}

platform::NativeWindow::Options frameOptions(int number, int flags, std::string_view title, int background) {
  platform::NativeWindow::Options options;
  options.tag = number;
  options.title = std::string(trimmedText(title));
  options.systemMenu = (flags & kWindowSystemMenu) != 0;
  options.minimiseBox = (flags & kWindowMinimiseBox) != 0;
  options.maximiseBox = (flags & kWindowMaximiseBox) != 0;
  options.fixedSize = (flags & kWindowFixedSize) != 0;
  options.alwaysOnTop = (flags & kWindowOnTop) != 0;
  options.toolWindow = (flags & kWindowTool) != 0;
  options.background = background;
  return options;
}

// Menu, toolbars, status bar, size and position, then the window is shown as its flags say.
// x or y below 0 centres the frame in the area of areaWidth x areaHeight.
void furnish(int number, int flags, int menu, const ToolbarIds& toolbars, int x, int y, int width, int height,
             int areaWidth, int areaHeight) {
  WindowSlot& slot = windowSlot(number);
  platform::NativeWindow& window = *slot.native;
  if (menu != 0 && (flags & kWindowInsideParent) == 0) {
    slot.menu = YYMenuLoad(menu);
    if (slot.menu != nullptr) {
      window.setMenu(slot.menu.get());
      slot.menuId = menu;
    }
  }
  for (int side = 0; side < static_cast<int>(toolbars.size()); ++side) {
    if (toolbars[static_cast<std::size_t>(side)] != 0) YYToolbarCreate(toolbars[static_cast<std::size_t>(side)], number, side);
  }
  slot.partCount = 1;
  slot.partWidths.fill(0);
  slot.partStyles.fill(kPartSunken);
  slot.partWidths[0] = -1;
  if ((flags & kWindowStatusBar) != 0) window.createStatusBar();
  // A centred frame is centred by its outer size, known once the client area has its size.
  const auto placeFrame = [&window, x, y, width, height, areaWidth, areaHeight] {
    window.place(std::max(x, 0), std::max(y, 0), width, height);
    window.place(x < 0 ? (areaWidth - window.frameWidth()) / 2 : x, y < 0 ? (areaHeight - window.frameHeight()) / 2 : y,
                 width, height);
  };
  placeFrame();
  slot.hiddenAtOpen = (flags & kWindowHidden) != 0;
  if (!slot.hiddenAtOpen) {
    window.setState((flags & kWindowMaximised) != 0 ? platform::kStateMaximised : platform::kStateNormal);
    window.activate();
  }
  // Bars and borders may settle their sizes when first shown: the frame is placed again then.
  platform::processPendingEvents();
  if (window.state() == platform::kStateNormal) {
    placeFrame();
    platform::processPendingEvents();
  }
  // The sizes Qt settles while the window is made and shown are no resize the program must hear
  // of, and its first display is no expose.
  dropWindowEvents(number);
}

// Windows inside or owned by window n, at any depth, the deepest last.
std::vector<int> dependants(int n) {
  std::vector<int> found;
  for (std::size_t k = 0; k <= found.size(); ++k) {
    const int owner = k == 0 ? n : found[k - 1];
    for (int w = 1; w <= kLastWindow; ++w) {
      if (w != n && windowIsOpen(w) && windowSlot(w).parent == owner) found.push_back(w);
    }
  }
  return found;
}

void destroyWindow(int n) {
  // The dialogs inside the window go first (with the root window, every dialog).
  releaseDialogsOfWindow(n);
  WindowSlot& slot = windowSlot(n);
  const int returnWindow = slot.returnWindow;
  for (int w = 0; w <= kLastWindow; ++w) {
    if (windowIsOpen(w) && windowSlot(w).returnWindow == n) windowSlot(w).returnWindow = returnWindow;
  }
  slot = WindowSlot{};
  dropWindowEvents(n);
  if (windowTable().activeWindow == n) windowTable().activeWindow = kRootWindow;
}

void paintWhileWaiting() { platform::processPendingEvents(); }

// A new window's client size goes to the graphics layer as a change of size made outside any
// switch of windows (as the system reports a window's size when it first shows it), so that the
// clip rectangle and the text's reference sizes follow the window when it is the destination.
void reportFirstSize(int window) {
  const platform::NativeWindow& native = *windowSlot(window).native;
  YYDeviceResize(1, window, native.clientWidth(), native.clientHeight());
}

}  // namespace

void WindowOpen(int flags, int x, int y, int width, int height, int menu, ToolbarIds toolbars, int dialog,
                std::string_view title, int paletteSize, int background) {
  WindowTable& table = windowTable();
  if (table.rootOpen) return;
  platform::ensureGuiApplication();
  resetEventState();
  const platform::ScreenInfo screen = platform::primaryScreen();
  if (width <= 0) width = defaultScreenSize(screen.width);
  if (height <= 0) height = defaultScreenSize(screen.height);
  WindowSlot& slot = windowSlot(kRootWindow);
  slot.native = platform::NativeWindow::create(frameOptions(kRootWindow, flags, title, background));
  if (slot.native == nullptr) {
    // Without its root window the program cannot go on; it ends with status 1, never with the
    // status of success.
    YYFatalBox("Strandoveil Window", "Failed to create window - aborting.");
    std::exit(1);
  }
  slot.flags = flags;
  slot.background = background;
  furnish(kRootWindow, flags, menu, toolbars, x, y, width, height, screen.width, screen.height);
  table.rootOpen = true;
  table.current = kRootWindow;
  table.activeWindow = kRootWindow;
  table.currentWidth = slot.native->clientWidth();
  table.currentHeight = slot.native->clientHeight();
  graphicsState().windowColours = windowColourCount(paletteSize);
  YYPaletteInit();
  IGrInitState();
  reportFirstSize(kRootWindow);
  openWindowText();
  setPaintWhileWaiting(paintWhileWaiting);
  combineDialogWithWindow(kRootWindow, dialog, (flags & kWindowHidden) != 0, "WindowOpen");
}

void WindowOpenRecord(const WindowDescription& description, int paletteSize) {
  WindowOpen(description.Flags, description.X, description.Y, description.Width, description.Height,
             description.MenuId, {}, 0, std::string_view(description.Caption), paletteSize == 0 ? kDefaultPaletteSize : paletteSize);
}

void WindowShutdown() {
  WindowTable& table = windowTable();
  releaseDialogsOfWindow(kRootWindow);
  for (int n = kLastWindow; n >= kRootWindow; --n) {
    if (windowIsOpen(n)) destroyWindow(n);
  }
  table.rootOpen = false;
  table.current = kRootWindow;
  table.activeWindow = kRootWindow;
  table.currentWidth = table.currentHeight = 0;
  table.globalCursor = -1;
  setPaintWhileWaiting(nullptr);
  releaseMenuState();
  resetEventState();
}

void WindowOpenChild(int& child, int flags, int x, int y, int width, int height, int menu, ToolbarIds toolbars,
                     int dialog, std::string_view title, int parent, int colour) {
  child = -1;
  int number = -1;
  for (int n = 1; n <= kLastWindow && number < 0; ++n) {
    if (!windowIsOpen(n)) number = n;
  }
  if (number < 0) return;  // all fifty in use: no report
  const bool inside = (flags & kWindowInsideParent) != 0;
  int areaWidth = 0;
  int areaHeight = 0;
  if (inside) {
    if (!windowIsOpen(parent)) {
      WErrorReport(kErrorInvalidWindow, "WindowOpenChild");
      return;
    }
    if (windowSlot(parent).native->state() == platform::kStateHidden) {
      WErrorReport(kErrorParentHidden, "WindowOpenChild");
      return;
    }
    if (windowHasCombinedDialog(parent)) {
      WErrorReport(kErrorParentCombined, "WindowOpenChild");
      return;
    }
    areaWidth = windowSlot(parent).native->clientWidth();
    areaHeight = windowSlot(parent).native->clientHeight();
    width = areaWidth * (width == kAbsent ? kDefaultRelativeSize : width) / kRelativeUnits;
    height = areaHeight * (height == kAbsent ? kDefaultRelativeSize : height) / kRelativeUnits;
    x = x == kAbsent ? -1 : (areaWidth - 1) * x / kRelativeUnits;
    y = y == kAbsent ? -1 : (areaHeight - 1) * y / kRelativeUnits;
  } else {
    platform::ensureGuiApplication();
    const platform::ScreenInfo screen = platform::primaryScreen();
    areaWidth = screen.width;
    areaHeight = screen.height;
    if (width == kAbsent || width < 1) width = defaultScreenSize(screen.width);
    if (height == kAbsent || height < 1) height = defaultScreenSize(screen.height);
    if (x == kAbsent) x = -1;
    if (y == kAbsent) y = -1;
  }
  const bool owned = (flags & kWindowOwned) != 0 && windowIsOpen(parent);
  platform::NativeWindow::Options options = frameOptions(number, flags, title, colour);
  if (inside) options.insideOf = windowSlot(parent).native.get();
  if (owned) options.owner = windowSlot(parent).native.get();
  WindowSlot& slot = windowSlot(number);
  slot.native = platform::NativeWindow::create(options);
  if (slot.native == nullptr) {
    slot = WindowSlot{};
    return;
  }
  slot.flags = flags;
  slot.parent = (inside || owned) ? parent : -1;
  slot.background = colour;
  slot.returnWindow = windowTable().activeWindow;
  furnish(number, flags, menu, toolbars, x, y, width, height, areaWidth, areaHeight);
  if ((flags & kWindowHidden) == 0) windowTable().activeWindow = number;
  child = number;
  WindowChoose(number);
  reportFirstSize(number);
  combineDialogWithWindow(number, dialog, (flags & kWindowHidden) != 0, "WindowOpenChild");
}

void WindowCloseChild(int window) {
  if (window < 1 || !windowIsOpen(window)) {
    WErrorReport(kErrorInvalidWindow, "WindowCloseChild");
    return;
  }
  std::vector<int> closing = dependants(window);
  for (auto n = closing.rbegin(); n != closing.rend(); ++n) destroyWindow(*n);
  destroyWindow(window);
  if (!windowIsOpen(windowTable().current)) {
    windowSlot(windowTable().current).flags = -1;
    WindowChoose(kRootWindow);
  }
}

void WindowChoose(int window) {
  GraphicsState& graphics = graphicsState();
  graphics.selectingWindow = 1;
  if (graphics.destKind == kDestWindow && windowIsOpen(window)) graphics.destNumber = window;
  YYWINSEL(window, 0);
  graphics.selectingWindow = 0;
}

void YYWINSEL(int window, int /*quiet*/) {
  if (!windowIsOpen(window)) {
    WErrorReport(kErrorInvalidWindow, "YYWINSEL");
    return;
  }
  WindowTable& table = windowTable();
  table.current = window;
  table.currentWidth = windowSlot(window).native->clientWidth();
  table.currentHeight = windowSlot(window).native->clientHeight();
  YYDeviceResize(1, window, table.currentWidth, table.currentHeight);
}

int WindowNumber(const void* handle) {
  if (handle == nullptr) return -1;
  for (int n = kRootWindow; n <= kLastWindow; ++n) {
    if (windowIsOpen(n) && (windowSlot(n).native->frameHandle() == handle || windowSlot(n).native->clientHandle() == handle)) {
      return n;
    }
  }
  return -1;
}

void WindowTitle(std::optional<std::string_view> title, std::optional<int> icon) {
  const int current = windowTable().current;
  if (!windowIsOpen(current)) return;
  platform::NativeWindow& window = *windowSlot(current).native;
  if (title) window.setTitle(trimmedText(*title));
  if (!icon || *icon < 0) return;
  const std::optional<std::string_view> image = iconImage(*icon == 0 ? std::string("icon1") : std::to_string(*icon));
  if (!image || !window.setIcon(*image)) WErrorReport(kErrorInvalidIcon, "WindowTitle");
}

void WindowActivate(int window) {
  const int previous = toolkitErrors().lastErrorCode;
  toolkitErrors().lastErrorCode = 0;
  WindowChoose(window);
  if (toolkitErrors().lastErrorCode == kErrorInvalidWindow) return;
  toolkitErrors().lastErrorCode = previous;
  std::vector<int> chain{window};
  while (windowSlot(chain.back()).parent >= 0 && windowIsOpen(windowSlot(chain.back()).parent)) {
    chain.push_back(windowSlot(chain.back()).parent);
  }
  for (auto n = chain.rbegin(); n != chain.rend(); ++n) {
    platform::NativeWindow& native = *windowSlot(*n).native;
    if (native.state() == platform::kStateHidden || native.state() == platform::kStateMinimised) {
      native.setState(platform::kStateNormal);
    }
  }
  YYFocusWindow(window);
}

void YYFocusWindow(int window) {
  if (!windowIsOpen(window)) return;
  windowSlot(window).native->activate();
  windowTable().activeWindow = window;
}

void YYClientOrigin(int window, int /*ignored1*/, int /*ignored2*/, int& x, int& y) {
  const int n = window < 0 ? windowTable().activeWindow : window;
  if (!windowIsOpen(n)) {
    x = y = 0;
    return;
  }
  x = windowSlot(n).native->clientScreenX();
  y = windowSlot(n).native->clientScreenY();
}

}  // namespace orva
