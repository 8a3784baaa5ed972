#include "inversion/invert_loop.h"

#include "data/sounding_window_standin.h"
#include "data/state_common.h"
#include "inversion/elapsed_clock.h"
#include "inversion/fit_data.h"
#include "inversion/inversion_engine_words.h"
#include "inversion/invert_step.h"
#include "inversion/progress_dialog.h"
#include "toolkit/window/windows.h"
#include "base/fixed_format.h"
#include "util/interrupt.h"
#include "base/logical.h"

#include <string>

namespace orva {
namespace {

constexpr int kFitTextWidth = 20;
constexpr int kFitFieldWidth = 8;  // the percent misfit as F8.2
constexpr int kFitDecimals = 2;
constexpr int kRedrawMode = 2;  // PlotSoundingData: data and synthetic curves
constexpr int kPenUp = 3;       // PlotPen: move without drawing

bool batchRun() { return stateCommon().BatchInProgress; }

bool followsIterations(int dialogId) { return !batchRun() && dialogId == kInversionProgressDialog; }

void showFit(const SoundingRecord& record, int statusPart) {
  WindowStatusText(statusPart, fitStatusText(record.MisfitPercent));
}

// The frames follow the new model whether or not anything is drawn.
void rescaleFrames(SoundingRecord& record, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames) {
  if (stateCommon().LMODONDAT) {
    SetDataFrames(record, record, dataFrames, modelFrames);
  } else {
    PlotRanges(modelFrames, record, 0, true);
  }
  LayoutModelFrames(modelFrames, record.ModelInt2 > 0 ? record.PropsPerLayer : 1);
}

void drawIteration(SoundingRecord& record, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames,
                   int statusPart) {
  showFit(record, statusPart);
  int drawStatus = 0;
  PlotSoundingData(dataFrames, record, record, kRedrawMode, drawStatus, true, false, false, true);
  PlotPen(0.0f, 0.0f, kPenUp);
  PlotModel(record, record, stateCommon().LMODONDAT ? dataFrames : modelFrames, true, false, false, false);
}

bool fitStoppedImproving(const SoundingRecord& record, float ratio, float misfitBefore) {
  return fitMisfit(record) > ratio * misfitBefore;
}

bool targetReached(const SoundingRecord& record, float target) { return target > record.MisfitPercent; }

}  // namespace

std::string fitStatusText(float misfitPercent) {
  std::string text = formatFixed(misfitPercent, kFitFieldWidth, kFitDecimals) + "% RMS";
  text.resize(kFitTextWidth, ' ');
  return text;
}

void InvertLoop(SoundingRecord& record, ForwardSolver solver, std::span<PlotFrame> dataFrames,
                std::span<PlotFrame> modelFrames, const InversionTriple& triple, int& jacobianReuse, int dialogId,
                int& status, int statusPart, bool& interrupted) {
  if (record.NumPoints < 1 || record.NumLayers < 1) return;
  status = 0;
  InversionEngineWords& words = inversionEngineWords();
  words.referenceTime = elapsedSeconds();
  words.progressShown = false;
  solver(record);
  if (!isTrue(record.ResponseValid)) return;
  showFit(record, statusPart);
  if (!batchRun()) PollInterrupt(1);

  for (int iteration = 1; iteration <= triple.iterations; ++iteration) {
    const float misfitBefore = fitMisfit(record);
    InvertStep(record, solver, jacobianReuse, dialogId, status);
    if (PollInterrupt(0) || status != 0) break;
    rescaleFrames(record, dataFrames, modelFrames);
    if (followsIterations(dialogId)) drawIteration(record, dataFrames, modelFrames, statusPart);
    if (fitStoppedImproving(record, triple.ratio, misfitBefore) || targetReached(record, triple.target)) break;
  }

  interrupted = PollInterrupt(0);
  if (followsIterations(dialogId)) PollInterrupt(-1);
  solver(record);
}

}  // namespace orva
