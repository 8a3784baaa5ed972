// CalcMaxMin on 2- and 9-layer models, 13 frequencies (100 Hz .. 100 kHz, four per decade), coils
// 10 m apart and 1 m above the ground, for each coil pair; beside the time, the kernel evaluations
// and heap allocations of one run. bench/em_coils_vs_empymod.py times the same computation with
// empymod, prints the ratio and checks the responses (--print_responses) against empymod's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
#include "data/data_type.h"
#include "forward/calc_max_min.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kFrequencies = 13;
constexpr float kSpacing = 10.0f;  // m
constexpr float kHeight = 1.0f;    // m

struct Model {
  std::vector<float> resistivities;  // ohm-m
  std::vector<float> thicknesses;    // m
};

const Model& modelOf(int layers) {
  static const Model two = {{100, 10}, {8}};
  static const Model nine = {{50, 200, 10, 500, 5, 100, 20, 300, 8}, {2, 3, 5, 8, 10, 15, 20, 30}};
  return layers == 2 ? two : nine;
}

SoundingRecord makeSounding(std::string_view type, int layers) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (int k = 0; k < kFrequencies; ++k) {
    readings.push_back({static_cast<float>(std::pow(10.0, 2.0 + k / 4.0)), kSpacing, kHeight});
  }
  const Model& model = modelOf(layers);
  return testing_support::makeCoilSounding({type, readings, model.resistivities, model.thicknesses});
}

void runCalcMaxMin(benchmark::State& state, std::string_view type, int layers) {
  SoundingRecord sounding = makeSounding(type, layers);
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcMaxMin(sounding, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
  EmWorkArea work;
  const long before = bench_support::allocationCount;
  CalcMaxMin(sounding, work, context);
  state.counters["kernel_calls"] = static_cast<double>(work.kernelEvaluations);
  state.counters["allocations"] = static_cast<double>(bench_support::allocationCount - before);
}

// The benchmarks' names (after runCalcMaxMin/), coil pairs and models.
struct Case {
  const char* name;
  std::string_view type;
  int layers;
};
const Case kCases[] = {
    {"HorizontalCoplanar_2_layers", kHorizontalCoplanar, 2}, {"HorizontalCoplanar_9_layers", kHorizontalCoplanar, 9},
    {"VerticalCoplanar_2_layers", kVerticalCoplanar, 2},     {"VerticalCoplanar_9_layers", kVerticalCoplanar, 9},
    {"VerticalCoaxial_2_layers", kVerticalCoaxial, 2},       {"VerticalCoaxial_9_layers", kVerticalCoaxial, 9}};

// Each case's in-phase and quadrature (percent of the primary field) at each frequency.
void printResponses() {
  const testing_support::CollectingContext context;
  for (const Case& c : kCases) {
    SoundingRecord sounding = makeSounding(c.type, c.layers);
    CalcMaxMin(sounding, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Case& c : orva::kCases) {
    benchmark::RegisterBenchmark((std::string("runCalcMaxMin/") + c.name).c_str(), orva::runCalcMaxMin, c.type,
                                 c.layers);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
