// One full inversion of a noise-free 3-layer Schlumberger sounding (25 points, AB/2 from 1 m over
// four decades) with CalcDC, started a factor 3 away from the truth, with the shell's parameter
// triple. Reported beside the time: iterations, forward runs and the final percent misfit.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "data/sounding_record.h"
#include "data/sounding_window_standin.h"
#include "data/state_common.h"
#include "forward/calc_dc.h"
#include "inversion/invert_loop.h"
#include "util/logical.h"

namespace orva {
namespace {

constexpr int kPoints = 25;
constexpr double kPointsPerDecade = 6.0;
const std::vector<float> kTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};   // ohm-m x 3, m x 2
const std::vector<float> kStart = {300.0f, 30.0f, 3000.0f, 15.0f, 60.0f};  // every value x 3

SoundingRecord schlumberger(const std::vector<float>& par) {
  SoundingRecord s;
  s.DataType.assign("Schlumberger Array  ");
  s.NumPoints = kPoints;
  s.NumComponents = 1;
  s.NumAbscissae = 1;
  s.NumLayers = 3;
  s.PropsPerLayer = 1;
  s.NumParams = 5;
  s.ShiftMode = 1;
  s.ShiftSwitch = 2;
  s.TIME.allocate(kPoints, 1);
  s.VOLTS.allocate(kPoints, 1);
  s.UVOLTS.allocate(kPoints, 1);
  s.SVOLT.allocate(kPoints, 1);
  s.LMASK.allocate(kPoints, 1, 1, kFalse);
  s.LOGDAT.allocate(1, 1, 1, kTrue);
  s.PAR.allocate(5);
  s.PARU.allocate(5);
  s.PARD.allocate(5);
  s.LFIX.allocate(5, 1, 1, kFalse);
  s.LMTP.allocate(5, 1, 1, kFalse);
  for (int k = 1; k <= 5; ++k) s.PAR(k) = par[static_cast<std::size_t>(k - 1)];
  for (int i = 1; i <= kPoints; ++i) s.TIME(i, 1) = static_cast<float>(std::pow(10.0, (i - 1) / kPointsPerDecade));
  return s;
}

void BM_InvertLoop_Schlumberger3Layers25Points(benchmark::State& state) {
  SoundingRecord truth = schlumberger(kTruth);
  CalcDC(truth);
  SoundingRecord start = schlumberger(kStart);
  for (int i = 1; i <= kPoints; ++i) start.VOLTS(i, 1) = truth.SVOLT(i, 1);
  stateCommon().BatchInProgress = true;  // nothing is drawn in a batch run
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
  long forwardRuns = 0;
  auto countingSolver = [&forwardRuns](SoundingRecord& record) {
    ++forwardRuns;
    CalcDC(record);
  };
  SoundingRecord sounding;
  int iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sounding = start;
    forwardRuns = 0;
    displayStandIn().reset();
    state.ResumeTiming();
    int reuse = 0;
    int status = 0;
    bool interrupted = false;
    InvertLoop(sounding, countingSolver, dataFrames, modelFrames, InversionTriple{0.98f, 1.0f, 9}, reuse, 183,
               status, kLayeredFitStatusPart, interrupted);
    iterations = displayStandIn().count(DisplayRoutine::LayoutModelFrames);  // once per iteration
  }
  state.counters["iterations"] = iterations;
  state.counters["forward_runs"] = static_cast<double>(forwardRuns);
  state.counters["percent_misfit"] = static_cast<double>(sounding.MisfitPercent);
  stateCommon().BatchInProgress = false;
}
BENCHMARK(BM_InvertLoop_Schlumberger3Layers25Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
