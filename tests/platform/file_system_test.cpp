/*
 * Exercises the platform layer's file, clock, locale and error-text calls against the real system.
 * The file calls return an error number, zero for success, and hand results back through reference
 * arguments, so the tests check both the number and what a refused call left behind. Each test
 * that needs files works in a scratch folder of its own, and environment changes are held in
 * scoped variables, so no test relies on another's order.
 */
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/locale_facts.h"
#include "platform/system_errors.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace orva::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedFolder;
using testing_support::ScopedVariable;

TEST(FileSystem, RenamingNeverReplaces) {
  ScopedFolder folder;
  // The unnamed stream closes at the end of the statement, so the content is written before the
  // renaming.
  std::ofstream(folder / "a") << "a";
  std::ofstream(folder / "b") << "bb";
  EXPECT_EQ(renameWithoutReplacing(folder / "a", folder / "b"), EEXIST);
  // The sizes differ on purpose: had "a" replaced "b", the size would be 1.
  EXPECT_EQ(fs::file_size(folder / "b"), 2U);
  EXPECT_EQ(renameWithoutReplacing(folder / "a", folder / "c"), 0);
  EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST(FileSystem, DeletingRefusesFolders) {
  ScopedFolder folder;
  fs::create_directory(folder / "sub");
  EXPECT_EQ(deleteFile(folder / "sub"), EISDIR);
  EXPECT_EQ(deleteFile(folder / "none"), ENOENT);
}

TEST(FileSystem, NewFilesAreCreatedOnlyUnderFreeNames) {
  ScopedFolder folder;
  EXPECT_EQ(createNewFile(folder / "n"), 0);
  EXPECT_EQ(createNewFile(folder / "n"), EEXIST);
  // The link points at a name that does not exist. The link itself still occupies its name, and a
  // creation that followed it would make "elsewhere" instead of failing.
  fs::create_symlink(folder / "elsewhere", folder / "dangling");
  EXPECT_EQ(createNewFile(folder / "dangling"), EEXIST);
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST(FileSystem, FolderEntriesAreSorted) {
  ScopedFolder folder;
  for (const char* name : {"b", "a", "C"}) std::ofstream(folder / name) << "";
  std::vector<std::string> names;
  EXPECT_EQ(folderEntries(folder.path(), names), 0);
  // Names sort by character code, so the capital "C" comes before the small letters.
  EXPECT_EQ(names, (std::vector<std::string>{"C", "a", "b"}));
  EXPECT_EQ(folderEntries(folder / "none", names), ENOENT);
}

TEST(FileSystem, FileTimesGoBackAsTheyCame) {
  ScopedFolder folder;
  std::ofstream(folder / "t") << "";
  FileTimes times;
  ASSERT_EQ(fileTimes(folder / "t", times), 0);
  // 2001-01-01 00:00:00 UTC in 100-ns units since 1601.
  constexpr std::int64_t kMoment = 126227808000000000;
  times.modified = kMoment;
  times.accessed = kMoment;
  ASSERT_EQ(setFileTimes(folder / "t", times), 0);
  FileTimes read;
  ASSERT_EQ(fileTimes(folder / "t", read), 0);
  EXPECT_EQ(read.modified, kMoment);
}

TEST(FileSystem, ReadOnlyFilesAreSeenAsSuch) {
  ScopedFolder folder;
  std::ofstream(folder / "r") << "";
  ASSERT_EQ(setReadOnly(folder / "r", true), 0);
  // Root may write to a file whatever its permission bits say, so the question is asked as an
  // ordinary user. The answer comes back as one text holding both the error number and the flag.
  const auto seen = testing_support::seenAsUnprivilegedUser(folder.path(), [&folder] {
    FileFacts facts;
    const int error = fileFacts(folder / "r", facts);
    return std::to_string(error) + (facts.isReadOnly ? " read-only" : " writable");
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "0 read-only");
  ASSERT_EQ(setReadOnly(folder / "r", false), 0);
  FileFacts facts;
  ASSERT_EQ(fileFacts(folder / "r", facts), 0);
  EXPECT_FALSE(facts.isReadOnly) << "writable again for its owner";
}

TEST(FileIo, PositionsBeyond32BitsAreRefused) {
  ScopedFolder folder;
  // A sparse file of 3 GB: its end lies beyond the largest 32-bit position.
  constexpr std::uintmax_t kBeyond32Bits = 3ULL << 30;
  std::ofstream(folder / "big") << "";
  fs::resize_file(folder / "big", kBeyond32Bits);
  int handle = -1;
  ASSERT_EQ(openFile(folder / "big", FileOpenMode::Read, handle), 0);
  std::int32_t position = 5;
  EXPECT_EQ(seekFile(handle, 0, SeekOrigin::End, position), EOVERFLOW);
  // A refused seek leaves the caller's variable as it was, and the next call shows that the file's
  // position has not moved from 0 either.
  EXPECT_EQ(position, 5);
  EXPECT_EQ(seekFile(handle, 0, SeekOrigin::Current, position), 0);
  EXPECT_EQ(position, 0);
  closeFile(handle);
}

TEST(FileIo, CreateNewRefusesAnExistingName) {
  ScopedFolder folder;
  int handle = -1;
  ASSERT_EQ(openFile(folder / "x", FileOpenMode::CreateNew, handle), 0);
  closeFile(handle);
  EXPECT_EQ(openFile(folder / "x", FileOpenMode::CreateNew, handle), EEXIST);
  // The failed open overwrites the old, already closed handle with -1, so it cannot be used by
  // mistake.
  EXPECT_EQ(handle, -1);
}

TEST(Clock, LocalTimeOfAKnownMoment) {
  ScopedVariable zone("TZ", "UTC");
  // The C library takes up a changed TZ when tzset() is called.
  tzset();
  const LocalTime time = localTimeOf(978307261);  // 2001-01-01 00:01:01 UTC
  EXPECT_EQ(time.year, 2001);
  EXPECT_EQ(time.month, 1);
  EXPECT_EQ(time.day, 1);
  EXPECT_EQ(time.minute, 1);
  EXPECT_EQ(time.second, 1);
  EXPECT_GE(tickCount(), 0);
}

TEST(LocaleFacts, TheCLocaleHasAPointAndMetricMeasures) {
  ScopedVariable all("LC_ALL", "C");
  EXPECT_EQ(decimalCharacter(), '.');
  EXPECT_EQ(measurementSystem(), MeasurementSystem::Metric);
}

TEST(SystemErrors, TextsOfErrorNumbers) {
  EXPECT_EQ(systemErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(systemErrorText(0), "");
}

}  // namespace
}  // namespace orva::platform
