// EditTEM: the gates and sweeps of a land TEM sounding in two grids (see edit_tem.h).

#include "dialogs/dataentry/edit_tem.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/tem_sweep_check.h"
#include "dialogs/dataentry/edit_segments.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "dialogs/dataentry/tem_column_files.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace orva {
namespace {

constexpr int kTemGrid = 1235;
constexpr int kSweepGrid = 1219;
constexpr int kTemEastingField = 1030;
constexpr int kTemNorthingField = 1031;
constexpr int kLoopSizeLabel = 1226;
constexpr int kLoopSizeXField = 1227;
constexpr int kLoopSizeYField = 1228;
constexpr int kReceiverXField = 1229;  // the grounded wire's receiver northing
constexpr int kReceiverYField = 1230;  // the grounded wire's receiver easting
constexpr int kReceiverLabel = 1231;
constexpr int kWireNorthing1Field = 1509;
constexpr int kWireEasting1Field = 1507;
constexpr int kWireNorthing2Field = 1506;
constexpr int kWireEasting2Field = 1510;
constexpr int kCornerCountField = 1557;
constexpr int kEditSegmentsButton = 1553;
constexpr int kNoRepetitionNote = 1236;  // the word under the sweep grid
constexpr int kLotemCurrentField = 1383;
constexpr int kLotemCoilAreaField = 1569;
constexpr int kTemFieldDisabled = 0;
constexpr int kTemFieldEnabled = 1;
constexpr int kLastStartColumn = 7;
constexpr int kMostSweeps = 250;  // columns the data grid can be given
constexpr float kNoCellValue = -999.0f;
constexpr float kLotemFrequency = 1.0e-9f;  // what the checks see of a LOTEM sweep
constexpr std::string_view kNoDataPointsText = "No data points";
constexpr std::string_view kNoWireSegment =
    "Must have at least one wire segment.\r\n\r\nPlease use pushbutton \"Edit Segments\".";
constexpr std::string_view kTooManySweeps = "Too many sweeps for the data entry grid";
constexpr std::string_view kNoRepetitionText = "An empty Freq (Hz) keeps 0: no repetition is modelled";

// Template columns of the data grid and the sweep grid.
enum SweepColumn { kSweepNumber = 1, kSweepFrequency, kSweepRamp, kSweepArea, kSweepCurrent, kSweepTurns };

int temVoltColumn(int sweep) { return temTimeColumn(sweep) + 1; }
int temErrorColumn(int sweep) { return temTimeColumn(sweep) + 2; }
int temMaskColumn(int sweep) { return temTimeColumn(sweep) + 3; }
// The sweep whose columns hold the column (0 for the number column).
int sweepOfColumn(int column) { return column >= 2 ? (column - 2) / 4 + 1 : 0; }

float readCell(int grid, int column, int row) {
  if (WInfoGridCell(grid, column, row, 1) <= 0) return kNoCellValue;
  float value = 0.0f;
  WGridGetCellReal(grid, column, row, value);
  return value;
}

// The gates of the sounding's sweep k: first position and count, within its arrays.
void sweepGates(const SoundingData& data, int k, int& first, int& count) {
  const int end = std::min({data.NSET.size() >= k ? data.NSET(k) : 0, data.NumPoints, data.TIME.extent(1),
                            data.VOLTS.extent(1)});
  first = k > 1 && data.NSET.size() >= k - 1 ? data.NSET(k - 1) + 1 : 1;
  count = std::max(end - first + 1, 0);
}

// The sweep values of the dialog, as OK reads them.
struct SweepValues {
  float frequency = 0.0f;
  float ramp = 0.0f;
  float area = 0.0f;
  float current = 0.0f;
  int turns = 0;
  int gates = 0;
  bool noRepetition = false;  // a frequency of 0 kept as the data came, which needs no positive value
};

class TemEntry {
 public:
  TemEntry(SoundingData& data, TemDialog d)
      : data_(data),
        d_(d),
        sweeps_(d.variant == TemVariant::SegmentedLotem ? 1 : std::max(data.NumSweeps, 1)),  // LOTEM: one series
        frame_(d.dialog, layout(), editTEMMemory()) {
    static_cast<SoundingDataHead&>(draft_) = data;
    draft_.ECORNER = data.ECORNER;
    draft_.NCORNER = data.NCORNER;
  }
  void run(bool& cancel);

