#pragma once
// InvertLoop: the one multiple-iteration inversion driver. It fits the model of one record to its
// data by repeated InvertStep iterations until the fit stops improving by the triple's ratio,
// reaches its target, the iteration budget is spent, the work storage fails, or the user cancels.
// While it runs interactively (dialog 106, no batch run) the sounding window follows every
// iteration: the fit in the status bar, data, synthetic curve and model redrawn.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "util/plot_frame.h"

#include <span>
#include <string>

namespace orva {

// The inversion parameter triple, owned by the shell and never changed here.
struct InversionTriple {
  float ratio = 0.98f;      // an iteration must bring the misfit below ratio × the previous one
  float target = 1.0f;      // percent misfit at which the fit is good enough
  int iterations = 9;       // most iterations per run
};

// The status-bar parts that show the fit of layered and smooth fits.
inline constexpr int kLayeredFitStatusPart = 3;
inline constexpr int kSmoothFitStatusPart = 5;

// The fit as the status bar shows it: the percent misfit as F8.2, then "% RMS", 20 characters.
std::string fitStatusText(float misfitPercent);

// record: the sounding or its SmoothTwin; solver: its forward solver (ForwardSolverFor);
// dataFrames, modelFrames: the sounding window's frames; jacobianReuse, dialogId: as InvertStep;
// status (out): nonzero when work storage could not be had; statusPart: the status-bar part of the
// fit; interrupted (out): a push button (Cancel) was pressed during the run.
//
// A record without points or layers, or whose first forward run leaves the model uncomputed, is
// left as it was. Otherwise the record ends with the best model found (an iteration never accepts
// a worse one), its response and misfit words computed by a last forward run.
void InvertLoop(SoundingRecord& record, ForwardSolver solver, std::span<PlotFrame> dataFrames,
                std::span<PlotFrame> modelFrames, const InversionTriple& triple, int& jacobianReuse, int dialogId,
                int& status, int statusPart, bool& interrupted);

}  // namespace orva
