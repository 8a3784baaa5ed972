#pragma once
// Runs one case of this test program in a fresh process (started anew, not forked: none of this
// process's threads, Qt objects or pools is in it), for what a process settles at its start or does
// at its exit. The case is disabled (its name begins with DISABLED_) so that only such a run reaches
// it; it writes what it saw to the file named by ORVA_TEST_REPORT, so that the caller knows it ran.
// A case that might wait for ever is given a time limit, after which it is killed.

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/child_deadline.h"
#include "tests/support/temporary_folder.h"

extern char** environ;

namespace orva::testing_support {

inline constexpr const char* kTestReportVariable = "ORVA_TEST_REPORT";

struct FreshProcess {
  std::vector<std::pair<std::string, std::optional<std::string>>> variables;  // set, or (nullopt) removed
  std::optional<cpu_set_t> cpus;  // the CPUs it may run on; none: this process's
};

struct FreshProcessEnd {
  int waitStatus = -1;  // as waitpid gives it; -1 when it did not start
  std::optional<std::string> report;  // what the case wrote; none when it wrote nothing
  bool timedOut = false;  // killed at the time limit
  bool exitedWithZero() const { return waitStatus >= 0 && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0; }
};

// Runs the case "Suite.DISABLED_Name" of this program as `process` says; its own test report is dropped.
// With a time limit it is killed when it has not ended after `longest`.
inline FreshProcessEnd runCaseInFreshProcess(const std::string& testCase, const FreshProcess& process,
                                             std::optional<std::chrono::milliseconds> longest = std::nullopt) {
  const TemporaryFolder folder;
  const std::filesystem::path reportFile = folder.path() / "report.txt";
  // All made before the fork: the child of a process with threads calls only what is safe there.
  std::vector<std::string> variables;
  const auto changed = [&](std::string_view variable) {
    if (variable.starts_with(std::string(kTestReportVariable) + "=")) return true;
    for (const auto& [name, value] : process.variables) {
      if (variable.starts_with(name + "=")) return true;
    }
    return false;
  };
  for (char** v = environ; *v != nullptr; ++v) {
    if (!changed(*v)) variables.emplace_back(*v);
  }
  variables.push_back(std::string(kTestReportVariable) + "=" + reportFile.string());
  for (const auto& [name, value] : process.variables) {
    if (value) variables.push_back(name + "=" + *value);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + testCase;
  std::string disabled = "--gtest_also_run_disabled_tests";
  char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};
  const int quiet = ::open("/dev/null", O_WRONLY);
  FreshProcessEnd end;
  const pid_t child = ::fork();
  if (child == 0) {
    if (process.cpus && ::sched_setaffinity(0, sizeof *process.cpus, &*process.cpus) != 0) ::_exit(120);
    if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
    ::execve(program.c_str(), arguments, environment.data());
    ::_exit(121);
  }
  if (quiet >= 0) ::close(quiet);
  if (child < 0) return end;
  if (longest) {
    end.timedOut = !waitUntilEnded(child, *longest, end.waitStatus);
  } else if (::waitpid(child, &end.waitStatus, 0) != child) {
    end.waitStatus = -1;
    return end;
  }
  if (std::filesystem::exists(reportFile)) end.report = fileContent(reportFile);
  return end;
}

// In the case run by runCaseInFreshProcess: tells the caller what it saw.
inline void reportToCaller(std::string_view seen) {
  if (const char* file = std::getenv(kTestReportVariable)) writeWholeFile(file, seen);
}

}  // namespace orva::testing_support
