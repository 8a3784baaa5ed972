// Estimate Smooth Model (40013) and Estimate Smooth Models (40155), Estimate Layered Model (40027)
// and Analyze Equivalence (40004): the sounding window's forms here, the profile forms in
// profile_run_commands.cpp.

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "inversion/starting_depth_range.h"
#include "shell/calculation_commands.h"
#include "shell/cursor_shapes.h"
#include "shell/inversion_commands.h"
#include "shell/inversion_progress_dialog.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "shell/starting_model_window_display.h"
#include "shell/worker_steps.h"
#include "toolkit/window/windows.h"

namespace orva {

// Runs the smooth estimate for the current window: the working sounding in the sounding window,
// the open profile's soundings in the profile window. In any other window nothing is estimated,
// but the cursor is still put back and EndHandler still runs.
void Shell::EstimateSmoothModel() {
  const StateCommon& common = stateCommon();
  WCursorShape(kBusyCursorShape);
  WindowChoose(CurrentWindow);
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    estimateSmoothModelOfSounding();
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    estimateSmoothModelsOverProfile(false);
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

// Builds the smooth model in WorkTwin: the twin is given the sounding's data and properties per
// layer, then a starting model, which InvertSmooth goes on to fit. A cancelled dialog or a refused
// starting model returns before the inversion, leaving StepCount and InStep as they were.
void Shell::estimateSmoothModelOfSounding() {
  StateCommon& common = stateCommon();
  common.BatchInProgress = false;
  WorkTwin.PropsPerLayer = WorkSounding.PropsPerLayer;
  shareSoundingData(WorkTwin, WorkSounding);
  bool occam = isTrue(WorkTwin.OccamSwitch);
  StartingModelDialog(Database, WorkSounding.PropsPerLayer >= 2,
                      sameDataType(WorkSounding.DataType.view(), kEmConductivityData), occam, false, Cancelled);
  if (Cancelled) return;
  // Stored only once the dialog is accepted, so cancelling keeps the twin's earlier choice.
  WorkTwin.OccamSwitch = toLogical(occam);
  // The first triple serves the half-space fits and the smooth fit; the second only the staged
  // passes of a DC-with-IP smooth fit.
  const InversionTriple layered = tripleOf(InversionParameters);
  const InversionTriple staged = tripleOf(SmoothInversionParameters);
  bool refused = false;
  InversionWindowObserver fits(DataFrames, ModelFrames, kInversionProgressDialog, kSmoothFitStatusPart,
                               Calculation.inversionPlace, AfterRun::NothingDrawn);
  StartingModelWindowDisplay display(DataFrames, ModelFrames);
  const SolverContext context = solverContext(Calculation);
  StartingModelRun run{layered, Calculation.work, fits, display, context};
  smoothStartingModel(WorkTwin, Database, common.LESTSTART, run, refused);
  if (refused) return;
  WindowStatusText(kLayerCountStatusPart, layerCountText(WorkTwin.NumLayers, StartingModelUser::Smooth));
  // Zeroed before the fit, which is handed this counter, so that steps taken on an earlier model
  // are not carried over.
  StepCount = 0;
  InvertSmooth(WorkSounding, WorkTwin, DataFrames, ModelFrames, layered, staged, StepCount, kInversionProgressDialog,
               Cancelled, Calculation);
  // Reached even when the fit is cancelled: the twin has been through the starting-model step by
  // then, so the pair can no longer be taken as stored.
  markOpenProfileChanged();
  WorkSounding.InStep = kFalse;  // the pair differs from its database copy
}

// The busy cursor is set only around the profile run here, unlike in the smooth command. For a
// single sounding, a cancelled estimate leaves InStep unchanged.
void Shell::EstimateLayeredModel() {
  const StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    stateCommon().BatchInProgress = false;
    EstimateLayeredDC(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
    if (!Cancelled) WorkSounding.InStep = kFalse;  // a new model, not yet stored
    markOpenProfileChanged();
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    WCursorShape(kBusyCursorShape);
    estimateLayeredModelsOverProfile();
    WCursorShape(kArrowCursorShape);
  }
  EndHandler();
}

void Shell::AnalyzeEquivalence() {
  const StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    stateCommon().BatchInProgress = false;
    // Copied before the analysis is handed ModelFrames, so the home frames keep the state from
    // when the command began.
    ModelFramesHome = ModelFrames;
    EquivalenceDispatch(WorkSounding, WorkTwin, DataFrames, ModelFrames, Calculation);
    markOpenProfileChanged();
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    WCursorShape(kBusyCursorShape);
    analyzeEquivalenceOverProfile();
    WCursorShape(kArrowCursorShape);
  }
  EndHandler();
}

}  // namespace orva
