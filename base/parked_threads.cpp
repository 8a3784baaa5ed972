// Threads parked between runs (see parked_threads.h).

#include "base/parked_threads.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orva {

// The process's parked threads. Never destroyed: threads still parked at exit end with the process.
class ParkedThreads {
 public:
  static ParkedThreads& ofThisProcess() {
    static const bool forkHandled = [] {
      // The child of a fork has none of these threads: it starts a set of its own, leaving the
      // parent's (whose lock a thread that is not in the child may hold) untouched.
      pthread_atfork(nullptr, nullptr, [] { current() = new ParkedThreads; });
      return true;
    }();
    (void)forkHandled;
    return *current();
  }

  void start(ThreadCrew& crew, int count) {
    {
      std::lock_guard lock(mutex_);
      for (; parked_ < count; ++parked_) std::thread([this] { serve(); }).detach();
      parked_ -= count;
      crew.running_ = count;
      for (int k = 0; k < count; ++k) handedOut_.push_back(&crew);
    }
    // Woken after the lock is let go: a thread woken while it is held would only sleep again on
    // it, and the crew's threads would start one after the other, each a wake-up later.
    for (int k = 0; k < count; ++k) handed_.notify_one();
  }

  void waitFor(ThreadCrew& crew) {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return crew.running_ == 0; });
  }

 private:
  static ParkedThreads*& current() {
    static ParkedThreads* threads = new ParkedThreads;
    return threads;
  }

  // A thread's life: each job handed to it, then parked until the next.
  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      handed_.wait(lock, [&] { return !handedOut_.empty(); });
      ThreadCrew* crew = handedOut_.front();
      handedOut_.pop_front();
      lock.unlock();
      crew->job_();
      lock.lock();
      ++parked_;
      if (--crew->running_ == 0) returned_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable handed_;    // a job was handed out
  std::condition_variable returned_;  // a crew's last job returned
  std::deque<ThreadCrew*> handedOut_;  // one entry per job not yet taken
  int parked_ = 0;                     // threads free for a job and not promised to a crew
};

ThreadCrew::ThreadCrew(int count, FunctionRef<void()> job) : threads_(&ParkedThreads::ofThisProcess()), job_(job) {
  threads_->start(*this, count);
}

ThreadCrew::~ThreadCrew() { threads_->waitFor(*this); }

}  // namespace orva
