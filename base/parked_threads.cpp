// Threads parked between runs (see parked_threads.h).

#include "base/parked_threads.h"

#include "base/spin_wait.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orva {
namespace {

// How long the caller's thread watches for its crew's jobs to return before it sleeps.
constexpr std::chrono::microseconds kEndsWatch{50};

}  // namespace

// One parked thread: the crew whose job it is handed, and the word it sleeps on until then.
struct ParkedThread {
  ThreadCrew* crew = nullptr;   // written before `handed` is raised, read after it is seen
  std::atomic<int> handed{0};   // 1: a job is handed to the thread
};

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
    crew.members_.reserve(static_cast<std::size_t>(count));
    {
      std::lock_guard lock(mutex_);
      while (static_cast<int>(crew.members_.size()) < count) {
        if (idle_.empty()) {
          auto* thread = new ParkedThread;  // kept with its thread for the life of the process
          std::thread([this, thread] { serve(*thread); }).detach();
          idle_.push_back(thread);
        }
        crew.members_.push_back(idle_.front());  // the longest parked first, as they parked
        idle_.pop_front();
      }
      crew.running_.store(count);
    }
    wakeUnwoken(crew);
  }

  // The jobs' ends are near when the caller's thread asks: it watches for them a little before
  // it sleeps.
  void waitFor(ThreadCrew& crew) {
    if (spinUntil([&] { return crew.running_.load() == 0; }, kEndsWatch)) return;
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return crew.running_ == 0; });
  }

 private:
  static ParkedThreads*& current() {
    static ParkedThreads* threads = new ParkedThreads;
    return threads;
  }

  // Wakes the crew's threads that no one has claimed yet, one after another, until none is left.
  // The crew lives on: the caller is in its start, or the waker's own job has not yet returned.
  static void wakeUnwoken(ThreadCrew& crew) {
    for (;;) {
      const std::size_t k = crew.woken_.fetch_add(1);
      if (k >= crew.members_.size()) return;
      ParkedThread& thread = *crew.members_[k];
      thread.crew = &crew;
      thread.handed.store(1);
      thread.handed.notify_one();
    }
  }

  // A thread's life: each job handed to it (after waking the crew's threads still asleep), then
  // parked until the next.
  void serve(ParkedThread& thread) {
    for (;;) {
      thread.handed.wait(0);
      thread.handed.store(0);
      ThreadCrew& crew = *thread.crew;
      wakeUnwoken(crew);
      crew.job_();
      bool last = false;
      {
        std::lock_guard lock(mutex_);
        idle_.push_back(&thread);
        last = crew.running_.fetch_sub(1) == 1;
      }
      // Notified after the lock is let go (the crew may be gone by then; the condition is not):
      // a caller woken while it is held would only sleep again on it.
      if (last) returned_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable returned_;  // a crew's last job returned
  std::deque<ParkedThread*> idle_;    // threads free for a job and not promised to a crew
};

ThreadCrew::ThreadCrew(int count, FunctionRef<void()> job) : threads_(&ParkedThreads::ofThisProcess()), job_(job) {
  threads_->start(*this, count);
}

ThreadCrew::~ThreadCrew() { threads_->waitFor(*this); }

}  // namespace orva
