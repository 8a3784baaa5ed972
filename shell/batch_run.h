#pragma once
// The batch run over the database's soundings (Batch > Start Batch Process): each sounding's steps
// (smooth model, forward, inversion, equivalence, as the batch run options and its flags select them)
// run as one task on a pool of worker threads, on the sounding's own copy of its pair, with its own
// workspace, silent observers and diagnostics sink. Workers touch no toolkit, Qt or settings; the
// calling (GUI) thread commits finished soundings into the database in sounding order, writes their
// debug-log lines in that order, moves the progress and polls for a stop. A stop request is seen by
// every running sounding at its next poll (each iteration at least); a sounding whose steps were
// stopped, or that failed (no storage, a solver status, a misfit that is no number, a forward run
// that gave no number at any point: inversion/no_number_response.h), is left as it was. So the database ends bit for bit as a one-worker run leaves it, whatever the number of workers.

#include "base/function_ref.h"
#include "data/sounding_database.h"
#include "inversion/invert_loop.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What the run does to every sounding: the four batch run option choices (1..5, see
// batchChoiceTakes), how smooth starting models are made, the Occam switch given to each twin, the
// layered fits' triple (the smooth fits' too) and the calculation method.
struct BatchRunInputs {
  int forward = 1;
  int inverse = 1;
  int equivalence = 1;
  int smooth = 1;
  bool estimateAutomatically = false;
  Logical occamSwitch = kFalse;
  InversionTriple layered;
  int method = 0;
  ForwardRoutine solverInPlace = nullptr;  // SolverContext::solverInPlace of every run; null in the program
};

// What the caller's thread does while the run goes on.
struct BatchRunHost {
  FunctionRef<bool()> stopPolled;                  // a stop was asked for (the progress dialog's Cancel)
  FunctionRef<void(int, int)> progress;            // soundings done of all, after each commit
  FunctionRef<void(int, std::string_view)> started;  // sounding k committed next: its number and name
  FunctionRef<bool()> save;                        // writes the database file; false when it failed
};

// How one sounding's steps ended, as its commit found them.
struct BatchSoundingEnd {
  bool committed = false;             // its results replaced the database's
  bool stopped = false;               // a stop request ended its steps, or they were never begun
  std::string failure;                // why a step failed, empty when none did
  std::vector<std::string> logLines;  // the debug-log lines of its inversions
  std::string note;                   // the points its computed response leaves out (leftOutPointsNote)
};

struct BatchRunResult {
  int committed = 0;          // soundings whose results replaced the database's
  bool stopped = false;       // a stop request ended the run
  bool saveFailed = false;    // the database file could not be written (the run stopped)
  // Per sounding with something to tell, in sounding order: its name, then its messages and failure.
  std::vector<std::string> reports;
  // Per sounding whose computed response leaves points out, in sounding order: its name and the note.
  std::vector<std::string> notes;
  // Per sounding handed over, in sounding order (those after a stop included).
  std::vector<BatchSoundingEnd> ends;
};

// Runs every database sounding on workers threads (0: one per core). The database file is written
// after every burst of commits (one or more soundings committed in order at one time), so that the
// results so far are on disk; a failed write stops the run, completed results kept in memory. The
// smooth view (LSMOOTH) is set to each handled sounding's smooth selection as it is committed, so
// its frames are scaled to the models it shows; at the end it holds the last one's.
BatchRunResult runBatch(SoundingDatabase& database, const BatchRunInputs& inputs, int workers, BatchRunHost host);

}  // namespace orva
