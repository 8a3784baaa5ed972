/*
 * Turns a column file with one gate per line into soundings, in two phases. The first scans the
 * rows into a station list and one flat gate list without touching the database; the second grows
 * the database once and copies each station through a shared template record into its new pair.
 * The template, columns and transmitter values live in one state object that outlasts the import.
 * cancel is raised early and cleared only after the last station, so an early return reports that
 * nothing was imported.
 */
#include "formats/tem/tem_xyz_import.h"

#include "base/allocation.h"
#include "base/fixed_format.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/imported_sounding_name.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_progress.h"
#include "formats/flat/tem_time_unit.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "inversion/new_model.h"
#include "plots/sounding_frames.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/window/windows.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace orva {
namespace {

constexpr float kTemXyzStartResistivity = 50.0f;
constexpr float kTemXyzNoFrequency = 1.0e-9f;  // FREQ of the template before a station sets it
constexpr int kTemXyzLargestProgress = 65535;
constexpr int kTemXyzProgressCancel = 2;

// Dialog 305.
constexpr int kTemXyzEastingField = 1275;
constexpr int kTemXyzNorthingField = 1277;
constexpr int kTemXyzElevationField = 1281;
constexpr int kTemXyzFrequencyField = 1571;
constexpr int kTemXyzTimeField = 1222;
constexpr int kTemXyzVoltageField = 1223;
constexpr int kTemXyzRampField = 1573;
constexpr int kTemXyzCurrentField = 1574;
constexpr int kTemXyzCoilAreaField = 1575;
constexpr int kTemXyzTurnsField = 1577;
constexpr int kTemXyzLoopXField = 1227;
constexpr int kTemXyzLoopYField = 1228;
constexpr int kTemXyzCoilXField = 1229;
constexpr int kTemXyzCoilYField = 1230;
constexpr int kTemXyzCoilLabel = 1236;
constexpr int kTemXyzLoopLabel = 1129;
constexpr int kTemXyzProfileBox = 1572;
constexpr int kTemXyzStopField = 1049;
// Shown as the stop row when the caller's last row is 0.
constexpr int kTemXyzDefaultStopRow = 1000;
constexpr int kTemXyzFieldDisabled = 0;
constexpr int kTemXyzFieldEnabled = 1;
constexpr int kTemXyzFieldHidden = 3;

// One station as the file gives it: its place and frequency and its gates in the gate list.
struct TemStation {
  float northing = 0.0f, easting = 0.0f, elevation = 0.0f, frequency = 0.0f;
  // Index from 0 into the gate list shared by all stations; the station owns the entries from
  // firstGate to firstGate + gates - 1.
  std::size_t firstGate = 0;
  int gates = 0;
  int line = 0;  // the line of its first gate
};

// Keeps the missing-value mark out of the soundings, where it would pass for a real coordinate,
// time or voltage.
float valueOrZero(float v) { return v == kMissingValue ? 0.0f : v; }

// Position 42 is formatted to a width of 5, and its leading blanks then become zeros: "00042".
std::string positionText(int position) {
  std::string digits = formatInteger(position, 5);
  std::replace(digits.begin(), digits.end(), ' ', '0');
  return digits;
}

// The template as every station starts it.
bool prepareTemplate(TemXyzImportState& state) {
  SoundingRecord& t = state.station;
  t.NumComponents = t.NumSweeps = t.NumAbscissae = t.NumGraphs = 1;
  t.VoltCurrent = kFalse;
  t.NumShifts = 0;
  // The arrays are sized for the largest station allowed, so one allocation serves the whole
  // import; NumPoints is lowered to each station's own count later.
  t.NumPoints = kTemXyzGates;
  int status = 0;
  AllocDataArrays(t, 1, 1, status);
  if (status != 0) return false;
  t.AMPS(1) = state.transmitter.current;
  t.RAMP(1) = state.transmitter.ramp;
  t.AREA(1) = state.transmitter.coilArea;
  t.TSHIFT(1) = 0.0f;
  t.FREQ(1) = kTemXyzNoFrequency;
  t.NSET(1) = 1;
  t.SweepWork1(1) = 1.0f;
  t.NTURNS(1) = state.transmitter.turns;
  return true;
}

// Keeps the progress dialog on screen for the object's lifetime, so leaving the scope by any path
// unloads it and restores the cursor. Copying is ruled out because a second destructor would
// unload the dialog again.
class TemXyzProgress {
 public:
  explicit TemXyzProgress(int lineFeeds) {
    const int range = std::clamp(lineFeeds, 1, kTemXyzLargestProgress);
    perLine_ = static_cast<double>(range) / std::max(lineFeeds, 1);
    step_ = xyzRepaintStep(lineFeeds);
    WCursorShape(1);
    WDialogLoad(kXyzProgressDialog);
    WDialogRangeProgressBar(kXyzProgressBar, 0, range);
    WDialogPutProgressBar(kXyzProgressBar, 0, 0);
    WDialogFieldState(kTemXyzProgressCancel, kTemXyzFieldDisabled);
    WDialogShow(-1, -1, 0, kDialogModeless);
    WDialogRepaint();
  }
  ~TemXyzProgress() {
    // Hiding and unloading act on the current dialog, so this one is made current first.
    WDialogSelect(kXyzProgressDialog);
    WDialogHide();
    WDialogUnload();
    WCursorShape(0);
  }
  TemXyzProgress(const TemXyzProgress&) = delete;
  TemXyzProgress& operator=(const TemXyzProgress&) = delete;
  // Every tenth line (fewer in a long file, and paced: see xyzRepaintStep).
  void line(int n) {
    if (n < next_) return;
    // Moves to the next multiple of step_ after n, even when lines were skipped: n = 37 with a
    // step of 10 gives 40. This happens before the pace is asked, so a repaint that is not due
    // waits for the next step instead of being tried at each line.
    next_ = n - n % step_ + step_;
    if (!pace_.due()) return;
    WDialogSelect(kXyzProgressDialog);
    WDialogPutProgressBar(kXyzProgressBar, static_cast<int>(n * perLine_), 0);
    WDialogRepaint();
  }

