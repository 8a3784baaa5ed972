/*
 * Brings the frames, display switch and window into line with a model that a calculation has just
 * changed. closeCalculation looks at the engine's status first and goes through rescaling,
 * switching and redrawing only when it is zero. The other two functions are its separate parts,
 * for commands that need just a redraw or just new frames.
 */
#include "shell/calculation_closing.h"

#include "plots/windows/menu_checks.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "util/debug_log.h"

namespace orva {

void redrawLoggingStatus(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                         std::span<PlotFrame> modelFrames) {
  int status = 0;
  RedrawSounding(sounding, twin, dataFrames, modelFrames, status, ShowTitle);
  if (status != 0) writeDebugLogError(status);
}

void rescaleFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames) {
  if (stateCommon().LMODONDAT) {
    SetDataFrames(sounding, twin, dataFrames, modelFrames);
  } else {
    SetModelFrames(sounding, twin, dataFrames, modelFrames);
    takeInSyntheticCurve(sounding, twin, dataFrames, modelFrames);
  }
}

void closeCalculation(int status, SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, bool& displaySwitch) {
  const bool batch = stateCommon().BatchInProgress;
  if (status != 0) {
    writeDebugLogError(status);
  } else {
    rescaleFrames(sounding, twin, dataFrames, modelFrames);
    // Set before the redraw: RedrawSounding is not passed this switch, which lives in the shared
    // state.
    displaySwitch = true;
    if (!batch) redrawLoggingStatus(sounding, twin, dataFrames, modelFrames);
  }
  // Also reached after a nonzero status.
  if (!batch) SetSoundingMenuChecks(sounding, twin);
}

}  // namespace orva
