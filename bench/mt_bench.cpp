// CalcMT on a 5-layer model and a 40-frequency sounding, as plane-wave MT on land, on the sea
// floor and as controlled-source MT, with the layer-kernel evaluations per run beside the time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_mt.h"
#include "forward/mt_impedance.h"
#include "util/logical.h"

namespace orva {
namespace {

constexpr int kFrequencies = 40;  // 1e-3 .. 1e3 Hz, 6.5 per decade
constexpr int kLayers = 5;
constexpr float kResistivities[kLayers] = {50, 500, 20, 2000, 1};  // ohm-m
constexpr float kThicknesses[kLayers - 1] = {30, 200, 800, 1500};  // m

SoundingRecord makeSounding(std::string_view type) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.NumPoints = kFrequencies;
  s.NumComponents = 2;
  s.NumAbscissae = 1;
  s.NumLayers = kLayers;
  s.PropsPerLayer = 1;
  s.NumParams = 2 * kLayers - 1;
  s.TIME.allocate(kFrequencies, 1);
  s.VOLTS.allocate(kFrequencies, 2);
  s.UVOLTS.allocate(kFrequencies, 2);
  s.SVOLT.allocate(kFrequencies, 2);
  s.LMASK.allocate(kFrequencies, 2, 1, kFalse);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= kFrequencies; ++i) {
    s.TIME(i, 1) = static_cast<float>(std::pow(10.0, -3.0 + 6.0 * (i - 1) / (kFrequencies - 1)));
    s.VOLTS(i, 1) = 100.0f;
    s.VOLTS(i, 2) = 45.0f;
  }
  for (int j = 1; j <= kLayers; ++j) s.PAR(j) = kResistivities[j - 1];
  for (int j = 1; j < kLayers; ++j) s.PAR(kLayers + j) = kThicknesses[j - 1];
  // Controlled source: a 1 km wire along north, the receiver 8 km broadside.
  s.TxNorthing1 = -500.0f;
  s.TxNorthing2 = 500.0f;
  s.Easting = 8000.0f;
  return s;
}

void runCalcMT(benchmark::State& state, std::string_view type) {
  SoundingRecord sounding = makeSounding(type);
  const long before = mtKernelEvaluations();
  for (auto _ : state) {
    CalcMT(sounding);
    benchmark::DoNotOptimize(sounding.Misfit);
  }
  state.counters["kernel_calls"] = benchmark::Counter(static_cast<double>(mtKernelEvaluations() - before),
                                                      benchmark::Counter::kAvgIterations);
}

void BM_CalcMT_Land(benchmark::State& state) { runCalcMT(state, kMagnetotelluricData); }
BENCHMARK(BM_CalcMT_Land);

void BM_CalcMT_SeaFloor(benchmark::State& state) { runCalcMT(state, kSeaFloorMTDataTE); }
BENCHMARK(BM_CalcMT_SeaFloor);

void BM_CalcMT_ControlledSource(benchmark::State& state) { runCalcMT(state, kControlledSourceMT); }
BENCHMARK(BM_CalcMT_ControlledSource);

}  // namespace
}  // namespace orva
