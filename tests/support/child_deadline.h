#pragma once
// Waiting for a child process with a time limit, so that a child that waits for ever ends the test
// instead of hanging it.

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace orva::testing_support {

// Waits for a child to end, at most `longest`, then kills it; true when it ended by itself, with
// waitpid's status in `status`. It wakes when the child ends (through a process descriptor), not
// at fixed steps.
inline bool waitUntilEnded(pid_t child, std::chrono::milliseconds longest, int& status) {
  const int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  const auto deadline = std::chrono::steady_clock::now() + longest;
  bool byItself = false;
  for (;;) {
    status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      byItself = true;
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Without a descriptor (an old kernel) this sleeps a tenth of a second a step.
    pollfd end{ended, POLLIN, 0};
    poll(&end, ended >= 0 ? 1 : 0, static_cast<int>(std::min<std::int64_t>(left.count(), 100)));
  }
  if (ended >= 0) close(ended);
  if (byItself) return true;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

}  // namespace orva::testing_support
