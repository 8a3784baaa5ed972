#include "dialogs/save_changes_prompt.h"

#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kSaveChangesDialog = 127;
constexpr int kSaveChangesNameField = 1002;  // shown after the caption "Save Changes To"
constexpr int kModal = 1;

// Yes: save and go on; No: go on without saving; Cancel: stop, save as it was; another way out
// changes nothing.
void takeAnswer(int button, bool& save, bool& cancel) {
  switch (button) {
    case kDialogButtonYes:
      save = true;
      cancel = false;
      break;
    case kDialogButtonNo:
      save = false;
      cancel = false;
      break;
    case kDialogButtonCancel:
      cancel = true;
      break;
    default:
      break;
  }
}

}  // namespace

int showSaveChangesDialog(std::string_view name) {
  WDialogLoad(kSaveChangesDialog);
  WDialogPutString(kSaveChangesNameField, name);
  WDialogShow(-1, -1, 0, kModal);
  return WDialogInfo(1);
}

void AskSaveChanges(std::string_view name, bool& save, bool& cancel) {
  takeAnswer(showSaveChangesDialog(name), save, cancel);
}

void ConfirmSaveChanges(std::string_view text, bool& yes, bool& cancel) {
  const int button = showSaveChangesDialog(text);
  takeAnswer(button, yes, cancel);
  if (button == kDialogButtonCancel) yes = false;
}

}  // namespace orva
