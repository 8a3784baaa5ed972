#pragma once
// The profile calculation runs: one step (forward, one iteration, multiple iterations, smooth
// model, layered estimate, equivalence) on positions of the open profile. Positions run as tasks
// on a pool of worker threads (base/ordered_run.h), each on its own copy of its pair and frames,
// with its own workspace, a silent observer, a diagnostics sink and a list of debug-log lines. The
// caller's thread commits the positions in order: the results into the profile's copies, the
// widened ranges, the model frames copied into the database, the progress, then the position's
// debug-log lines and its messages (as library boxes), so that the run leaves the same bits,
// logs and texts on any number of workers as on one. A Cancel stops the positions that are running
// within an iteration (they keep their old results); the finished ones are still committed. A
// position whose forward run gave no number (inversion/no_number_response.h) keeps its old results
// too, and the sentence is told as its failure.

#include "base/function_ref.h"
#include "data/sounding_database.h"
#include "inversion/invert_loop.h"

#include <string_view>
#include <vector>

namespace orva {

enum class ProfileRunStep {
  Forward,             // CalcForward
  SingleIteration,     // one InvertStep of the layered model
  MultipleIterations,  // InvertLoop of the layered model
  SmoothModel,         // the smooth starting model and its fit
  LayeredEstimate,     // the DC estimate, or for an EM conductivity profile a starting model and its fit
  Equivalence,         // the equivalence analysis of the layered model
};

struct ProfileRunInputs {
  ProfileRunStep step = ProfileRunStep::Forward;
  InversionTriple layered;  // the layered fits and the smooth fits
  int method = 0;
  ForwardRoutine solverInPlace = nullptr;  // SolverContext::solverInPlace of every run; null in the program
  bool estimateAutomatically = false;  // smooth and conductivity starting models from the data
  Logical occamSwitch = kFalse;        // given to every smoothed twin
  bool conductivityProfile = false;    // LayeredEstimate: the profile holds EM conductivity data
  bool equivalenceView = false;        // the profile window's equivalence view: ranges with equivalents
  bool resetRanges = false;            // the model ranges start afresh and follow the positions done
  bool copyFrames = false;             // each position's model frames into its database sounding's
  bool stopAtRefusal = false;          // a position the step refuses ends the run (after its messages)
  // The positions taken: every one, or those whose distance lies in from..to (both included).
  bool selectionOnly = false;
  float selectionFrom = 0.0f;
  float selectionTo = 0.0f;
};

struct ProfileRunHost {
  FunctionRef<bool()> stopPolled;                    // the progress dialog's Cancel
  FunctionRef<void(int, std::string_view)> started;  // position k committed next: its number and name
  FunctionRef<void(int)> progress;                   // position k committed
};

struct ProfileRunResult {
  std::vector<int> committed;  // the positions whose results were taken, in order
  bool stopped = false;        // Cancel ended the run
  bool refused = false;        // a refusal ended the run
};

// The positions of the profile the run takes, in order.
std::vector<int> profileRunPositions(const ProfileRecord& profile, const ProfileRunInputs& inputs);

// Runs the step over the profile on `workers` threads (0: one per core granted).
ProfileRunResult runProfile(SoundingDatabase& database, ProfileRecord& profile, const ProfileRunInputs& inputs,
                            int workers, ProfileRunHost host);

}  // namespace orva
