// The EDI import at survey scale: 10,000 generated EDI files (40 frequencies, Z and its variance
// for both modes) each read into its six curves, made the preview and stored as the invariant pair
// (the steps of ReadEDI without the dialog and the drawing). bench/edi_vs_pandas.py reads the same
// files with pandas.read_csv and prints the two side by side; target: ORVA at least as fast.
//
// The files are left in the temporary folder under orva_edi_bench/ for that script.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "formats/mt/mt_import_steps.h"

namespace orva {
namespace {

constexpr int kEdiBenchFiles = 10000;
constexpr int kEdiBenchFrequencies = 40;

std::filesystem::path ediBenchFolder() { return std::filesystem::temp_directory_path() / "orva_edi_bench"; }
std::filesystem::path ediBenchFile(int k) { return ediBenchFolder() / ("S" + std::to_string(k) + ".EDI"); }

// A block of the file: the keyword line, then the values five to a line.
void writeEdiBlock(std::ostream& out, std::string_view keyword, int site, double scale) {
  out << keyword << " ROT=ZROT //" << kEdiBenchFrequencies << "\n";
  for (int i = 0; i < kEdiBenchFrequencies; ++i) {
    out << "  " << scale * (1.0 + 0.01 * site) * std::pow(10.0, -0.1 * i) << (i % 5 == 4 ? "\n" : "");
  }
}

void writeEdiBenchFiles() {
  std::filesystem::create_directories(ediBenchFolder());
  if (std::filesystem::exists(ediBenchFile(kEdiBenchFiles - 1))) return;
  for (int k = 0; k < kEdiBenchFiles; ++k) {
    std::ofstream out(ediBenchFile(k));
    out << ">HEAD\n  DATAID=\"S" << k << "\"\n  EMPTY=1.0E32\n>=MTSECT\n  NFREQ=" << kEdiBenchFrequencies << "\n";
    out << ">FREQ NFREQ=" << kEdiBenchFrequencies << " ORDER=DEC //" << kEdiBenchFrequencies << "\n";
    for (int i = 0; i < kEdiBenchFrequencies; ++i) {
      out << "  " << 1000.0 * std::pow(10.0, -0.15 * i) << (i % 5 == 4 ? "\n" : "");
    }
    writeEdiBlock(out, ">ZXYR", k, 3.0);
    writeEdiBlock(out, ">ZXYI", k, 2.0);
    writeEdiBlock(out, ">ZXY.VAR", k, 0.01);
    writeEdiBlock(out, ">ZYXR", k, -2.5);
    writeEdiBlock(out, ">ZYXI", k, -2.2);
    writeEdiBlock(out, ">ZYX.VAR", k, 0.01);
    out << ">END\n";
  }
}

void BM_ImportEdi(benchmark::State& state) {
  writeEdiBenchFiles();
  MtPreview preview;
  SoundingRecord sounding;
  SmoothTwin twin;
  NullifySounding(sounding, twin);
  int failures = 0;
  for (auto _ : state) {
    for (int k = 0; k < kEdiBenchFiles; ++k) {
      std::ifstream file(ediBenchFile(k), std::ios::binary);
      const MtReading reading = readEdiCurves(file, 1);
      if (!reading.message.empty() || !buildMtPreview(preview, reading.curves, "S") ||
          !StoreMtRotation(preview.sounding, 3, sounding, twin, true)) {
        ++failures;
      }
      benchmark::DoNotOptimize(sounding.NumPoints);
    }
  }
  releaseMtPreview(preview);
  FreeSounding(sounding, twin);
  if (failures > 0) state.SkipWithError("an import failed");
  state.counters["files"] = kEdiBenchFiles;
}
BENCHMARK(BM_ImportEdi)->Name("edi_import/10000_files")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