 private:
  double perLine_ = 1.0;
  int step_ = 10;
  int next_ = 10;
  XyzRepaintPace pace_;
};

// What an empty column field gives: no column.
constexpr int kNoColumn = -1;

}  // namespace

TemXyzImportState& temXyzImportState() {
  static TemXyzImportState state;
  return state;
}

void GTCOLSTEMS(TemXyzImportState& state, int& firstRow, int& lastRow, const FlatFile& file, int& lineFeeds,
                bool& cancel) {
  // Stands for a cancelled dialog until runDialogLoop reports how it ended.
  cancel = true;
  lineFeeds = lineEndsOf(file);
  TemXyzColumns& c = state.columns;
  TemXyzTransmitter& tx = state.transmitter;
  SoundingRecord& t = state.station;
  flat_dialog::loadColumnDialog(kTemXyzColumnsDialog, file, firstRow, lastRow);
  if (lastRow == 0) WDialogPutInteger(kTemXyzStopField, kTemXyzDefaultStopRow);
  // Each column is shown only from its least value up. The place and frequency columns may show 0,
  // meaning not read, while time and voltage need a real column from 1. A column kept as kNoColumn
  // (-1) leaves its field empty, just as the user left it.
  for (const auto& [field, column, least] :
       {std::tuple{kTemXyzNorthingField, c.northing, 0}, std::tuple{kTemXyzEastingField, c.easting, 0},
        std::tuple{kTemXyzElevationField, c.elevation, 0}, std::tuple{kTemXyzFrequencyField, c.frequency, 0},
        std::tuple{kTemXyzTimeField, c.time, 1}, std::tuple{kTemXyzVoltageField, c.voltage, 1}}) {
    if (column >= least) WDialogPutInteger(field, column);
  }
  // A value of 0 means none was given, so the field stays empty instead of showing 0.
  if (tx.ramp > 0.0f) WDialogPutReal(kTemXyzRampField, tx.ramp);
  if (tx.coilArea > 0.0f) WDialogPutReal(kTemXyzCoilAreaField, tx.coilArea);
  if (tx.current > 0.0f) WDialogPutReal(kTemXyzCurrentField, tx.current);
  if (tx.turns >= 1) WDialogPutInteger(kTemXyzTurnsField, tx.turns);
  WDialogPutReal(kTemXyzLoopXField, t.LoopSizeX);
  WDialogPutReal(kTemXyzLoopYField, t.LoopSizeY);
  const bool wire = sameDataType(t.DataType, kGroundedWireTEM);
  const bool coilPlaced = wire || sameDataType(t.DataType, kFixedLoopTEM);
  // Central and coincident loops have the coil at the loop's centre, so its position is shown as
  // 0, 0 and locked. Fixed loops and grounded wires take a typed position; for other types the
  // fields stay as the dialog has them, and RxX and RxY are not read back.
  if (sameDataType(t.DataType, kCentralLoopTEM) || sameDataType(t.DataType, kCoincidentLoopTEM)) {
    WDialogPutReal(kTemXyzCoilXField, 0.0f);
    WDialogPutReal(kTemXyzCoilYField, 0.0f);
    for (int f : {kTemXyzCoilXField, kTemXyzCoilYField, kTemXyzCoilLabel}) WDialogFieldState(f, kTemXyzFieldDisabled);
  } else if (coilPlaced) {
    for (int f : {kTemXyzCoilXField, kTemXyzCoilYField, kTemXyzCoilLabel}) WDialogFieldState(f, kTemXyzFieldEnabled);
    WDialogPutReal(kTemXyzCoilXField, t.RxX);
    WDialogPutReal(kTemXyzCoilYField, t.RxY);
  }
  if (wire) {
    // The field is hidden, not emptied: the LoopSizeY put there above is still read back and must
    // still be positive for a wire.
    WDialogFieldState(kTemXyzLoopYField, kTemXyzFieldHidden);
    WDialogPutString(kTemXyzLoopLabel, "Wire Length:");
  }
  putCheckBox(kTemXyzProfileBox, state.makeProfile);
  runDialogLoop(
      kTemXyzColumnsDialog, [] {},
      [&] {
        // An empty column field is no column (-1); an empty ramp, area, current or turns none given (0).
        FieldNumbers numbers;
        numbers.integerOrEmpty(kTemXyzNorthingField, c.northing, kNoColumn).integerOrEmpty(kTemXyzEastingField, c.easting, kNoColumn);
        numbers.integerOrEmpty(kTemXyzElevationField, c.elevation, kNoColumn);
        numbers.integerOrEmpty(kTemXyzFrequencyField, c.frequency, kNoColumn);
        numbers.integerOrEmpty(kTemXyzTimeField, c.time, kNoColumn).integerOrEmpty(kTemXyzVoltageField, c.voltage, kNoColumn);
        numbers.realOrEmpty(kTemXyzRampField, tx.ramp, 0.0f).realOrEmpty(kTemXyzCoilAreaField, tx.coilArea, 0.0f);
        numbers.realOrEmpty(kTemXyzCurrentField, tx.current, 0.0f).integerOrEmpty(kTemXyzTurnsField, tx.turns, 0);
        // The loop and coil entries go into a copy of the header, so a refused entry leaves the
        // template unchanged. They are copied over only after the numbers, the loop size and the
        // row range have all been accepted.
        SoundingDataHead typed = t;
        numbers.real(kTemXyzLoopXField, typed.LoopSizeX).real(kTemXyzLoopYField, typed.LoopSizeY);
        if (coilPlaced) numbers.real(kTemXyzCoilXField, typed.RxX).real(kTemXyzCoilYField, typed.RxY);
        if (!numbers.store()) return false;
        // Written as a negated comparison so that a NaN is refused along with 0 and negative
        // sizes.
        if (!(typed.LoopSizeX > 0.0f) || !(typed.LoopSizeY > 0.0f)) {
          LibMessage("Both loop dimensions must be positive");
          return false;
        }
        if (!flat_dialog::readRowRange(firstRow, lastRow)) return false;
        t.LoopSizeX = typed.LoopSizeX;
        t.LoopSizeY = typed.LoopSizeY;
        t.RxX = typed.RxX;
        t.RxY = typed.RxY;
        state.makeProfile = checkBoxTicked(kTemXyzProfileBox);
        return true;
      },
      cancel);
  WDialogUnload();
}

