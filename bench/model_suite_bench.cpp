// The model suite's members on one thread and on every core in the same run: a 60-member land TEM
// suite of MET1's fitted model (example database) over 31 generated times, varying the second
// layer's resistivity, and a 40-member marine FEM frequency-contour suite over the reference
// survey. The one-thread run is the members' runner with one worker (the caller's thread) inside
// an arena of one core, so that the solvers' own parallel pieces run in turn too. Each benchmark makes 15 pairs of runs,
// one-thread and all-cores one after the other, taking turns at going first, and reports for both
// the median and the best time, the median of each phase (the preparation on the caller's thread,
// then the members' run with its commits), the processor time and page faults of the members'
// phase, the speed-up of the medians and of the bests, whether the responses are the same bits,
// and the speed-up wanted (0.75 x cores). For the contoured section: its first drawing (the grid
// made) beside an expose (the grid and its contour lines kept) of each display type, which must
// stay under 16 ms, and for the types with lines an expose that traces them again (as before they
// were kept). Beside them, the machine's ceiling: members that only compute (no allocation,
// nothing shared) on the same runner as the suite's (the caller's thread one of the workers), as
// many as the land TEM suite's, as short as its members and long enough (about 90 ms on one
// thread) to show what the cores give at all; and the same members on oneTBB's parallel_for, a
// ceiling that owes nothing to the suite's runner. The runner's own costs: how often the caller's
// thread slept in the members' phase (each sleep a wake-up), and, on the compute-only members, when each
// worker began its first member (the caller's thread at once, the parked threads at their
// wake-ups), the tail (the last worker's end after the first one's) and the time after the last
// member's end.
//
// Run: build/bench/bench/model_suite_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <sys/resource.h>  // getrusage

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/all_cores.h"
#include "base/granted_cores.h"
#include "base/ordered_run.h"
#include "bench/examples_file.h"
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

// The page faults of every thread of the process so far (those served without reading a file).
long pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// How often the calling thread went to sleep so far (waits for another thread).
long sleepsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// One run of a suite's computation: the seconds of its two phases, the processor seconds and the
// page faults of its members' phase.
struct Phases {
  double prepare = 0.0;  // prepareSuite on the caller's thread
  double members = 0.0;  // the members on the workers, committed in order
  double membersProcessor = 0.0;  // all threads
  double membersFaults = 0.0;
  double callerSleeps = 0.0;  // of the caller's thread in the members' phase: each one a wake-up
  // Where the members' tasks can be watched (the compute-only members): when each worker began its
  // first task, earliest first, and when the last worker ended against the first one to run out of
  // tasks (the tail), all from the start of the members' phase; and how long the run took after
  // the last task's end (the last commits, the workers' return).
  std::vector<double> workerStarts;
  double tail = 0.0;
  double finish = 0.0;
  double total() const { return prepare + members; }
};

// Starts the clocks of the members' phase; done() reads them into the run's phases.
class MembersClock {
 public:
  MembersClock()
      : start_(std::chrono::steady_clock::now()), processor_(processorSeconds()), faults_(pageFaults()),
        sleeps_(sleepsOfThisThread()) {}
  void done(Phases& time) const {
    time.members = seconds(start_);
    time.membersProcessor = processorSeconds() - processor_;
    time.membersFaults = static_cast<double>(pageFaults() - faults_);
    time.callerSleeps = static_cast<double>(sleepsOfThisThread() - sleeps_);
  }
  double secondsSoFar() const { return seconds(start_); }

 private:
  std::chrono::steady_clock::time_point start_;
  double processor_;
  long faults_;
  long sleeps_;
};

// Computes the suite set up last on the workers; its responses and the seconds taken.
std::vector<float> computed(SoundingRecord& open, int workers, Phases& time) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<float> none;
  if (!prepareSuite(suiteState(), open)) return none;
  time.prepare = seconds(start);
  const MembersClock clock;
  const auto noStop = [] { return false; };
  const auto nothing = [](int) {};
  computeSuiteMembers(suiteState(), workers, SuiteRunHooks{noStop, nothing});
  clock.done(time);
  return suiteState().SuiteResponse;
}

