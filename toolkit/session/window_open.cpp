// Opening and closing the toolkit's windows (see window_open.h).

#include "toolkit/session/window_open.h"

#include "toolkit/core/error_codes.h"
#include "platform/qt/gui_application.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/combined_dialog.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/editor/editor_create.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/graphics/window_text.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {


// The display's colour count as the graphics layer keeps it: on a 256-colour display the palette
// size asked for (16, 32, 64 or 128, else 16); 0 on any other display.
int windowColourCount(int paletteSize) {
  if (toolkitState().colourCount != 256) return 0;
  const bool usable = paletteSize == 16 || paletteSize == 32 || paletteSize == 64 || paletteSize == 128;
  return usable ? paletteSize : kDefaultPaletteSize;
}

// The layers above the window layer, joined to the layers below them (again: no change).
void joinLayers() {
  installModalBoxFrame();
  installGridFieldMaker();
  joinHardcopyLayer();
  joinPicturesLayer();
  setEditorWindowCloser(WindowCloseChild);
  // A program that ends without endToolkit (a bench's or a test's main) has it run at its exit,
  // before the static tables of windows and Qt's own objects go.
  platform::setGuiEndAtExit(endToolkit);
}

// The dialogs inside window n go first, then its frame (with the root window, every dialog).
void closeWindow(int n) {
  releaseDialogsOfWindow(n);
  closeWindowFrame(n);
}

}  // namespace

void WindowOpen(int flags, int x, int y, int width, int height, int menu, ToolbarIds toolbars, int dialog,
                std::string_view title, int paletteSize, int background) {
  if (!openRootFrame(flags, x, y, width, height, menu, toolbars, title, background)) return;
  joinLayers();
  graphicsState().windowColours = windowColourCount(paletteSize);
  YYPaletteInit();
  IGrInitState();
  reportFirstSize(kRootWindow);
  openWindowText();
  combineDialogWithWindow(kRootWindow, dialog, (flags & kWindowHidden) != 0, "WindowOpen");
}

void WindowOpenRecord(const WindowDescription& description, int paletteSize) {
  WindowOpen(description.Flags, description.X, description.Y, description.Width, description.Height,
             description.MenuId, {}, 0, std::string_view(description.Caption), paletteSize == 0 ? kDefaultPaletteSize : paletteSize);
}

void WindowShutdown() {
  releaseDialogsOfWindow(kRootWindow);
  closeAllWindowFrames();
}

void endToolkit() {
  WindowShutdown();
  closeWindowText();
  ScreenDriverState& driver = screenDriverState();
  driver.font.reset();
  driver.fontCache = {};
  for (MemoryBitmap& bitmap : bitmapTable()) bitmap.image.reset();
  platform::endGuiApplication();
}

void WindowOpenChild(int& child, int flags, int x, int y, int width, int height, int menu, ToolbarIds toolbars,
                     int dialog, std::string_view title, int parent, int colour) {
  child = -1;
  const int number = openChildFrame(flags, x, y, width, height, menu, toolbars, title, parent, colour);
  if (number < 0) return;
  joinLayers();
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
  const std::vector<int> closing = windowDependants(window);
  for (auto n = closing.rbegin(); n != closing.rend(); ++n) closeWindow(*n);
  closeWindow(window);
  if (!windowIsOpen(windowTable().current)) {
    windowSlot(windowTable().current).flags = -1;
    WindowChoose(kRootWindow);
  }
}

}  // namespace orva
