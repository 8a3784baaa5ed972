// Tasks committed in task order, and what a polled stop leaves: tasks begun run to their end and are
// committed as run, tasks not begun are handed over as not run.

#include "base/ordered_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace orva {
namespace {

TEST(OrderedRun, CommitsEveryTaskInOrderWhateverOrderTheWorkersFinishIn) {
  for (const CallerWork caller : {CallerWork::CommitsOnly, CallerWork::TakesTasksToo}) {
    for (const int workers : {1, 3, 8}) {
      const bool callerTakes = caller == CallerWork::TakesTasksToo;
      std::vector<int> commits;
      std::mutex threadsLock;
      std::set<std::thread::id> threads;  // those that ran tasks
      auto task = [&](int k, const std::atomic<bool>&) {  // early tasks last longest
        {
          const std::lock_guard lock(threadsLock);
          threads.insert(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(k <= 3 ? 6 - 2 * k : 0));
      };
      auto commit = [&](int k, bool ran) {
        EXPECT_TRUE(ran) << k;
        commits.push_back(k);
        return true;
      };
      const OrderedRunEnd end = runInTaskOrder(
          12, workers, OrderedRunHost{task, [] { return false; }, commit, [] { return true; }}, caller);
      std::vector<int> expected;
      for (int k = 1; k <= 12; ++k) expected.push_back(k);
      EXPECT_EQ(commits, expected) << workers << callerTakes;
      EXPECT_EQ(end.committed, 12);
      EXPECT_FALSE(end.stopPolled);
      EXPECT_FALSE(end.endedByCommit);
      // The caller's thread is one of the workers when it takes tasks (the lone one of a
      // one-worker run), and runs none when it only commits.
      EXPECT_LE(static_cast<int>(threads.size()), workers) << callerTakes;
      if (!callerTakes) {
        EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << workers;
      } else if (workers == 1) {
        EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
      }
    }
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

TEST(OrderedRun, TheCallersThreadComputesTasksBesideTheWorkers) {
  // The workers' tasks wait until the caller's thread has run one (20 s at most): a runner whose
  // caller only waited for the workers would keep them waiting.
  const std::thread::id callerThread = std::this_thread::get_id();
  std::atomic<int> ranByCaller{0};
  std::atomic<bool> waitedInVain{false};
  auto task = [&](int, const std::atomic<bool>&) {
    if (std::this_thread::get_id() == callerThread) {
      ++ranByCaller;
      return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ranByCaller.load() == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (ranByCaller.load() == 0) waitedInVain = true;
  };
  int committed = 0;
  auto commit = [&](int k, bool ran) {
    EXPECT_EQ(k, committed + 1);
    EXPECT_TRUE(ran) << k;
    committed = k;
    return true;
  };
  const OrderedRunEnd end = runInTaskOrder(
      16, 4, OrderedRunHost{task, [] { return false; }, commit, [] { return true; }}, CallerWork::TakesTasksToo);
  EXPECT_FALSE(waitedInVain);
  EXPECT_GE(ranByCaller.load(), 1);
  EXPECT_EQ(end.committed, 16);
}

TEST(OrderedRun, WithTheCallerComputingAStopIsPolledAfterItsTaskAndPassesOverTheRestNotBegun) {
  // One worker, the caller's thread: the stop asked at the commit of task 2 is polled after the
  // task it takes next, which runs to its end.
  std::atomic<bool> stopAsked{false};
  std::vector<std::pair<int, bool>> commits;
  auto commit = [&](int k, bool ran) {
    commits.emplace_back(k, ran);
    if (k == 2) stopAsked = true;
    return true;
  };
  const OrderedRunEnd end =
      runInTaskOrder(5, 1,
                     OrderedRunHost{[](int, const std::atomic<bool>&) {}, [&] { return stopAsked.load(); }, commit,
                                    [] { return true; }},
                     CallerWork::TakesTasksToo);
  EXPECT_TRUE(end.stopPolled);
  const std::vector<std::pair<int, bool>> expected{{1, true}, {2, true}, {3, true}, {4, false}, {5, false}};
  EXPECT_EQ(commits, expected);
}

TEST(OrderedRun, WithTheCallerComputingAStopInTheMiddleEndsTheWorkersTasksAndTellsWhichRan) {
  // Tasks after the tenth wait on the workers until they see the stop (20 s at most), which the
  // commit of task 10 asks for; the caller's thread runs its own at once. Every task is committed in
  // order, told as run exactly when it began.
  const std::thread::id callerThread = std::this_thread::get_id();
  constexpr int kTasks = 40;
  std::vector<std::atomic<bool>> begun(kTasks + 1);
  std::atomic<bool> stopAsked{false};
  std::atomic<bool> waitedInVain{false};
  auto task = [&](int k, const std::atomic<bool>& stop) {
    begun[static_cast<std::size_t>(k)] = true;
    if (k <= 10 || std::this_thread::get_id() == callerThread) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop.load() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!stop.load()) waitedInVain = true;
  };
  std::vector<int> commits;
  auto commit = [&](int k, bool ran) {
    commits.push_back(k);
    EXPECT_EQ(ran, begun[static_cast<std::size_t>(k)].load()) << k;
    EXPECT_TRUE(ran || k > 10) << k;
    if (k == 10) stopAsked = true;
    return true;
  };
  const OrderedRunEnd end = runInTaskOrder(
      kTasks, 4, OrderedRunHost{task, [&] { return stopAsked.load(); }, commit, [] { return true; }},
      CallerWork::TakesTasksToo);
  EXPECT_TRUE(end.stopPolled);
  EXPECT_FALSE(waitedInVain);
  std::vector<int> expected;
  for (int k = 1; k <= kTasks; ++k) expected.push_back(k);
  EXPECT_EQ(commits, expected);
}

}  // namespace
}  // namespace orva
