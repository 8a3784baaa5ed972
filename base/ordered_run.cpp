// Tasks on a pool of workers, committed in task order (see ordered_run.h).

#include "base/ordered_run.h"

#include "base/all_cores.h"
#include "base/granted_cores.h"
#include "base/parked_threads.h"
#include "base/spin_wait.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace orva {
namespace {

// How long the caller's thread watches for the last tasks' ends on a core the workers left free
// before it sleeps: about a few short tasks (a model suite's members) and little beside a long one.
constexpr std::chrono::microseconds kLastTasksWatch{2000};

// The tasks as the workers take them: in order, each one's end told to the caller's thread.
class TaskQueue {
 public:
  TaskQueue(int count, int workers, FunctionRef<void(int, const std::atomic<bool>&)> task)
      : count_(count), workers_(workers), task_(task),
        done_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count))),
        ran_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count))) {
    for (int k = 0; k < count; ++k) {
      done_[static_cast<std::size_t>(k)].store(false);
      ran_[static_cast<std::size_t>(k)].store(false);
    }
  }

  void work() {
    while (runNext()) {
    }
  }

  // Takes the next task and runs it (passes it over once the run is stopped); false when every
  // task is taken.
  bool runNext() {
    const int k = next_.fetch_add(1);
    if (k >= count_) return false;
    if (!stop.load()) {
      ran_[static_cast<std::size_t>(k)].store(true);
      task_(k + 1, stop);
    }
    done_[static_cast<std::size_t>(k)].store(true);
    if (awaited_.load() == k + 1) {
      { const std::lock_guard lock(mutex_); }  // the caller is asleep or has seen the task done
      changed_.notify_one();
    }
    return true;
  }

  // Waits a little for the tasks from `first` (from 1) on: until the newest task begun is done (or
  // `first`, when none runs), so that the caller's thread is woken once for a burst of commits
  // rather than for each task: a wake-up costs the worker a system call, and the caller's thread
  // takes a core from the workers while it is awake. Once every task is begun and fewer run than
  // there are workers, a core is free: the caller's thread watches there before it sleeps, so that
  // the last tasks are committed without a wake-up's delay.
  void waitForTasksFrom(int first) {
    const int begun = std::min(next_.load(), count_);
    int awaited = first;
    int running = 0;
    for (int k = begun; k >= first; --k) {
      if (isDone(k)) continue;
      awaited = std::max(awaited, k);
      ++running;
    }
    if (begun == count_ && running < workers_ && spinUntil([&] { return isDone(awaited); }, kLastTasksWatch)) {
      return;
    }
    std::unique_lock lock(mutex_);
    awaited_.store(awaited);
    changed_.wait_for(lock, std::chrono::milliseconds(20), [&] { return isDone(awaited); });
    awaited_.store(0);
  }
  bool isDone(int k) const { return done_[static_cast<std::size_t>(k - 1)].load(); }
  bool allTaken() const { return next_.load() >= count_; }
  bool ran(int k) const { return ran_[static_cast<std::size_t>(k - 1)].load(); }

  std::atomic<bool> stop{false};

 private:
  int count_;
  int workers_;
  FunctionRef<void(int, const std::atomic<bool>&)> task_;
  std::unique_ptr<std::atomic<bool>[]> done_;
  std::unique_ptr<std::atomic<bool>[]> ran_;
  std::atomic<int> next_{0};
  // The task the caller's thread sleeps until (from 1), 0 when it does not sleep: the worker that
  // ends it wakes the caller's thread, the others need not.
  std::atomic<int> awaited_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
};

}  // namespace

OrderedRunEnd runInTaskOrder(int count, int workers, OrderedRunHost host, CallerWork caller) {
  OrderedRunEnd end;
  if (count < 1) return end;
  workers = std::min(poolWorkers(workers), count);
  TaskQueue tasks(count, workers, host.task);
  // Tasks run side by side; each worker's share of the caller's cores takes the parallel pieces of
  // its tasks (all of them when one task runs), so nothing nests beyond the cores.
  const int share = std::max(1, coresAtHand() / workers);
  const auto work = [&tasks, share] { withCores(share, [&tasks] { tasks.work(); }); };
  const bool callerTakesTasks = caller == CallerWork::TakesTasksToo;
  // Its end, before the queue's, waits for the workers.
  const ThreadCrew crew(callerTakesTasks ? workers - 1 : workers, work);
  // A task of the caller's own, run as a worker runs it; false when none was left.
  const auto ranOwnTask = [&tasks, share] {
    bool ran = false;
    withCores(share, [&] { ran = tasks.runNext(); });
    return ran;
  };
  int committedUpTo = 0;
  while (committedUpTo < count && !end.endedByCommit) {
    if (!callerTakesTasks || tasks.allTaken() || !ranOwnTask()) tasks.waitForTasksFrom(committedUpTo + 1);
    if (!end.stopPolled && host.stopPolled()) {
      end.stopPolled = true;
      tasks.stop.store(true);
    }
    const int before = committedUpTo;
    while (committedUpTo < count && tasks.isDone(committedUpTo + 1)) {
      const int k = ++committedUpTo;
      ++end.committed;
      if (!host.commit(k, tasks.ran(k))) {
        end.endedByCommit = true;
        tasks.stop.store(true);
        break;
      }
    }
    if (committedUpTo > before && !end.stopPolled && !end.endedByCommit && !host.burstDone()) {
      end.stopPolled = true;
      tasks.stop.store(true);
    }
  }
  return end;
}

}  // namespace orva
