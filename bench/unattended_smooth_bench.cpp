// The unattended SMOOTH of a line of 12 or 1000 coincident-loop TEM soundings (the example
// database's MET soundings in turn, tests/shell/tem_line_survey.h), run by the real program on every
// core granted and on one core (its process bound to the first core it may use) in the same run.
// Reported: both times, the speed-up, the cores granted, the speed-up wanted (0.7 times those
// cores) and whether the two database files are the same byte for byte; the all-cores run's log is
// printed without its per-sounding lines.

#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "base/granted_cores.h"
#include "bench/examples_file.h"
#include "bench/program_file.h"
#include "tests/shell/tem_line_survey.h"
#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSmooth = "SMOOTH,20,3,120,25";

// The program's unattended SMOOTH on the database file of the folder; oneCore: bound to one core.
// Seconds of wall time; negative when the program failed.
double secondsOfRun(const fs::path& folder, const std::string& databaseFile, bool oneCore) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (oneCore) {
      cpu_set_t allowed;
      CPU_ZERO(&allowed);
      sched_getaffinity(0, sizeof(allowed), &allowed);
      int first = 0;
      while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed)) ++first;
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(first, &one);
      sched_setaffinity(0, sizeof(one), &one);
    }
    fs::current_path(folder);
    setenv("HOME", folder.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME"}) unsetenv(name);
    std::FILE* errors = std::fopen("errors.txt", "w");
    if (errors != nullptr) dup2(fileno(errors), STDERR_FILENO);
    std::string program = ORVA_PROGRAM_FILE;
    std::string database = databaseFile;
    std::string smooth = kSmooth;
    std::string exit = "EXIT";
    char* argv[] = {program.data(), database.data(), smooth.data(), exit.data(), nullptr};
    execv(argv[0], argv);
    std::_Exit(127);
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0 ? seconds : -1.0;
}

// The log without its per-sounding lines (those begin with two blanks).
void printLog(const fs::path& file) {
  std::istringstream lines(testing_support::fileContent(file));
  int soundings = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  ")) {
      if (++soundings <= 3) std::cout << line << "\n";
      continue;
    }
    std::cout << line << "\n";
  }
  std::cout << "(" << soundings << " sounding lines)\n";
}

void BM_UnattendedSmooth_OneCoreAgainstAllCores(benchmark::State& state) {
  const int soundings = static_cast<int>(state.range(0));
  const std::string name = "LINE" + std::to_string(soundings);
  const std::string file = name + ".OVP";
  SoundingDatabase examples;
  SoundingDatabase line;
  if (!testing_support::loadDatabaseFile(examples, ORVA_EXAMPLES_FILE) ||
      !testing_support::makeTemLine(line, examples, soundings, name)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  const fs::path top = fs::temp_directory_path() / ("orva_unattended_bench_" + std::to_string(getpid()));
  const fs::path one = top / "one";
  const fs::path all = top / "all";
  for (const fs::path& folder : {one, all}) {
    fs::create_directories(folder);
    if (!testing_support::writeDatabaseFile(line, folder)) {
      state.SkipWithError("the database cannot be written");
      return;
    }
  }
  double oneCore = 0.0;
  double allCores = 0.0;
  for (auto _ : state) {
    oneCore = secondsOfRun(one, file, true);
    allCores = secondsOfRun(all, file, false);
    state.SetIterationTime(oneCore + allCores);
  }
  const bool same = testing_support::fileContent(one / file) == testing_support::fileContent(all / file);
  if (oneCore < 0.0 || allCores < 0.0) {
    state.SkipWithError("the program failed");
  } else if (!same) {
    state.SkipWithError("the runs on one core and on all cores wrote different database files");
  }
  // The cores the run may use, as the program counts them for its workers (an affinity mask or a
  // CPU quota grants fewer than the machine has).
  const int cores = grantedCores();
  state.counters["one_core_s"] = oneCore;
  state.counters["all_cores_s"] = allCores;
  state.counters["speedup"] = allCores > 0.0 ? oneCore / allCores : 0.0;
  state.counters["cores"] = static_cast<double>(cores);
  state.counters["speedup_wanted"] = 0.7 * static_cast<double>(cores);
  state.counters["same_bytes"] = same ? 1 : 0;
  printLog(all / (name + ".LOG"));
  fs::remove_all(top);
}
// The line of 12 shows the program's start and end beside its work, and is quick enough for the
// test that runs this bench under a mask of two cores (tests/shell/unattended_smooth_bench_cores.py).
BENCHMARK(BM_UnattendedSmooth_OneCoreAgainstAllCores)
    ->Arg(12)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orva
