// EditMarineTEM: a marine TEM time or offset series in a grid (see edit_marine_tem.h).

#include "dialogs/dataentry/edit_marine_tem.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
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
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <vector>

namespace orva {
namespace {

// Shows a marine sounding's series in a grid and replaces the sounding only when OK passes every
// check. The entry function loads the dialog, fills it, then hands the event loop two callbacks:
// one stores on OK, the other answers the button that turns voltages into apparent resistivities.
// SoundingMode decides which TIME column the grid shows; the other column is a single common
// value, typed in a box and remembered in the run's shared state. The store builds a fresh
// sounding and hands it over last, so a refusal leaves the old one whole.
constexpr int kMarineAbscissaColumn = 2;
constexpr int kMarineValueColumn = 3;
constexpr int kMarineMaskColumn = 4;
constexpr int kCommonLabel = 1123;
constexpr int kCommonField = 1125;
constexpr int kOffsetSeries = 2;
constexpr int kCommonLabelDisabled = 0;
constexpr float kTwoPiSingle = 6.283185f;
constexpr float kFeetToMetres = 0.3048f;

EntryGridLayout marineLayout() {
  EntryGridLayout layout;
  layout.grid = kMarineTemEntryGrid;
  layout.lastColumn = kMarineMaskColumn;
  layout.valueColumns = {kMarineAbscissaColumn, kMarineValueColumn};
  layout.maskColumns = {kMarineMaskColumn};
  layout.rowColumns = {kMarineAbscissaColumn, kMarineValueColumn, kMarineMaskColumn};
  return layout;
}

// A SoundingMode other than 2 counts as a time series, so an unset or unexpected mode takes the
// time layout.
bool offsetSeries(const SoundingDataHead& data) { return data.SoundingMode == kOffsetSeries; }

void fillMarine(const SoundingData& data) {
  putEntryHeader(data, false);
  WDialogPutReal(kSourceLengthField, data.DipoleLength);
  WDialogPutReal(kSourceDepthField, data.TxDepth);
  WDialogPutReal(kReceiverDepthField, data.RxDepth);
  putSourceType(data.SourceMode.trimmed());
  putEntryRowNumbers(kMarineTemEntryGrid);
  // TIME column 1 holds the times and column 2 the offsets; the grid shows the one that varies.
  const int selector = offsetSeries(data) ? 2 : 1;
  // The smallest of the stored count, the grid's rows and both array extents, so a NumPoints
  // larger than the arrays cannot cause a read past their end.
  const int n = std::min({data.NumPoints, kEntryGridRows, data.VOLTS.extent(1), data.TIME.extent(1)});
  if (n >= 1 && data.TIME.extent(2) >= selector) {
    std::vector<float> abscissae(static_cast<std::size_t>(n));
    std::vector<float> values(abscissae.size());
    std::vector<int> masks(abscissae.size(), 0);
    for (int i = 1; i <= n; ++i) {
      const auto at = static_cast<std::size_t>(i - 1);
      abscissae[at] = data.TIME(i, selector);
      values[at] = data.VOLTS(i, 1);
      // Rows beyond the end of the mask array stay at 0, that is unmasked.
      if (data.LMASK.extent(1) >= i) masks[at] = isTrue(data.LMASK(i, 1)) ? 1 : 0;
    }
    WGridPutReal(kMarineTemEntryGrid, kMarineAbscissaColumn, abscissae, n);
    WGridPutReal(kMarineTemEntryGrid, kMarineValueColumn, values, n);
    WGridPutCheckBox(kMarineTemEntryGrid, kMarineMaskColumn, masks, n);
  }
  if (offsetSeries(data)) {
    WDialogPutString(kCommonLabel, "Time:");
    WDialogFieldState(kCommonLabel, kCommonLabelDisabled);
    WDialogPutReal(kCommonField, stateCommon().LastMarineTime);
  } else {
    WDialogPutString(kCommonLabel, "Offset:");
    WDialogPutReal(kCommonField, stateCommon().LastFemSpacing);
  }
  WDialogPutReal(kSeaResistivityField, data.SeaResistivity);
  WDialogPutReal(kSeaDepthField, data.SeaDepth);
  WDialogPutReal(kKbElevationField, data.KbElevation);
}

// "> RhoA": the values of the value column, taken as voltages in V, become apparent resistivities.
void voltagesToRhoA(DataEntryFrame& frame, const SoundingData& data) {
  frame.setCell(kMarineValueColumn, 1);
  float moment = lastMarineSourceMoment();
  bool cancel = false;
  AskReal("(Voltage in V) Please enter source moment (A-m):", moment, cancel);
  // The prompt is a dialog of its own, so the grid's dialog is selected again, before the cancel
  // test, so that both ways out leave it current.
  WDialogSelect(kMarineTemEntryDialog);
  if (cancel) return;
  lastMarineSourceMoment() = moment;
  // The negated comparison refuses NaN as well as zero and negatives; the moment is a divisor
  // below.
  if (!(moment > 0.0f)) {
    LibMessage("The source moment must be positive");
    return;
  }
  const int last = frame.lastFilledRow(kMarineValueColumn);
  if (last == 0) return;
  float common = 0.0f;
  FieldNumbers numbers;
  if (!numbers.real(kCommonField, common).store()) return;
  // Offsets are typed in the sounding's length unit, but the formula needs metres.
  const float scale = lengthUnitIsFeet(data.LengthUnit) ? kFeetToMetres : 1.0f;
  const float commonOffset = common * scale;
  const std::vector<float> values = frame.readColumn(kMarineValueColumn, last);
  // A time series has one offset for all rows. It is divided by the scale here because both loops
  // below multiply each offset by the scale again.
  const std::vector<float> offsets = offsetSeries(data) ? frame.readColumn(kMarineAbscissaColumn, last)
                                                        : std::vector<float>(values.size(), commonOffset / scale);
  // Every offset is checked before the first cell is written, so a refusal leaves the column as it
  // was instead of half converted.
  for (int row = 1; row <= last; ++row) {
    const float r = offsets[static_cast<std::size_t>(row - 1)] * scale;
    if (!(r > 0.0f)) {
      frame.tellAt("The offset must be positive", offsetSeries(data) ? kMarineAbscissaColumn : kMarineValueColumn, row);
      return;
    }
  }
  for (int row = 1; row <= last; ++row) {
    if (WInfoGridCell(kMarineTemEntryGrid, kMarineValueColumn, row, 1) <= 0) continue;
    const float r = offsets[static_cast<std::size_t>(row - 1)] * scale;
    // The result replaces the voltage in the same cell. With r = 100 m and a moment of 10000 A-m
    // the factor is about 628.3, so 0.001 V becomes about 0.628 ohm-m.
    WGridPutCellReal(kMarineTemEntryGrid, kMarineValueColumn, row,
                     values[static_cast<std::size_t>(row - 1)] * (kTwoPiSingle * r * r * r / moment));
  }
}

// OK: checks the dialog and stores it; false when the dialog goes on.
bool storeMarine(DataEntryFrame& frame, SoundingData& data) {
  const int n = frame.rowsToStore(kMarineAbscissaColumn, kMarineValueColumn);
  if (n == 0 || !frame.allCellsFilled(n, kMarineAbscissaColumn, kMarineValueColumn)) return false;
  // The fields are read into a copy of the head, so a field refused further down leaves the
  // sounding untouched.
  SoundingDataHead head = data;
  float common = 0.0f;
  FieldNumbers numbers;
  readEntryHeader(head, numbers);
  numbers.real(kSeaDepthField, head.SeaDepth, NumberNeed::NotNegative)
      .real(kSourceDepthField, head.TxDepth)
      .real(kReceiverDepthField, head.RxDepth)
      .real(kSourceLengthField, head.DipoleLength, NumberNeed::NotNegative)
      .real(kSeaResistivityField, head.SeaResistivity, NumberNeed::NotNegative)
      .real(kKbElevationField, head.KbElevation)
      .real(kCommonField, common);
  if (!numbers.store()) return false;
  // Equal depths pass: in a sea 100 deep a source at 100 is accepted and one at 120 refused. The
  // test has to follow the store of the numbers, which makes both depths valid.
  if (head.TxDepth > head.SeaDepth) {
    LibMessage("Source depth cannot be greater than sea depth");
    return false;
  }
  if (head.RxDepth > head.SeaDepth) {
    LibMessage("Receiver depth cannot be greater than sea depth");
    return false;
  }
  readSourceType(head.SourceMode);
  SoundingData fresh;
  if (!makeOneSweepArrays(head, {n, 1, 2, 2, 1, head.SoundingMode}, fresh, "EditMarineTEM")) return false;
  const bool byOffset = offsetSeries(head);
  const std::vector<float> abscissae = frame.readColumn(kMarineAbscissaColumn, n);
  const std::vector<float> values = frame.readColumn(kMarineValueColumn, n);
  const std::vector<int> masks = frame.readBoxes(kMarineMaskColumn, n);
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    // The varying quantity goes to the column fillMarine reads it back from, and the common value
    // fills the other on every row. Offsets 500 and 1000 at the common time 0.1 give the TIME rows
    // (0.1, 500) and (0.1, 1000).
    fresh.TIME(i, byOffset ? 2 : 1) = abscissae[at];
    fresh.TIME(i, byOffset ? 1 : 2) = common;
    fresh.VOLTS(i, 1) = values[at];
    fresh.LMASK(i, 1) = toLogical(masks[at] > 0);
  }
  // The grid has no error column, so the old errors must be carried over before the next call
  // replaces the arrays they come from.
  keepErrorBars(data, frame.shownPoints(n), fresh);
  takeEntryArrays(data, fresh);
  (byOffset ? stateCommon().LastMarineTime : stateCommon().LastFemSpacing) = common;
  return true;
}

}  // namespace

