// A full redraw of the sounding window (RedrawSounding) into a window of 1000 x 700 pixels through
// the screen driver, on Qt's offscreen platform: a 3-layer Schlumberger sounding of 40 points with
// its model and response, the same with IP (two data panels, and two model panels side by side),
// and a central-loop TEM sounding of 20 gates (late-time apparent resistivity by TemRhoA at each
// redraw). Target: well under a 60 Hz frame (16.7 ms).
//
// Rows: each redraw; the same redraws with no screen device (the plotting's and the toolkit's own
// share: ranges of the curves, staircases, units, clipping, text placement), for the driver's
// share as a ratio in one run; and the layout with the redraw, as a view command does them.
// Counters: the lines and the texts each redraw sends to the screen device.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdlib>

#include "tests/plots/sounding_window_fixture.h"
#include "toolkit/graphics/device.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// The sounding window, opened once for all rows, with the view switches of a fresh program.
void openWindowOnce() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static testing_support::SoundingWindow window(kWidth, kHeight);
    testing_support::showLayeredViews();
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

// The screen device with a count of the lines and texts it receives.
class CountingScreen : public GraphicsDevice {
 public:
  explicit CountingScreen(GraphicsDevice* screen) : screen_(screen) {}
  void execute(int opcode) override {
    lines += opcode == kOpLine ? 1 : 0;
    texts += opcode == kOpText ? 1 : 0;
    if (screen_ != nullptr) screen_->execute(opcode);
  }
  long lines = 0;
  long texts = 0;

 private:
  GraphicsDevice* screen_;
};

template <class MakeSounding>
void redraw(benchmark::State& state, MakeSounding make, bool withScreen, bool layOut) {
  openWindowOnce();
  testing_support::ShownPair pair(make());
  pair.redraw();
  GraphicsDevices& devices = graphicsDevices();
  GraphicsDevice* const screen = devices.screen;
  CountingScreen counting(withScreen ? screen : nullptr);
  devices.screen = &counting;
  int status = 0;
  for (auto _ : state) {
    if (layOut) {
      status |= pair.redraw();
    } else {
      status |= pair.redrawAsLaidOut();
    }
  }
  devices.screen = screen;
  if (status != 0) state.SkipWithError("a redraw failed");
  const auto perRedraw = [&](long count) { return static_cast<double>(count) / static_cast<double>(state.iterations()); };
  state.counters["lines"] = perRedraw(counting.lines);
  state.counters["texts"] = perRedraw(counting.texts);
}

SoundingRecord schlumberger() { return testing_support::schlumbergerSounding(40); }
SoundingRecord tem() { return testing_support::centralLoopTemSounding(20); }

// A chargeable three-layer earth's response as the data of its model.
SoundingRecord schlumbergerIp() {
  SoundingRecord s = testing_support::makeDcSounding({.type = kSchlumbergerArray,
                                                      .spacings = testing_support::logSpacings(40, 10.0),
                                                      .par = {100.0f, 20.0f, 300.0f, 2.0f, 8.0f, 1.0f, 5.0f, 20.0f},
                                                      .layers = 3,
                                                      .props = 2,
                                                      .components = 2});
  CalcDC(s, testing_support::CollectingContext());
  for (int i = 1; i <= s.NumPoints; ++i) {
    for (int c = 1; c <= 2; ++c) s.VOLTS(i, c) = s.SVOLT(i, c);
  }
  s.SoundingName.assign("VES IP");
  s.NumGraphs = 2;
  s.ModelInt2 = s.NumLayers;
  return s;
}

void RedrawSchlumberger40(benchmark::State& state) { redraw(state, schlumberger, true, false); }
void RedrawTem20(benchmark::State& state) { redraw(state, tem, true, false); }
void RedrawSchlumbergerIp40(benchmark::State& state) { redraw(state, schlumbergerIp, true, false); }
void RedrawSchlumbergerNoScreen(benchmark::State& state) { redraw(state, schlumberger, false, false); }
void RedrawTemNoScreen(benchmark::State& state) { redraw(state, tem, false, false); }
void LayOutAndRedrawSchlumberger(benchmark::State& state) { redraw(state, schlumberger, true, true); }
void LayOutAndRedrawTem(benchmark::State& state) { redraw(state, tem, true, true); }

BENCHMARK(RedrawSchlumberger40)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTem20)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawSchlumbergerIp40)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawSchlumbergerNoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTemNoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutAndRedrawSchlumberger)->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutAndRedrawTem)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
