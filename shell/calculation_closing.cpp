#include "shell/calculation_closing.h"

#include "data/sounding_window_redraw.h"
#include "data/state_common.h"
#include "plots/sounding_frames.h"
#include "plots/windows/menu_checks.h"
#include "util/debug_log.h"

namespace orva {

void rescaleFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames) {
  if (stateCommon().LMODONDAT) {
    SetDataFrames(sounding, twin, dataFrames, modelFrames);
  } else {
    SetModelFrames(sounding, twin, dataFrames, modelFrames);
  }
}

void closeCalculation(int status, SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, bool& displaySwitch) {
  const bool batch = stateCommon().BatchInProgress;
  if (status != 0) {
    writeDebugLogError(status);
  } else {
    rescaleFrames(sounding, twin, dataFrames, modelFrames);
    displaySwitch = true;
    if (!batch) {
      int redrawStatus = 0;
      redrawSoundingWindow(sounding, twin, dataFrames, modelFrames, redrawStatus);
      if (redrawStatus != 0) writeDebugLogError(redrawStatus);
    }
  }
  if (!batch) SetSoundingMenuChecks(sounding, twin);
}

}  // namespace orva
