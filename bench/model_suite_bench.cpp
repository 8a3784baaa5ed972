// The model suite's members on one thread and on every core in the same run: a 60-member land TEM
// suite of MET1's fitted model (example database) over 31 generated times, varying the second
// layer's resistivity, and a 40-member marine FEM frequency-contour suite over the reference
// survey. The one-thread run is the members' runner with one worker inside an arena of one core,
// so that the solvers' own parallel pieces run in turn too. Reported: both times and their
// phases (the preparation on the caller's thread, then the members' run with its commits), the
// speed-up, whether the responses are the same bits, the speed-up wanted (0.75 x cores); and for
// the contoured section its first drawing (the grid made) beside an expose (the grid and its
// contour lines kept) of each display type, which must stay under 16 ms, and for the types with
// lines an expose that traces them again (as before they were kept). Beside them, the machine's
// ceiling: members that only compute (no allocation, nothing shared), as many and about as long as
// the land TEM suite's, on the same runner.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "base/all_cores.h"
#include "base/ordered_run.h"
#include "bench/section_window.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "suite/suite_computation.h"
#include "suite/suite_plot.h"
#include "tests/shell/batch_survey.h"
#include "tests/suite/suite_soundings.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"

namespace orva {
namespace {

constexpr int kMet1 = 4;

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sets the suite of the sounding up with `members` values from first to last (logarithmic).
void setUpSuite(const SoundingRecord& sounding, int kind, int members, float first, float last) {
  std::vector<float> values;
  for (int m = 0; m < members; ++m) {
    const float t = static_cast<float>(m) / static_cast<float>(members - 1);
    values.push_back(first * std::pow(last / first, t));
  }
  testing_support::startSuite(sounding, kind, values);
}

// The processor seconds of every thread of the process so far.
double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The seconds of the two phases of a suite's computation.
struct Phases {
  double prepare = 0.0;  // prepareSuite on the caller's thread
  double members = 0.0;  // the members on the workers, committed in order
  double membersProcessor = 0.0;  // the processor seconds of the members' phase, all threads
  double total() const { return prepare + members; }
};

// Computes the suite set up last on the workers; its responses and the seconds taken.
std::vector<float> computed(SoundingRecord& open, int workers, Phases& time) {
  auto start = std::chrono::steady_clock::now();
  std::vector<float> none;
  if (!prepareSuite(suiteState(), open)) return none;
  time.prepare = seconds(start);
  start = std::chrono::steady_clock::now();
  const double processorStart = processorSeconds();
  const auto noStop = [] { return false; };
  const auto nothing = [](int) {};
  computeSuiteMembers(suiteState(), workers, SuiteRunHooks{noStop, nothing});
  time.members = seconds(start);
  time.membersProcessor = processorSeconds() - processorStart;
  return suiteState().SuiteResponse;
}

// The suite on one thread: one worker, and one core for the solvers' parallel pieces.
std::vector<float> computedOnOneThread(SoundingRecord& open, Phases& time) {
  std::vector<float> response;
  withCores(1, [&] { response = computed(open, 1, time); });
  return response;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return !a.empty() && a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void report(benchmark::State& state, const Phases& one, const Phases& all, bool equal) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  state.counters["one_thread_s"] = one.total();
  state.counters["all_cores_s"] = all.total();
  state.counters["one_thread_prepare_ms"] = 1000.0 * one.prepare;
  state.counters["one_thread_members_ms"] = 1000.0 * one.members;
  state.counters["all_cores_prepare_ms"] = 1000.0 * all.prepare;
  state.counters["all_cores_members_ms"] = 1000.0 * all.members;
  // The processor time of the members on every core against one thread's: the work the pool adds;
  // and the cores the run kept busy on average (fewer than the workers on a loaded machine).
  state.counters["all_cores_members_processor_ms"] = 1000.0 * all.membersProcessor;
  state.counters["one_thread_members_processor_ms"] = 1000.0 * one.membersProcessor;
  state.counters["all_cores_busy_cores"] = all.members > 0.0 ? all.membersProcessor / all.members : 0.0;
  state.counters["speedup"] = all.total() > 0.0 ? one.total() / all.total() : 0.0;
  state.counters["bit_equal"] = equal ? 1.0 : 0.0;
  state.counters["cores"] = cores;
  state.counters["speedup_wanted"] = 0.75 * cores;
}

void BM_ModelSuite_LandTem60Members_OneWorkerAgainstAllCores(benchmark::State& state) {
  SoundingDatabase examples;
  if (!testing_support::loadDatabaseFile(examples, ORVA_EXAMPLES_FILE) || examples.NumSoundings < kMet1) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  SoundingRecord met1 = examples.Soundings(kMet1);
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  settings.IAbscissa = 2;
  settings.NAbscissa = 31;
  settings.AbStart = met1.TIME(1, 1);
  settings.AbEnd = met1.TIME(met1.NumPoints, 1);
  Phases one;
  Phases all;
  bool equal = false;
  for (auto _ : state) {
    setUpSuite(met1, kVaryLayerResistivity, 60, 1.0f, 1000.0f);
    const std::vector<float> single = computedOnOneThread(met1, one);
    setUpSuite(met1, kVaryLayerResistivity, 60, 1.0f, 1000.0f);
    const std::vector<float> every = computed(met1, 0, all);
    equal = sameBits(single, every);
    state.SetIterationTime(one.total() + all.total());
  }
  report(state, one, all, equal);
}
BENCHMARK(BM_ModelSuite_LandTem60Members_OneWorkerAgainstAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);

// A member that only computes: about as long as a land TEM member of the suite above.
double computeBoundMember(int k) {
  double sum = 0.0;
  const double x = 1.0 + 1e-3 * k;
  for (int i = 0; i < 20000; ++i) sum += std::sin(x * i) * std::exp(-1e-5 * i);
  return sum;
}

// The compute-bound members on the runner; their sums, one cache line apart.
std::vector<double> computeBoundRun(int members, int workers, Phases& time) {
  constexpr std::size_t kStride = 8;
  std::vector<double> sums(static_cast<std::size_t>(members) * kStride);
  const auto start = std::chrono::steady_clock::now();
  const double processorStart = processorSeconds();
  const auto task = [&](int k, const std::atomic<bool>&) {
    sums[static_cast<std::size_t>(k - 1) * kStride] = computeBoundMember(k);
  };
  runInTaskOrder(members, workers,
                 OrderedRunHost{task, [] { return false; }, [](int, bool) { return true; }, [] { return true; }});
  time.members = seconds(start);
  time.membersProcessor = processorSeconds() - processorStart;
  return sums;
}

void BM_ComputeBoundMembers60_OneWorkerAgainstAllCores(benchmark::State& state) {
  Phases one;
  Phases all;
  bool equal = false;
  for (auto _ : state) {
    std::vector<double> single;
    withCores(1, [&] { single = computeBoundRun(60, 1, one); });
    const std::vector<double> every = computeBoundRun(60, 0, all);
    equal = single == every;
    state.SetIterationTime(one.total() + all.total());
  }
  report(state, one, all, equal);
}
BENCHMARK(BM_ComputeBoundMembers60_OneWorkerAgainstAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ModelSuite_MarineFemContours40Members_OneWorkerAgainstAllCores(benchmark::State& state) {
  SoundingRecord survey = testing_support::suiteFemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = true;
  settings.IAbscissa = 1;
  Phases one;
  Phases all;
  bool equal = false;
  for (auto _ : state) {
    setUpSuite(survey, 5, 40, 0.01f, 10.0f);
    const std::vector<float> single = computedOnOneThread(survey, one);
    setUpSuite(survey, 5, 40, 0.01f, 10.0f);
    const std::vector<float> every = computed(survey, 0, all);
    equal = sameBits(single, every);
    state.SetIterationTime(one.total() + all.total());
  }
  // The section drawn into a window of 800 x 640 pixels: first with the grid made (colour fill, the
  // window's first display type), then an expose of each display type (the best of twenty).
  openSectionWindow(800, 640);
  WindowChoose(0);
  SuiteState& suite = suiteState();
  suite.contour.dataLow = suite.ranges.dataLow[0];
  suite.contour.dataHigh = suite.ranges.dataHigh[0];
  suite.contour.displayType = 4;
  ScaleSuiteFrames();
  SoundingRecord none;
  SmoothTwin noTwin;
  auto start = std::chrono::steady_clock::now();
  PlotSuite(none, noTwin);
  const double firstDrawing = seconds(start);
  report(state, one, all, equal);
  state.counters["first_drawing_ms"] = 1000.0 * firstDrawing;
  // The best of twenty exposes; with retrace, the kept contour lines are forgotten before each, so
  // the lines are followed through the grid again as every expose did before they were kept.
  const auto bestExpose = [&](bool retrace) {
    double best = 1e30;
    for (int turn = 0; turn < 20; ++turn) {
      if (retrace) suite.contourGrid.linesFor = SuiteContourLinesKey{};
      start = std::chrono::steady_clock::now();
      PlotSuite(none, noTwin);
      best = std::min(best, seconds(start));
    }
    return 1000.0 * best;
  };
  for (int type = 1; type <= 5; ++type) {
    suite.contour.displayType = type;
    state.counters["expose_type" + std::to_string(type) + "_ms"] = bestExpose(false);
    if (type % 2 == 1) state.counters["expose_type" + std::to_string(type) + "_lines_retraced_ms"] = bestExpose(true);
  }
  state.counters["grids_made"] = suite.contourGrid.computed;
  state.counters["line_tracings"] = suite.contourGrid.traced;
}
BENCHMARK(BM_ModelSuite_MarineFemContours40Members_OneWorkerAgainstAllCores)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
