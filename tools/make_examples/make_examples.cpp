// make_examples: builds the example database examples/EXAMPLES.OVP from the field data in
// examples/sources (see examples/README.md for the data, their sources and licences) through the
// program's own records, model estimate, inversion and database writer.
//
//   make_examples <examples folder>
//
// Soundings:
// - the two Schlumberger soundings of Mawlamyine: spacings AB/2 with MN from the file (MN/2 doubled),
//   apparent resistivities K V / I from the measured voltage and current, K = pi (L^2 - l^2) / (2 l)
//   with L = AB/2 and l = MN/2;
// - the Wenner sounding of Aung San: the spacing a = AB/2 - MN/2, apparent resistivities as above;
//   its last row is no Wenner geometry (AB/2 142 m, MN/2 48 m) and is left out;
// - four coincident-loop TEM soundings of Lake Metzabok: the gates that hold data (in ms), E/I in
//   V/A with its error as a percentage, the early gates (before 15 microseconds, where the loop's
//   transient oscillates) and the gates whose value is negative or within its error masked.
// Each DC sounding's model is the program's layered estimate of its data, fitted by the inversion;
// each TEM sounding's model starts as water (its depth from the coordinates file, held fixed) over
// two layers of 10 ohm-m and is fitted by the inversion. The TEM soundings form the profile
// "Metzabok", which the database opens with; the DC soundings form the profile "Myanmar" (their
// files give no positions: they are placed 200 m apart on a line 500 m south of MET1).

#include "base/diagnostics.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "forward/segment_shifts.h"
#include "inversion/estimate_model.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/iteration_workspace.h"
#include "data/parameter_arrays.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_building.h"
#include "plots/sounding_frames.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kDatabaseName = "EXAMPLES";
constexpr std::string_view kTemProfileName = "Metzabok";
constexpr std::string_view kDcProfileName = "Myanmar";
// The DC files give no positions: their soundings stand on a west-east line this far south of MET1,
// this far apart, so that the map shows them apart and a profile reaches them.
constexpr float kDcLineNorthing = -500.0f;  // m
constexpr float kDcStationSpacing = 200.0f;  // m
constexpr float kLoopSide = 20.3f;           // m, the square floating loop
constexpr double kEarlyGateLimit = 0.015;    // ms: the loop's own transient before this
constexpr double kEarthRadius = 6371000.0;   // m
constexpr InversionTriple kFit{0.98f, 1.0f, 9};

struct DcRow {
  double halfAB = 0.0;  // m
  double halfMN = 0.0;  // m
  double volts = 0.0;   // mV
  double amps = 0.0;    // mA
};

struct TemGate {
  double time = 0.0;   // ms
  double value = 0.0;  // V/A
  double error = 0.0;  // V/A
};

struct Station {
  double latitude = 0.0;    // degrees
  double longitude = 0.0;   // degrees
  double waterDepth = 0.0;  // m
};

std::vector<std::string> lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> result;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.push_back(line);
  }
  if (result.empty()) {
    std::fprintf(stderr, "make_examples: cannot read %s\n", file.c_str());
    std::exit(1);
  }
  return result;
}

std::vector<double> numbers(const std::string& line, char separator) {
  std::vector<double> values;
  std::string text = line;
  if (separator != ' ') {
    for (char& c : text) c = c == separator ? ' ' : c;
  }
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  for (double value = 0.0; in >> value;) values.push_back(value);
  return values;
}

// The rows of a DC file (one header line; AB/2, MN/2, K, V, I, V/I, rho_a).
std::vector<DcRow> readDcRows(const std::filesystem::path& file) {
  std::vector<DcRow> rows;
  const std::vector<std::string> text = lines(file);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::vector<double> v = numbers(text[i], ',');
    if (v.size() >= 5) rows.push_back({v[0], v[1], v[3], v[4]});
  }
  return rows;
}

double apparentResistivity(const DcRow& row) {
  const double k = std::numbers::pi * (row.halfAB * row.halfAB - row.halfMN * row.halfMN) / (2.0 * row.halfMN);
  return k * row.volts / row.amps;
}

