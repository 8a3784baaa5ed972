#pragma once
// Scrolling a grid field end to end, and Qt's own table view of the same cells beside it in the
// same run (platform/qt/grid_yardstick.h), for the grid benches. A pass goes down until the first
// row shown stays, then up until it stays, each step left to paint (Qt's loop runs after it). The
// row checks that each view reached its last row and came back to its first, and that the grid
// holds no more widgets than before; its counters give the steps of a pass (scrolls), the time of
// one step of the grid (grid_each, ms) and of the table (table_each, ms), and their ratio
// (grid_over_table).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/qt/grid_simulation.h"
#include "platform/qt/grid_yardstick.h"
#include "platform/qt/gui_application.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/grid/grids.h"

namespace orva::bench_support {

// What a pass did: its steps, the first row shown (from 0) at the bottom and at the end, its time.
struct ScrollPass {
  int steps = 0;
  int deepest = 0;
  int last = 0;
  double seconds = 0.0;
};

template <typename Step, typename FirstRow>
ScrollPass scrollPass(Step step, FirstRow firstRow, platform::ScrollAction down, platform::ScrollAction up) {
  using Clock = std::chrono::steady_clock;
  ScrollPass pass;
  const Clock::time_point start = Clock::now();
  for (const platform::ScrollAction action : {down, up}) {
    for (int previous = -1; firstRow() != previous; ++pass.steps) {
      previous = firstRow();
      step(action);
      platform::processPendingEvents();
    }
    if (action == down) pass.deepest = firstRow();
  }
  pass.last = firstRow();
  pass.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return pass;
}

// Empty when the pass showed the last of the rows (a page of rows from the deepest first row) and
// came back to the first, else what it missed.
inline std::string scrollPassFault(const char* who, const ScrollPass& pass, int rows, int pageRows) {
  if (pass.deepest + pageRows >= rows && pass.last == 0) return {};
  return std::string(who) + " was not scrolled to its last row and back (first row shown " + std::to_string(pass.deepest + 1) +
         " at the end, " + std::to_string(pageRows) + " rows a page, back at row " + std::to_string(pass.last + 1) + ")";
}

// The grid of the field (0: the current grid editor window's) scrolled by its vertical scroll
// bar, down by one action and up by the other; and the table, when there is one, the same way.
inline void scrollBesideTable(benchmark::State& state, int fieldId, platform::NativeGrid& grid,
                              platform::TableViewYardstick* table, platform::ScrollAction down, platform::ScrollAction up) {
  const GridRecord& record = gridWindowOf(&grid)->record;
  const int widgets = platform::gridWidgetCount(grid);
  const auto gridStep = [&grid](platform::ScrollAction action) { platform::simulateGridScroll(grid, true, action); };
  const auto gridFirstRow = [fieldId] { return WGridQuery(fieldId, 9) - 1; };
  const auto tableStep = [table](platform::ScrollAction action) { table->scroll(action); };
  const auto tableFirstRow = [table] { return table->firstRow(); };
  ScrollPass ours;
  ScrollPass theirs;
  double gridSeconds = 0.0;
  double tableSeconds = 0.0;
  for (auto _ : state) {
    ours = scrollPass(gridStep, gridFirstRow, down, up);
    gridSeconds += ours.seconds;
    if (table != nullptr) {
      theirs = scrollPass(tableStep, tableFirstRow, down, up);
      tableSeconds += theirs.seconds;
    }
    state.SetIterationTime(ours.seconds + theirs.seconds);
  }
  std::string fault = scrollPassFault("the grid", ours, record.rows, record.pageRows);
  if (fault.empty() && table != nullptr) fault = scrollPassFault("Qt's table view", theirs, record.rows, table->pageRows());
  if (fault.empty() && platform::gridWidgetCount(grid) > widgets) {
    fault = "the grid holds " + std::to_string(platform::gridWidgetCount(grid)) + " widgets after scrolling, " +
            std::to_string(widgets) + " before";
  }
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  const auto iterations = static_cast<double>(state.iterations());
  const double gridEach = gridSeconds * 1e3 / (iterations * ours.steps);
  state.counters["scrolls"] = ours.steps;
  state.counters["grid_each"] = gridEach;
  if (table == nullptr) return;
  const double tableEach = tableSeconds * 1e3 / (iterations * theirs.steps);
  state.counters["table_each"] = tableEach;
  state.counters["grid_over_table"] = gridEach / tableEach;
}

}  // namespace orva::bench_support