 private:
  bool coincident() const { return sameDataType(data_.DataType, kCoincidentLoopTEM); }
  bool segmented() const { return d_.variant == TemVariant::SegmentedWire || d_.variant == TemVariant::SegmentedLotem; }
  bool hasSweepGrid() const { return d_.variant != TemVariant::SegmentedLotem; }
  bool hasTurns() const { return d_.variant != TemVariant::GroundedWire; }
  EntryGridLayout layout() const;
  void fill();
  void fillSource();
  void fillGrids();
  // The member's own buttons; false for those the loop and the frame handle.
  bool buttonPressed(int button);
  void timeBase(int button);
  void editSegments();
  bool store();
  bool readGates(std::vector<SweepValues>& sweeps);
  // The header and the source's fields into head, a LOTEM series' current and coil area into
  // lotem; false after a number refused.
  bool readNumbers(SoundingDataHead& head, SweepValues& lotem);
  bool checkSource(const SoundingDataHead& head);
  bool readSweeps(std::vector<SweepValues>& sweeps);
  void storeSource(SoundingDataHead& head);

  SoundingData& data_;
  TemDialog d_;
  int sweeps_;
  DataEntryFrame frame_;
  SoundingData draft_;  // the header and corners EditSegments works on until OK
  // Per sweep: its gates came with a frequency of 0 (a source that gives none), which an empty
  // frequency cell keeps.
  std::vector<bool> zeroFrequency_;
};

EntryGridLayout TemEntry::layout() const {
  EntryGridLayout layout;
  layout.grid = kTemGrid;
  layout.lastColumn = temMaskColumn(sweeps_);
  for (int n = 1; n <= sweeps_; ++n) {
    for (int column = temTimeColumn(n); column <= temErrorColumn(n); ++column) layout.valueColumns.push_back(column);
    layout.maskColumns.push_back(temMaskColumn(n));
  }
  layout.fileFormat = &kTimeBaseFormat;
  return layout;
}

void TemEntry::fillSource() {
  switch (d_.variant) {
    case TemVariant::Loop: {
      WDialogPutReal(kLoopSizeXField, data_.LoopSizeX);
      WDialogPutReal(kLoopSizeYField, data_.LoopSizeY);
      WDialogFieldState(kLoopSizeLabel, kTemFieldEnabled);
      const bool fixedLoop = sameDataType(data_.DataType, kFixedLoopTEM);
      WDialogPutReal(kReceiverXField, fixedLoop ? data_.RxX : 0.0f);
      WDialogPutReal(kReceiverYField, fixedLoop ? data_.RxY : 0.0f);
      for (const int field : {kReceiverXField, kReceiverYField, kReceiverLabel}) {
        WDialogFieldState(field, fixedLoop ? kTemFieldEnabled : kTemFieldDisabled);
      }
      return;
    }
    case TemVariant::GroundedWire:
      WDialogPutReal(kWireNorthing1Field, data_.TxNorthing1);
      WDialogPutReal(kWireEasting1Field, data_.TxEasting1);
      WDialogPutReal(kWireNorthing2Field, data_.TxNorthing2);
      WDialogPutReal(kWireEasting2Field, data_.TxEasting2);
      WDialogPutReal(kReceiverXField, data_.RxY);
      WDialogPutReal(kReceiverYField, data_.RxX);
      return;
    case TemVariant::SegmentedLotem:
      if (data_.AMPS.size() >= 1) WDialogPutReal(kLotemCurrentField, data_.AMPS(1));
      if (data_.AREA.size() >= 1) WDialogPutReal(kLotemCoilAreaField, data_.AREA(1));
      [[fallthrough]];
    case TemVariant::SegmentedWire: WDialogPutInteger(kCornerCountField, data_.NumCorners); return;
  }
}

void TemEntry::fillGrids() {
  std::vector<int> templates{1};
  for (int n = 1; n <= sweeps_; ++n) templates.insert(templates.end(), {2, 3, 4, 5});
  WGridColumns(kTemGrid, static_cast<int>(templates.size()), templates);
  putEntryRowNumbers(kTemGrid);
  for (int n = 1; n <= sweeps_; ++n) {
    WGridLabelColumn(kTemGrid, temTimeColumn(n), temSweepHeading('T', n));
    WGridLabelColumn(kTemGrid, temVoltColumn(n), temSweepHeading('V', n));
    WGridLabelColumn(kTemGrid, temErrorColumn(n), "+/- %");
    WGridLabelColumn(kTemGrid, temMaskColumn(n), "Mask");
  }
  if (data_.NumPoints >= 1) {
    for (int n = 1; n <= sweeps_; ++n) {
      int first = 0;
      int count = 0;
      sweepGates(data_, n, first, count);
      count = std::min(count, kEntryGridRows);
      if (count < 1) continue;
      std::vector<float> times(static_cast<std::size_t>(count));
      std::vector<float> volts(times.size());
      std::vector<float> errors(times.size(), 0.0f);
      std::vector<int> masks(times.size(), 0);
      for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        times[at] = data_.TIME(first + i, 1);
        volts[at] = data_.VOLTS(first + i, 1);
        if (data_.UVOLTS.extent(1) >= first + i) errors[at] = data_.UVOLTS(first + i, 1);
        if (data_.LMASK.extent(1) >= first + i) masks[at] = isTrue(data_.LMASK(first + i, 1)) ? 1 : 0;
      }
      WGridPutReal(kTemGrid, temTimeColumn(n), times, count);
      WGridPutReal(kTemGrid, temVoltColumn(n), volts, count);
      WGridPutReal(kTemGrid, temErrorColumn(n), errors, count);
      WGridPutCheckBox(kTemGrid, temMaskColumn(n), masks, count);
    }
  }
  if (!hasSweepGrid()) return;
  WGridRows(kSweepGrid, sweeps_);
  zeroFrequency_.assign(static_cast<std::size_t>(sweeps_), false);
  for (int k = 1; k <= sweeps_; ++k) {
    WGridPutCellInteger(kSweepGrid, kSweepNumber, k, k);
    int first = 0;
    int count = 0;
    sweepGates(data_, k, first, count);
    zeroFrequency_[static_cast<std::size_t>(k - 1)] = count >= 1 && data_.FREQ.size() >= k && data_.FREQ(k) == 0.0f;
    // A value outside a column's range (a new sounding's zeros) leaves its cell empty for OK to tell.
    const auto put = [k](int column, const RecordArray<float>& values, bool zeroAllowed) {
      if (values.size() >= k && (values(k) > 0.0f || (zeroAllowed && values(k) == 0.0f))) {
        WGridPutCellReal(kSweepGrid, column, k, values(k));
      }
    };
    put(kSweepFrequency, data_.FREQ, false);
    put(kSweepRamp, data_.RAMP, true);
    if (!coincident()) put(kSweepArea, data_.AREA, false);
    put(kSweepCurrent, data_.AMPS, false);
    if (hasTurns() && data_.NTURNS.size() >= k && data_.NTURNS(k) >= 1) {
      WGridPutCellInteger(kSweepGrid, kSweepTurns, k, data_.NTURNS(k));
    }
  }
  if (coincident()) WGridState(kSweepGrid, kSweepArea, kColumnLocked);
  if (std::find(zeroFrequency_.begin(), zeroFrequency_.end(), true) != zeroFrequency_.end()) {
    WDialogPutString(kNoRepetitionNote, kNoRepetitionText);
  }
}

