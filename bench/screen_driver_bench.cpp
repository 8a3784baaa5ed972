// A redraw of a 1000 x 700 window through the public drawing routines and the screen driver, on
// Qt's offscreen platform: the window cleared, 10,000 line segments (100 plotted curves of 100
// segments each, as a sounding window draws them) and 1,000 text strings in a device font. Target:
// under a 60 Hz frame (16.7 ms) on the development machine.
//
// Rows: the redraw; its lines and its texts alone; the same redraw with no screen device installed
// (the toolkit's own share: units, clipping, text placement), for the driver's share as a ratio in
// one run; and 10,000 lines right across the window, the worst case of the pixel-by-pixel lines.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdlib>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kCurves = 100;
constexpr int kSegmentsPerCurve = 100;
constexpr int kTexts = 1000;
constexpr int kLongLines = 10000;

// The window, opened once for all rows.
void openWindowOnce() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kWidth, kHeight, 0);
    std::atexit([] { WindowShutdown(); });  // before the application object goes
    IGrSelect(kDestWindow, 0);
    IGrTrueColour(24);
    IGrUnits(0, 0, 100, 100);
    IGrTextQuality("H");
    WGrTextFont(102);
    IGrTextSizeRel(0.8F, 0.6F);
    IGrTextJustify(0);
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

// The curves' points (user units), worked out once: y of point k of curve c.
const std::vector<float>& curvePoints() {
  static const std::vector<float> points = [] {
    std::vector<float> y;
    for (int curve = 0; curve < kCurves; ++curve) {
      const auto phase = static_cast<float>(curve) * 0.37F;
      for (int k = 0; k <= kSegmentsPerCurve; ++k) {
        const auto x = static_cast<float>(k);
        y.push_back(50 + 45 * std::sin(0.12F * x + phase) * std::cos(0.05F * x));
      }
    }
    return y;
  }();
  return points;
}

void drawCurves() {
  const std::vector<float>& y = curvePoints();
  std::size_t at = 0;
  for (int curve = 0; curve < kCurves; ++curve) {
    IGrColourN(0x101010 * (curve % 12) + 0x400000);
    IGrPenMove(0, y[at++]);
    for (int k = 1; k <= kSegmentsPerCurve; ++k) IGrPenDraw(static_cast<float>(k), y[at++]);
  }
}

void drawTexts() {
  IGrColourN(0);
  char text[32];
  for (int k = 0; k < kTexts; ++k) {
    std::snprintf(text, sizeof text, "%8.1f Ohm.m", 10.0 + 3.7 * k);
    IGrTextOut(static_cast<float>(k % 8) * 12.0F + 1.0F, static_cast<float>(k / 8 % 125) * 0.78F + 1.0F, text);
  }
}

void drawLongLines() {
  IGrColourN(0x000080);
  for (int k = 0; k < kLongLines; ++k) {
    const auto t = static_cast<float>(k % 997) / 997.0F * 100.0F;
    IGrLineDraw(0, t, 100, 100 - t);
  }
}

// Runs a drawing on the cleared window, the whole window's pixels drawn on each time.
template <class Draw>
void redraw(benchmark::State& state, Draw draw) {
  openWindowOnce();
  for (auto _ : state) {
    YYScreenClear();
    draw();
  }
}

void Redraw(benchmark::State& state) {
  redraw(state, [] {
    drawCurves();
    drawTexts();
  });
  state.counters["segments"] = kCurves * kSegmentsPerCurve;
  state.counters["texts"] = kTexts;
}

void RedrawLinesOnly(benchmark::State& state) { redraw(state, drawCurves); }

void RedrawTextsOnly(benchmark::State& state) { redraw(state, drawTexts); }

// Baseline in the same run: the redraw with no screen device, the toolkit's work alone.
void RedrawToolkitOnly(benchmark::State& state) {
  openWindowOnce();
  GraphicsDevices& devices = graphicsDevices();
  GraphicsDevice* const screen = devices.screen;
  devices.screen = nullptr;
  redraw(state, [] {
    drawCurves();
    drawTexts();
  });
  devices.screen = screen;
}

void LongLines(benchmark::State& state) {
  redraw(state, drawLongLines);
  state.counters["lines"] = kLongLines;
}

BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawLinesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawToolkitOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