// The suite on one thread: one worker, and one core for the solvers' parallel pieces.
std::vector<float> computedOnOneThread(SoundingRecord& open, Phases& time) {
  std::vector<float> response;
  withCores(1, [&] { response = computed(open, 1, time); });
  return response;
}

template <typename Value>
bool sameBits(const std::vector<Value>& a, const std::vector<Value>& b) {
  return !a.empty() && a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0;
}

// The runs of a benchmark, one pair per iteration: the one-thread run and the all-cores run one
// after the other, the first of the pair taking turns, so that a change of the machine's load
// between them hits both alike.
class RunPairs {
 public:
  // oneThread and allCores each make one run, filling its phases and returning its results.
  template <typename OneThread, typename AllCores>
  void add(OneThread oneThread, AllCores allCores) {
    Phases one;
    Phases all;
    decltype(oneThread(one)) single;
    decltype(allCores(all)) every;
    if (one_.size() % 2 == 0) {
      single = oneThread(one);
      every = allCores(all);
    } else {
      every = allCores(all);
      single = oneThread(one);
    }
    equal_ = equal_ && sameBits(single, every);
    one_.push_back(one);
    all_.push_back(all);
  }
  double lastSeconds() const { return one_.back().total() + all_.back().total(); }

  // The median and the best of each figure over the pairs, and the speed-ups of both.
  void report(benchmark::State& state) const {
    const int cores = grantedCores();
    const auto put = [&](const std::string& name, double (*of)(const Phases&), double scale) {
      state.counters["one_thread_" + name] = scale * median(one_, of);
      state.counters["all_cores_" + name] = scale * median(all_, of);
    };
    put("median_ms", [](const Phases& p) { return p.total(); }, 1000.0);
    put("prepare_median_ms", [](const Phases& p) { return p.prepare; }, 1000.0);
    put("members_median_ms", [](const Phases& p) { return p.members; }, 1000.0);
    // The processor time of the members on every core against one thread's: the work the pool
    // adds; and the page faults of the members' phase.
    put("members_processor_median_ms", [](const Phases& p) { return p.membersProcessor; }, 1000.0);
    put("members_page_faults_median", [](const Phases& p) { return p.membersFaults; }, 1.0);
    put("members_caller_sleeps_median", [](const Phases& p) { return p.callerSleeps; }, 1.0);
    const double oneBest = best(one_);
    const double allBest = best(all_);
    const double oneMedian = median(one_, [](const Phases& p) { return p.total(); });
    const double allMedian = median(all_, [](const Phases& p) { return p.total(); });
    state.counters["one_thread_best_ms"] = 1000.0 * oneBest;
    state.counters["all_cores_best_ms"] = 1000.0 * allBest;
    // The cores the all-cores run kept busy (fewer than the workers on a loaded machine).
    state.counters["all_cores_busy_cores_median"] =
        median(all_, [](const Phases& p) { return p.members > 0.0 ? p.membersProcessor / p.members : 0.0; });
    state.counters["speedup_median"] = allMedian > 0.0 ? oneMedian / allMedian : 0.0;
    state.counters["speedup_best"] = allBest > 0.0 ? oneBest / allBest : 0.0;
    state.counters["pairs"] = static_cast<double>(one_.size());
    state.counters["bit_equal"] = equal_ && !one_.empty() ? 1.0 : 0.0;
    state.counters["cores"] = cores;
    state.counters["speedup_wanted"] = 0.75 * cores;
    reportWorkers(state);
  }

