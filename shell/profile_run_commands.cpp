// The calculation commands over the open profile (shell/profile_run.h runs them): Forward, Single
// Iteration and Multiple Iterations of the profile window, Multiple Inversion Iterations over the
// selected distances, Estimate Smooth Model(s), Estimate Layered Model and Analyze Equivalence.

#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "plots/profile/profile_window.h"
#include "shell/cursor_shapes.h"
#include "shell/inversion_commands.h"
#include "shell/profile_run.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/interrupt.h"

namespace orva {
namespace {

constexpr int kInterruptPoll = 0;
constexpr int kRunNoticePart = 1;  // of the profile window's status bar
constexpr std::string_view kSoundingWindowClosed = "Sounding window closed for the profile run";

constexpr std::string_view kSmoothEstimationTitle = "Smooth Model Estimation...";
constexpr std::string_view kSmoothModelsOnProfile =
    "Smooth models already exist on this profile. Proceed with Smooth Model Estimation?";
constexpr std::string_view kSmoothModelsInSelection =
    "Smooth models already exist in the selected part of this profile. Proceed with Smooth Model Estimation?";

// What the smooth starting-model dialog is shown for over the positions taken: some sounding
// carries IP values, every one is EM conductivity data (true for none), some twin has a model.
struct SmoothSetLook {
  bool ip = false;
  bool conductivity = true;
  bool modelled = false;
};

SmoothSetLook lookAt(const ProfileRecord& profile, const std::vector<int>& positions) {
  SmoothSetLook look;
  for (const int k : positions) {
    const SoundingRecord& s = profile.SoundingCopies(k);
    look.ip = look.ip || s.PropsPerLayer >= 2;
    look.conductivity = look.conductivity && sameDataType(s.DataType.view(), kEmConductivityData);
    look.modelled = look.modelled || isTrue(profile.TwinCopies(k).ResponseValid);
  }
  return look;
}

}  // namespace

ProfileRunInputs Shell::profileRunInputs(ProfileRunStep step) const {
  ProfileRunInputs inputs;
  inputs.step = step;
  inputs.layered = tripleOf(InversionParameters);
  inputs.method = settingsCommon().Method;
  inputs.solverInPlace = Calculation.solverInPlace;
  inputs.estimateAutomatically = stateCommon().LESTSTART;
  inputs.occamSwitch = WorkTwin.OccamSwitch;
  inputs.equivalenceView = settingsCommon().LEQUIVP;
  inputs.selectionFrom = SelectionFrom;
  inputs.selectionTo = SelectionTo;
  return inputs;
}

bool Shell::runOverOpenProfile(std::string_view title, int dialog, const ProfileRunInputs& inputs) {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return false;
  // A position shown in the sounding window goes back into the profile first: nothing edited is lost.
  // The run works on the profile's own copies, so the sounding window closes; the status bar says so.
  const bool soundingShown = stateCommon().SoundingWindow > 0;
  Cancelled = false;
  StoreBackProfilePosition();
  if (Cancelled) return false;
  if (!startBatch(title, dialog, false)) return false;
  const int count = profile->SoundingCount;
  const ProfileRunResult result = runProfile(
      Database, *profile, inputs, BatchWorkers,
      ProfileRunHost{[] { return PollInterrupt(kInterruptPoll); },
                     [dialog, count](int k, std::string_view name) { BatchShowSounding(dialog, k, count, name); },
                     [dialog, count](int k) { BatchProgress(dialog, k, count); }});
  if (inputs.step == ProfileRunStep::Equivalence && !result.committed.empty()) stateCommon().LEQUIV = true;
  BatchEnd(Database, dialog, BatchPlace);
  if (stateCommon().ProfileWindow > 0) {
    WindowChoose(stateCommon().ProfileWindow);
    DrawProfileWindow(*profile, ProfilePosition);
    if (soundingShown && stateCommon().SoundingWindow <= 0) WindowStatusText(kRunNoticePart, kSoundingWindowClosed);
  }
  stateCommon().LAYERED = true;
  profile->Saved = false;
  return true;
}

void Shell::profileCalculation(ProfileRunStep step, std::string_view title) {
  ProfileRunInputs inputs = profileRunInputs(step);
  inputs.resetRanges = step != ProfileRunStep::Forward;
  inputs.copyFrames = step == ProfileRunStep::MultipleIterations;
  runOverOpenProfile(title, kBatchProgressDialog, inputs);
}

void Shell::MultipleInversionIterations() {
  StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  WCursorShape(kBusyCursorShape);
  if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    ProfileRunInputs inputs = profileRunInputs(ProfileRunStep::MultipleIterations);
    inputs.resetRanges = true;
    inputs.copyFrames = true;
    inputs.selectionOnly = true;
    runOverOpenProfile(kMultipleIterationTitle, kBatchProgressDialog, inputs);
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

// The estimated models shown as an elevation section: the frames are laid out for that mode (the
// model pane may have been off, the data pane then filling the window) and the menu checks follow.
void Shell::showModelsAsElevationSection(ProfileRecord& profile) {
  profile.ModelPaneMode.assign("ELEV");
  finishDisplayMode(profile, true);
}

void Shell::estimateSmoothModelsOverProfile(bool selectionOnly) {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  ProfileRunInputs inputs = profileRunInputs(ProfileRunStep::SmoothModel);
  inputs.selectionOnly = selectionOnly;
  const SmoothSetLook look = lookAt(*profile, profileRunPositions(*profile, inputs));
  if (look.modelled) {
    AskProceed(selectionOnly ? kSmoothModelsInSelection : kSmoothModelsOnProfile, Cancelled);
    if (Cancelled) return;
  }
  bool occam = isTrue(WorkTwin.OccamSwitch);
  StartingModelDialog(Database, look.ip, look.conductivity, occam, false, Cancelled);
  if (Cancelled) return;
  WorkTwin.OccamSwitch = toLogical(occam);
  inputs = profileRunInputs(ProfileRunStep::SmoothModel);  // as the dialog left the settings
  inputs.selectionOnly = selectionOnly;
  if (!runOverOpenProfile(kSmoothEstimationTitle, kSmoothBatchProgressDialog, inputs)) return;
  if (!selectionOnly) showModelsAsElevationSection(*profile);
}

void Shell::EstimateSmoothModels() {
  WCursorShape(kBusyCursorShape);
  WindowChoose(CurrentWindow);
  if (CurrentWindow > 0 && CurrentWindow == stateCommon().ProfileWindow) estimateSmoothModelsOverProfile(true);
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

void Shell::estimateLayeredModelsOverProfile() {
  ProfileRecord* profile = openProfile();
  if (profile == nullptr) return;
  ProfileRunInputs inputs = profileRunInputs(ProfileRunStep::LayeredEstimate);
  inputs.conductivityProfile = sameDataType(profile->ProfileDataType.view(), kEmConductivityData);
  if (inputs.conductivityProfile) {
    bool occam = isTrue(WorkTwin.OccamSwitch);
    StartingModelDialog(Database, false, true, occam, true, Cancelled);
    if (Cancelled) return;
    inputs.estimateAutomatically = stateCommon().LESTSTART;
  }
  inputs.copyFrames = true;
  inputs.stopAtRefusal = true;
  if (!runOverOpenProfile("Layered Model Estimation...", kBatchProgressDialog, inputs)) return;
  showModelsAsElevationSection(*profile);
}

void Shell::analyzeEquivalenceOverProfile() {
  ProfileRunInputs inputs = profileRunInputs(ProfileRunStep::Equivalence);
  inputs.copyFrames = true;
  runOverOpenProfile("Equivalence Analysis...", kBatchProgressDialog, inputs);
}

}  // namespace orva
