#pragma once
// The sounding window: one sounding's data with its synthetic responses, and its models, drawn
// whole into the window (StateCommon::SoundingWindow) from frames already laid out
// (plots/sounding_frames.h).

#include "base/function_ref.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The routine that puts the pair's name, counts and fits into the window's caption and status bar
// (ShowTitle, dialogs/model/sounding_title.h), handed down by the caller: it belongs to a layer
// above the plots.
using SoundingTitleRoutine = FunctionRef<void(const SoundingRecord& sounding, const SmoothTwin& twin)>;

// What a sounding plot shows: the data graph (with the layered and the smooth model's responses)
// and the model graph (the layered model, its equivalent models, the smooth model and its
// equivalent models).
struct SoundingPlotParts {
  bool data = true;
  bool model = true;
  bool layered = false;
  bool equivalents = false;
  bool smooth = false;
  bool smoothEquivalents = false;
};

// The parts the sounding window's view switches show of the pair (LAYERED, LEQUIV, LSMOOTH and the
// smooth equivalence view; each only where the pair has it).
SoundingPlotParts shownSoundingParts(const SoundingRecord& sounding, const SmoothTwin& twin);

// The [Font] text font of the sounding plot.
void UseSoundingPlotFont();

// The sounding plot of the pair, the parts given, into the current destination with no window
// chosen or cleared and the font as it is: the data plot and its grid, the models into the data
// frames with LMODONDAT, else into the model frames with their grid. A batch page draws a
// database sounding this way (after UseSoundingPlotFont) while the sounding window is closed.
// status: as for RedrawSounding.
void DrawSoundingPlot(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, const SoundingPlotParts& parts, int& status);

// Redraws the window for the pair, in this order: the [Font] text font, the view commands' check
// marks (SetSoundingMenuChecks), the window chosen and cleared, the data plot (PlotSoundingData:
// the layered model's response with LAYERED, the smooth model's with LSMOOTH, colour by
// component), the data grid (LGRIDJD, minor lines in pen 13 with LGRIDND; reference lines for MT
// and CSMT with LREDLINE), the models (PlotModel with LAYERED, LEQUIV, LSMOOTH and the smooth
// equivalence view) into the data frames with LMODONDAT, else into the model frames with their grid
// (LGRIDJM, LGRIDNM) over the panels drawn, then the caption and status bar (showTitle). status:
// the data curves' allocation status. While the sounding window is not open nothing is drawn
// (status 0) and nothing titled.
void RedrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, int& status, SoundingTitleRoutine showTitle);

}  // namespace orva