// The gates of a TEM-FAST file that hold data (8 header lines; channel, time us, E/I, error, rho_a).
std::vector<TemGate> readTemGates(const std::filesystem::path& file) {
  std::vector<TemGate> gates;
  const std::vector<std::string> text = lines(file);
  for (std::size_t i = 8; i < text.size(); ++i) {
    const std::vector<double> v = numbers(text[i], ' ');
    if (v.size() >= 4 && v[2] != 0.0) gates.push_back({v[1] / 1000.0, v[2], v[3]});
  }
  return gates;
}

Station readStation(const std::filesystem::path& file, std::string_view name) {
  for (const std::string& line : lines(file)) {
    std::istringstream in(line);
    std::string first;
    in >> first;
    if (first != name) continue;
    const std::vector<double> v = numbers(line.substr(first.size()), ' ');
    if (v.size() >= 4) return {v[0], v[1], v[3]};
  }
  std::fprintf(stderr, "make_examples: no station %s in %s\n", std::string(name).c_str(), file.c_str());
  std::exit(1);
}

void fail(std::string_view what, std::string_view name) {
  std::fprintf(stderr, "make_examples: %s for %s\n", std::string(what).c_str(), std::string(name).c_str());
  std::exit(1);
}

// The messages of the estimate, the solvers and the inversion, on standard error.
class StandardErrorDiagnostics final : public DiagnosticsSink {
 public:
  void report(DiagnosticKind /*kind*/, std::string_view text) override {
    std::fprintf(stderr, "make_examples: %s\n", std::string(text).c_str());
  }
};

StandardErrorDiagnostics messages;
// The example soundings are land soundings: the calculation method does not matter to them.
const SolverContext kContext{messages, kDigitalFilterMethod};

// A pair of the given counts, allocated, with the units and a one-layer model.
void makePair(SoundingRecord& sounding, SmoothTwin& twin, std::string_view name, std::string_view type, int points,
              int abscissae, int sweeps) {
  NullifySounding(sounding, twin);
  sounding.SoundingName.assign(name);
  sounding.DataType.assign(type);
  sounding.NumComponents = 1;
  sounding.NumGraphs = 1;
  sounding.NumPoints = points;
  sounding.NumAbscissae = abscissae;
  sounding.NumSweeps = sweeps;
  sounding.NumLayers = 1;
  sounding.PropsPerLayer = 1;
  sounding.NumParams = 1;
  sounding.RhoUnit.assign("(ohm-m)");
  sounding.LengthUnit.assign("(meters)");
  if (AllocSounding(sounding, twin) != 0) fail("no storage", name);
  sounding.LOGDAT(1) = kTrue;
}

// Fits the sounding's model to its data with its own solver.
void fit(SoundingRecord& sounding, SmoothTwin& twin) {
  shareSoundingData(twin, sounding);
  IterationWorkspace work;
  InversionObserver quiet;
  int reuse = 0;
  const InversionSummary summary = InvertLoop(sounding, ForwardSolverFor(sounding), kContext, kFit, reuse, work, quiet);
  if (summary.status != 0 || !isTrue(sounding.ResponseValid)) fail("no fitted model", sounding.SoundingName.view());
  std::printf("%-16s %2d iterations, misfit %6.2f %%, model", sounding.SoundingName.str().c_str(), summary.iterations,
              static_cast<double>(summary.misfitPercent));
  for (int k = 1; k <= sounding.NumParams; ++k) std::printf(" %.4g", static_cast<double>(sounding.PAR(k)));
  std::printf("\n");
}

