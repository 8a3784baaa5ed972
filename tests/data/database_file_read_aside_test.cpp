// The database file is read aside: the reading fills a content of its own and writes nothing of
// the open document or of any process-wide record; the document takes the content, arrays moved
// and not copied, only when the reading is done.

#include "data/data_type.h"
#include "data/database_file.h"
#include "data/database_maintenance.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "toolkit/core/message_box.h"
#include "util/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addFixtureSounding;
using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;
using testing_support::setLabels;
using testing_support::writeWholeFile;

class DatabaseReadAsideTest : public DatabaseFileTest {
 protected:
  // FILE.OVP: the full database, its model-on-data switch set, and last a frequency-EM coil
  // sounding of 880 Hz at a spacing of 10.
  void saveFileDatabase() {
    SoundingDatabase written;
    resetDocumentState(written);
    PlotFrame map{};
    makeFullDatabase(written, map);
    addFixtureSounding(written, testing_support::Fixture::DcWithShifts, "COIL 6");
    SoundingRecord& coil = written.Soundings(written.NumSoundings);
    coil.DataType = kVerticalCoplanar;
    coil.TIME(1, 1) = 880.0f;
    coil.TIME(1, 2) = 10.0f;
    written.StoredModelOnData = kTrue;
    written.DatabaseName = "FILE";
    ASSERT_FALSE(save(written, map));
  }

  // The open document: two soundings of its own, one label, sounding 1 open, its own last file,
  // last FEM geometry and map frame.
  void openDocument() {
    resetDocumentState(database_);
    addNamedSoundings(database_, {"A", "B"});
    database_.DatabaseName = "DOC";
    setLabels(1);
    stateCommon().OpenSounding = 1;
    lastFileName() = "DOC";
    setLastFemGeometry({1.0f, 2.0f, 3.0f});
    mapFrame_ = PlotFrame{};
    mapFrame_.XOrigin = 9.0f;
  }

  void expectDocumentAsOpened() {
    EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(database_.DatabaseName, Name24("DOC"));
    EXPECT_FALSE(isTrue(database_.StoredModelOnData));
    EXPECT_EQ(plotLabels().LabelCount, 1);
    EXPECT_EQ(stateCommon().OpenSounding, 1);
    EXPECT_EQ(stateCommon().OpenProfile, 0);
    EXPECT_EQ(lastFileName(), Name24("DOC"));
    EXPECT_EQ(lastFemGeometry().frequency, 1.0f);
    EXPECT_EQ(mapFrame_.XOrigin, 9.0f);
  }
};

TEST_F(DatabaseReadAsideTest, ReadingWritesNothingOfTheDocumentUntilItTakesWhatWasRead) {
  saveFileDatabase();
  openDocument();
  InversionControls controls{};
  DatabaseFileContent content = databaseFileContentFor(database_, mapFrame_, controls);
  const std::int32_t handle = OpenBinaryRead("FILE.OVP");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(readDatabaseFile(handle, "FILE.OVP", content), DatabaseReadResult::kComplete);
  CloseBinaryFile(handle);
  expectDocumentAsOpened();
  EXPECT_EQ(controls, InversionControls{});

  const float* volts = content.database.Soundings(1).VOLTS.values().data();
  ClearDatabase(view_, database_);
  takeDatabaseFileContent(content, database_, mapFrame_, controls);
  EXPECT_EQ(databaseNames(database_),
            (std::vector<std::string>{"DC 1", "TEM 2", "VI 3", "SMOOTH 4", "WIRE 5", "COIL 6"}));
  EXPECT_EQ(database_.Soundings(1).VOLTS.values().data(), volts) << "the arrays read are moved, not copied";
  EXPECT_EQ(database_.DatabaseName, Name24("FILE"));
  EXPECT_TRUE(isTrue(database_.StoredModelOnData));
  EXPECT_EQ(database_.NumProfiles, 3);
  EXPECT_EQ(profileCapacity(database_), kProfileCapacity) << "the document keeps its room for profiles";
  EXPECT_EQ(plotLabels().LabelCount, 3);
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_EQ(stateCommon().OpenProfile, 2);
  EXPECT_EQ(lastFileName(), Name24("FILE"));
  EXPECT_EQ(lastFemGeometry().frequency, 880.0f);
  EXPECT_EQ(lastFemGeometry().spacing, 10.0f);
  EXPECT_EQ(lastFemGeometry().height, 3.0f) << "two abscissae leave the height";
  EXPECT_EQ(mapFrame_.XOrigin, 1.0f);
  EXPECT_EQ(controls, controls_);
}

