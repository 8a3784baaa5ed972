// The calculation steps of batch and profile runs on worker threads (see worker_steps.h).

#include "shell/worker_steps.h"

#include "base/logical.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/no_number_response.h"
#include "inversion/smooth_start.h"
#include "inversion/starting_depth_range.h"
#include "inversion/starting_model_settings.h"
#include "shell/inversion_commands.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

// Why a finished run leaves the record as it was, or empty when it does not.
std::string runFailure(const InversionSummary& summary, const SoundingRecord& record) {
  // The first reason that applies is the one told, so a run stopped by a value that is no number
  // is reported as that even if its status is also nonzero.
  if (summary.stop == InversionStop::NoNumber) return noNumberSentence(record);
  if (summary.status != 0) return "the inversion's work storage could not be had";
  if (std::isnan(record.Misfit) || std::isnan(record.MisfitPercent)) return "the inversion's misfit is no number";
  return {};
}

WorkerStepEnd endOf(const InversionSummary& summary, const SoundingRecord& record) {
  WorkerStepEnd end;
  end.stopped = summary.interrupted;
  // A stopped run gets no failure text, so the two outcomes exclude each other.
  if (!end.stopped) end.failure = runFailure(summary, record);
  return end;
}

// InvertLoop on the record with its solver, its debug-log line kept.
WorkerStepEnd invertOnWorker(SoundingRecord& record, std::string_view routine, const InversionTriple& triple,
                             WorkerRun run) {
  // Local to the call, so nothing is carried from one record's fit to the next.
  int reuse = 0;
  const InversionSummary summary =
      InvertLoop(record, ForwardSolverFor(record), run.context, triple, reuse, run.work, run.observer);
  // The line is added before the outcome is judged, so stopped and failed runs are logged too.
  run.logLines.push_back(inversionLogLine(routine, record, summary));
  return endOf(summary, record);
}

}  // namespace

void smoothStartingModel(SmoothTwin& twin, const SoundingDatabase& settings, bool automatic, StartingModelRun& run,
                         bool& refused) {
  if (automatic) {
    StartSmooth(twin, run, startingModelSettings(settings), refused);
  } else {
    FillSmooth(settings, twin, run.context.diagnostics, refused);
  }
}

WorkerStepEnd workerSmoothStep(SmoothTwin& twin, const SoundingDatabase& settings, bool estimateAutomatically,
                               Logical occamSwitch, const InversionTriple& layered, WorkerRun run) {
  bool cancel = false;
  StartingModelDisplay silent;
  StartingModelRun start{layered, run.work, run.observer, silent, run.context};
  smoothStartingModel(twin, settings, estimateAutomatically, start, cancel);
  WorkerStepEnd end;
  // The stop is tested before the refusal, so a stop request during the starting model is reported
  // as a stop and not as a failed model.
  if (run.observer.stopRequested()) {
    end.stopped = true;
    return end;
  }
  if (cancel) {
    end.failure = std::string(kNoSmoothStartingModel);
    return end;
  }
  // Set after the starting model is made, so the fit runs with the caller's switch whatever that
  // step left.
  twin.OccamSwitch = occamSwitch;
  // A twin without a fittable shape ends neither stopped nor failed: it keeps its starting model,
  // unfitted.
  if (!hasFittableShape(twin)) return end;
  if (usableDataCount(twin) < 1) {
    end.failure = std::string(kInsufficientInversionData);
    return end;
  }
  // The starting model has just replaced the old one, so the earlier response no longer belongs to
  // it.
  twin.ResponseValid = kFalse;
  return invertOnWorker(twin, "InvertSmooth", layered, run);
}

WorkerStepEnd workerLayeredFit(SoundingRecord& sounding, const InversionTriple& triple, WorkerRun run) {
  WorkerStepEnd end;
  // With 5 free parameters, 4 usable values fail and 5 pass; with none free, one value is still
  // required. A sounding without a fittable shape skips this test and goes on to InvertLoop.
  if (hasFittableShape(sounding) && usableDataCount(sounding) < std::max(freeParameterCount(sounding), 1)) {
    end.failure = std::string(kInsufficientInversionData);
    return end;
  }
  // An equivalence analysis describes the model before the fit, so it is dropped.
  sounding.EquivalencePresent = kFalse;
  sounding.OccamSwitch = kFalse;
  return invertOnWorker(sounding, "InvertLayered", triple, run);
}

std::unique_ptr<SoundingDatabase> startingSettingsOf(const SoundingDatabase& database) {
  auto settings = std::make_unique<SoundingDatabase>();
  // The cast limits the assignment to the base part; everything else in the new database stays as
  // constructed. StartingIpValue lies outside that part and is copied separately.
  static_cast<DatabaseHead&>(*settings) = database;
  settings->StartingIpValue = database.StartingIpValue;
  return settings;
}

}  // namespace orva
