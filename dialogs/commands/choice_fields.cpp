// Radio groups and check boxes of the command dialogs (see choice_fields.h).

#include "dialogs/commands/choice_fields.h"

#include "toolkit/dialog/dialogs.h"

namespace orva {

int radioPlace(int button) {
  int place = 1;
  WDialogGetRadioButton(button, place);
  return place;
}

void selectPlace(std::span<const int> buttons, int place) {
  const bool known = place >= 1 && place <= static_cast<int>(buttons.size());
  WDialogPutRadioButton(buttons[static_cast<std::size_t>(known ? place - 1 : 0)]);
}

void putCheckBox(int box, bool ticked) { WDialogPutCheckBox(box, ticked ? 1 : 0); }

bool checkBoxTicked(int box) {
  int state = 0;
  WDialogGetCheckBox(box, state);
  return state == 1;
}

}  // namespace orva
