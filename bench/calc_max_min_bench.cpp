// CalcMaxMin on 2- and 9-layer models, 13 frequencies (100 Hz .. 100 kHz, four per decade), coils
// 10 m apart and 1 m above the ground, for each coil pair; beside the time, the kernel evaluations
// and heap allocations of one run. bench/em_coils_vs_empymod.py times the same computation with
// empymod and prints the ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "bench/allocation_count.h"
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

BENCHMARK_CAPTURE(runCalcMaxMin, HorizontalCoplanar_2_layers, kHorizontalCoplanar, 2);
BENCHMARK_CAPTURE(runCalcMaxMin, HorizontalCoplanar_9_layers, kHorizontalCoplanar, 9);
BENCHMARK_CAPTURE(runCalcMaxMin, VerticalCoplanar_2_layers, kVerticalCoplanar, 2);
BENCHMARK_CAPTURE(runCalcMaxMin, VerticalCoplanar_9_layers, kVerticalCoplanar, 9);
BENCHMARK_CAPTURE(runCalcMaxMin, VerticalCoaxial_2_layers, kVerticalCoaxial, 2);
BENCHMARK_CAPTURE(runCalcMaxMin, VerticalCoaxial_9_layers, kVerticalCoaxial, 9);

}  // namespace
}  // namespace orva
