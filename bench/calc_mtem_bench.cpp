// CalcMTEM: inline E of a 250 m dipole at 1 km over a 3-layer seabed (1 ohm-m, 1 km; 50 ohm-m,
// 100 m; 1 ohm-m) under 1 km of 0.3 ohm-m sea, 20 gates from 0.1 to 100 s, step-on and step-off,
// by Gaver-Stehfest (method 1: beside the time, per run the Hankel transforms, each one rule of the
// quadrature, and the kernel evaluations, each twelve Laplace-domain recursions through sea and
// seabed) and by digital filter (method 2, a point source 1 m above the sea floor, the filter not
// averaging over the dipole: the layered-earth recursions at the 47 + 249 frequencies of its grid);
// and the heap allocations. bench/marine_tem_vs_empymod.py times empymod on the same computations
// and checks the responses (--print_responses) against empymod's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
#include "data/data_type.h"
#include "forward/calc_mtem.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kGates = 20;

SoundingRecord makeSounding(std::string_view waveform) {
  std::vector<float> times;
  for (int i = 0; i < kGates; ++i) times.push_back(static_cast<float>(std::pow(10.0, -1.0 + 3.0 * i / (kGates - 1))));
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, times, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.waveform = waveform;
  spec.dipoleLength = 250.0f;
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  s.TxDepth = spec.seaDepth - 1.0f;
  return s;
}

void runCalcMTEM(benchmark::State& state, std::string_view waveform, int method) {
  SoundingRecord sounding = makeSounding(waveform);
  MarineTemWork work;
  const testing_support::CollectingContext context(method);
  CalcMTEM(sounding, work, context);  // sizes the work area
  const bool byFilter = method == kDigitalFilterMethod;
  const auto kernels = [&] {
    return byFilter ? work.series.kernel.recursions : work.stehfest.quadrature.kernelEvaluations;
  };
  const long kernelsBefore = kernels();
  const long transforms = work.stehfest.quadrature.transforms;
  const long allocations = bench_support::allocationCount;
  CalcMTEM(sounding, work, context);
  const long allocated = bench_support::allocationCount - allocations;
  state.counters["kernel_calls"] = static_cast<double>(kernels() - kernelsBefore);
  if (!byFilter) state.counters["transforms"] = static_cast<double>(work.stehfest.quadrature.transforms - transforms);
  state.counters["allocations"] = static_cast<double>(allocated);
  for (auto _ : state) {
    CalcMTEM(sounding, work, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
}

// The benchmarks' names (after runCalcMTEM/), waveforms and methods.
struct Case {
  const char* name;
  std::string_view waveform;
  int method;
};
const Case kCases[] = {{"method_1_inline_E_3_layers_20_gates_step_on", "STEP ON", kGaverStehfestMethod},
                       {"method_1_inline_E_3_layers_20_gates_step_off", "STEP OFF", kGaverStehfestMethod},
                       {"method_2_inline_E_3_layers_20_gates_step_on", "STEP ON", kDigitalFilterMethod},
                       {"method_2_inline_E_3_layers_20_gates_step_off", "STEP OFF", kDigitalFilterMethod}};

// Each case's Ex 2 pi r^3 (per unit dipole moment) at each gate.
void printResponses() {
  for (const Case& c : kCases) {
    SoundingRecord sounding = makeSounding(c.waveform);
    MarineTemWork work;
    const testing_support::CollectingContext context(c.method);
    CalcMTEM(sounding, work, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Case& c : orva::kCases) {
    benchmark::RegisterBenchmark((std::string("runCalcMTEM/") + c.name).c_str(), orva::runCalcMTEM, c.waveform,
                                 c.method)
        ->Unit(benchmark::kMillisecond);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
