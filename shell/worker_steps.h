#pragma once
// The calculation steps of batch and profile runs as a worker thread runs them on its own copy of
// a sounding pair: no window, setting, database or debug log is touched; messages go to the run's
// sink, the debug-log lines of the inversions into the run's list, and the run's observer is asked
// whether to stop. The caller's thread commits what a step left.

#include "base/diagnostics.h"
#include "data/sounding_database.h"
#include "forward/solver_context.h"
#include "inversion/invert_loop.h"
#include "inversion/iteration_workspace.h"
#include "inversion/starting_depth_range.h"
#include "shell/stop_flag_observers.h"

#include <atomic>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct WorkerRun {
  const SolverContext& context;
  IterationWorkspace& work;
  InversionObserver& observer;
  std::vector<std::string>& logLines;
};

// What a worker's steps on a pair tell besides the pair: a stop request ended them, why they
// failed (for the user), their debug-log lines and their messages.
struct WorkerReport {
  bool stopped = false;
  std::string failure;
  std::vector<std::string> logLines;
  CollectedDiagnostics messages;
};

// What a worker's steps on one pair run with: the solvers' context with the report's sink (the run's
// method and solverInPlace), an observer that stops with the run's stop flag, and a workspace of
// their own.
class WorkerTools {
 public:
  WorkerTools(WorkerReport& report, int method, ForwardRoutine solverInPlace, const std::atomic<bool>& stop)
      : context{report.messages, method, /*concurrentRuns=*/true, solverInPlace}, observer(stop), report_(report) {}
  WorkerRun run() { return WorkerRun{context, work, observer, report_.logLines}; }

  SolverContext context;
  StopFlagInversionObserver observer;
  IterationWorkspace work;

 private:
  WorkerReport& report_;
};

// The twin's smooth starting model: from its data (StartSmooth with the run) when automatic, else
// uniform from the database's smooth settings (FillSmooth, its messages to the run's sink).
// refused: the model was refused (its message told).
void smoothStartingModel(SmoothTwin& twin, const SoundingDatabase& settings, bool automatic, StartingModelRun& run,
                         bool& refused);

// Why a smooth step failed when its starting model was refused (the refusal told its own message).
inline constexpr std::string_view kNoSmoothStartingModel = "no smooth starting model";

// How a step ended: stopped by the run's stop request, or failed (why, for the user), or neither.
struct WorkerStepEnd {
  bool stopped = false;
  std::string failure;
};

// The twin's smooth starting model (from its data, or uniform from the database's smooth settings),
// then its smooth fit with the given Occam switch; the layered fits' triple serves the starting
// model's half-space fits and the smooth fit. A refused starting model (its message in the sink)
// fails the step ("no smooth starting model") with nothing fitted.
WorkerStepEnd workerSmoothStep(SmoothTwin& twin, const SoundingDatabase& settings, bool estimateAutomatically,
                               Logical occamSwitch, const InversionTriple& layered, WorkerRun run);

// The layered multiple-iteration fit (InvertLayered's steps): fails ("Insufficient data for
// inversion" in the sink) when the sounding has fewer usable values than free parameters.
WorkerStepEnd workerLayeredFit(SoundingRecord& sounding, const InversionTriple& triple, WorkerRun run);

// The database's head and starting-model values alone: what the steps read of it.
std::unique_ptr<SoundingDatabase> startingSettingsOf(const SoundingDatabase& database);

}  // namespace orva
