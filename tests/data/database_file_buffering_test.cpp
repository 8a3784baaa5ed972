// The database file on buffered handles: files past 2 GiB (64-bit positions in reader and
// writer), read failures inside a buffered block shown as an unbuffered read shows them, and
// written bytes that never reach the disk, which must fail the save and keep the old file.

#include "data/database_file.h"
#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/scoped_file_calls.h"
#include "toolkit/core/binary_file.h"
#include "toolkit/core/message_box.h"
#include "util/record_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;
using testing_support::shownTexts;

class BufferedDatabaseFileTest : public DatabaseFileTest {
 protected:
  // The full database saved as FULL.OVP; its bytes.
  std::string saveFullDatabase() {
    makeFullDatabase(database_, mapFrame_);
    database_.DatabaseName = "FULL";
    EXPECT_FALSE(save(database_, mapFrame_));
    return fileContent(file("FULL.OVP"));
  }
};

// magic word (8), DATAHEAD (20 + 68), MAPAXIS (20 + 148): the records before the soundings.
constexpr std::int32_t kBytesBeforeSoundings = 264;

TEST_F(BufferedDatabaseFileTest, AFilePastTwoGigabytesLoadsWhole) {
  const std::string full = saveFullDatabase();
  const std::vector<std::string> names = databaseNames(database_);
  // The soundings and everything after them lie beyond 2^31 bytes: an unknown record of the
  // largest body a record can have stands before them, a hole of the file that takes no disk.
  const std::int32_t file = OpenBinaryCreate("BIG.OVP");
  ASSERT_GE(file, 0);
  ASSERT_EQ(WriteBinaryChars(file, full, kBytesBeforeSoundings), 0);
  ASSERT_EQ(WriteRecordHeader(file, "PADDING ", 1, 0, INT32_MAX), 0);
  std::int64_t position = 0;
  ASSERT_EQ(SkipBinary(file, std::int64_t{INT32_MAX}, position), 0);
  ASSERT_GT(position, std::int64_t{INT32_MAX});
  const std::string rest = full.substr(kBytesBeforeSoundings);
  ASSERT_EQ(WriteBinaryChars(file, rest, static_cast<std::int32_t>(rest.size())), 0);
  ASSERT_EQ(CloseBinaryFile(file), 0);
  ASSERT_GT(std::filesystem::file_size(this->file("BIG.OVP")), std::uintmax_t{INT32_MAX} + rest.size());

  SoundingDatabase read;
  resetDocumentState(read);
  MessageBoxScript boxes;
  EXPECT_FALSE(load(read, mapFrame_, "BIG.OVP"));
  EXPECT_EQ(shownTexts(boxes),
            std::vector<std::string>{"DON'T KNOW HOW TO READ PADDING  LAST SUCCESSFUL READ WAS MAPAXIS"});
  EXPECT_TRUE(read.Saved);
  EXPECT_EQ(databaseNames(read), names);
  EXPECT_EQ(read.NumProfiles, 3);
  EXPECT_EQ(plotLabels().LabelCount, 3);
}

TEST_F(BufferedDatabaseFileTest, AReadFailureInsideABlockIsShownAsWithoutBuffering) {
  const std::string full = saveFullDatabase();
  constexpr std::int64_t kStep = 997;  // a prime step reaches every kind of record boundary
  for (std::int64_t bad = 0; bad < static_cast<std::int64_t>(full.size()); bad += kStep) {
    SCOPED_TRACE("unreadable from byte " + std::to_string(bad));
    const testing_support::ScopedUnreadableFrom unreadable(bad);
    std::vector<std::string> shown[2];
    int soundings[2] = {0, 0};
    for (const bool buffered : {false, true}) {
      std::int32_t handle = kNoFile;
      if (buffered) {
        handle = OpenBinaryRead("FULL.OVP");
      } else {
        IFileOpen("FULL.OVP", kFileRead, handle);
      }
      ASSERT_GE(handle, 0);
      SoundingDatabase read;
      resetDocumentState(read);
      DatabaseFileContent content = databaseFileContentFor(read, mapFrame_, InversionControls{});
      MessageBoxScript boxes;
      EXPECT_NE(readDatabaseFile(handle, "FULL.OVP", content), DatabaseReadResult::kComplete);
      CloseBinaryFile(handle);
      shown[buffered] = shownTexts(boxes);
      soundings[buffered] = content.database.NumSoundings;
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(soundings[1], soundings[0]);
    ASSERT_FALSE(shown[1].empty());
  }
}

TEST_F(BufferedDatabaseFileTest, AFullDiskFailsTheSaveWithTheMessageOfAnUnbufferedWriteAndKeepsTheOldFile) {
  const std::string old = saveFullDatabase();
  database_.Saved = false;  // a change since
  constexpr std::int64_t kStep = 997;
  for (std::int64_t room = 0; room < static_cast<std::int64_t>(old.size()); room += kStep) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    const testing_support::ScopedWriteLimit full(room);
    std::vector<std::string> unbuffered;
    {
      std::int32_t handle = kNoFile;
      IFileOpen("PLAIN.OVP", kFileWrite, handle);
      MessageBoxScript boxes;
      EXPECT_FALSE(writeDatabaseFile(handle, database_, mapFrame_, controls_, "FULL.OVP"));
      IFileClose(handle);
      unbuffered = shownTexts(boxes);
      std::filesystem::remove(file("PLAIN.OVP"));
    }
    MessageBoxScript boxes;
    EXPECT_TRUE(save(database_, mapFrame_));
    EXPECT_EQ(shownTexts(boxes), unbuffered);
    EXPECT_FALSE(database_.Saved);
    ASSERT_EQ(fileContent(file("FULL.OVP")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1) << "the work file is gone";
  }
}

}  // namespace
}  // namespace orva
