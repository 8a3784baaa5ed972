// The prompts for a number, a text, a grid size and a confirmation (see prompts.h).

#include "data/state_common.h"
#include "dialogs/commands/prompt_steps.h"
#include "dialogs/commands/prompts.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kRealDialog = 220;
constexpr int kRealField = 1398;
constexpr int kIntegerDialog = 136;
constexpr int kIntegerField = 1167;
constexpr int kStringDialog = 266;
constexpr int kStringField = 1136;
constexpr int kGridSizeDialog = 118;
constexpr int kHorizontalNodesField = 1395;
constexpr int kVerticalNodesField = 1062;
constexpr int kLeastGridNodes = 2;  // a grid of one node has no step
constexpr int kProceedDialog = 192;
constexpr int kPromptField = 1117;  // the prompt or question of every dialog above that has one

constexpr int kInfoDialogX = 6;
constexpr int kInfoDialogY = 7;

}  // namespace

void AskReal(std::string_view prompt, float& value, bool& cancel) {
  runPrompt(
      kRealDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutReal(kRealField, value);
      },
      [&] { WDialogGetReal(kRealField, value); });
}

void AskInteger(std::string_view prompt, int& value, bool& cancel) {
  runPrompt(
      kIntegerDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutInteger(kIntegerField, value);
      },
      [&] { WDialogGetInteger(kIntegerField, value); });
}

void AskString(std::string_view prompt, std::span<char> value, bool& cancel) {
  runPrompt(
      kStringDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutString(kStringField, std::string_view(value.data(), value.size()));
      },
      [&] { WDialogGetString(kStringField, value); });
}

void AskGridSize(int& horizontal, int& vertical, bool& cancel) {
  WDialogLoad(kGridSizeDialog);
  WDialogPutInteger(kHorizontalNodesField, horizontal);
  WDialogPutInteger(kVerticalNodesField, vertical);
  for (;;) {
    const PromptExit exit = showPrompt();
    if (exit != PromptExit::Ok) {
      acceptPromptExit(exit, cancel);
      break;
    }
    int typedHorizontal = 0;
    int typedVertical = 0;
    WDialogGetInteger(kHorizontalNodesField, typedHorizontal);
    WDialogGetInteger(kVerticalNodesField, typedVertical);
    if (typedHorizontal >= kLeastGridNodes && typedVertical >= kLeastGridNodes) {
      horizontal = typedHorizontal;
      vertical = typedVertical;
      acceptPromptExit(exit, cancel);
      break;
    }
    LibMessage("Number of nodes must be at least 2");
    WDialogSelect(kGridSizeDialog);
  }
  unloadPrompt(kGridSizeDialog);
}

void AskProceed(std::string_view question, bool& cancel) {
  StateCommon& state = stateCommon();
  WDialogLoad(kProceedDialog);
  WDialogPutString(kPromptField, question);
  acceptPromptExit(showPrompt(state.ProceedX, state.ProceedY), cancel);
  WDialogSelect(kProceedDialog);
  state.ProceedX = WDialogInfo(kInfoDialogX);
  state.ProceedY = WDialogInfo(kInfoDialogY);
  unloadPrompt(kProceedDialog);
}

}  // namespace orva
