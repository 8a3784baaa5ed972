// Edit > Data on the working sounding (see edit_data.h).

#include "dialogs/dataentry/edit_data.h"

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_rho_a.h"
#include "dialogs/dataentry/edit_tem.h"
#include "dialogs/dataentry/edit_volt_current.h"
#include "dialogs/model/sounding_title.h"
#include "forward/segment_shifts.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

constexpr std::string_view kEditDataAllocationError = "Allocation error in EditData";
constexpr std::size_t kDcEntryTypes = 11;  // the DC arrays lead the vocabulary

// The model results of the record no longer belong to its data.
void markResultsOutOfDate(SoundingRecord& record) {
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
  record.InStep = kFalse;
  record.WeightMisfit = kFalse;
}

// The TEM members: land TEM (EditTEM) and marine TEM (EditMarineTEM); false for other types.
bool runTemEntry(SoundingData& data, bool& cancel) {
  TemDialog tem;
  if (temDialogFor(data.DataType, tem)) {
    EditTEM(data, cancel);
    return true;
  }
  if (isMarineTemEntryType(data.DataType)) {
    EditMarineTEM(data, cancel);
    return true;
  }
  return false;
}

bool isDcEntryType(const SoundingData& data) {
  const auto dc = std::span(kDataTypeNames).first(kDcEntryTypes);
  return std::any_of(dc.begin(), dc.end(), [&data](std::string_view type) { return sameDataType(data.DataType, type); });
}

}  // namespace

bool dataEntryAvailable(const SoundingData& data) {
  TemDialog tem;
  return isDcEntryType(data) || temDialogFor(data.DataType, tem) || isMarineTemEntryType(data.DataType);
}

void EditData(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
              std::span<PlotFrame> modelFrames, DiagnosticsSink& diagnostics, bool& cancel) {
  cancel = true;
  if (!dataEntryAvailable(sounding)) return;
  if (!runTemEntry(sounding, cancel)) {
    if (isTrue(sounding.VoltCurrent)) {
      EditVoltCurrent(sounding, cancel);
    } else {
      EditRhoA(sounding, cancel);
    }
  }
  if (cancel) return;
  markResultsOutOfDate(sounding);
  markResultsOutOfDate(twin);
  SHIFTP(sounding, diagnostics);
  shareSoundingData(twin, sounding);
  RecordArray<float> response;
  RecordArray<float> twinResponse;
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
}

}  // namespace orva
