// The profile calculation runs (see profile_run.h).

#include "shell/profile_run.h"

#include "base/diagnostics.h"
#include "base/logical.h"
#include "data/profile_record.h"
#include "data/sounding_pair.h"
#include "data/sounding_store.h"
#include "forward/left_out_points.h"
#include "forward/solver_context.h"
#include "inversion/calc_forward.h"
#include "inversion/equivalence_analysis.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_step.h"
#include "inversion/inversion_summary_text.h"
#include "inversion/iteration_workspace.h"
#include "inversion/no_number_response.h"
#include "inversion/layered_start.h"
#include "inversion/starting_depth_range.h"
#include "inversion/starting_model_settings.h"
#include "plots/profile/profile_ranges.h"
#include "plots/sounding_frames.h"
#include "shell/calculation_closing.h"
#include "shell/calculation_commands.h"
#include "shell/inversion_commands.h"
#include "base/ordered_run.h"
#include "shell/stop_flag_observers.h"
#include "shell/worker_steps.h"
#include "util/debug_log.h"
#include "util/library_messages.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

namespace orva {
namespace {

// How the frames follow a position's new model at its commit.
enum class FrameClosing { None, Forward, Layered, Smooth };

// What one position's step left: its pair and frames, its messages and debug-log lines. stopped:
// a stop request ended the step (the position keeps its old results); refused: the step would not
// run on it, or failure: it failed (either way nothing changes, the messages are told).
struct PositionOutcome : WorkerReport {
  // Counted from 1, as in the profile's copies.
  int position = 0;
  SoundingRecord sounding;
  SmoothTwin twin;
  WorkingFrames dataFrames{};
  WorkingFrames modelFrames{};
  // Stays None unless the step succeeded, in which case takeResults uses it to choose how the
  // frames are refitted.
  FrameClosing closing = FrameClosing::None;
  bool refused = false;
  int status = 0;  // a nonzero engine status: logged, the frames not rescaled
};

// The step of one position on its own pair, on a worker.
class PositionStep {
 public:
  // The outcome, settings, inputs and stop flag are held by reference, so they must outlive the
  // step. The outcome also serves as the report that the worker tools write to.
  PositionStep(PositionOutcome& outcome, const SoundingDatabase& settings, const ProfileRunInputs& inputs,
               const std::atomic<bool>& stop)
      : out_(outcome), settings_(settings), inputs_(inputs), stop_(stop), tools_(outcome, inputs.method, inputs.solverInPlace, stop) {}

  // Writes to the position's own outcome and leaves the profile and database alone; the commit on
  // the caller's thread carries the results over.
  void run() {
    SoundingRecord& s = out_.sounding;
    switch (inputs_.step) {
      case ProfileRunStep::Forward:
        CalcForward(s, tools_.context);
        if (forwardGaveNoNumber(s)) {
          out_.failure = noNumberSentence(s);
        } else {
          out_.closing = FrameClosing::Forward;
        }
        break;
      case ProfileRunStep::SingleIteration:
        singleIteration();
        break;
      case ProfileRunStep::MultipleIterations:
        settle(workerLayeredFit(s, inputs_.layered, worker()), FrameClosing::Layered);
        break;
      case ProfileRunStep::SmoothModel:
        // The smooth step is given the twin but not the sounding, so the twin must have the
        // sounding's property count beforehand.
        out_.twin.PropsPerLayer = s.PropsPerLayer;
        settle(workerSmoothStep(out_.twin, settings_, inputs_.estimateAutomatically, inputs_.occamSwitch,
                                inputs_.layered, worker()),
               FrameClosing::Smooth);
        if (out_.failure == kNoSmoothStartingModel) {  // its refusal told why: that sounding is passed over
          out_.failure.clear();
          out_.refused = true;
        }
        break;
      case ProfileRunStep::LayeredEstimate:
        layeredEstimate();
        break;
      case ProfileRunStep::Equivalence:
        equivalence();
        break;
    }
    // The smooth model's twin shares the sounding's data and geometry.
    tellLeftOutPoints(inputs_.step == ProfileRunStep::SmoothModel ? out_.twin : out_.sounding, out_.messages);
  }

 private:
  WorkerRun worker() { return tools_.run(); }

  // Turns the end of a fit into the outcome. The stop flag is read again besides the fit's own
  // answer, so a request that arrives just as the fit ends still counts as a stop. The closing is
  // set only for a fit that neither stopped nor failed.
  void settle(WorkerStepEnd end, FrameClosing closing) {
    out_.stopped = end.stopped || stop_.load();
    out_.failure = std::move(end.failure);
    if (!out_.stopped && out_.failure.empty()) out_.closing = closing;
  }

