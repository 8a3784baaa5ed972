// Whole inversions, timed from a copy of their start as a batch runs them (an observer that shows
// nothing):
// - a noise-free 3-layer Schlumberger sounding (25 points, AB/2 from 1 m over four decades) with
//   CalcDC, and a noise-free 3-layer horizontal coplanar sounding in ppm (10 m coils 1 m high, 13
//   frequencies from 110 Hz to 56.32 kHz) with CalcMaxMin, each started a factor 3 away from the
//   truth, with the shell's parameter triple; reported beside the time: iterations, forward runs
//   computed, runs answered by the previous response (a run that repeats the one before it), their
//   sum (the runs the engine asked for) and the final percent misfit;
// - on one thread and on all cores (the derivative runs of a step and the frequencies of a time
//   series side by side): Occam's smooth fit of the Australian Schlumberger sounding
//   (tests/inversion/aushield_schlumberger.h, its smooth starting model of one layer per datum) to
//   9 %, and a 3-layer marine TEM inversion by the digital filter (inline E at 1 km, 20 gates from
//   0.1 to 100 s, step-off, started a factor 2 away). One thread: the runs in turn inside a
//   one-thread arena; all cores: the runs on all cores. The fits are the same bit for bit; reported
//   beside the time: the layers, iterations and final percent misfit.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <oneapi/tbb/task_arena.h>

#include "base/granted_cores.h"
#include "bench/inversion_copies.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "forward/calc_max_min.h"
#include "forward/calc_mtem.h"
#include "inversion/invert_loop.h"
#include "inversion/smooth_start.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/inversion/aushield_schlumberger.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

// Inverts copies of the start on one thread with the shell's parameter triple; reports the
// iterations, forward runs computed and reused, their sum and the final percent misfit.
void invertOnOneThread(benchmark::State& state, const SoundingRecord& start) {
  const testing_support::CollectingContext context;
  tbb::task_arena oneThread(1);
  SoundingRecord sounding;
  const InversionSummary summary =
      invertCopies(state, start, sounding, context, InversionTriple{0.98f, 1.0f, 9}, oneThread);
  state.counters["iterations"] = summary.iterations;
  state.counters["forward_runs"] = summary.forwardRuns;
  state.counters["reused_runs"] = summary.reusedRuns;
  state.counters["runs_asked"] = summary.forwardRuns + summary.reusedRuns;
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
}

constexpr int kPoints = 25;
constexpr double kPointsPerDecade = 6.0;
const std::vector<float> kTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};   // ohm-m x 3, m x 2
const std::vector<float> kStart = {300.0f, 30.0f, 3000.0f, 15.0f, 60.0f};  // every value x 3

void BM_InvertLoop_Schlumberger3Layers25Points(benchmark::State& state) {
  const SoundingRecord start = testing_support::makeSyntheticDcSounding(
      {.type = "Schlumberger Array  ", .spacings = testing_support::logSpacings(kPoints, kPointsPerDecade),
       .par = kStart, .layers = 3},
      kTruth);
  invertOnOneThread(state, start);
}
BENCHMARK(BM_InvertLoop_Schlumberger3Layers25Points)->Unit(benchmark::kMillisecond);

constexpr int kCoilFrequencies = 13;
const std::vector<float> kCoilTruth = {300.0f, 10.0f, 100.0f, 2.0f, 4.0f};  // ohm-m x 3, m x 2

void BM_InvertLoop_CoilPpm3Layers13Frequencies(benchmark::State& state) {
  const auto sounding = [](const std::vector<float>& par) {
    SoundingRecord s = testing_support::makeCoilSounding(
        {kHorizontalCoplanar, testing_support::logSpacedCoilReadings(kCoilFrequencies, 110.0, 56320.0, 10.0f, 1.0f),
         {par.begin(), par.begin() + 3}, {par.begin() + 3, par.end()}});
    s.DataUnit.assign("(ppm)");
    return s;
  };
  SoundingRecord truth = sounding(kCoilTruth);
  CalcMaxMin(truth, testing_support::CollectingContext());
  std::vector<float> par = kCoilTruth;
  for (float& value : par) value *= 3.0f;
  SoundingRecord start = sounding(par);
  testing_support::makeReadyForInversion(start, /*logComponents=*/false);
  for (int c = 1; c <= 2; ++c) {
    for (int i = 1; i <= start.NumPoints; ++i) start.VOLTS(i, c) = truth.SVOLT(i, c);
  }
  invertOnOneThread(state, start);
}
BENCHMARK(BM_InvertLoop_CoilPpm3Layers13Frequencies)->Unit(benchmark::kMillisecond);

constexpr float kAushieldTarget = 9.0f;  // percent, near the data's expected misfit

// The sounding and its smooth twin with the estimated starting model.
struct SmoothStart {
  SoundingRecord sounding;
  SmoothTwin twin;
};

SmoothStart aushieldSmoothStart() {
  SmoothStart start;
  start.sounding = testing_support::makeDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::aushieldHalfAB(), .par = {10.0f}});
  testing_support::putAushieldData(start.sounding);
  SmoothTwin& twin = start.twin;
  shareSoundingData(twin, start.sounding);
  twin.SVOLT.allocate(start.sounding.NumPoints, 1);
  twin.PropsPerLayer = 1;
  twin.OccamSwitch = kTrue;
  IterationWorkspace work;
  InversionObserver silent;
  StartingModelDisplay quiet;
  const testing_support::CollectingContext context;
  StartingModelRun run{InversionTriple{}, work, silent, quiet, context};
  bool cancel = true;
  StartSmooth(twin, run, {}, cancel);
  return start;
}

SoundingRecord marineTemStart() {
  std::vector<float> times;
  for (int i = 0; i < 20; ++i) times.push_back(static_cast<float>(std::pow(10.0, -1.0 + 3.0 * i / 19.0)));
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, times, {1000.0f}, {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.waveform = "STEP OFF";
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  s.TxDepth = spec.seaDepth - 1.0f;
  testing_support::makeReadyForInversion(s, true);
  const testing_support::CollectingContext context;
  CalcMTEM(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = s.SVOLT(i, 1);
  for (int j = 1; j <= s.NumParams; ++j) s.PAR(j) *= 2.0f;
  return s;
}

// On one thread (range(0) == 1) or all cores.
template <class Record>
void invertOnCores(benchmark::State& state, const Record& start, InversionTriple triple) {
  const bool allCores = state.range(0) == 0;
  tbb::task_arena arena(allCores ? grantedCores() : 1);
  const testing_support::CollectingContext context(kDigitalFilterMethod, allCores);
  Record record;
  const InversionSummary summary = invertCopies(state, start, record, context, triple, arena);
  state.counters["layers"] = record.NumLayers;
  state.counters["iterations"] = summary.iterations;
  state.counters["percent_misfit"] = static_cast<double>(record.MisfitPercent);
}

void BM_OccamAushield(benchmark::State& state) {
  static const SmoothStart start = aushieldSmoothStart();
  invertOnCores(state, start.twin, InversionTriple{0.98f, kAushieldTarget, 20});
}
BENCHMARK(BM_OccamAushield)->ArgName("one_thread")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_MarineTem3LayersDigitalFilter(benchmark::State& state) {
  static const SoundingRecord start = marineTemStart();
  invertOnCores(state, start, InversionTriple{0.98f, 0.1f, 5});
}
BENCHMARK(BM_MarineTem3LayersDigitalFilter)->ArgName("one_thread")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
