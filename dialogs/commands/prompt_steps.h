#pragma once
// The steps the prompt dialogs share (prompts.h): the dialog shown modal and its way out.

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

}  // namespace orva
