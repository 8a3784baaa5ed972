// The flat imports at survey scale, each with its Flat File Columns dialog (preview of the file's
// head) and both passes:
// - ReadFlatRes on a CSV of 10,000 Schlumberger soundings in the layout of the Mawlamyine field files
//   (AB/2, MN, K, V, I, V/I, rho_a; 26 rows each, 260,000 rows) read as voltages and currents with MN;
// - ReadFlatTEM on 10,000 coincident-loop sweeps in the TEM-FAST layout of examples/sources (eight
//   heading lines, then channel, time in us, E/I, its error, rho_a; tabs, CR LF, three-digit
//   exponents; 32 gates a sweep, 320,000 rows), thinned to 10 points per decade;
// - ReadFlatMT on 10,000 MT soundings in the layout of aushield.dat in ohm-m (period, rho_a, its
//   error, phase, its error; 23 rows each, 230,000 rows) with periods.
// - ReadFlatRes on a million rows of AB/2, MN/2, rho and its error under a heading, separated by
//   commas, by tabs, by commas with a blank after each and by commas with a blank before each.
// bench/flat_vs_pandas.py reads the same bytes with pandas.read_csv and prints the pairs side by
// side; target: ORVA at least as fast.
//
// The files are left in the temporary folder as orva_flat_bench.csv, orva_flat_tem_bench.txt and
// orva_flat_mt_bench.txt for that script.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_record.h"
#include "data/state_common.h"
#include "formats/flat/flat_readers.h"
#include "tests/support/mt_table_columns.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kFlatBenchSoundings = 10000;
constexpr int kFlatBenchRows = 26;  // readings of a sounding, as in Mawlamyine_data_locations_1.csv
constexpr double kFlatBenchPi = 3.14159265358979;

std::filesystem::path flatBenchFile() { return std::filesystem::temp_directory_path() / "orva_flat_bench.csv"; }

// AB/2 from 5 m on a log scale, MN stepped as in the field files, made-up V and I.
void writeFlatBenchFile() {
  std::ofstream out(flatBenchFile(), std::ios::binary);
  out << "AB/2 (m),MN (m),K,V (mV),I (mA),V/I,App. Res. (Ohm m)\n";
  char line[160];
  for (int s = 0; s < kFlatBenchSoundings; ++s) {
    for (int r = 0; r < kFlatBenchRows; ++r) {
      const double ab2 = 5.0 * std::pow(1.25, r);
      const double mn = r < 8 ? 2.0 : (r < 16 ? 10.0 : 20.0);
      const double k = kFlatBenchPi * (ab2 * ab2 - mn * mn / 4.0) / mn;
      const double volts = 1500.0 / (1.0 + r) + 0.01 * (s % 97);
      const double amps = 40.0 + (s + r) % 60;
      std::snprintf(line, sizeof line, "%g,%g,%.4f,%.2f,%.2f,%.4f,%.2f\n", ab2, mn, k, volts, amps, volts / amps,
                    k * volts / amps);
      out << line;
    }
  }
}

