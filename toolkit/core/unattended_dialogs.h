#pragma once
// Dialogs in a run that nobody watches (the program's unattended runs): while an observer is set,
// no dialog waits for a person. A modal show is cancelled at once (as if its Cancel button were
// pressed); a semi-modeless show gets its Cancel button's message at once, so the loop its caller
// runs ends at its first wait; a file dialog or colour chooser is cancelled. Modeless dialogs
// (progress dialogs, the selectors) are shown as they are: nothing waits on them. A script that
// lives (DialogScript, StandardDialogScript) answers its dialogs as usual.
//
// The observer is told each line of what happened: a dialog cancelled ("Dialog 190 cancelled:
// unattended run", "File dialog ORVA Binary File cancelled: unattended run"), or a question that
// its asker answered itself without showing it, since nobody watches (tellAnswerTaken).

#include <functional>
#include <string_view>

namespace orva {

using UnattendedDialogObserver = std::function<void(std::string_view line)>;

// Installs the observer (an empty one ends the unattended handling) and returns the one it replaces.
UnattendedDialogObserver setUnattendedDialogObserver(UnattendedDialogObserver observer);

// True while an observer is installed: nobody watches, so a question is better answered by its
// asker than cancelled.
bool nobodyWatches();

// Tells the observer (when one is installed) that a dialog was cancelled: "<what> cancelled:
// unattended run".
void tellDialogCancelled(std::string_view what);

// Tells the observer (when one is installed) that a question was answered without being shown:
// "<what>: <answer> taken: unattended run".
void tellAnswerTaken(std::string_view what, std::string_view answer);

}  // namespace orva
