#pragma once
// The loop of one page of the model-suite wizard: the page, loaded and filled, is shown
// semi-modeless at the wizard's position and waits on the toolkit's events.

#include "base/function_ref.h"
#include "suite/suite_state.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialog_record.h"  // the field states kFieldDisabled, kFieldEnabled, kFieldHidden

namespace orva {

inline constexpr int kWizardNext = 1355;  // "Next >", "Finish" or, in 241, "OK"
inline constexpr int kWizardBack = 1357;  // "< Back"
inline constexpr int kWizardCancel = 2;
// What the pressed routine is given for the page's close box.
inline constexpr int kWizardCloseBox = -1;

// The read-only length unit of the model and variation pages.
inline constexpr int kUnitsField = 1255;


// Shows the current dialog at the wizard position with field-change and push-button messages on
// and waits: each field change of the dialog runs changed (the dialog current); each push button,
// and the close box as kWizardCloseBox, runs pressed (the dialog current), and the page ends when
// it answers true. Events of other windows are passed over. The page's place is stored back in
// the wizard position, push-button messages are as they were and the page is hidden; the answer
// is the button of the last press.
int runWizardPage(int dialog, WizardPosition& where, FunctionRef<void(const EventRecord&)> changed,
                  FunctionRef<bool(int)> pressed);

// The dialog's place, read back into the wizard position (the current dialog).
void rememberWizardPosition(WizardPosition& where);

}  // namespace orva
