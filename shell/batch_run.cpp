// The batch run over the database's soundings (see batch_run.h).

#include "shell/batch_run.h"

#include "base/diagnostics.h"
#include "data/batch_flags.h"
#include "data/sounding_pair.h"
#include "data/sounding_store.h"
#include "data/state_common.h"
#include "base/fixed_text.h"
#include "forward/left_out_points.h"
#include "dialogs/commands/batch_setup.h"
#include "forward/solver_context.h"
#include "inversion/calc_forward.h"
#include "inversion/equivalence_analysis.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/iteration_workspace.h"
#include "inversion/no_number_response.h"
#include "inversion/smooth_start.h"
#include "inversion/starting_depth_range.h"
#include "inversion/starting_model_settings.h"
#include "shell/calculation_closing.h"
#include "shell/inversion_commands.h"
#include "base/ordered_run.h"
#include "shell/stop_flag_observers.h"
#include "shell/worker_steps.h"
#include "util/debug_log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace orva {
namespace {

// What one sounding's steps left: the pair, the debug-log lines of its inversions, its messages and,
// when it failed, why. committed: the pair replaces the database's (it ran to its end without
// failing); stopped: a stop request ended a step.
struct BatchSoundingOutcome : WorkerReport {
  SoundingRecord sounding;
  SmoothTwin twin;
  bool smoothSelected = false;
  bool committed = false;
  std::string note;  // the points its computed response leaves out
};

// The steps of one sounding on its own pair; false when a step failed or was stopped.
class SoundingSteps {
 public:
  SoundingSteps(BatchSoundingOutcome& outcome, const SoundingDatabase& database, const BatchRunInputs& inputs,
                const std::atomic<bool>& stop)
      : out_(outcome),
        database_(database),
        inputs_(inputs),
        stop_(stop),
        tools_(outcome, inputs.method, inputs.solverInPlace, stop) {}

  bool run() {
    SoundingRecord& s = out_.sounding;
    SmoothTwin& t = out_.twin;
    out_.smoothSelected =
        batchChoiceTakes(inputs_.smooth, batchFlag(s, BatchFlag::Smooth), isTrue(t.ResponseValid));
    if (out_.smoothSelected && !smoothStep()) return false;
    const bool forward = batchChoiceTakes(inputs_.forward, batchFlag(s, BatchFlag::Forward), isTrue(s.ResponseValid));
    const bool inverse =
        batchChoiceTakes(inputs_.inverse, batchFlag(s, BatchFlag::Inverse), isTrue(s.ResolutionPresent));
    if (forward) {
      CalcForward(s, tools_.context);
      if (stopped()) return false;
      if (forwardGaveNoNumber(s)) return fail(noNumberSentence(s));
    }
    if (inverse && !inversionStep()) return false;
    const bool equivalence =
        isTrue(s.ResolutionPresent) &&
        batchChoiceTakes(inputs_.equivalence, batchFlag(s, BatchFlag::Equivalence), isTrue(s.EquivalencePresent));
    if (equivalence) {
      StopFlagEquivalenceObserver observer(stop_);
      AnalyzeEquivalence(s, ForwardSolverFor(s), tools_.context, observer);
      if (stopped()) return false;
    }
    // Pair and twin share the data and the geometry: one note for the sounding.
    const SoundingRecord& computed = isTrue(s.ResponseValid) ? static_cast<const SoundingRecord&>(s) : t;
    if ((out_.smoothSelected || forward || inverse || equivalence) && isTrue(computed.ResponseValid)) {
      out_.note = leftOutPointsNote(computed);
    }
    return true;
  }

 private:
  bool stopped() {
    if (!stop_.load(std::memory_order_relaxed)) return false;
    out_.stopped = true;
    return true;
  }

  bool fail(std::string why) {
    out_.failure = std::move(why);
    return false;
  }

  bool smoothStep() {
    WorkerStepEnd end = workerSmoothStep(out_.twin, database_, inputs_.estimateAutomatically, inputs_.occamSwitch,
                                         inputs_.layered, worker());
    return settle(end);
  }

  bool inversionStep() { return settle(workerLayeredFit(out_.sounding, inputs_.layered, worker())); }

  WorkerRun worker() { return tools_.run(); }

  bool settle(WorkerStepEnd end) {
    if (end.stopped || stopped()) {
      out_.stopped = true;
      return false;
    }
    return end.failure.empty() || fail(std::move(end.failure));
  }

