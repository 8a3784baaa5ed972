// Exports of the sounding plots of Mawlamyine 1 and MET5 (examples/EXAMPLES.OVP) to PostScript,
// EPS and SVG, through the printer driver to PDF, and to 640 x 480 images (PNG, BMP and PCX at 8 bits, the
// bit-image driver) as a command does it: the driver selected, the hardcopy opened, the sounding window
// (800 x 640 pixels, Qt's offscreen platform) redrawn into the screen and the file, the hardcopy
// closed. Baseline in the same run: the same redraw with no hardcopy open, so that the export's own
// share is the difference. The driver's hot path alone: a polyline of 10,000 points into each
// format, against the same polyline drawn with no hardcopy.
//
// The program also writes each sounding's points, error bars, response and layered model into the
// temporary folder (orva_hardcopy_bench_<name>.txt), which bench/hardcopy_vs_matplotlib.py draws
// with matplotlib into the same three formats for the comparison.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/examples_file.h"
#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/plots/sounding_window_fixture.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

namespace orva {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 640;

enum class Format { None, PostScript, Eps, Svg, Pdf, Png, Bmp, Pcx };

// The image formats' pages (pixels) and their option 26.
constexpr int kImageWidth = 640;
constexpr int kImageHeight = 480;

bool isImage(Format format) { return format == Format::Png || format == Format::Bmp || format == Format::Pcx; }

std::filesystem::path outputFile(Format format) {
  const char* name = format == Format::Svg   ? "orva_hardcopy_bench.svg"
                     : format == Format::Eps ? "orva_hardcopy_bench.eps"
                     : format == Format::Pdf ? "orva_hardcopy_bench.pdf"
                     : format == Format::Png ? "orva_hardcopy_bench.png"
                     : format == Format::Bmp ? "orva_hardcopy_bench.bmp"
                     : format == Format::Pcx ? "orva_hardcopy_bench.pcx"
                                             : "orva_hardcopy_bench.ps";
  return std::filesystem::temp_directory_path() / name;
}

// The points, error bars, response and layered model the plot shows, for the matplotlib figure.
void writeFigureData(const SoundingRecord& s, const std::string& name) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("orva_hardcopy_bench_" + name + ".txt");
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr) return;
  for (int i = 1; i <= s.NumPoints; ++i) {
    std::fprintf(out, "point %g %g %g %g\n", double{s.TIME(i, 1)}, double{s.VOLTS(i, 1)}, double{s.UVOLTS(i, 1)},
                 double{s.SVOLT(i, 1)});
  }
  for (int k = 1; k <= s.NumLayers; ++k) {
    const double thickness = k < s.NumLayers ? double{s.PAR(s.NumLayers + k)} : 0.0;
    std::fprintf(out, "layer %g %g\n", double{s.PAR(k)}, thickness);
  }
  std::fclose(out);
}

struct Document {
  SoundingDatabase database;
  PlotFrame mapFrame{};
};

// The window and the example database, made once for all rows.
Document& document() {
  static Document* made = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static testing_support::SoundingWindow window(kWidth, kHeight);
    const int number = window.number();
    static Document doc;
    allocateProfileStorage(doc.database);
    InversionControls controls;
    WindowlessView view;
    bool cancel = true;
    ProfileFileIO(view, doc.database, doc.mapFrame, controls, "LOAD      ", ORVA_EXAMPLES_FILE, cancel);
    stateCommon().SoundingWindow = number;
    testing_support::showLayeredViews();
    return &doc;
  }();
  return *made;
}

const SoundingRecord* soundingNamed(const std::string& name) {
  Document& doc = document();
  for (int k = 1; k <= doc.database.NumSoundings; ++k) {
    if (doc.database.Soundings(k).SoundingName.trimmed() == name) return &doc.database.Soundings(k);
  }
  return nullptr;
}

