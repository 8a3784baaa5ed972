/*
 * Checks the one-line text that tells how an inversion ended, and the summary made from a single
 * step. The text joins the reason for stopping, the number of iterations and the last damping.
 * summaryOfStep brings a lone step into the same InversionSummary, so that both kinds of run can
 * be told by the same function.
 */
#include "inversion/inversion_summary_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// The count takes the singular for 1 alone, so 0 gives "0 iterations". Damping is written with
// three decimals and an exponent: 0.0125 becomes 1.250E-02.
TEST(InversionSummaryText, SaysWhyTheRunStoppedAfterHowManyIterationsAndTheLastDamping) {
  struct Row {
    InversionStop stop;
    int iterations;
    float damping;
    std::string text;
  };
  const Row rows[] = {
      {InversionStop::TargetReached, 4, 0.0125f, "target reached, 4 iterations, damping 1.250E-02"},
      {InversionStop::StoppedImproving, 1, 3.5f, "stopped improving, 1 iteration, damping 3.500E+00"},
      {InversionStop::IterationsSpent, 9, 2.0e-5f, "iterations spent, 9 iterations, damping 2.000E-05"},
      {InversionStop::Interrupted, 0, 0.0f, "interrupted, 0 iterations, damping 0.000E+00"},
      {InversionStop::StorageFailed, 2, 0.5f, "work storage failed, 2 iterations, damping 5.000E-01"},
      {InversionStop::ModelNotComputed, 0, 0.0f, "model not computed, 0 iterations, damping 0.000E+00"},
      {InversionStop::NothingToFit, 0, 0.0f, "nothing to fit, 0 iterations, damping 0.000E+00"},
  };
  for (const Row& row : rows) {
    InversionSummary summary;
    summary.stop = row.stop;
    summary.iterations = row.iterations;
    summary.damping = row.damping;
    EXPECT_EQ(inversionSummaryText(summary), row.text);
  }
}

// A single step is told as a run of one iteration: one spent, or none when it was cancelled or
// its storage failed.
TEST(InversionSummaryText, ASingleStepIsARunOfOneIteration) {
  struct Row {
    const char* name;
    bool cancelled;
    int status;
    InversionStop stop;
    int iterations;
  };
  // Cancelling leaves the status at 0, and a storage failure is known by its nonzero status, so
  // the two are told apart by separate fields.
  const Row rows[] = {{"done", false, 0, InversionStop::IterationsSpent, 1},
                      {"cancelled", true, 0, InversionStop::Interrupted, 0},
                      {"no storage", false, 1, InversionStop::StorageFailed, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    InversionStepResult step;
    step.cancelled = row.cancelled;
    step.status = row.status;
    // The damping is carried over in all three cases, even where no iteration is counted.
    step.damping = 0.25f;
    const InversionSummary summary = summaryOfStep(step);
    EXPECT_EQ(summary.stop, row.stop);
    EXPECT_EQ(summary.iterations, row.iterations);
    EXPECT_EQ(summary.damping, 0.25f);
    EXPECT_EQ(summary.interrupted, row.cancelled);
    EXPECT_EQ(summary.status, row.status);
  }
}

}  // namespace
}  // namespace orva
