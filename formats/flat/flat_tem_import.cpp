// The flat time-series readers: land TEM, magnetic-field, borehole and marine TEM, marine FEM
// (see flat_readers.h).

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/flat/flat_column_dialogs.h"
#include "formats/flat/flat_readers.h"
#include "formats/flat/tem_time_unit.h"
#include "formats/flat/flat_sounding_steps.h"
#include "formats/flat/flat_thinning.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

constexpr int kTimeSeriesAbscissae = 2;
constexpr int kSpacingSounding = 2;  // SoundingMode of a marine spacing sounding
constexpr std::size_t kTimeSeriesQuantities = 2;  // the abscissa and the value, before the error and mask
constexpr FlatErrorMasks kTimeSeriesErrorMasks{1};

// The columns of the time-series dialogs, on the settings themselves.
TimeSeriesColumns timeSeriesSettings() {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  return {settings.TimeColumn, settings.VoltageColumn, state.FirstRow, state.LastRow, settings.NPDEC};
}

FlatLayout timeSeriesLayout() {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  FlatLayout layout;
  layout.columns = {settings.TimeColumn, settings.VoltageColumn};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  kTimeSeriesErrorMasks.addColumns(layout);
  return layout;
}

// Every row's abscissa must be above 0 and its error not below 0; false after the message naming
// the first row that breaks a rule.
bool timeSeriesRowsUsable(const FlatFile& file, const FlatRows& rows, std::string_view what) {
  for (int k = 1; k <= rows.size(); ++k) {
    if (!(rows.row(k)[0] > 0.0f)) return refuseFlatLine(file, rows.line(k), std::string(what) + " is not above 0");
    if (!kTimeSeriesErrorMasks.errorsUsable(file, rows.line(k), rows.row(k), kTimeSeriesQuantities)) return false;
  }
  return true;
}

// The file asked for, its columns through dialog 161 and its rows read, every abscissa above 0 and
// every error not below 0; false when cancelled or after a message.
bool readTimeSeriesFile(std::string_view title, std::string_view noData, std::string_view abscissa,
                        const Text10& dataUnit, FlatFile& file, FlatRows& rows) {
  if (!chooseFlatFile(title, file)) return false;
  bool cancel = true;
  GTCOLSTEM(timeSeriesSettings(), file, flatDataUnit(dataUnit.view()), cancel);
  return !cancel && readFlatRows(file, timeSeriesLayout(), noData, rows) &&
         timeSeriesRowsUsable(file, rows, abscissa);
}

// Releases both system responses; true when one was held.
bool releaseSystemResponses(SoundingData& s) {
  const bool held = s.NumSystem > 0 || s.NumSystemH > 0;
  s.SYSTEM.release();
  s.TSYSTEM.release();
  s.SYSTEMH.release();
  s.TSYSTEMH.release();
  s.NumSystem = 0;
  s.NumSystemH = 0;
  return held;
}

// Counts and arrays of a one-component time series of n points and the given sweeps.
bool prepareTimeSeries(SoundingRecord& s, int points, int sweeps, int dataColumns) {
  s.NumPoints = points;
  s.NumComponents = 1;
  s.NumAbscissae = kTimeSeriesAbscissae;
  s.NumSweeps = sweeps;
  s.NumGraphs = 1;
  s.VoltCurrent = kFalse;
  return allocateFlatArrays(s, kTimeSeriesAbscissae, dataColumns);
}

// The kinds of ReadFlatHTEM, by the DataTypeName.
enum class HTemKind { Marine, Borehole, MagneticField };

HTemKind hTemKindOf(const DataTypeName& type) {
  for (const std::string_view marine : {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineTEMEHData}) {
    if (sameDataType(type, marine)) return HTemKind::Marine;
  }
  if (sameDataType(type, kSurfaceBoreholeEz) || sameDataType(type, kSurfaceBoreholeHz)) return HTemKind::Borehole;
  return HTemKind::MagneticField;
}

std::string_view hTemTitle(HTemKind kind) {
  switch (kind) {
    case HTemKind::Marine: return kFlatMarineTemTitle;
    case HTemKind::Borehole: return kFlatBoreholeTemTitle;
    case HTemKind::MagneticField: break;
  }
  return kFlatHFieldTemTitle;
}

