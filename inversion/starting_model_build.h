#pragma once
// The two ways a starting model is built, shared by the smooth and the layered model: from the
// record's data (the range and values of starting_depth_range.h, the half-space fits on the record
// itself, the layer count and the model shown) or from the database's settings (nothing shown).
// Either way the record's model is replaced only when the rules allow the layer count and the
// arrays were had; otherwise cancel is set after the rules' message and the model stays. The
// messages go to the run's context (from data) or the given sink (from the settings).

#include "inversion/starting_depth_range.h"
#include "inversion/starting_model_layout.h"

namespace orva {

// How the boundaries are spread over dmin..dmax (geometricDepths, evenDepths).
using DepthLayout = void (*)(ModelRecord& model, float dmin, float dmax);

// nl layers of the record's properties from its data; cancel is cleared on success, or set by a
// half-space fit whose work storage could not be had.
void buildStartingModelFromData(SoundingRecord& record, int nl, StartingModelUser user, const StartingModelRules& rules,
                                DepthLayout depths, StartingModelRun& run, const StartingModelSettings& settings,
                                bool& cancel);

// nl layers of the record's properties with the settings' values and depth range.
void buildStartingModelFromSettings(SoundingRecord& record, int nl, const StartingModelRules& rules, DepthLayout depths,
                                    const StartingModelSettings& settings, DiagnosticsSink& diagnostics, bool& cancel);

}  // namespace orva
