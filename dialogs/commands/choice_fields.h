#pragma once
// Radio groups and check boxes of the current dialog as the command dialogs read and set them.

#include <span>

namespace orva {

// Place (from 1) of the set button in the radio group of the button.
int radioPlace(int button);
// Sets the button at place 1..n of the group's buttons (in group order), the first for any other.
void selectPlace(std::span<const int> buttons, int place);

void putCheckBox(int box, bool ticked);
bool checkBoxTicked(int box);

}  // namespace orva
