#pragma once
// Where the model dialogs open: their remembered place ("Dialog X=", "Soft Dialog X=" and their Y,
// screen pixels) kept on the screen, so a place saved on a larger screen never opens a dialog out
// of sight.

namespace orva {

struct DialogPlace {
  int x = -1;
  int y = -1;
};

// A negative coordinate becomes -1 (the toolkit's default place for it); any other is clamped into
// 0 .. 7/8 of the primary screen's width or height, which leaves the dialog's corner on it.
DialogPlace placeOnScreen(int x, int y);

}  // namespace orva
