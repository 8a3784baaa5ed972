// The DC resistivity XYZ reader: the example survey, the header forms of the spacings, LINE
// records and the line names' numbers, lines of one and of many stations, and bad input (values
// that do not read, rows before any spacing, long records, the profile limit), after which the
// database is as it was.

#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_fem_import.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/xyz_survey_columns.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

// Feeds survey texts to readXyzDcText through read() and checks the soundings, profiles and
// messages that result. The reader takes its columns and data type from the shared settings and
// the import template, so SetUp gives them the example layout and a test with another layout
// changes them before it reads. Accepted lines are appended to database_, while an import that
// cancels adds none, not even the lines completed before the error. Tests that read several texts
// either swap in a fresh database or rely on that rule. This survey is the plain case, and also
// the content that bad input must leave untouched.
const std::string kExampleSurvey =
    "/DATE: 2021/06/02\r\n"
    "/AB: 2 4 6 10\r\n"
    "/MN: 0.5 0.5 1 1\r\n"
    "LINE 1200N\r\n"
    "1000.0 1200.0 15.2 0 120.5 98.1 75.0 60.2\r\n"
    "1050.0 1200.0 15.8 50 118.0 97.2 74.1 61.0\r\n";

// boxes_ collects the messages of a whole test. A test that loops over cases makes a
// MessageBoxScript of its own in each pass, so that it sees the boxes of that case alone.
class XyzDcImport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(allocateProfileStorage(database_), 0);
    testing_support::useXyzExampleColumns();
    // Starting from 1 shows that the 3 found after the example import was written by the reader.
    settingsCommon().IPctPpmUnit = 1;
    XyzImportTemplate().DataType.assign(kSchlumbergerArray);
  }
  // The cancel flag the reader leaves.
  bool read(const std::string& text) {
    bool cancel = false;
    std::istringstream lines(text);
    readXyzDcText(database_, lines, "DC.XYZ", 10, cancel);
    return cancel;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }
  // Column 0 gives the readings; any other c gives that column of TIME, where 1 holds the spacings
  // as AB/2 and 2 the MN values. Points count from 1.
  std::vector<float> column(int k, int c) const {
    const SoundingRecord& s = database_.Soundings(k);
    std::vector<float> values;
    for (int j = 1; j <= s.NumPoints; ++j) values.push_back(c == 0 ? s.VOLTS(j, 1) : s.TIME(j, c));
    return values;
  }
  // n stations of one line heading north from (e, 0), each with the given readings.
  static std::string rows(int n, float e, const std::string& readings) {
    std::string text;
    // With the example columns a row reads easting, northing, elevation 5, distance 0 and then the
    // readings; the northing grows by 10 per station.
    for (int i = 0; i < n; ++i) text += std::to_string(e) + " " + std::to_string(10 * i) + " 5 0 " + readings + "\n";
    return text;
  }

  SoundingDatabase database_;
  MessageBoxScript boxes_;
};