  BatchSoundingOutcome& out_;
  const SoundingDatabase& database_;
  const BatchRunInputs& inputs_;
  const std::atomic<bool>& stop_;
  WorkerTools tools_;
};

// The report of a sounding with messages or a failure: its name, then what it has to tell.
std::string reportOf(const BatchSoundingOutcome& o) {
  if (o.messages.reports().empty() && o.failure.empty()) return {};
  const std::string_view name = o.sounding.SoundingName.view();
  std::string text = "Sounding " + std::string(name.substr(0, name.find_last_not_of(' ') + 1)) + ":";
  for (const std::string& message : o.messages.texts()) text += "\r\n" + message;
  if (!o.failure.empty()) text += "\r\nLeft as it was: " + o.failure;
  return text;
}

// Sounding k's outcome into the database: its pair when it ran to its end, with its frames
// following its models as the smooth view shows them (the view is the sounding's smooth selection,
// as the sounding window's smooth estimate turns it on before it scales the frames); its log lines
// either way.
void commit(SoundingDatabase& database, int k, BatchSoundingOutcome& o, BatchRunResult& result) {
  for (const std::string& line : o.logLines) writeDebugLogLine(line);
  result.ends.push_back(BatchSoundingEnd{o.committed, o.stopped, o.failure, o.logLines, o.note});
  if (std::string report = reportOf(o); !report.empty()) result.reports.push_back(std::move(report));
  if (!o.note.empty()) result.notes.push_back("Sounding " + std::string(trimmedText(o.sounding.SoundingName)) + ": " + o.note);
  if (!o.stopped) stateCommon().LSMOOTH = o.smoothSelected;
  if (!o.committed) return;
  database.Soundings(k) = std::move(o.sounding);
  database.Twins(k) = std::move(o.twin);
  shareSoundingData(database.Twins(k), database.Soundings(k));
  // The database's copy, as a stored pair is; the writer keeps it so, however the saves fall.
  database.Soundings(k).InStep = kTrue;
  database.Twins(k).InStep = kTrue;
  WorkingFrames dataFrames = {database.DataFrames(1, k), database.DataFrames(2, k)};
  WorkingFrames modelFrames = {database.ModelFrames(1, k), database.ModelFrames(2, k)};
  rescaleFrames(database.Soundings(k), database.Twins(k), dataFrames, modelFrames);
  for (int f = 1; f <= 2; ++f) {
    database.DataFrames(f, k) = dataFrames[static_cast<std::size_t>(f - 1)];
    database.ModelFrames(f, k) = modelFrames[static_cast<std::size_t>(f - 1)];
  }
  database.Saved = false;
  ++result.committed;
}

}  // namespace

BatchRunResult runBatch(SoundingDatabase& database, const BatchRunInputs& inputs, int workers, BatchRunHost host) {
  BatchRunResult result;
  const int count = database.NumSoundings;
  if (count < 1) return result;
  const std::unique_ptr<SoundingDatabase> settings = startingSettingsOf(database);
  // Each sounding's own copy of its pair, made here on the caller's thread.
  std::vector<BatchSoundingOutcome> outcomes(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    BatchSoundingOutcome& o = outcomes[static_cast<std::size_t>(k - 1)];
    o.sounding = database.Soundings(k);
    o.twin = database.Twins(k);
    shareSoundingData(o.twin, o.sounding);
  }
  auto task = [&](int k, const std::atomic<bool>& stop) {
    BatchSoundingOutcome& o = outcomes[static_cast<std::size_t>(k - 1)];
    SoundingSteps steps(o, *settings, inputs, stop);
    o.committed = steps.run();
  };
  auto commitTask = [&](int k, bool ran) {
    BatchSoundingOutcome& o = outcomes[static_cast<std::size_t>(k - 1)];
    if (!ran) o.stopped = true;
    if (!o.stopped) host.started(k, database.Soundings(k).SoundingName.view());
    commit(database, k, o, result);
    host.progress(k, count);
    return true;
  };
  auto burstDone = [&] {
    if (host.save()) return true;
    result.saveFailed = true;
    return false;
  };
  const OrderedRunEnd end = runInTaskOrder(count, workers, OrderedRunHost{task, host.stopPolled, commitTask, burstDone});
  result.stopped = end.stopPolled && !result.saveFailed;
  // A stop leaves the soundings completed before it committed: they are written too.
  if (result.stopped && !host.save()) result.saveFailed = true;
  return result;
}

}  // namespace orva
