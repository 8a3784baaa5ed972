#pragma once
// Threads kept for the runs on worker threads: a run hands one job to each of its workers, each a
// thread parked here (made on first need), and the threads park again when their jobs return, so
// that a run pays no thread start or end. A forked child starts with none (its parent's are not
// in it).

#include "base/function_ref.h"

namespace orva {

class ParkedThreads;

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
  int running_ = 0;  // jobs handed out and not yet returned, under the parked threads' lock
};

}  // namespace orva
