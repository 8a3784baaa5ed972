// CalcMT on a 5-layer model and a 40-frequency sounding, as plane-wave MT on land, on the sea
// floor and as controlled-source MT, with the layer-kernel evaluations per run beside the time; and
// the controlled-source soundings that bench/csmt_vs_empymod.py times against empymod
// (runCsmt/..., their values printed with --print_responses).
// The kernels run a fixed number of times per frequency (no adaptive sums), so the counts follow
// from the model: land, one impedance step per layer; sea floor, one per layer above the
// basement; controlled source, one pass over the layers forming the TE and TM kernels at each of
// the 110 abscissae of the transform's window, and one at lambda = 0 (the reference half-space).

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_mt.h"
#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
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

// The soundings timed against empymod: the model above 8 km broadside of a 1 km wire along north, 40
// frequencies from 1 mHz to 1 kHz; and 40 layers of 30 and 300 ohm-m in turn, 5 m each, on 100
// ohm-m, 5 km from the wire's midpoint at 30 degrees from its direction, 10 frequencies from 0.01 Hz
// to 1 kHz.
struct CsmtCase {
  const char* name;
  int layers;
  int frequencies;
  double distance;  // m
  double angle;     // degrees from the wire's direction
};
const CsmtCase kCsmtCases[] = {{"5_layers_40_frequencies_8_km_broadside", 5, 40, 8000.0, 90.0},
                               {"40_layers_10_frequencies_5_km_at_30_degrees", 40, 10, 5000.0, 30.0}};

SoundingRecord makeCsmtSounding(const CsmtCase& c) {
  std::vector<float> frequencies, rho = kResistivities, thickness = kThicknesses;
  const double lowest = c.layers == 5 ? -3.0 : -2.0;
  for (int i = 0; i < c.frequencies; ++i) {
    frequencies.push_back(static_cast<float>(std::pow(10.0, lowest + (3.0 - lowest) * i / (c.frequencies - 1))));
  }
  if (c.layers != 5) {
    rho.clear();
    thickness.assign(static_cast<std::size_t>(c.layers), 5.0f);
    for (int k = 0; k < c.layers; ++k) rho.push_back(k % 2 == 0 ? 30.0f : 300.0f);
    rho.push_back(100.0f);
  }
  SoundingRecord s = testing_support::makeMtSounding({kControlledSourceMT, frequencies, rho, thickness});
  const double angle = c.angle * std::numbers::pi / 180;
  s.Easting = static_cast<float>(c.distance * std::sin(angle));
  s.Northing = static_cast<float>(c.distance * std::cos(angle));
  return s;
}

void runCsmt(benchmark::State& state, const CsmtCase& c) {
  SoundingRecord sounding = makeCsmtSounding(c);
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcMT(sounding, context);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
}

// Each sounding's apparent resistivity (ohm-m) and phase (degrees) at each frequency.
void printResponses() {
  const testing_support::CollectingContext context;
  for (const CsmtCase& c : kCsmtCases) {
    SoundingRecord sounding = makeCsmtSounding(c);
    CalcMT(sounding, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::CsmtCase& c : orva::kCsmtCases) {
    benchmark::RegisterBenchmark((std::string("runCsmt/") + c.name).c_str(), orva::runCsmt, c);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
