// The flat well-log import and the station location files, with their column dialogs answered by
// script: the log's sums and order, the depth factor and the vertical column, the preview note of a
// long file; the stations' export read back, the counts, and the files that change nothing.

#include "formats/flat/flat_stations.h"
#include "formats/flat/flat_well_log.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/formats/flat_file_test.h"
#include "tests/support/record_values.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Ids of the two column dialogs, and of the two controls in the log's dialog that the tests press.
// runWithFile queues its script under the dialog id, so each id must be that of the dialog the
// reader opens.
constexpr int kLogDialog = 157;
constexpr int kStationDialog = 175;
constexpr int kTimes1000Box = 1199;
constexpr int kFeetButton = 1128;

// Both helpers return the reader's cancel flag: false means the file was imported, true that the
// read was given up. Column choices live in the shared state and settings records, which SetUp
// resets for each test but not between two reads of one test.
class FlatLogStation : public testing_support::FlatFileTest {
 protected:
  // Reads the log with dialog 157 answered by steps (depth 1, resistivity 2, vertical 0 typed
  // first); the cancel flag.
  bool readLog(WellLogRecord& log, const fs::path& file, const std::function<void(DialogScript&)>& steps) {
    return runWithFile(
        file, kLogDialog,
        [&](DialogScript& d) {
          // Typed anew on each read, since a test may read several logs and an earlier read leaves
          // its columns behind. The test's own steps run afterwards, so they can overwrite a
          // column before pressing OK.
          d.type(1077, "1").type(1045, "2").type(1389, "0");
          steps(d);
        },
        [&](bool& cancel) { ReadFlatLog(log, cancel); });
  }

  bool readStations(SoundingDatabase& database, const fs::path& file,
                    const std::function<void(DialogScript&)>& steps) {
    // No columns are typed here: pressing OK alone takes those of the fresh state, which fit lines
    // laid out as name, easting, northing, elevation.
    return runWithFile(file, kStationDialog, steps, [&](bool& cancel) { ReadFlatStations(database, cancel); });
  }
};

void pressOk(DialogScript& d) { d.press(kDialogButtonOk); }

using testing_support::valuesOf;

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
  // The sizes must be asserted first, as the loop indexes expected by the length of actual.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i + 1;
}

TEST_F(FlatLogStation, ALogSumsItsConductanceFromTheTopWhicheverWayItWasRecorded) {
  WellLogRecord log;
  ASSERT_FALSE(readLog(log, write("DOWN.LOG", "DEPTH RES\n10 100\n20 50\n30 200\n"), pressOk)) << ::testing::PrintToString(messages());
  EXPECT_EQ(log.Name.trimmed(), "DOWN");
  expectNear(valuesOf(log.DEPTH), {10, 20, 30});
  // Each step adds the depth interval divided by the resistivity of the sample at its lower end:
  // (20 - 10) / 50 = 0.2, then (30 - 20) / 200 = 0.05 more, giving 0.25. The first sample has no
  // interval above it and stays at 0.
  expectNear(valuesOf(log.SCUM), {0.0f, 0.2f, 0.25f});
  EXPECT_EQ(log.BoundaryCount, 2);
  EXPECT_EQ(log.BoundaryCapacity, 100);
  // The two boundaries are the first and last samples, counted from 1, so a log of three samples
  // gives 1 and 3.
  EXPECT_EQ(log.IBOUND(1), 1);
  EXPECT_EQ(log.IBOUND(2), 3);
  EXPECT_EQ(log.LengthUnit.view(), "(meters)  ");

  // Recorded upward: turned over, and the same sums as the downward log (never negative).
  ASSERT_FALSE(readLog(log, write("UP.LOG", "30 200\n20 50\n10 100\n"), pressOk));
  expectNear(valuesOf(log.DEPTH), {10, 20, 30});
  expectNear(valuesOf(log.RHO), {100, 50, 200});
  expectNear(valuesOf(log.SCUM), {0.0f, 0.2f, 0.25f});
  EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());

  // Depths that go down and then up can't be put right by turning the log over. The read still
  // succeeds, with one message, and the samples keep the file's order.
  ASSERT_FALSE(readLog(log, write("MIXED.LOG", "10 100\n20 50\n15 200\n"), pressOk));
  EXPECT_EQ(messages(), std::vector<std::string>{"Log depths are not in order."});
  expectNear(valuesOf(log.DEPTH), {10, 20, 15});
}

