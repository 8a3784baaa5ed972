// Tasks committed in task order, and what a polled stop leaves: tasks begun run to their end and are
// committed as run, tasks not begun are handed over as not run.

#include "base/ordered_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orva {
namespace {

TEST(OrderedRun, CommitsEveryTaskInOrderWhateverOrderTheWorkersFinishIn) {
  for (const int workers : {1, 3, 8}) {
    std::vector<int> commits;
    auto task = [](int k, const std::atomic<bool>&) {  // early tasks last longest
      std::this_thread::sleep_for(std::chrono::milliseconds(k <= 3 ? 6 - 2 * k : 0));
    };
    auto commit = [&](int k, bool ran) {
      EXPECT_TRUE(ran) << k;
      commits.push_back(k);
      return true;
    };
    const OrderedRunEnd end = runInTaskOrder(12, workers, OrderedRunHost{task, [] { return false; }, commit,
                                                                         [] { return true; }});
    std::vector<int> expected;
    for (int k = 1; k <= 12; ++k) expected.push_back(k);
    EXPECT_EQ(commits, expected) << workers;
    EXPECT_EQ(end.committed, 12);
    EXPECT_FALSE(end.stopPolled);
    EXPECT_FALSE(end.endedByCommit);
  }
}

TEST(OrderedRun, TasksDoneAreCommittedWhileALaterTaskStillRuns) {
  // The last task runs until the tasks before it are committed (20 s at most): a runner that
  // committed only once every task begun was over would keep it waiting.
  for (const int workers : {2, 4}) {
    std::atomic<int> committed{0};
    bool waitedInVain = false;
    auto task = [&](int k, const std::atomic<bool>&) {
      if (k < workers) return;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (committed.load() < workers - 1 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      waitedInVain = committed.load() < workers - 1;
    };
    auto commit = [&](int, bool) {
      ++committed;
      return true;
    };
    const OrderedRunEnd end =
        runInTaskOrder(workers, workers, OrderedRunHost{task, [] { return false; }, commit, [] { return true; }});
    EXPECT_FALSE(waitedInVain) << workers;
    EXPECT_EQ(end.committed, workers);
  }
}

TEST(OrderedRun, AStopPolledAfterACommitEndsTheRunningTaskAndPassesOverTheRestNotBegun) {
  // One worker; task 3 runs until it sees the stop, so the stop is surely polled while it runs.
  std::atomic<bool> stopAsked{false};
  std::vector<std::pair<int, bool>> commits;
  auto task = [](int k, const std::atomic<bool>& stop) {
    if (k == 3) {
      while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  auto commit = [&](int k, bool ran) {
    commits.emplace_back(k, ran);
    if (k == 2) stopAsked = true;
    return true;
  };
  const OrderedRunEnd end =
      runInTaskOrder(5, 1, OrderedRunHost{task, [&] { return stopAsked.load(); }, commit, [] { return true; }});
  EXPECT_TRUE(end.stopPolled);
  EXPECT_FALSE(end.endedByCommit);
  const std::vector<std::pair<int, bool>> expected{{1, true}, {2, true}, {3, true}, {4, false}, {5, false}};
  EXPECT_EQ(commits, expected);
}

TEST(OrderedRun, AFalseCommitEndsTheRunThereAndNothingLaterIsCommitted) {
  std::vector<int> commits;
  auto commit = [&](int k, bool) {
    commits.push_back(k);
    return k < 4;
  };
  const OrderedRunEnd end = runInTaskOrder(
      9, 2, OrderedRunHost{[](int, const std::atomic<bool>&) {}, [] { return false; }, commit, [] { return true; }});
  EXPECT_EQ(commits, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(end.endedByCommit);
  EXPECT_EQ(end.committed, 4);
}

}  // namespace
}  // namespace orva
