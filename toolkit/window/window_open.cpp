// The frames of the toolkit's windows (see window_frames.h), and the window routines that need no
// layer above the window layer.

#include "platform/qt/gui_application.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/root_status_line.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kErrorParentCombined = 1046;
constexpr int kErrorInvalidIcon = 1015;
constexpr int kErrorParentHidden = 1016;
// Sizes left open are this share of the screen (percent), or of the parent's client area
// (relative units) for a window inside it.
constexpr int kDefaultScreenPercent = 80;
constexpr int kDefaultRelativeSize = 8000;

// Integer arithmetic rounds down: a screen height of 1080 gives 1080 * 80 / 100 = 864.
int defaultScreenSize(int screenSize) { return screenSize * kDefaultScreenPercent / 100; }

// Translates the flag bits both openers share. Ties to a parent are left out, because they need
// the parent's native window; openChildFrame adds them afterwards.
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
  // The caller must have stored the native window in the slot already, since it is dereferenced
  // here without a test.
  WindowSlot& slot = windowSlot(number);
  platform::NativeWindow& window = *slot.native;
  // A window inside a parent gets no menu bar, even when a menu id is given. menuId is set only
  // after a successful load, so it never names a menu the slot does not hold.
  if (menu != 0 && (flags & kWindowInsideParent) == 0) {
    slot.menu = YYMenuLoad(menu);
    if (slot.menu != nullptr) {
      window.setMenu(slot.menu.get());
      slot.menuId = menu;
    }
  }
  // The index doubles as the side number, in the order of ToolbarIds: 0 top, 1 left, 2 right, 3
  // bottom.
  for (int side = 0; side < static_cast<int>(toolbars.size()); ++side) {
    if (toolbars[static_cast<std::size_t>(side)] != 0) YYToolbarCreate(toolbars[static_cast<std::size_t>(side)], number, side);
  }
  // The status bar starts as one sunken part that stretches over the full width (-1). The slot
  // records this even when the window has no status bar.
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
  // Hidden wins over maximised: a window opened with both flags is neither shown nor maximised
  // here.
  if (!slot.hiddenAtOpen) {
    window.setState((flags & kWindowMaximised) != 0 ? platform::kStateMaximised : platform::kStateNormal);
    window.activate();
  }
  // Bars and borders may settle their sizes when first shown: the frame is placed again then.
  platform::processPendingEvents();
  // Only a frame in the normal state is placed again; a maximised or hidden one keeps what it has.
  if (window.state() == platform::kStateNormal) {
    placeFrame();
    platform::processPendingEvents();
  }
  // The sizes Qt settles while the window is made and shown are no resize the program must hear
  // of, and its first display is no expose.
  dropWindowEvents(number);
}

// Installed by openRootFrame and taken out by closeAllWindowFrames, so it is in use only while the
// toolkit has its windows.
void paintWhileWaiting() { platform::processPendingEvents(); }

}  // namespace

// Opens window 0 and makes it both current and active. If the root is already open it returns
// false and changes nothing. The first size is not passed to YYDeviceResize here; reportFirstSize
// does that as a separate step.
bool openRootFrame(int flags, int x, int y, int width, int height, int menu, const ToolbarIds& toolbars,
                   std::string_view title, int background) {
  WindowTable& table = windowTable();
  if (table.rootOpen) return false;
  // The GUI application has to exist before the screen can be asked for its size.
  platform::ensureGuiApplication();
  resetEventState();
  const platform::ScreenInfo screen = platform::primaryScreen();
  // Zero counts as open as well as negative values: on a screen of 1920 x 1080 the client area
  // becomes 1536 x 864.
  if (width <= 0) width = defaultScreenSize(screen.width);
  if (height <= 0) height = defaultScreenSize(screen.height);
  WindowSlot& slot = windowSlot(kRootWindow);
  slot.native = platform::NativeWindow::create(frameOptions(kRootWindow, flags, title, background));
  if (slot.native == nullptr) {
    // Without its root window the program cannot go on; it ends with status 1, never with the
    // status of success.
    YYFatalBox("Strandoveil Window", "Failed to create window - aborting.");
    YYExitProcess(1);
  }
  slot.flags = flags;
  slot.background = background;
  furnish(kRootWindow, flags, menu, toolbars, x, y, width, height, screen.width, screen.height);
  table.rootOpen = true;
  table.current = kRootWindow;
  table.activeWindow = kRootWindow;
  // Read back after furnish, because the size asked for need not be the size obtained, for
  // instance when the window opens maximised.
  table.currentWidth = slot.native->clientWidth();
  table.currentHeight = slot.native->clientHeight();
  setErrorStatusLine(showInRootStatusLine);
  setPaintWhileWaiting(paintWhileWaiting);
  return true;
}

