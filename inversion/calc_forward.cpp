#include "inversion/calc_forward.h"

#include "data/sounding_window_redraw.h"
#include "data/state_common.h"
#include "inversion/forward_routine_table.h"
#include "util/debug_log.h"
#include "base/logical.h"

namespace orva {
namespace {

// The status the last redraw of the sounding window returned; 0 until a redraw reports a fault.
int& lastRedrawStatus() {
  static int status = 0;
  return status;
}

bool redrawIsWanted() { return !stateCommon().BatchInProgress && !stateCommon().DragInProgress; }

}  // namespace

void CalcForward(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames, bool& cancel) {
  cancel = false;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.ResponseValid = kFalse;
  ForwardSolverFor(sounding)(sounding);
  if (lastRedrawStatus() != 0) writeDebugLogError(lastRedrawStatus());
  if (redrawIsWanted()) redrawSoundingWindow(sounding, twin, dataFrames, modelFrames, lastRedrawStatus());
}

void CalcForward(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames) {
  bool cancel = false;
  CalcForward(sounding, twin, dataFrames, modelFrames, cancel);
}

}  // namespace orva
