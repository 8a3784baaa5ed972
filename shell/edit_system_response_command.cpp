// Edit > System Response in the sounding window: the working sounding's response in its entry
// dialog, then the system-response axes widened to it (dialogs/dataentry/edit_sys_response.h).

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/dataentry/edit_sys_response.h"
#include "plots/sysresp/system_graph.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::EditSystemResponseCommand() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    EditSysResponse(WorkSounding, Cancelled);
    if (!Cancelled) {
      SystemRangeReset = false;
      ScaleSystemAxes(WorkSounding.TSYSTEM.values(), WorkSounding.SYSTEM.values(), WorkSounding.NumSystem,
                      SystemRangeReset, SystemFrame);
      WorkSounding.InStep = kFalse;
      WorkSounding.ResponseValid = kFalse;
    }
  }
  EndHandler();
}

}  // namespace orva
