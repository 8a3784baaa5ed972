// The surface file reader at the size of a dense sea-floor grid: SurfFileIn, with its file dialog
// and column dialog 245 answered by script, on a generated surface of 1000 x 1000 nodes (1,000,000
// rows of X Y Z I J, blank-separated, a heading line first). bench/surface_vs_pandas.py reads the
// same bytes with pandas.read_csv and prints the pair side by side; target: ORVA at least as fast.
//
// The file is left in the temporary folder as orva_surface_bench.dat for that script.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "formats/xyz/surface_file.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kSurfaceBenchNodes = 1000;  // a side

std::filesystem::path surfaceBenchFile() { return std::filesystem::temp_directory_path() / "orva_surface_bench.dat"; }

// A sea floor sloping from 100 m and rippled, over a 25 m mesh at UTM-like coordinates.
void writeSurfaceBenchFile() {
  std::ofstream out(surfaceBenchFile(), std::ios::binary);
  out << "X Y Z I J\n";
  char line[96];
  for (int j = 1; j <= kSurfaceBenchNodes; ++j) {
    for (int i = 1; i <= kSurfaceBenchNodes; ++i) {
      const double depth = 100.0 + 0.05 * i + 0.02 * j + 3.0 * std::sin(0.01 * i) * std::cos(0.013 * j);
      std::snprintf(line, sizeof line, "%.1f %.1f %.2f %d %d\n", 500000.0 + 25.0 * (i - 1), 6000000.0 + 25.0 * (j - 1),
                    depth, i, j);
      out << line;
    }
  }
}

void BM_SurfFileIn(benchmark::State& state) {
  installResources(programResources());
  writeSurfaceBenchFile();
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  const auto readOnce = [](SurfaceRecord& surface, bool& cancel) {
    keptSurfaceColumns() = {};
    keptSurfaceColumns().nX = kSurfaceBenchNodes;
    keptSurfaceColumns().nY = kSurfaceBenchNodes;
    StandardDialogScript files;
    files.chooseFiles({surfaceBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(245).press(1);
    SurfFileIn(surface, 1, cancel);
  };
  {
    SurfaceRecord warm;  // the first dialog starts the GUI and loads its fonts
    bool cancel = true;
    readOnce(warm, cancel);
  }
  for (auto _ : state) {
    SurfaceRecord surface;
    bool cancel = true;
    readOnce(surface, cancel);
    benchmark::DoNotOptimize(surface.Z.data());
    state.PauseTiming();
    if (cancel || surface.depth(kSurfaceBenchNodes, kSurfaceBenchNodes) > 1e15f) state.SkipWithError("the read failed");
    state.ResumeTiming();
  }
  state.counters["rows"] = kSurfaceBenchNodes * kSurfaceBenchNodes;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(surfaceBenchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_SurfFileIn)->Name("surface_file/1000000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