TEST_F(XyzDcImport, TheExampleSurveyGivesOneProfileOfTwoSchlumbergerSoundings) {
  EXPECT_FALSE(read(kExampleSurvey));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumProfiles, 1);
  EXPECT_EQ(database_.ProfileNames(1).trimmed(), "1200N");
  ASSERT_EQ(database_.NumSoundings, 2);
  // A sounding is named after its line, with the station's number in five digits.
  EXPECT_EQ(database_.Soundings(1).SoundingName.trimmed(), "1200N-00001");
  EXPECT_EQ(database_.Soundings(2).SoundingName.trimmed(), "1200N-00002");
  const SoundingRecord& s = database_.Soundings(1);
  EXPECT_TRUE(sameDataType(s.DataType, kSchlumbergerArray));
  // Two abscissae, because the survey has an MN list beside its spacings; without one there is a
  // single abscissa.
  EXPECT_EQ(s.NumAbscissae, 2);
  EXPECT_EQ(column(1, 1), (std::vector<float>{1.0f, 2.0f, 3.0f, 5.0f})) << "AB halved";
  EXPECT_EQ(column(1, 2), (std::vector<float>{0.5f, 0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(column(1, 0), (std::vector<float>{120.5f, 98.1f, 75.0f, 60.2f}));
  EXPECT_EQ(column(2, 0), (std::vector<float>{118.0f, 97.2f, 74.1f, 61.0f}));
  EXPECT_EQ(s.DataUnit.trimmed(), "(Ohm-m)");
  EXPECT_EQ(s.Easting, 1000.0f);
  EXPECT_EQ(s.Elevation, 15.2f);
  // The eastings 1000 and 1050 are 50 apart and the fourth column of the row also says 50, so this
  // value does not tell which of the two was used.
  EXPECT_EQ(database_.Profiles(1).Distance(2), 50.0f);
  EXPECT_EQ(settingsCommon().IPctPpmUnit, 3);
}

// An old Mac file: a return alone ends each record (it was one record, refused as too long).
TEST_F(XyzDcImport, OldMacLineEndsEndTheRecords) {
  std::string mac = kExampleSurvey;
  // Only the line feed is erased, so a lone return ends each record. The search resumes at that
  // return, which no longer matches.
  for (std::size_t at = mac.find("\r\n"); at != std::string::npos; at = mac.find("\r\n", at)) mac.erase(at + 1, 1);
  EXPECT_FALSE(read(mac));
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumSoundings, 2);
  EXPECT_EQ(column(1, 0), (std::vector<float>{120.5f, 98.1f, 75.0f, 60.2f}));
  EXPECT_EQ(column(2, 0), (std::vector<float>{118.0f, 97.2f, 74.1f, 61.0f}));
}

TEST_F(XyzDcImport, TheSpacingsComeFromEachHeaderFormOrTheLineRecord) {
  struct Form {
    std::string head;
    std::vector<float> spacings;  // none: the rows are skipped
  };
  const std::vector<float> four = {1.5f, 3.0f, 5.0f, 7.5f};
  // /AB values are halved, so 3 6 10 15 gives the same four spacings as the AB/2 form. The LINE
  // record lists three, so the fourth reading of each row is left out. The last form has neither a
  // colon nor an equals sign after its word, and its numbers are not taken as spacings.
  const Form forms[] = {
      {"/SPACING= 1.5 3 5 7.5\nLINE 300\n", four},
      {"/AB/2: 1.5 3 5 7.5\nLINE 300\n", four},
      {"/AB: 3 6 10 15\nLINE 300\n", four},
      {"/SPACINGS: 1.5,3,5,7.5\nLINE 300\n", four},
      {"LINE 300 1.5 3 5\n", {1.5f, 3.0f, 5.0f}},
      {"/SPACING 1.5 3 5 7.5\nLINE 300\n", {}},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.head);
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    // Imports append, so each form needs an empty database for its count of 3 to hold; its storage
    // is allocated before it is swapped in.
    std::swap(database_, fresh);
    const MessageBoxScript boxes;
    EXPECT_FALSE(read(form.head + rows(3, 10.0f, "100 90 80 70")));
    if (form.spacings.empty()) {
      EXPECT_EQ(database_.NumSoundings, 0);
      ASSERT_EQ(boxes.shown().size(), 1u) << "one message for the line, not one per row";
      EXPECT_EQ(boxes.shown()[0].text,
                "SPACING DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT SPACINGS TO THE CORRECT VALUES\r\n"
                "The rows of line 300 are skipped.");
      continue;
    }
    ASSERT_EQ(database_.NumSoundings, 3);
    EXPECT_EQ(column(1, 1), form.spacings);
    EXPECT_EQ(database_.Soundings(1).NumAbscissae, 1) << "no MN list";
    EXPECT_EQ(column(1, 0).front(), 100.0f);
  }
}

