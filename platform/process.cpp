#include "platform/process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace orva::platform {

namespace {

// Status of a child whose program could not be started.
constexpr int kExecFailedStatus = 127;
// How often the waiting loops look at the child, and how often whileWaiting runs.
constexpr auto kPollStep = std::chrono::milliseconds(10);
constexpr auto kWhileWaitingStep = std::chrono::milliseconds(100);

// Children left running after a time-out, reaped by later calls so none stays a zombie long.
std::vector<pid_t>& unreapedChildren() {
  static std::vector<pid_t> children;
  return children;
}

void reapFinishedChildren() {
  auto& children = unreapedChildren();
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; }),
                 children.end());
}

bool isRunnable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Runs in a forked child: marks every inherited descriptor close-on-exec, then replaces the
// child with the program; on failure writes errno to reportPipe and ends.
[[noreturn]] void execInChild(const std::string& path, char* const* argv, int reportPipe) {
  ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
  ::execve(path.c_str(), argv, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(reportPipe, &error, sizeof error);
  ::_exit(kExecFailedStatus);
}

// Reads the child's report: 0 when the program started (the pipe closed at exec), else errno.
int readStartReport(int readEnd) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(readEnd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(readEnd);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

struct PreparedCall {
  std::string path;
  std::vector<std::string> words;
  std::vector<char*> argv;
};

int prepare(const std::vector<std::string>& words, PreparedCall& call) {
  if (words.empty() || words.front().empty()) return EINVAL;
  const int error = findProgram(words.front(), call.path);
  if (error != 0) return error;
  call.words = words;
  for (std::string& word : call.words) call.argv.push_back(word.data());
  call.argv.push_back(nullptr);
  return 0;
}

// Forks a child that runs the program; child receives its id. Returns errno of the fork or of
// the start.
int spawn(const PreparedCall& call, pid_t& child) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return error;
  }
  if (child == 0) {
    ::close(report[0]);
    execInChild(call.path, call.argv.data(), report[1]);
  }
  ::close(report[1]);
  const int error = readStartReport(report[0]);
  if (error != 0) ::waitpid(child, nullptr, 0);
  return error;
}

// 0 when the child has ended (and is reaped), EAGAIN while it runs, errno when waiting failed.
int childState(pid_t child, int* exitStatus = nullptr) {
  int status = 0;
  const pid_t result = ::waitpid(child, &status, WNOHANG);
  if (result == child) {
    if (exitStatus != nullptr) *exitStatus = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return 0;
  }
  if (result == 0) return EAGAIN;
  return errno;
}

}  // namespace

int findProgram(const std::string& name, std::string& path) {
  if (name.empty()) return ENOENT;
  if (name.find('/') != std::string::npos) {
    if (!isRunnable(name)) return ENOENT;
    path = name;
    return 0;
  }
  const char* search = std::getenv("PATH");
  std::string_view folders = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = folders.find(':');
    // An empty entry of the search path is the current folder.
    const std::string_view entry = folders.substr(0, colon);
    const std::string_view folder = entry.empty() ? std::string_view(".") : entry;
    const std::string candidate = std::string(folder).append("/").append(name);
    if (isRunnable(candidate)) {
      path = candidate;
      return 0;
    }
    if (colon == std::string_view::npos) return ENOENT;
    folders.remove_prefix(colon + 1);
  }
}

int startProgram(const std::vector<std::string>& words) {
  reapFinishedChildren();
  PreparedCall call;
  if (const int error = prepare(words, call); error != 0) return error;
  // A middle child starts the program and ends at once, so the program is nobody's child here.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t middle = ::fork();
  if (middle < 0) {
    const int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return error;
  }
  if (middle == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t program = ::fork();
    if (program == 0) execInChild(call.path, call.argv.data(), report[1]);
    if (program < 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t ignored = ::write(report[1], &error, sizeof error);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  ::waitpid(middle, nullptr, 0);
  return readStartReport(report[0]);
}

int runProgram(const std::vector<std::string>& words, int timeoutSeconds,
               const std::function<void()>& whileWaiting, int* exitStatus) {
  reapFinishedChildren();
  PreparedCall call;
  if (const int error = prepare(words, call); error != 0) return error;
  pid_t child = 0;
  if (const int error = spawn(call, child); error != 0) return error;

  const auto start = std::chrono::steady_clock::now();
  auto lastCall = start;
  while (true) {
    const int state = childState(child, exitStatus);
    if (state != EAGAIN) return state;
    const auto now = std::chrono::steady_clock::now();
    if (timeoutSeconds >= 0 && now - start >= std::chrono::seconds(timeoutSeconds)) {
      unreapedChildren().push_back(child);
      return kRunTimedOut;
    }
    if (timeoutSeconds < 0 && whileWaiting && now - lastCall >= kWhileWaitingStep) {
      whileWaiting();
      lastCall = now;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

int startWatchedProgram(const std::vector<std::string>& words, WatchedProgram& program) {
  reapFinishedChildren();
  program = WatchedProgram{};
  PreparedCall call;
  if (const int error = prepare(words, call); error != 0) return error;
  pid_t child = 0;
  if (const int error = spawn(call, child); error != 0) return error;
  program.process = child;
  // A process descriptor is made close-on-exec. Without them (before Linux 5.3) the caller looks
  // at the program now and then.
  program.endDescriptor = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  return 0;
}

int watchedProgramEnded(WatchedProgram& program, int& exitStatus) {
  const int state = childState(program.process, &exitStatus);
  if (state == EAGAIN) return EAGAIN;
  if (program.endDescriptor >= 0) ::close(program.endDescriptor);
  program.endDescriptor = -1;
  return state;
}

int runProgramToEnd(const std::vector<std::string>& words, const std::function<void()>& whileWaiting,
                    const std::function<bool()>& cancelled, int& exitStatus) {
  reapFinishedChildren();
  exitStatus = 0;
  PreparedCall call;
  if (const int error = prepare(words, call); error != 0) return error;
  pid_t child = 0;
  if (const int error = spawn(call, child); error != 0) return error;
  auto lastCall = std::chrono::steady_clock::now();
  while (true) {
    const int state = childState(child, &exitStatus);
    if (state != EAGAIN) return state;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastCall >= kWhileWaitingStep) {
      lastCall = now;
      if (whileWaiting) whileWaiting();
      if (cancelled && cancelled()) {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
        return ECANCELED;
      }
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

}  // namespace orva::platform
