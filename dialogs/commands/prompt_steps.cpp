// The steps the prompt dialogs share (see prompt_steps.h).

#include "dialogs/commands/prompt_steps.h"

#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

// Shows a dialog modal, turns its exit button into a PromptExit and the caller's cancel flag, and
// repeats the showing until the reader accepts the fields.
constexpr int kInfoExitButton = 1;

}  // namespace

PromptExit showPrompt(int x, int y, int focus) {
  WDialogShow(x, y, focus, kDialogModal);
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

void showPromptUntilRead(int dialog, bool& cancel, FunctionRef<int()> read) {
  const bool cancelBefore = cancel;
  int focus = kPromptFirstField;
  while (acceptPromptExit(showPrompt(-1, -1, focus), cancel)) {
    focus = read();
    if (focus == kPromptFirstField) return;
    // OK has just cleared the flag; putting it back means that a second showing ended some other
    // way still leaves the caller's value.
    cancel = cancelBefore;
    WDialogSelect(dialog);
  }
}

void unloadPrompt(int dialog) {
  WDialogSelect(dialog);
  WDialogUnload();
}

}  // namespace orva
