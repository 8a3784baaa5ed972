#pragma once
// What an inversion run tells the world around it, and the one thing it asks: whether the user
// wants it to stop. The engine draws nothing, shows nothing and reads no event itself; the caller
// hands it an observer that does what the run's setting asks (the shell's observer follows the run
// in the sounding window, its status bar and the progress dialog; a batch or a test supplies its
// own). Every call has a default that does nothing, and the default poll never asks for a stop.
// The run's messages go to the sink of its solver context, not to the observer.
//
// The calls come in this order. A run (InvertLoop): runStarted, entryModelComputed,
// iterationsStarting, then per iteration the calls of one step, stopRequested and (unless that
// poll stopped the run or the step's storage failed) iterationDone; finally stopRequested and
// runEnding. One step (InvertStep): stopRequested after its base run; per perturbed run
// stopRequested and, unless it saw a stop, derivativeRunDone; derivativesDone; searchStarted; per
// trial stopRequested, and quickTrialDone after each of the first three; stopRequested after the
// search and after the resolution matrix unless a stop was seen; stepEnded. A step that ends before its work storage
// is had (nothing to fit, an uncomputed model, a stop after the base run, no storage) makes no
// call after that point.

#include "data/sounding_record.h"

namespace orva {

class InversionObserver {
 public:
  virtual ~InversionObserver() = default;

  // A run begins, before its first forward run: the moment long steps are timed from.
  virtual void runStarted() {}
  // The first forward run computed the model: its fit is known before any iteration.
  virtual void entryModelComputed(SoundingRecord& /*record*/) {}
  // The iterations begin: a stop request left over from earlier is forgotten.
  virtual void iterationsStarting() {}
  // A poll between steps: whether the user asked to stop (a push button such as Cancel). Once it
  // answered true it keeps answering true until the observer forgets the request (the shell's
  // observer may at iterationsStarting and runEnding).
  virtual bool stopRequested() { return false; }
  // An iteration of the run ended with the record holding its model and that model's response;
  // last: the run ends after it, the fit settled or the iterations spent. (A run that the next
  // step's stop request or storage failure ends has shown its last iteration as not last.)
  virtual void iterationDone(SoundingRecord& /*record*/, bool /*last*/) {}
  // The run's iterations are over and its last poll answered.
  virtual void runEnding() {}

  // Of one step: runsDone of freeCount perturbed forward runs are done (the first one also times
  // the step: runsDone is 1).
  virtual void derivativeRunDone(int /*runsDone*/, int /*freeCount*/) {}
  // The derivatives are known (or kept from an earlier step): the moment the next step is timed from.
  virtual void derivativesDone() {}
  // The damping search begins.
  virtual void searchStarted() {}
  // The search's quick trial at position 1, 2 or 3 is done.
  virtual void quickTrialDone(int /*position*/) {}
  // The step ends; cancelled: a poll saw a stop request during it.
  virtual void stepEnded(bool /*cancelled*/) {}
};

}  // namespace orva