// The window must be open. Device type 1 stands for a window.
void reportFirstSize(int window) {
  const platform::NativeWindow& native = *windowSlot(window).native;
  YYDeviceResize(1, window, native.clientWidth(), native.clientHeight());
}

void closeAllWindowFrames() {
  WindowTable& table = windowTable();
  // Counting down closes the root window last, after all the child windows.
  for (int n = kLastWindow; n >= kRootWindow; --n) {
    if (windowIsOpen(n)) closeWindowFrame(n);
  }
  // The table goes back to its starting values, so that openRootFrame can run again; it refuses as
  // long as rootOpen is set.
  table.rootOpen = false;
  table.current = kRootWindow;
  table.activeWindow = kRootWindow;
  table.currentWidth = table.currentHeight = 0;
  table.globalCursor = -1;
  setPaintWhileWaiting(nullptr);
  releaseMenuState();
  resetEventState();
}

// Opens a child under the lowest free number and returns that number, or -1 on failure. The new
// window may become the active one, but the current window stays as it was until YYWINSEL is
// called.
int openChildFrame(int flags, int x, int y, int width, int height, int menu, const ToolbarIds& toolbars,
                   std::string_view title, int parent, int colour) {
  int number = -1;
  // Numbers are reused: with 1, 2 and 3 open, closing 2 makes the next child number 2 again.
  for (int n = 1; n <= kLastWindow && number < 0; ++n) {
    if (!windowIsOpen(n)) number = n;
  }
  if (number < 0) return -1;  // all fifty in use: no report
  const bool inside = (flags & kWindowInsideParent) != 0;
  int areaWidth = 0;
  int areaHeight = 0;
  // The parent is checked before any slot is touched, so a refusal leaves the table unchanged. It
  // must be proved open first, because the next two checks read its slot.
  if (inside) {
    if (!windowIsOpen(parent)) {
      WErrorReport(kErrorInvalidWindow, "WindowOpenChild");
      return -1;
    }
    if (windowSlot(parent).native->state() == platform::kStateHidden) {
      WErrorReport(kErrorParentHidden, "WindowOpenChild");
      return -1;
    }
    // A combined dialog fills the parent's whole client area, which leaves no place for a child
    // window.
    if (windowHasCombinedDialog(parent)) {
      WErrorReport(kErrorParentCombined, "WindowOpenChild");
      return -1;
    }
    areaWidth = windowSlot(parent).native->clientWidth();
    areaHeight = windowSlot(parent).native->clientHeight();
    // Sizes scale with the full extent, positions with the extent less one. In a parent 800 pixels
    // wide, kRelativeUnits as width gives 800, and as x gives 799, the last column. An absent
    // position becomes -1, which furnish reads as centred.
    width = areaWidth * (width == kAbsent ? kDefaultRelativeSize : width) / kRelativeUnits;
    height = areaHeight * (height == kAbsent ? kDefaultRelativeSize : height) / kRelativeUnits;
    x = x == kAbsent ? -1 : (areaWidth - 1) * x / kRelativeUnits;
    y = y == kAbsent ? -1 : (areaHeight - 1) * y / kRelativeUnits;
  } else {
    platform::ensureGuiApplication();
    const platform::ScreenInfo screen = platform::primaryScreen();
    areaWidth = screen.width;
    areaHeight = screen.height;
    // Outside a parent the values are screen pixels and need no conversion.
    if (width == kAbsent || width < 1) width = defaultScreenSize(screen.width);
    if (height == kAbsent || height < 1) height = defaultScreenSize(screen.height);
    if (x == kAbsent) x = -1;
    if (y == kAbsent) y = -1;
  }
  // A closed parent is no error for an owned window: it simply opens without an owner, whereas a
  // window inside a parent is refused.
  const bool owned = (flags & kWindowOwned) != 0 && windowIsOpen(parent);
  platform::NativeWindow::Options options = frameOptions(number, flags, title, colour);
  if (inside) options.insideOf = windowSlot(parent).native.get();
  if (owned) options.owner = windowSlot(parent).native.get();
  WindowSlot& slot = windowSlot(number);
  slot.native = platform::NativeWindow::create(options);
  if (slot.native == nullptr) {
    // Emptying the slot keeps the number free for the next attempt.
    slot = WindowSlot{};
    return -1;
  }
  slot.flags = flags;
  // windowDependants follows this field, so it is set only where a real tie to the parent exists.
  slot.parent = (inside || owned) ? parent : -1;
  slot.background = colour;
  // Noted before the new window is shown and takes over as the active one below.
  slot.returnWindow = windowTable().activeWindow;
  furnish(number, flags, menu, toolbars, x, y, width, height, areaWidth, areaHeight);
  if ((flags & kWindowHidden) == 0) windowTable().activeWindow = number;
  return number;
}

