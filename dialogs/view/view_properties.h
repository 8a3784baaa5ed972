#pragma once
// View > Properties of the sounding window: the tabbed "View Properties" dialog of the sounding's
// data and model plots. The variant (main dialog 137, 160, 144, 233 or 125) and its pages follow
// the sounding's data type: each axis page edits one axis of the frames, its title entry and its
// label height and offset; the main dialog the name height, the line width and the size unit.

#include "base/function_ref.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// dataFrames: the data plot and the second data plot (IP or phase); modelFrames: the layered-model
// plot and the IP model plot. Titles, sizes and the line width are stored as they are typed (also
// when the dialog is then cancelled); OK and Apply read the axis pages into the frames, keep each
// rescaled axis as long as it was at opening, and redraw the sounding window; Cancel leaves the
// frames as the last Apply left them. The dialog is unloaded at the end.
void ViewProperties(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, bool& cancel);
// The same over the frames of another window that shows the sounding's plots (the model-suite
// window): window is the one drawn behind the dialog, and redraw draws it.
void ViewProperties(SoundingRecord& sounding, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames,
                    bool& cancel, int window, FunctionRef<void()> redraw);

// The main dialog of the sounding's variant.
int viewPropertiesDialogOf(const SoundingRecord& sounding);

}  // namespace orva
