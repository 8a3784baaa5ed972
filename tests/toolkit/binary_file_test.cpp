/*
 * Runs the handle-based binary file calls against real files in a temporary folder and checks what
 * they leave with the caller. A handle comes from an open call, goes through reads, writes or
 * seeks, and is closed before written content is inspected from outside. Results come back through
 * in-out arguments (handle, count, position), while failures also land in the error state shared
 * across the toolkit. The fixture therefore resets that state around every test. Two parameterized
 * suites cover failed opens and transfers that the handle's mode does not permit.
 */
#include "toolkit/core/binary_file.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

// std::byte has no implicit conversion from int, so a braced byte list needs this cast per value.
// Values are meant to lie in 0 to 255, as a larger one would keep only its low eight bits.
std::vector<std::byte> bytes(std::initializer_list<int> values) {
  std::vector<std::byte> result;
  for (const int value : values) result.push_back(static_cast<std::byte>(value));
  return result;
}

// Reads through the standard library rather than the calls under test, so a mistake there cannot
// hide itself. A file that cannot be opened gives an empty string, just like an empty file.
std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

class BinaryFile : public testing::Test {
 protected:
  // The error state outlives a test, so a code left by an earlier failure would break the checks
  // for zero.
  void SetUp() override { toolkitErrors() = ToolkitErrorState{}; }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }

  void makeFile(const std::string& name, std::size_t size) {
    // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before a test opens it.
    std::ofstream(folder_ / name, std::ios::binary) << std::string(size, 'a');
  }

  testing_support::ScopedFolder folder_;
};

TEST_F(BinaryFile, ANameBetweenBlanksOpensTheFileBetweenThem) {
  makeFile("data.bin", 3);
  std::int32_t handle = kNoFile;
  IFileOpen("  " + (folder_ / "data.bin") + "   ", kFileRead, handle);
  EXPECT_GE(handle, 0);
  IFileClose(handle);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// One open that must fail. A fileError of 0 means the call reports failure without a system error
// number.
struct OpenFailureRow {
  const char* name;
  const char* file;  // under the test folder; "" for the blank name
  int mode;
  int fileError;
};

class OpenFailures : public BinaryFile, public testing::WithParamInterface<OpenFailureRow> {};

TEST_P(OpenFailures, GiveNoHandleAndCodeOne) {
  const OpenFailureRow& row = GetParam();
  std::filesystem::create_directory(folder_ / "folder");
  // The blank-name row must not be joined to the folder, since the joined path would no longer be
  // blank.
  const std::string name = std::string(row.file).empty() ? std::string("   ") : folder_ / row.file;
  // Starts as a plausible handle, so the check below proves that the failing open overwrote it.
  std::int32_t handle = 5;
  IFileOpen(name, row.mode, handle);
  EXPECT_EQ(handle, kNoFile);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1);
  EXPECT_EQ(toolkitErrors().fileErrorValue, row.fileError);
  EXPECT_EQ(toolkitErrors().errorSource, kErrorSourceSystem);
}

// The invalid modes name a missing file yet expect 0 instead of ENOENT: the mode is rejected
// without a lookup being reported. Read-write mode does not create a missing file. A folder fails
// even for reading, although a POSIX open would accept one read-only.
INSTANTIATE_TEST_SUITE_P(Rows, OpenFailures,
                         testing::Values(OpenFailureRow{"MissingFileForReading", "missing", kFileRead, ENOENT},
                                         OpenFailureRow{"MissingFileForReadWrite", "missing", kFileReadWrite, ENOENT},
                                         OpenFailureRow{"ModeThree", "missing", 3, 0},
                                         OpenFailureRow{"NegativeMode", "missing", -1, 0},
                                         OpenFailureRow{"BlankName", "", kFileRead, 0},
                                         OpenFailureRow{"AFolder", "folder", kFileRead, EISDIR},
                                         OpenFailureRow{"AFolderForWriting", "folder", kFileWrite, EISDIR}),
                         testing_support::rowName<OpenFailureRow>);

TEST_F(BinaryFile, ModeThreeDoesNotTouchTheFileSystem) {
  std::int32_t handle = 0;
  IFileOpen(folder_ / "new", 3, handle);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "new"));
}

