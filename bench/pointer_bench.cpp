// One pointer move while a button is held, against the window's full redraw, side by side in one
// run, on Qt's offscreen platform in 1000 x 700 windows: on the station map of 10,000 soundings a
// move of the line band (the band erased and drawn again in exclusive-or) with the hover pick and
// readout; on the profile window of a 1,000-station line (pseudosection over depth section) a move
// of the selection box (erased and drawn again in exclusive-or) with the station pick and the
// readout; in the sounding window one step of a model drag with Calculate while Moving off (the
// dragged boundary erased and drawn again in exclusive-or under one switch of the drawing mode;
// the press-time response, drawn in exclusive-or at the first step, stays as it is, since it does
// not change). Target: each move under 16 ms and at least 5 times cheaper than its window's redraw.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdlib>
#include <limits>

#include "bench/profile_line_survey.h"
#include "bench/section_window.h"
#include "bench/station_map_survey.h"
#include "plots/data_curves.h"
#include "plots/map/map_cursor_readout.h"
#include "plots/map/station_map_window.h"
#include "plots/model_editing.h"
#include "plots/profile/profile_pointer.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_window.h"
#include "tests/plots/sounding_window_fixture.h"
#include "toolkit/graphics/destination.h"
#include "data/state_common.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"
#include "util/penplot/window_units.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// The root window (the map), the sounding window and the profile window, each of 1000 x 700
// pixels, opened once.
void windows() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kWidth, kHeight, 0, {}, 0, "ORVA");
    int child = -1;
    WindowOpenChild(child, kDefaultWindowFlags, 10, 10, kWidth, kHeight, 0, {}, 0, "Sounding");
    stateCommon().SoundingWindow = child;
    child = -1;
    WindowOpenChild(child, kDefaultWindowFlags, 20, 20, kWidth, kHeight, 0, {}, 0, "Profile");
    stateCommon().ProfileWindow = child;
    defineSectionColours();
    testing_support::showLayeredViews();
    std::atexit([] { WindowShutdown(); });  // before the application object goes
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

SoundingDatabase& survey() { return bench_support::stationSurvey(); }

PlotFrame& mapFrame() { return bench_support::stationSurveyMap(); }

void MapRedraw(benchmark::State& state) {
  windows();
  for (auto _ : state) {
    WindowChoose(0);
    RedrawMapWindow(survey(), mapFrame());
  }
}

void MapBandMove(benchmark::State& state) {
  windows();
  WindowChoose(0);
  RedrawMapWindow(survey(), mapFrame());
  int station = 0;
  int profile = 0;
  int x = 2000;
  XorLine(1000, 1000, x, 6000);
  for (auto _ : state) {
    XorLine(1000, 1000, x, 6000);
    x = x == 2000 ? 2100 : 2000;
    XorLine(1000, 1000, x, 6000);
    MapCursorReadout(survey(), windowToPageX(x), windowToPageY(6000), mapFrame(), station, profile, true);
  }
  XorLine(1000, 1000, x, 6000);
}

// The 1,000-station line shown as a pseudosection over a depth section, built once.
ProfileRecord& lineProfile() {
  static SoundingDatabase database;
  static const bool built = [] {
    bench_support::buildLineSurvey(database, "SECS", "SECS");
    return true;
  }();
  benchmark::DoNotOptimize(built);
  return database.Profiles(1);
}

void ProfileRedraw(benchmark::State& state) {
  windows();
  ProfileRecord& p = lineProfile();
  WindowChoose(stateCommon().ProfileWindow);
  for (auto _ : state) DrawProfileWindow(p, 0);
}

// The selection box of the right button over the pseudosection: its far corner moves between two
// places; at each the station under the pointer is picked and the readout written.
void ProfileBandMove(benchmark::State& state) {
  windows();
  ProfileRecord& p = lineProfile();
  WindowChoose(stateCommon().ProfileWindow);
  DrawProfileWindow(p, 0);
  const PlotFrame& frame = p.PseudosectionFrame[0];
  int x = 4000;
  const int y = 3000;
  XorRectangle(2000, 2000, x, y);
  for (auto _ : state) {
    XorRectangle(2000, 2000, x, y);
    x = x == 4000 ? 4100 : 4000;
    XorRectangle(2000, 2000, x, y);
    int position = 0;
    ProfileCursorReadout(windowToPageX(x), windowToPageY(y), p, frame, false, position);
    PickProfileSounding(x, y, p, frame, position);
    benchmark::DoNotOptimize(position);
  }
  XorRectangle(2000, 2000, x, y);
}

// The 3-layer Schlumberger sounding of 40 points of the sounding window's fixture, laid out and
// drawn with its model and response.
void SoundingRedraw(benchmark::State& state) {
  windows();
  testing_support::ShownPair pair(testing_support::schlumbergerSounding(40));
  WindowChoose(stateCommon().SoundingWindow);
  int status = pair.redraw();
  for (auto _ : state) status |= pair.redrawAsLaidOut();
  if (status != 0) state.SkipWithError("a redraw failed");
}

void SoundingDragStep(benchmark::State& state) {
  windows();
  testing_support::ShownPair pair(testing_support::schlumbergerSounding(40));
  WindowChoose(stateCommon().SoundingWindow);
  int status = pair.redraw();
  SoundingRecord& s = pair.sounding;
  const int boundary = s.NumLayers * s.PropsPerLayer + 1;
  const PlotFrame& model = pair.modelFrames[0];
  int y = 5000;
  PlotPen(model.XOrigin, model.YOrigin, -kPenUp);
  DragModel(s, boundary, 8000, y, pair.dataFrames[0], model);
  SavePlotMode();
  XorModeOn();
  PlotDataCurves(pair.dataFrames, s, pair.twin, std::numeric_limits<int>::max(), status, true, false, false, false);
  RestorePlotMode();
  for (auto _ : state) {
    const int from = y;
    y = y == 5000 ? 5100 : 5000;
    PlotPen(model.XOrigin, model.YOrigin, -kPenUp);
    DragModelStep(s, boundary, 8000, from, 8000, y, pair.dataFrames[0], model);  // erases the last drawing
  }
  if (status != 0) state.SkipWithError("a drawing failed");
}

BENCHMARK(MapRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(MapBandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileBandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(SoundingRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(SoundingDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