TEST_F(XyzDcImport, LinesOpenCloseAndTakeTheirNumbersAsCoordinates) {
  // A line of one station adds nothing; a LINE record after an empty line starts the next line; a
  // header between lines forgets the spacings, so the line after it needs its own; a text row ends
  // a line, and the station after it is told; the line number stands for the missing easting (W
  // negative).
  settingsCommon().EastingColumn = 0;
  // A column of 0 means not given. Rows therefore start with the northing, and "20 51 41 31" is
  // northing 20 with the readings 51, 41 and 31.
  settingsCommon().NorthingColumn = 1;
  settingsCommon().ElevationColumn = 0;
  settingsCommon().PDistColumn = 0;
  settingsCommon().DataColumn = 2;
  const std::string text =
      "/AB/2: 1 2 3\n"
      "LINE 100E\n10 50 40 30\n"
      "LINE 350W\n10 50 40 30\n20 51 41 31\n30 52 42 32\n"
      "LINE 400E\nLINE 500E\n0 60 50 40\n10 61 51 41\n"
      "/DATE: 2021\n"
      "LINE 600E\n0 1 2 3\n10 1 2 3\n"
      "LINE 700E 2 4\n0 1 2\n10 1.5 2.5\nEND OF LINE\n40 53 43\n";
  EXPECT_FALSE(read(text));
  ASSERT_EQ(database_.NumProfiles, 3) << ::testing::PrintToString(messages());
  EXPECT_EQ(database_.ProfileNames(1).trimmed(), "350W");
  EXPECT_EQ(database_.ProfileNames(2).trimmed(), "500E");
  EXPECT_EQ(database_.ProfileNames(3).trimmed(), "700E");
  // Three stations come from 350W, two from 500E and two from 700E. The single station of 100E,
  // the skipped rows of 600E and the station after END add none.
  ASSERT_EQ(database_.NumSoundings, 7);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(database_.Soundings(k).Easting, -350.0f);
  EXPECT_EQ(database_.Soundings(3).Northing, 30.0f);
  EXPECT_EQ(column(3, 0), (std::vector<float>{52.0f, 42.0f, 32.0f}));
  EXPECT_EQ(database_.Soundings(4).Easting, 500.0f);
  // The LINE record of 700E brings its own spacings, 2 and 4, so this line is read although the
  // header before 600E dropped the earlier ones.
  EXPECT_EQ(column(7, 1), (std::vector<float>{2.0f, 4.0f}));
  EXPECT_EQ(column(7, 0), (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "SPACING DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT SPACINGS TO THE CORRECT "
                            "VALUES\r\nThe rows of line 600E are skipped.",
                            "Stations not read from DC.XYZ: a row that is no station, or a header record, ends its "
                            "survey line, and the station rows after it up to the next LINE record are passed over.\r\n"
                            "line 19 (END) ends survey line 700E: 1 station not read, line 20"}));
}

TEST_F(XyzDcImport, ALongLineOfFloatingSoundingsKeepsEveryStationAndItsWater) {
  XyzImportTemplate().DataType.assign(kFloatingSchlumberger);
  // In a row the depth is the third value, the four readings are the fifth to eighth, and the
  // resistivity is the ninth. Water columns are thus read on both sides of the data.
  settingsCommon().WellResistColumn = 9;  // after the data
  settingsCommon().WellDepthColumn = 3;   // before them
  std::string text = "/AB/2: 1 2 3 4\nLINE 7\n";
  for (int i = 0; i < 2500; ++i)
    text += "0 " + std::to_string(i) + " " + std::to_string(i % 7) + " 0 10 11 12 1.2E-03 0.25\n";
  EXPECT_FALSE(read(text));
  ASSERT_EQ(database_.NumSoundings, 2500);
  const SoundingRecord& last = database_.Soundings(2500);
  EXPECT_EQ(last.Northing, 2499.0f);
  EXPECT_EQ(last.SeaDepth, static_cast<float>(2499 % 7));
  EXPECT_EQ(last.SeaResistivity, 0.25f);
  EXPECT_FLOAT_EQ(last.VOLTS(4, 1), 1.2e-3f) << "the exponent's minus stays with its number";
  // 2499 is 7 times 357, so the last station's depth is 0 and would match even if it were not
  // read. The second station has depth 1 and settles it.
  EXPECT_EQ(database_.Soundings(2).SeaDepth, 1.0f);
}