TEST_F(FlatLogStation, DepthFactorUnitAndVerticalColumnAsChosen) {
  WellLogRecord log;
  ASSERT_FALSE(readLog(log, write("KM.LOG", "0.5 100 0\n1.5 50 80\n"), [](DialogScript& d) {
    // Typing 3 replaces the 0 that readLog put in the vertical column. With the factor pressed on,
    // depths 0.5 and 1.5 become 500 and 1500.
    d.type(1389, "3").press(kTimes1000Box).press(kFeetButton).press(kDialogButtonOk);
  }));
  expectNear(valuesOf(log.DEPTH), {500, 1500});
  expectNear(valuesOf(log.RHOV), {100, 80});  // a vertical value of 0 takes the resistivity
  // The vertical sum multiplies where the conductance divides: (1500 - 500) * 80 = 80000, again
  // with the lower sample's value and 0 at the top.
  expectNear(valuesOf(log.RCUM), {0, 80000});
  EXPECT_EQ(log.LengthUnit.view(), "(feet)    ");
  EXPECT_TRUE(stateCommon().LX1000);
  EXPECT_EQ(settingsCommon().WellResistVColumn, 3);

  ASSERT_FALSE(readLog(log, write("H.LOG", "5 100 7\n9 50 8\n"), [](DialogScript& d) {
    // The factor is still on from the first read, so this press turns it off and depths 5 and 9
    // come through unscaled.
    d.press(kTimes1000Box).press(kDialogButtonOk);
  }));
  // The file has a third column, but readLog's vertical column of 0 means none is read, so the
  // values and their sum are zero rather than copies of the resistivity.
  expectNear(valuesOf(log.RHOV), {0, 0});
  expectNear(valuesOf(log.RCUM), {0, 0});
  expectNear(valuesOf(log.DEPTH), {5, 9});
}

TEST_F(FlatLogStation, BadLogsKeepTheLogAsItWas) {
  WellLogRecord log;
  ASSERT_FALSE(readLog(log, write("GOOD.LOG", "10 100\n20 50\n"), pressOk));
  // In the first case the only row has depth 0, which doesn't count as a sample. In the others one
  // row of three is dropped, so the question offers the other 2; line numbers count from 1 in the
  // file.
  const testing_support::BadFlatFile cases[] = {
      {"no sample", "DEPTH RES\n0 100\n", {}, "No data found in file: BAD.LOG"},
      {"a truncated row, Cancel", "5 10\n6\n7 20\n", {kAnswerCancel},
       "Lines not read from BAD.LOG:\r\nline 2: too few words (word 2 missing)\r\nImport the other 2 rows?"},
      {"Inf, Cancel", "5 10\nInf 20\n7 20\n", {kAnswerCancel},
       "Lines not read from BAD.LOG:\r\nline 2, word 1: not a number\r\nImport the other 2 rows?"},
  };
  for (const testing_support::BadFlatFile& c : cases) {
    SCOPED_TRACE(c.name);
    // A script for each case, so that shown()[0] is the first box of this read and not of an
    // earlier one.
    MessageBoxScript boxes;
    for (const int answer : c.answers) boxes.answer(answer);
    EXPECT_TRUE(readLog(log, write("BAD.LOG", c.file), pressOk));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text, c.message);
    // The name and depths of GOOD.LOG must outlive every refused file, so the reader may not touch
    // the record until the import is accepted.
    EXPECT_EQ(log.Name.trimmed(), "GOOD");
    expectNear(valuesOf(log.DEPTH), {10, 20});
  }
  // A column past the words of every line, headings' and rows' alike, is named.
  {
    MessageBoxScript boxes;
    EXPECT_TRUE(readLog(log, write("BAD.LOG", "DEPTH RES\n5 10\n6 20\n"), [](DialogScript& d) {
      // The vertical column 4 and the resistivity column 7 both lie past the 2 words of each line.
      // The message names them in ascending order, not in the order typed.
      d.type(1045, "7").type(1389, "4").press(kDialogButtonOk);
    }));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "No data found in file: BAD.LOG\rColumns 4 and 7 are past the end of its lines (at "
                                     "most 2 words)");
    EXPECT_EQ(log.Name.trimmed(), "GOOD");
  }
  // A resistivity column of 0 is refused with the dialog kept; Cancel then leaves the log.
  MessageBoxScript boxes;
  EXPECT_TRUE(readLog(log, write("BAD.LOG", "1 2\n"), [](DialogScript& d) {
    d.type(1045, "0").press(kDialogButtonOk).press(kDialogButtonCancel);
  }));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Column for Horizontal/Total Resistivity cannot be zero");
  EXPECT_EQ(log.Name.trimmed(), "GOOD");
}

