// The well-log window's own commands: Edit > Add Segment (40166) and Clear Segments (40077), File >
// Set Layered Model (40076), which turns the segments into the open sounding's layered model, and
// File > Close (40075, also the OK item of the model-suite and system-response windows), which
// closes the window the command came from. The segment commands act on the open well log and its
// window wherever they are chosen.
//
// A well log whose segments changed since it was last written is offered for saving before its
// window closes (Close, the close box, File > Exit of either window); Cancel keeps it open.

#include "base/logical.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "data/well_log_file.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/save_changes_prompt.h"
#include "plots/child_windows.h"
#include "shell/calculation_closing.h"
#include "shell/core/well_log_clicks.h"
#include "shell/core/well_log_model.h"
#include "shell/core/well_log_segments.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

namespace orva {

bool Shell::offerToSaveWellLog() {
  if (stateCommon().WellLogWindow <= 0 || isTrue(WellLog.Saved) || WellLog.SampleCount <= 0) return true;
  bool save = false;
  bool cancel = false;
  AskSaveChanges(WellLog.Name.trimmed(), save, cancel);
  if (cancel) return false;
  if (!save) return true;
  WellLogFile(View, WellLog, WellLogFrames, "SAVE      ", Cancelled);
  return !Cancelled;
}

bool Shell::closeWellLogWindowAfterOffer() {
  if (!offerToSaveWellLog()) return false;
  CloseWellLogWindow();
  return true;
}

void Shell::AddSegmentCommand() {
  if (stateCommon().WellLogWindow <= 0) return EndHandler();
  float depth = 0.0f;
  AskReal("Enter location of layer boundary:", depth, Cancelled);
  if (!Cancelled) {
    if (insertWellLogBoundary(WellLog, wellLogSampleNearDepth(WellLog, depth))) {
      WellLog.Saved = kFalse;
    } else {
      LibMessage("Added boundary is out of range or duplicate boundary");
    }
    redrawWellLog();
  }
  EndHandler();
}

void Shell::ClearSegmentsCommand() {
  if (stateCommon().WellLogWindow <= 0) return EndHandler();
  const bool oneSegment = WellLog.BoundaryCount == 2 && WellLog.IBOUND.size() >= 2 && WellLog.IBOUND(1) == 1 &&
                          WellLog.IBOUND(2) == WellLog.SampleCount;
  clearWellLogSegments(WellLog);
  if (!oneSegment) WellLog.Saved = kFalse;
  redrawWellLog();
  EndHandler();
}

void Shell::CloseWindowCommand() {
  const StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  if (window > 0 && window == common.WellLogWindow) {
    closeWellLogWindowAfterOffer();
  } else if (window > 0 && window == common.SuiteWindow) {
    CloseSuiteWindow();
  } else if (window > 0 && window == common.SystemWindow) {
    CloseSystemWindow();
  }
  EndHandler();
}

void Shell::SetLayeredModelCommand() {
  if (stateCommon().OpenSounding <= 0 && ProfilePosition <= 0) {
    LibMessage("No sounding selected!");
    return EndHandler();
  }
  WellLogModelTarget target;
  target.verticalColumn = settingsCommon().WellResistVColumn > 0;
  target.useDepths = isTrue(WorkSounding.UseDepths);
  target.soundingInFeet = lengthUnitIsFeet(WorkSounding.LengthUnit.view());
  target.dataType = WorkSounding.DataType.view();
  target.seaDepth = WorkSounding.SeaDepth;
  target.kbElevation = WorkSounding.KbElevation;
  const WellLogModel made = layeredModelFromWellLog(WellLog, target);
  if (made.refusal != WellLogModelRefusal::None) {
    LibMessage(wellLogModelRefusalText(made));
    return EndHandler();
  }
  if (made.seaCorrected) LibMessage("Subtracting sea depth and KB elevation from model depths");
  // PutModel clears the working sounding's response, resolution, equivalence and in-step flags.
  if (PutModel(WorkSounding, made.model) != 0) {
    LibMessage("Allocation error in Set Layered Model");
    return EndHandler();
  }
  WorkSounding.ModelInt1 = made.model.ModelInt1;
  WorkTwin.ResponseValid = kFalse;
  WorkTwin.ResolutionPresent = kFalse;
  WorkTwin.EquivalencePresent = kFalse;
  if (ProfilePosition > 0) markOpenProfileChanged();
  WindowChoose(kRootWindow);
  rescaleFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  EndHandler();
}

}  // namespace orva
