// CalcEMS on a 3-layer model, both dipole pairs at 10 kHz and 1 m above the ground, at 6 spacings:
// once a filter step pair (e^0.4) apart, where the spacings share their kernel values, and once at
// doubling spacings, where they cannot; beside the time, the kernel evaluations and heap
// allocations of one run. bench/em_coils_vs_empymod.py times empymod on the same computation and
// checks the responses (--print_responses) against empymod's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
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

// The benchmarks' names (after runCalcEMS/) and the ratios of their spacings.
struct Case {
  const char* name;
  double ratio;
};
const Case kCases[] = {{"3_layers_6_spacings_on_the_filter_lattice", std::exp(0.4)},
                       {"3_layers_6_doubling_spacings", 2.0}};

// Each case's two apparent conductivities (mS/m) at each spacing.
void printResponses() {
  const testing_support::CollectingContext context;
  for (const Case& c : kCases) {
    SoundingRecord sounding = makeSounding(c.ratio);
    CalcEMS(sounding, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Case& c : orva::kCases) {
    benchmark::RegisterBenchmark((std::string("runCalcEMS/") + c.name).c_str(), orva::runCalcEMS, c.ratio);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
