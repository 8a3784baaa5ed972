#pragma once
// Dialogs in a run that nobody watches (the program's unattended runs): while an observer is set,
// no dialog waits for a person. A modal show is cancelled at once (as if its Cancel button were
// pressed); a semi-modeless show gets its Cancel button's message at once, so the loop its caller
// runs ends at its first wait; a file dialog or colour chooser is cancelled. The observer is told
// what was cancelled first ("Dialog 190", "File dialog ORVA Binary File"). Modeless dialogs
// (progress dialogs, the selectors) are shown as they are: nothing waits on them. A script that
// lives (DialogScript, StandardDialogScript) answers its dialogs as usual.

#include <functional>
#include <string_view>

namespace orva {

using UnattendedDialogObserver = std::function<void(std::string_view what)>;

// Installs the observer (an empty one ends the unattended handling) and returns the one it replaces.
UnattendedDialogObserver setUnattendedDialogObserver(UnattendedDialogObserver observer);

// The observer installed, empty when none.
const UnattendedDialogObserver& unattendedDialogObserver();

}  // namespace orva
