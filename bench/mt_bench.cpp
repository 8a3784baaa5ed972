// CalcMT on a 5-layer model and a 40-frequency sounding, as plane-wave MT on land, on the sea
// floor and as controlled-source MT, with the layer-kernel evaluations per run beside the time.
// The kernels run a fixed number of times per frequency (no adaptive sums), so the counts follow
// from the model: land, one impedance step per layer; sea floor, one per layer above the
// basement; controlled source, one pass over the layers forming the TE and TM kernels at each of
// the 110 abscissae of the transform's window, and one at lambda = 0 (the reference half-space).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_mt.h"
#include "forward/csmt_filter.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kFrequencies = 40;  // 1e-3 .. 1e3 Hz, 6.5 per decade
const std::vector<float> kResistivities = {50, 500, 20, 2000, 1};  // ohm-m, five layers
const std::vector<float> kThicknesses = {30, 200, 800, 1500};      // m

SoundingRecord makeSounding(std::string_view type) {
  std::vector<float> frequencies;
  for (int i = 1; i <= kFrequencies; ++i) {
    frequencies.push_back(static_cast<float>(std::pow(10.0, -3.0 + 6.0 * (i - 1) / (kFrequencies - 1))));
  }
  SoundingRecord s = testing_support::makeMtSounding({type, frequencies, kResistivities, kThicknesses});
  // No water above the sea-floor receiver; the controlled-source receiver 8 km broadside.
  s.SeaDepth = 0.0f;
  s.SeaResistivity = 0.0f;
  s.Easting = 8000.0f;
  return s;
}

void runCalcMT(benchmark::State& state, std::string_view type, int kernelCallsPerFrequency) {
  SoundingRecord sounding = makeSounding(type);
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcMT(sounding, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
  const double calls = static_cast<double>(kernelCallsPerFrequency) * kFrequencies;
  state.counters["kernel_calls"] = calls;
  state.counters["time_per_kernel_call"] =
      benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const int kLayers = static_cast<int>(kResistivities.size());
constexpr int kPlaneWavePass = 1;

void BM_CalcMT_Land(benchmark::State& state) { runCalcMT(state, kMagnetotelluricData, kLayers); }
BENCHMARK(BM_CalcMT_Land);

void BM_CalcMT_SeaFloor(benchmark::State& state) { runCalcMT(state, kSeaFloorMTDataTE, kLayers - 1); }
BENCHMARK(BM_CalcMT_SeaFloor);

void BM_CalcMT_ControlledSource(benchmark::State& state) {
  runCalcMT(state, kControlledSourceMT, kCsmtWindowPoints + kPlaneWavePass);
}
BENCHMARK(BM_CalcMT_ControlledSource);

}  // namespace
}  // namespace orva
