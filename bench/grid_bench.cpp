// A grid field of 5 real columns and 10,000 rows in a dialog: filling it column by column
// (WGridPutReal), and scrolling it end to end (down to the last row and back up) a line at a time
// and a page at a time, each step left to paint before the next (the loop runs after it). Shown
// (argument 1), each scroll moves the shown pixels and paints the uncovered rows, and the same pass
// is made in the same run over Qt's own table view of the same numbers, as large as the grid, with
// rows as high (platform/qt/grid_yardstick.h): the counters give the time of one step of each
// (grid_each, table_each) and their ratio (grid_over_table; bench/grid_scroll_passes.h). Hidden
// (argument 0), only the grid's own bookkeeping runs. Each row checks its work: the grid's size, the
// values read back, the last row reached and the first one reached again by the grid and by the
// table, and that the grid's widgets did not grow in number. Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise (xcb on an X server: DISPLAY).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/grid_scroll_passes.h"
#include "platform/qt/grid_simulation.h"
#include "platform/qt/grid_yardstick.h"
#include "platform/qt/gui_application.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/grid/grids.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"

namespace orva {
namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 5;
constexpr int kGridDialog = 901;
constexpr int kGrid = 1006;

// Five real columns (template 900) in a dialog whose grid shows about ten rows.
constexpr std::string_view kBenchResources = R"(
dialog 900 "" 0 0 250 20 WS_POPUP
  REALEDIT 9001 "Spacing" 0 0 50 12
  REALEDIT 9002 "Rho-a" 50 0 50 12
  REALEDIT 9003 "Error" 100 0 50 12
  REALEDIT 9004 "Phase" 150 0 50 12
  REALEDIT 9005 "Weight" 200 0 50 12
end
dialog 901 "Grid" 0 0 280 150 WS_POPUP WS_CAPTION
  JQZGRID 1006 "" 6 6 268 138 0x200 WS_VSCROLL WS_BORDER WS_TABSTOP
end
extras 901
  "[Grids]"
  " 1006 5 10000 900"
end
)";
constexpr std::array<EmbeddedFile, 1> kFiles = {{{"bench_grid.rc", kBenchResources}}};

// The grid, its dialog shown or hidden. The root window is opened first, as the program does: the
// toolkit's grid layer joins the dialogs then (without it the field is a bare control, no grid of
// the toolkit's, and every grid routine answers "not a grid").
platform::NativeGrid& benchGrid(bool shown) {
  static platform::NativeGrid* grid = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    installResources(kFiles);
    WindowOpen(kDefaultWindowFlags, 0, 0, 400, 300);
    WDialogLoad(kGridDialog);
    platform::NativeDialog& dialog = *nativeDialog(kGridDialog);
    return dialog.fieldGrid(dialog.fieldIndex(kGrid));
  }();
  WDialogSelect(kGridDialog);
  if (shown) {
    WDialogShow(-1, -1, 0, kDialogModeless);
  } else {
    WDialogHide();
  }
  return *grid;
}

std::vector<float> columnValues(int column) {
  std::vector<float> values(kRows);
  for (int row = 0; row < kRows; ++row) values[static_cast<std::size_t>(row)] = static_cast<float>(column * kRows + row) * 0.25F;
  return values;
}

// The bench's numbers, one vector a column.
std::vector<std::vector<float>> allColumnValues() {
  std::vector<std::vector<float>> columns;
  for (int column = 1; column <= kColumns; ++column) columns.push_back(columnValues(column));
  return columns;
}

// Empty when the grid is the bench's 5 columns of 10,000 rows, else what is wrong.
const char* gridSizeFault() {
  return WGridQuery(kGrid, 1) == kColumns && WGridQuery(kGrid, 3) == kRows ? nullptr : "the grid is not 5 columns of 10,000 rows";
}

// True when every column reads back as filled.
bool filled() {
  for (int column = 1; column <= kColumns; ++column) {
    std::vector<float> read(kRows);
    int n = kRows;
    WGridGetReal(kGrid, column, read, n);
    if (n != kRows || read != columnValues(column)) return false;
  }
  return true;
}

void fill() {
  for (int column = 1; column <= kColumns; ++column) WGridPutReal(kGrid, column, columnValues(column), kRows);
}

void BM_FillFiveColumnsOf10000Rows(benchmark::State& state) {
  benchGrid(true);
  if (const char* fault = gridSizeFault()) {
    state.SkipWithError(fault);
    return;
  }
  const std::vector<std::vector<float>> values = allColumnValues();
  for (auto _ : state) {
    for (int column = 1; column <= kColumns; ++column) {
      WGridPutReal(kGrid, column, values[static_cast<std::size_t>(column) - 1], kRows);
    }
  }
  if (!filled()) state.SkipWithError("the grid does not hold the values put");
  state.counters["cells"] = benchmark::Counter(static_cast<double>(kRows * kColumns), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FillFiveColumnsOf10000Rows)->Unit(benchmark::kMillisecond);

void scrollEndToEnd(benchmark::State& state, platform::ScrollAction down, platform::ScrollAction up) {
  const bool shown = state.range(0) != 0;
  platform::NativeGrid& grid = benchGrid(shown);
  if (const char* fault = gridSizeFault()) {
    state.SkipWithError(fault);
    return;
  }
  fill();
  platform::processPendingEvents();
  const std::vector<std::vector<float>> values = allColumnValues();  // the table reads them in place
  std::unique_ptr<platform::TableViewYardstick> table;
  if (shown) table = std::make_unique<platform::TableViewYardstick>(values, grid, gridWindowOf(&grid)->record.rowHeight);
  bench_support::scrollBesideTable(state, kGrid, grid, table.get(), down, up);
}

void BM_ScrollByLines(benchmark::State& state) {
  scrollEndToEnd(state, platform::ScrollAction::LineForward, platform::ScrollAction::LineBack);
}
BENCHMARK(BM_ScrollByLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ScrollByPages(benchmark::State& state) {
  scrollEndToEnd(state, platform::ScrollAction::PageForward, platform::ScrollAction::PageBack);
}
BENCHMARK(BM_ScrollByPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace orva
