#pragma once
// InvertLoop: the one multiple-iteration inversion driver. It fits the model of one record to its
// data by repeated InvertStep iterations until the fit stops improving by the triple's ratio,
// reaches its target, the iteration budget is spent, the work storage fails, or the user cancels,
// and says which in its summary. What the run shows while it goes (the fit in the status bar, the
// sounding window redrawn after every iteration, the progress dialog) and whether the user asked
// it to stop is the observer's business (inversion_observer.h).

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// The inversion parameter triple, owned by the shell and never changed here.
struct InversionTriple {
  float ratio = 0.98f;      // an iteration must bring the misfit below ratio × the previous one
  float target = 1.0f;      // percent misfit at which the fit is good enough
  int iterations = 9;       // most iterations per run
};

// Why a run stopped.
enum class InversionStop {
  NothingToFit,       // the record has no points or no layers: nothing was run
  ModelNotComputed,   // the first forward run left the model uncomputed: no iteration was run
  NoNumber,           // the first forward run gave no number (forwardGaveNoNumber): no iteration
  IterationsSpent,    // the triple's iteration count was reached (also when it is below 1)
  StoppedImproving,   // an iteration did not bring the misfit below ratio × the one before
  TargetReached,      // the percent misfit fell below the target
  Interrupted,        // the poll after an iteration saw a stop request
  StorageFailed,      // the work storage could not be had (status)
};

struct InversionSummary {
  InversionStop stop = InversionStop::NothingToFit;
  int iterations = 0;          // iterations that ended with a model (not cancelled, storage had)
  int forwardRuns = 0;         // solver runs
  int reusedRuns = 0;          // runs that repeated the run before and took its response
  float misfit = 0.0f;         // the record's misfit at the end, the one minimised (weighted
                               // while the weighting switch is on, else log RMS)
  float misfitPercent = 0.0f;  // the record's percent misfit at the end
  float damping = 0.0f;        // the damping the last iteration's search chose; 0 without one
  int status = 0;              // nonzero (kAllocationFailed) when work storage could not be had
  bool interrupted = false;    // a stop request was seen during the run (its last poll)
};

// record: the sounding or its SmoothTwin; solver: its forward solver (ForwardSolverFor); context:
// handed to every solver run, and the sink of the run's own messages, so that one sink holds every
// message of the run in order; triple: the parameter triple; jacobianReuse: as InvertStep; work:
// the caller's workspace (one per inversion running at a time); observer: told of the run's
// progress and polled for a stop request.
//
// A record without points or layers, or whose first forward run leaves the model uncomputed (a
// response that gave no number among such runs), is left as it was. Otherwise the record ends with the best model found (an iteration never accepts
// a worse one), its response and misfit words computed by a last forward run.
// Why a run stops whose first forward run left the record's model uncomputed: NoNumber when that
// run gave no number, else ModelNotComputed.
InversionStop uncomputedModelStop(const SoundingRecord& record);

InversionSummary InvertLoop(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                            const InversionTriple& triple, int& jacobianReuse, IterationWorkspace& work,
                            InversionObserver& observer);

}  // namespace orva
