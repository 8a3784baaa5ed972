// View commands through the program's own loop, each a complete command turn (the menu message
// handled: the switch or the saved view, the check marks, one redraw, the window's image shown)
// beside the bare redraw of the same window in the same state, in the same run:
// - major_grid_on_map: View > Grid > Major on Map switched on and off in turn, on a map of 10,000
//   soundings in 100 profiles (bench/station_map_survey.h);
// - unzoom_map: View > Unzoom of that map from a view zoomed on a quarter of it;
// - last_zoom_map: View > Last Zoom back to that zoomed view;
// - profile_display_mode: View > Data > Profile Plot and Zaborovsky Plot in turn in the profile
//   window of a line of 1,000 TEM stations over a depth section (bench/profile_line_survey.h).
// The map and profile windows are 1000 x 700 pixels, as in the map and profile window benches.
// A redraw the user sees ends in the paint that shows the window's image (one plain copy of the
// image onto the window: the image has the pixel format of the window's backing store, offscreen
// and on X11 alike). So the bare redraw is the window's drawing routine followed by the same
// showing the command turn does after its body: the loop's wait for messages, which processes
// the window's pending paint. Counters per turn:
// - command_ms: the command turn; bare_redraw_ms: the bare redraw, drawn and shown;
// - over_bare_redraw: their ratio (target: at most 1.1, one redraw per command), like for like;
// - within_16ms: 1 when the command turn took under 16 ms;
// - drawing_only_ms: the bare redraw's drawing alone, and over_drawing_only, the command turn
//   over it: the ratio this bench reported before the showing was counted in the bare redraw
//   (the command turn's showing then counted as excess).
// The display-mode row adds data_ranges_ms, ProfileDataRanges of the profile as the turns left
// it (nothing changed since: the widening is remembered and its copies are not read again, only
// its frames are laid out afresh).
// Beside them, empty_turn: the turn of a menu item without a body on the same map, the loop's own
// share of every turn (the message handled; nothing drawn, so nothing to show).
// Instructions of the command turns and of the bare redraws apart, with callgrind:
//   valgrind --tool=callgrind --toggle-collect='*commandTurn*' bench/view_command_bench
//     --benchmark_filter=profile_display --benchmark_min_time=0
// and again with '*bareRedraw*' (drawn and shown) or '*drawingOnly*' (drawn alone). The
// collected instructions are those of the timed turns; callgrind's call counts also count the
// calls made outside them (the set-up's redraws).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/station_map_survey.h"
#include "bench/profile_line_survey.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_window.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/frame_zoom.h"