// file_size throws when the file is absent, so the first size check also proves that the file was
// created.
TEST_F(BinaryFile, ModeOneCreatesAnEmptyFileAndTruncatesAnOldOne) {
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "new", kFileWrite, handle);
  ASSERT_GE(handle, 0);
  IFileClose(handle);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "new"), 0U);
  makeFile("old", 40);
  IFileOpen(folder_ / "old", kFileWrite, handle);
  IFileClose(handle);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "old"), 0U);
}

// Reaching the end is not an error: 100 bytes asked of 60 give 60, then 0. A caller must compare
// the count with what it asked for to notice a short read.
TEST_F(BinaryFile, ReadingPastTheEndIsShortWithoutAReport) {
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "sixty", kFileRead, handle);
  std::array<std::byte, 100> buffer{};
  std::int32_t nread = 0;
  IFileRead(handle, buffer, 100, nread);
  EXPECT_EQ(nread, 60);
  IFileRead(handle, buffer, 100, nread);
  EXPECT_EQ(nread, 0);
  IFileClose(handle);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// The write uses no element size, so the file holds 1 to 8 in order and the reversal comes from
// the read alone. The count stays in bytes, 8, not in groups.
TEST_F(BinaryFile, ElementSizeFourReversesEachGroupOnReading) {
  std::int32_t handle = kNoFile;
  const std::vector<std::byte> data = bytes({1, 2, 3, 4, 5, 6, 7, 8});
  std::int32_t count = 0;
  IFileOpen(folder_ / "eight", kFileWrite, handle);
  IFileWrite(handle, data, 8, count);
  IFileClose(handle);
  IFileOpen(folder_ / "eight", kFileRead, handle);
  std::vector<std::byte> buffer(8);
  IFileRead(handle, buffer, 8, count, 4);
  IFileClose(handle);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(buffer, bytes({4, 3, 2, 1, 8, 7, 6, 5}));
}

TEST_F(BinaryFile, ElementSizeFourWritesReversedAndLeavesTheBufferAlone) {
  std::int32_t handle = kNoFile;
  const std::vector<std::byte> data = bytes({1, 2, 3, 4, 5, 6, 7, 8});
  std::int32_t count = 0;
  IFileOpen(folder_ / "eight", kFileWrite, handle);
  IFileWrite(handle, data, 8, count, 4);
  IFileClose(handle);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(data, bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(contentOf(folder_ / "eight"), std::string("\x04\x03\x02\x01\x08\x07\x06\x05", 8));
}

// Six bytes arrive and the last two places keep their 9s, so the second group is 5 6 9 9 before
// the reversal and 9 9 6 5 after it. The bytes read thus end up beyond the first six places, and
// the count of 6 does not mark where they lie.
TEST_F(BinaryFile, APartlyReadLastGroupIsReversedWhole) {
  std::ofstream(folder_ / "six", std::ios::binary) << std::string("\x01\x02\x03\x04\x05\x06", 6);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "six", kFileRead, handle);
  std::vector<std::byte> buffer = bytes({0, 0, 0, 0, 0, 0, 9, 9});
  std::int32_t count = 0;
  IFileRead(handle, buffer, 8, count, 4);
  IFileClose(handle);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(buffer, bytes({4, 3, 2, 1, 9, 9, 6, 5}));
}

// The position argument is an offset on the way in and the absolute position on the way out, so it
// must be set anew before each seek: -10 from 60 gives 50.
TEST_F(BinaryFile, SeekingZeroFromTheEndGivesTheLength) {
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "sixty", kFileReadWrite, handle);
  std::int32_t position = 0;
  IFileSeek(handle, position, kFromEnd);
  EXPECT_EQ(position, 60);
  position = -10;
  IFileSeek(handle, position, kFromCurrent);
  EXPECT_EQ(position, 50);
  position = 0;
  IFileSeek(handle, position, kFromStart);
  EXPECT_EQ(position, 0);
  IFileClose(handle);
}

TEST_F(BinaryFile, AnUnknownOriginDoesNothing) {
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "sixty", kFileRead, handle);
  std::int32_t position = 17;
  IFileSeek(handle, position, 5);
  EXPECT_EQ(position, 17);
  std::array<std::byte, 100> buffer{};
  std::int32_t nread = 0;
  IFileRead(handle, buffer, 100, nread);
  EXPECT_EQ(nread, 60);  // the position stayed at 0
  IFileClose(handle);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

