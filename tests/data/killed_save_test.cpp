// A database save killed while it writes (SIGKILL in a child process, stopped at its first write to
// the file): the old file stays as it was, and no work file stays beside it for ever. Where the file
// system has unnamed work files the killed save leaves none; elsewhere it leaves a named one, which
// the next save of that file removes, while a living writer's work file and names that are not the
// program's stay.

#include "platform/file_io.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Saves a database of the named soundings as X.OVP in the current folder; the cancel flag.
bool saveDatabase(std::initializer_list<const char*> soundings) {
  return testing_support::saveDatabaseNamed("X", soundings);
}

// The pipe end on which a child says it has stopped at its first write.
int& stoppedChannel() {
  static int channel = -1;
  return channel;
}

[[noreturn]] void stopForEver() {
  const char stopped = 'w';
  [[maybe_unused]] const ssize_t told = ::write(stoppedChannel(), &stopped, 1);
  for (;;) ::pause();
}

// A save of X.OVP in a child process that stops at its first write to the file, as a save does
// that is killed while it writes; without unnamed work files the child's file system has none (as
// on a network file system). The child's number once it has stopped there; -1 when it did not.
pid_t saveStoppedAtItsFirstWrite(bool unnamedWorkFiles) {
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    stoppedChannel() = channel[1];
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.write = [](int, const void*, size_t) -> ssize_t { stopForEver(); };
    calls.pwrite = [](int, const void*, size_t, off_t) -> ssize_t { stopForEver(); };
    if (!unnamedWorkFiles) {
      calls.open = [](const char* name, int flags, mode_t permissions) {
        if ((flags & O_TMPFILE) == O_TMPFILE) {
          errno = EOPNOTSUPP;
          return -1;
        }
        return ::open(name, flags, permissions);
      };
    }
    platform::fileSystemCalls() = calls;
    saveDatabase({"NEW"});
    ::_exit(0);  // not reached: the save stops at its first write
  }
  ::close(channel[1]);
  pollfd stopped{channel[0], POLLIN, 0};
  constexpr int kLongestWaitMilliseconds = 30000;
  char byte = 0;
  const bool there = child > 0 && ::poll(&stopped, 1, kLongestWaitMilliseconds) == 1 && ::read(channel[0], &byte, 1) == 1;
  ::close(channel[0]);
  if (child > 0 && !there) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return there ? child : -1;
}

void kill(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

bool folderHasUnnamedFiles(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

class KilledSave : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::current_path(folder_.path());
    ASSERT_FALSE(saveDatabase({"OLD"})) << "the file the killed save was to replace";
    old_ = testing_support::fileContent("X.OVP");
  }
  void TearDown() override { fs::current_path(startFolder_); }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The work files of X.OVP: the names only the program makes.
  std::vector<std::string> workFiles() const {
    std::vector<std::string> names = entries();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with(".X.OVP.orva-"); });
    return names;
  }

  fs::path startFolder_ = fs::current_path();
  testing_support::TemporaryFolder folder_;
  MessageBoxScript boxes_;
  std::string old_;
};

TEST_F(KilledSave, LeavesNoWorkFileWhereTheFileSystemHasUnnamedOnes) {
  if (!folderHasUnnamedFiles(folder_.path())) GTEST_SKIP() << "the test folder's file system has no unnamed files";
  const pid_t child = saveStoppedAtItsFirstWrite(true);
  ASSERT_GT(child, 0);
  EXPECT_THAT(entries(), ElementsAre("X.OVP")) << "the work file has no name while it is written";
  kill(child);
  EXPECT_THAT(entries(), ElementsAre("X.OVP"));
  EXPECT_EQ(testing_support::fileContent("X.OVP"), old_);
}

TEST_F(KilledSave, LeavesANamedWorkFileWithoutThemWhichTheNextSaveRemovesUnlessItsWriterLives) {
  const pid_t killed = saveStoppedAtItsFirstWrite(false);
  ASSERT_GT(killed, 0);
  const std::vector<std::string> leftover = workFiles();
  ASSERT_EQ(leftover.size(), 1u);
  EXPECT_THAT(leftover[0], testing::StartsWith(".X.OVP.orva-" + std::to_string(killed) + "-"));
  kill(killed);
  const pid_t living = saveStoppedAtItsFirstWrite(false);
  ASSERT_GT(living, 0);
  std::vector<std::string> livingWork = workFiles();
  std::erase(livingWork, leftover[0]);
  ASSERT_EQ(livingWork.size(), 1u);
  testing_support::writeWholeFile(".X.OVP.Ab3dE9", "another program's work file");
  EXPECT_EQ(testing_support::fileContent("X.OVP"), old_);

  EXPECT_FALSE(saveDatabase({"NEXT"}));
  EXPECT_THAT(entries(), UnorderedElementsAre(".X.OVP.Ab3dE9", livingWork[0], "X.OVP"))
      << "the killed writer's work file is gone; the living writer's and another program's stay";
  EXPECT_NE(testing_support::fileContent("X.OVP"), old_);

  kill(living);
  EXPECT_FALSE(saveDatabase({"LAST"}));
  EXPECT_THAT(entries(), ElementsAre(".X.OVP.Ab3dE9", "X.OVP"));
}

}  // namespace
}  // namespace orva
