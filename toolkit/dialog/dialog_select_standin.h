#pragma once
// Stand-in for selecting and hiding loaded dialogs until the dialog toolkit exists (the modeless
// toolbar selectors are not shown yet, so hiding only records the dialog). The dialog toolkit
// replaces this file and dialog_select_standin.cpp.

#include <vector>

namespace orva {

// Makes an already loaded dialog the current one for the following dialog calls.
void WDialogSelect(int dialogId);

// Hides the current dialog; it stays loaded.
void WDialogHide();

// The dialogs hidden so far, in order (for tests), and emptying that list.
const std::vector<int>& hiddenStandInDialogs();
void clearHiddenStandInDialogs();

}  // namespace orva
