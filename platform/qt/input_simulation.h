#pragma once
// Input put to a window as if a person gave it, for tests and scripted runs: the messages travel
// the same way as real ones (through Qt's event handlers of the window). Header without Qt.

#include "platform/qt/native_window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

enum class SimulatedMouse { Press, DoubleClick, Release, Move };

// Mouse at client pixel (x, y): button 1 left, 2 middle, 3 right (0 none, for moves); buttons
// held are those pressed and not released; shift and ctrl held as given. The message carries the
// time stamp given in ms (0: the clock's time when it is taken).
void simulateMouse(NativeWindow& window, SimulatedMouse action, int button, int x, int y, bool shift = false,
                   bool ctrl = false, unsigned long timeMs = 0);
// The wheel turned forward (steps > 0) or backward at client pixel (x, y).
void simulateWheel(NativeWindow& window, int x, int y, int steps);

enum class SimulatedKey {
  Up, Down, Left, Right, PageUp, PageDown, Home, End, Insert, Delete, Tab, Return, Enter,
  Escape, F1, F3, F12, Shift, Control, Letter, Digit, CapsLock, NumLock,
};

// Locks or unlocks Caps Lock and Num Lock on the X server, as a person's keys would (without the
// key events); false where the platform has no such state (offscreen, Wayland).
bool simulateLockKeys(bool capsLock, bool numLock);

// A key press; Letter and Digit type the character given. keypad marks a key of the numeric
// keypad (with Num Lock on, digits type their character).
void simulateKey(NativeWindow& window, SimulatedKey key, bool shift = false, bool ctrl = false, bool keypad = false,
                 char character = 0);

// A key press where a person's key goes: to the widget that holds the keyboard focus once the
// window is the active one (the frame itself when no widget of it takes the focus). Returns the
// widget's opaque handle.
void* simulateKeyAtFocus(NativeWindow& window, SimulatedKey key, char character = 0);

// The same input put to another widget of a window than its client area, named by its opaque
// handle (an editor's text or command line: NativeEditor::handle); positions are the widget's.
void simulateMouseOn(void* widget, SimulatedMouse action, int button, int x, int y, bool shift = false,
                     bool ctrl = false, unsigned long timeMs = 0);
void simulateKeyOn(void* widget, SimulatedKey key, bool shift = false, bool ctrl = false, bool keypad = false,
                   char character = 0);
// The context menu asked for in the widget: by the mouse at (x, y) of the widget, or by the
// keyboard's menu key.
void simulateContextMenuOn(void* widget, int x, int y, bool byKeyboard);
// Types Windows-1252 text into the widget, one key press per character (a line feed is Return).
void simulateTypingOn(void* widget, std::string_view text);

// The close box of the frame.
void simulateCloseBox(NativeWindow& window);
// Chooses the menu item with the command id from the menu bar; false when there is none.
bool simulateMenuChoice(NativeWindow& window, int command);
// Clicks the toolbar button with the command id; false when there is none (or it is disabled).
bool simulateToolbarClick(NativeWindow& window, int command);
// Opens the menu-bar popup with the command id, as a person does before choosing one of its items
// (the window hears that it is about to show); false when there is none.
bool simulateMenuOpen(NativeWindow& window, int popup);
// Drops the menu-bar popup with the command id down on the screen, as a click on its title does,
// and leaves it open (for a photograph); true when it shows.
bool showMenuPopup(NativeWindow& window, int popup);
// Moves the pointer onto the menu item with the command id, then closes the menus.
bool simulateMenuHover(NativeWindow& window, int command);
void simulateMenuClose(NativeWindow& window);
// When a popup menu is on the screen (a floating menu waiting for its choice): runs the step (a
// photograph, say), then closes the menu with nothing chosen; false, without running the step, when
// none is shown.
bool closeShownPopupAfter(const std::function<void()>& step);

// A point of the screen in pixels (Qt's, which are the screen's at a device pixel ratio of 1).
struct ScreenPoint {
  int x = 0;
  int y = 0;
};
// The middle of a widget (by its opaque handle) on the screen, where a person clicks it.
ScreenPoint widgetOnScreen(void* widget);
// The next place a person points at to reach the menu-bar item with the command id: the item itself
// once its popup is on the screen, else the entry that opens the first popup on the way that is not
// (a title in the menu bar, or a popup's entry); `level` counts the menus on the way to that place,
// the menu bar 0. nullopt when the window's menu bar has no such item.
struct MenuStep {
  ScreenPoint at;
  int level = 0;
};
std::optional<MenuStep> menuStepOnScreen(NativeWindow& window, int command);

// The ids of the items of the menu-bar popup with the id, in order (0 for a separator).
std::vector<int> popupItemIds(NativeWindow& window, int popup);
// The commands of the window's toolbar buttons, bar by bar, in order (0 for a separator).
std::vector<int> toolbarCommands(NativeWindow& window);
// The tooltip of the toolbar button with the command id (empty: none).
std::string toolbarButtonTip(NativeWindow& window, int command);
// The state of the toolbar button with the command id: -1 none, else bit 0 enabled, bit 1 checked.
int toolbarButtonState(NativeWindow& window, int command);
// The colour (0xRRGGBB) at (x, y) of the image the toolbar button with the command id shows, at
// the toolbar's image size; -1 when there is no such button or point.
long toolbarButtonPixel(NativeWindow& window, int command, int x, int y);
// The icon of the window's frame is set.
bool windowHasIcon(NativeWindow& window);

}  // namespace orva::platform

namespace orva::platform {

// What a person saw in a system dialog that a scripted answer closed.
struct SeenDialog {
  std::string title;
  std::string text;                   // message boxes
  std::vector<std::string> buttons;   // captions without mnemonic marks, as laid out
  std::string defaultButton;
  std::vector<std::string> filters;   // file dialogs: the filter lines shown
  std::string folder;                 // file dialogs: the folder shown
  std::vector<std::string> namesOutsideUtf8;  // open dialogs: the files listed below Qt's own list
  bool okEnabled = false;             // folder browsers: OK could be pressed as it opened
  bool save = false;
  int textLineHeight = 0;             // message boxes: the height of a line of their text, pixels
};

// Arranges that the next modal dialog to open is answered as soon as it shows: a message box by
// pressing the button with the caption, a file dialog by accepting the name typed (an empty name
// cancels it; a relative name, "sub/LINE4.CSV", is typed as it is, for the folder shown). What the dialog showed is stored in seen when it is given; a message box's
// whileShown step (a photograph, say) runs while it stands on the screen, before the answer.
void answerNextMessageBox(const std::string& caption, SeenDialog* seen, const std::function<void()>& whileShown = {});
// A file dialog's look (when given) sees it shown before it is answered. The answer waits for the
// next file dialog (15 s at most), passing over the modal dialogs shown before it.
void answerNextFileDialog(const std::string& name, SeenDialog* seen, const std::function<void()>& look = {});
// The next folder browser: look (when given) sees it shown; then each path is typed into its edit
// field and OK pressed, until the browser has closed; one still open is cancelled. seen takes its
// caption, the folder it shows and its edit field's text as it opened.
void answerNextFolderDialog(const std::vector<std::string>& paths, SeenDialog* seen,
                            const std::function<void()>& look = {});

}  // namespace orva::platform
