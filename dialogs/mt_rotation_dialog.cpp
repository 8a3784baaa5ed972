#include "dialogs/mt_rotation_dialog.h"

#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kMtRotationDialog = 132;
constexpr int kMtRotationFirstButton = 1144;  // xy, then yx (1145) and invariant (1146)
constexpr int kMtRotationChoices = 3;

}  // namespace

bool ChooseMtRotation(int& rotation) {
  WDialogLoad(kMtRotationDialog);
  WDialogPutRadioButton(kMtRotationFirstButton + std::clamp(rotation, 1, kMtRotationChoices) - 1);
  WDialogShow(-1, -1, 0, kDialogModal);
  const bool chosen = WDialogInfo(1) == kDialogButtonOk;
  if (chosen) {
    int place = 0;
    WDialogGetRadioButton(kMtRotationFirstButton, place);
    if (place >= 1 && place <= kMtRotationChoices) rotation = place;
  }
  WDialogHide();
  WDialogUnload();
  return chosen;
}

}  // namespace orva
