/*
 * Runs real programs to check the three ways of starting one: run and wait with an optional limit,
 * start and leave alone, and start and watch through a descriptor. Failures to start come back as
 * error numbers from the starting call itself. Where a test depends on time it uses a file as a
 * signal or a generous bound, so that a slow machine does not fail it.
 */
#include "platform/process.h"

#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace orva::platform {
namespace {

namespace fs = std::filesystem;

TEST(Process, AProgramThatEndsGivesZero) {
  int calls = 0;
  EXPECT_EQ(runProgram({"true"}, -1, [&calls] { ++calls; }), 0);
}

TEST(Process, WhileWaitingIsCalledDuringALongWait) {
  int calls = 0;
  EXPECT_EQ(runProgram({"sleep", "0.35"}, -1, [&calls] { ++calls; }), 0);
  // The callback runs repeatedly during the wait, not just once at its start or end.
  EXPECT_GE(calls, 2);
}

TEST(Process, ATimeOutOfZeroReturnsAtOnceWhileTheProgramRuns) {
  const auto start = std::chrono::steady_clock::now();
  // A limit of 0 means do not wait, while -1 in the other tests waits until the program ends.
  EXPECT_EQ(runProgram({"sleep", "1"}, 0), kRunTimedOut);
  // One poll step, far below the program's second.
  constexpr auto kPromptly = std::chrono::milliseconds(500);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPromptly);
}

TEST(Process, AMissingProgramIsReported) {
  EXPECT_EQ(runProgram({"orva-no-such-program"}, -1), ENOENT);
  EXPECT_EQ(startProgram({"orva-no-such-program"}), ENOENT);
  // An empty argument list names no program at all, which is told apart from a program that is not
  // found.
  EXPECT_EQ(runProgram({}, -1), EINVAL);
}

TEST(Process, AFileThatMayNotBeRunIsReported) {
  testing_support::ScopedFolder folder;
  const std::string script = folder / "not-runnable";
  std::ofstream(script) << "#!/bin/sh\n";
  // The new file has no execute permission, and the result is the same number as for a missing
  // program.
  EXPECT_EQ(runProgram({script}, -1), ENOENT);
}

TEST(Process, ArgumentsReachTheProgramUntouchedByAnyShell) {
  testing_support::ScopedFolder folder;
  // A shell would split this name at the semicolon and blanks, run the parts in $( ) and
  // backquotes, and expand the star. One file with exactly this name shows that it arrived as a
  // single argument.
  const std::string name = folder / "a;b c $(x) `y` \"q\" *";
  EXPECT_EQ(runProgram({"touch", name}, -1), 0);
  EXPECT_TRUE(fs::exists(name));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(Process, AStartedProgramRunsOnByItself) {
  testing_support::ScopedFolder folder;
  const std::string name = folder / "made";
  ASSERT_EQ(startProgram({"touch", name}), 0);
  // The program runs detached; wait for its file a bounded time.
  constexpr int kAttempts = 200;
  // At most 200 waits of 10 ms, about two seconds.
  for (int i = 0; i < kAttempts && !fs::exists(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(name));
}

// A watched program is this process's child until it is reaped: its descriptor becomes readable
// when it ends (seen with poll, as the event loop sees it), and then its status is there.
TEST(Process, AWatchedProgramsEndIsSeenAndItsStatusTakenWithoutAWait) {
  testing_support::ScopedFolder folder;
  const std::string go = folder / "go";
  WatchedProgram program;
  // The argument after the script becomes $0, so the shell loops until the file "go" exists. The
  // test thus decides when the program ends, and status 3 cannot be mistaken for a plain success.
  ASSERT_EQ(startWatchedProgram({"sh", "-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done; exit 3", go}, program), 0);
  ASSERT_GE(program.endDescriptor, 0) << "a kernel with process descriptors (Linux 5.3 or later)";
  int status = -1;
  EXPECT_EQ(watchedProgramEnded(program, status), EAGAIN) << "it waits for its file";
  pollfd ended{program.endDescriptor, POLLIN, 0};
  EXPECT_EQ(::poll(&ended, 1, 0), 0) << "not readable while it runs";
  std::ofstream(go).put('\n');
  constexpr int kLongestWaitMs = 60000;  // a loaded machine under the sanitizers
  ASSERT_EQ(::poll(&ended, 1, kLongestWaitMs), 1);
  EXPECT_EQ(watchedProgramEnded(program, status), 0);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(program.endDescriptor, -1) << "closed";
  EXPECT_EQ(::waitpid(program.process, nullptr, WNOHANG), -1) << "reaped: no zombie is left";
  // errno is still that of the waitpid call above, so no other call may come between them.
  EXPECT_EQ(errno, ECHILD);
}

TEST(Process, AWatchedProgramThatCannotStartIsReportedAndLeavesNothing) {
  WatchedProgram program;
  EXPECT_EQ(startWatchedProgram({"orva-no-such-program"}, program), ENOENT);
  EXPECT_EQ(program.process, 0);
  EXPECT_EQ(program.endDescriptor, -1);
}

TEST(Process, ProgramsAreFoundAlongThePath) {
  std::string path;
  EXPECT_EQ(findProgram("sh", path), 0);
  EXPECT_TRUE(fs::exists(path));
  // A name with a slash is taken as it stands, without a search.
  EXPECT_EQ(findProgram("/bin/sh", path), 0);
  EXPECT_EQ(path, "/bin/sh");
  EXPECT_EQ(findProgram("", path), ENOENT);
}

TEST(Process, AnEmptyEntryOfThePathIsTheCurrentFolder) {
  testing_support::ScopedFolder folder;
  const std::string program = folder / "orva_probe";
  std::ofstream(program) << "#!/bin/sh\n";
  fs::permissions(program, fs::perms::owner_all);
  const testing_support::ScopedWorkingFolder here(folder.path());
  std::string path;
  // The empty entry stands last, first and in the middle in turn.
  for (const char* search : {"/nonexistent:", ":/nonexistent", "/nonexistent::/bin"}) {
    const testing_support::ScopedVariable searchPath("PATH", search);
    EXPECT_EQ(findProgram("orva_probe", path), 0) << search;
    EXPECT_EQ(path, "./orva_probe") << search;
  }
  const testing_support::ScopedVariable searchPath("PATH", "/nonexistent");
  // With no empty entry the current folder is not searched, although the program is still there.
  EXPECT_EQ(findProgram("orva_probe", path), ENOENT);
}

}  // namespace
}  // namespace orva::platform
