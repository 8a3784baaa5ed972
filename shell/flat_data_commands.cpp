// The flat data and system-response commands: File > Export > ASCII Data File (40041; ASCII Suite
// Data File in the model-suite window), ASCII
// Synthetics File (40017) and ASCII Smooth Synthetics File (40018), Apparent Resistivity (40227,
// the TEM export switch), ASCII System File (40236), RMS Error Values (40201), and File > Import >
// System Response (40181).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_system_files.h"
#include "plots/sysresp/system_graph.h"
#include "plots/sysresp/system_window.h"
#include "shell/shell.h"
#include "suite/suite_ascii_export.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kSmoothSyntheticsCommand = 40018;
constexpr int kApparentResistivityItem = 40227;
constexpr int kMenuCheckMark = 2;  // WMenuSetState option: the check mark
constexpr int kResponseKind = 1;

bool isJointMarineEH(const SoundingRecord& s) { return sameDataType(s.DataType, kMarineTEMEHData); }

// The response of the working sounding given to a target, the magnetic-field response as well for
// a joint E/H working sounding (whatever the target's own type); the target's twin shares its data
// again.
void copySystemResponse(const SoundingRecord& from, SoundingRecord& to, SmoothTwin& toTwin) {
  to.TSYSTEM.copyFrom(from.TSYSTEM);
  to.SYSTEM.copyFrom(from.SYSTEM);
  to.NumSystem = from.NumSystem;
  if (isJointMarineEH(from)) {
    to.TSYSTEMH.copyFrom(from.TSYSTEMH);
    to.SYSTEMH.copyFrom(from.SYSTEMH);
    to.NumSystemH = from.NumSystemH;
  }
  shareSoundingData(toTwin, to);
}

}  // namespace

void Shell::ExportFlatDataFile() {
  if (CurrentWindow > 0 && CurrentWindow == stateCommon().SuiteWindow) {
    SuiteAsciiOut();
    return EndHandler();
  }
  ExportFlatData(WorkSounding, NoisePercent, false, {FlatExportSeed, SyntheticNoise.state});
  EndHandler();
}

void Shell::ExportSyntheticsFile() {
  AskReal("Add random noise to Synthetic (%)", NoisePercent, Cancelled);
  if (!Cancelled) {
    const bool smooth = CurrentEvent.Value1 == kSmoothSyntheticsCommand;
    ExportFlatData(smooth ? WorkTwin : WorkSounding, NoisePercent, true, {FlatExportSeed, SyntheticNoise.state});
  }
  EndHandler();
}

void Shell::ToggleApparentResistivityExport() {
  StateCommon& state = stateCommon();
  state.LRHOAExport = !state.LRHOAExport;
  WindowChoose(CurrentWindow);
  WMenuSetState(kApparentResistivityItem, kMenuCheckMark, state.LRHOAExport ? 1 : 0);
  EndHandler();
}

void Shell::ExportSystemResponseFile() {
  ExportSystemFile(WorkTwin, kResponseKind);
  if (isJointMarineEH(WorkSounding)) ExportSystemFile(WorkTwin, kMagneticSystemKind);
  EndHandler();
}

void Shell::ExportFitErrorValues() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    ExportFitErrors(Database, 0);
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && openProfile() != nullptr) {
    ExportFitErrors(Database, common.OpenProfile);
  }
  EndHandler();
}

void Shell::ImportSystemResponse() {
  const int target = CurrentWindow;
  FileNameField file;
  FlatSystem(WorkSounding, file, kResponseKind, Cancelled);
  if (isJointMarineEH(WorkSounding)) FlatSystem(WorkSounding, file, kMagneticSystemKind, Cancelled);
  shareSoundingData(WorkTwin, WorkSounding);  // the response arrays may have been made afresh
  WindowChoose(kRootWindow);
  if (Cancelled) {
    EndHandler();
    return;
  }
  SystemResponseWindow(WorkSounding, CurrentWindow, file.trimmed(), SystemFrame, Cancelled, AskInteger, ResampleDialog);
  shareSoundingData(WorkTwin, WorkSounding);
  WindowChoose(kRootWindow);
  // Cancel in the window releases the response: a released response is given to no other sounding.
  if (Cancelled || WorkSounding.NumSystem == 0) {
    EndHandler();
    return;
  }
  // The axes the processing window left were those of the response before OK divided it by its
  // area (a flipped response turns positive again): View > System Response shows it fitted.
  ScaleSystemResponse(WorkSounding, SystemFrame);
  const StateCommon& common = stateCommon();
  if (target == kRootWindow) {
    for (int i = 1; i <= Database.NumSoundings; ++i) copySystemResponse(WorkSounding, Database.Soundings(i), Database.Twins(i));
  } else if (target > 0 && target == common.ProfileWindow && openProfile() != nullptr) {
    ProfileRecord& profile = *openProfile();
    for (int i = 1; i <= copyCount(profile); ++i) {
      copySystemResponse(WorkSounding, profile.SoundingCopies.edit(i), profile.TwinCopies.edit(i));
    }
  } else if (target > 0 && target == common.SoundingWindow) {
    WorkSounding.ResponseValid = kFalse;
    WorkTwin.ResponseValid = kFalse;
  }
  showAddedSoundings();
  EndHandler();
}

}  // namespace orva
