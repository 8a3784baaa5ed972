#pragma once
// Edit > Data on the working sounding: the data entry dialog of its data type, then, unless it was
// cancelled, the pair made ready for the edited data: the synthetic responses of the sounding and
// its twin sized afresh, their model results marked out of date, the Schlumberger segments counted
// again (SHIFTP), the twin given the sounding's data, the data frames laid out and the sounding
// window redrawn. Each point keeps its error bar, shown in the grid or not. Use Error Bars stays as
// the user set it, unless it is on and a point in use now has no error bar (a row added, a masked
// point unmasked, an error typed 0): it then goes off and the user is told how many points lack
// one (applyErrorBarRule, data/error_bars.h), as after an import.

#include "base/diagnostics.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The dialog by data type: the frequency-EM coils EditFEM, the conductivity meters EditEMCond, MT,
// CSMT, circular-loop Hz, marine frequency EM and marine E/H TEM EditMT, surface-to-borehole and
// magnetic-field TEM EditSBTEM, the land TEM types EditTEM, the marine TEM series EditMarineTEM;
// the DC arrays and every other type (those whose solver is the DC one) EditVoltCurrent when the
// sounding holds voltages and currents, else EditRhoA.
//
// cancel is true when the dialog was cancelled or the synthetic arrays
// could not be made ("Allocation error in EditData"; the pair then holds the edited data, its
// model results out of date, and the window is not redrawn).
void EditData(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
              std::span<PlotFrame> modelFrames, DiagnosticsSink& diagnostics, bool& cancel);

}  // namespace orva
