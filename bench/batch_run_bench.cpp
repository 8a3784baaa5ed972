// Start Batch Process's inversion step on 64 soundings made from the example soundings (each
// started from its own perturbed model), run by one worker and by one worker per core in the same
// run. Reported: both times, the speed-up, the cores, and the speed-up wanted: 0.75 times the core
// count (6 on 8 cores).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "base/granted_cores.h"
#include "bench/examples_file.h"
#include "data/settings_common.h"
#include "shell/batch_run.h"
#include "tests/shell/batch_survey.h"

namespace orva {
namespace {

constexpr int kSoundings = 64;

double secondsOfRun(SoundingDatabase& survey, int workers) {
  BatchRunInputs inputs;
  inputs.inverse = 2;  // all soundings
  inputs.layered = {0.98f, 1.0f, 9};
  inputs.method = settingsCommon().Method;
  const auto start = std::chrono::steady_clock::now();
  runBatch(survey, inputs, workers,
           BatchRunHost{[] { return false; }, [](int, int) {}, [](int, std::string_view) {}, [] { return true; }});
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BatchInversion_64Soundings_OneWorkerAgainstAllCores(benchmark::State& state) {
  SoundingDatabase examples;
  if (!testing_support::loadDatabaseFile(examples, ORVA_EXAMPLES_FILE)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  double one = 0.0;
  double all = 0.0;
  for (auto _ : state) {
    SoundingDatabase single;
    SoundingDatabase every;
    if (!testing_support::makeSurvey(single, examples, kSoundings) ||
        !testing_support::makeSurvey(every, examples, kSoundings)) {
      state.SkipWithError("no storage for the survey");
      return;
    }
    one = secondsOfRun(single, 1);
    all = secondsOfRun(every, 0);
    state.SetIterationTime(one + all);
  }
  const int cores = grantedCores();
  state.counters["one_worker_s"] = one;
  state.counters["all_cores_s"] = all;
  state.counters["speedup"] = all > 0.0 ? one / all : 0.0;
  state.counters["cores"] = cores;
  state.counters["speedup_wanted"] = 0.75 * cores;
}
BENCHMARK(BM_BatchInversion_64Soundings_OneWorkerAgainstAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