 private:
  // Where the workers were watched: the median start of the one-thread run's worker and of each
  // worker of the all-cores runs (the first to start, the second, ...), the median tail and the
  // median time after the last task's end.
  void reportWorkers(benchmark::State& state) const {
    if (all_.empty() || all_.front().workerStarts.empty()) return;
    state.counters["one_thread_worker_start_median_us"] =
        1e6 * median(one_, [](const Phases& p) { return p.workerStarts.empty() ? 0.0 : p.workerStarts.front(); });
    std::size_t workers = all_.front().workerStarts.size();
    for (const Phases& p : all_) workers = std::min(workers, p.workerStarts.size());
    for (std::size_t w = 0; w < workers; ++w) {
      std::vector<double> starts;
      for (const Phases& p : all_) starts.push_back(p.workerStarts[w]);
      state.counters["all_cores_worker" + std::to_string(w + 1) + "_start_median_us"] = 1e6 * middleOf(starts);
    }
    state.counters["all_cores_tail_median_us"] = 1e6 * median(all_, [](const Phases& p) { return p.tail; });
    state.counters["one_thread_finish_median_us"] = 1e6 * median(one_, [](const Phases& p) { return p.finish; });
    state.counters["all_cores_finish_median_us"] = 1e6 * median(all_, [](const Phases& p) { return p.finish; });
  }

  static double middleOf(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }
  static double median(const std::vector<Phases>& runs, double (*of)(const Phases&)) {
    if (runs.empty()) return 0.0;
    std::vector<double> values;
    for (const Phases& p : runs) values.push_back(of(p));
    return middleOf(std::move(values));
  }
  static double best(const std::vector<Phases>& runs) {
    double shortest = runs.empty() ? 0.0 : runs.front().total();
    for (const Phases& p : runs) shortest = std::min(shortest, p.total());
    return shortest;
  }

  std::vector<Phases> one_;
  std::vector<Phases> all_;
  bool equal_ = true;
};

// The pairs each benchmark makes: enough for a median that a passing burst of load does not move.
constexpr int kPairs = 15;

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
  RunPairs pairs;
  const auto runOn = [&met1](int workers) {
    return [&met1, workers](Phases& time) {
      setUpSuite(met1, kVaryLayerResistivity, 60, 1.0f, 1000.0f);
      return workers == 1 ? computedOnOneThread(met1, time) : computed(met1, workers, time);
    };
  };
  for (auto _ : state) {
    pairs.add(runOn(1), runOn(0));
    state.SetIterationTime(pairs.lastSeconds());
  }
  pairs.report(state);
}
BENCHMARK(BM_ModelSuite_LandTem60Members_OneWorkerAgainstAllCores)
    ->UseManualTime()
    ->Iterations(kPairs)
    ->Unit(benchmark::kMillisecond);

// A member that only computes: `steps` terms of a sum (20000: about as long as a land TEM member
// of the suite above).
double computeBoundMember(int k, int steps) {
  double sum = 0.0;
  const double x = 1.0 + 1e-3 * k;
  for (int i = 0; i < steps; ++i) sum += std::sin(x * i) * std::exp(-1e-5 * i);
  return sum;
}

// A compute-bound member's sum, the worker that made it and when (from the start of the run), on
// a cache line of its own.
struct alignas(64) ComputedMember {
  double sum = 0.0;
  std::thread::id worker;
  double start = 0.0;
  double end = 0.0;
};

// Each worker's first start, earliest first, and the tail: the last worker's end after the end of
// the first to run out of tasks.
void watchWorkers(const std::vector<ComputedMember>& members, Phases& time) {
  std::map<std::thread::id, std::pair<double, double>> workers;  // first start, last end
  for (const ComputedMember& m : members) {
    const auto [at, added] = workers.try_emplace(m.worker, m.start, m.end);
    at->second.first = std::min(at->second.first, m.start);
    at->second.second = std::max(at->second.second, m.end);
  }
  double firstDone = 1e30;
  double lastDone = 0.0;
  for (const auto& [worker, span] : workers) {
    time.workerStarts.push_back(span.first);
    firstDone = std::min(firstDone, span.second);
    lastDone = std::max(lastDone, span.second);
  }
  std::sort(time.workerStarts.begin(), time.workerStarts.end());
  time.tail = lastDone - firstDone;
  time.finish = time.members - lastDone;
}