void makeDcSounding(SoundingRecord& sounding, SmoothTwin& twin, std::string_view name, bool wenner,
                    const std::vector<DcRow>& rows, int station) {
  const int n = static_cast<int>(rows.size());
  makePair(sounding, twin, name, wenner ? kWennerArray : kSchlumbergerArray, n, wenner ? 1 : 2, 0);
  sounding.Easting = kDcStationSpacing * static_cast<float>(station);
  sounding.Northing = kDcLineNorthing;
  sounding.ShiftMode = 1;  // the long-spacing segments keep their level
  sounding.ShiftSwitch = 2;  // the synthetics are shifted to the data
  for (int i = 1; i <= n; ++i) {
    const DcRow& row = rows[static_cast<std::size_t>(i - 1)];
    sounding.TIME(i, 1) = static_cast<float>(wenner ? row.halfAB - row.halfMN : row.halfAB);
    if (!wenner) sounding.TIME(i, 2) = static_cast<float>(2.0 * row.halfMN);
    sounding.VOLTS(i, 1) = static_cast<float>(apparentResistivity(row));
  }
  SHIFTP(sounding, messages);
  bool cancel = true;
  EstimateModel(sounding, messages, cancel);
  if (cancel) fail("no layered estimate", name);
  fit(sounding, twin);
}

void makeTemSounding(SoundingRecord& sounding, SmoothTwin& twin, std::string_view name,
                     const std::vector<TemGate>& gates, const Station& station, const Station& origin) {
  const int n = static_cast<int>(gates.size());
  makePair(sounding, twin, name, kCoincidentLoopTEM, n, 1, 1);
  sounding.SystemName.assign("TEM-FAST 48");
  sounding.DataUnit.assign("(V/Amp)");
  sounding.SourceMode.assign("STEP OFF");
  sounding.LoopSizeX = kLoopSide;
  sounding.LoopSizeY = kLoopSide;
  const double toRadians = std::numbers::pi / 180.0;
  sounding.Easting = static_cast<float>(kEarthRadius * std::cos(origin.latitude * toRadians) *
                                        (station.longitude - origin.longitude) * toRadians);
  sounding.Northing = static_cast<float>(kEarthRadius * (station.latitude - origin.latitude) * toRadians);
  sounding.AMPS(1) = 1.0f;
  sounding.AREA(1) = kLoopSide * kLoopSide;
  sounding.NTURNS(1) = 1;
  sounding.NSET(1) = n;
  sounding.UseMask = kTrue;
  for (int i = 1; i <= n; ++i) {
    const TemGate& gate = gates[static_cast<std::size_t>(i - 1)];
    sounding.TIME(i, 1) = static_cast<float>(gate.time);
    sounding.VOLTS(i, 1) = static_cast<float>(gate.value);
    sounding.UVOLTS(i, 1) = static_cast<float>(100.0 * gate.error / std::fabs(gate.value));
    const bool masked = gate.time < kEarlyGateLimit || gate.value <= 0.0 || gate.value <= gate.error;
    sounding.LMASK(i, 1) = toLogical(masked);
  }
  // Water of the known depth (held fixed) over two layers of 10 ohm-m, 30 m and a half-space.
  ModelRecord start;
  start.NumLayers = 3;
  start.PropsPerLayer = 1;
  start.NumParams = 5;
  const float values[] = {10.0f, 10.0f, 10.0f, static_cast<float>(station.waterDepth), 30.0f};
  if (!allocateParameterArrays(start, 5)) fail("no storage", name);
  for (int k = 1; k <= 5; ++k) start.PAR(k) = values[k - 1];
  start.LFIX(4) = kTrue;
  installParameters(sounding, start);
  fit(sounding, twin);
}

void addToDatabase(SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin) {
  int status = 0;
  GrowDatabase(database, 1, status);
  if (status != 0) fail("no storage", sounding.SoundingName.view());
  const int k = database.NumSoundings;
  // The plot frames are stored with the sounding, as the program keeps them for its sounding window.
  std::array<PlotFrame, 2> dataFrames{};
  std::array<PlotFrame, 2> modelFrames{};
  SetDataFrames(sounding, twin, dataFrames, modelFrames);
  SetModelFrames(sounding, twin, dataFrames, modelFrames);
  if (copyPairIntoDatabase(database, k, sounding, twin, dataFrames, modelFrames) != 0) {
    fail("no storage", sounding.SoundingName.view());
  }
  database.SoundingNames(k) = sounding.SoundingName;
}