void TemEntry::fill() {
  putEntryHeader(data_, false);
  fillSource();
  fillGrids();
}

void TemEntry::run(bool& cancel) {
  cancel = true;
  WDialogLoad(d_.dialog);
  WDialogSelect(d_.dialog);
  fill();
  frame_.show(kLastStartColumn, data_.NumPoints);
  cancel = !runEntryLoop(frame_, d_.dialog, [this] { return store(); }, [this](int kind, const EventRecord& event) {
    if (event.Window != d_.dialog) return false;
    if (kind == EvFieldChange && event.Value2 == kSweepGrid) frame_.forgetCell();
    return kind == EvButton && buttonPressed(event.Value1);
  });
  frame_.end();
}

bool TemEntry::buttonPressed(int button) {
  switch (button) {
    case kOpenGeometryButton:
    case kSaveGeometryButton:
    case kSaveGeometryAsButton: timeBase(button); return true;
    case kEditSegmentsButton:
      if (segmented()) editSegments();
      return true;
    case kInsertRowButton:
    case kDeleteRowButton: {
      const int n = sweepOfColumn(frame_.currentColumn());
      if (n < 1 || n > sweeps_) return true;
      frame_.setRowColumns({temTimeColumn(n), temVoltColumn(n), temErrorColumn(n), temMaskColumn(n)});
      frame_.handleButton(button);
      return true;
    }
    default: return false;
  }
}