TEST_F(FlatLogStation, ALongLogTellsHowManyLinesThePreviewShows) {
  std::string text;
  int lines = 0;
  // Lines grow from 22 to 25 characters as their number gains digits, so the loop stops at 1645
  // lines and 40018 characters, well past what the preview holds.
  while (text.size() < 40000) {
    ++lines;
    text += std::to_string(lines) + ".0 100.0 0.0 0.0 0.0\n";
  }
  WellLogRecord log;
  ASSERT_FALSE(readLog(log, write("LONG.LOG", text), pressOk));
  // The preview's limit must not shorten the import: all 1645 lines become samples.
  EXPECT_EQ(log.SampleCount, lines);
  ASSERT_EQ(shown_.size(), 1u);
  const int shownLines = static_cast<int>(std::count(text.begin(), text.begin() + 32767, '\n'));
  EXPECT_EQ(shown_[0].texts.at(1374), "File too large to display all lines. Lines Shown:");
  EXPECT_EQ(shown_[0].texts.at(1375), std::to_string(shownLines));
}

// A database of soundings with these names, each at (k, 10 k, 100 k).
SoundingDatabase databaseOf(const std::vector<std::string>& names) {
  SoundingDatabase database;
  int status = 0;
  // Soundings are numbered from 1, so the database must be grown to the number of names before any
  // record is filled. An empty list is allowed and leaves no soundings.
  GrowDatabase(database, static_cast<int>(names.size()), status);
  EXPECT_EQ(status, 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SoundingRecord& s = database.Soundings(static_cast<int>(i) + 1);
    s.SoundingName.assign(names[i]);
    const float k = static_cast<float>(i + 1);
    s.Easting = k;
    s.Northing = 10.0f * k;
    s.Elevation = 100.0f * k;
  }
  return database;
}

TEST_F(FlatLogStation, ExportedStationsReadBackToTheirPlaces) {
  SoundingDatabase database = databaseOf({"SITE1", "SITE2", "S3"});
  // Both values are exact in a float, and at this size a northing can step only by 0.5. One
  // decimal in the file is therefore enough to bring them back unchanged.
  database.Soundings(1).Easting = 512345.5f;
  database.Soundings(1).Northing = 6543210.5f;
  {
    // The block ends this script before readStations sets up its own choice of file.
    StandardDialogScript files;
    files.chooseFiles({(folder_.path() / "ST.DAT").string()});
    ExportStations(database);
  }
  std::ifstream in(folder_.path() / "ST.DAT", std::ios::binary);
  std::string title;
  std::string first;
  std::getline(in, title);
  std::getline(in, first);
  // The stream is binary and getline removes only the LF, so the CR of each CR LF ending remains
  // in the expected text.
  EXPECT_EQ(title, "DATASET                        Easting     Northing     Elevation\r");
  EXPECT_EQ(first, "SITE1                   ,     512345.5,    6543210.5,        100.0\r");

  // Sounding 1 starts here at (1, 10, 100), so its easting and northing can match only if they
  // were read from the file.
  SoundingDatabase moved = databaseOf({"SITE1", "SITE2", "S3"});
  ASSERT_FALSE(readStations(moved, folder_.path() / "ST.DAT", pressOk)) << ::testing::PrintToString(messages());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(moved.Soundings(k).Easting, database.Soundings(k).Easting);
    EXPECT_FLOAT_EQ(moved.Soundings(k).Northing, database.Soundings(k).Northing);
    EXPECT_FLOAT_EQ(moved.Soundings(k).Elevation, database.Soundings(k).Elevation);
  }
  // The title line of the export is not counted as an unmatched station.
  EXPECT_EQ(messages(),
            std::vector<std::string>{"    3 Values assigned,     0 Values not assigned,     0 Duplicates,     0 Not Matched"});
}

// A survey of thousands of names, every line finding its own sounding among them however the
// names' places in the look-up collide, the file in the reverse order with names it lacks.
TEST_F(FlatLogStation, EveryStationOfALargeSurveyFindsItsOwnSounding) {
  constexpr int kSurvey = 3000;
  std::vector<std::string> names;
  for (int k = 1; k <= kSurvey; ++k) names.push_back("VES" + std::to_string(k));
  SoundingDatabase database = databaseOf(names);
  std::string file;
  // Each easting is 10 k where databaseOf gave k, so a sounding that was missed or given another's
  // line shows up. Values up to 30000 are exact in a float, which allows the comparison by
  // equality below.
  for (int k = kSurvey; k >= 1; --k) file += "VES" + std::to_string(k) + " " + std::to_string(10 * k) + " 6 7\n";
  for (int k = 1; k <= 5; ++k) file += "VES" + std::to_string(kSurvey + k) + " 1 2 3\n";
  MessageBoxScript boxes;
  ASSERT_FALSE(readStations(database, write("SURVEY.TXT", file), pressOk));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, " 3000 Values assigned,     0 Values not assigned,     0 Duplicates,     5 Not Matched");
  for (int k = 1; k <= kSurvey; ++k) ASSERT_EQ(database.Soundings(k).Easting, static_cast<float>(10 * k)) << k;
}

