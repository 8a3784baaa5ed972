// CalcTEM for a 100 m central loop and 20 gates from 1 us to 10 ms, on a half-space, 3 and 9
// layers, without and with a 30 us turn-off ramp; beside the time, the layered-earth kernel
// evaluations per run (each a recursion through the layers) and the Hankel transforms (one per
// abscissa of the cosine filter that the step response reads). The half-space needs none: its
// response is in closed form. bench/tem_vs_empymod.py times empymod on the same loop and gates, and
// reads the responses themselves (--print_responses) to check them and report their accuracy.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/response_line.h"
#include "bench/run_benchmarks.h"
#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_tem.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

struct Model {
  std::vector<float> rho;        // ohm-m
  std::vector<float> thickness;  // m
};

const Model kHalfSpace{{100.0f}, {}};
const Model kThreeLayers{{100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}};
const Model kNineLayers{{50.0f, 200.0f, 10.0f, 500.0f, 5.0f, 100.0f, 20.0f, 300.0f, 8.0f},
                        {10.0f, 20.0f, 30.0f, 40.0f, 60.0f, 80.0f, 100.0f, 150.0f}};

// The benchmarks' names (after BM_CalcTEM_CentralLoop/), models and turn-off ramps (us).
struct Case {
  const char* name;
  const Model* model;
  float ramp;
};
const Case kCases[] = {{"half_space", &kHalfSpace, 0.0f},       {"3_layers", &kThreeLayers, 0.0f},
                       {"9_layers", &kNineLayers, 0.0f},        {"half_space_ramp", &kHalfSpace, 30.0f},
                       {"3_layers_ramp", &kThreeLayers, 30.0f}, {"9_layers_ramp", &kNineLayers, 30.0f}};

SoundingRecord benchSounding(const Case& c) {
  SoundingRecord sounding = testing_support::makeTemSounding(
      {kCentralLoopTEM, testing_support::logGates(1e-3, 10.0, 20), c.model->rho, c.model->thickness, 100.0f});
  sounding.RAMP(1) = c.ramp;
  return sounding;
}

void runCalcTem(benchmark::State& state, const Case& c) {
  SoundingRecord sounding = benchSounding(c);
  TemStepWorkspace work;
  const testing_support::CollectingContext context;
  long kernels = 0;
  long transforms = 0;
  for (auto _ : state) {
    work.kernel.kernelEvaluations = 0;
    CalcTEM(sounding, work, context);
    kernels = work.kernel.kernelEvaluations;
    transforms = work.filterCache.evaluations;
    benchmark::DoNotOptimize(sounding.SVOLT(1, 1));
  }
  state.counters["kernel_calls"] = static_cast<double>(kernels);
  state.counters["hankel_transforms"] = static_cast<double>(transforms);
}

// Each case's values (nV/(A m^2)).
void printResponses() {
  const testing_support::CollectingContext context;
  for (const Case& c : kCases) {
    SoundingRecord sounding = benchSounding(c);
    TemStepWorkspace work;
    CalcTEM(sounding, work, context);
    bench_support::printResponseLine(c.name, sounding);
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  for (const orva::Case& c : orva::kCases) {
    benchmark::RegisterBenchmark((std::string("BM_CalcTEM_CentralLoop/") + c.name).c_str(), orva::runCalcTem, c);
  }
  return orva::runBenchmarks(argc, argv, orva::printResponses);
}
