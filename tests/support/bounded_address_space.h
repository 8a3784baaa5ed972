#pragma once
// A run (an import of a big file through the menus) in a fresh process (fresh_test_process.h)
// whose address space may grow by no more than a bound: what the same run on a small file took,
// and a margin far below the big file's size. A reader that held the big file, or a line of it,
// whole would end in std::bad_alloc; one that holds a line at a time gives its message.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "tests/support/fresh_test_process.h"

namespace orva::testing_support {

inline constexpr const char* kMoreMemoryVariable = "ORVA_TEST_MORE_MEMORY";  // bytes the run may add

// The bytes of the address space the process holds now (VmSize).
inline rlim_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// The child half, in the case run: the address space limited to what the process holds plus the
// bytes kMoreMemoryVariable names (no limit when it is unset), the run made, and reported to the
// caller: what it returned (its first message) and, after a line feed, how far the address space
// grew (MiB); "std::bad_alloc" when memory was refused.
inline void reportRunInBoundedAddressSpace(const std::function<std::string()>& run) {
  const rlim_t before = addressSpaceInUse();
  if (const char* more = std::getenv(kMoreMemoryVariable)) {
    const rlimit limit{before + std::stoull(more), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
      reportToCaller("the address space could not be limited");
      return;
    }
  }
  std::string seen;
  try {
    seen = run();
    seen += "\n" + std::to_string((addressSpaceInUse() - before) >> 20);
  } catch (const std::bad_alloc&) {
    seen = "std::bad_alloc";
  }
  reportToCaller(seen);
}

// The parent half: the case run in a fresh process as `process` says, its address space bounded by
// moreMemory bytes (none: no bound); its report, or why there is none.
inline std::string runInBoundedAddressSpace(const std::string& testCase, FreshProcess process,
                                            std::optional<rlim_t> moreMemory) {
  // One malloc arena: each thread that meets another in malloc would otherwise reserve an arena of
  // its own (64 MiB of address space), as many more as the machine's load makes them meet, so the
  // small run's growth would not bound the big run's.
  process.variables.emplace_back("MALLOC_ARENA_MAX", "1");
  if (moreMemory) process.variables.emplace_back(kMoreMemoryVariable, std::to_string(*moreMemory));
  const FreshProcessEnd end = runCaseInFreshProcess(testCase, process, std::chrono::minutes(2));
  if (end.timedOut) return "killed at the time limit";
  return end.report.value_or("no report: wait status " + std::to_string(end.waitStatus));
}

// The message of the run on a big file (`big` names it) when the address space may grow by what the
// same run on a small file (`small`) grew plus margin; what went wrong when the small run failed.
inline std::string messageWithinMemoryOfASmallRun(const std::string& testCase, const FreshProcess& small,
                                                  const FreshProcess& big, rlim_t margin) {
  const std::string smallRun = runInBoundedAddressSpace(testCase, small, std::nullopt);
  const std::size_t feed = smallRun.rfind('\n');
  if (feed == std::string::npos) return "the run on the small file: " + smallRun;
  const rlim_t grown = rlim_t{std::stoull(smallRun.substr(feed + 1))} << 20;
  const std::string bigRun = runInBoundedAddressSpace(testCase, big, grown + margin);
  return bigRun.substr(0, bigRun.rfind('\n'));
}

}  // namespace orva::testing_support