// The time base goes to or comes from the time column of the current cell's sweep (the only
// sweep's whatever the cell).
void TemEntry::timeBase(int button) {
  int column = temTimeColumn(1);
  if (sweeps_ > 1) {
    column = frame_.currentColumn();
    const int n = sweepOfColumn(column);
    if (n < 1 || column != temTimeColumn(n)) {
      LibMessage(button == kOpenGeometryButton ? "Cannot load times unless cell in time column is selected"
                                               : "Cannot save times unless cell in time column is selected");
      return;
    }
  }
  if (button == kOpenGeometryButton) {
    frame_.openColumnFile(column);
  } else {
    frame_.saveColumnFile(button == kSaveGeometryAsButton, column);
  }
}

void TemEntry::editSegments() {
  FieldNumbers numbers;
  numbers.realOrNoValue(kTemEastingField, draft_.Easting, kUnknownText);
  numbers.realOrNoValue(kTemNorthingField, draft_.Northing, kUnknownText);
  if (!numbers.store()) return;
  bool cancelled = true;
  EditSegments(draft_, cancelled);
  WDialogSelect(d_.dialog);
  if (cancelled) return;
  WDialogPutInteger(kCornerCountField, draft_.NumCorners);
  DialogPutRealAuto(kTemEastingField, draft_.Easting);
  DialogPutRealAuto(kTemNorthingField, draft_.Northing);
}

// Each sweep's gate count (the last row holding a time, voltage or error) and every gate row full.
bool TemEntry::readGates(std::vector<SweepValues>& sweeps) {
  for (int n = 1; n <= sweeps_; ++n) {
    const int gates = frame_.lastFilledRow(temTimeColumn(n), temErrorColumn(n));
    if (!frame_.allCellsFilled(gates, temTimeColumn(n), temErrorColumn(n))) return false;
    sweeps[static_cast<std::size_t>(n - 1)].gates = gates;
  }
  return true;
}

