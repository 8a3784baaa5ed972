// CalcDC on a 3-layer, 19-point Schlumberger sounding against the kernel path it replaced (kept
// in tests/forward/dc_transform_baseline.h), in one run: the resistivity transform alone, and
// the whole sounding, with the kernel evaluations per run and the time per evaluation beside them.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "forward/dc_arrays.h"
#include "forward/dc_layer_stack.h"
#include "forward/dc_work_model.h"
#include "forward/lagged_hankel.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/dc_transform_baseline.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kPoints = 19;
// AB/2 from 1 m, six points per decade; MN/2 by the 5 % rule.
constexpr double kPointsPerDecade = 6.0;
constexpr double kHalfMNFraction = 0.05;
constexpr double kDcTolerance = 1e-4;  // the DC solver's transform tolerance
const std::vector<float> kModel = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};  // ohm-m x 3, then m x 2

SoundingRecord threeLayerSchlumberger() {
  return testing_support::makeDcSounding({.type = "Schlumberger Array  ",
                                          .spacings = testing_support::logSpacings(kPoints, kPointsPerDecade),
                                          .par = kModel,
                                          .layers = 3});
}

// Counters of a run: evaluations per run, and the time per evaluation (the run's time divided by
// its evaluations).
void reportEvaluations(benchmark::State& state, const char* name, double perRun) {
  state.counters[name] = perRun;
  state.counters[std::string("time_per_") + name] =
      benchmark::Counter(perRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Wavenumbers (1/m) across the range a sounding from 1 to 1000 m asks for, 10 per decade.
std::array<double, 80> wavenumbers() {
  std::array<double, 80> mu{};
  for (std::size_t k = 0; k < mu.size(); ++k) mu[k] = std::pow(10.0, -5.0 + 0.1 * static_cast<double>(k));
  return mu;
}

void BM_ResistivityTransform_3Layers_Baseline(benchmark::State& state) {
  std::vector<float> par = kModel;
  const DcWorkModel model{3, 1, false, par};
  const auto mu = wavenumbers();
  for (auto _ : state) {
    for (double m : mu) benchmark::DoNotOptimize(testing_support::baselineResistivityTransform(model, m));
  }
  reportEvaluations(state, "transform_calls", static_cast<double>(mu.size()));
}
BENCHMARK(BM_ResistivityTransform_3Layers_Baseline);

void BM_ResistivityTransform_3Layers(benchmark::State& state) {
  std::vector<float> par = kModel;
  DcLayerStack stack;
  stack.assign(DcWorkModel{3, 1, false, par});
  const auto mu = wavenumbers();
  for (auto _ : state) {
    for (double m : mu) benchmark::DoNotOptimize(ResistivityTransform(stack, m));
  }
  reportEvaluations(state, "transform_calls", static_cast<double>(mu.size()));
}
BENCHMARK(BM_ResistivityTransform_3Layers);

// The sounding by the earlier path: for every point the kernel of the earlier code through
// LaggedHankel, as CalcDC formed it. Returns the kernel evaluations of a run when counting.
long baselineSounding(const SoundingRecord& s, std::vector<float>& par, bool counting) {
  const DcWorkModel model{3, 1, false, par};
  long calls = 0;
  for (int i = 1; i <= kPoints; ++i) {
    const double spacing = s.TIME(i, 1);
    const double aPrime = 1.0 - kHalfMNFraction;
    const double hPrime = 1.0 + kHalfMNFraction;
    benchmark::DoNotOptimize(testing_support::baselineHankelApparentResistivity(spacing, [&](double lambda) {
      if (counting) ++calls;
      return testing_support::baselineSchlumbergerKernel(model, lambda, aPrime, hPrime);
    }));
  }
  return calls;
}

void BM_CalcDC_Schlumberger3Layers19Points_Baseline(benchmark::State& state) {
  const SoundingRecord s = threeLayerSchlumberger();
  std::vector<float> par = kModel;
  for (auto _ : state) baselineSounding(s, par, false);
  const auto calls = static_cast<double>(baselineSounding(s, par, true));
  reportEvaluations(state, "kernel_calls", calls);
  // Each Schlumberger kernel evaluates the resistivity transform twice.
  reportEvaluations(state, "transform_calls", 2.0 * calls);
}
BENCHMARK(BM_CalcDC_Schlumberger3Layers19Points_Baseline);

// The kernel evaluations of one CalcDC run, counted by repeating each point's transform with a
// counting kernel (the same kernel, transform, start and tolerance as CalcDC uses).
long kernelCallsPerRun(SoundingRecord& s) {
  const DcEarth earth = testing_support::dcEarthOf(DcWorkModel{s.NumLayers, s.PropsPerLayer, false, s.PAR.values()});
  long calls = 0;
  for (int i = 1; i <= kPoints; ++i) {
    const double spacing = s.TIME(i, 1);
    const SchlumbergerFactors factors = schlumbergerFactors(spacing, kHalfMNFraction * spacing);
    HankelCache cache;
    double x = 1.0 / spacing;
    laggedHankel(
        cache, x,
        [&](double lambda) {
          ++calls;
          return SchlumbergerKernel(earth.layers, lambda, factors);
        },
        spacing, kDcTolerance, 0);
  }
  return calls;
}

void BM_CalcDC_Schlumberger3Layers19Points(benchmark::State& state) {
  SoundingRecord s = threeLayerSchlumberger();
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    CalcDC(s, context);
    benchmark::DoNotOptimize(s.Misfit);
  }
  const auto calls = static_cast<double>(kernelCallsPerRun(s));
  reportEvaluations(state, "kernel_calls", calls);
  reportEvaluations(state, "transform_calls", 2.0 * calls);
}
BENCHMARK(BM_CalcDC_Schlumberger3Layers19Points);

}  // namespace
}  // namespace orva
