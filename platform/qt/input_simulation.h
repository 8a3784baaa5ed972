#pragma once
// Input put to a window as if a person gave it, for tests and scripted runs: the messages travel
// the same way as real ones (through Qt's event handlers of the window). Header without Qt.

#include "platform/qt/native_window.h"

namespace orva::platform {

enum class SimulatedMouse { Press, DoubleClick, Release, Move };

// Mouse at client pixel (x, y): button 1 left, 2 middle, 3 right (0 none, for moves); buttons
// held are those pressed and not released; shift and ctrl held as given.
void simulateMouse(NativeWindow& window, SimulatedMouse action, int button, int x, int y, bool shift = false,
                   bool ctrl = false);
// The wheel turned forward (steps > 0) or backward at client pixel (x, y).
void simulateWheel(NativeWindow& window, int x, int y, int steps);

enum class SimulatedKey {
  Up, Down, Left, Right, PageUp, PageDown, Home, End, Insert, Delete, Tab, Return, Enter,
  Escape, F1, F12, Shift, Control, Letter, Digit,
};

// A key press; Letter and Digit type the character given. keypad marks a key of the numeric
// keypad (with Num Lock on, digits type their character).
void simulateKey(NativeWindow& window, SimulatedKey key, bool shift = false, bool ctrl = false, bool keypad = false,
                 char character = 0);

// The close box of the frame.
void simulateCloseBox(NativeWindow& window);
// Chooses the menu item with the command id from the menu bar; false when there is none.
bool simulateMenuChoice(NativeWindow& window, int command);
// Clicks the toolbar button with the command id; false when there is none (or it is disabled).
bool simulateToolbarClick(NativeWindow& window, int command);
// Moves the pointer onto the menu item with the command id, then closes the menus.
bool simulateMenuHover(NativeWindow& window, int command);
void simulateMenuClose(NativeWindow& window);

// The state of the toolbar button with the command id: -1 none, else bit 0 enabled, bit 1 checked.
int toolbarButtonState(NativeWindow& window, int command);
// The icon of the window's frame is set.
bool windowHasIcon(NativeWindow& window);

}  // namespace orva::platform
