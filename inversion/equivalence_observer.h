#pragma once
// What an equivalence analysis tells the world around it, and whether the user wants it to stop.
// The analysis shows nothing itself; the shell's observer shows its progress dialog and polls the
// toolkit's event queue, a batch or a test supplies its own. Every call has a default that does
// nothing, and the default poll never asks for a stop.
//
// The calls come in this order: analysisStarted; per trial model stopRequested; after each search
// that was not stopped searchDone; finally analysisEnding (also after a stop). The analysis's
// message goes to the sink of its solver context.

namespace orva {

class EquivalenceObserver {
 public:
  virtual ~EquivalenceObserver() = default;

  // The analysis begins with freeCount free parameters (two searches each): the moment its first
  // search is timed from; a stop request left over from earlier is forgotten.
  virtual void analysisStarted(int /*freeCount*/) {}
  // The poll after every trial model: whether the user asked to stop (a push button such as Cancel).
  virtual bool stopRequested() { return false; }
  // A search ended: the one that raises its parameter (lowering false) or the one that lowers it.
  virtual void searchDone(bool /*lowering*/) {}
  // The analysis ends, complete or stopped, before the starting model's response is computed again.
  virtual void analysisEnding() {}
};

}  // namespace orva
