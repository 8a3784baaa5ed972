// The batch run over the database's soundings (see batch_run.h).

#include "shell/batch_run.h"

#include "base/all_cores.h"
#include "base/diagnostics.h"
#include "data/batch_flags.h"
#include "data/sounding_pair.h"
#include "data/sounding_store.h"
#include "dialogs/commands/batch_setup.h"
#include "forward/solver_context.h"
#include "inversion/calc_forward.h"
#include "inversion/equivalence_analysis.h"
#include "inversion/equivalence_observer.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/inversion_summary_text.h"
#include "inversion/iteration_workspace.h"
#include "inversion/smooth_start.h"
#include "inversion/starting_depth_range.h"
#include "inversion/starting_model_settings.h"
#include "shell/calculation_closing.h"
#include "shell/inversion_commands.h"
#include "util/debug_log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace orva {
namespace {

// What one sounding's steps left: the pair, the debug-log lines of its inversions, its messages and,
// when it failed, why. committed: the pair replaces the database's (it ran to its end without
// failing); stopped: a stop request ended a step.
struct BatchSoundingOutcome {
  SoundingRecord sounding;
  SmoothTwin twin;
  bool smoothSelected = false;
  bool committed = false;
  bool stopped = false;
  std::string failure;
  std::vector<std::string> logLines;
  CollectedDiagnostics messages;
};

// The observers of a worker's runs: they show nothing and ask to stop when the run's stop is set.
class BatchInversionObserver final : public InversionObserver {
 public:
  explicit BatchInversionObserver(const std::atomic<bool>& stop) : stop_(stop) {}
  bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

class BatchEquivalenceObserver final : public EquivalenceObserver {
 public:
  explicit BatchEquivalenceObserver(const std::atomic<bool>& stop) : stop_(stop) {}
  bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

std::string summaryLine(std::string_view routine, const SoundingRecord& record, const InversionSummary& summary) {
  std::string line(routine);
  line += ": sounding \"";
  line += record.SoundingName.view().substr(0, record.SoundingName.view().find_last_not_of(' ') + 1);
  line += "\": " + inversionSummaryText(summary);
  return line;
}

// Why a finished run leaves the sounding as it was, or empty when it does not.
std::string runFailure(const InversionSummary& summary, const SoundingRecord& record) {
  if (summary.status != 0) return "the inversion's work storage could not be had";
  if (std::isnan(record.Misfit) || std::isnan(record.MisfitPercent)) return "the inversion's misfit is no number";
  return {};
}

// The steps of one sounding on its own pair; false when a step failed or was stopped.
class SoundingSteps {
 public:
  SoundingSteps(BatchSoundingOutcome& outcome, const SoundingDatabase& database, const BatchRunInputs& inputs,
                const std::atomic<bool>& stop)
      : out_(outcome),
        database_(database),
        inputs_(inputs),
        stop_(stop),
        context_{outcome.messages, inputs.method, /*concurrentRuns=*/true},
        observer_(stop) {}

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
      CalcForward(s, context_);
      if (stopped()) return false;
    }
    if (inverse && !inversionStep()) return false;
    const bool equivalence =
        isTrue(s.ResolutionPresent) &&
        batchChoiceTakes(inputs_.equivalence, batchFlag(s, BatchFlag::Equivalence), isTrue(s.EquivalencePresent));
    if (equivalence) {
      BatchEquivalenceObserver observer(stop_);
      AnalyzeEquivalence(s, ForwardSolverFor(s), context_, observer);
      if (stopped()) return false;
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

  // The twin's starting model (from its data or from the settings), then its smooth fit.
  bool smoothStep() {
    SmoothTwin& t = out_.twin;
    bool cancel = false;
    if (inputs_.estimateAutomatically) {
      StartingModelDisplay silent;
      StartingModelRun run{inputs_.layered, work_, observer_, silent, context_};
      StartSmooth(t, run, startingModelSettings(database_), cancel);
    } else {
      FillSmooth(database_, t, out_.messages, cancel);
    }
    if (stopped()) return false;
    if (cancel) return fail("no smooth starting model");
    t.OccamSwitch = inputs_.occamSwitch;
    if (!hasFittableShape(t)) return true;
    if (usableDataCount(t) < 1) return fail(std::string(kInsufficientInversionData));
    t.ResponseValid = kFalse;
    int reuse = 0;
    const InversionSummary summary = InvertLoop(t, ForwardSolverFor(t), context_, inputs_.smoothTriple, reuse, work_,
                                                observer_);
    out_.logLines.push_back(summaryLine("InvertSmooth", t, summary));
    if (summary.interrupted || stopped()) {
      out_.stopped = true;
      return false;
    }
    const std::string failure = runFailure(summary, t);
    return failure.empty() || fail(failure);
  }

  bool inversionStep() {
    SoundingRecord& s = out_.sounding;
    if (hasFittableShape(s) && usableDataCount(s) < std::max(freeParameterCount(s), 1)) {
      return fail(std::string(kInsufficientInversionData));
    }
    s.EquivalencePresent = kFalse;
    s.OccamSwitch = kFalse;
    int reuse = 0;
    const InversionSummary summary = InvertLoop(s, ForwardSolverFor(s), context_, inputs_.layered, reuse, work_,
                                                observer_);
    out_.logLines.push_back(summaryLine("InvertLayered", s, summary));
    if (summary.interrupted || stopped()) {
      out_.stopped = true;
      return false;
    }
    const std::string failure = runFailure(summary, s);
    return failure.empty() || fail(failure);
  }

  BatchSoundingOutcome& out_;
  const SoundingDatabase& database_;
  const BatchRunInputs& inputs_;
  const std::atomic<bool>& stop_;
  SolverContext context_;
  BatchInversionObserver observer_;
  IterationWorkspace work_;
};

// The database's head and starting-model value alone: what the steps read of it, apart from the
// soundings the run commits into.
std::unique_ptr<SoundingDatabase> settingsOf(const SoundingDatabase& database) {
  auto settings = std::make_unique<SoundingDatabase>();
  static_cast<DatabaseHead&>(*settings) = database;
  settings->StartingIpValue = database.StartingIpValue;
  return settings;
}

// The run's tasks: the soundings, taken in order by the workers; each one's outcome is handed to
// the caller's thread when done. Once a stop is set the soundings not yet begun are passed over.
class BatchTasks {
 public:
  BatchTasks(SoundingDatabase& database, const BatchRunInputs& inputs)
      : database_(database), settings_(settingsOf(database)), inputs_(inputs), count_(database.NumSoundings),
        outcomes_(static_cast<std::size_t>(count_)), done_(std::make_unique<std::atomic<bool>[]>(
                                                         static_cast<std::size_t>(std::max(count_, 1)))) {
    // Each sounding's own copy of its pair, made here on the caller's thread.
    for (int k = 1; k <= count_; ++k) {
      BatchSoundingOutcome& o = outcomes_[static_cast<std::size_t>(k - 1)];
      o.sounding = database.Soundings(k);
      o.twin = database.Twins(k);
      shareSoundingData(o.twin, o.sounding);
      done_[static_cast<std::size_t>(k - 1)].store(false);
    }
  }

