#pragma once
// Runs one case of this test program as a second program sharing the test's folders from another
// process namespace (a container) runs: started anew (fresh_test_process.h) in a process namespace
// of its own, where it sees none of the test's processes, so that a process number the test's
// process writes into a name means nothing there. Making the namespace takes the superuser (as CI
// runs); for any other user the test is skipped with the reason.
//
//   if (!canMakeProcessNamespace()) GTEST_SKIP() << kNoProcessNamespace;
//   const auto seen = seenFromAnotherProcessNamespace("Suite.DISABLED_Case", process);
//   ASSERT_TRUE(seen) << seen.error();

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

#include "tests/support/child_process.h"
#include "tests/support/fresh_test_process.h"

namespace orva::testing_support {

inline constexpr std::string_view kNoProcessNamespace =
    "no process namespace can be made for this test: that takes the superuser";

// What the case reported (runCaseInFreshProcess), run in a process namespace of its own.
inline SeenText seenFromAnotherProcessNamespace(const std::string& testCase, const FreshProcess& process) {
  // The namespace is made for the children of the process that makes it: the case is one.
  const auto runCase = [&] {
    const FreshProcessEnd end = runCaseInFreshProcess(testCase, process, std::chrono::seconds(60));
    return end.report.value_or("the case reported nothing, wait status " + std::to_string(end.waitStatus));
  };
  return seenInChildProcess([] { return ::unshare(CLONE_NEWPID) == 0 ? 0 : 1; }, runCase,
                            [](int) { return std::string("no process namespace could be made"); });
}

// Whether a child process can make a process namespace of its own, whose first process sees
// itself as process 1.
inline bool canMakeProcessNamespace() {
  const auto firstProcess = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(::getpid() == 1 ? 0 : 1);
    int status = -1;
    const bool first = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    return std::string(first ? "first" : "not first");
  };
  const SeenText seen = seenInChildProcess([] { return ::unshare(CLONE_NEWPID) == 0 ? 0 : 1; }, firstProcess,
                                           [](int) { return std::string(); });
  return seen && *seen == "first";
}

}  // namespace orva::testing_support
