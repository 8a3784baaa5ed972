// CalcMTEM by Gaver-Stehfest (method 1): inline E of a 250 m dipole at 1 km over a 3-layer seabed
// (1 ohm-m, 1 km; 50 ohm-m, 100 m; 1 ohm-m) under 1 km of 0.3 ohm-m sea, 20 gates from 0.1 to
// 100 s, step-on and step-off; beside the time, per run the Hankel transforms (each one rule of
// the quadrature), the kernel evaluations (each twelve Laplace-domain recursions through sea and
// seabed) and the heap allocations.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "bench/allocation_count.h"
#include "data/data_type.h"
#include "forward/calc_mtem.h"
#include "tests/forward/marine_tem_sounding_fixture.h"

namespace orva {
namespace {

constexpr int kGates = 20;
constexpr int kGaverStehfest = 1;

SoundingRecord makeSounding(std::string_view waveform) {
  std::vector<float> times;
  for (int i = 0; i < kGates; ++i) times.push_back(static_cast<float>(std::pow(10.0, -1.0 + 3.0 * i / (kGates - 1))));
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, times, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.waveform = waveform;
  spec.dipoleLength = 250.0f;
  return testing_support::makeMarineTemSounding(spec);
}

void runCalcMTEM(benchmark::State& state, std::string_view waveform) {
  SoundingRecord sounding = makeSounding(waveform);
  MarineTemWork work;
  int method = kGaverStehfest;
  CalcMTEM(sounding, work, method);  // sizes the work area
  const long kernels = work.stehfest.quadrature.kernelEvaluations;
  const long transforms = work.stehfest.quadrature.transforms;
  const long allocations = bench_support::allocationCount;
  CalcMTEM(sounding, work, method);
  const long allocated = bench_support::allocationCount - allocations;
  state.counters["kernel_calls"] = static_cast<double>(work.stehfest.quadrature.kernelEvaluations - kernels);
  state.counters["transforms"] = static_cast<double>(work.stehfest.quadrature.transforms - transforms);
  state.counters["allocations"] = static_cast<double>(allocated);
  for (auto _ : state) {
    CalcMTEM(sounding, work, method);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
}

BENCHMARK_CAPTURE(runCalcMTEM, inline_E_3_layers_20_gates_step_on, "STEP ON")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runCalcMTEM, inline_E_3_layers_20_gates_step_off, "STEP OFF")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
