#pragma once
// Drawing on a dialog's graphics field: a field that shows its own image (a static of the
// owner-drawn style). The dialog itself has no image to draw on.

#include "platform/qt/native_window.h"

namespace orva {

// Makes field `identifier` of the current dialog the drawing surface and returns its size in
// pixels; the field is marked as drawn on (it then reports mouse, expose and resize events).
// identifier becomes -1, and nothing changes, when the current dialog has no such graphics field.
void YYFieldSurface(int& identifier, int& width, int& height);

// The image of graphics field `identifier` of loaded dialog `dialog`, nullptr when there is none.
platform::Canvas* fieldCanvas(int dialog, int identifier);

}  // namespace orva