// A load reads the file's profiles into the emptied document's profile storage when they fit it
// (no second storage beside it while the file is read), each into a fresh record: nothing the
// document's own profiles held, stored or not, stays. A file of more profiles than the document
// has room for brings storage of its size.
TEST_F(DatabaseReadAsideTest, ALoadFillsTheDocumentsProfileStorageWithFreshProfiles) {
  saveFileDatabase();
  for (const int room : {kProfileCapacity, 2}) {
    SCOPED_TRACE(room);
    openDocument();
    ASSERT_EQ(allocateProfileStorage(database_, room), 0);
    for (const char* name : {"OLD A", "OLD B"}) {
      ProfileRecord& old = addProfile(database_, name, {1, 2});
      old.SectionPropsFrame.XOrigin = 5.0f;  // never stored
      old.DataRangeMemo.filled = true;
      old.Saved = true;
    }
    const ProfileRecord* storage = &database_.Profiles(1);
    EXPECT_FALSE(load(database_, mapFrame_, "FILE.OVP"));
    ASSERT_EQ(database_.NumProfiles, 3);
    EXPECT_EQ(profileCapacity(database_), std::max(room, 3));
    if (room >= 3) {
      EXPECT_EQ(&database_.Profiles(1), storage) << "the document's storage holds what was read";
    }
    for (int p = 1; p <= 3; ++p) {
      const ProfileRecord& profile = database_.Profiles(p);
      EXPECT_EQ(profile.SectionPropsFrame.XOrigin, 0.0f);
      EXPECT_FALSE(profile.DataRangeMemo.filled);
      EXPECT_FALSE(profile.Saved);
    }
    EXPECT_EQ(database_.ProfileNames(1), Name24("LINE A"));
    EXPECT_EQ(database_.Profiles(2).SoundingCount, 2);
    EXPECT_EQ(database_.Profiles(2).DatabaseIndex(1), 5);
    EXPECT_EQ(database_.Profiles(3).SoundingCount, 0);
  }
}

TEST_F(DatabaseReadAsideTest, AFileThatIsNoDatabaseFileLeavesTheWholeDocument) {
  saveFileDatabase();
  std::string bytes = fileContent(file("FILE.OVP"));
  bytes.replace(0, 8, "ORVA    ");
  writeWholeFile(file("OTHER.OVP"), bytes);
  openDocument();
  MessageBoxScript boxes;
  EXPECT_TRUE(load(database_, mapFrame_, "OTHER.OVP"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  expectDocumentAsOpened();
}

// A file with the right magic word replaces the database whatever it holds; one without a head
// record gives an empty database (before, the records it held were merged into the open one,
// which kept its soundings and profiles under the file's name and counted as saved).
TEST_F(DatabaseReadAsideTest, AFileWithoutAHeadReplacesTheDatabaseWithAnEmptyOne) {
  database_.DatabaseName = "NOHEAD";
  ASSERT_FALSE(save(database_, mapFrame_));
  std::string bytes = fileContent(file("NOHEAD.OVP"));
  constexpr std::size_t kHeadRecordBytes = kRecordHeaderBytes + kDatabaseHeadBytes;
  ASSERT_EQ(bytes.substr(8, 8), "DATAHEAD");
  bytes.erase(8, kHeadRecordBytes);
  writeWholeFile(file("NOHEAD.OVP"), bytes);

  openDocument();
  addProfile(database_, "LINE", {1, 2});
  MessageBoxScript boxes;
  EXPECT_FALSE(load(database_, mapFrame_, "NOHEAD.OVP"));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(database_.NumSoundings, 0);
  EXPECT_EQ(database_.NumProfiles, 0);
  EXPECT_EQ(plotLabels().LabelCount, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_EQ(database_.DatabaseName, Name24("NOHEAD"));
  EXPECT_TRUE(database_.Saved);
}

}  // namespace
}  // namespace orva
