// File > New > Sounding: the eleven members of the new-sounding family (40037, 40067, 40039,
// 40088, 40062, 40073, 40230, 40169, 40179, 40180, 40222) and Merge E and H Soundings (40238).
// Each makes a new sounding of the database from nothing: the method's parameters asked, the data
// typed (or, for the merge, two marine soundings joined), a unique name asked, and the model of the
// sounding open before carried over as the starting model. The sounding becomes the open sounding,
// on the map and in the selectors. What differs by member is in shell/core/new_sounding_rules.h.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/joint_marine_eh.h"
#include "data/model_record.h"
#include "data/segment_shift_codes.h"
#include "data/settings_common.h"
#include "data/sounding_arrays.h"
#include "data/sounding_pair.h"
#include "data/sounding_store.h"
#include "data/state_common.h"
#include "dialogs/commands/edit_locations.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/commands/select_joint_eh.h"
#include "dialogs/dataentry/edit_em_cond.h"
#include "dialogs/dataentry/edit_fem.h"
#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_mt.h"
#include "dialogs/dataentry/edit_rho_a.h"
#include "dialogs/dataentry/edit_sb_tem.h"
#include "dialogs/dataentry/edit_tem.h"
#include "dialogs/dataentry/edit_volt_current.h"
#include "forward/segment_shifts.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/model_arrays.h"
#include "plots/sounding_frames.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/new_sounding_rules.h"
#include "shell/shell.h"
#include "util/library_messages.h"

#include <string>

