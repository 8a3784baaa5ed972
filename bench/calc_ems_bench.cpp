// CalcEMS on a 3-layer model, both dipole pairs at 10 kHz and 1 m above the ground, at 6 spacings:
// once a filter step pair (e^0.4) apart, where the spacings share their kernel values, and once at
// doubling spacings, where they cannot; beside the time, the kernel evaluations and heap
// allocations of one run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/allocation_count.h"
#include "data/data_type.h"
#include "forward/calc_ems.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kSpacings = 6;
constexpr float kFrequency = 10000.0f;  // Hz
constexpr float kHeight = 1.0f;         // m

SoundingRecord makeSounding(double ratio) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (int k = 0; k < kSpacings; ++k) {
    readings.push_back({kFrequency, static_cast<float>(std::pow(ratio, k)), kHeight});
  }
  return testing_support::makeCoilSounding({kEmConductivityData, readings, {20, 200, 5}, {3, 6}, false, 3, 10.0f});
}

void runCalcEMS(benchmark::State& state, double ratio) {
  SoundingRecord sounding = makeSounding(ratio);
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcEMS(sounding, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
  EmWorkArea work;
  const long before = bench_support::allocationCount;
  CalcEMS(sounding, work, context);
  state.counters["kernel_calls"] = static_cast<double>(work.kernelEvaluations);
  state.counters["allocations"] = static_cast<double>(bench_support::allocationCount - before);
}

BENCHMARK_CAPTURE(runCalcEMS, 3_layers_6_spacings_on_the_filter_lattice, std::exp(0.4));
BENCHMARK_CAPTURE(runCalcEMS, 3_layers_6_doubling_spacings, 2.0);

}  // namespace
}  // namespace orva
