#pragma once
// What a calculation command does once its model has changed: the frames rescaled to the new model
// (the data frames while the model is drawn on the data plot, else the model frames), the command's
// model display switch turned on, the sounding window redrawn and its check marks set (neither in a
// batch run), and every nonzero status written to the debug log as "ERROR:" and the code.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The sounding window redrawn (RedrawSounding), a nonzero status of the redraw written to the debug
// log as "ERROR:" and the code.
void redrawLoggingStatus(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                         std::span<PlotFrame> modelFrames);

// The frames that follow the model: SetDataFrames with the model on the data plot, else
// SetModelFrames, the data frames then scaled afresh when the synthetic curve lies wholly outside
// one of them (takeInSyntheticCurve), as Calculate > Forward does.
void rescaleFrames(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames);

// The closing of the layered commands. status: the engine's storage status; a nonzero one is
// logged and nothing is rescaled, switched or redrawn. displaySwitch: the command's model display
// switch (StateCommon).
void closeCalculation(int status, SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, bool& displaySwitch);

}  // namespace orva