TEST_F(FlatLogStation, StationLinesAreCountedByWhatTheyMatched) {
  struct Case {
    const char* name;
    std::vector<std::string> soundings;
    std::string file;
    std::string message;
    float eastingOfFirst;
  };
  // The first two counts are of soundings, the last two of lines. With A named twice, the first
  // line wins (5, not 8), the second is a duplicate and B stays unassigned. One line serves every
  // sounding of its name, so two soundings called A give 2 assigned. "SITE" doesn't match "Site",
  // which keeps the easting of 1 from databaseOf.
  const Case cases[] = {
      {"an unknown name", {"A", "B", "C"}, "A 5 6 7\nB 5 6 7\nC 5 6 7\nD 5 6 7\n",
       "    3 Values assigned,     0 Values not assigned,     0 Duplicates,     1 Not Matched", 5.0f},
      {"a station named twice", {"A", "B"}, "A 5 6 7\nA 8 6 7\n",
       "    1 Values assigned,     1 Values not assigned,     1 Duplicates,     0 Not Matched", 5.0f},
      {"two soundings of one name", {"A", "A"}, "A 5 6 7\n",
       "    2 Values assigned,     0 Values not assigned,     0 Duplicates,     0 Not Matched", 5.0f},
      {"case counts", {"Site"}, "SITE 5 6 7\n",
       "    0 Values assigned,     1 Values not assigned,     0 Duplicates,     1 Not Matched", 1.0f},
      {"an empty database", {}, "A 5 6 7\nB 5 6 7\n",
       "    0 Values assigned,     0 Values not assigned,     0 Duplicates,     2 Not Matched", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingDatabase database = databaseOf(c.soundings);
    MessageBoxScript boxes;
    ASSERT_FALSE(readStations(database, write("S.TXT", c.file), pressOk));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.message);
    // The empty database has no sounding 1 to look at; its case checks the message alone.
    if (database.NumSoundings > 0) {
      EXPECT_EQ(database.Soundings(1).Easting, c.eastingOfFirst);
    }
  }
}

TEST_F(FlatLogStation, StationColumnsChooseWhatChanges) {
  SoundingDatabase database = databaseOf({"A"});
  ASSERT_FALSE(readStations(database, write("S.TXT", "A 5 6 7\n"), [](DialogScript& d) {
    // An easting column of 0 leaves the eastings alone while the other coordinates are still read,
    // and the choice is kept in the state record.
    d.type(1270, "0").press(kDialogButtonOk);
  }));
  EXPECT_EQ(database.Soundings(1).Easting, 1.0f);
  EXPECT_EQ(database.Soundings(1).Northing, 6.0f);
  EXPECT_EQ(database.Soundings(1).Elevation, 7.0f);
  EXPECT_EQ(stateCommon().StationEastingColumn, 0);

  MessageBoxScript boxes;
  EXPECT_TRUE(readStations(database, write("S.TXT", "A 5 6 7\n"), [](DialogScript& d) {
    // Without names no line can be matched to a sounding, so the read ends as cancelled, even
    // though the script presses only OK.
    d.type(1269, "0").press(kDialogButtonOk);
  }));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Cannot read file if Data Set Name column is not specified");

  // A dropped line answered Cancel changes nothing.
  MessageBoxScript cancelled;
  cancelled.answer(kAnswerCancel);
  EXPECT_TRUE(readStations(database, write("S.TXT", "A 50 60 70\nB x 1 1\n"), [](DialogScript& d) {
    d.type(1269, "1").type(1270, "2").press(kDialogButtonOk);
  }));
  // The good line for A would have set 60; the 6 from the first read shows that Cancel drops the
  // valid rows too.
  EXPECT_EQ(database.Soundings(1).Northing, 6.0f);
  ASSERT_EQ(cancelled.shown().size(), 1u);
  EXPECT_EQ(cancelled.shown()[0].text,
            "Lines not read from S.TXT:\r\nline 2, word 2: not a number\r\nImport the other 1 rows?");
}

}  // namespace
}  // namespace orva
