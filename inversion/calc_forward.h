#pragma once
// CalcForward: the Calculate > Forward command, also run by the layered-model dialog and the shell.
// Computes the response of the sounding's current model with the solver the ForwardRoutineTable
// gives its DataTypeName, and redraws the sounding window.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// sounding, twin: the current sounding pair; dataFrames, modelFrames: the sounding window's frames.
// Clears the sounding's resolution-present, equivalence-present and model-present flags (an edited
// model invalidates them), runs the solver on the sounding, and, unless a batch run is in progress
// or the model is being dragged with the mouse, redraws the window. A nonzero status of a redraw is
// written to the debug log as "ERROR:" and the code at the start of the next call. cancel is
// always false on return: nothing here can be cancelled.
void CalcForward(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames, bool& cancel);
void CalcForward(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames);

}  // namespace orva
