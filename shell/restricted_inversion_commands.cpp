// The restricted inversions of DC soundings with IP: Single Iteration for Resistivity Only
// (40089) and for IP Only (40091), Multiple Iteration(s) for Resistivity Only (40092) and for IP
// Only (40093). The other parameters are fixed and the other data component masked for the step;
// the user's own fixed flags and masks are given back afterwards. A model without IP values (two
// properties per layer) or data without a second component cannot be restricted: refused.

#include "data/state_common.h"
#include "forward/ip_response.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_step.h"
#include "inversion/no_number_response.h"
#include "plots/windows/menu_checks.h"
#include "shell/calculation_closing.h"
#include "shell/cursor_shapes.h"
#include "shell/fit_restriction.h"
#include "shell/inversion_commands.h"
#include "shell/inversion_progress_dialog.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/interrupt.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kInterruptReset = 1;
constexpr int kResistivityOnlyStep = 40089;
constexpr int kResistivityOnlyRun = 40092;
constexpr int kIpOnlyRun = 40093;

// A model with a resistivity and an IP value per layer (np = 3 nl - 1) and data with the IP component.
bool restrictable(const SoundingRecord& s) {
  const int nl = s.NumLayers;
  return nl >= 1 && s.PropsPerLayer == 2 && s.NumParams == 3 * nl - 1 && s.LFIX.size() >= s.NumParams &&
         s.NumComponents >= 2;
}

}  // namespace

void Shell::RestrictedInversion() {
  const int command = CurrentEvent.Value1;
  WindowChoose(CurrentWindow);
  WCursorShape(kBusyCursorShape);
  if (CurrentWindow > 0 && CurrentWindow == stateCommon().SoundingWindow) {
    if (restrictable(WorkSounding)) {
      restrictedFit(command == kResistivityOnlyStep || command == kResistivityOnlyRun,
                    command == kResistivityOnlyRun || command == kIpOnlyRun);
    } else {
      LibMessage(kRestrictedFitRefused);
    }
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

void Shell::restrictedFit(bool resistivityOnly, bool multiple) {
  StateCommon& common = stateCommon();
  common.BatchInProgress = false;
  StepCount = 0;
  if (!multiple) {
    WorkSounding.EquivalencePresent = kFalse;
    PollInterrupt(kInterruptReset);
    WorkSounding.OccamSwitch = kFalse;
  }
  const int nl = WorkSounding.NumLayers;
  int status = 0;
  {
    FitRestriction restriction(WorkSounding);
    if (!restriction.begin()) {
      status = kAllocationFailed;
    } else {
      if (resistivityOnly) {
        restriction.fix(nl + 1, 2 * nl);  // the IP values
        restriction.mask(2);              // the IP data
      } else {
        restriction.fix(1, nl);               // the resistivities
        restriction.fix(2 * nl + 1, 3 * nl - 1);  // and the thicknesses
        restriction.mask(1);                  // the apparent resistivities
      }
      if (multiple) {
        const InversionTriple triple = tripleOf(InversionParameters);
        InvertLayered(WorkSounding, WorkTwin, DataFrames, ModelFrames, triple, StepCount, kInversionProgressDialog,
                      Cancelled, Calculation);
      } else {
        InversionWindowObserver observer(DataFrames, ModelFrames, kInversionProgressDialog, kLayeredFitStatusPart,
                                         Calculation.inversionPlace, AfterRun::WindowRedrawn);
        observer.runStarted();
        InvertStep(WorkSounding, &dispatchedRun<&IpResponse>, solverContext(Calculation), StepCount,
                   Calculation.work, observer);
      }
    }
  }  // the user's fixed flags and masks are back
  if (multiple) {
    redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  } else {
    PollInterrupt(kInterruptReset);
    closeCalculation(status, WorkSounding, WorkTwin, DataFrames, ModelFrames, common.LAYERED);
    tellNoNumber(WorkSounding, Calculation.messages);
  }
  SetSoundingMenuChecks(WorkSounding, WorkTwin);
  markOpenProfileChanged();
  common.LAYERED = true;
}

}  // namespace orva
