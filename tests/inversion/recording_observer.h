#pragma once
// An inversion observer for the tests: it records every call in order and answers the stop polls
// as a user would who pressed Cancel at a chosen moment (requestStop, for example from a toy
// solver's afterRun): from then on every poll answers true until the run forgets it at
// iterationsStarting or runEnding. It is a diagnostics sink too (the sink of `context`), so that
// the run's messages take their places among the calls.

#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "forward/solver_context.h"
#include "inversion/fit_data.h"
#include "inversion/inversion_observer.h"

namespace orva::testing_support {

class RecordingObserver : public InversionObserver, public DiagnosticsSink {
 public:
  RecordingObserver() = default;
  RecordingObserver(const RecordingObserver&) = delete;
  RecordingObserver& operator=(const RecordingObserver&) = delete;

  // The calls in order: "runStarted", "entryModelComputed", "iterationsStarting", "stop?" (a
  // poll), "iterationDone" or "iterationDone, last", "runEnding", "derivativeRunDone 1/2",
  // "derivativesDone", "searchStarted", "quickTrialDone 1", "stepEnded" or "stepEnded cancelled",
  // and the reports: "message: " followed by the text.
  std::vector<std::string> calls;
  // The misfit the run minimises (fitMisfit) at entryModelComputed and at each iterationDone.
  std::vector<float> fitsShown;

  // The user asks the run to stop: the next poll sees it.
  void requestStop() { stopPending_ = true; }

  void runStarted() override { calls.emplace_back("runStarted"); }
  void entryModelComputed(SoundingRecord& record) override {
    calls.emplace_back("entryModelComputed");
    fitsShown.push_back(fitMisfit(record));
  }
  void iterationsStarting() override {
    calls.emplace_back("iterationsStarting");
    stopPending_ = false;
  }
  bool stopRequested() override {
    calls.emplace_back("stop?");
    return stopPending_;
  }
  void iterationDone(SoundingRecord& record, bool last) override {
    calls.emplace_back(last ? "iterationDone, last" : "iterationDone");
    fitsShown.push_back(fitMisfit(record));
  }
  void runEnding() override {
    calls.emplace_back("runEnding");
    stopPending_ = false;
  }
  void derivativeRunDone(int runsDone, int freeCount) override {
    calls.push_back("derivativeRunDone " + std::to_string(runsDone) + "/" + std::to_string(freeCount));
  }
  void derivativesDone() override { calls.emplace_back("derivativesDone"); }
  void searchStarted() override { calls.emplace_back("searchStarted"); }
  void quickTrialDone(int position) override { calls.push_back("quickTrialDone " + std::to_string(position)); }
  void stepEnded(bool cancelled) override { calls.emplace_back(cancelled ? "stepEnded cancelled" : "stepEnded"); }
  void report(DiagnosticKind /*kind*/, std::string_view text) override {
    calls.push_back("message: " + std::string(text));
  }

  // The solver context whose sink is this observer (the calculation method is the setting's default).
  const SolverContext context{*this, kDigitalFilterMethod};

  // The iterations shown, last or not.
  int iterationsShown() const { return count("iterationDone") + count("iterationDone, last"); }

  // How often a call was made.
  int count(std::string_view call) const {
    int n = 0;
    for (const std::string& made : calls) n += made == call ? 1 : 0;
    return n;
  }

 private:
  bool stopPending_ = false;
};

}  // namespace orva::testing_support
