/*
 * Puts the outcome of a run or a single step into words. summaryOfStep first maps a step result
 * onto the summary type a loop returns, so that inversionSummaryText can word both alike, with
 * stopReasonText supplying the reason.
 */
#include "inversion/inversion_summary_text.h"

#include "base/fixed_format.h"

namespace orva {

std::string_view stopReasonText(InversionStop stop) {
  switch (stop) {
    case InversionStop::NothingToFit: return "nothing to fit";
    case InversionStop::ModelNotComputed: return "model not computed";
    case InversionStop::NoNumber: return "no number computed";
    case InversionStop::IterationsSpent: return "iterations spent";
    case InversionStop::StoppedImproving: return "stopped improving";
    case InversionStop::TargetReached: return "target reached";
    case InversionStop::Interrupted: return "interrupted";
    case InversionStop::StorageFailed: return "work storage failed";
  }
  // Reached only by a value outside the enumerators; a new reason needs its own case above.
  return "";
}

std::string inversionSummaryText(const InversionSummary& summary) {
  std::string text(stopReasonText(summary.stop));
  text += ", " + std::to_string(summary.iterations) + (summary.iterations == 1 ? " iteration" : " iterations");
  // The damping is never negative: 1PE9.3 holds it without a leading blank.
  text += ", damping " + formatExponent(summary.damping, 9, 3);
  return text;
}

InversionSummary summaryOfStep(const InversionStepResult& step) {
  // The misfit fields keep their zero defaults, since a step result carries none.
  InversionSummary summary;
  if (!step.modelComputed) {
    summary.stop = step.noNumber ? InversionStop::NoNumber : InversionStop::ModelNotComputed;
  } else if (step.cancelled) {
    // A stop seen after the best model was applied also ends here, so iterations stays 0 while
    // damping may be nonzero.
    summary.stop = InversionStop::Interrupted;
  } else if (step.status != 0) {
    summary.stop = InversionStop::StorageFailed;
  } else {
    summary.stop = InversionStop::IterationsSpent;
    summary.iterations = 1;
  }
  summary.damping = step.damping;
  summary.status = step.status;
  summary.interrupted = step.cancelled;
  summary.forwardRuns = step.forwardRuns;
  summary.reusedRuns = step.reusedRuns;
  return summary;
}

}  // namespace orva
