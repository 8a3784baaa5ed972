/*
 * Shows a starting model while it is built, sending its layer count to the status bar and, outside
 * batch runs, its record and the held frames to the drawing routine.
 */
#include "shell/starting_model_window_display.h"

#include "data/state_common.h"
#include "shell/inversion_window_observer.h"
#include "toolkit/window/windows.h"

namespace orva {

// Spans own nothing: the caller's frames must outlive this object.
StartingModelWindowDisplay::StartingModelWindowDisplay(std::span<PlotFrame> dataFrames,
                                                       std::span<PlotFrame> modelFrames)
    : dataFrames_(dataFrames), modelFrames_(modelFrames) {}

void StartingModelWindowDisplay::showLayerCount(std::string_view text) { WindowStatusText(kLayerCountStatusPart, text); }

void StartingModelWindowDisplay::showStartingModel(SoundingRecord& record) {
  if (!stateCommon().BatchInProgress) drawDataAndModel(record, dataFrames_, modelFrames_);
}

}  // namespace orva
