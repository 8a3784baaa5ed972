// The flat well-log import (see flat_well_log.h).

#include "base/allocation.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/file_command_steps.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_progress.h"
#include "formats/flat/flat_well_log.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/window/windows.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kWellLogColumnsDialog = 157;
constexpr int kLogDepthField = 1077;
constexpr int kLogResistivityField = 1045;
constexpr int kLogVerticalField = 1389;
constexpr int kLogIpField = 1134;
constexpr int kLogIpLabel = 1173;
constexpr int kLogTimes1000Box = 1199;
constexpr std::array<int, 2> kLogUnitButtons = {1127, 1128};  // "Meters", "Feet"
constexpr int kLogLinesShownLabel = 1374;
constexpr int kLogLinesShownField = 1375;
constexpr int kLogFieldReadOnly = 2;

constexpr int kLogProgressDialog = 214;
constexpr int kLogProgressBarLimit = 65535;  // the toolkit's greatest bar range
constexpr int kLogLinesPerStep = 10;         // the bar moves every tenth line at most

constexpr int kLogBoundaryCapacity = 100;
constexpr float kDepthsTimes1000 = 1000.0f;

constexpr std::string_view kLogMetres = "(meters)  ";
constexpr std::string_view kLogFeet = "(feet)    ";

// Matching order of the log's quantities.
enum LogQuantity { kLogDepth, kLogResistivity, kLogVertical };

// References to the caller's settings and state, so what the dialog stores on OK is in force there
// at once, without copying back.
struct LogColumns {
  int& depth;
  int& resistivity;
  int& vertical;
  int& firstRow;
  int& lastRow;
};

// Dialog 157; the unit text and the depth factor are written only by OK.
void GTCOLSLOG(LogColumns columns, const FlatFile& file, int lineCount, Text10& unit, bool& times1000, bool& cancel) {
  flat_dialog::loadColumnDialog(kWellLogColumnsDialog, file, columns.firstRow, columns.lastRow);
  WDialogPutInteger(kLogDepthField, flat_dialog::templateValueUnlessAbove0(columns.depth, 3));
  WDialogPutInteger(kLogResistivityField, std::max(columns.resistivity, 0));
  WDialogPutInteger(kLogVerticalField, std::max(columns.vertical, 0));
  flat_dialog::showField(kLogIpField, kLogIpLabel, false);
  putCheckBox(kLogTimes1000Box, times1000);
  const int shown = static_cast<int>(std::count(file.preview.begin(), file.preview.end(), '\n'));
  const bool cut = shown < lineCount;
  // The count of lines shown appears only when the preview holds fewer lines than the file, for
  // example 200 of 5000.
  flat_dialog::showField(kLogLinesShownField, kLogLinesShownLabel, cut);
  if (cut) {
    WDialogPutInteger(kLogLinesShownField, shown);
    WDialogFieldState(kLogLinesShownField, kLogFieldReadOnly);
  }
  // Place 1 is metres and place 2 feet, the same numbering that OK reads back; a unit that is not
  // feet selects metres.
  selectPlace(kLogUnitButtons, sameUnit(unit, kLogFeet) ? 2 : 1);
  runDialogLoop(
      kWellLogColumnsDialog, [] {},
      [&] {
        std::vector<flat_dialog::ColumnField> fields = {{kLogDepthField, "the depth", true},
                                                        {kLogResistivityField, "the resistivity", true},
                                                        {kLogVerticalField, "the vertical resistivity", false}};
        int resistivity = 0;
        // Tested ahead of the general column check, so that a number of 0 or less gets this
        // message. Returning false keeps the dialog open.
        if (FieldNumbers().integerOrEmpty(kLogResistivityField, resistivity, 0).storeWhenTaken() && resistivity <= 0) {
          LibMessage("Column for Horizontal/Total Resistivity cannot be zero");
          return false;
        }
        if (!flat_dialog::readColumnFields(fields)) return false;
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        // The columns are stored only after the fields and the row range have both been read, so a
        // refused entry leaves the earlier column numbers in place.
        columns.depth = fields[0].value;
        columns.resistivity = fields[1].value;
        columns.vertical = fields[2].value;
        unit.assign(radioPlace(kLogUnitButtons[0]) == 2 ? kLogFeet : kLogMetres);
        times1000 = checkBoxTicked(kLogTimes1000Box);
        return true;
      },
      cancel);
  WDialogUnload();
}

// Three parallel arrays with one entry for each accepted row: the same index means the same
// sample, so they must grow and be reversed together. Without a vertical column rhov is filled
// with zeros.
struct LogSamples {
  std::vector<float> depth;
  std::vector<float> rho;
  std::vector<float> rhov;
};

// The cumulative conductance and resistance from the first sample down.
void accumulate(WellLogRecord& log, bool vertical) {
  const int n = log.SampleCount;
  if (n < 1) return;
  log.SCUM(1) = 0.0f;
  log.RCUM(1) = 0.0f;
  for (int i = 2; i <= n; ++i) {
    const float dz = log.DEPTH(i) - log.DEPTH(i - 1);
    // Each interval takes the resistivity of its lower sample. From depth 10 to 12 with RHO 4 and
    // RHOV 5 at the lower one, SCUM grows by 0.5 and RCUM by 10. The division relies on
    // ReadFlatLog having admitted only resistivities above 0.
    log.SCUM(i) = log.SCUM(i - 1) + dz / log.RHO(i);
    log.RCUM(i) = vertical ? log.RCUM(i - 1) + dz * log.RHOV(i) : 0.0f;
  }
}