TEST_F(BinaryFile, ANegativeResultingPositionFailsWithMinusOne) {
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "sixty", kFileRead, handle);
  std::int32_t position = -1;
  IFileSeek(handle, position, kFromStart);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
  EXPECT_EQ(toolkitErrors().fileErrorValue, EINVAL);
  IFileClose(handle);
}

TEST_F(BinaryFile, WriteCharWritesTrailingBlanks) {
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "text", kFileWrite, handle);
  std::int32_t count = 0;
  IFileWriteChar(handle, "ab        ", 10, count);
  IFileClose(handle);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(contentOf(folder_ / "text"), "ab        ");
}

// The text is sized beforehand because the call fills existing characters. Five arrive, and the
// last three blanks stay as they were.
TEST_F(BinaryFile, ReadCharReadsIntoTheText) {
  std::ofstream(folder_ / "text", std::ios::binary) << "hello";
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "text", kFileRead, handle);
  std::string text(8, ' ');
  std::int32_t count = 0;
  IFileReadChar(handle, text, 8, count);
  IFileClose(handle);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(text, "hello   ");
}

// The smallest limit wins: 100 asked, 60 in the file, 10 in the buffer, so 10 are read.
TEST_F(BinaryFile, ACountLargerThanTheBufferNeverReachesPastIt) {
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  IFileOpen(folder_ / "sixty", kFileRead, handle);
  std::array<std::byte, 10> buffer{};
  std::int32_t nread = 0;
  IFileRead(handle, buffer, 100, nread);
  EXPECT_EQ(nread, 10);
  IFileClose(handle);
}

// The two flags select one of four transfer calls, and routine is the name its error report must
// carry.
struct TransferFailureRow {
  const char* name;
  bool write;
  bool characters;
  const char* routine;
};

class TransferFailures : public BinaryFile, public testing::WithParamInterface<TransferFailureRow> {};

TEST_P(TransferFailures, GiveCountMinusOneAndCodeTwo) {
  const TransferFailureRow& row = GetParam();
  makeFile("sixty", 60);
  std::int32_t handle = kNoFile;
  // Opens in the mode opposite to the transfer, so the system refuses it with a bad descriptor.
  // Opening for writing also empties the file, yet the read must give -1, not the 0 of an end of
  // file.
  IFileOpen(folder_ / "sixty", row.write ? kFileRead : kFileWrite, handle);
  ASSERT_GE(handle, 0);
  std::vector<std::byte> buffer(4);
  std::string text(4, 'x');
  std::int32_t count = 0;
  // Reports must go to standard output before the failing call, or the capture would have nothing
  // to compare.
  WErrorMode(kErrorModeStandardOutput);
  testing::internal::CaptureStdout();
  if (row.write && row.characters) IFileWriteChar(handle, text, 4, count);
  if (row.write && !row.characters) IFileWrite(handle, buffer, 4, count);
  if (!row.write && row.characters) IFileReadChar(handle, text, 4, count);
  if (!row.write && !row.characters) IFileRead(handle, buffer, 4, count);
  // Taken before the close, so the text holds only what the transfer printed.
  const std::string printed = testing::internal::GetCapturedStdout();
  IFileClose(handle);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(printed, std::string("Routine:") + row.routine +
                         " Error=   2:Error reading/writing file or device: Bad file descriptor\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, TransferFailures,
                         testing::Values(TransferFailureRow{"WriteToAReadHandle", true, false, "IFileWrite"},
                                         TransferFailureRow{"WriteCharToAReadHandle", true, true, "IFileWriteChar"},
                                         TransferFailureRow{"ReadFromAWriteHandle", false, false, "IFileRead"},
                                         TransferFailureRow{"ReadCharFromAWriteHandle", false, true, "IFileReadChar"}),
                         testing_support::rowName<TransferFailureRow>);

// Neither a handle that was never opened nor an arbitrary number raises an error, so a close after
// a failed open needs no check.
TEST_F(BinaryFile, ClosingAnInvalidHandleDoesNothingVisible) {
  IFileClose(kNoFile);
  IFileClose(987654);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

}  // namespace
}  // namespace orva
