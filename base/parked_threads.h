#pragma once
// Threads kept for the runs on worker threads: a run hands one job to each of its workers, each a
// thread parked here (made on first need), and the threads park again when their jobs return, so
// that a run pays no thread start or end. A forked child starts with none (its parent's are not
// in it).
//
// Each parked thread sleeps on a word of its own. Waking one costs its waker a system call and an
// interrupt to the thread's core, so the crew's wake-ups are shared out: the caller wakes one thread
// after another, and each thread woken wakes further ones of the crew before its job, until none is
// left, so that the crew is awake after a few wake-up times rather than one per thread.

#include "base/function_ref.h"

#include <atomic>
#include <vector>

namespace orva {

class ParkedThreads;
struct ParkedThread;

// job on `count` threads at once, for as long as the crew lives: its end waits until every
// thread's job has returned. The job must outlive the crew.
class ThreadCrew {
 public:
  ThreadCrew(int count, FunctionRef<void()> job);
  ~ThreadCrew();
  ThreadCrew(const ThreadCrew&) = delete;
  ThreadCrew& operator=(const ThreadCrew&) = delete;

 private:
  friend class ParkedThreads;
  ParkedThreads* threads_ = nullptr;
  FunctionRef<void()> job_;
  std::vector<ParkedThread*> members_;  // the crew's threads, taken from the parked ones
  std::atomic<std::size_t> woken_{0};   // members_ claimed for a wake-up (by the caller or a woken thread)
  std::atomic<int> running_{0};  // jobs handed out and not yet returned, changed under the parked threads' lock
};

}  // namespace orva
