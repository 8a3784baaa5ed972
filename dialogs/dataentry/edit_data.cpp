// Edit > Data on the working sounding (see edit_data.h).

#include "dialogs/dataentry/edit_data.h"

#include "data/data_type.h"
#include "data/error_bars.h"
#include "data/sounding_pair.h"
#include "dialogs/dataentry/edit_em_cond.h"
#include "dialogs/dataentry/edit_fem.h"
#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_mt.h"
#include "dialogs/dataentry/edit_rho_a.h"
#include "dialogs/dataentry/edit_sb_tem.h"
#include "dialogs/dataentry/edit_tem.h"
#include "dialogs/dataentry/edit_volt_current.h"
#include "dialogs/model/sounding_title.h"
#include "forward/segment_shifts.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "util/library_messages.h"

namespace orva {
namespace {

// Edits the working sounding in the entry dialog of its data type, then brings the record and its
// smooth twin back into step with the new data. A table and temDialogFor choose the member, and a
// type unknown to both goes to one of the two DC members. After an accepted edit the sounding is
// settled first, then copied to the twin, and the redraw comes once both have new response arrays.
constexpr std::string_view kEditDataAllocationError = "Allocation error in EditData";

// The model results of the record no longer belong to its data.
void markResultsOutOfDate(SoundingRecord& record) {
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
  record.InStep = kFalse;
}

// The member of a type that has one of its own; nullptr for the DC arrays and every type not named
// (the DC members take those).
using EntryMember = void (*)(SoundingData&, bool&);
// The table is searched before temDialogFor, so a type listed in it cannot reach EditTEM.
EntryMember entryMember(std::string_view type) {
  struct Entry {
    std::string_view type;
    EntryMember member;
  };
  static constexpr Entry kMembers[] = {
      {kHorizontalCoplanar, EditFEM}, {kVerticalCoplanar, EditFEM}, {kVerticalCoaxial, EditFEM},
      {kEmConductivityData, EditEMCond},
      {kMagnetotelluricData, EditMT}, {kControlledSourceMT, EditMT}, {kCircularLoopHz, EditMT},
      {kMarineFEMInlineE, EditMT}, {kMarineFEMBroadsideE, EditMT}, {kMarineTEMEHData, EditMT},
      {kSurfaceBoreholeEz, EditSBTEM}, {kSurfaceBoreholeHz, EditSBTEM}, {kVerticalHFieldTEM, EditSBTEM},
      {kHorizontalHFieldTEM, EditSBTEM},
      {kMarineTEMInlineE, EditMarineTEM}, {kMarineTEMBroadsideE, EditMarineTEM}, {kMarineTEMCrosslineH, EditMarineTEM},
  };
  for (const Entry& entry : kMembers) {
    if (sameDataType(type, entry.type)) return entry.member;
  }
  TemDialog tem;  // the land TEM types: loops, wires and their variants
  if (temDialogFor(type, tem)) return EditTEM;
  return nullptr;
}

}  // namespace

void EditData(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
              std::span<PlotFrame> modelFrames, DiagnosticsSink& diagnostics, bool& cancel) {
  // Set before the member runs, so a member that returns without touching it counts as cancelled.
  cancel = true;
  if (const EntryMember member = entryMember(sounding.DataType); member != nullptr) {
    member(sounding, cancel);
  } else if (isTrue(sounding.VoltCurrent)) {
    EditVoltCurrent(sounding, cancel);
  } else {
    EditRhoA(sounding, cancel);
  }
  if (cancel) return;
  markResultsOutOfDate(sounding);
  markResultsOutOfDate(twin);
  // The rule may turn the error bar switch off, so it runs before the switch is shared with the
  // twin. Its note is kept for the end.
  const std::string errorBarNote = applyErrorBarRule(sounding);
  shareErrorBarSwitch(twin, sounding);
  // Runs before the twin is given the data, so that the twin receives the sounding as SHIFTP
  // leaves it.
  SHIFTP(sounding, diagnostics);
  shareSoundingData(twin, sounding);
  RecordArray<float> response;
  RecordArray<float> twinResponse;
  // Both arrays are made before either is moved into its record, so a failure of the second does
  // not leave one record with a new SVOLT and the other with its old one.
  if (!response.allocate(sounding.NumPoints, sounding.NumComponents) ||
      !twinResponse.allocate(sounding.NumPoints, sounding.NumComponents)) {
    LibMessage(kEditDataAllocationError);
    cancel = true;
    return;
  }
  sounding.SVOLT = std::move(response);
  twin.SVOLT = std::move(twinResponse);
  SetDataFrames(sounding, twin, dataFrames, modelFrames);
  int status = 0;
  RedrawSounding(sounding, twin, dataFrames, modelFrames, status, ShowTitle);
  // Told last, when the window already shows the edited data.
  if (!errorBarNote.empty()) LibMessage(errorBarNote);
}

}  // namespace orva