// A single-sweep series of the taken rows on a logarithmic scale or not: TIME(k, abscissa) the
// abscissa, the other column the fixed value; VOLTS(k, 1) from value(row).
template <class Value>
bool fillSingleSweep(SoundingRecord& s, const FlatRows& rows, const std::vector<int>& taken, int abscissa,
                     float fixed, bool logScale, Value value) {
  if (!prepareTimeSeries(s, static_cast<int>(taken.size()), 1, 2)) return false;
  s.LOGDAT(1) = toLogical(logScale);
  const int other = abscissa == 1 ? 2 : 1;
  for (int k = 1; k <= s.NumPoints; ++k) {
    const int row = taken[static_cast<std::size_t>(k - 1)];
    const std::span<const float> v = rows.row(row);
    s.TIME(k, abscissa) = v[0];
    s.TIME(k, other) = fixed;
    s.VOLTS(k, 1) = value(row);
    kTimeSeriesErrorMasks.store(s, k, v, kTimeSeriesQuantities, v.subspan(1, 1));
  }
  kTimeSeriesErrorMasks.markRead(s);
  return true;
}

// How a magnetic-field, borehole or marine TEM read takes the geometry the file does not give.
enum class HTemGeometry {
  Asked,            // typed into the New Sounding Parameters dialog before the read
  AskedForHField,   // the magnetic-field dialog comes after the file is chosen; the others were asked
  KeptForReadAgain  // the sounding read again: the magnetic-field dialog asked, the others keep their own
};

void readFlatHTem(SoundingRecord& sounding, bool& cancel, HTemGeometry geometry);

// The TIME column a single-sweep file does not give (a time series' offset, an offset series' time):
// that of the sounding's points when it is read again and has them, else the value last typed.
float fixedColumnOf(const SoundingRecord& s, int column, float typed, bool ownKept) {
  if (!ownKept || s.NumPoints < 1 || !s.TIME.isAllocated() || s.TIME.extent(1) < 1 || s.TIME.extent(2) < column) {
    return typed;
  }
  const float own = s.TIME(1, column);
  return own != kMissingValue && std::isfinite(own) && own != 0.0f ? own : typed;
}

}  // namespace

void ReadFlatTEM(SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  FlatFile file;
  FlatRows rows;
  if (!readTimeSeriesFile(kFlatTemTitle, {}, "the time", sounding.DataUnit, file, rows)) return;
  const TemSweeps sweeps = takeTemRows(rows, settingsCommon().NPDEC);
  const int m = static_cast<int>(sweeps.sweepEnds.size());
  SoundingRecord copy = sounding;
  const bool keepColours = copy.NumSweeps == m && copy.KCALC.size() >= m;
  const std::vector<std::int32_t> colours(copy.KCALC.values().begin(), copy.KCALC.values().end());
  if (!prepareTimeSeries(copy, static_cast<int>(sweeps.taken.size()), m, 1)) {
    flat_detail::allocationFailed("ReadFlatTEM");
    return;
  }
  if (keepColours) std::copy_n(colours.begin(), m, copy.KCALC.values().begin());
  copy.LOGDAT(1) = kTrue;
  for (int j = 1; j <= m; ++j) {
    copy.NSET(j) = sweeps.sweepEnds[static_cast<std::size_t>(j - 1)];
    copy.AMPS(j) = 1.0f;
    copy.RAMP(j) = 1.0f;
    copy.AREA(j) = 1.0f;  // FREQ stays 0: a column file gives no repetition frequency, so none is modelled
  }
  const int unit = settingsCommon().TemTimeUnit;
  for (int k = 1; k <= copy.NumPoints; ++k) {
    const std::span<const float> v = rows.row(sweeps.taken[static_cast<std::size_t>(k - 1)]);
    copy.TIME(k, 1) = timeInMs(v[0], unit);
    copy.VOLTS(k, 1) = v[1];
    kTimeSeriesErrorMasks.store(copy, k, v, kTimeSeriesQuantities, v.subspan(1, 1));
  }
  kTimeSeriesErrorMasks.markRead(copy);
  const bool responseReleased = releaseSystemResponses(copy);
  acceptFlatSounding(file, copy, sounding);
  cancel = false;
  if (responseReleased) {
    LibNotice("The system response of " + std::string(sounding.SoundingName.trimmed()) +
              " was released: it belonged to the data the import replaced.");
  }
}