// Finds direct and indirect dependants breadth first, using the result itself as the queue. If 2
// and 3 belong to 1, and 4 belongs to 2, then for n = 1 the first round finds 2 and 3, the round
// for 2 adds 4, and the rounds for 3 and 4 add nothing. Owners come before their dependants, so
// reading the list backwards meets the innermost windows first.
std::vector<int> windowDependants(int n) {
  std::vector<int> found;
  for (std::size_t k = 0; k <= found.size(); ++k) {
    const int owner = k == 0 ? n : found[k - 1];
    for (int w = 1; w <= kLastWindow; ++w) {
      // Each window has a single parent field, so none is found twice; leaving out n stops the
      // search from coming back to its start.
      if (w != n && windowIsOpen(w) && windowSlot(w).parent == owner) found.push_back(w);
    }
  }
  return found;
}

// Closes one frame only; windows that depend on n are not closed with it, and windowDependants
// lists them.
void closeWindowFrame(int n) {
  WindowSlot& slot = windowSlot(n);
  // The procedure has to go first, as its destroy expects the window still to stand.
  if (slot.procedure != nullptr) {
    slot.procedure->destroy();
    slot.procedure.reset();
  }
  // Copied before the slot is emptied. Windows that would return to n inherit its own return
  // window, as when a link is taken out of a chain: if 3 returns to 2 and 2 to 1, closing 2 makes
  // 3 return to 1.
  const int returnWindow = slot.returnWindow;
  for (int w = 0; w <= kLastWindow; ++w) {
    if (windowIsOpen(w) && windowSlot(w).returnWindow == n) windowSlot(w).returnWindow = returnWindow;
  }
  // Assigning an empty slot releases what the old one owned. Members are assigned in the order of
  // declaration, so the native window goes before the menu it was given by plain pointer.
  slot = WindowSlot{};
  // Done last, so that events still queued under this number do not reach a later window that
  // reuses it.
  dropWindowEvents(n);
  if (windowTable().activeWindow == n) windowTable().activeWindow = kRootWindow;
}

bool windowHasCombinedDialog(int window) { return windowIsOpen(window) && windowSlot(window).combinedDialog != nullptr; }

// Counts only windows directly inside n: owned windows and those nested deeper are dependants too,
// but do not match the test.
bool hasWindowsInside(int n) {
  const std::vector<int> dependants = windowDependants(n);
  return std::any_of(dependants.begin(), dependants.end(), [n](int d) {
    return windowSlot(d).parent == n && (windowSlot(d).flags & kWindowInsideParent) != 0;
  });
}

void fitCombinedDialog(int window, int width, int height) {
  if (!windowHasCombinedDialog(window)) return;
  platform::NativeDialog& dialog = *windowSlot(window).combinedDialog;
  dialog.move(0, 0);
  dialog.resizeClient(width, height);
}

// Selects the window in the table without activating it on the screen; YYFocusWindow does that. A
// number that is not open is reported and the selection stays.
void YYWINSEL(int window, int /*quiet*/) {
  if (!windowIsOpen(window)) {
    WErrorReport(kErrorInvalidWindow, "YYWINSEL");
    return;
  }
  WindowTable& table = windowTable();
  table.current = window;
  // These copies are the base for the relative units of YYRelToPixels, YYPixelsToRel and
  // WindowStatusParts, so they must change together with current.
  table.currentWidth = windowSlot(window).native->clientWidth();
  table.currentHeight = windowSlot(window).native->clientHeight();
  YYDeviceResize(1, window, table.currentWidth, table.currentHeight);
}

// Either handle of a window leads to its number. Null is turned away first, so it can never match
// a window whose handle is null.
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
  // The title is set before the icon is looked up, so a bad icon still leaves the new title in
  // place.
  if (title) window.setTitle(trimmedText(*title));
  if (!icon || *icon < 0) return;
  // Icon 0 looks up "icon1", while 7 looks up "7". A missing image and one the window does not
  // accept give the same error.
  const std::optional<std::string_view> image = iconImage(*icon == 0 ? std::string("icon1") : std::to_string(*icon));
  if (!image || !window.setIcon(*image)) WErrorReport(kErrorInvalidIcon, "WindowTitle");
}

// Moves the focus but not the current window, so drawing and queries stay where they were.
void YYFocusWindow(int window) {
  if (!windowIsOpen(window)) return;
  windowSlot(window).native->activate();
  windowTable().activeWindow = window;
}

void YYClientOrigin(int window, int /*ignored1*/, int /*ignored2*/, int& x, int& y) {
  // A negative number means the active window, which may differ from the current one.
  const int n = window < 0 ? windowTable().activeWindow : window;
  if (!windowIsOpen(n)) {
    x = y = 0;
    return;
  }
  x = windowSlot(n).native->clientScreenX();
  y = windowSlot(n).native->clientScreenY();
}

}  // namespace orva