TEST_F(XyzDcImport, BadInputEndsTheImportAndLeavesTheDatabaseAsItWas) {
  ASSERT_FALSE(read(kExampleSurvey));
  ASSERT_EQ(database_.NumSoundings, 2);
  struct Case {
    std::string text;
    bool cancel;
    std::string message;
  };
  const std::string head = "/AB/2: 1 2 3\nLINE 1\n0 0 0 0 10 20 30\n0 10 0 0 11 21 31\nLINE 2\n0 0 0 0 10 20 30\n";
  // The last two cases report a message without cancelling: a text with no LINE record is not bad
  // data, it just adds nothing.
  const Case cases[] = {
      {head + "0 10 0 0 11 X 31\n", true,
       "READ ERROR OR BAD DATA IN FILE DC.XYZ LINE:    7\r\n3 stations were read before it; the import adds none."},
      {head + "0 1.000.000 0 0 11 21 31\n", true,
       "READ ERROR OR BAD DATA IN FILE DC.XYZ LINE:    7\r\nField 2 is 1.000.000, a number written with points "
       "between its thousands.\r\n3 stations were read before it; the import adds none."},
      {head + "0 10 0 0 NAN 21 31\n", true,
       "READ ERROR OR BAD DATA IN FILE DC.XYZ LINE:    7\r\n3 stations were read before it; the import adds none."},
      {head + "0 10 0 0 11 21 31 " + std::string(10'000'000, '7') + "\n", true,
       "READ ERROR OR BAD DATA IN FILE DC.XYZ LINE:    7\r\nThe record is longer than 1024 characters.\r\n"
       "3 stations were read before it; the import adds none."},
      {"/AB/2: 1\n" + rows(2, 0.0f, "5"), false, "No records with LINE keyword found"},
      {"", false, "No records with LINE keyword found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const MessageBoxScript boxes;
    EXPECT_EQ(read(c.text), c.cancel);
    // Guards back() on the next line, which must not be called on an empty list.
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, c.message);
    EXPECT_EQ(database_.NumSoundings, 2);
    EXPECT_EQ(database_.NumProfiles, 1);
    // The counts alone would not show an overwritten record, so the name of the last sounding from
    // the first import is checked too.
    EXPECT_EQ(database_.Soundings(2).SoundingName.trimmed(), "1200N-00002");
  }
}

TEST_F(XyzDcImport, TheFiveHundredAndFirstProfileEndsTheImportWithNoLineAdded) {
  std::string text = "/AB/2: 1 2\n";
  // Each line has two stations because a line of one station adds no profile and would not count
  // towards the limit.
  for (int line = 1; line <= 501; ++line) text += "LINE " + std::to_string(line) + "\n" + rows(2, line, "10 20");
  EXPECT_TRUE(read(text));
  EXPECT_EQ(messages(), (std::vector<std::string>{"Too many profile lines"}));
  // All 500 lines before the one too many are withheld, which also leaves database_ empty for the
  // second import.
  EXPECT_EQ(database_.NumProfiles, 0);
  EXPECT_EQ(database_.NumSoundings, 0);
  std::string five = "/AB/2: 1 2\n";
  // Exactly 500 lines are still accepted, so the limit refuses the 501st and not the 500th; two
  // stations a line make 1000 soundings.
  for (int line = 1; line <= 500; ++line) five += "LINE " + std::to_string(line) + "\n" + rows(2, line, "10 20");
  EXPECT_FALSE(read(five));
  EXPECT_EQ(database_.NumProfiles, 500);
  EXPECT_EQ(database_.NumSoundings, 1000);
}

}  // namespace
}  // namespace orva
