#pragma once
// Opening and closing a child window with its kept geometry, which every child window shares (the
// sounding, profile, well-log, system-response, model-suite and array display windows).
//
// Opening raises a kept width or height below 200 to 200 and holds the window on the screen (a
// size no larger than the screen, its corner where the window fits): saved geometry from another
// screen, or negative or huge values, never put a window out of reach. The geometry words are
// stored back. A kept state outside 1..2 opens the window normal (1). Closing keeps the state
// always and the position and size only in the normal state.

#include "toolkit/window/windows.h"

#include <string_view>

namespace orva {

inline constexpr int kClosedChildWindow = -1;  // the number of a closed child window (the well log's is 0)

// A child window's geometry words, wherever they are kept: screen pixels and the state (1 normal,
// 2 maximised).
struct ChildGeometry {
  int& x;
  int& y;
  int& width;
  int& height;
  int& state;
};

// True while window is the number of an open window.
bool childWindowIsOpen(int window);

// Opens the child window (flags 295) with the menu (0 none) and caption at the geometry, held to
// the screen as above, and fills the description's flags, position, size, menu and caption; true
// when it was opened now. A window already open is only made current and keeps its place.
bool openChildWindow(int& window, WindowDescription& description, ChildGeometry geometry, int menu,
                     std::string_view caption);
// Keeps the geometry of the open child window (the height plus heightAdded), closes it and makes
// the root window current; window becomes closedNumber.
void closeChildWindow(int& window, ChildGeometry geometry, int heightAdded, int closedNumber);

}  // namespace orva
