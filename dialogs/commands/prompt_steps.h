#pragma once
// The steps the prompt dialogs share (prompts.h): the dialog shown modal and its way out.

#include "toolkit/dialog/dialogs.h"

namespace orva {

enum class PromptExit { Ok, Cancel, Other };

// Shows the current dialog modal at (x, y), -1 -1 the toolkit's default place, the first field
// Tab reaches taking the focus; how it ended.
PromptExit showPrompt(int x = -1, int y = -1);

// The cancel flag after a prompt: false for OK, true for Cancel, as it was for another way out.
// True when the prompt ended with OK (its fields are to be read).
bool acceptPromptExit(PromptExit exit, bool& cancel);

// Makes the dialog current and unloads it, so the next call loads it afresh.
void unloadPrompt(int dialog);

// Loads the dialog, fills it (fill), shows it at the default place, reads it on OK (read) and
// unloads it; the cancel flag as acceptPromptExit leaves it.
template <class Fill, class Read>
void runPrompt(int dialog, bool& cancel, Fill fill, Read read) {
  WDialogLoad(dialog);
  fill();
  if (acceptPromptExit(showPrompt(), cancel)) read();
  unloadPrompt(dialog);
}

}  // namespace orva
