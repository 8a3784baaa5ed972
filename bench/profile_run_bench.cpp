// Multiple Iterations over a profile, run by one worker on one thread and by one worker per core in the same
// run: a generated profile of 64 land TEM soundings and one of 256 DC soundings, made from the
// example soundings of each kind (each started from its own perturbed model). Reported per profile:
// both times, the speed-up, whether the positions are the same bit for bit, the cores and the
// speed-up wanted: 0.75 times the core count (6 on 8 cores).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "base/all_cores.h"
#include "base/granted_cores.h"
#include "bench/examples_file.h"
#include "data/data_type.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "shell/profile_run.h"
#include "tests/shell/batch_survey.h"

namespace orva {
namespace {

// The example soundings of one kind: land TEM (tem) or DC.
bool examplesOfKind(SoundingDatabase& kind, SoundingDatabase& examples, bool tem) {
  if (allocateProfileStorage(kind) != 0) return false;
  for (int j = 1; j <= examples.NumSoundings; ++j) {
    const bool isTem = examples.Soundings(j).DataType.view().find("TEM") != std::string_view::npos;
    if (isTem != tem) continue;
    int status = 0;
    GrowDatabase(kind, 1, status);
    const int k = kind.NumSoundings;
    if (status != 0 || CopySounding(kind.Soundings(k), kind.Twins(k), examples.Soundings(j),
                                    examples.Twins(j)) != 0) {
      return false;
    }
    for (int f = 1; f <= 2; ++f) {
      kind.DataFrames(f, k) = examples.DataFrames(f, j);
      kind.ModelFrames(f, k) = examples.ModelFrames(f, j);
    }
  }
  return kind.NumSoundings > 0;
}

// One profile over every sounding of the survey, its working copies made.
ProfileRecord* profileOverAll(SoundingDatabase& survey) {
  survey.NumProfiles = 1;
  ProfileRecord& p = survey.Profiles(1);
  p = ProfileRecord{};
  p.ProfileName.assign("LINE");
  p.SoundingCount = survey.NumSoundings;
  if (AllocProfilePositions(p) != 0) return nullptr;
  for (int i = 1; i <= p.SoundingCount; ++i) {
    p.DatabaseIndex(i) = i;
    p.Distance(i) = 10.0f * static_cast<float>(i);
    p.SoundingNames(i) = survey.SoundingNames(i);
  }
  return AllocProfileArrays(p, survey) == 0 ? &p : nullptr;
}

double secondsOfRun(SoundingDatabase& survey, ProfileRecord& profile, int workers) {
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::MultipleIterations;
  inputs.layered = {0.98f, 1.0f, 9};
  inputs.method = settingsCommon().Method;
  inputs.resetRanges = true;
  inputs.copyFrames = true;
  const auto start = std::chrono::steady_clock::now();
  runProfile(survey, profile, inputs, workers,
             ProfileRunHost{[] { return false; }, [](int, std::string_view) {}, [](int) {}});
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void profileRun(benchmark::State& state, bool tem, int count) {
  SoundingDatabase examples;
  SoundingDatabase kind;
  if (!testing_support::loadDatabaseFile(examples, ORVA_EXAMPLES_FILE) || !examplesOfKind(kind, examples, tem)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  double one = 0.0;
  double all = 0.0;
  bool same = true;
  for (auto _ : state) {
    SoundingDatabase single;
    SoundingDatabase every;
    if (!testing_support::makeSurvey(single, kind, count) || !testing_support::makeSurvey(every, kind, count)) {
      state.SkipWithError("no storage for the survey");
      return;
    }
    ProfileRecord* singleProfile = profileOverAll(single);
    ProfileRecord* everyProfile = profileOverAll(every);
    if (singleProfile == nullptr || everyProfile == nullptr) {
      state.SkipWithError("no storage for the profile");
      return;
    }
    withCores(1, [&] { one = secondsOfRun(single, *singleProfile, 1); });  // one thread, no parallel pieces
    all = secondsOfRun(every, *everyProfile, 0);
    for (int k = 1; k <= count; ++k) {
      same = same && testing_support::pairBits(singleProfile->SoundingCopies(k), singleProfile->TwinCopies(k)) ==
                         testing_support::pairBits(everyProfile->SoundingCopies(k), everyProfile->TwinCopies(k));
    }
    state.SetIterationTime(one + all);
  }
  const int cores = grantedCores();
  state.counters["one_worker_s"] = one;
  state.counters["all_cores_s"] = all;
  state.counters["speedup"] = all > 0.0 ? one / all : 0.0;
  state.counters["bit_for_bit"] = same ? 1 : 0;
  state.counters["cores"] = cores;
  state.counters["speedup_wanted"] = 0.75 * cores;
}

void BM_ProfileMultipleIterations_64LandTem_OneWorkerAgainstAllCores(benchmark::State& state) {
  profileRun(state, true, 64);
}
void BM_ProfileMultipleIterations_256Dc_OneWorkerAgainstAllCores(benchmark::State& state) {
  profileRun(state, false, 256);
}
BENCHMARK(BM_ProfileMultipleIterations_64LandTem_OneWorkerAgainstAllCores)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileMultipleIterations_256Dc_OneWorkerAgainstAllCores)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
