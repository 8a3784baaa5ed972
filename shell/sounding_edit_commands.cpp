// Edit > Runon Parameters (map, profile and sounding windows), Edit > Clear System Response and
// Edit > Shift Data Segments (sounding window): the run-on words of one sounding or of many, the
// working sounding's system response dropped, and the segment shifts of a Schlumberger sounding.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/segment_shift_codes.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/edit_locations.h"
#include "dialogs/commands/option_dialogs.h"
#include "forward/segment_shifts.h"
#include "plots/profile/profile_window.h"
#include "shell/calculation_closing.h"
#include "shell/calculation_state.h"
#include "shell/core/runon_values.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"

namespace orva {
namespace {

constexpr std::string_view kOnlySchlumberger = "Segment shifting only available for Schlumberger array";

// The run-on words given to a stored sounding, whose response then no longer belongs to it.
void giveRunonToStored(SoundingRecord& sounding, const RunonValues& values) {
  giveRunonValues(sounding, values);
  sounding.ResponseValid = kFalse;
}

// The runon dialog on the start values; false when it was cancelled.
bool askRunonValues(RunonValues& values, bool& cancelled) {
  RunonParams(values.waveform, values.cycles, values.onTime, values.offTime, values.useRunon, cancelled);
  return !cancelled;
}

}  // namespace

void Shell::RunonParametersCommand() {
  const StateCommon& common = stateCommon();
  ProfileRecord* profile = openProfile();
  const bool fromProfile = common.ProfileWindow > 0 && CurrentWindow == common.ProfileWindow && profile != nullptr;
  if (CurrentWindow == kRootWindow || fromProfile) {
    // Every sounding of the database, or of the open profile, takes the values asked for.
    const int count = fromProfile ? copyCount(*profile) : Database.NumSoundings;
    if (count < 1) {
      LibMessage(kNoSoundingsMessage);
    } else {
      RunonValues values = runonValuesOf(fromProfile ? profile->SoundingCopies(1) : Database.Soundings(1));
      if (askRunonValues(values, Cancelled)) {
        for (int k = 1; k <= count; ++k) {
          giveRunonToStored(fromProfile ? profile->SoundingCopies.edit(k) : Database.Soundings(k), values);
        }
        if (fromProfile) {
          WindowChoose(common.ProfileWindow);
          DrawProfileWindow(*profile, ProfilePosition);
          profile->Saved = false;
        } else {
          Database.Saved = false;
        }
        // The sounding shown is one of them: it takes them too, so storing it back keeps them.
        if (fromProfile ? ProfilePosition > 0 : common.OpenSounding > 0) {
          giveRunonToStored(WorkSounding, values);
          redrawWorkingPairIfShown();
        }
      }
    }
  } else if (common.SoundingWindow > 0 && CurrentWindow == common.SoundingWindow) {
    RunonValues values = runonValuesOf(WorkSounding);
    if (askRunonValues(values, Cancelled)) {
      // A changed waveform changes the response, which then no longer belongs to the sounding.
      if (giveRunonValues(WorkSounding, values)) WorkSounding.ResponseValid = kFalse;
      WorkSounding.InStep = kFalse;
      markOpenProfileChanged();
      redrawWorkingPairIfShown();
    }
  }
  WindowChoose(0);
  EndHandler();
}

void Shell::ClearSystemResponseCommand() {
  const StateCommon& common = stateCommon();
  if (common.SoundingWindow > 0 && CurrentWindow == common.SoundingWindow && WorkSounding.NumSystem > 0) {
    // The arrays stay; the response computed with them no longer belongs to the sounding.
    WorkSounding.NumSystem = 0;
    shareSoundingData(WorkTwin, WorkSounding);
    WorkSounding.ResponseValid = kFalse;
    WorkTwin.ResponseValid = kFalse;
    WorkSounding.InStep = kFalse;
    markOpenProfileChanged();
    redrawWorkingPairIfShown();
  }
  EndHandler();
}

void Shell::ShiftDataSegmentsCommand() {
  const StateCommon& common = stateCommon();
  if (common.SoundingWindow <= 0 || CurrentWindow != common.SoundingWindow) {
    EndHandler();
    return;
  }
  if (!sameDataType(WorkSounding.DataType, kSchlumbergerArray)) {
    LibMessage(kOnlySchlumberger);
    EndHandler();
    return;
  }
  const int mode = WorkSounding.ShiftMode;
  const int target = WorkSounding.ShiftSwitch;
  ShiftDataOptions(WorkSounding, Cancelled);
  if (Cancelled) {
    EndHandler();
    return;
  }
  WindowChoose(common.SoundingWindow);
  const bool changed = mode != WorkSounding.ShiftMode || target != WorkSounding.ShiftSwitch;
  const bool shiftData = WorkSounding.ShiftMode != kDoNotShift && WorkSounding.ShiftSwitch != kShiftSynthetics;
  if (changed) invalidateEditedData();
  if (WorkSounding.ShiftMode != kDoNotShift) {
    if (shiftData) {
      ApplySegmentShifts(WorkSounding, true, WorkSounding.ShiftMode == kShiftToMatchShort);
      // The data themselves changed: the database's copy differs.
      WorkSounding.InStep = kFalse;
      markOpenProfileChanged();
    } else {
      SHIFTP(WorkSounding, solverContext(Calculation).diagnostics);
    }
  }
  for (SoundingRecord* record : {&WorkSounding, &WorkTwin}) {
    record->ResponseValid = kFalse;
    record->ResolutionPresent = kFalse;
    record->EquivalencePresent = kFalse;
  }
  shareSoundingData(WorkTwin, WorkSounding);
  PlotPen(1.0f, 0.0f, kPenInitialise);
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  WindowChoose(0);
  EndHandler();
}

}  // namespace orva
