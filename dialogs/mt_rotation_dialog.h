#pragma once
// The "Choose MT Rotation" dialog (132): which curve of an MT file to keep, "xy Rotation",
// "yx Rotation" or "Invariant".

#include "base/function_ref.h"

namespace orva {

// Shows dialog 132 with the rotation's button set (1 or less xy, 2 yx, 3 or more invariant). OK
// puts the chosen button's place (1, 2 or 3) into rotation and gives true; Cancel, or any other
// way out, leaves it and gives false.
bool ChooseMtRotation(int& rotation);

// The same dialog shown semi-modeless beside a preview its caller has drawn in the current window
// (right of the window where the screen has room, else left of it), on the rotation's
// button (xy when it holds no choice yet): its own loop runs until OK or Cancel, redrawing the
// preview when a window is exposed or resized; a button chosen is put into rotation at once, so a
// choice made before Cancel is kept. Every other message is dropped. True after OK.
bool chooseMtRotationBesidePreview(int& rotation, FunctionRef<void()> redraw);

}  // namespace orva
