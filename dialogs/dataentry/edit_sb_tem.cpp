// EditSBTEM: borehole and magnetic-field TEM series in a grid (see edit_sb_tem.h).

#include "dialogs/dataentry/edit_sb_tem.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/units.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "dialogs/dataentry/source_type_buttons.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "util/library_messages.h"

#include <array>
#include <cmath>

namespace orva {
namespace {

constexpr int kBoreholeEntryDialog = 258;
constexpr int kFieldEntryDialog = 277;
constexpr int kSbTemGrid = 1348;
constexpr int kTimeColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kSbMaskColumn = 4;
constexpr int kErrorColumn = 5;
constexpr int kRxDepthField = 1519;
constexpr int kCurrentField = 1383;
constexpr int kSbEastingField = 1030;
constexpr int kSbNorthingField = 1031;
constexpr int kHAmpButton = 1540;
constexpr int kBNanoTeslaButton = 1541;
constexpr std::array<int, 2> kSbRequiredColumns = {kTimeColumn, kValueColumn};
constexpr float kTwoPi = 6.2831859f;
constexpr std::string_view kHFieldUnit = "Amp/M     ";
constexpr std::string_view kNanoTeslaUnit = "nT        ";
constexpr std::string_view kCurrentPrompt = "(Voltage in V) Please enter source current (A):";
constexpr std::string_view kRhoADepthRefused = "Rx Depth and source current must be greater than 0";
constexpr std::string_view kRhoAEquidistant = "The receiver is as far from both electrodes: no apparent resistivity";

EntryGridLayout sbTemLayout(const SbTemDialog& d) {
  EntryGridLayout layout;
  layout.grid = kSbTemGrid;
  layout.lastColumn = d.magneticField ? kErrorColumn : kSbMaskColumn;
  layout.valueColumns = {kTimeColumn, kValueColumn};
  if (d.magneticField) layout.valueColumns.push_back(kErrorColumn);
  layout.maskColumns = {kSbMaskColumn};
  for (int column = kTimeColumn; column <= layout.lastColumn; ++column) layout.rowColumns.push_back(column);
  return layout;
}

void fillSbTemDialog(const SoundingData& data, const SbTemDialog& d) {
  putEntryHeader(data, false, false);
  if (d.magneticField) {
    if (data.AMPS.size() >= 1) WDialogPutReal(kCurrentField, data.AMPS(1));
    WDialogPutRadioButton(sameText(data.DataUnit, kHFieldUnit) ? kHAmpButton : kBNanoTeslaButton);
  } else {
    WDialogPutReal(kRxDepthField, data.RxDepth);
  }
  putRealFields(kTransmitterEndFields, data);
  putSourceType(data.SourceMode);
  putEntryRowNumbers(kSbTemGrid);
  const int n = std::min(data.NumPoints, kEntryGridRows);
  if (n < 1 || data.TIME.size() < n || data.VOLTS.size() < n || data.LMASK.size() < n) return;
  WGridPutReal(kSbTemGrid, kTimeColumn, soundingColumn(data.TIME, 1, n), n);
  WGridPutReal(kSbTemGrid, kValueColumn, soundingColumn(data.VOLTS, 1, n), n);
  WGridPutCheckBox(kSbTemGrid, kSbMaskColumn, soundingMasks(data.LMASK, 1, n), n);
  if (d.magneticField && data.UVOLTS.size() >= n) WGridPutReal(kSbTemGrid, kErrorColumn, soundingColumn(data.UVOLTS, 1, n), n);
}

// The error bars of rows 1..n: an empty cell is no error bar (0).
std::vector<float> errorBars(int n) {
  std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
  for (int row = 1; row <= n; ++row) {
    if (WInfoGridCell(kSbTemGrid, kErrorColumn, row, 1) > 0) WGridGetCellReal(kSbTemGrid, kErrorColumn, row, values[static_cast<std::size_t>(row - 1)]);
  }
  return values;
}

bool storeSbTem(DataEntryFrame& frame, const SbTemDialog& d, const Logical* openingLogScale, SoundingData& data) {
  const int n = frame.rowsToStore(kSbRequiredColumns);
  if (n == 0 || !frame.allCellsFilled(n, kSbRequiredColumns)) return false;
  const std::vector<float> times = frame.readColumn(kTimeColumn, n);
  const std::vector<float> values = frame.readColumn(kValueColumn, n);
  const std::vector<int> masks = frame.readBoxes(kSbMaskColumn, n);
  const std::vector<float> errors = d.magneticField ? errorBars(n) : std::vector<float>();
  SoundingDataHead head = data;
  FieldNumbers numbers;
  readEntryHeader(head, numbers, false);
  if (!d.magneticField) numbers.real(kRxDepthField, head.RxDepth);
  readRealFields(kTransmitterEndFields, head, numbers);
  float current = 0.0f;
  if (d.magneticField) numbers.real(kCurrentField, current, NumberNeed::NotNegative);
  if (!numbers.store()) return false;
  readSourceType(head.SourceMode);
  if (d.magneticField) {
    int position = 1;
    WDialogGetRadioButton(kHAmpButton, position);
    head.DataUnit.assign(position == 1 ? kHFieldUnit : kNanoTeslaUnit);
  }
  SoundingData fresh;
  if (!makeOneSweepArrays(head, {n, 1, 2, 2, 1, head.SoundingMode}, fresh, "EditSBTEM")) return false;
  fresh.AMPS(1) = d.magneticField ? current : 0.0f;
  fresh.LOGDAT(1) = openingLogScale != nullptr ? *openingLogScale : toLogical(sameText(head.SourceMode, kStepOff));
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    fresh.TIME(i, 1) = times[at];
    fresh.VOLTS(i, 1) = values[at];
    if (d.magneticField) fresh.UVOLTS(i, 1) = errors[at];
    fresh.LMASK(i, 1) = toLogical(masks[at] > 0);
  }
  if (!d.magneticField) keepErrorBars(data, frame.shownPoints(n), fresh);  // dialog 258 shows none
  takeEntryArrays(data, fresh);
  return true;
}

float horizontalDistance(float east, float north, float toEast, float toNorth) {
  const float de = toEast - east;
  const float dn = toNorth - north;
  return std::sqrt(de * de + 1e-20f + dn * dn);
}

// "> RhoA": column 3's voltages made apparent resistivities.
void voltagesToRhoA(DataEntryFrame& frame, std::string_view lengthUnit) {
  frame.setCell(kValueColumn, 1);
  float current = lastSourceCurrent();
  bool cancel = false;
  AskReal(kCurrentPrompt, current, cancel);
  WDialogSelect(kBoreholeEntryDialog);
  if (cancel) return;
  lastSourceCurrent() = current;
  const int last = frame.lastFilledRow(kValueColumn);
  if (last == 0) return;
  SoundingDataHead place;
  float depth = 0.0f;
  FieldNumbers numbers;
  numbers.real(kRxDepthField, depth).real(kSbEastingField, place.Easting).real(kSbNorthingField, place.Northing);
  readRealFields(kTransmitterEndFields, place, numbers);
  if (!numbers.store()) return;
  if (!(depth > 0.0f) || !(current > 0.0f)) {
    LibMessage(kRhoADepthRefused);
    return;
  }
  const float scale = lengthUnitIsFeet(lengthUnit) ? kMetresPerFoot : 1.0f;
  const float z = depth * scale;
  const float r1 = scale * horizontalDistance(place.Easting, place.Northing, place.TxEasting1, place.TxNorthing1);
  const float r2 = scale * horizontalDistance(place.Easting, place.Northing, place.TxEasting2, place.TxNorthing2);
  const float r1Cubed = r1 * r1 * r1;
  const float r2Cubed = r2 * r2 * r2;
  if (r2Cubed == r1Cubed) {
    LibMessage(kRhoAEquidistant);
    return;
  }
  const float factor = kTwoPi * r1Cubed * r2Cubed / ((r2Cubed - r1Cubed) * z * current);
  for (int row = 1; row <= last; ++row) {
    if (WInfoGridCell(kSbTemGrid, kValueColumn, row, 1) <= 0) continue;
    float value = 0.0f;
    WGridGetCellReal(kSbTemGrid, kValueColumn, row, value);
    WGridPutCellReal(kSbTemGrid, kValueColumn, row, value * factor);
  }
}

}  // namespace

