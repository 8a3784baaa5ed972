#pragma once
// The forward, equivalence and layered-estimate commands of the sounding window.

#include "data/sounding_record.h"
#include "shell/calculation_state.h"
#include "util/plot_frame.h"

#include <span>
#include <string_view>

namespace orva {

inline constexpr std::string_view kNoResolutionForEquivalence = "Please do inversion before analyzing equivalence";

// Forward (40005), also the live forward run while the model is dragged: CalcForward on the
// sounding with the state's solver context, then, unless a batch run is in progress or the model
// is being dragged with the mouse, the sounding window redrawn, its data frames first scaled afresh
// (SetDataFrames) when the synthetic curve lies wholly outside one of them
// (syntheticOutsideDataFrames), so that a response far from the data is seen; after that redraw, a
// response that gave no number is told (tellNoNumber, to the state's sink). The status of that
// redraw is kept in the state; a nonzero one is written to the debug log as "ERROR:" and the code
// by the next call, before its redraw. cancel is always false on return: nothing here can be
// cancelled.
void forwardAndRedraw(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, bool& cancel, CalculationState& state);

// Analyze Equivalence (40004): without a resolution matrix of the present model the notice above
// and nothing else; otherwise the analysis with the sounding's solver under the hourglass cursor
// (its progress in dialog 108), then the equivalent models shown: the equivalence view on, the
// frames rescaled, the window redrawn (not in a batch run).
void EquivalenceDispatch(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                         std::span<PlotFrame> modelFrames, CalculationState& state);

// Estimate Layered Model (40027) and its batch runs over DC soundings: the DC estimate (with IP
// values when the model has two or more properties per layer), the resolution and equivalence
// flags cleared, the segment shifts found again, the twin given the sounding's data, the response
// computed (IpResponse or CalcDC, as the dispatch runs them), the frames rescaled, the layered view
// on and the window redrawn with its check marks (not in a batch run), then a response that gave no
// number told, or the points it left out (forward/left_out_points.h). A refused estimate sets cancel
// (the estimate reported why) and changes nothing.
// Messages go to the state's sink.
void EstimateLayeredDC(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                       std::span<PlotFrame> modelFrames, bool& cancel, CalculationState& state);

// The model part of EstimateLayeredDC alone (no frames, switches or windows), for worker threads.
void estimateLayeredDcModel(SoundingRecord& sounding, SmoothTwin& twin, const SolverContext& context, bool& cancel);

}  // namespace orva
