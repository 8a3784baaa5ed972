#pragma once
// Dialogs in a run that nobody watches (the program's unattended runs): while an observer is set,
// no dialog waits for a person. A modal show is cancelled at once (as if its Cancel button were
// pressed); a semi-modeless show gets its Cancel button's message at once, so the loop its caller
// runs ends at its first wait. The observer is told the dialog's identifier first. Modeless dialogs
// (progress dialogs, the selectors) are shown as they are: nothing waits on them. A DialogScript
// that lives answers its dialogs as usual.

#include <functional>

namespace orva {

using UnattendedDialogObserver = std::function<void(int dialogId)>;

// Installs the observer (an empty one ends the unattended handling) and returns the one it replaces.
UnattendedDialogObserver setUnattendedDialogObserver(UnattendedDialogObserver observer);

// The observer installed, empty when none.
const UnattendedDialogObserver& unattendedDialogObserver();

}  // namespace orva
