// The grid editor window on a 100,000-row conductivity-meter export shaped like fem/coverCrop.csv (a
// headings line, x, y, elevation and twelve readings), which it writes into the temporary folder as
// orva_grid_editor_bench.csv: opened through YYGridLoadCsv; scrolled end to end by pages in a window
// of 900 x 600 pixels, beside Qt's own table view of the same cells, as large as the grid, in the
// same run (the counters of bench/grid_scroll_passes.h: one page's step of each and their ratio);
// sorted on a reading column (ascending and descending in turn, so no pass sorts sorted rows); and
// saved through YYGridSaveCsv. bench/grid_csv_vs_pandas.py times pandas on the same bytes beside it.
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb on an X server: DISPLAY).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "bench/grid_scroll_passes.h"
#include "platform/qt/grid_simulation.h"
#include "platform/qt/grid_yardstick.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_editor_files.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/grid/grids.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kRows = 100000;
constexpr int kFileColumns = 15;
constexpr int kHarness = 4800;
constexpr int kTemplateGrid = 1006;
constexpr int kReadingColumn = 4;
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 600;

std::string benchResources() {
  std::string text = "dialog 4801 \"\" 0 0 700 14 WS_POPUP\n";
  std::string formats;
  for (int c = 0; c < 16; ++c) {
    const int id = 4811 + c;
    text += "  REALEDIT " + std::to_string(id) + " \"\" " + std::to_string(c * 42) + " 0 42 12 ES_RIGHT\n";
    formats += "  \" " + std::to_string(id) + " (G16.9E2)\"\n";
  }
  text += "end\nextras 4801\n  \"[Formats]\"\n" + formats + "end\n";
  text +=
      "dialog 4800 \"Grid Template\" 0 0 320 80 WS_POPUP WS_CAPTION\n"
      "  JQZGRID 1006 \"\" 4 4 300 60 0x200 WS_VSCROLL WS_BORDER WS_TABSTOP\n"
      "end\n"
      "extras 4800\n  \"[Grids]\"\n  \" 1006 16 131072 4801\"\nend\n";
  return text;
}

std::filesystem::path benchFile() { return std::filesystem::temp_directory_path() / "orva_grid_editor_bench.csv"; }
std::filesystem::path savedFile() { return std::filesystem::temp_directory_path() / "orva_grid_editor_saved.csv"; }

// The export: stations along lines 0.1 m apart, readings varying smoothly with a little scatter.
void writeBenchFile() {
  std::ofstream out(benchFile(), std::ios::binary);
  out << "\xEF\xBB\xBFx,y,elevation,VCP0.32,VCP0.71,VCP1.18,VCP0.32_inph,VCP0.71_inph,VCP1.18_inph,HCP0.32,HCP0.71,"
         "HCP1.18,HCP0.32_inph,HCP0.71_inph,HCP1.18_inph\r\n";
  std::array<char, 64> number{};
  for (int r = 0; r < kRows; ++r) {
    out << r % 100 << ',' << r / 100 << ',';
    std::snprintf(number.data(), number.size(), "%.3f", 0.1 * (r % 37));
    out << number.data();
    for (int c = 3; c < kFileColumns; ++c) {
      const double value = 30.0 + c + 5.0 * ((r * 7919 + c * 104729) % 1000) / 1000.0;
      std::snprintf(number.data(), number.size(), ",%.2f", value);
      out << number.data();
    }
    out << "\r\n";
  }
}

void settle() {
  int kind = 0;
  EventRecord event;
  WEventPoll(kind, event);
}