SbTemDialog sbTemDialogFor(const SoundingData& data) {
  if (sameDataType(data.DataType, kVerticalHFieldTEM) || sameDataType(data.DataType, kHorizontalHFieldTEM)) {
    return {kFieldEntryDialog, true};
  }
  return {kBoreholeEntryDialog, false};
}

DataEntryMemory& editSbTemMemory() {
  static DataEntryMemory memory;
  return memory;
}

float& lastSourceCurrent() {
  static float current = 0.0f;
  return current;
}

void EditSBTEM(SoundingData& data, bool& cancel) {
  cancel = true;
  const SbTemDialog d = sbTemDialogFor(data);
  WDialogLoad(d.dialog);
  WDialogSelect(d.dialog);
  fillSbTemDialog(data, d);
  const bool hadLogScale = data.LOGDAT.size() >= 1;
  const Logical openingLogScale = hadLogScale ? data.LOGDAT(1) : kFalse;
  DataEntryFrame frame(d.dialog, sbTemLayout(d), editSbTemMemory());
  frame.show(kValueColumn, data.NumPoints);
  const auto extra = [&](int kind, const EventRecord& event) {
    if (kind != EvButton || event.Window != kBoreholeEntryDialog || d.magneticField || event.Value1 != kToRhoAButton) return false;
    voltagesToRhoA(frame, data.LengthUnit);
    return true;
  };
  cancel = !runEntryLoop(frame, d.dialog, [&] { return storeSbTem(frame, d, hadLogScale ? &openingLogScale : nullptr, data); },
                         extra);
  frame.end();
}

}  // namespace orva