bool TemEntry::readNumbers(SoundingDataHead& head, SweepValues& lotem) {
  FieldNumbers numbers;
  readEntryHeader(head, numbers);
  switch (d_.variant) {
    case TemVariant::Loop:
      numbers.real(kReceiverXField, head.RxX).real(kReceiverYField, head.RxY);
      numbers.real(kLoopSizeXField, head.LoopSizeX).real(kLoopSizeYField, head.LoopSizeY);
      break;
    case TemVariant::GroundedWire:
      numbers.real(kWireNorthing1Field, head.TxNorthing1).real(kWireEasting1Field, head.TxEasting1);
      numbers.real(kWireNorthing2Field, head.TxNorthing2).real(kWireEasting2Field, head.TxEasting2);
      numbers.real(kReceiverXField, head.RxY).real(kReceiverYField, head.RxX);
      break;
    case TemVariant::SegmentedWire: break;
    case TemVariant::SegmentedLotem:
      numbers.real(kLotemCurrentField, lotem.current).real(kLotemCoilAreaField, lotem.area);
      break;
  }
  return numbers.store();
}

bool TemEntry::checkSource(const SoundingDataHead& head) {
  if (d_.variant == TemVariant::GroundedWire) {
    if (head.TxNorthing1 == head.TxNorthing2 && head.TxEasting1 == head.TxEasting2) {
      LibMessage("Source length cannot be zero");
      return false;
    }
  } else if (d_.variant == TemVariant::Loop) {
    if (!(head.LoopSizeX > 0.0f) || !(head.LoopSizeY > 0.0f)) {
      LibMessage("Both loop dimensions must be positive");
      return false;
    }
  }
  return true;
}

// The sweep values, each checked; every failing check tells its message. A LOTEM series' current
// and coil area come read (readNumbers).
bool TemEntry::readSweeps(std::vector<SweepValues>& sweeps) {
  if (!hasSweepGrid()) {
    SweepValues& only = sweeps.front();
    only.frequency = kLotemFrequency;
    only.turns = 1;
  } else {
    for (int k = 1; k <= sweeps_; ++k) {
      SweepValues& s = sweeps[static_cast<std::size_t>(k - 1)];
      s.noRepetition = zeroFrequency_[static_cast<std::size_t>(k - 1)] &&
                       WInfoGridCell(kSweepGrid, kSweepFrequency, k, 1) <= 0;
      s.frequency = s.noRepetition ? 0.0f : readCell(kSweepGrid, kSweepFrequency, k);
      s.ramp = std::max(readCell(kSweepGrid, kSweepRamp, k), 0.0f);
      s.area = coincident() ? 0.0f : readCell(kSweepGrid, kSweepArea, k);
      s.current = readCell(kSweepGrid, kSweepCurrent, k);
      s.turns = hasTurns() ? static_cast<int>(readCell(kSweepGrid, kSweepTurns, k)) : 1;
    }
  }
  bool valid = true;
  for (const SweepValues& s : sweeps) {
    const auto tell = [&valid](std::string_view message) {
      LibMessage(message);
      valid = false;
    };
    if (!s.noRepetition && !(s.frequency > 0.0f)) tell("Frequencies must be positive");
    if (!coincident() && !(s.area > 0.0f)) tell("Receiver coil areas must be positive");
    if (!(s.current > 0.0f)) tell("Tx currents must be positive");
    if (s.turns < 1) tell("Tx loop no. turns must be positive");
  }
  return valid;
}

void TemEntry::storeSource(SoundingDataHead& head) {
  switch (d_.variant) {
    case TemVariant::Loop: return;
    case TemVariant::GroundedWire:
      // The solver takes the wire's length from the loop size; the dialog gives it by the wire's ends.
      head.LoopSizeX = static_cast<float>(std::hypot(double{head.TxNorthing2} - double{head.TxNorthing1},
                                                     double{head.TxEasting2} - double{head.TxEasting1}));
      return;
    case TemVariant::SegmentedWire:
    case TemVariant::SegmentedLotem:
      head.NumCorners = draft_.NumCorners;
      head.ClosedSource = draft_.ClosedSource;
      return;
  }
}

