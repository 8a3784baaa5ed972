// A full layered inversion of a noise-free 3-layer, 19-point Schlumberger sounding (AB/2 from 1 m
// to 1 km, six per decade) with CalcDC and the shell's parameter triple, as a batch run: started
// from the DC layered estimate, and from a half-space cut into three layers as the program's
// layered starting model cuts it (the geometric mean of the apparent resistivities, boundaries at
// a quarter of the smallest spacing and geometrically on towards half the largest). Reported
// beside the time: the estimate's layer count, iterations, forward runs computed and answered by
// the previous response, the time spent in the solver and the share of the engine's own work (all
// but the forward runs, the estimate included), and the final percent misfit. The estimate alone
// is timed too.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/inversion_copies.h"
#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "inversion/estimate_model.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

constexpr int kPoints = 19;
constexpr double kPointsPerDecade = 6.0;
const std::vector<float> kTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};  // ohm-m x 3, m x 2

using Clock = std::chrono::steady_clock;

// CalcDC timed: the seconds spent in it and its runs.
struct TimedCalcDC {
  double seconds = 0.0;
  int runs = 0;
  void operator()(SoundingRecord& record, const SolverContext& context) {
    const Clock::time_point start = Clock::now();
    CalcDC(record, context);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++runs;
  }
};

SoundingRecord noiseFreeSounding() {
  return testing_support::makeSyntheticDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(kPoints, kPointsPerDecade),
       .par = kTruth, .layers = 3},
      kTruth);
}

// Three layers of the geometric mean apparent resistivity, boundaries at depths of a quarter of
// the smallest spacing and geometrically on towards half the largest (as thicknesses).
void halfSpaceStart(SoundingRecord& s) {
  double logSum = 0.0;
  for (int i = 1; i <= s.NumPoints; ++i) logSum += std::log10(double{s.VOLTS(i, 1)});
  const auto rho = static_cast<float>(std::pow(10.0, logSum / s.NumPoints));
  const float dmin = s.TIME(1, 1) / 4.0f;
  const float dmax = s.TIME(s.NumPoints, 1) / 2.0f;
  const float second = dmin * std::sqrt(dmax / dmin);
  const std::vector<float> start = {rho, rho, rho, dmin, second - dmin};
  for (int k = 1; k <= s.NumParams; ++k) s.PAR(k) = start[static_cast<std::size_t>(k - 1)];
}

enum class Start { Estimate, HalfSpace };

void layeredInversion(benchmark::State& state, Start from) {
  const SoundingRecord data = noiseFreeSounding();
  IterationWorkspace work;
  InversionObserver batch;
  SoundingRecord sounding;
  InversionSummary summary;
  TimedCalcDC solver;
  testing_support::CollectingContext context;
  int layers = 0;
  double total = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    sounding = data;
    solver = TimedCalcDC{};
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    bool cancel = false;
    if (from == Start::Estimate) {
      EstimateModel(sounding, context.messages, cancel);
    } else {
      halfSpaceStart(sounding);
    }
    layers = sounding.NumLayers;
    int reuse = 0;
    summary = InvertLoop(sounding, ForwardSolver(solver), context, InversionTriple{0.98f, 1.0f, 9}, reuse, work, batch);
    total = std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["layers"] = layers;
  state.counters["iterations"] = summary.iterations;
  state.counters["forward_runs"] = summary.forwardRuns;
  state.counters["reused_runs"] = summary.reusedRuns;
  state.counters["solver_ms"] = 1000.0 * solver.seconds;
  state.counters["engine_share_pct"] = 100.0 * (total - solver.seconds) / total;
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}

void BM_LayeredInversion_Schlumberger3Layers19Points_FromTheEstimate(benchmark::State& state) {
  layeredInversion(state, Start::Estimate);
}
BENCHMARK(BM_LayeredInversion_Schlumberger3Layers19Points_FromTheEstimate)->Unit(benchmark::kMillisecond);

void BM_LayeredInversion_Schlumberger3Layers19Points_FromAHalfSpace(benchmark::State& state) {
  layeredInversion(state, Start::HalfSpace);
}
BENCHMARK(BM_LayeredInversion_Schlumberger3Layers19Points_FromAHalfSpace)->Unit(benchmark::kMillisecond);

void BM_EstimateModel_Schlumberger19Points(benchmark::State& state) {
  const SoundingRecord data = noiseFreeSounding();
  SoundingRecord sounding;
  CollectedDiagnostics messages;
  runOnCopies(state, data, sounding, [&](SoundingRecord& copy) {
    bool cancel = false;
    EstimateModel(copy, messages, cancel);
  });
  state.counters["layers"] = sounding.NumLayers;
}
BENCHMARK(BM_EstimateModel_Schlumberger19Points)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orva
