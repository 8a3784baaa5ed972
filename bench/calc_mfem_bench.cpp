// CalcMFEM on the marine CSEM survey of the tests (a 500 m sea of 0.3 ohm-m, the source 50 m above
// the sea floor, 800 m of 2 ohm-m, 50 m of 50 ohm-m, 2 ohm-m), 40 offsets from 0.5 to 8 km at 1 Hz,
// inline and broadside, a point dipole and a 250 m one; beside the time, the layered-earth
// recursions and heap allocations of one run. bench/marine_csem_vs_empymod.py times empymod on
// the point-dipole computations, prints the ratios and checks the responses (--print_responses)
// against empymod's.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
#include "data/data_type.h"
#include "forward/calc_mfem.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kOffsets = 40;

SoundingRecord makeSounding(std::string_view type, float dipoleLength) {
  std::vector<float> offsets;
  for (int i = 0; i < kOffsets; ++i) offsets.push_back(500.0f + 7500.0f * static_cast<float>(i) / (kOffsets - 1));
  SoundingRecord s = testing_support::makeCsemSounding(type, 1.0f, offsets);
  s.DipoleLength = dipoleLength;
  return s;
}

void runCalcMFEM(benchmark::State& state, std::string_view type, float dipoleLength) {
  SoundingRecord sounding = makeSounding(type, dipoleLength);
  MarineFemWork work;
  const testing_support::CollectingContext context(kDigitalFilterMethod);
  CalcMFEM(sounding, work, context);  // sizes the work area
  const long recursions = work.kernel.recursions;
  const long allocations = bench_support::allocationCount;
  CalcMFEM(sounding, work, context);
  const long allocated = bench_support::allocationCount - allocations;
  state.counters["kernel_calls"] = static_cast<double>(work.kernel.recursions - recursions);
  state.counters["allocations"] = static_cast<double>(allocated);
  for (auto _ : state) {
    CalcMFEM(sounding, work, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
}

// The benchmarks' names (after runCalcMFEM/), components and dipole lengths (m).
struct Case {
  const char* name;
  std::string_view type;
  float dipoleLength;
};
const Case kCases[] = {{"inline_40_offsets_point_dipole", kMarineFEMInlineE, 1.0f},
                       {"broadside_40_offsets_point_dipole", kMarineFEMBroadsideE, 1.0f},
                       {"inline_40_offsets_250_m_dipole", kMarineFEMInlineE, 250.0f}};

// Each case's amplitude (|E| 2 pi r^3) and phase (degrees) at each offset.
void printResponses() {
  const testing_support::CollectingContext context(kDigitalFilterMethod);
  for (const Case& c : kCases) {
    SoundingRecord sounding = makeSounding(c.type, c.dipoleLength);
    MarineFemWork work;
    CalcMFEM(sounding, work, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Case& c : orva::kCases) {
    benchmark::RegisterBenchmark((std::string("runCalcMFEM/") + c.name).c_str(), orva::runCalcMFEM, c.type,
                                 c.dipoleLength)
        ->Unit(benchmark::kMicrosecond);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
