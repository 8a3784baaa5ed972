// One full inversion of a noise-free 3-layer Schlumberger sounding (25 points, AB/2 from 1 m over
// four decades) with CalcDC, started a factor 3 away from the truth, with the shell's parameter
// triple, as a batch run (an observer that shows nothing). Reported beside the time: iterations,
// forward runs computed, runs answered by the previous response (a run that repeats the one before
// it), their sum (the runs the engine asked for) and the final percent misfit.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kPoints = 25;
constexpr double kPointsPerDecade = 6.0;
const std::vector<float> kTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};   // ohm-m x 3, m x 2
const std::vector<float> kStart = {300.0f, 30.0f, 3000.0f, 15.0f, 60.0f};  // every value x 3

void BM_InvertLoop_Schlumberger3Layers25Points(benchmark::State& state) {
  const SoundingRecord start = testing_support::makeSyntheticDcSounding(
      {.type = "Schlumberger Array  ", .spacings = testing_support::logSpacings(kPoints, kPointsPerDecade),
       .par = kStart, .layers = 3},
      kTruth);
  IterationWorkspace work;
  InversionObserver batch;
  const testing_support::CollectingContext context;
  SoundingRecord sounding;
  InversionSummary summary;
  for (auto _ : state) {
    state.PauseTiming();
    sounding = start;
    state.ResumeTiming();
    int reuse = 0;
    summary = InvertLoop(sounding, CalcDC, context, InversionTriple{0.98f, 1.0f, 9}, reuse, work, batch);
  }
  state.counters["iterations"] = summary.iterations;
  state.counters["forward_runs"] = summary.forwardRuns;
  state.counters["reused_runs"] = summary.reusedRuns;
  state.counters["runs_asked"] = summary.forwardRuns + summary.reusedRuns;
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}
BENCHMARK(BM_InvertLoop_Schlumberger3Layers25Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