// The grid editor window, opened once on an empty grid.
GridEditorRecord& benchEditor() {
  static GridEditorRecord* record = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program's resources (the window's client dialog among them) and the template grid.
    static const std::string text = benchResources();
    std::vector<EmbeddedFile> files(programResources().begin(), programResources().end());
    files.push_back({"bench_grid_editor.rc", text});
    installResources(files);
    WindowOpen(kDefaultWindowFlags, 10, 10, 300, 200, 0);
    WDialogLoad(kHarness);
    WGridRows(kTemplateGrid, 1);
    writeBenchFile();
    int window = -1;
    WindowOpenChild(window, kDefaultWindowFlags | kWindowStatusBar, 20, 20, kWindowWidth, kWindowHeight, 0, {}, 0, "Bench");
    WDialogSelect(kHarness);
    int status = -1;
    int mode = 2;
    WGridWindowOpen(status, kTemplateGrid, mode, 0, kGridEdResizableRows | kGridEdHeadingsInFiles, -1, -1, {}, {});
    GridEditorRecord* opened = gridEditorRecord(window);
    YYGridWindowLoop(window);
    // Fitted to the template's one row, the window is made as large again as a person would.
    platform::NativeWindow& frame = *windowSlot(window).native;
    frame.place(frame.frameX(), frame.frameY(), kWindowWidth, kWindowHeight);
    settle();
    static int editorWindow = window;
    std::atexit([] {  // before the application object goes
      WindowCloseChild(editorWindow);
      WindowShutdown();
    });
    return opened;
  }();
  YYWINSEL(record->window, 1);
  return *record;
}

void loadBenchFile(GridEditorRecord& record) {
  record.fileName = benchFile().string();
  YYGridLoadCsv(record, false);
}

void BM_OpenCsv(benchmark::State& state) {
  GridEditorRecord& record = benchEditor();
  for (auto _ : state) loadBenchFile(record);
  state.counters["rows"] = WGridQuery(0, 3);
  if (WGridQuery(0, 3) != kRows) state.SkipWithError("the grid does not hold every row of the file");
}
BENCHMARK(BM_OpenCsv)->Name("grid_editor/open_csv")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollByPages(benchmark::State& state) {
  GridEditorRecord& record = benchEditor();
  loadBenchFile(record);
  settle();
  platform::NativeGrid& grid = gridEditorGrid(record)->native;
  std::vector<std::vector<float>> cells;
  for (int column = 1; column <= WGridQuery(0, 1); ++column) {
    std::vector<float> values(kRows);
    int n = kRows;
    WGridGetReal(0, column, values, n);
    cells.push_back(std::move(values));
  }
  platform::TableViewYardstick table(cells, grid, gridEditorGrid(record)->record.rowHeight);
  YYWINSEL(record.window, 1);
  bench_support::scrollBesideTable(state, 0, grid, &table, platform::ScrollAction::PageForward,
                                   platform::ScrollAction::PageBack);
}
BENCHMARK(BM_ScrollByPages)->Name("grid_editor/scroll_by_pages")->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SortOnAReading(benchmark::State& state) {
  GridEditorRecord& record = benchEditor();
  loadBenchFile(record);
  int descending = 0;
  for (auto _ : state) {
    WDialogSelect(kHarness);  // the sort wants a current dialog
    WGridSort(0, kReadingColumn, descending, 1, WGridQuery(0, 3));
    descending = 1 - descending;
  }
  // The last pass sorted the other way from `descending` now.
  std::vector<float> values(kRows);
  int n = kRows;
  WGridGetReal(0, kReadingColumn, values, n);
  const bool sorted = descending == 1 ? std::is_sorted(values.begin(), values.begin() + n)
                                      : std::is_sorted(values.begin(), values.begin() + n, std::greater<>());
  if (n != kRows || !sorted) state.SkipWithError("the reading column is not sorted");
}
BENCHMARK(BM_SortOnAReading)->Name("grid_editor/sort_reading")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveCsv(benchmark::State& state) {
  GridEditorRecord& record = benchEditor();
  loadBenchFile(record);
  record.fileName = savedFile().string();
  for (auto _ : state) YYGridSaveCsv(record, false);
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(savedFile(), error));
  std::ifstream saved(savedFile(), std::ios::binary);
  const auto lines = std::count(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>(), '\n');
  if (error || lines != kRows + 1) state.SkipWithError("the saved file does not hold the headings and every row");
}
BENCHMARK(BM_SaveCsv)->Name("grid_editor/save_csv")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
