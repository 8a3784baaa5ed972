/*
 * Runs a calculation on the working sounding and then shows its outcome. Each command builds its
 * solver context from the shared CalculationState, changes the sounding in place, and only
 * afterwards touches frames and windows, so the drawing follows the new results. The layered
 * estimate is split in two: the model part takes no frames and no window, and the command around
 * it adds the display and the messages.
 */
#include "shell/calculation_commands.h"

#include "base/logical.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "forward/calc_dc.h"
#include "forward/ip_response.h"
#include "forward/left_out_points.h"
#include "forward/segment_shifts.h"
#include "inversion/calc_forward.h"
#include "inversion/equivalence_analysis.h"
#include "inversion/estimate_model.h"
#include "inversion/forward_routine_table.h"
#include "inversion/no_number_response.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/calculation_closing.h"
#include "shell/equivalence_window_observer.h"
#include "toolkit/window/windows.h"
#include "util/debug_log.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kCalculationArrowCursor = 0;
constexpr int kHourglassCursor = 1;

}  // namespace

void forwardAndRedraw(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, bool& cancel, CalculationState& state) {
  cancel = false;
  CalcForward(sounding, solverContext(state));
  if (state.forwardRedrawStatus != 0) writeDebugLogError(state.forwardRedrawStatus);
  // The return comes before tellNoNumber as well, so a drag that runs this repeatedly raises no
  // message from here at each step.
  if (stateCommon().BatchInProgress || stateCommon().DragInProgress) return;
  // A response computed far from the data would draw nothing in the data's axes: they take it in.
  takeInSyntheticCurve(sounding, twin, dataFrames, modelFrames);
  RedrawSounding(sounding, twin, dataFrames, modelFrames, state.forwardRedrawStatus, ShowTitle);
  tellNoNumber(sounding, state.messages);
}

void EquivalenceDispatch(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                         std::span<PlotFrame> modelFrames, CalculationState& state) {
  // Tested before the cursor changes, so a refusal leaves no hourglass behind.
  if (!isTrue(sounding.ResolutionPresent)) {
    LibNotice(kNoResolutionForEquivalence);
    return;
  }
  WCursorShape(kHourglassCursor);
  EquivalenceWindowObserver observer(state.equivalencePlace);
  AnalyzeEquivalence(sounding, ForwardSolverFor(sounding), solverContext(state), observer);
  WCursorShape(kCalculationArrowCursor);
  stateCommon().LEQUIV = true;
  rescaleFrames(sounding, twin, dataFrames, modelFrames);
  // LEQUIV and the frames are already set at this point; a batch run skips only the drawing.
  if (stateCommon().BatchInProgress) return;
  int redrawStatus = 0;
  RedrawSounding(sounding, twin, dataFrames, modelFrames, redrawStatus, ShowTitle);
}

void estimateLayeredDcModel(SoundingRecord& sounding, SmoothTwin& twin, const SolverContext& context, bool& cancel) {
  EstimateModel(sounding, context.diagnostics, cancel);
  if (cancel) return;
  // With PropsPerLayer 1 only the DC estimate and CalcDC run; with 2 the IP estimate follows and
  // IpResponse computes the response.
  const bool withIp = sounding.PropsPerLayer >= 2;
  if (withIp) {
    EstimateModelIP(sounding, context.diagnostics, cancel);
    if (cancel) return;
  }
  // Both results belonged to the model just replaced. With ResolutionPresent cleared,
  // EquivalenceDispatch refuses this sounding.
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  SHIFTP(sounding, context.diagnostics);
  // Follows SHIFTP, so the twin is given the data as it stands once the shifts are found.
  shareSoundingData(twin, sounding);
  (withIp ? &dispatchedRun<&IpResponse> : &dispatchedRun<&CalcDC>)(sounding, context);
}

void EstimateLayeredDC(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                       std::span<PlotFrame> modelFrames, bool& cancel, CalculationState& state) {
  estimateLayeredDcModel(sounding, twin, solverContext(state), cancel);
  if (cancel) return;
  // Status 0 is passed because a refused estimate has already returned through cancel.
  closeCalculation(0, sounding, twin, dataFrames, modelFrames, stateCommon().LAYERED);
  tellNoNumber(sounding, state.messages);
  tellLeftOutPoints(sounding, state.messages);
}

}  // namespace orva
