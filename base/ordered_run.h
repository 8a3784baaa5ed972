#pragma once
// Tasks 1..count computed on a pool of worker threads and taken over by the caller's thread in
// task order: the frame of the batch run and of the profile runs. A task works on its own copies
// and touches no window, setting or database; the caller's thread commits each finished task in
// order, so that what it leaves is the same bit for bit as when one worker ran the tasks one after
// the other. Between commits the caller polls for a stop: a stop is seen by every running task at
// its next poll of the stop flag, and tasks not yet begun are passed over.

#include "base/function_ref.h"

#include <atomic>

namespace orva {

struct OrderedRunHost {
  // Task k (from 1) on a worker; stop: the run's stop flag, to be polled by long tasks. Called once
  // per task unless the run was stopped before the task began.
  FunctionRef<void(int, const std::atomic<bool>&)> task;
  // A stop was asked for (the progress dialog's Cancel): polled on the caller's thread between commits.
  FunctionRef<bool()> stopPolled;
  // Task k is over (ran: it was begun), in task order on the caller's thread; false ends the run
  // here: later tasks are not committed (as if a one-worker run had ended at task k).
  FunctionRef<bool(int, bool)> commit;
  // After one or more commits at one time; false stops the run (as a polled stop does).
  FunctionRef<bool()> burstDone;
};

struct OrderedRunEnd {
  int committed = 0;           // tasks handed to commit
  bool stopPolled = false;     // a polled stop (or burstDone) stopped the run
  bool endedByCommit = false;  // commit ended the run
};

// Whether the caller's thread computes tasks too. When it does, it is one of the workers: it takes
// tasks from the first moment instead of waiting for the parked threads' wake-ups, commits what is
// done between its tasks, and a one-worker run wakes no thread at all. A stop and the commits then
// wait for the end of the task it runs: for short tasks (a model suite's members), not for tasks
// that are long or that wait for commits.
enum class CallerWork { CommitsOnly, TakesTasksToo };

// Runs the tasks on `workers` threads (0: one per core granted to the process; never more than the
// cores granted, base/granted_cores.h, nor than the tasks), the caller's among them as `caller`
// says. The cores are shared out between the workers for the tasks' own parallel pieces.
OrderedRunEnd runInTaskOrder(int count, int workers, OrderedRunHost host,
                             CallerWork caller = CallerWork::CommitsOnly);

}  // namespace orva
