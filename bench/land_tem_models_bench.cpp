// The land TEM solver (CalcTEM) on the earths whose cost its step response's reference half-space
// decides: thin conductors on far more resistive layers (1e3 and 1e5 ohm-m), resistivity rising by tens through three
// layers or sixteen, and earths whose resistivity falls with depth; and on smooth earths of 30, 60 and 100
// layers, as the smooth model makes them, whose cost the layer recursion's depth decides; each under a central loop and a
// coincident loop, without and with a measured system response (tests/support/rise_and_decay_response.h),
// 20 gates from 1 us to 10 ms. Beside the time, the layered-earth kernel evaluations of a run (each
// a recursion through the layers) and the frequencies the cosine transform read. And a land TEM
// inversion held to four iterations from a start a factor 1.5 off the model that made its data, per
// forward run (iterations and forward runs beside it).
// bench/land_tem_before_after.sh builds this program on an earlier commit as well and compares the
// instructions of each row.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "bench/inversion_copies.h"
#include "bench/run_benchmarks.h"
#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_tem.h"
#include "inversion/invert_loop.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"
#include "tests/support/rise_and_decay_response.h"

namespace orva {
namespace {

struct Earth {
  const char* name;
  std::vector<float> rho;        // ohm-m
  std::vector<float> thickness;  // m
  float centralLoop;             // m, the side of the central loop
};

constexpr float kCoincidentLoop = 25.0f;  // m
constexpr int kSixteen = 16;

// Sixteen layers from `top` to `bottom` ohm-m, evenly in log resistivity, boundaries from 2 to 200 m
// evenly in log depth.
Earth sixteenLayers(const char* name, double top, double bottom) {
  Earth earth{name, {}, {}, 40.0f};
  double depth = 0.0;
  for (int k = 0; k < kSixteen; ++k) {
    earth.rho.push_back(static_cast<float>(top * std::pow(bottom / top, k / (kSixteen - 1.0))));
    if (k + 1 == kSixteen) break;
    const double boundary = 2.0 * std::pow(100.0, k / (kSixteen - 2.0));
    earth.thickness.push_back(static_cast<float>(boundary - depth));
    depth = boundary;
  }
  return earth;
}

// `layers` layers whose log10 resistivity swings by 1 around 2 (100 ohm-m) in `waves` sine waves down
// the stack, boundaries from 1 to 400 m evenly in log depth (like the smooth earths of
// tests/forward/layered_decay_reference.h).
Earth smoothLayers(const char* name, int layers, double waves) {
  Earth earth{name, {}, {}, 50.0f};
  double depth = 0.0;
  for (int k = 0; k < layers; ++k) {
    earth.rho.push_back(static_cast<float>(100.0 * std::pow(10.0, std::sin(2.0 * std::numbers::pi * waves * k / (layers - 1.0)))));
    if (k + 1 == layers) break;
    const double boundary = std::pow(400.0, k / (layers - 2.0));
    earth.thickness.push_back(static_cast<float>(boundary - depth));
    depth = boundary;
  }
  return earth;
}

const std::vector<Earth>& earths() {
  static const std::vector<Earth> list = {
      {"thin_conductor_on_1000", {10.0f, 1000.0f}, {2.0f}, 40.0f},
      {"rising_30_300_3000", {30.0f, 300.0f, 3000.0f}, {20.0f, 60.0f}, 100.0f},
      sixteenLayers("rising_16_layers", 5.0, 2000.0),
      {"falling_3000_300_30", {3000.0f, 300.0f, 30.0f}, {20.0f, 60.0f}, 100.0f},
      sixteenLayers("falling_16_layers", 2000.0, 5.0),
      {"thin_conductor_on_1e5", {2.0f, 1e5f}, {0.5f}, 40.0f},
      smoothLayers("smooth_30_layers", 30, 1.5),
      smoothLayers("smooth_60_layers", 60, 2.0),
      smoothLayers("smooth_100_layers", 100, 2.5),
  };
  return list;
}

SoundingRecord soundingOf(const Earth& earth, bool coincident, bool systemResponse) {
  SoundingRecord s = testing_support::makeTemSounding(
      {coincident ? kCoincidentLoopTEM : kCentralLoopTEM, testing_support::logGates(1e-3, 10.0, 20), earth.rho,
       earth.thickness, coincident ? kCoincidentLoop : earth.centralLoop});
  if (systemResponse) {
    const int n = testing_support::kRiseAndDecaySamples;
    s.NumSystem = n;
    s.SYSTEM.allocate(n);
    s.TSYSTEM.allocate(n);
    for (int i = 0; i < n; ++i) {
      const testing_support::ResponseSample sample = testing_support::riseAndDecaySample(i);
      s.TSYSTEM(i + 1) = static_cast<float>(sample.time);
      s.SYSTEM(i + 1) = static_cast<float>(sample.value);
    }
  }
  return s;
}

// One forward run a benchmark iteration; the instructions are counted inside CalcTEM.
void forwardRun(benchmark::State& state, const Earth& earth, bool coincident, bool systemResponse) {
  SoundingRecord sounding = soundingOf(earth, coincident, systemResponse);
  TemStepWorkspace work;
  const testing_support::CollectingContext context;
  for (auto _ : state) {
    work.kernel.kernelEvaluations = 0;
    CalcTEM(sounding, work, context);
    benchmark::DoNotOptimize(sounding.SVOLT(1, 1));
  }
  if (!isTrue(sounding.ResponseValid)) state.SkipWithError("no response");
  state.counters["kernel_calls"] = static_cast<double>(work.kernel.kernelEvaluations);
  state.counters["cosine_frequencies"] = static_cast<double>(work.filterCache.evaluations);
}

// Four iterations, none stopped by the fit, from every parameter 1.5 times the model's; the data are
// the model's own response. The instructions are counted inside InvertLoop.
void heldInversion(benchmark::State& state, const Earth& earth, bool coincident) {
  const testing_support::CollectingContext context;
  SoundingRecord start = soundingOf(earth, coincident, false);
  testing_support::makeReadyForInversion(start, true);
  CalcTEM(start, context);
  for (int i = 1; i <= start.NumPoints; ++i) start.VOLTS(i, 1) = start.SVOLT(i, 1);
  for (int j = 1; j <= start.NumParams; ++j) start.PAR(j) *= 1.5f;
  const InversionTriple triple{1e6f, 0.0f, 4};
  SoundingRecord sounding;
  const InversionSummary summary = invertCopies(state, start, sounding, context, triple);
  if (summary.iterations != triple.iterations) state.SkipWithError("the inversion did not run its iterations");
  state.counters["fit_iterations"] = summary.iterations;
  state.counters["forward_runs"] = summary.forwardRuns;
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}

std::string_view loopName(bool coincident) { return coincident ? "coincident" : "central"; }

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Earth& earth : orva::earths()) {
    for (const bool coincident : {false, true}) {
      for (const bool response : {false, true}) {
        const std::string name = std::string("BM_LandTem/") + earth.name + "/" + std::string(orva::loopName(coincident)) +
                                 (response ? "/system_response" : "");
        benchmark::RegisterBenchmark(name.c_str(), orva::forwardRun, earth, coincident, response)
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  for (const std::size_t e : {std::size_t{0}, std::size_t{1}}) {
    const orva::Earth& earth = orva::earths()[e];
    for (const bool coincident : {false, true}) {
      const std::string name = std::string("BM_LandTemInversion/") + earth.name + "/" + std::string(orva::loopName(coincident));
      benchmark::RegisterBenchmark(name.c_str(), orva::heldInversion, earth, coincident)->Unit(benchmark::kMillisecond);
    }
  }
  return orva::runBenchmarks(argc, argv);
}
