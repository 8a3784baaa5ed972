// Calculate > Model Suite of the sounding window and File > New Suite of the suite window: the suite
// wizard over the working pair (a new suite while no suite window is open), then the sounding
// window redrawn (the working pair is not changed).

#include "data/state_common.h"
#include "shell/calculation_closing.h"
#include "shell/shell.h"
#include "suite/model_suite.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::ModelSuiteCommand() {
  StateCommon& common = stateCommon();
  const bool newSuite = common.SuiteWindow <= 0;
  ModelSuite(WorkSounding, WorkTwin, Cancelled, newSuite);
  if (common.SoundingWindow > 0) {
    WindowChoose(common.SoundingWindow);
    redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  EndHandler();
}

}  // namespace orva