// The profile over database soundings first..last, built as the program builds a picked one: the
// distances are the feet of the stations on the line from the first station to the last, and that
// line is the profile's map line.
void addProfile(SoundingDatabase& database, std::string_view name, int first, int last) {
  ProfileRecord& profile = database.Profiles(++database.NumProfiles);
  database.ProfileNames(database.NumProfiles).assign(name);
  startNewProfile(profile);
  profile.ProfileName.assign(name);
  const SoundingRecord& start = database.Soundings(first);
  const SoundingRecord& end = database.Soundings(last);
  const double dx = double{end.Easting} - double{start.Easting};
  const double dy = double{end.Northing} - double{start.Northing};
  const double length = std::hypot(dx, dy);
  std::vector<std::int32_t> selection;
  std::vector<float> distances;
  for (int k = first; k <= last; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    takeProfileNames(profile, s, k == first);
    const double east = double{s.Easting} - double{start.Easting};
    const double north = double{s.Northing} - double{start.Northing};
    selection.push_back(k);
    distances.push_back(static_cast<float>((east * dx + north * dy) / length));
  }
  if (BuildProfile(database, profile, distances, selection, static_cast<int>(selection.size())) != 0) {
    fail("no storage", name);
  }
  profile.LineStartEasting = start.Easting;
  profile.LineStartNorthing = start.Northing;
  profile.LineEndEasting = end.Easting;
  profile.LineEndNorthing = end.Northing;
}

int makeExamples(const std::filesystem::path& folder) {
  WindowlessView view;
  const std::filesystem::path sources = folder / "sources";
  SoundingDatabase database;
  if (allocateProfileStorage(database) != 0) fail("no storage", kDatabaseName);
  database.DatabaseName.assign(kDatabaseName);
  // The sounding window's views at start-up (the layered model, TEM data as late-time apparent
  // resistivity), for the frames stored with each sounding.
  stateCommon().LAYERED = true;
  stateCommon().LateRhoa = true;
  SoundingRecord sounding;
  SmoothTwin twin;

  makeDcSounding(sounding, twin, "Mawlamyine 1", false, readDcRows(sources / "Mawlamyine_data_locations_1.csv"), 0);
  addToDatabase(database, sounding, twin);
  makeDcSounding(sounding, twin, "Mawlamyine 2", false, readDcRows(sources / "Mawlamyine_data_locations_2.csv"), 1);
  addToDatabase(database, sounding, twin);
  std::vector<DcRow> wenner = readDcRows(sources / "Aung_San_Feb_07_raw.csv");
  wenner.pop_back();  // AB/2 142 m with MN/2 48 m: no Wenner geometry
  makeDcSounding(sounding, twin, "Aung San", true, wenner, 2);
  addToDatabase(database, sounding, twin);

  const std::filesystem::path coordinates = sources / "MET_TEM_coordinates.txt";
  const Station origin = readStation(coordinates, "MET1");
  const int firstTem = database.NumSoundings + 1;
  for (const char* name : {"MET1", "MET5", "MET10", "MET20"}) {
    std::string file = name;
    for (char& c : file) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    makeTemSounding(sounding, twin, name, readTemGates(sources / (file + "_txt.tem")), readStation(coordinates, name),
                    origin);
    addToDatabase(database, sounding, twin);
  }
  addProfile(database, kTemProfileName, firstTem, database.NumSoundings);
  addProfile(database, kDcProfileName, 1, firstTem - 1);

  // The database opens with the TEM profile.
  stateCommon().OpenSounding = 0;
  stateCommon().OpenProfile = 1;
  std::filesystem::current_path(folder);
  PlotFrame mapFrame;
  AutoScaleMap(database, mapFrame);  // the map frame is stored with the database
  InversionControls controls{kFit.ratio, kFit.target, kFit.iterations};
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", {}, cancel);
  if (cancel) fail("the database could not be written", kDatabaseName);
  std::printf("%s/%s.OVP: %d soundings, profiles %s and %s\n", folder.c_str(), std::string(kDatabaseName).c_str(),
              database.NumSoundings, std::string(kTemProfileName).c_str(), std::string(kDcProfileName).c_str());
  return 0;
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_examples <examples folder>\n");
    return 2;
  }
  return orva::makeExamples(std::filesystem::absolute(argv[1]));
}
