// CalcTEM for a 100 m central loop and 20 gates from 1 us to 10 ms, on a half-space, 3 and 9
// layers, without and with a 30 us turn-off ramp; beside the time, the layered-earth kernel
// evaluations per run (each a recursion through the layers) and the Hankel transforms (one per
// abscissa of the cosine filter that the step response reads). The half-space needs none: its
// response is in closed form. bench/tem_vs_empymod.py times empymod on the same loop and gates, and
// reads the responses themselves (--print_responses) to report their accuracy.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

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

SoundingRecord benchSounding(const Model& model) {
  return testing_support::makeTemSounding(
      {kCentralLoopTEM, testing_support::logGates(1e-3, 10.0, 20), model.rho, model.thickness, 100.0f});
}

void runCalcTem(benchmark::State& state, const Model& model, float rampMicroseconds) {
  SoundingRecord sounding = benchSounding(model);
  sounding.RAMP(1) = rampMicroseconds;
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

void BM_CalcTEM_CentralLoop(benchmark::State& state, const Model* model, float ramp) { runCalcTem(state, *model, ramp); }
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, half_space, &kHalfSpace, 0.0f);
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, 3_layers, &kThreeLayers, 0.0f);
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, 9_layers, &kNineLayers, 0.0f);
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, half_space_ramp, &kHalfSpace, 30.0f);
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, 3_layers_ramp, &kThreeLayers, 30.0f);
BENCHMARK_CAPTURE(BM_CalcTEM_CentralLoop, 9_layers_ramp, &kNineLayers, 30.0f);

// Each model's name and its 20 values (nV/(A m^2)), one line each.
void printResponses() {
  const testing_support::CollectingContext context;
  for (const auto& [name, model] : {std::pair{"half_space", &kHalfSpace}, std::pair{"3_layers", &kThreeLayers},
                                    std::pair{"9_layers", &kNineLayers}}) {
    SoundingRecord sounding = benchSounding(*model);
    CalcTEM(sounding, context);
    std::printf("%s", name);
    for (int i = 1; i <= sounding.NumPoints; ++i) std::printf(" %.9g", double{sounding.SVOLT(i, 1)});
    std::printf("\n");
  }
}

}  // namespace
}  // namespace orva

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--print_responses") {
    orva::printResponses();
    return 0;
  }
  return orva::runBenchmarks(argc, argv);
}
