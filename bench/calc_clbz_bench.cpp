// CalcClbz on a 3-layer model at 13 frequencies (100 Hz .. 100 kHz), the receiver 100 m from the
// loop's centre: a dipole-sized loop and loops of 40 and 160 m diameter; beside the time, the
// kernel evaluations and heap allocations of one run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/allocation_count.h"
#include "data/data_type.h"
#include "forward/calc_clbz.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kFrequencies = 13;
constexpr float kOffset = 100.0f;  // m

void runCalcClbz(benchmark::State& state, float diameter) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (int k = 0; k < kFrequencies; ++k) readings.push_back({static_cast<float>(std::pow(10.0, 2.0 + k / 4.0)), 0, 0});
  SoundingRecord sounding =
      testing_support::makeCoilSounding({kCircularLoopHz, readings, {100, 10, 300}, {10, 30}, false, 1});
  sounding.LoopSizeX = diameter;
  sounding.RxX = kOffset;
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcClbz(sounding, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
  EmWorkArea work;
  const long before = bench_support::allocationCount;
  CalcClbz(sounding, work, context);
  state.counters["kernel_calls"] = static_cast<double>(work.kernelEvaluations);
  state.counters["allocations"] = static_cast<double>(bench_support::allocationCount - before);
}

BENCHMARK_CAPTURE(runCalcClbz, dipole_3_layers_13_frequencies, 2.0f);
BENCHMARK_CAPTURE(runCalcClbz, loop_40_m_3_layers_13_frequencies, 40.0f);
BENCHMARK_CAPTURE(runCalcClbz, loop_160_m_3_layers_13_frequencies, 160.0f);

}  // namespace
}  // namespace orva
