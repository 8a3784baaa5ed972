#pragma once
// The steps the prompt dialogs share (prompts.h): the dialog shown modal and its way out.

#include "base/function_ref.h"
#include "toolkit/dialog/dialogs.h"

#include <type_traits>

namespace orva {

enum class PromptExit { Ok, Cancel, Other };

// WDialogShow's focus field 0: the first field Tab reaches.
inline constexpr int kPromptFirstField = 0;

// Shows the current dialog modal at (x, y), -1 -1 the toolkit's default place, the field focus
// (kPromptFirstField: the first field Tab reaches) taking the focus; how it ended.
PromptExit showPrompt(int x = -1, int y = -1, int focus = kPromptFirstField);

// The cancel flag after a prompt: false for OK, true for Cancel, as it was for another way out.
// True when the prompt ended with OK (its fields are to be read).
bool acceptPromptExit(PromptExit exit, bool& cancel);

// Makes the dialog current and unloads it, so the next call loads it afresh.
void unloadPrompt(int dialog);

// Shows the loaded, filled dialog at the default place and reads it on OK (read) until read
// answers kPromptFirstField (its fields taken); any other answer is a field refused (FieldNumbers,
// which told it and stored nothing): the dialog shows again as it was left with that field focused,
// and the cancel flag is as it came. Otherwise the cancel flag as acceptPromptExit leaves it.
void showPromptUntilRead(int dialog, bool& cancel, FunctionRef<int()> read);

// Loads the dialog, fills it (fill), shows it and reads it (showPromptUntilRead; a read that
// answers nothing takes its fields) and unloads it.
template <class Fill, class Read>
void runPrompt(int dialog, bool& cancel, Fill fill, Read read) {
  WDialogLoad(dialog);
  fill();
  if constexpr (std::is_void_v<std::invoke_result_t<Read>>) {
    showPromptUntilRead(dialog, cancel, [&] {
      read();
      return kPromptFirstField;
    });
  } else {
    showPromptUntilRead(dialog, cancel, read);
  }
  unloadPrompt(dialog);
}

}  // namespace orva