  void singleIteration() {
    SoundingRecord& s = out_.sounding;
    // At least one usable datum is needed even with no free parameter: 0 data against 0 free gives
    // 0 < 1 and is refused, as is 4 data against 5 free. A sounding without a fittable shape skips
    // this count and goes on to the step.
    if (hasFittableShape(s) && usableDataCount(s) < std::max(freeParameterCount(s), 1)) {
      out_.failure = std::string(kInsufficientInversionData);
      return;
    }
    // These flags change on the position's own copy, so a stopped or failed step leaves the
    // profile's flags as they were.
    s.EquivalencePresent = kFalse;
    s.OccamSwitch = kFalse;
    int reuse = 0;
    const InversionStepResult step =
        InvertStep(s, ForwardSolverFor(s), tools_.context, reuse, tools_.work, tools_.observer);
    out_.stopped = stop_.load();
    // A nonzero status is not a failure: the new model is still taken at the commit, which logs
    // the status and leaves the frames alone.
    out_.status = step.status;
    // Collected even if the response has no number, but the commit drops it when the position was
    // stopped.
    out_.logLines.push_back(inversionLogLine("InvertOnce", s, summaryOfStep(step)));
    if (step.noNumber) {
      out_.failure = noNumberSentence(s);
    } else {
      out_.closing = FrameClosing::Layered;
    }
  }

  // The DC estimate, or for a conductivity profile the layered starting model of the database's
  // layer count and its fit.
  void layeredEstimate() {
    SoundingRecord& s = out_.sounding;
    bool cancel = false;
    if (!inputs_.conductivityProfile) {
      estimateLayeredDcModel(s, out_.twin, tools_.context, cancel);
      // A cancelled estimate is a refusal without a failure text; what it had to say is among the
      // collected messages.
      out_.refused = cancel;
      if (!cancel && forwardGaveNoNumber(s)) {
        out_.failure = noNumberSentence(s);
      } else if (!cancel) {
        out_.closing = FrameClosing::Layered;
      }
      return;
    }
    s.NumLayers = settings_.SmoothLayers;
    if (inputs_.estimateAutomatically) {
      StartingModelDisplay silent;
      StartingModelRun start{inputs_.layered, tools_.work, tools_.observer, silent, tools_.context};
      EstimateLayeredStart(s, start, startingModelSettings(settings_), cancel);
    } else {
      FillLayered(settings_, s, tools_.context.diagnostics, cancel);
    }
    settle(workerLayeredFit(s, inputs_.layered, worker()), FrameClosing::Layered);
  }

  // Without resolution results there is nothing to analyze: a notice is left and no failure, so
  // the commit puts the pair back with its frames unchanged.
  void equivalence() {
    SoundingRecord& s = out_.sounding;
    if (!isTrue(s.ResolutionPresent)) {
      out_.messages.notice(kNoResolutionForEquivalence);
      return;
    }
    StopFlagEquivalenceObserver observer(stop_);
    AnalyzeEquivalence(s, ForwardSolverFor(s), tools_.context, observer);
    out_.stopped = stop_.load();
    out_.closing = FrameClosing::Layered;
  }