// Fills the pair in a fixed order: headers first, since they carry the point and sweep counts that
// the allocation and the copy loops rely on, then the arrays, then the model and its plot frames.
// On false the pair is left half made, and the caller has to delete it.
bool AddImportedTem(SoundingDatabase& database, int k, SoundingRecord& station) {
  SoundingRecord& s = database.Soundings(k);
  SmoothTwin& twin = database.Twins(k);
  CopyDataHeader(s, station);
  CopyDataHeader(twin, station);
  // Database "LINE7" at position 12 gives "LINE7-00012". The name holds 24 characters, so a
  // database name of more than 18 loses digits at the cut; numberCutSoundingName then works on the
  // cut name, and the database's name list is filled only after that.
  s.SoundingName.assign((std::string(database.DatabaseName.trimmed()) + "-" + positionText(k)).substr(0, 24));
  numberCutSoundingName(s.SoundingName, database, k);
  database.SoundingNames(k) = s.SoundingName;
  twin.WeightMisfit = kFalse;
  twin.Misfit = twin.MisfitPercent = twin.WeightedMisfit = 0.0f;
  twin.NumSystem = twin.NumSystemH = 0;
  // One layer with one property makes one parameter, the half-space resistivity that PAR(1)
  // receives below.
  s.NumLayers = s.PropsPerLayer = s.NumParams = 1;
  s.UseDepths = kFalse;
  if (AllocSounding(s, twin) != 0) return false;
  // Copies the station's own points only; the template's arrays are longer and still hold gates of
  // earlier, larger stations beyond NumPoints.
  for (int j = 1; j <= s.NumPoints; ++j) {
    s.TIME(j, 1) = station.TIME(j, 1);
    s.VOLTS(j, 1) = station.VOLTS(j, 1);
  }
  for (int w = 1; w <= s.NumSweeps; ++w) {
    s.AMPS(w) = station.AMPS(w);
    s.RAMP(w) = station.RAMP(w);
    s.FREQ(w) = station.FREQ(w);
    s.AREA(w) = station.AREA(w);
    s.TSHIFT(w) = station.TSHIFT(w);
    s.NSET(w) = station.NSET(w);
    s.SweepWork1(w) = station.SweepWork1(w);
    s.NTURNS(w) = station.NTURNS(w);
  }
  s.KCALC(1) = 3;
  s.NSET(1) = s.NumPoints;
  s.PAR(1) = kTemXyzStartResistivity;
  // The twin gets the data only now, when the sounding's arrays are complete.
  shareSoundingData(twin, s);
  // The frame routines take each pair of frames as an array, so they work on local copies; the
  // loop near the end stores them back, and without it their changes would be lost.
  std::array<PlotFrame, 2> dataFrames{database.DataFrames(1, k), database.DataFrames(2, k)};
  std::array<PlotFrame, 2> modelFrames{database.ModelFrames(1, k), database.ModelFrames(2, k)};
  SetDataFrames(s, twin, dataFrames, modelFrames);
  SetModelFrames(s, twin, dataFrames, modelFrames);
  for (int c = 1; c <= s.NumComponents; ++c) s.LOGDAT(c) = kTrue;
  NewModel(database, s, twin);
  // Set a second time so that the data frames follow the sounding and twin as NewModel left them.
  SetDataFrames(s, twin, dataFrames, modelFrames);
  for (int f = 1; f <= 2; ++f) {
    database.DataFrames(f, k) = dataFrames[static_cast<std::size_t>(f - 1)];
    database.ModelFrames(f, k) = modelFrames[static_cast<std::size_t>(f - 1)];
  }
  s.AuxFlag7 = kTrue;  // made from a file
  return true;
}

