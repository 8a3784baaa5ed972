// The pools are sized from the cores the process may run on, not the machine's: its affinity mask
// (`taskset -c 2-7`), its cgroup's CPU quota, and ORVA_THREADS below them. The pool sizes are
// measured in a fresh process of this program started under a mask of two cores, since they are
// fixed at a process's first parallel work.

#include "base/granted_cores.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/all_cores.h"
#include "base/ordered_run.h"
#include "tests/support/fresh_test_process.h"
#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

using testing_support::TemporaryFolder;
using testing_support::writeWholeFile;

// --- The cgroup's quota, read from made-up /proc and /sys trees.

// A v1 machine with the cpu controller mounted beside cpuacct (as Debian's hybrid layout has it).
constexpr const char* kVersion1Mounts =
    "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
constexpr const char* kVersion2Mounts = "30 23 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";

struct QuotaCase {
  const char* name;
  const char* cgroup;   // /proc/self/cgroup
  const char* mounts;   // /proc/self/mountinfo
  std::vector<std::pair<const char*, const char*>> files;  // below the root: path, first line
  int cores;
};

TEST(CgroupCoreQuota, IsTheSmallestQuotaOfTheProcesssCgroupAndThoseAboveItRoundedUp) {
  const std::vector<QuotaCase> cases = {
      {"v2 one and a half cores", "0::/job\n", kVersion2Mounts, {{"sys/fs/cgroup/job/cpu.max", "150000 100000"}}, 2},
      {"v2 no quota", "0::/job\n", kVersion2Mounts, {{"sys/fs/cgroup/job/cpu.max", "max 100000"}}, 0},
      {"v2 a smaller quota above", "0::/a/b\n", kVersion2Mounts,
       {{"sys/fs/cgroup/a/b/cpu.max", "400000 100000"}, {"sys/fs/cgroup/a/cpu.max", "300000 100000"}}, 3},
      {"v2 a quota of less than a core", "0::/job\n", kVersion2Mounts, {{"sys/fs/cgroup/job/cpu.max", "20000 100000"}}, 1},
      {"v2 namespaced: the mounted folder is the cgroup", "0::/\n", kVersion2Mounts,
       {{"sys/fs/cgroup/cpu.max", "200000 100000"}}, 2},
      {"v1 quota", "4:memory:/x\n3:cpu,cpuacct:/job\n", kVersion1Mounts,
       {{"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "300000"},
        {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000"}}, 3},
      {"v1 no quota", "3:cpu,cpuacct:/job\n", kVersion1Mounts,
       {{"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "-1"},
        {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000"}}, 0},
      {"no cgroup files", "", "", {}, 0},
      {"a quota file that is not a number", "0::/job\n", kVersion2Mounts, {{"sys/fs/cgroup/job/cpu.max", "lots"}}, 0},
  };
  for (const QuotaCase& c : cases) {
    const TemporaryFolder root;
    std::filesystem::create_directories(root.path() / "proc/self");
    writeWholeFile(root.path() / "proc/self/cgroup", c.cgroup);
    writeWholeFile(root.path() / "proc/self/mountinfo", c.mounts);
    for (const auto& [path, line] : c.files) {
      std::filesystem::create_directories((root.path() / path).parent_path());
      writeWholeFile(root.path() / path, std::string(line) + "\n");
    }
    EXPECT_EQ(cgroupCoreQuota(root.path()), c.cores) << c.name;
  }
}

// --- The pools of a process under a mask of two cores.

// The threads that ran pieces of work: each piece sleeps, so every thread of the pool takes some.
class ThreadsSeen {
 public:
  void note() {
    const std::lock_guard lock(mutex_);
    threads_.insert(std::this_thread::get_id());
  }
  int count() const { return static_cast<int>(threads_.size()); }

 private:
  std::mutex mutex_;
  std::set<std::thread::id> threads_;
};

int orderedRunThreads(int workers) {
  ThreadsSeen seen;
  runInTaskOrder(24, workers,
                 OrderedRunHost{[&](int, const std::atomic<bool>&) {
                                  seen.note();
                                  std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                },
                                [] { return false; }, [](int, bool) { return true; }, [] { return true; }});
  return seen.count();
}

int allCoresThreads() {
  ThreadsSeen seen;
  forEachOnAllCores(64, [&](std::size_t) {
    seen.note();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  return seen.count();
}

// Run only in the fresh process that the test below starts: reports what the pools came to.
TEST(GrantedCoresInChild, DISABLED_ReportsThePoolSizes) {
  const std::string seen = std::to_string(grantedCores()) + " " + std::to_string(poolWorkers(0)) + " " +
                           std::to_string(poolWorkers(8)) + " " + std::to_string(poolWorkers(1)) + " " +
                           std::to_string(coresAtHand()) + " " + std::to_string(orderedRunThreads(0)) + " " +
                           std::to_string(orderedRunThreads(8)) + " " + std::to_string(allCoresThreads());
  testing_support::reportToCaller(seen);
}

TEST(GrantedCores, PoolsUnderAMaskOfTwoCoresHaveTwoThreadsAndOrvaThreadsLowersThem) {
  cpu_set_t own;
  CPU_ZERO(&own);
  ASSERT_EQ(::sched_getaffinity(0, sizeof own, &own), 0);
  if (CPU_COUNT(&own) < 2) GTEST_SKIP() << "this process may run on one CPU only";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
    if (CPU_ISSET(cpu, &own)) CPU_SET(cpu, &two);
  }
  // A cgroup quota of one core would lower the two of the mask.
  const int quota = cgroupCoreQuota();
  const int granted = quota == 1 ? 1 : 2;
  struct Case {
    const char* threads;  // ORVA_THREADS, nullptr unset
    int cores;            // expected granted cores
  };
  // Only a smaller whole number lowers the mask; zero, more cores and words are passed over.
  const std::vector<Case> cases = {{nullptr, granted}, {"1", 1}, {"2", granted}, {"64", granted},
                                   {"0", granted},     {"two", granted}, {"-3", granted}};
  for (const Case& c : cases) {
    const std::optional<std::string> threads = c.threads == nullptr ? std::nullopt : std::optional<std::string>(c.threads);
    const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
        "GrantedCoresInChild.DISABLED_ReportsThePoolSizes", {{{"ORVA_THREADS", threads}}, two});
    SCOPED_TRACE(threads ? "ORVA_THREADS=" + *threads : std::string("ORVA_THREADS unset"));
    ASSERT_TRUE(end.exitedWithZero() && end.report) << "the fresh process did not report";
    const std::string& seen = *end.report;
    int cores = 0, all = 0, eight = 0, one = 0, atHand = 0, ordered = 0, orderedEight = 0, pieces = 0;
    ASSERT_EQ(std::sscanf(seen.c_str(), "%d %d %d %d %d %d %d %d", &cores, &all, &eight, &one, &atHand, &ordered,
                          &orderedEight, &pieces),
              8)
        << seen;
    EXPECT_EQ(cores, c.cores);
    EXPECT_EQ(all, c.cores) << "workers of a pool asked for one per core";
    EXPECT_EQ(eight, c.cores) << "eight workers asked for";
    EXPECT_EQ(one, 1) << "one worker asked for";
#ifdef ORVA_TSAN
    EXPECT_EQ(atHand, 1);
#else
    EXPECT_EQ(atHand, c.cores);
#endif
    EXPECT_GE(ordered, 1);
    EXPECT_LE(ordered, c.cores) << "threads of an ordered run of one worker per core";
    EXPECT_LE(orderedEight, c.cores) << "threads of an ordered run of eight workers";
    EXPECT_GE(pieces, 1);
    EXPECT_LE(pieces, c.cores) << "threads of pieces on all cores";
  }
}

}  // namespace
}  // namespace orva
