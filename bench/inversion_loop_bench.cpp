// One full inversion of a noise-free 3-layer Schlumberger sounding (25 points, AB/2 from 1 m over
// four decades) with CalcDC, started a factor 3 away from the truth, with the shell's parameter
// triple. Reported beside the time: iterations, forward runs and the final percent misfit.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/sounding_record.h"
#include "data/sounding_window_standin.h"
#include "data/state_common.h"
#include "forward/calc_dc.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"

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
  stateCommon().BatchInProgress = true;  // nothing is drawn in a batch run
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
  long forwardRuns = 0;
  auto countingSolver = [&forwardRuns](SoundingRecord& record) {
    ++forwardRuns;
    CalcDC(record);
  };
  SoundingRecord sounding;
  int iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sounding = start;
    forwardRuns = 0;
    displayStandIn().reset();
    state.ResumeTiming();
    int reuse = 0;
    int status = 0;
    bool interrupted = false;
    InvertLoop(sounding, countingSolver, dataFrames, modelFrames, InversionTriple{0.98f, 1.0f, 9}, reuse, 183,
               status, kLayeredFitStatusPart, interrupted);
    iterations = displayStandIn().count(DisplayRoutine::LayoutModelFrames);  // once per iteration
  }
  state.counters["iterations"] = iterations;
  state.counters["forward_runs"] = static_cast<double>(forwardRuns);
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
  stateCommon().BatchInProgress = false;
}
BENCHMARK(BM_InvertLoop_Schlumberger3Layers25Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
