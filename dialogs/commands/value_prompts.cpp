// The prompts for a number, a text, a grid size and a confirmation (see prompts.h).

#include "data/state_common.h"
#include "dialogs/commands/prompt_steps.h"
#include "dialogs/commands/prompts.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

namespace orva {
namespace {

// Asks for a single value, a grid size or a confirmation, each in its own dialog. The single-value
// prompts give runPrompt one step that fills the fields and one that reads them. The grid size and
// the confirmation run the show, accept and unload steps themselves, the first because its two
// numbers must pass a check together, the second because it remembers where its dialog stood.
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

// The prompt's numbers stored (0), or the field refused (told).
int readNumber(FieldNumbers& numbers) { return numbers.store() ? kPromptFirstField : numbers.refusedField(); }

}  // namespace

// The reading step gives runPrompt either kPromptFirstField or the number of the refused field,
// the same result AskGridSize uses to place its focus.
void AskReal(std::string_view prompt, float& value, bool& cancel) {
  runPrompt(
      kRealDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutReal(kRealField, value);
      },
      [&] { return readNumber(FieldNumbers().real(kRealField, value)); });
}

void AskInteger(std::string_view prompt, int& value, bool& cancel) {
  runPrompt(
      kIntegerDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutInteger(kIntegerField, value);
      },
      [&] { return readNumber(FieldNumbers().integer(kIntegerField, value)); });
}

// The span is both the text first shown, at its full length, and the buffer that receives the
// answer.
void AskString(std::string_view prompt, std::span<char> value, bool& cancel) {
  runPrompt(
      kStringDialog, cancel,
      [&] {
        WDialogPutString(kPromptField, prompt);
        WDialogPutString(kStringField, std::string_view(value.data(), value.size()));
      },
      [&] { WDialogGetString(kStringField, value); });
}

// Numbers are typed into locals, so the caller's sizes change together and only once both are at
// least 2; 1 and 20, for example, bring the message and another round.
void AskGridSize(int& horizontal, int& vertical, bool& cancel) {
  WDialogLoad(kGridSizeDialog);
  WDialogPutInteger(kHorizontalNodesField, horizontal);
  WDialogPutInteger(kVerticalNodesField, vertical);
  int focus = kPromptFirstField;
  for (;;) {
    const PromptExit exit = showPrompt(-1, -1, focus);
    if (exit != PromptExit::Ok) {
      acceptPromptExit(exit, cancel);
      break;
    }
    int typedHorizontal = 0;
    int typedVertical = 0;
    FieldNumbers numbers;
    numbers.integer(kHorizontalNodesField, typedHorizontal).integer(kVerticalNodesField, typedVertical);
    // A refused field gets the focus in the next round. Numbers that were read but are too small
    // leave it at kPromptFirstField.
    focus = readNumber(numbers);
    if (focus == kPromptFirstField) {
      if (typedHorizontal >= kLeastGridNodes && typedVertical >= kLeastGridNodes) {
        horizontal = typedHorizontal;
        vertical = typedVertical;
        acceptPromptExit(exit, cancel);
        break;
      }
      LibMessage("Number of nodes must be at least 2");
    }
    WDialogSelect(kGridSizeDialog);
  }
  unloadPrompt(kGridSizeDialog);
}

void AskProceed(std::string_view question, bool& cancel) {
  StateCommon& state = stateCommon();
  WDialogLoad(kProceedDialog);
  WDialogPutString(kPromptField, question);
  acceptPromptExit(showPrompt(state.ProceedX, state.ProceedY), cancel);
  // The place is read while the dialog is still loaded, whatever the answer was, so that the next
  // question opens where this one was left.
  WDialogSelect(kProceedDialog);
  state.ProceedX = WDialogInfo(kInfoDialogX);
  state.ProceedY = WDialogInfo(kInfoDialogY);
  unloadPrompt(kProceedDialog);
}

}  // namespace orva