// OK: checks the dialog and stores it; false when the dialog goes on.
bool TemEntry::store() {
  if (segmented() && draft_.NumCorners < 1) {
    LibMessage(kNoWireSegment);
    return false;
  }
  std::vector<SweepValues> sweeps(static_cast<std::size_t>(sweeps_));
  SoundingDataHead head = data_;
  if (!readGates(sweeps) || !readNumbers(head, sweeps.front()) || !checkSource(head) || !readSweeps(sweeps)) return false;
  const int points = std::accumulate(sweeps.begin(), sweeps.end(), 0,
                                     [](int sum, const SweepValues& s) { return sum + s.gates; });
  if (points < 1) {
    LibMessage(kNoDataPointsText);
    return false;
  }
  storeSource(head);
  head.SoundingMode = 1;
  head.NumPoints = points;
  head.NumComponents = 1;
  head.NumSweeps = sweeps_;
  head.NumAbscissae = 1;
  head.NumGraphs = 1;
  head.VoltCurrent = kFalse;
  SoundingData fresh;
  if (!makeEntryArrays(head, 1, 1, fresh, "EditTEM")) return false;
  int last = 0;
  for (int k = 1; k <= head.NumSweeps; ++k) {
    const SweepValues& s = sweeps[static_cast<std::size_t>(k - 1)];
    const std::vector<float> times = frame_.readColumn(temTimeColumn(k), s.gates);
    const std::vector<float> volts = frame_.readColumn(temVoltColumn(k), s.gates);
    const std::vector<float> errors = frame_.readColumn(temErrorColumn(k), s.gates);
    const std::vector<int> masks = frame_.readBoxes(temMaskColumn(k), s.gates);
    for (int r = 1; r <= s.gates; ++r) {
      const auto at = static_cast<std::size_t>(r - 1);
      fresh.TIME(last + r, 1) = times[at];
      fresh.VOLTS(last + r, 1) = volts[at];
      fresh.UVOLTS(last + r, 1) = errors[at];
      fresh.LMASK(last + r, 1) = toLogical(masks[at] > 0);
    }
    last += s.gates;
    fresh.NSET(k) = last;
    fresh.FREQ(k) = s.frequency;
    fresh.NTURNS(k) = s.turns;
    fresh.AMPS(k) = s.current;
    fresh.AREA(k) = s.area;
    fresh.RAMP(k) = s.ramp;
  }
  if (!hasSweepGrid()) {  // one time series: its current and coil area only
    fresh.FREQ(1) = 0.0f;
  }
  fresh.LOGDAT(1) = kTrue;
  LibraryMessageSink shown;
  if (CheckSweep(fresh, shown)) return false;
  takeEntryArrays(data_, fresh);
  if (segmented()) {
    data_.ECORNER = std::move(draft_.ECORNER);
    data_.NCORNER = std::move(draft_.NCORNER);
  }
  return true;
}

}  // namespace

bool temDialogFor(std::string_view dataType, TemDialog& d) {
  if (sameDataType(dataType, kGroundedWireTEM)) {
    d = {TemVariant::GroundedWire, 289};
  } else if (sameDataType(dataType, kSegmentedWireTEM)) {
    d = {TemVariant::SegmentedWire, 292};
  } else if (sameDataType(dataType, kSegmentedWireLOTEM)) {
    d = {TemVariant::SegmentedLotem, 302};
  } else if (sameDataType(dataType, kCentralLoopTEM) || sameDataType(dataType, kCoincidentLoopTEM) ||
             sameDataType(dataType, kFixedLoopTEM)) {
    d = {TemVariant::Loop, 158};
  } else {
    return false;
  }
  return true;
}

std::string temSweepHeading(char quantity, int sweep) {
  return std::string(1, quantity) + " Sw " + std::to_string(sweep);
}

DataEntryMemory& editTEMMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditTEM(SoundingData& data, bool& cancel) {
  cancel = true;
  TemDialog d;
  if (!temDialogFor(data.DataType, d)) return;
  if (data.NumSweeps > kMostSweeps) {
    LibMessage(kTooManySweeps);
    return;
  }
  TemEntry entry(data, d);
  entry.run(cancel);
}

}  // namespace orva