namespace orva {
namespace {

constexpr int kMajorGridOnMap = 40101;
constexpr int kUnzoom = 40025;
constexpr int kLastZoom = 40198;
constexpr int kProfilePlot = 40126;
constexpr int kDataZaborovsky = 40128;
constexpr int kItemWithoutBody = 40113;  // File > Export > Export Station Locations
constexpr double kFrameBudgetMs = 16.0;
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;

template <typename Step>
double millisecondsOf(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One command turn and one bare redraw, each a routine of its own that is never inlined, so that
// callgrind can count each apart: --toggle-collect='*commandTurn*', '*bareRedraw*' or
// '*drawingOnly*'.
[[gnu::noinline]] void commandTurn(testing_support::ScriptedSession& session, int id, int window) {
  session.command(id, window);
}

template <typename Redraw>
[[gnu::noinline]] void drawingOnly(Redraw& redraw) {
  redraw();
}

// The times of one bare redraw: its drawing alone, and the drawing shown.
struct RedrawTimes {
  double drawingMs = 0.0;
  double shownMs = 0.0;
};

// The window's drawing, then what the loop does after a command's body: its wait for messages
// finds none and processes the paint the drawing left pending.
template <typename Redraw>
[[gnu::noinline]] RedrawTimes bareRedraw(testing_support::ScriptedSession& session, Redraw& redraw) {
  RedrawTimes times;
  const auto start = std::chrono::steady_clock::now();
  drawingOnly(redraw);
  const auto drawn = std::chrono::steady_clock::now();
  session.shell().HandleWaitingMessages();
  const auto shown = std::chrono::steady_clock::now();
  times.drawingMs = std::chrono::duration<double, std::milli>(drawn - start).count();
  times.shownMs = std::chrono::duration<double, std::milli>(shown - start).count();
  return times;
}

// The turns of one command: `prepare` before each (not timed), the command of the turn through the
// loop, then the bare redraw of the window.
template <typename Prepare, typename Command, typename Redraw>
void timeTurns(benchmark::State& state, testing_support::ScriptedSession& session, int window, Prepare prepare,
               Command command, Redraw redraw) {
  double commands = 0.0;
  double redraws = 0.0;
  double drawings = 0.0;
  long long turn = 0;
  for (auto _ : state) {
    prepare();
    const int id = command(turn++);
    const double ms = millisecondsOf([&] { commandTurn(session, id, window); });
    const RedrawTimes bare = bareRedraw(session, redraw);
    redraws += bare.shownMs;
    drawings += bare.drawingMs;
    commands += ms;
    state.SetIterationTime(ms / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["command_ms"] = commands / n;
  state.counters["bare_redraw_ms"] = redraws / n;
  state.counters["over_bare_redraw"] = commands / redraws;
  state.counters["within_16ms"] = commands / n < kFrameBudgetMs ? 1.0 : 0.0;
  state.counters["drawing_only_ms"] = drawings / n;
  state.counters["over_drawing_only"] = commands / drawings;
}

// A program started with its map and profile windows 1000 x 700 pixels; nullptr when it did not
// start.
std::unique_ptr<testing_support::ScriptedSession> startedSession() {
  auto session = std::make_unique<testing_support::ScriptedSession>();
  SettingsCommon settings;
  settings.WindowW = settings.ProfLineW = kWindowWidth;
  settings.WindowH = settings.ProfLineH = kWindowHeight;
  session->writeSettings(settings, StateCommon{});
  return session->start() ? std::move(session) : nullptr;
}

// A started program whose database is the map survey, its map fitted; nullptr when it did not start.
std::unique_ptr<testing_support::ScriptedSession> mapSession() {
  auto session = startedSession();
  if (session == nullptr) return nullptr;
  Shell& shell = session->shell();
  shell.Database = bench_support::makeStationSurvey();
  WindowChoose(kRootWindow);
  AutoScaleMap(shell.Database, shell.MapFrame);
  RedrawMapWindow(shell.Database, shell.MapFrame);
  return session;
}

// The map's view zoomed on its lower left quarter.
PlotFrame zoomedMap(const PlotFrame& whole) {
  PlotFrame zoomed = whole;
  ZoomFrame(1000, 5000, 5000, 9000, zoomed);
  return zoomed;
}

void mapCommand(benchmark::State& state, int id) {
  auto session = mapSession();
  if (session == nullptr) {
    state.SkipWithError("the program did not start");
    return;
  }
  Shell& shell = session->shell();
  const PlotFrame whole = shell.MapFrame;
  const PlotFrame zoomed = zoomedMap(whole);
  const auto prepare = [&] {
    if (id == kUnzoom) shell.MapFrame = zoomed;
    if (id == kLastZoom) {
      shell.MapFrame = whole;
      shell.MapFrameHome = zoomed;
    }
  };
  timeTurns(state, *session, kRootWindow, prepare, [id](long long) { return id; },
            [&] { RedrawMapWindow(shell.Database, shell.MapFrame); });
  state.counters["soundings"] = shell.Database.NumSoundings;
}

void EmptyTurn(benchmark::State& state) {
  auto session = mapSession();
  if (session == nullptr) {
    state.SkipWithError("the program did not start");
    return;
  }
  for (auto _ : state) {
    state.SetIterationTime(millisecondsOf([&] { session->command(kItemWithoutBody, kRootWindow); }) / 1000.0);
  }
}

void MajorGridOnMap(benchmark::State& state) { mapCommand(state, kMajorGridOnMap); }
void UnzoomMap(benchmark::State& state) { mapCommand(state, kUnzoom); }
void LastZoomMap(benchmark::State& state) { mapCommand(state, kLastZoom); }

void ProfileDisplayMode(benchmark::State& state) {
  auto session = startedSession();
  if (session == nullptr) {
    state.SkipWithError("the program did not start");
    return;
  }
  Shell& shell = session->shell();
  bench_support::buildLineSurvey(shell.Database, "ZABO", "SECS");
  ProfileRecord& profile = shell.Database.Profiles(1);
  stateCommon().OpenProfile = 1;
  shell.ShowOpenProfile(true);
  shell.HandleWaitingMessages();  // the new window's first sizes and redraws, before any turn is timed
  const int window = stateCommon().ProfileWindow;
  if (window <= 0) {
    state.SkipWithError("the profile window did not open");
    return;
  }
  timeTurns(
      state, *session, window, [] {}, [](long long turn) { return turn % 2 == 0 ? kProfilePlot : kDataZaborovsky; },
      [&] {
        WindowChoose(window);
        DrawProfileWindow(profile, 0);
      });
  state.counters["stations"] = profile.SoundingCount;
  // The data ranges each data-pane mode sets again, with nothing changed since the last turn.
  state.counters["data_ranges_ms"] = millisecondsOf([&] { ProfileDataRanges(profile); });
}

BENCHMARK(EmptyTurn)->Name("view_command/empty_turn")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MajorGridOnMap)->Name("view_command/major_grid_on_map")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UnzoomMap)->Name("view_command/unzoom_map")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LastZoomMap)->Name("view_command/last_zoom_map")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileDisplayMode)
    ->Name("view_command/profile_display_mode")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
