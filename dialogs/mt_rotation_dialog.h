#pragma once
// The "Choose MT Rotation" dialog (132): which curve of an MT file to keep, "xy Rotation",
// "yx Rotation" or "Invariant".

namespace orva {

// Shows dialog 132 with the rotation's button set (1 or less xy, 2 yx, 3 or more invariant). OK
// puts the chosen button's place (1, 2 or 3) into rotation and gives true; Cancel, or any other
// way out, leaves it and gives false.
bool ChooseMtRotation(int& rotation);

}  // namespace orva