DataEntryMemory& editMarineTEMMemory() {
  static DataEntryMemory memory;
  return memory;
}

// Starts at 0, which voltagesToRhoA refuses, so the first conversion of a run needs a moment typed
// in.
float& lastMarineSourceMoment() {
  static float moment = 0.0f;
  return moment;
}

void EditMarineTEM(SoundingData& data, bool& cancel) {
  cancel = true;
  WDialogLoad(kMarineTemEntryDialog);
  WDialogSelect(kMarineTemEntryDialog);
  // Field and grid calls act on the selected dialog, so filling has to follow the load and the
  // select.
  fillMarine(data);
  DataEntryFrame frame(kMarineTemEntryDialog, marineLayout(), editMarineTEMMemory());
  frame.show(kMarineValueColumn, data.NumPoints);
  cancel = !runEntryLoop(frame, kMarineTemEntryDialog, [&] { return storeMarine(frame, data); },
                         [&](int kind, const EventRecord& event) {
                           // False leaves the event to the loop; only this one button of this one
                           // dialog is handled here.
                           if (kind != EvButton || event.Window != kMarineTemEntryDialog ||
                               event.Value1 != kToRhoAButton) {
                             return false;
                           }
                           voltagesToRhoA(frame, data);
                           return true;
                         });
  frame.end();
}

}  // namespace orva
