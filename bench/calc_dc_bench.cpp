// CalcDC on a 3-layer, 30-point Schlumberger sounding, with the kernel evaluations per run
// reported beside the time.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "forward/dc_arrays.h"
#include "forward/dc_work_model.h"
#include "forward/hankel_transforms.h"
#include "tests/forward/dc_sounding_fixture.h"

namespace orva {
namespace {

constexpr int kPoints = 30;
// AB/2 from 1 m, six points per decade; MN/2 by the 5 % rule.
constexpr double kPointsPerDecade = 6.0;
constexpr double kHalfMNFraction = 0.05;
constexpr double kDcTolerance = 1e-4;     // the DC solver's transform tolerance

SoundingRecord threeLayerSchlumberger() {
  const std::vector<float> spacings = testing_support::logSpacings(kPoints, kPointsPerDecade);
  const std::vector<float> model = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};  // ohm-m, ohm-m, ohm-m, m, m
  return testing_support::makeDcSounding({.type = "Schlumberger Array  ", .spacings = spacings, .par = model, .layers = 3});
}

// The kernel evaluations of one run, counted by repeating each point's transform with a counting
// kernel (the same transform, start and tolerance as CalcDC uses).
long kernelCallsPerRun(SoundingRecord& s) {
  const DcWorkModel model{s.NumLayers, s.PropsPerLayer, false, s.PAR.values()};
  long calls = 0;
  for (int i = 1; i <= kPoints; ++i) {
    const double spacing = s.TIME(i, 1);
    const double aPrime = 1.0 - kHalfMNFraction;
    const double hPrime = 1.0 + kHalfMNFraction;
    ResetHankelCache();
    double x = 1.0 / spacing;
    LaggedHankel(
        x,
        [&](double lambda) {
          ++calls;
          return SchlumbergerKernel(model, lambda, aPrime, hPrime);
        },
        spacing, kDcTolerance, 0);
  }
  return calls;
}

void BM_CalcDC_Schlumberger3Layers30Points(benchmark::State& state) {
  SoundingRecord s = threeLayerSchlumberger();
  for (auto _ : state) {
    CalcDC(s);
    benchmark::DoNotOptimize(s.Misfit);
  }
  const long calls = kernelCallsPerRun(s);
  state.counters["kernel_calls"] = static_cast<double>(calls);
  // Each Schlumberger kernel evaluates the resistivity transform twice.
  state.counters["transform_calls"] = 2.0 * static_cast<double>(calls);
  state.counters["kernel_calls_per_point"] = static_cast<double>(calls) / kPoints;
}
BENCHMARK(BM_CalcDC_Schlumberger3Layers30Points);

}  // namespace
}  // namespace orva
