// The steps the prompt dialogs share (see prompt_steps.h).

#include "dialogs/commands/prompt_steps.h"

#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kInfoExitButton = 1;
constexpr int kFocusFirstField = 0;

}  // namespace

PromptExit showPrompt(int x, int y) {
  WDialogShow(x, y, kFocusFirstField, kDialogModal);
  switch (WDialogInfo(kInfoExitButton)) {
    case kDialogButtonOk: return PromptExit::Ok;
    case kDialogButtonCancel: return PromptExit::Cancel;
    default: return PromptExit::Other;
  }
}

bool acceptPromptExit(PromptExit exit, bool& cancel) {
  if (exit == PromptExit::Ok) cancel = false;
  if (exit == PromptExit::Cancel) cancel = true;
  return exit == PromptExit::Ok;
}

void unloadPrompt(int dialog) {
  WDialogSelect(dialog);
  WDialogUnload();
}

}  // namespace orva
