// The Batch menu's Edit Batch Flags and Start Batch Process, and Edit > Station Locations, of the
// root window (shell/batch_run.h runs the batch).

#include "data/batch_flags.h"
#include "data/data_type.h"
#include "data/profile_file.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/batch_setup.h"
#include "dialogs/commands/edit_locations.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "plots/map/station_map_window.h"
#include "shell/batch_run.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "util/interrupt.h"
#include "util/library_messages.h"

#include <filesystem>

namespace orva {
namespace {

constexpr int kInterruptPoll = 0;

// Whether some sounding of the database takes the smooth step under the choice.
bool someSmoothSelected(const SoundingDatabase& database, int choice) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    // SoundingSteps::run makes this same test before its smooth step. The two have to stay alike,
    // or the run could take smooth steps without the starting-model dialog having been shown.
    if (batchChoiceTakes(choice, batchFlag(database.Soundings(k), BatchFlag::Smooth),
                         isTrue(database.Twins(k).ResponseValid))) {
      return true;
    }
  }
  return false;
}

// The sounding flags the smooth starting-model dialog is shown for: some sounding carries IP values
// (two properties per layer), every sounding is EM conductivity data.
bool databaseHasIp(const SoundingDatabase& database) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (database.Soundings(k).PropsPerLayer >= 2) return true;
  }
  return false;
}
bool allConductivity(const SoundingDatabase& database) {
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (!sameDataType(database.Soundings(k).DataType, kEmConductivityData)) return false;
  }
  // An empty database passes the loop without a mismatch; the count turns that into false.
  return database.NumSoundings > 0;
}

}  // namespace

void Shell::EditBatchFlags() {
  if (CurrentWindow == kRootWindow) {
    BatchSubmitFlags(Database.Soundings, Database.Twins, Database.NumSoundings, Cancelled);
    if (!Cancelled) ProfileFileIO(View, Database, MapFrame, InversionParameters, "SAVE      ", {}, Cancelled);
  }
  EndHandler();
}

void Shell::StartBatchProcess() {
  if (CurrentWindow != kRootWindow) {
    EndHandler();
    return;
  }
  SettingsCommon& settings = settingsCommon();
  BatchRunOptions(settings.BatchForward, settings.BatchInverse, settings.BatchEquivalence, settings.BatchSmooth,
                  Cancelled);
  if (Cancelled) {
    EndHandler();
    return;
  }
  // Has to follow the options dialog, which settles BatchSmooth. The answer decides both whether
  // the starting model is asked for and which progress dialog is used.
  const bool smooth = someSmoothSelected(Database, settings.BatchSmooth);
  if (smooth) {
    // A local copy, written back only after the Cancelled test, so that cancelling leaves the
    // twin's switch as it was.
    bool occam = isTrue(WorkTwin.OccamSwitch);
    StartingModelDialog(Database, databaseHasIp(Database), allConductivity(Database), occam, false, Cancelled);
    if (Cancelled) {
      EndHandler();
      return;
    }
    WorkTwin.OccamSwitch = toLogical(occam);
  }
  const int dialog = smooth ? kSmoothBatchProgressDialog : kBatchProgressDialog;
  // Comes after the last question, so a cancel above has no progress dialog to close; when this
  // fails, BatchEnd2 is not called either.
  if (!startBatch(kBatchProcessingCaption, dialog, true)) {
    EndHandler();
    return;
  }
  BatchRunInputs inputs;
  inputs.forward = settings.BatchForward;
  inputs.inverse = settings.BatchInverse;
  inputs.equivalence = settings.BatchEquivalence;
  inputs.smooth = settings.BatchSmooth;
  inputs.estimateAutomatically = stateCommon().LESTSTART;
  inputs.occamSwitch = WorkTwin.OccamSwitch;
  inputs.layered = tripleOf(InversionParameters);
  inputs.method = settings.Method;
  inputs.solverInPlace = Calculation.solverInPlace;
  // The steps run on copies of the pairs, and only pairs that ran to their end replace the
  // database's. The callbacks give the run its stop request, its progress display and its saving;
  // the save can be called several times, after bursts of commits and once more after a stop.
  const BatchRunResult result = runBatch(
      Database, inputs, BatchWorkers, BatchRunHost{
          [] { return PollInterrupt(kInterruptPoll); },
          [dialog](int done, int count) { BatchProgress(dialog, done, count); },
          [this, dialog](int k, std::string_view name) { BatchShowSounding(dialog, k, Database.NumSoundings, name); },
          [this] {
            // A local flag keeps the shell's Cancelled out of the saves. It is turned round on
            // return because runBatch takes false as a save that failed and sets saveFailed.
            bool failed = false;
            ProfileFileIO(View, Database, MapFrame, InversionParameters, "SAVE      ", {}, failed);
            return !failed;
          }});
  BatchEnd2(dialog, BatchPlace);
  StepCount = 0;
  // Each entry is a message of its own: two soundings with reports and one with a note give three.
  for (const std::string& report : result.reports) LibMessage(report);
  for (const std::string& note : result.notes) LibMessage(note);
  // A save cancelled at its question (or failed, after its own message) leaves the results in
  // memory only.
  if (result.saveFailed) {
    LibMessage("The batch run stopped: its results were not saved to " +
               std::filesystem::path(databaseFileOf(Database)).filename().string() +
               ". They are in the open database; File > Save writes them.");
  }
  // Done after a stop or a failed save too, since the soundings committed by then have already
  // changed the open database.
  WindowChoose(kRootWindow);
  RedrawMapWindow(Database, MapFrame);
  EndHandler();
}

void Shell::StationLocations() {
  if (CurrentWindow == kRootWindow) {
    EditLocations(Database, Cancelled);
    if (!Cancelled) {
      WindowChoose(kRootWindow);
      // The frame is fitted to the edited locations before the redraw; in the other order the map
      // would be drawn with the old scale.
      AutoScaleMap(Database, MapFrame);
      RedrawMapWindow(Database, MapFrame);
    }
  }
  EndHandler();
}

}  // namespace orva