// The samples into the log's arrays, the log turned over when it was recorded upward.
bool fillLog(WellLogRecord& log, LogSamples& samples, bool vertical) {
  const int n = static_cast<int>(samples.depth.size());
  bool down = false;
  bool up = false;
  for (int i = 1; i < n; ++i) {
    const float step = samples.depth[static_cast<std::size_t>(i)] - samples.depth[static_cast<std::size_t>(i - 1)];
    // Equal neighbouring depths set neither flag. Depths 30, 20, 20, 10 set only up and are turned
    // over; 10, 20, 15 set both and keep the file order after the message.
    down = down || step > 0.0f;
    up = up || step < 0.0f;
  }
  if (up && down) LibMessage("Log depths are not in order.");
  if (up && !down) {
    std::reverse(samples.depth.begin(), samples.depth.end());
    std::reverse(samples.rho.begin(), samples.rho.end());
    std::reverse(samples.rhov.begin(), samples.rhov.end());
  }
  // A failure here can leave some arrays allocated, which does no harm because the caller fills a
  // record of its own and drops it.
  if (!log.DEPTH.allocate(n) || !log.RHO.allocate(n) || !log.RHOV.allocate(n) || !log.SCUM.allocate(n) ||
      !log.RCUM.allocate(n) || !log.IBOUND.allocate(kLogBoundaryCapacity)) {
    return false;
  }
  std::copy(samples.depth.begin(), samples.depth.end(), log.DEPTH.values().begin());
  std::copy(samples.rho.begin(), samples.rho.end(), log.RHO.values().begin());
  std::copy(samples.rhov.begin(), samples.rhov.end(), log.RHOV.values().begin());
  log.SampleCount = n;
  log.BoundaryCapacity = kLogBoundaryCapacity;
  log.BoundaryCount = 2;
  log.IBOUND(1) = 1;
  // Boundaries are sample numbers, not depths. A log of one sample has both boundaries at 1.
  log.IBOUND(2) = n;
  // Comes last because the sums need SampleCount and the depths in their final order, from the top
  // down.
  accumulate(log, vertical);
  return true;
}

}  // namespace

void ReadFlatLog(WellLogRecord& log, bool& cancel) {
  // Set first, so that every early return reports a cancelled import without setting it again.
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(std::string(kFlatWellLogTitle) + "|*.LOG;*.log|", kFlatWellLogTitle, file)) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  const int lines = lineEndsOf(file);
  // The unit and the depth factor are edited as copies; the factor reaches the shared state only
  // after OK, the unit only with the finished log.
  Text10 unit = log.LengthUnit;
  bool times1000 = state.LX1000;
  GTCOLSLOG({settings.WellDepthColumn, settings.WellResistColumn, settings.WellResistVColumn, state.FirstRow,
             state.LastRow},
            file, lines, unit, times1000, cancel);
  if (cancel) return;
  // The dialog has just cleared the flag; it is raised again because reading can still fail below.
  cancel = true;
  state.LX1000 = times1000;
  const bool vertical = settings.WellResistVColumn > 0;
  FlatLayout layout;
  // The order must match LogQuantity, whose members index the row's values. Column 0 stands for no
  // vertical resistivity.
  layout.columns = {settings.WellDepthColumn, settings.WellResistColumn, vertical ? settings.WellResistVColumn : 0};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  LogSamples samples;
  // A sample a line at most: no growth while reading (where the room cannot be had, they grow).
  for (std::vector<float>* column : {&samples.depth, &samples.rho, &samples.rhov}) {
    tryReserve(*column, static_cast<std::size_t>(lines) + 1);
  }
  // Filled apart from the caller's log, which stays untouched until the move at the end.
  WellLogRecord read;
  {
    FlatProgress progress(kLogProgressDialog, lines, kLogProgressBarLimit, kLogLinesPerStep);
    std::ifstream stream;
    const int rows = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
      progress.reached(row.line);
      float depth = row.values[kLogDepth] * (times1000 ? kDepthsTimes1000 : 1.0f);
      float rho = row.values[kLogResistivity];
      float rhov = vertical ? row.values[kLogVertical] : 0.0f;
      // Each resistivity stands in for the other: 8 and 0 become 8 and 8, 0 and 5 become 5 and 5.
      // If neither is above 0, rho stays unusable and the row is dropped below. The negated tests
      // also catch NaN, which a plain "<= 0" would let through.
      if (vertical && !(rhov > 0.0f)) rhov = rho;
      if (vertical && !(rho > 0.0f)) rho = rhov;
      // A dropped row returns true just as an accepted one does, so one bad sample does not end
      // the reading.
      if (!(depth > 0.0f) || !(rho > 0.0f)) return true;
      samples.depth.push_back(depth);
      samples.rho.push_back(rho);
      samples.rhov.push_back(rhov);
      return true;
    });
    if (rows < 0) return;
    // Tests the samples and not the row count, since rows may have been read and all of them
    // dropped.
    if (samples.depth.empty()) {
      LibMessage("No data found in file: " + file.bareName);
      return;
    }
    if (!fillLog(read, samples, vertical)) {
      flat_detail::allocationFailed("ReadFlatLog");
      return;
    }
  }
  FileNameField bare;
  bare.assign(file.bareName);
  read.Name.assign(nameAfterFile(bare));
  read.LengthUnit = unit;
  // Taken over from the old log, because the move replaces the whole record and this setting does
  // not come from the file.
  read.StopAtReversal = log.StopAtReversal;
  read.Saved = kFalse;
  log = std::move(read);
  cancel = false;
}

}  // namespace orva