void ReadFlatHTEM(SoundingRecord& sounding, bool& cancel) {
  readFlatHTem(sounding, cancel, HTemGeometry::AskedForHField);
}

void ReadFlatHTEMParametersAsked(SoundingRecord& sounding, bool& cancel) {
  readFlatHTem(sounding, cancel, HTemGeometry::Asked);
}

void ReadFlatHTEMAgain(SoundingRecord& sounding, bool& cancel) {
  readFlatHTem(sounding, cancel, HTemGeometry::KeptForReadAgain);
}

namespace {

void readFlatHTem(SoundingRecord& sounding, bool& cancel, HTemGeometry geometry) {
  cancel = true;
  const HTemKind kind = hTemKindOf(sounding.DataType);
  FlatFile file;
  if (!chooseFlatFile(hTemTitle(kind), file)) return;
  SoundingRecord copy = sounding;
  const bool askFieldGeometry = kind == HTemKind::MagneticField && geometry != HTemGeometry::Asked;
  if (askFieldGeometry) {
    NewSoundingHField(copy, cancel);
    if (cancel) return;
  }
  StateCommon& state = stateCommon();
  GTCOLSHTEM(timeSeriesSettings(), state.FlatDifference, file, flatDataUnit(copy.DataUnit.view()), cancel);
  if (cancel) return;
  cancel = true;
  FlatRows rows;
  if (!readFlatRows(file, timeSeriesLayout(), "No data found", rows)) return;
  const bool spacing = copy.SoundingMode == kSpacingSounding;
  if (!timeSeriesRowsUsable(file, rows, spacing ? "the offset" : "the time")) return;
  const std::vector<int> taken = thinnedRows(rows, settingsCommon().NPDEC);
  if (taken.size() < 2) {
    LibMessage("No data found");
    return;
  }
  const bool difference = state.FlatDifference;
  const auto value = [&](int row) {
    const std::span<const float> v = rows.row(row);
    if (!difference) return v[1];
    return differenceQuotient(rows, row);
  };
  const int fixedColumn = spacing ? 1 : 2;
  const bool ownKept = geometry == HTemGeometry::KeptForReadAgain && !askFieldGeometry;
  const float fixed =
      fixedColumnOf(sounding, fixedColumn, spacing ? state.LastMarineTime : state.LastFemSpacing, ownKept);
  if (!fillSingleSweep(copy, rows, taken, spacing ? 2 : 1, fixed, kind != HTemKind::Marine, value)) {
    flat_detail::allocationFailed("ReadFlatHTEM");
    return;
  }
  for (int k = 1; k <= copy.NumPoints; ++k) {
    if (copy.VOLTS(k, 1) == kMissingValue) copy.LMASK(k, 1) = kTrue;
  }
  acceptFlatSounding(file, copy, sounding);
  cancel = false;
}

}  // namespace

void ReadFlatMFEM(SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  const bool offsets = sounding.SoundingMode == kSpacingSounding;
  FlatFile file;
  FlatRows rows;
  if (!readTimeSeriesFile(kFlatMarineFemTitle, "No data found", offsets ? "the offset" : "the frequency",
                          sounding.DataUnit, file, rows)) {
    return;
  }
  const std::vector<int> taken = thinnedRows(rows, settingsCommon().NPDEC);
  if (taken.size() < 2) {
    LibMessage("No data found");
    return;
  }
  const StateCommon& state = stateCommon();
  SoundingRecord copy = sounding;
  if (!fillSingleSweep(copy, rows, taken, offsets ? 2 : 1, offsets ? state.LastFemFrequency : state.LastFemSpacing,
                       false, [&](int row) { return rows.row(row)[1]; })) {
    flat_detail::allocationFailed("ReadFlatMFEM");
    return;
  }
  acceptFlatSounding(file, copy, sounding);
  cancel = false;
}

}  // namespace orva