// Runs the import the benchmark's number of times (once before, as the first dialog starts the GUI
// and loads its fonts); a run that gives fewer than leastPoints points is a failure.
template <class Import>
void runFlatBench(benchmark::State& state, Import importOnce, int rows, int leastPoints,
                  const std::filesystem::path& file) {
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  {
    SoundingRecord warm;
    bool cancel = true;
    importOnce(warm, cancel);
  }
  for (auto _ : state) {
    SoundingRecord sounding;
    bool cancel = true;
    importOnce(sounding, cancel);
    benchmark::DoNotOptimize(sounding.VOLTS(1, 1));
    state.PauseTiming();
    if (cancel || sounding.NumPoints < leastPoints) state.SkipWithError("the import failed");
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}

void BM_ReadFlatRes(benchmark::State& state) {
  installResources(programResources());
  writeFlatBenchFile();
  SettingsCommon& settings = settingsCommon();
  settings.SpacingColumn = 1;
  settings.MNColumn = 2;
  settings.ResistivityColumn = 4;
  settings.CurrentColumn = 5;
  const auto importOnce = [](SoundingRecord& sounding, bool& cancel) {
    sounding.DataType.assign(kSchlumbergerArray);
    sounding.VoltCurrent = kTrue;
    sounding.LengthUnit.assign("(meters)");
    StandardDialogScript files;
    files.chooseFiles({flatBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(102).press(1);
    ReadFlatRes(sounding, cancel);
  };
  runFlatBench(state, importOnce, kFlatBenchSoundings * kFlatBenchRows, kFlatBenchSoundings * kFlatBenchRows,
               flatBenchFile());
}
BENCHMARK(BM_ReadFlatRes)->Name("flat_import/260000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

// A million readings of one DC sounding as a script writes them, with a heading of names: the
// fields separated by commas (orva_flat_million_commas.csv), by tabs (orva_flat_million_tabs.txt),
// by commas each with a blank after it (orva_flat_million_comma_blanks.csv: "1.5000, 0.50, ...")
// or with a blank before it (orva_flat_million_blank_commas.csv: "1.5000 ,0.50 ,..."), read as
// AB/2, MN and the apparent resistivity. Every row is read; the lines' separation is looked at on
// each.
constexpr int kFlatBenchMillion = 1000000;

// What stands between two fields of a million-row file, and the file's name in the temporary folder.
struct FlatMillionLayout {
  const char* separator;
  const char* file;
};
constexpr FlatMillionLayout kFlatMillionCommas{",", "orva_flat_million_commas.csv"};
constexpr FlatMillionLayout kFlatMillionTabs{"\t", "orva_flat_million_tabs.txt"};
constexpr FlatMillionLayout kFlatMillionCommaBlanks{", ", "orva_flat_million_comma_blanks.csv"};
constexpr FlatMillionLayout kFlatMillionBlankCommas{" ,", "orva_flat_million_blank_commas.csv"};

std::filesystem::path flatMillionFile(const FlatMillionLayout& layout) {
  return std::filesystem::temp_directory_path() / layout.file;
}

void writeFlatMillionFile(const FlatMillionLayout& layout) {
  std::ofstream out(flatMillionFile(layout), std::ios::binary);
  const char* const sep = layout.separator;
  out << "AB/2" << sep << "MN/2" << sep << "rho" << sep << "err\n";
  char line[120];
  for (int r = 0; r < kFlatBenchMillion; ++r) {
    const double ab2 = 1.5 * std::pow(1.02, r % 400);
    std::snprintf(line, sizeof line, "%.4f%s%.2f%s%.3f%s%.2f\n", ab2, sep, r % 400 < 200 ? 0.5 : 5.0, sep,
                  80.0 + 0.125 * (r % 997), sep, 2.0 + 0.01 * (r % 300));
    out << line;
  }
}

void readFlatMillion(benchmark::State& state, const FlatMillionLayout& layout) {
  installResources(programResources());
  writeFlatMillionFile(layout);
  SettingsCommon& settings = settingsCommon();
  settings.SpacingColumn = 1;
  settings.MNColumn = 2;
  settings.ResistivityColumn = 3;
  settings.CurrentColumn = 0;
  const auto importOnce = [&layout](SoundingRecord& sounding, bool& cancel) {
    sounding.DataType.assign(kSchlumbergerArray);
    sounding.VoltCurrent = kFalse;
    sounding.LengthUnit.assign("(meters)");
    StandardDialogScript files;
    files.chooseFiles({flatMillionFile(layout).string()});
    DialogScript dialogs;
    dialogs.whileShown(102).press(1);
    ReadFlatRes(sounding, cancel);
  };
  runFlatBench(state, importOnce, kFlatBenchMillion, kFlatBenchMillion, flatMillionFile(layout));
}

void BM_ReadFlatMillionCommaRows(benchmark::State& state) { readFlatMillion(state, kFlatMillionCommas); }
BENCHMARK(BM_ReadFlatMillionCommaRows)->Name("flat_import_commas/1000000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFlatMillionTabRows(benchmark::State& state) { readFlatMillion(state, kFlatMillionTabs); }
BENCHMARK(BM_ReadFlatMillionTabRows)->Name("flat_import_tabs/1000000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFlatMillionCommaBlankRows(benchmark::State& state) { readFlatMillion(state, kFlatMillionCommaBlanks); }
BENCHMARK(BM_ReadFlatMillionCommaBlankRows)
    ->Name("flat_import_comma_blank/1000000_rows")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ReadFlatMillionBlankCommaRows(benchmark::State& state) { readFlatMillion(state, kFlatMillionBlankCommas); }
BENCHMARK(BM_ReadFlatMillionBlankCommaRows)
    ->Name("flat_import_blank_comma/1000000_rows")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr int kFlatBenchGates = 32;
constexpr int kFlatBenchMtRows = 23;

std::filesystem::path flatTemBenchFile() { return std::filesystem::temp_directory_path() / "orva_flat_tem_bench.txt"; }
std::filesystem::path flatMtBenchFile() { return std::filesystem::temp_directory_path() / "orva_flat_mt_bench.txt"; }

// A three-digit exponent, as the instrument writes it: 4.154e-002.
std::string instrumentExponent(double value) {
  char text[32];
  const int exponent = value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  std::snprintf(text, sizeof text, "%.3fe%c%03d", value / std::pow(10.0, exponent), exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return text;
}

void writeFlatTemBenchFile() {
  std::ofstream out(flatTemBenchFile(), std::ios::binary);
  out << "TEM-FAST 48 HPC/S2  Date:\tTue Mar 07 01:33:34 2006\r\nPlace:\tLINE1\r\n#Set\t MET10\r\n"
         "Time-Range\t 5\tStacks\t  4\t deff= 3 us \t I=1.0 A\t FILTR=60 Hz\t AMPLIFER=OFF\r\n"
         "T-LOOP (m)\t 20.300\t R-LOOP (m)\t 20.300\tTURN=\t    1\r\nComments:\t 3\r\n"
         "Location:x=\t      +0.000\t y=\t      +0.000\t z=\t   +0.00\r\n"
         "Channel\tTime\tE/I[V/A]\tErr[V/A]\tRes[Ohm-m]\r\n";
  char line[160];
  for (int s = 0; s < kFlatBenchSoundings; ++s) {
    for (int g = 1; g <= kFlatBenchGates; ++g) {
      const double time = 4.06 * std::pow(1.18, g - 1);
      const double value = 0.5 * std::pow(time / 4.06, -2.5) * (1.0 + 0.001 * (s % 89));
      std::snprintf(line, sizeof line, "%2d\t%6.2f\t%s\t%s\t%9.2f\r\n", g, time, instrumentExponent(value).c_str(),
                    instrumentExponent(0.01 * value).c_str(), 20.0 + 0.1 * g);
      out << line;
    }
  }
}

void writeFlatMtBenchFile() {
  std::ofstream out(flatMtBenchFile(), std::ios::binary);
  out << "# periods\trho\terho\tphs\tephs\n";
  char line[160];
  for (int s = 0; s < kFlatBenchSoundings; ++s) {
    for (int r = 0; r < kFlatBenchMtRows; ++r) {
      const double period = 0.02 * std::pow(1.58489, r);
      std::snprintf(line, sizeof line, "%.3f\t%.4f\t%.3f\t%.2f\t%.2f\n", period, 5.0 + 0.01 * (s % 97) + r,
                    10.0 + r % 7, 20.0 + 2.0 * r, 4.0 + r % 5);
      out << line;
    }
  }
}

void BM_ReadFlatTEM(benchmark::State& state) {
  installResources(programResources());
  writeFlatTemBenchFile();
  settingsCommon().TimeColumn = 2;
  settingsCommon().VoltageColumn = 3;
  settingsCommon().NPDEC = 10;
  settingsCommon().TemTimeUnit = 1;
  const auto importOnce = [](SoundingRecord& sounding, bool& cancel) {
    sounding.DataType.assign(kCoincidentLoopTEM);
    StandardDialogScript files;
    files.chooseFiles({flatTemBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(161).press(1);
    ReadFlatTEM(sounding, cancel);
  };
  runFlatBench(state, importOnce, kFlatBenchSoundings * kFlatBenchGates, kFlatBenchSoundings, flatTemBenchFile());
}
BENCHMARK(BM_ReadFlatTEM)->Name("flat_tem_import/320000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFlatMT(benchmark::State& state) {
  installResources(programResources());
  writeFlatMtBenchFile();
  testing_support::useMtTableColumns();
  const auto importOnce = [](SoundingRecord& sounding, bool& cancel) {
    sounding.DataType.assign(kMagnetotelluricData);
    StandardDialogScript files;
    files.chooseFiles({flatMtBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(141).press(1);
    ReadFlatMT(sounding, cancel);
  };
  runFlatBench(state, importOnce, kFlatBenchSoundings * kFlatBenchMtRows, kFlatBenchSoundings * kFlatBenchMtRows,
               flatMtBenchFile());
}
BENCHMARK(BM_ReadFlatMT)->Name("flat_mt_import/230000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
