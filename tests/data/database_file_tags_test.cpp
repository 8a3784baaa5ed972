// The tags of the profile database file come from one table for the writer and the reader: a
// database with every kind of record is written with every tag of the table, and the reader knows
// each of them (it shows no unknown or skipped record and reads back what gives the same bytes).

#include "data/database_file_tags.h"
#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "tools/ovr_dump/record_listing.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::DatabaseFileTest;
using testing_support::fileContent;
using testing_support::makeFullDatabase;
using testing_support::resetDocumentState;

// The records of a database file outside its sounding images (an image runs from its magic word
// to its end record).
std::vector<tools::ListedRecord> databaseRecords(const std::string& bytes) {
  std::vector<tools::ListedRecord> records;
  bool inImage = false;
  for (const auto& r : tools::listRecords(bytes).records) {
    if (r.magicWord) {
      inImage = true;
    } else if (inImage) {
      inImage = r.tag != kEndTag;
    } else {
      records.push_back(r);
    }
  }
  return records;
}

TEST_F(DatabaseFileTest, EveryRecordTheWriterWritesIsOneTheReaderKnows) {
  makeFullDatabase(database_, mapFrame_);
  ProfileRecord& first = database_.Profiles(1);
  for (int f = 1; f <= kZaboFamilies; ++f) first.ZaboDataFrames[static_cast<std::size_t>(f - 1)][0].XOrigin = 0.5f * f;
  database_.DatabaseName = "EVERY";
  ASSERT_FALSE(save(database_, mapFrame_));
  const std::string written = fileContent(file("EVERY.OVP"));

  std::set<std::string> tags;
  std::vector<int> zaboIndices;
  for (const auto& r : databaseRecords(written)) {
    tags.insert(r.tag);
    if (r.tag == ovp::GZSAXIS && zaboIndices.size() < kZaboFamilies) zaboIndices.push_back(r.index);
  }
  const std::set<std::string> everyWrittenTag{
      std::string(ovp::DATAHEAD), std::string(ovp::MAPAXIS),  std::string(ovp::SOUNDING), std::string(ovp::PRFLINES),
      std::string(ovp::CMODL),    std::string(ovp::XCLAB),    std::string(ovp::YCLAB),    std::string(ovp::WDLAB),
      std::string(ovp::HILAB),    std::string(ovp::XARRO),    std::string(ovp::YARRO),    std::string(ovp::IWINDOW),
      std::string(ovp::IPARAM),   std::string(ovp::PFLHEAD),  std::string(ovp::PLSNAMES), std::string(ovp::PLTYPE),
      std::string(ovp::PLISOUND), std::string(ovp::PLINEAST), std::string(ovp::PLINNORT), std::string(ovp::PLINSTAT),
      std::string(ovp::PLINELEV), std::string(ovp::PFLSAXIS), std::string(ovp::PFLMAXIS), std::string(ovp::PSEUAXIS),
      std::string(ovp::PFLEAXIS), std::string(ovp::GZSAXIS),  std::string(ovp::GZSMAXIS), std::string(ovp::ENDPLINE),
      std::string(kEndTag)};
  EXPECT_EQ(tags, everyWrittenTag) << "the database holds every kind of record, under the table's tags";
  EXPECT_EQ(zaboIndices, (std::vector<int>{1, 2, 3, 4, 5}));

  SoundingDatabase read;
  resetDocumentState(read);
  PlotFrame readMap{};
  plotLabels() = PlotLabels{};
  InversionControls readControls{};
  MessageBoxScript boxes;
  bool cancel = true;
  ProfileFileIO(view_, read, readMap, readControls, "LOAD      ", "EVERY.OVP", cancel);
  EXPECT_FALSE(cancel);
  std::vector<std::string> shown;
  for (const auto& box : boxes.shown()) shown.push_back(box.text);
  EXPECT_EQ(shown, std::vector<std::string>{}) << "no record unknown to the reader or skipped as newer";
  EXPECT_EQ(readControls, controls_);
  for (int f = 1; f <= kZaboFamilies; ++f) {
    EXPECT_EQ(read.Profiles(1).ZaboDataFrames[static_cast<std::size_t>(f - 1)][0].XOrigin, 0.5f * f) << "pair " << f;
  }
  ASSERT_FALSE(save(read, readMap));
  EXPECT_EQ(fileContent(file("EVERY.OVP")), written) << "what was read gives the same bytes again";
}

}  // namespace
}  // namespace orva