namespace orva {
namespace {

// Builds a new sounding in the working pair, WorkSounding and WorkTwin, and then adds it to the
// database. The family's commands follow one path steered by a NewSoundingMember row, and the
// merge has a shorter path of its own; both end in showNewSounding. The order matters: the shown
// sounding is stored first, its model is copied to WorkModel before the pair is reset, and the
// response arrays are sized once the data has fixed the point count. Dialogs report a refusal
// through Cancelled, which is tested before the next step.
constexpr std::string_view kNewSoundingRoutine = "NewSounding";
constexpr std::string_view kMergeRoutine = "MergeEH";
constexpr std::string_view kMergedDefaultName = "New MTEM Data *";

// Unchanged leaves the switch and returns the value passed in; the other two rules ignore it.
Logical switchValue(SwitchRule rule, Logical current) {
  switch (rule) {
    case SwitchRule::False: return kFalse;
    case SwitchRule::True: return kTrue;
    case SwitchRule::Unchanged: break;
  }
  return current;
}

bool switchValue(SwitchRule rule, bool current) { return isTrue(switchValue(rule, toLogical(current))); }

// The parameters dialog of the member (the conductivity meters have none: the type is set).
void askParameters(NewSoundingKind kind, SoundingRecord& sounding, bool& ipData, bool& cancel) {
  // Cleared here because the Ems case opens no dialog, and an answer left from before would
  // otherwise pass for a cancel.
  cancel = false;
  switch (kind) {
    case NewSoundingKind::Dc: NewSoundingDC(sounding, false, cancel); break;
    case NewSoundingKind::DcIp: NewSoundingIP(sounding, ipData, cancel); break;
    case NewSoundingKind::Fem: NewSoundingFEM(sounding, false, cancel); break;
    case NewSoundingKind::Ems: sounding.DataType.assign(kEmConductivityData); break;
    case NewSoundingKind::Mt: NewSoundingMT(sounding, cancel); break;
    case NewSoundingKind::Tem: NewSoundingTEM(sounding, true, cancel); break;
    case NewSoundingKind::HField: NewSoundingHField(sounding, cancel); break;
    case NewSoundingKind::CircularLoop:
      NewSoundingLoop(sounding, cancel);
      if (!cancel) sounding.DataType.assign(kCircularLoopHz);
      break;
    case NewSoundingKind::MarineTem: NewSoundingMarineTEM(sounding, cancel); break;
    case NewSoundingKind::MarineFem: NewSoundingMarineFEM(sounding, cancel); break;
    case NewSoundingKind::Borehole: NewSoundingSBTEM(sounding, cancel); break;
  }
}

// The per-sweep arrays besides the calculation codes.
constexpr auto kSweepArrays =
    std::make_tuple(&SoundingData::AMPS, &SoundingData::RAMP, &SoundingData::FREQ, &SoundingData::AREA,
                    &SoundingData::TSHIFT, &SoundingData::NSET, &SoundingData::SweepWork1, &SoundingData::SweepWork2,
                    &SoundingData::NTURNS);

// The ten per-sweep arrays made afresh for the sweep count (one turn each), the calculation codes
// 2, 4, ...; false when they cannot be had (the sounding then keeps its arrays).
bool remakeSweepArrays(SoundingData& data) {
  // Allocation goes into a local record and the arrays are moved over once all of them exist, so a
  // failure midway cannot leave data with arrays of mixed lengths.
  const int sweeps = data.NumSweeps;
  SoundingData fresh;
  // KCALC takes the larger of the two counts: 1 sweep with 2 components gives it 2 entries, and
  // the loop below writes the first.
  if (!forEachArrayWhile(kSweepArrays, [&fresh, sweeps](auto member) { return (fresh.*member).allocate(sweeps); }) ||
      !fresh.KCALC.allocate(std::max(sweeps, data.NumComponents))) {
    return false;
  }
  fresh.NTURNS.fill(1);
  const std::vector<int> codes = newSweepCodes(sweeps);
  // KCALC counts from 1 and the vector from 0, so KCALC(1) takes codes[0].
  for (int i = 1; i <= sweeps; ++i) fresh.KCALC(i) = codes[static_cast<std::size_t>(i - 1)];
  forEachArray(kSweepArrays, [&data, &fresh](auto member) { data.*member = std::move(fresh.*member); });
  data.KCALC = std::move(fresh.KCALC);
  return true;
}

// The parameter count can outlive a released PAR, so both are tested before the model is read.
bool modelPresent(const SoundingRecord& sounding) { return sounding.NumParams > 0 && sounding.PAR.isAllocated(); }

}  // namespace

// Gives both records of the pair a response array of NumPoints by NumComponents, so both counts
// must be final before the call. Neither SVOLT is replaced until both allocations have succeeded,
// which keeps the two the same size. The routine name serves the error message alone.
bool Shell::sizeWorkingResponses(std::string_view routine) {
  RecordArray<float> response;
  RecordArray<float> twinResponse;
  if (!response.allocate(WorkSounding.NumPoints, WorkSounding.NumComponents) ||
      !twinResponse.allocate(WorkSounding.NumPoints, WorkSounding.NumComponents)) {
    LibMessage("Allocation error in " + std::string(routine));
    return false;
  }
  WorkSounding.SVOLT = std::move(response);
  WorkTwin.SVOLT = std::move(twinResponse);
  return true;
}

// An id without a member row makes no sounding, but EndHandler still runs. It also covers the
// early returns of newSoundingOf, which therefore does not call it.
void Shell::NewSoundingCommand() {
  if (const NewSoundingMember* member = newSoundingMember(CurrentEvent.Value1)) newSoundingOf(*member);
  EndHandler();
}

void Shell::newSoundingOf(const NewSoundingMember& member) {
  StateCommon& common = stateCommon();
  if (!storeAndCloseShownSounding()) return;
  // Type and sweep count are noted before the parameters dialog writes into WorkSounding; the
  // later tests for changed units and changed sweeps compare against them.
  const DataTypeName previousType = WorkSounding.DataType;
  const int previousSweeps = WorkSounding.NumSweeps;
  if (member.reset == PointReset::ZeroPointsBeforeDialog) WorkSounding.NumPoints = 0;
  bool ipData = false;
  askParameters(member.kind, WorkSounding, ipData, Cancelled);
  if (Cancelled) return;
  // The copy must be made before the reset below. It is put back after data entry for members with
  // putsModel.
  if (Database.NumSoundings >= 1 && modelPresent(WorkSounding)) GetModel(WorkSounding, WorkModel);
  // Detach hands the whole pair to NullifySounding. The other resets drop just the points and
  // responses, so model flags of the previous sounding survive until they are cleared further
  // down.
  if (member.reset == PointReset::Detach) {
    NullifySounding(WorkSounding, WorkTwin);
  } else {
    WorkSounding.NumPoints = 0;
    WorkSounding.SVOLT.release();
    WorkTwin.SVOLT.release();
  }
  // Two components come from DcIp with IP data chosen; DcIp without it, or another kind with
  // oneComponent, gets 1. Members without oneComponent keep the count they have.
  if (member.oneComponent) WorkSounding.NumComponents = member.kind == NewSoundingKind::DcIp && ipData ? 2 : 1;
  WorkSounding.SoundingName.assign(member.defaultName);
  // Arrays are remade when the dialog changed the count, say from 1 sweep to 3, and before data
  // entry, so that the editor finds them at the new length.
  if (member.asksSweeps && WorkSounding.NumSweeps != previousSweeps && !remakeSweepArrays(WorkSounding)) {
    LibMessage("Allocation error in " + std::string(kNewSoundingRoutine));
    return;
  }
  if (!enterNewSoundingData(member)) return;
  if (member.putsModel) PutModel(WorkSounding, WorkModel);
  SetModelArrays(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  // The carried layer values are still in the previous type's units. The model frames are set
  // again after the conversion so that they follow the converted values.
  if (carriedModelChangesUnits(previousType, WorkSounding.DataType)) {
    convertLayerValues(WorkSounding);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  if (member.logdat != SwitchRule::Unchanged) {
    // The smaller bound keeps the index inside LOGDAT: 2 components with a LOGDAT of 1 entry set
    // one. The kFalse passed in is never the result by itself, as Unchanged was ruled out above.
    for (int c = 1; c <= std::min(WorkSounding.NumComponents, WorkSounding.LOGDAT.size()); ++c) {
      WorkSounding.LOGDAT(c) = switchValue(member.logdat, kFalse);
    }
  }
  if (!sizeWorkingResponses(kNewSoundingRoutine)) return;
  // Without Detach the result flags still describe the previous sounding's model, so they are
  // cleared. The twin gets 2 properties per layer for IP data, else 1.
  if (member.reset != PointReset::Detach) {
    clearModelResults(WorkSounding);
    WorkTwin.PropsPerLayer = member.kind == NewSoundingKind::DcIp && ipData ? 2 : 1;
  }
  if (member.clearsModelOnData) common.LMODONDAT = false;
  if (member.clearsVoltage) common.RawDataPlot = false;
  common.LinearTimeScale = switchValue(member.linearTimeScale, common.LinearTimeScale);
  WorkSounding.WeightMisfit = switchValue(member.errorBars, WorkSounding.WeightMisfit);
  if (member.shiftsSegments) SHIFTP(WorkSounding, Calculation.messages);
  // Sharing comes after the data, switches and sizes of WorkSounding are settled, so the twin is
  // given the finished state.
  shareSoundingData(WorkTwin, WorkSounding);
  if (member.clearsTwinFlags) clearModelResults(WorkTwin);
  shareErrorBarSwitch(WorkTwin, WorkSounding);
  StepCount = 0;
  if (member.shiftsSegments) {
    bool skipped = false;
    ShiftDataOptions(WorkSounding, skipped);
    // Shifts are applied here for Schlumberger data alone, and not when the options say no shift
    // or a shift of the synthetics. With kShiftData and kShiftToMatchShort both arguments are
    // true.
    if (!skipped && sameDataType(WorkSounding.DataType, kSchlumbergerArray) &&
        WorkSounding.ShiftMode != kDoNotShift && WorkSounding.ShiftSwitch != kShiftSynthetics) {
      ApplySegmentShifts(WorkSounding, WorkSounding.ShiftSwitch == kShiftData, WorkSounding.ShiftMode == kShiftToMatchShort);
    }
  }
  showNewSounding(member.modelFramesAfterData);
}

// Picks the editor by kind and, where one kind covers two layouts, by what the parameters dialog
// left in the record: VoltCurrent for the DC kinds, the data type for MarineTem. A false return
// always comes with Cancelled set, so the caller can simply leave.
bool Shell::enterNewSoundingData(const NewSoundingMember& member) {
  switch (member.kind) {
    case NewSoundingKind::Dc:
    case NewSoundingKind::DcIp:
      if (isTrue(WorkSounding.VoltCurrent)) {
        EditVoltCurrent(WorkSounding, Cancelled);
      } else {
        EditRhoA(WorkSounding, Cancelled);
      }
      break;
    case NewSoundingKind::Fem: EditFEM(WorkSounding, Cancelled); break;
    case NewSoundingKind::Ems: EditEMCond(WorkSounding, Cancelled); break;
    case NewSoundingKind::Tem: EditTEM(WorkSounding, Cancelled); break;
    case NewSoundingKind::HField:
    case NewSoundingKind::Borehole: EditSBTEM(WorkSounding, Cancelled); break;
    case NewSoundingKind::MarineTem:
      if (sameDataType(WorkSounding.DataType, kMarineTEMEHData)) {
        EditMT(WorkSounding, Cancelled);
      } else {
        EditMarineTEM(WorkSounding, Cancelled);
      }
      break;
    case NewSoundingKind::Mt:
    case NewSoundingKind::CircularLoop:
    case NewSoundingKind::MarineFem: EditMT(WorkSounding, Cancelled); break;
  }
  if (Cancelled) return false;
  // An asterisk marks a name still to be completed, as in the merge's default; a name without one
  // skips the question.
  if (WorkSounding.SoundingName.view().find('*') != std::string_view::npos) {
    AskSoundingName(WorkSounding.SoundingName, Database, Cancelled);
  }
  return !Cancelled;
}

// Expects the pair complete: data, model, responses and twin. Frames are set before the window
// opens and the sounding is added.
void Shell::showNewSounding(bool modelFramesAfterData) {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  if (modelFramesAfterData) SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  OpenInversionWindow(common.SoundingWindow, SoundingDescription, settings.SoundingX, settings.SoundingY,
                      settings.SoundingW, settings.SoundingH, settings.SoundingState);
  MapMarkWindow = common.SoundingWindow;
  int status = 0;
  AddSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, status);
  // A failed add is turned into Cancelled, and the map, home frames and selector are left as they
  // were.
  if (status != 0) {
    Cancelled = true;
    return;
  }
  RedrawMapWindow(Database, MapFrame);
  // The home frames are a copy of the frames as they stand once the sounding has been added.
  DataFramesHome = DataFrames;
  ModelFramesHome = ModelFrames;
  FillSoundingSelector(Database, SoundingSelectorId);
}

// This is a command body itself, so each early return has to go through EndHandler.
void Shell::MergeEHSoundings() {
  if (Database.NumSoundings < 1) {
    LibMessage(kNoSoundingsMessage);
    return EndHandler();
  }
  if (!storeAndCloseShownSounding()) return EndHandler();
  // Taken before NullifySounding, because JoinMarineEH is given WorkModel together with the
  // choices.
  if (modelPresent(WorkSounding)) GetModel(WorkSounding, WorkModel);
  NullifySounding(WorkSounding, WorkTwin);
  WorkSounding.NumComponents = 2;
  WorkSounding.SoundingName.assign(kMergedDefaultName);
  SelectJointEH(Database, Cancelled);
  if (Cancelled) return EndHandler();
  // The three choices are read from the shared state after SelectJointEH has been accepted, not
  // before.
  const StateCommon& common = stateCommon();
  JoinMarineEH(Database, WorkSounding, WorkModel, {common.JointEChoice, common.JointHChoice, common.JointModelChoice},
               Cancelled);
  if (Cancelled) return EndHandler();
  WorkSounding.DataType.assign(kMarineTEMEHData);
  AskSoundingName(WorkSounding.SoundingName, Database, Cancelled);
  if (Cancelled) return EndHandler();
  SetModelArrays(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  // Both components get the flag, so LOGDAT must have at least two entries by now; NumComponents
  // was set to 2 above.
  WorkSounding.LOGDAT(1) = kTrue;
  WorkSounding.LOGDAT(2) = kTrue;
  // The joined data has fixed NumPoints by this step, so the responses can be sized; the twin is
  // given the data afterwards.
  if (!sizeWorkingResponses(kMergeRoutine)) return EndHandler();
  shareSoundingData(WorkTwin, WorkSounding);
  shareErrorBarSwitch(WorkTwin, WorkSounding);
  StepCount = 0;
  showNewSounding(true);
  EndHandler();
}

}  // namespace orva