// The compute-bound members on the runner; their sums.
std::vector<double> computeBoundRun(int members, int steps, int workers, Phases& time) {
  std::vector<ComputedMember> computed(static_cast<std::size_t>(members));
  const MembersClock clock;
  const auto task = [&](int k, const std::atomic<bool>&) {
    ComputedMember& m = computed[static_cast<std::size_t>(k - 1)];
    m.start = clock.secondsSoFar();
    m.worker = std::this_thread::get_id();
    m.sum = computeBoundMember(k, steps);
    m.end = clock.secondsSoFar();
  };
  runInTaskOrder(members, workers,
                 OrderedRunHost{task, [] { return false; }, [](int, bool) { return true; }, [] { return true; }},
                 CallerWork::TakesTasksToo);
  clock.done(time);
  watchWorkers(computed, time);
  std::vector<double> sums;
  for (const ComputedMember& m : computed) sums.push_back(m.sum);
  return sums;
}

// The argument: the steps of each member. The short members show what the runner costs beside
// members as short as the land TEM suite's; the long ones (about 90 ms on one thread) what the
// machine gives at all on its cores.
void BM_ComputeBoundMembers60_OneWorkerAgainstAllCores(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  RunPairs pairs;
  const auto runOn = [steps](int workers) {
    return [steps, workers](Phases& time) {
      if (workers != 1) return computeBoundRun(60, steps, workers, time);
      std::vector<double> sums;
      withCores(1, [&] { sums = computeBoundRun(60, steps, 1, time); });
      return sums;
    };
  };
  for (auto _ : state) {
    pairs.add(runOn(1), runOn(0));
    state.SetIterationTime(pairs.lastSeconds());
  }
  pairs.report(state);
}
BENCHMARK(BM_ComputeBoundMembers60_OneWorkerAgainstAllCores)
    ->Arg(20000)
    ->Arg(80000)
    ->UseManualTime()
    ->Iterations(kPairs)
    ->Unit(benchmark::kMillisecond);

// The same compute-bound members on oneTBB's parallel_for (the runner of the solvers' own parallel
// pieces) instead of the suite's runner: a ceiling that owes nothing to the suite's runner, its
// wake-ups or its commits.
std::vector<double> computeBoundOnTbb(int members, int steps, Phases& time) {
  std::vector<double> sums(static_cast<std::size_t>(members));
  const MembersClock clock;
  forEachOnAllCores(sums.size(), [&](std::size_t k) { sums[k] = computeBoundMember(static_cast<int>(k) + 1, steps); });
  clock.done(time);
  return sums;
}

void BM_ComputeBoundMembers60_OneThreadAgainstTbbParallelFor(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  RunPairs pairs;
  const auto oneThread = [steps](Phases& time) {
    std::vector<double> sums;
    withCores(1, [&] { sums = computeBoundOnTbb(60, steps, time); });
    return sums;
  };
  const auto allCores = [steps](Phases& time) { return computeBoundOnTbb(60, steps, time); };
  for (auto _ : state) {
    pairs.add(oneThread, allCores);
    state.SetIterationTime(pairs.lastSeconds());
  }
  pairs.report(state);
}
BENCHMARK(BM_ComputeBoundMembers60_OneThreadAgainstTbbParallelFor)
    ->Arg(20000)
    ->Arg(80000)
    ->UseManualTime()
    ->Iterations(kPairs)
    ->Unit(benchmark::kMillisecond);

void BM_ModelSuite_MarineFemContours40Members_OneWorkerAgainstAllCores(benchmark::State& state) {
  SoundingRecord survey = testing_support::suiteFemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = true;
  settings.IAbscissa = 1;
  RunPairs pairs;
  const auto runOn = [&survey](int workers) {
    return [&survey, workers](Phases& time) {
      setUpSuite(survey, 5, 40, 0.01f, 10.0f);
      return workers == 1 ? computedOnOneThread(survey, time) : computed(survey, workers, time);
    };
  };
  for (auto _ : state) {
    pairs.add(runOn(1), runOn(0));
    state.SetIterationTime(pairs.lastSeconds());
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
  pairs.report(state);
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
    ->Iterations(kPairs)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
