// MET1 of the example database (a 20.3 m coincident loop, 27 gates from 10.5 us to 0.96 ms) with a
// measured system response (61 samples from 0 to 0.03 ms, tests/support/rise_and_decay_response.h):
// the forward run, and a whole inversion from MET1's stored model with the shell's parameter triple
// (reported beside the time: iterations, forward runs and the final percent misfit), and the same
// inversion held to four iterations (no stop for the fit), which does the same work whatever the fit
// reaches, so that trees whose fits part can be compared. Beside them the
// forward run of a 40 m central loop over the 20 layers a smooth model starts with (10 to 1000 ohm-m,
// boundaries 1 to 151 m) with the same response, whose step response is carried down to where its
// thin top layer no longer changes it.
// bench/system_response_before_after.sh builds this program on the commit before the system-response
// convolution from time 0 as well, runs the two in turns and reports the ratios.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/logical.h"
#include "bench/examples_file.h"
#include "bench/inversion_copies.h"
#include "data/sounding_record.h"
#include "forward/calc_tem.h"
#include "inversion/invert_loop.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/shell/batch_survey.h"
#include "tests/support/collecting_context.h"
#include "tests/support/rise_and_decay_response.h"

namespace orva {
namespace {

constexpr int kMet1 = 4;  // its place in the example database

void giveRiseAndDecay(SoundingRecord& sounding) {
  const int n = testing_support::kRiseAndDecaySamples;
  sounding.NumSystem = n;
  sounding.SYSTEM.allocate(n);
  sounding.TSYSTEM.allocate(n);
  for (int i = 1; i <= n; ++i) {
    const testing_support::ResponseSample sample = testing_support::riseAndDecaySample(i - 1);
    sounding.TSYSTEM(i) = static_cast<float>(sample.time);
    sounding.SYSTEM(i) = static_cast<float>(sample.value);
  }
}

// MET1 with the response; false when the example database cannot be read.
bool met1WithResponse(SoundingRecord& sounding) {
  SoundingDatabase examples;
  if (!testing_support::loadDatabaseFile(examples, ORVA_EXAMPLES_FILE) || examples.NumSoundings < kMet1) return false;
  sounding = examples.Soundings(kMet1);
  giveRiseAndDecay(sounding);
  return true;
}

void BM_Met1SystemResponse_Forward(benchmark::State& state) {
  SoundingRecord sounding;
  if (!met1WithResponse(sounding)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  const testing_support::CollectingContext context;
  TemStepWorkspace work;
  for (auto _ : state) {
    CalcTEM(sounding, work, context);
    benchmark::DoNotOptimize(sounding.SVOLT(1, 1));
  }
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}
BENCHMARK(BM_Met1SystemResponse_Forward)->Unit(benchmark::kMicrosecond);

// MET1's inversion with the triple; counters as the shell reports them. A run without an iteration,
// or (held) with another count than the triple's, did not do the work.
void invertMet1(benchmark::State& state, const InversionTriple& triple, bool held) {
  SoundingRecord start;
  if (!met1WithResponse(start)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  const testing_support::CollectingContext context;
  SoundingRecord sounding;
  const InversionSummary summary = invertCopies(state, start, sounding, context, triple);
  if (summary.iterations < 1 || (held && summary.iterations != triple.iterations)) {
    state.SkipWithError("the inversion did not run its iterations");
  }
  state.counters["iterations"] = summary.iterations;
  state.counters["forward_runs"] = summary.forwardRuns;
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}

void BM_Met1SystemResponse_Inversion(benchmark::State& state) {
  invertMet1(state, InversionTriple{0.98f, 1.0f, 9}, false);
}
BENCHMARK(BM_Met1SystemResponse_Inversion)->Unit(benchmark::kMillisecond);

// No ratio stops it (an iteration may leave the misfit up to 1e6 times higher) and no target.
void BM_Met1SystemResponse_FourIterations(benchmark::State& state) {
  invertMet1(state, InversionTriple{1e6f, 0.0f, 4}, true);
}
BENCHMARK(BM_Met1SystemResponse_FourIterations)->Unit(benchmark::kMillisecond);

void BM_SmoothShapeCentralLoopSystemResponse_Forward(benchmark::State& state) {
  constexpr int kLayers = 20;
  std::vector<float> rho, thickness;
  float depth = 0.0f;
  for (int k = 0; k < kLayers; ++k) {
    rho.push_back(static_cast<float>(10.0 * std::pow(100.0, k / (kLayers - 1.0))));
    if (k + 1 == kLayers) break;
    const auto boundary = static_cast<float>(std::pow(151.0, k / (kLayers - 2.0)));
    thickness.push_back(boundary - depth);
    depth = boundary;
  }
  SoundingRecord sounding = testing_support::makeTemSounding(
      {kCentralLoopTEM, testing_support::logGates(0.01, 1.0, 21), rho, thickness, 40.0f});
  giveRiseAndDecay(sounding);
  const testing_support::CollectingContext context;
  TemStepWorkspace work;
  for (auto _ : state) {
    CalcTEM(sounding, work, context);
    benchmark::DoNotOptimize(sounding.SVOLT(1, 1));
  }
  if (!isTrue(sounding.ResponseValid)) state.SkipWithError("no response");
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}
BENCHMARK(BM_SmoothShapeCentralLoopSystemResponse_Forward)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orva
