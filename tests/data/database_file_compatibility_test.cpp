// Database files written by earlier versions of the writer: fixtures/full_database_written_unbuffered.OVP
// is the full test database (makeFullDatabase) as the writer of unbuffered record files saved it.
// A regression snapshot: it must load, and the present writer must give the same bytes.

#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::indicesOf;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;

class EarlierDatabaseFileTest : public DatabaseFileTest {
 protected:
  std::string earlierFile() const {
    return fileContent(startFolder_ / "fixtures" / "full_database_written_unbuffered.OVP");
  }

  static void expectSameBytes(const std::string& expected, const std::string& actual) {
    ASSERT_FALSE(expected.empty()) << "fixtures/full_database_written_unbuffered.OVP";
    ASSERT_EQ(actual.size(), expected.size());
    const auto differ = std::mismatch(expected.begin(), expected.end(), actual.begin());
    EXPECT_EQ(differ.first, expected.end()) << "first difference at byte " << (differ.first - expected.begin());
  }
};

TEST_F(EarlierDatabaseFileTest, LoadsWholeAndSavesAgainByteForByte) {
  const std::string earlier = earlierFile();
  testing_support::writeWholeFile(file("FULL.OVP"), earlier);
  MessageBoxScript boxes;
  ASSERT_FALSE(load(database_, mapFrame_, "FULL.OVP"));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(database_.Saved);
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"DC 1", "TEM 2", "VI 3", "SMOOTH 4", "WIRE 5"}));
  ASSERT_EQ(database_.NumProfiles, 3);
  EXPECT_EQ(indicesOf(database_.Profiles(2)), (std::vector<int>{5, 4}));
  EXPECT_EQ(plotLabels().LabelCount, 3);

  ASSERT_FALSE(save(database_, mapFrame_));
  expectSameBytes(earlier, fileContent(file("FULL.OVP")));
}

TEST_F(EarlierDatabaseFileTest, TheWriterStillWritesTheEarlierBytes) {
  makeFullDatabase(database_, mapFrame_);
  database_.DatabaseName = "FULL";
  ASSERT_FALSE(save(database_, mapFrame_));
  expectSameBytes(earlierFile(), fileContent(file("FULL.OVP")));
}

}  // namespace
}  // namespace orva
