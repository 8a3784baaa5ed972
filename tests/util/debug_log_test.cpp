/*
 * Runs the debug log against real files in a temporary folder: a test opens the log in append or
 * fresh mode, writes lines or error statuses, and compares the file's exact bytes. The log is
 * process-wide state behind free functions, so the fixture closes it around the tests and nothing
 * left open carries over. Many checks read the file while the log is still open, which works only
 * because a line reaches the file as it is written.
 */
#include "util/debug_log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/not_a_file_names.h"
#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test; the log is closed before and after each test.
class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    closeDebugLog();
    // A fatal failure here skips the test body. With an empty path the log's name would be
    // relative, and the test would write in the current folder.
    ASSERT_FALSE(temporary_.path().empty());
  }
  // Runs before the members are destroyed, so the log has let go of its file when temporary_ ends.
  void TearDown() override { closeDebugLog(); }

  fs::path logPath() const { return folder_ / kDebugLogFileName; }
  std::string logContent() const { return testing_support::fileContent(logPath()); }

  void writeFile(const std::string& text) const {
    // Binary mode keeps \r\n as given, and the stream closes on return, so the text is in the file
    // before the log opens it.
    std::ofstream out(logPath(), std::ios::binary);
    out << text;
  }

  testing_support::TemporaryFolder temporary_;
  // Must stay below temporary_: members are initialised in declaration order, and this one reads
  // the path.
  fs::path folder_ = temporary_.path();
};

TEST_F(DebugLogTest, LinesEndWithCarriageReturnAndLineFeed) {
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogLine("Starting Session");
  writeDebugLogLine("Menu message: 1 40057");
  EXPECT_EQ(logContent(), "Starting Session\r\nMenu message: 1 40057\r\n");
}

TEST_F(DebugLogTest, LinesAreOnDiskBeforeTheLogIsClosed) {
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogLine("kept even if the program dies now");
  EXPECT_EQ(logContent(), "kept even if the program dies now\r\n");
}

TEST_F(DebugLogTest, AppendModeCreatesAMissingFile) {
  ASSERT_FALSE(fs::exists(logPath()));
  ASSERT_TRUE(openDebugLog(true, folder_));
  writeDebugLogLine("Starting Session");
  EXPECT_EQ(logContent(), "Starting Session\r\n");
}

TEST_F(DebugLogTest, AppendModeKeepsEarlierSessions) {
  writeFile("Starting Session\r\nEnding Session\r\n");
  ASSERT_TRUE(openDebugLog(true, folder_));
  writeDebugLogLine("Starting Session");
  EXPECT_EQ(logContent(), "Starting Session\r\nEnding Session\r\nStarting Session\r\n");
}

TEST_F(DebugLogTest, FreshModeDropsEarlierContent) {
  writeFile("an old session\r\n");
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogError(3);
  EXPECT_EQ(logContent(), "ERROR: 3\r\n");
}

TEST_F(DebugLogTest, ErrorLinesCarryTheStatus) {
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogError(-12);
  writeDebugLogError(0);
  EXPECT_EQ(logContent(), "ERROR: -12\r\nERROR: 0\r\n");
}

TEST_F(DebugLogTest, LinesWrittenWhileClosedAreDropped) {
  writeDebugLogLine("nobody hears this");
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogLine("first");
  closeDebugLog();
  EXPECT_FALSE(isDebugLogOpen());
  writeDebugLogLine("after closing");
  EXPECT_EQ(logContent(), "first\r\n");
}

TEST_F(DebugLogTest, ReopeningClosesTheFormerLog) {
  ASSERT_TRUE(openDebugLog(false, folder_));
  writeDebugLogLine("one");
  // Opens again with no close between. Append mode is what keeps "one" in the file; fresh mode
  // would drop it.
  ASSERT_TRUE(openDebugLog(true, folder_));
  writeDebugLogLine("two");
  EXPECT_EQ(logContent(), "one\r\ntwo\r\n");
}

TEST_F(DebugLogTest, AFolderThatCannotHoldTheLogLeavesItClosedAndWritesHarmless) {
  EXPECT_FALSE(openDebugLog(true, folder_ / "no such folder"));
  EXPECT_FALSE(isDebugLogOpen());
  writeDebugLogLine("dropped");
  writeDebugLogError(1);
  EXPECT_FALSE(fs::exists(folder_ / "no such folder"));
}

// A log name that names no file: a named pipe (whose open waits for a reader: one is held open
// here, so that a log that opened it would not wait), a device and a folder. The log stays closed
// and the name as it was.
TEST_F(DebugLogTest, ANameThatNamesNoFileLeavesTheLogClosed) {
  for (const testing_support::NotAFileKind& kind : testing_support::kNotAFileKinds) {
    SCOPED_TRACE(kind.stem);
    // The name still holds the kind from the former round, perhaps a folder, and must be free
    // before the next is made.
    fs::remove_all(logPath());
    ASSERT_TRUE(testing_support::makeNotAFile(kind, logPath()));
    // O_NONBLOCK lets the reader's open return at once although nobody has the pipe open for
    // writing.
    const int reader = kind.stem == "PIPE" ? ::open(logPath().c_str(), O_RDONLY | O_NONBLOCK) : -1;
    EXPECT_FALSE(openDebugLog(true, folder_));
    EXPECT_FALSE(isDebugLogOpen());
    writeDebugLogLine("dropped");
    // The reader stays until the write is over, because writing to a pipe that has no reader
    // raises SIGPIPE.
    if (reader >= 0) ::close(reader);
    EXPECT_TRUE(testing_support::stillNotAFile(kind, logPath()));
  }
}

TEST_F(DebugLogTest, WithoutAFolderTheLogIsInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  // The result is kept and asserted only after the current folder is restored: a failing ASSERT
  // returns at once and would leave later tests in the temporary folder.
  const bool opened = openDebugLog(false);
  writeDebugLogLine("here");
  closeDebugLog();
  fs::current_path(before);
  ASSERT_TRUE(opened);
  EXPECT_EQ(logContent(), "here\r\n");
}

}  // namespace
}  // namespace orva