void ImportTemXyz(SoundingDatabase& database, bool& cancel) {
  TemXyzImportState& state = temXyzImportState();
  NewSoundingTEM(state.station, false, cancel);
  if (cancel) return;
  // NewSoundingTEM has just cleared the flag; raising it again makes a file dialog left without a
  // choice count as a cancelled import.
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(kTemXyzFileTitle, file, "*.DAT;*.XYZ;*.TXT")) return;
  StateCommon& rows = stateCommon();
  int lineFeeds = 0;
  GTCOLSTEMS(state, rows.FirstRow, rows.LastRow, file, lineFeeds, cancel);
  if (cancel) return;
  readTemXyzStations(database, state, file, lineFeeds, cancel);
}

void readTemXyzStations(SoundingDatabase& database, TemXyzImportState& state, const FlatFile& file, int lineFeeds,
                        bool& cancel) {
  cancel = true;
  if (!prepareTemplate(state)) {
    LibMessage("CANNOT ALLOCATE ARRAY IN ImportTemXyz");
    return;
  }
  const TemXyzColumns& c = state.columns;
  FlatLayout layout;
  // This order fixes the indices used in the row callback: v(0) is the northing and v(5) the
  // voltage.
  layout.columns = {c.northing, c.easting, c.elevation, c.frequency, c.time, c.voltage};
  const int timeUnit = settingsCommon().TemTimeUnit;
  std::vector<TemStation> stations;
  std::vector<std::array<float, 2>> gates;
  // The extra 1 allows for a last line without a line feed.
  tryReserve(gates, static_cast<std::size_t>(std::max(lineFeeds, 0)) + 1);  // a gate a line at most
  int overfull = 0;  // the line of a station's gate beyond kTemXyzGates
  int rowsRead = 0;
  {
    // The enclosing block ends the progress dialog before any of the messages below can appear.
    TemXyzProgress progress(lineFeeds);
    std::ifstream stream;
    rowsRead = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
      progress.line(row.line);
      const auto v = [&](std::size_t q) { return valueOrZero(row.values[q]); };
      const float northing = v(0), easting = v(1), elevation = v(2), frequency = v(3);
      // Compared with the last station only, so a place that returns after another station starts
      // a new one. The floats can be compared exactly because equal text reads as equal values.
      const bool same = !stations.empty() && stations.back().frequency == frequency &&
                        stations.back().northing == northing && stations.back().easting == easting &&
                        stations.back().elevation == elevation;
      // gates.size() is taken before this row's gate is added, so it is the index of the station's
      // first gate. The braces follow the field order of TemStation, northing before easting.
      if (!same) stations.push_back({northing, easting, elevation, frequency, gates.size(), 0, row.line});
      // Counts the gate before storing it: gate 1001 notes its line and stops the scan by
      // returning false.
      if (++stations.back().gates > kTemXyzGates) {
        overfull = row.line;
        return false;
      }
      gates.push_back({timeInMs(v(4), timeUnit), v(5)});
      return true;
    });
  }
  // The database has not been touched yet, and cancel is still set.
  if (rowsRead < 0) return;
  if (overfull > 0) {
    LibMessage("Line " + std::to_string(overfull) + " of " + file.bareName + ": a station holds at most " +
               std::to_string(kTemXyzGates) + " gates. Nothing was imported.");
    return;
  }
  // The count and the name as they were, which dropAdded needs to put the database back.
  const int before = database.NumSoundings;
  const Name24 name = database.DatabaseName;
  // An empty database takes the file's name up to its first dot, at most 24 characters:
  // "site4.a.xyz" gives "site4". This must come before the stations are added, because their names
  // are built from it.
  if (before == 0) database.DatabaseName.assign(file.bareName.substr(0, std::min(file.bareName.find('.'), std::size_t{24})));
  // Room for every station at once: the pairs are made in one step, not one by one.
  const auto dropAdded = [&](int line, std::string_view why) {
    LibMessage("Line " + std::to_string(line) + " of " + file.bareName + ": " + std::string(why) +
               ". Nothing was imported.");
    // Deletes from the end until the old count is reached, so the positions of the earlier
    // soundings do not move.
    for (int status = 0; database.NumSoundings > before;) DeleteSoundings(database, database.NumSoundings, status);
    database.DatabaseName = name;
  };
  int status = 0;
  GrowDatabase(database, static_cast<int>(stations.size()), status);
  if (status != 0) return dropAdded(stations.front().line, "the database cannot hold more soundings");
  SoundingRecord& t = state.station;
  int k = before;
  for (const TemStation& st : stations) {
    t.Easting = st.easting;
    t.Northing = st.northing;
    t.Elevation = st.elevation;
    // NumPoints and NSET(1) must both hold this station's count before AddImportedTem, which
    // copies the header and that many gates.
    t.NumPoints = st.gates;
    t.FREQ(1) = st.frequency;
    t.NSET(1) = st.gates;
    for (int j = 1; j <= st.gates; ++j) {
      // The gate list counts from 0 and the record arrays from 1: with firstGate 7, point 1 comes
      // from entry 7.
      const auto& g = gates[st.firstGate + static_cast<std::size_t>(j - 1)];
      t.TIME(j, 1) = g[0];
      t.VOLTS(j, 1) = g[1];
    }
    // k is raised first, so with 3 soundings already there the first station goes to position 4.
    if (!AddImportedTem(database, ++k, t)) return dropAdded(st.line, "the database cannot hold more soundings");
  }
  cancel = false;
}

}  // namespace orva