// Selects the driver of the format with a page of the window's size (the printer: its own page,
// printed to the named PDF), and opens its output.
void openHardcopy(Format format) {
  if (format == Format::Pdf) {
    IGrDriverSelect(kOpStart, kPrinterDevice);
    IGrHardCopy(outputFile(format).string());
    return;
  }
  if (isImage(format)) {
    IGrDriverSelect(kOpStart, kBitImageDevice);
    IGrHardCopyOption(1, kImageWidth);
    IGrHardCopyOption(2, kImageHeight);
    IGrHardCopyOption(26, format == Format::Png ? 3 : (format == Format::Bmp ? 1 : 4));
    IGrHardCopy(outputFile(format).string());
    return;
  }
  IGrDriverSelect(kOpStart, format == Format::Svg ? kSvgDevice : kPostScriptDevice);
  IGrHardCopyOption(1, kWidth);
  IGrHardCopyOption(2, kHeight);
  if (format == Format::Eps) IGrHardCopyOption(22, 1);
  IGrHardCopy(outputFile(format).string());
}

// A file of an earlier run, removed: the check below sees what this run wrote.
void removeOldFile(Format format) {
  std::error_code ignored;
  if (format != Format::None) std::filesystem::remove(outputFile(format), ignored);
}

// The file's size as a counter; a file that was not written is an error (the export was not timed).
void reportFile(benchmark::State& state, Format format) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(outputFile(format), error);
  if (error || bytes == 0) {
    state.SkipWithError("the export wrote no file");
    return;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void Export(benchmark::State& state, const std::string& name, Format format) {
  const SoundingRecord* sounding = soundingNamed(name);
  if (sounding == nullptr) {
    state.SkipWithError("the example database or its sounding cannot be read");
    return;
  }
  writeFigureData(*sounding, name == "MET5" ? "MET5" : "Mawlamyine1");
  testing_support::ShownPair pair(*sounding);
  removeOldFile(format);
  int status = 0;
  for (auto _ : state) {
    if (format != Format::None) openHardcopy(format);
    status |= pair.redraw();
    if (format != Format::None) IGrHardCopy("S");
  }
  if (status != 0) state.SkipWithError("a redraw failed");
  if (format != Format::None) reportFile(state, format);
}

void Polyline(benchmark::State& state, Format format) {
  document();
  std::vector<float> x(10000), y(10000);
  for (std::size_t k = 0; k < x.size(); ++k) {
    x[k] = static_cast<float>(k) / 10000.0f;
    y[k] = 0.5f + 0.4f * std::sin(static_cast<float>(k) / 50.0f);
  }
  removeOldFile(format);
  for (auto _ : state) {
    if (format != Format::None) openHardcopy(format);
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
    IGrPolylineDraw(x, y, static_cast<int>(x.size()));
    if (format != Format::None) IGrHardCopy("S");
  }
  if (format != Format::None) reportFile(state, format);
}

BENCHMARK_CAPTURE(Export, Mawlamyine1_screen_only, std::string("Mawlamyine 1"), Format::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_ps, std::string("Mawlamyine 1"), Format::PostScript)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_eps, std::string("Mawlamyine 1"), Format::Eps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_svg, std::string("Mawlamyine 1"), Format::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_png, std::string("Mawlamyine 1"), Format::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_bmp, std::string("Mawlamyine 1"), Format::Bmp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_pcx, std::string("Mawlamyine 1"), Format::Pcx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Mawlamyine1_pdf, std::string("Mawlamyine 1"), Format::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, MET5_screen_only, std::string("MET5"), Format::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, MET5_ps, std::string("MET5"), Format::PostScript)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, MET5_eps, std::string("MET5"), Format::Eps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, MET5_svg, std::string("MET5"), Format::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, MET5_pdf, std::string("MET5"), Format::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polyline, screen_only, Format::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polyline, ps, Format::PostScript)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polyline, svg, Format::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polyline, png, Format::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polyline, pdf, Format::Pdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
