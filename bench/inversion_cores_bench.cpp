// Whole inversions on one thread and on all cores (the derivative runs of a step and the
// frequencies of a time series side by side): Occam's smooth fit of the Australian Schlumberger
// sounding (tests/inversion/aushield_schlumberger.h, its smooth starting model of one layer per
// datum) to its expected misfit, and a 3-layer marine TEM inversion by the digital filter (inline
// E at 1 km, 20 gates from 0.1 to 100 s, step-off, started a factor 2 away). One thread: the runs
// in turn inside a one-thread arena; all cores: the runs on all cores. The fits are the same bit
// for bit; reported beside the time: the layers, iterations and final percent misfit.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <oneapi/tbb/task_arena.h>

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "forward/calc_mtem.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/smooth_start.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/inversion/aushield_schlumberger.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

constexpr float kAushieldTarget = 9.0f;  // percent, near the data's expected misfit

// The sounding and its smooth twin with the estimated starting model.
struct SmoothStart {
  SoundingRecord sounding;
  SmoothTwin twin;
};

SmoothStart aushieldSmoothStart() {
  SmoothStart start;
  start.sounding = testing_support::makeDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::aushieldHalfAB(), .par = {10.0f}});
  testing_support::putAushieldData(start.sounding);
  SmoothTwin& twin = start.twin;
  shareSoundingData(twin, start.sounding);
  twin.SVOLT.allocate(start.sounding.NumPoints, 1);
  twin.PropsPerLayer = 1;
  twin.OccamSwitch = kTrue;
  IterationWorkspace work;
  InversionObserver silent;
  StartingModelDisplay quiet;
  const testing_support::CollectingContext context;
  StartingModelRun run{InversionTriple{}, work, silent, quiet, context};
  bool cancel = true;
  StartSmooth(twin, run, {}, cancel);
  return start;
}

SoundingRecord marineTemStart() {
  std::vector<float> times;
  for (int i = 0; i < 20; ++i) times.push_back(static_cast<float>(std::pow(10.0, -1.0 + 3.0 * i / 19.0)));
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, times, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.waveform = "STEP OFF";
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  s.TxDepth = spec.seaDepth - 1.0f;
  testing_support::makeReadyForInversion(s, true);
  const testing_support::CollectingContext context;
  CalcMTEM(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = s.SVOLT(i, 1);
  for (int j = 1; j <= s.NumParams; ++j) s.PAR(j) *= 2.0f;
  return s;
}

// Inverts a copy of the start per iteration, on one thread (range(0) == 1) or all cores.
template <class Record>
void invert(benchmark::State& state, const Record& start, InversionTriple triple) {
  const bool allCores = state.range(0) == 0;
  tbb::task_arena arena(allCores ? tbb::task_arena::automatic : 1);
  const testing_support::CollectingContext context(kDigitalFilterMethod, allCores);
  IterationWorkspace work;
  InversionObserver batch;
  Record record;
  InversionSummary summary;
  for (auto _ : state) {
    state.PauseTiming();
    record = start;
    state.ResumeTiming();
    int reuse = 0;
    arena.execute([&] { summary = InvertLoop(record, ForwardSolverFor(record), context, triple, reuse, work, batch); });
  }
  state.counters["layers"] = record.NumLayers;
  state.counters["iterations"] = summary.iterations;
  state.counters["percent_misfit"] = static_cast<double>(record.MisfitPercent);
}

void BM_OccamAushield(benchmark::State& state) {
  static const SmoothStart start = aushieldSmoothStart();
  invert(state, start.twin, InversionTriple{0.98f, kAushieldTarget, 20});
}
BENCHMARK(BM_OccamAushield)->ArgName("one_thread")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_MarineTem3LayersDigitalFilter(benchmark::State& state) {
  static const SoundingRecord start = marineTemStart();
  invert(state, start, InversionTriple{0.98f, 0.1f, 5});
}
BENCHMARK(BM_MarineTem3LayersDigitalFilter)->ArgName("one_thread")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