  PositionOutcome& out_;
  const SoundingDatabase& settings_;
  const ProfileRunInputs& inputs_;
  const std::atomic<bool>& stop_;
  WorkerTools tools_;
};

// Shows the collected messages in the order they arose and the failure last. It is called from the
// commit, so the boxes appear on the caller's thread and in position order.
void tell(const CollectedDiagnostics& messages, const std::string& failure) {
  for (const Diagnostic& d : messages.reports()) {
    if (d.kind == DiagnosticKind::Notice) {
      LibNotice(d.text);
    } else {
      LibMessage(d.text);
    }
  }
  if (!failure.empty()) LibMessage(failure);
}

// Position k's results into the profile's copies, with its frames following its new model.
void takeResults(ProfileRecord& profile, PositionOutcome& o) {
  const int k = o.position;
  // A nonzero status puts its error line ahead of the step's own log lines, and the frames stay as
  // they were copied at the start.
  if (o.status != 0) {
    o.logLines.insert(o.logLines.begin(), "ERROR: " + std::to_string(o.status));
  } else if (o.closing == FrameClosing::Forward) {
    takeInSyntheticCurve(o.sounding, o.twin, o.dataFrames, o.modelFrames);
  } else if (o.closing == FrameClosing::Layered) {
    rescaleFrames(o.sounding, o.twin, o.dataFrames, o.modelFrames);
  } else if (o.closing == FrameClosing::Smooth) {
    SetDataFrames(o.sounding, o.twin, o.dataFrames, o.modelFrames);
    SetModelFrames(o.sounding, o.twin, o.dataFrames, o.modelFrames);
  }
  // The frames had to be fitted before this, since the moves empty the outcome's pair.
  profile.SoundingCopies.edit(k) = std::move(o.sounding);
  profile.TwinCopies.edit(k) = std::move(o.twin);
  // The twin shares its data with the sounding beside it, so the sharing is set up again between
  // the two records now stored in the profile.
  shareSoundingData(profile.TwinCopies.edit(k), profile.SoundingCopies.edit(k));
  for (int f = 1; f <= 2; ++f) {
    // Frames count from 1 in the profile and from 0 in the outcome: f = 2 at position 7 takes
    // element 1 into (2, 7).
    profile.DataFrameCopies(f, k) = o.dataFrames[static_cast<std::size_t>(f - 1)];
    profile.ModelFrameCopies(f, k) = o.modelFrames[static_cast<std::size_t>(f - 1)];
  }
}

}  // namespace

// Both ends of the selection belong to it: from 100 to 300 takes distances 100 and 300 but not
// 301. A start beyond the end takes no position.
std::vector<int> profileRunPositions(const ProfileRecord& profile, const ProfileRunInputs& inputs) {
  std::vector<int> positions;
  for (int k = 1; k <= copyCount(profile); ++k) {
    const float d = profile.Distance(k);
    if (!inputs.selectionOnly || (inputs.selectionFrom <= d && d <= inputs.selectionTo)) positions.push_back(k);
  }
  return positions;
}

ProfileRunResult runProfile(SoundingDatabase& database, ProfileRecord& profile, const ProfileRunInputs& inputs,
                            int workers, ProfileRunHost host) {
  ProfileRunResult result;
  // The reset comes before any position runs, and the ranges then widen only at commits, so after
  // a Cancel they cover just the positions taken.
  if (inputs.resetRanges) resetProfileModelRanges(profile);
  const std::vector<int> positions = profileRunPositions(profile, inputs);
  const int count = static_cast<int>(positions.size());
  // The workers read this separate settings object, because the commits may be writing model
  // frames into the database while other positions still run.
  const std::unique_ptr<SoundingDatabase> settings = startingSettingsOf(database);
  // Each position's own copy of its pair and frames, made here on the caller's thread.
  std::vector<PositionOutcome> outcomes(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    PositionOutcome& o = outcomes[i];
    const int k = positions[i];
    o.position = k;
    o.sounding = profile.SoundingCopies(k);
    o.twin = profile.TwinCopies(k);
    shareSoundingData(o.twin, o.sounding);
    for (int f = 1; f <= 2; ++f) {
      o.dataFrames[static_cast<std::size_t>(f - 1)] = profile.DataFrameCopies(f, k);
      o.modelFrames[static_cast<std::size_t>(f - 1)] = profile.ModelFrameCopies(f, k);
    }
  }
  // Tasks count from 1, so task 1 works on outcomes[0]. The vector is not resized after this
  // point, and each task touches its own element, so the references stay valid across threads.
  auto task = [&](int i, const std::atomic<bool>& stop) {
    PositionStep(outcomes[static_cast<std::size_t>(i - 1)], *settings, inputs, stop).run();
  };
  // Returning false ends the run. A position that failed, or was refused without stopAtRefusal,
  // returns true and the next one follows.
  auto commit = [&](int i, bool ran) {
    PositionOutcome& o = outcomes[static_cast<std::size_t>(i - 1)];
    if (!ran || o.stopped) return true;  // a stopped position keeps its old results
    const int k = o.position;
    host.started(k, profile.SoundingCopies(k).SoundingName.view());
    const bool changed = !o.refused && o.failure.empty();
    if (changed) {
      takeResults(profile, o);
      if (inputs.resetRanges) {
        // Read from the profile and not from the outcome, whose sounding takeResults has moved
        // away.
        const SoundingRecord& s = profile.SoundingCopies(k);
        widenProfileModelRanges(profile, k, inputs.equivalenceView && isTrue(s.EquivalencePresent));
      }
      const int index = profile.DatabaseIndex(k);
      // A position whose index is 0 or beyond NumSoundings has no database sounding to receive the
      // frames; its results still go into the profile.
      if (inputs.copyFrames && index >= 1 && index <= database.NumSoundings) {
        for (int f = 1; f <= 2; ++f) database.ModelFrames(f, index) = profile.ModelFrameCopies(f, k);
      }
      result.committed.push_back(k);
    }
    // Progress also moves on for refused and failed positions, which are missing from
    // result.committed.
    host.progress(k);
    for (const std::string& line : o.logLines) writeDebugLogLine(line);
    tell(o.messages, o.failure);
    // Tested after the messages are told, so the user learns the reason before the run ends.
    if (o.refused && inputs.stopAtRefusal) {
      result.refused = true;
      return false;
    }
    return true;
  };
  const OrderedRunEnd end =
      runInTaskOrder(count, workers, OrderedRunHost{task, host.stopPolled, commit, [] { return true; }});
  result.stopped = end.stopPolled;
  return result;
}

}  // namespace orva
