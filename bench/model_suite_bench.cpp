// The model suite's members on one worker and on one worker per core in the same run: a 60-member
// land TEM suite of MET1's fitted model (example database) over 31 generated times, varying the
// second layer's resistivity, and a 40-member marine FEM frequency-contour suite over the
// reference survey. Reported: both times, the speed-up, whether the responses are the same bits,
// the speed-up wanted (0.75 x cores); and for the contoured section its first drawing (the grid
// made) beside an expose (the grid kept), which must stay under 16 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/section_window.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "suite/suite_computation.h"
#include "suite/suite_plot.h"
#include "tests/shell/batch_survey.h"
#include "tests/suite/suite_run_fixture.h"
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
  suiteState() = SuiteState{};
  SuiteState& suite = suiteState();
  suite.family = suiteFamilyOf(sounding.DataType);
  suite.NSuiteChoices = suiteChoiceCount(suite.family);
  suite.SuiteBase = sounding;
  suite.SuiteSecond = sounding;
  SettingsCommon& settings = settingsCommon();
  settings.NSuite = members;
  settings.ISuiteType = kind;
  settings.ILayer = 2;
  for (int m = 0; m < members; ++m) {
    const float t = static_cast<float>(m) / static_cast<float>(members - 1);
    suite.VParam[static_cast<std::size_t>(m)] = first * std::pow(last / first, t);
  }
}

// Computes the suite set up last on the workers; its responses and the seconds taken.
std::vector<float> computed(SoundingRecord& open, int workers, double& time) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<float> none;
  if (!prepareSuite(suiteState(), open)) return none;
  const auto noStop = [] { return false; };
  const auto nothing = [](int) {};
  computeSuiteMembers(suiteState(), workers, SuiteRunHooks{noStop, nothing});
  time = seconds(start);
  return suiteState().SuiteResponse;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return !a.empty() && a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void report(benchmark::State& state, double one, double all, bool equal) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  state.counters["one_worker_s"] = one;
  state.counters["all_cores_s"] = all;
  state.counters["speedup"] = all > 0.0 ? one / all : 0.0;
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
  double one = 0.0;
  double all = 0.0;
  bool equal = false;
  for (auto _ : state) {
    setUpSuite(met1, kVaryLayerResistivity, 60, 1.0f, 1000.0f);
    const std::vector<float> single = computed(met1, 1, one);
    setUpSuite(met1, kVaryLayerResistivity, 60, 1.0f, 1000.0f);
    const std::vector<float> every = computed(met1, 0, all);
    equal = sameBits(single, every);
    state.SetIterationTime(one + all);
  }
  report(state, one, all, equal);
}
BENCHMARK(BM_ModelSuite_LandTem60Members_OneWorkerAgainstAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ModelSuite_MarineFemContours40Members_OneWorkerAgainstAllCores(benchmark::State& state) {
  SoundingRecord survey = testing_support::suiteFemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = true;
  settings.IAbscissa = 1;
  double one = 0.0;
  double all = 0.0;
  bool equal = false;
  double firstDrawing = 0.0;
  double expose = 0.0;
  for (auto _ : state) {
    setUpSuite(survey, 5, 40, 0.01f, 10.0f);
    const std::vector<float> single = computed(survey, 1, one);
    setUpSuite(survey, 5, 40, 0.01f, 10.0f);
    const std::vector<float> every = computed(survey, 0, all);
    equal = sameBits(single, every);
    state.SetIterationTime(one + all);
  }
  // The section drawn into a window of 800 x 640 pixels: first with the grid made, then an expose.
  openSectionWindow(800, 640);
  WindowChoose(0);
  SuiteState& suite = suiteState();
  suite.contour.dataLow = suite.ranges.dataLow[0];
  suite.contour.dataHigh = suite.ranges.dataHigh[0];
  ScaleSuiteFrames();
  SoundingRecord none;
  auto start = std::chrono::steady_clock::now();
  PlotSuite(none, none);
  firstDrawing = seconds(start);
  start = std::chrono::steady_clock::now();
  PlotSuite(none, none);
  expose = seconds(start);
  report(state, one, all, equal);
  state.counters["first_drawing_ms"] = 1000.0 * firstDrawing;
  state.counters["expose_ms"] = 1000.0 * expose;
  state.counters["grids_made"] = suite.contourGrid.computed;
}
BENCHMARK(BM_ModelSuite_MarineFemContours40Members_OneWorkerAgainstAllCores)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
