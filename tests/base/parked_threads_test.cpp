// The crews' threads: every job of a crew runs at the same time as the others, a later crew runs on
// threads an earlier one left parked (no thread started), and a forked child, which has none of its parent's
// threads, still gets its jobs run.

#include "base/parked_threads.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orva {
namespace {

// Jobs that each wait (a while at most) until all of them have begun: the count of those that saw
// every other begin, and the threads they ran on.
class MeetingJobs {
 public:
  explicit MeetingJobs(int count) : count_(count) {}
  void operator()() {
    std::unique_lock lock(mutex_);
    threads_.insert(std::this_thread::get_id());
    ++begun_;
    allBegun_.notify_all();
    if (allBegun_.wait_for(lock, std::chrono::seconds(20), [&] { return begun_ >= count_; })) ++met_;
  }
  int met() const { return met_; }
  const std::set<std::thread::id>& threads() const { return threads_; }

 private:
  int count_;
  std::mutex mutex_;
  std::condition_variable allBegun_;
  int begun_ = 0;
  int met_ = 0;
  std::set<std::thread::id> threads_;
};

// The threads of this process (/proc/self/task).
std::size_t threadsOfThisProcess() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST(ParkedThreads, ACrewsJobsRunSideBySideAndLaterCrewsStartNoThread) {
  MeetingJobs first(6);
  { const ThreadCrew crew(6, first); }
  EXPECT_EQ(first.met(), 6) << "every job saw the others begin";
  EXPECT_EQ(first.threads().size(), 6u);
  EXPECT_EQ(first.threads().count(std::this_thread::get_id()), 0u) << "never on the caller's thread";
  const std::size_t threads = threadsOfThisProcess();
  for (const int count : {6, 4}) {
    MeetingJobs later(count);
    { const ThreadCrew crew(count, later); }
    EXPECT_EQ(later.met(), count);
    EXPECT_EQ(threadsOfThisProcess(), threads) << "a crew of " << count << " started a thread";
  }
}

TEST(ParkedThreads, CrewsLargerThanAnyBeforeTakeEveryParkedThreadAndStartOnlyTheMissingOnes) {
  // Each crew's threads are woken partly by threads of the same crew: every job still runs, side by
  // side with the others, whether the crew's threads were parked, new or both.
  int largest = 0;
  for (const int count : {2, 5, 3, 8, 8}) {
    const std::size_t before = threadsOfThisProcess();
    MeetingJobs jobs(count);
    { const ThreadCrew crew(count, jobs); }
    EXPECT_EQ(jobs.met(), count);
    EXPECT_EQ(jobs.threads().size(), static_cast<std::size_t>(count));
    if (count <= largest) {
      EXPECT_EQ(threadsOfThisProcess(), before) << "a crew of " << count << " started a thread";
    }
    largest = std::max(largest, count);
  }
}

TEST(ParkedThreads, CrewsStartedFromSeveralThreadsAtOnceRunSideBySideOnThreadsOfTheirOwn) {
  // Every job of the three crews waits until all twelve have begun.
  constexpr int kCallers = 3;
  constexpr int kJobs = 4;
  MeetingJobs jobs(kCallers * kJobs);
  {
    std::vector<std::jthread> callers;
    for (int c = 0; c < kCallers; ++c) {
      callers.emplace_back([&jobs] { const ThreadCrew crew(kJobs, jobs); });
    }
  }
  EXPECT_EQ(jobs.met(), kCallers * kJobs);
  EXPECT_EQ(jobs.threads().size(), static_cast<std::size_t>(kCallers * kJobs)) << "a thread served two crews";
}

TEST(ParkedThreads, AForkedChildRunsItsCrewsOnThreadsOfItsOwn) {
#ifdef ORVA_TSAN
  GTEST_SKIP() << "ThreadSanitizer does not let a child forked from a process with threads start any";
#endif
  MeetingJobs parent(3);
  { const ThreadCrew crew(3, parent); }  // the parent's threads, parked when the child is made
  const auto seen = testing_support::seenInChildProcess(
      [] {
        ::alarm(30);  // a child left waiting for threads it does not have ends, and the test fails
        return 0;
      },
      [] {
        MeetingJobs child(3);
        { const ThreadCrew crew(3, child); }
        return std::to_string(child.met());
      },
      [](int) { return std::string(); });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "3");
}

}  // namespace
}  // namespace orva
