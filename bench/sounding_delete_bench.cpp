// Delete Sounding and Remove Soundings on surveys of 10,000 and 100,000 soundings in 500 profiles
// (20 and 200 stations a profile), side by side in one run. Delete: a sounding in the middle of the
// database leaves it and every profile, and every index above it drops by one
// (deleteSoundingEverywhere, as the command does after its question); each iteration deletes one
// more. Remove: five stations from the middle of the open profile (with their working copies)
// leave it, one DropProfileSounding each as the command does over a selection; the profile is put
// back between iterations, outside the time. Target: ten times the soundings costs at most twelve
// times the time, and a delete at 100,000 takes under 50 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/station_map_survey.h"
#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"

namespace orva {
namespace {

constexpr int kProfiles = 500;
constexpr int kDeletions = 50;
constexpr int kRemoved = 5;  // stations of the selection

// The survey of `soundings` in 500 profiles, made once per size for the run.
SoundingDatabase& survey(int soundings) {
  static SoundingDatabase small = bench_support::makeStationSurvey(kProfiles, 10000 / kProfiles);
  static SoundingDatabase large = bench_support::makeStationSurvey(kProfiles, 100000 / kProfiles);
  return soundings == 10000 ? small : large;
}

void DeleteSounding(benchmark::State& state) {
  SoundingDatabase& database = survey(static_cast<int>(state.range(0)));
  stateCommon().OpenProfile = 0;
  stateCommon().OpenSounding = 0;
  for (auto _ : state) {
    int status = 0;
    deleteSoundingEverywhere(database, database.NumSoundings / 2, status);
    if (status != 0) state.SkipWithError("the deletion failed");
  }
  state.counters["soundings_left"] = database.NumSoundings;
}

// Opens the profile afresh over the database soundings given: its positions and working copies.
bool reopen(ProfileRecord& profile, SoundingDatabase& database, const std::vector<std::int32_t>& soundings) {
  FreeProfileArrays(profile);
  profile.SoundingCount = static_cast<std::int32_t>(soundings.size());
  if (AllocProfilePositions(profile) != 0) return false;
  for (std::size_t k = 0; k < soundings.size(); ++k) profile.DatabaseIndex(static_cast<int>(k) + 1) = soundings[k];
  return AllocProfileArrays(profile, database) == 0;
}

void RemoveSoundings(benchmark::State& state) {
  SoundingDatabase& database = survey(static_cast<int>(state.range(0)));
  const int open = kProfiles / 4;  // far from the soundings the deletions took
  stateCommon().OpenProfile = open;
  ProfileRecord& profile = database.Profiles(open);
  std::vector<std::int32_t> soundings;
  for (int k = 1; k <= positionCount(profile); ++k) soundings.push_back(profile.DatabaseIndex(k));
  const int count = static_cast<int>(soundings.size());
  for (auto _ : state) {
    if (!reopen(profile, database, soundings)) state.SkipWithError("the profile could not be opened");
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    for (int removed = 0; removed < kRemoved && status == 0; ++removed) DropProfileSounding(profile, count / 2, status);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (status != 0) state.SkipWithError("a removal failed");
  }
  state.counters["positions"] = count;
  reopen(profile, database, soundings);  // the profile as it was for the next run
  FreeProfileArrays(profile);
  stateCommon().OpenProfile = 0;
}

BENCHMARK(DeleteSounding)->Arg(10000)->Arg(100000)->Iterations(kDeletions)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveSoundings)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
