#pragma once
// The "Choose MT Rotation" dialog (132): which curve of an MT file to keep, "xy Rotation",
// "yx Rotation" or "Invariant".

#include "base/function_ref.h"

#include <string_view>

namespace orva {

// Shows dialog 132 with the rotation's button set (1 or less xy, 2 yx, 3 or more invariant). OK
// puts the chosen button's place (1, 2 or 3) into rotation and gives true; Cancel, or any other
// way out, leaves it and gives false. Where nobody watches (an unattended run) the dialog is not
// shown: the button it would show set is taken, as OK takes it, and the run is told which.
bool ChooseMtRotation(int& rotation);

// The caption of a rotation's button ("xy Rotation", "yx Rotation", "Invariant"), as the dialog
// sets it for the rotation.
std::string_view mtRotationCaption(int rotation);

// The same dialog shown semi-modeless beside a preview its caller has drawn in the current window
// (right of the window where the screen has room, else left of it), on the rotation's
// button (xy when it holds no choice yet): its own loop runs until OK or Cancel, redrawing the
// preview when a window is exposed or resized; a button chosen is put into rotation at once, so a
// choice made before Cancel is kept. Every other message is dropped; field-change and push-button
// messages are reported afterwards as they were before. True after OK.
bool chooseMtRotationBesidePreview(int& rotation, FunctionRef<void()> redraw);

}  // namespace orva