  void work() {
    for (;;) {
      const int k = next_.fetch_add(1);
      if (k >= count_) return;
      BatchSoundingOutcome& o = outcomes_[static_cast<std::size_t>(k)];
      if (!stop.load()) {
        SoundingSteps steps(o, *settings_, inputs_, stop);
        o.committed = steps.run();
      } else {
        o.stopped = true;
      }
      {
        std::lock_guard lock(mutex_);
        done_[static_cast<std::size_t>(k)].store(true);
      }
      changed_.notify_all();
    }
  }

  // Waits a little for sounding k (from 1) to be done; whether it is.
  bool waitFor(int k) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(20),
                             [&] { return done_[static_cast<std::size_t>(k - 1)].load(); });
  }
  bool isDone(int k) const { return done_[static_cast<std::size_t>(k - 1)].load(); }
  BatchSoundingOutcome& outcome(int k) { return outcomes_[static_cast<std::size_t>(k - 1)]; }
  int count() const { return count_; }

  std::atomic<bool> stop{false};

 private:
  SoundingDatabase& database_;
  std::unique_ptr<SoundingDatabase> settings_;
  const BatchRunInputs& inputs_;
  int count_;
  std::vector<BatchSoundingOutcome> outcomes_;
  std::unique_ptr<std::atomic<bool>[]> done_;
  std::atomic<int> next_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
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
// following its model; its log lines either way.
void commit(SoundingDatabase& database, int k, BatchSoundingOutcome& o, BatchRunResult& result) {
  for (const std::string& line : o.logLines) writeDebugLogLine(line);
  if (std::string report = reportOf(o); !report.empty()) result.reports.push_back(std::move(report));
  if (!o.stopped) result.lastSmoothSelected = o.smoothSelected;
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
  BatchTasks tasks(database, inputs);
  const int count = tasks.count();
  if (count < 1) return result;
  if (workers < 1) workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  workers = std::min(workers, count);
  std::vector<std::jthread> pool;
  // The batch runs soundings side by side; each worker's share of the cores takes the derivative
  // runs of its soundings (all of them when one sounding runs), so nothing nests beyond the cores.
  const int share = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / workers);
  for (int w = 0; w < workers; ++w) {
    pool.emplace_back([&tasks, share] { withCores(share, [&tasks] { tasks.work(); }); });
  }
  int committedUpTo = 0;
  while (committedUpTo < count) {
    tasks.waitFor(committedUpTo + 1);
    if (!tasks.stop.load() && host.stopPolled()) {
      tasks.stop.store(true);
      result.stopped = true;
    }
    const int before = committedUpTo;
    while (committedUpTo < count && tasks.isDone(committedUpTo + 1)) {
      const int k = ++committedUpTo;
      BatchSoundingOutcome& o = tasks.outcome(k);
      if (!o.stopped) host.started(k, database.Soundings(k).SoundingName.view());
      commit(database, k, o, result);
      host.progress(k, count);
    }
    if (committedUpTo > before && !result.saveFailed && !result.stopped && !host.save()) {
      result.saveFailed = true;
      tasks.stop.store(true);
    }
  }
  pool.clear();  // joins the workers
  // A stop leaves the soundings completed before it committed: they are written too.
  if (result.stopped && !result.saveFailed && !host.save()) result.saveFailed = true;
  return result;
}

}  // namespace orva
