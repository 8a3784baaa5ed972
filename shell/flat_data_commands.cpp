// The flat data and system-response commands: File > Export > ASCII Data File (40041; ASCII Suite
// Data File in the model-suite window), ASCII
// Synthetics File (40017) and ASCII Smooth Synthetics File (40018), Apparent Resistivity (40227,
// the TEM export switch), ASCII System File (40236), RMS Error Values (40201), and File > Import >
// System Response (40181). A synthetics export of a model whose forward run gave no number
// (inversion/no_number_response.h) tells that sentence and writes nothing, and so does one of a
// model whose response was never computed (or was made void by a change of the model or the data).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_record.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_system_files.h"
#include "inversion/no_number_response.h"
#include "plots/sysresp/system_graph.h"
#include "plots/sysresp/system_window.h"
#include "shell/shell.h"
#include "suite/suite_ascii_export.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

#include <string>
#include <utility>

namespace orva {
namespace {

constexpr int kSmoothSyntheticsCommand = 40018;
constexpr int kApparentResistivityItem = 40227;
constexpr int kMenuCheckMark = 2;  // WMenuSetState option: the check mark
constexpr int kResponseKind = 1;

bool isJointMarineEH(const SoundingRecord& s) { return sameDataType(s.DataType, kMarineTEMEHData); }

// Why the synthetics of a model whose response is not computed are not exported.
std::string notComputedSentence(const SoundingRecord& model, bool smooth) {
  return "No synthetic response of the " + std::string(smooth ? "smooth" : "layered") + " model of " +
         std::string(model.SoundingName.trimmed()) +
         " has been computed: a forward run or a fit computes it. Nothing was exported.";
}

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

// The responses a sounding holds before an import reads and processes new ones in their place: a
// cancelled import gives them back, so the sounding shown stays as it was.
struct HeldResponses {
  RecordArray<float> times;
  RecordArray<float> values;
  int count = 0;
  RecordArray<float> magneticTimes;
  RecordArray<float> magneticValues;
  int magneticCount = 0;
  Logical timeFromEnd = kFalse;
};

HeldResponses heldResponses(const SoundingRecord& s) {
  return {s.TSYSTEM, s.SYSTEM, s.NumSystem, s.TSYSTEMH, s.SYSTEMH, s.NumSystemH, s.TimeFromResponseEnd};
}

void giveBackResponses(HeldResponses&& held, SoundingRecord& to, SmoothTwin& twin) {
  to.TSYSTEM = std::move(held.times);
  to.SYSTEM = std::move(held.values);
  to.NumSystem = held.count;
  to.TSYSTEMH = std::move(held.magneticTimes);
  to.SYSTEMH = std::move(held.magneticValues);
  to.NumSystemH = held.magneticCount;
  to.TimeFromResponseEnd = held.timeFromEnd;
  shareSoundingData(twin, to);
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
  const bool smooth = CurrentEvent.Value1 == kSmoothSyntheticsCommand;
  const SoundingRecord& model = smooth ? WorkTwin : WorkSounding;
  // A response that gave no number is none: told, and nothing asked or written.
  if (forwardGaveNoNumber(model)) {
    tellNoNumber(model, Calculation.messages);
    return EndHandler();
  }
  // Nor is one never computed: its synthetic array holds no response of the model.
  if (!isTrue(model.ResponseValid)) {
    LibMessage(notComputedSentence(model, smooth));
    return EndHandler();
  }
  AskReal("Add random noise to Synthetic (%)", NoisePercent, Cancelled);
  if (!Cancelled) ExportFlatData(model, NoisePercent, true, {FlatExportSeed, SyntheticNoise.state});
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
  HeldResponses held = heldResponses(WorkSounding);
  FileNameField file;
  FlatSystem(WorkSounding, file, kResponseKind, Cancelled);
  if (isJointMarineEH(WorkSounding)) FlatSystem(WorkSounding, file, kMagneticSystemKind, Cancelled);
  shareSoundingData(WorkTwin, WorkSounding);  // the response arrays may have been made afresh
  WindowChoose(kRootWindow);
  if (Cancelled) {
    giveBackResponses(std::move(held), WorkSounding, WorkTwin);
    EndHandler();
    return;
  }
  SystemResponseWindow(WorkSounding, CurrentWindow, file.trimmed(), SystemFrame, Cancelled, AskInteger, ResampleDialog);
  shareSoundingData(WorkTwin, WorkSounding);
  WindowChoose(kRootWindow);
  // Cancel in the window releases the response read: the sounding keeps the one it had, and no
  // other sounding is given anything.
  if (Cancelled || WorkSounding.NumSystem == 0) {
    giveBackResponses(std::move(held), WorkSounding, WorkTwin);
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
    markOpenProfileChanged();  // the copies reach the database when the profile is saved
  } else if (target > 0 && target == common.SoundingWindow) {
    // The response is the sounding's own now: it differs from its stored copy, which receives it
    // when the sounding is stored or left.
    WorkSounding.ResponseValid = kFalse;
    WorkTwin.ResponseValid = kFalse;
    WorkSounding.InStep = kFalse;
    markOpenProfileChanged();
  }
  showAddedSoundings();
  EndHandler();
}

}  // namespace orva
