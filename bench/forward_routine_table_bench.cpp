// Forward runs as the commands make them, through the forward routine table's dispatch
// (ForwardSolverFor: the solver, then the dispatch's look at its response), on cheap soundings of
// three families, where the dispatch's own work weighs most: a 19-point 3-layer Schlumberger
// sounding (CalcDC), a 13-frequency 3-layer horizontal coplanar sounding in ppm (CalcMaxMin) and a
// 20-gate 3-layer central loop (CalcTEM); and controlled-source MT (CalcMT), whose layer kernel
// weighs most: a 3-layer earth at 20 frequencies and a 40-layer smooth earth (as the smooth model
// makes them) at 10. The same record is run again and again, a hundred runs an iteration (so that one
// iteration is long enough to count alone under callgrind).

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

const std::vector<float> kDcModel = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};  // ohm-m x 3, then m x 2

SoundingRecord schlumberger() {
  return testing_support::makeDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0), .par = kDcModel, .layers = 3});
}

SoundingRecord coilPpm() {
  SoundingRecord s = testing_support::makeCoilSounding(
      {kHorizontalCoplanar, testing_support::logSpacedCoilReadings(13, 110.0, 56320.0, 10.0f, 1.0f),
       {300.0f, 10.0f, 100.0f}, {2.0f, 4.0f}});
  s.DataUnit.assign("(ppm)");
  return s;
}

SoundingRecord centralLoop() {
  return testing_support::makeTemSounding(
      {kCentralLoopTEM, testing_support::logGates(0.01, 10.0, 20), {100.0f, 10.0f, 1000.0f}, {20.0f, 40.0f}});
}

// A receiver 5 km broadside of a 1 km wire, frequencies from 0.01 Hz to 1 kHz.
SoundingRecord controlledSourceMt(std::vector<float> rho, std::vector<float> depths, int frequencies) {
  std::vector<float> f;
  for (int k = 0; k < frequencies; ++k) f.push_back(static_cast<float>(std::pow(10.0, -2.0 + 5.0 * k / (frequencies - 1))));
  SoundingRecord s = testing_support::makeMtSounding({kControlledSourceMT, f, std::move(rho), std::move(depths), true});
  s.Easting = 5000.0f;
  return s;
}

SoundingRecord controlledSourceMt3Layers() { return controlledSourceMt({300.0f, 3000.0f, 30.0f}, {10.0f, 210.0f}, 20); }

// log10 rho swinging 0.8 about 2 in two waves over depths from 1 to 2000 m, evenly in log depth.
SoundingRecord controlledSourceMtSmooth() {
  constexpr int kLayers = 40;
  std::vector<float> rho, depths;
  for (int k = 0; k < kLayers; ++k) {
    rho.push_back(static_cast<float>(100.0 * std::pow(10.0, 0.8 * std::sin(4.0 * std::numbers::pi * k / (kLayers - 1)))));
    if (k + 1 < kLayers) depths.push_back(static_cast<float>(std::pow(2000.0, k / (kLayers - 2.0))));
  }
  return controlledSourceMt(rho, depths, 10);
}

// One run as a command makes it (kept out of line: the instructions counted are inside it).
[[gnu::noinline]] void forwardRun(SoundingRecord& sounding, const SolverContext& context) {
  ForwardSolverFor(sounding)(sounding, context);
}

constexpr int kRunsPerIteration = 100;

void dispatchedRuns(benchmark::State& state, SoundingRecord (*make)()) {
  SoundingRecord sounding = make();
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    for (int run = 0; run < kRunsPerIteration; ++run) {
      forwardRun(sounding, context);
      benchmark::DoNotOptimize(sounding.SVOLT(1, 1));
    }
  }
  if (!isTrue(sounding.ResponseValid)) state.SkipWithError("no response");
  state.counters["forward_runs"] = kRunsPerIteration;
}

BENCHMARK_CAPTURE(dispatchedRuns, Schlumberger3Layers19Points, &schlumberger)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dispatchedRuns, CoilPpm3Layers13Frequencies, &coilPpm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dispatchedRuns, CentralLoop3Layers20Gates, &centralLoop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dispatchedRuns, ControlledSourceMt3Layers20Frequencies, &controlledSourceMt3Layers)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dispatchedRuns, ControlledSourceMt40Layers10Frequencies, &controlledSourceMtSmooth)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
