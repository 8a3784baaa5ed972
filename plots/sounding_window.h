#pragma once
// The sounding window: one sounding's data with its synthetic responses, and its models, drawn
// whole into the window (StateCommon::SoundingWindow) from frames already laid out
// (plots/sounding_frames.h).

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Redraws the window for the pair, in this order: the [Font] text font, the view commands' check
// marks (SetSoundingMenuChecks), the window chosen and cleared, the data plot (PlotSoundingData:
// the layered model's response with LAYERED, the smooth model's with LSMOOTH, colour by
// component), the data grid (LGRIDJD, minor lines in pen 13 with LGRIDND; reference lines for MT
// and CSMT with LREDLINE), the models (PlotModel with LAYERED, LEQUIV, LSMOOTH and the smooth
// equivalence view) into the data frames with LMODONDAT, else into the model frames with their grid
// (LGRIDJM, LGRIDNM) over the panels drawn, the status bar (ShowTitle) and the title "Tavrolen 1-D
// Sounding Inversion [name]". status: the data curves' allocation status. While the sounding
// window is not open nothing is drawn (status 0).
void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status);

}  // namespace orva
