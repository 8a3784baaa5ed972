// The USF export commands and their writer frame: the file dialog, the file header, the choice of
// each sounding's block writer, the warning about what will not read back, and a file that
// replaces the old one only when complete.

#include "formats/usf/usf_export.h"

#include "data/data_type.h"
#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "base/fixed_format.h"
#include "formats/usf/usf_output.h"
#include "formats/usf/usf_sounding_writer.h"
#include "formats/usf/usf_writer_dispatch.h"
#include "tests/formats/usf_text.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::usfErrors;
using testing_support::writeWholeFile;

// The exact flags the export must pass to the save dialog, compared as one number, so a change to
// the dialog's options must be repeated here.
constexpr int kUsfSaveDialogFlags = 47;

// The words of the file's ARRAY lines, in order: one per sounding written.
std::vector<std::string> arrayWords(const std::string& content) {
  std::vector<std::string> words;
  const std::string_view key = "/ARRAY: ";
  // Each search starts one character past the last match, so the loop ends when no further key is
  // found. A line "/ARRAY: WENNER" gives the word "WENNER", without its CR LF.
  for (std::size_t at = content.find(key); at != std::string::npos; at = content.find(key, at + 1)) {
    const std::size_t from = at + key.size();
    words.push_back(content.substr(from, content.find("\r\n", from) - from));
  }
  return words;
}

// The file header of a file of n soundings.
std::string usfFileHeader(std::string_view count) {
  // The count comes in already padded with blanks on the left, because the tests also pin the
  // width of that field. The header closes with a line holding a single blank.
  return "//USF: Universal Sounding Format\r\n//SOUNDINGS: " + std::string(count) + "\r\n//END\r\n \r\n";
}

// The scripts answer the file dialog and record the message boxes, so the export commands run
// without windows. A test queues its answers in dialogs_ before it calls an export, then checks
// what was shown and what lies in the temporary folder.
class UsfExport : public ::testing::Test {
 protected:
  void SetUp() override {
    startFolder_ = fs::current_path();  // the save dialog makes the chosen file's folder current
  }
  // Later tests open fixtures by relative paths, so the folder has to be put back. TearDown runs
  // before the members are destroyed, so the process has also left the temporary folder before
  // folder_ goes.
  void TearDown() override { fs::current_path(startFolder_); }

  fs::path file(std::string_view name) const { return folder_.path() / name; }
  // The names in the folder.
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    // Directory order is unspecified. The tests compare against one name at most, so the list is
    // not sorted; a test expecting several names would have to sort it.
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
    return names;
  }

  // n soundings of the given types, named S1, S2, ...
  static RecordList<SoundingRecord> soundingsOf(const std::vector<std::string_view>& types) {
    // The record list counts from 1 and the vector of types from 0. An empty vector is allowed and
    // gives an empty list. The names S1, S2 and so on reappear in the expected warning texts.
    RecordList<SoundingRecord> soundings;
    EXPECT_TRUE(soundings.allocate(static_cast<int>(types.size())));
    for (int k = 1; k <= soundings.size(); ++k) {
      soundings(k).DataType = DataTypeName(types[static_cast<std::size_t>(k - 1)]);
      soundings(k).SoundingName = Name24("S" + std::to_string(k));
    }
    return soundings;
  }

  testing_support::TemporaryFolder folder_;
  StandardDialogScript dialogs_;
  MessageBoxScript boxes_;

 private:
  fs::path startFolder_;
};

TEST_F(UsfExport, WritesTheFileHeaderAndDispatchesEachSoundingInOrder) {
  dialogs_.chooseFiles({file("SURVEY.USF").string()});
  const RecordList<SoundingRecord> soundings = soundingsOf({kWennerArray, kCentralLoopTEM, kMagnetotelluricData});
  ExportUSF(soundings, 3);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].filter, "Universal Sounding Format File|*.USF;*.usf|");
  EXPECT_EQ(dialogs_.shown()[0].title, "Universal Sounding Format File");
  EXPECT_EQ(dialogs_.shown()[0].flags, kUsfSaveDialogFlags);
  const std::string content = fileContent(file("SURVEY.USF"));
  EXPECT_TRUE(content.starts_with(usfFileHeader("           3")));
  EXPECT_EQ(arrayWords(content), (std::vector<std::string>{"WENNER", "CENTRAL LOOP TEM", "MAGNETOTELLURICS"}));
  EXPECT_EQ(folderNames(), std::vector<std::string>{"SURVEY.USF"});  // no work file left
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(UsfExport, ACountOfNoneWritesOnlyTheFileHeaderAndOneBeyondTheListIsHeldToIt) {
  // The two answers are used in the order queued: the first export writes NONE.USF, the second
  // TWO.USF. The second asks for 5 soundings from a list of 2, and both its header and its blocks
  // must show 2.
  dialogs_.chooseFiles({file("NONE.USF").string()});
  dialogs_.chooseFiles({file("TWO.USF").string()});
  const RecordList<SoundingRecord> soundings = soundingsOf({kWennerArray, kWennerArray});
  ExportUSF(soundings, 0);
  EXPECT_EQ(fileContent(file("NONE.USF")), usfFileHeader("           0"));
  ExportUSF(soundings, 5);
  EXPECT_TRUE(fileContent(file("TWO.USF")).starts_with(usfFileHeader("           2")));
  EXPECT_EQ(arrayWords(fileContent(file("TWO.USF"))).size(), 2u);
}

TEST_F(UsfExport, TheSoundingCommandWritesOneSounding) {
  dialogs_.chooseFiles({file("ONE.USF").string()});
  const RecordList<SoundingRecord> soundings = soundingsOf({kVerticalCoaxial});
  // This command takes the sounding itself rather than a list and a count, so the header's 1 is
  // its own doing.
  ExportUSFSounding(soundings(1));
  EXPECT_TRUE(fileContent(file("ONE.USF")).starts_with(usfFileHeader("           1")));
  EXPECT_EQ(arrayWords(fileContent(file("ONE.USF"))), std::vector<std::string>{"VERTICAL COAXIAL"});
}

TEST_F(UsfExport, AnExistingFileIsReplaced) {
  writeWholeFile(file("OLD.USF"), "old content, longer than the new file's header by some way\n");
  dialogs_.chooseFiles({file("OLD.USF").string()});
  // With no soundings the new file is the header alone, so comparing the whole content shows that
  // none of the old text remains.
  ExportUSF(soundingsOf({}), 0);
  EXPECT_EQ(fileContent(file("OLD.USF")), usfFileHeader("           0"));
}

TEST_F(UsfExport, ACancelledDialogWritesNothing) {
  dialogs_.cancelFileDialog();
  // One sounding is passed, so there would be something to write if the cancel were ignored.
  ExportUSF(soundingsOf({kWennerArray}), 1);
  EXPECT_TRUE(folderNames().empty());
  EXPECT_TRUE(boxes_.shown().empty());
}

// As every writer says it, not as an error at a line of the file: none was written.
TEST_F(UsfExport, AFileThatCannotBeMadeIsReportedAsEveryWriterReportsItAndNothingIsWritten) {
  // The folder in this path does not exist, so opening the file fails before any sounding is
  // written. The same string is used in the expected message.
  const std::string name = file("no such folder/X.USF").string();
  dialogs_.chooseFiles({name});
  ExportUSF(soundingsOf({kWennerArray}), 1);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "CANNOT OPEN FILE: " + name);
  EXPECT_TRUE(usfErrors(boxes_).empty()) << "no \"USF File Error\" box";
  EXPECT_TRUE(folderNames().empty());
}

TEST_F(UsfExport, AWriteErrorIsReportedAndLeavesTheOldFile) {
  const std::string old = "the old file\n";
  writeWholeFile(file("FULL.USF"), old);
  dialogs_.chooseFiles({file("FULL.USF").string()});
  {
    // The limit lasts only to the closing brace, so the checks that follow run without it.
    const testing_support::ScopedWriteLimit diskFull(40);
    ExportUSF(soundingsOf({kWennerArray}), 1);
  }
  EXPECT_EQ(fileContent(file("FULL.USF")), old);
  // The old file must be alone in the folder: a failed export may not leave its unfinished work
  // file behind.
  EXPECT_EQ(folderNames(), std::vector<std::string>{"FULL.USF"});
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // Only the start of the text is compared, which leaves the byte position after it open.
  EXPECT_TRUE(boxes_.shown()[0].text.starts_with("WRITE ERROR IN FILE " + file("FULL.USF").string() + " AT BYTE "))
      << boxes_.shown()[0].text;
}

TEST_F(UsfExport, NamesContainingEndAreWrittenAfterAWarning) {
  dialogs_.chooseFiles({file("END.USF").string()});
  RecordList<SoundingRecord> soundings = soundingsOf({kWennerArray, kWennerArray, kWennerArray});
  // END stands at the end of LEGEND and in the middle of BEND-3, so a match anywhere in the name
  // counts. The second sounding keeps the name S2 and must not be listed.
  soundings(1).SoundingName = Name24("LEGEND");
  soundings(3).SoundingName = Name24("BEND-3");
  ExportUSF(soundings, 3);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "These sounding names contain END, which ends a sounding header in some USF readers:\r\n\r\n"
            "\"LEGEND\", \"BEND-3\"");
  EXPECT_EQ(boxes_.shown()[0].icon, kIconExclamation);
  // The box only warns: all three soundings are still written, under the one message.
  EXPECT_EQ(arrayWords(fileContent(file("END.USF"))).size(), 3u);
}

TEST_F(UsfExport, ValuesThatCannotBeWrittenAndTypesThatReadBackAsOthersAreListedBeforeWriting) {
  dialogs_.chooseFiles({file("LOSS.USF").string()});
  RecordList<SoundingRecord> soundings =
      soundingsOf({kWennerArray, kControlledSourceMT, kMarineTEMInlineE, kSchlumbergerArray, kWennerArray});
  // 10000000.0000000 would take 16 characters, one more than the field has, and so would
  // -1000000.0000000. Both switch to the exponent form and read back, so S1 is not in the warning.
  soundings(1).Northing = 10000000.0f;  // beyond F15.7: in the exponent form
  soundings(1).Easting = -1000000.0f;
  soundings(4).Azimuth = 4.0e-8f;  // 0.0000000 in F15.7
  // These two values have no form that reads back, and the box counts them per sounding: "S5" (2).
  soundings(5).Azimuth = std::numeric_limits<float>::quiet_NaN();
  soundings(5).Elevation = std::numeric_limits<float>::infinity();
  ExportUSF(soundings, 5);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // Both findings share one box, the values first and the changed types after them. S4 is absent
  // because its tiny azimuth survives in the exponent form.
  EXPECT_EQ(boxes_.shown()[0].text,
            "These soundings hold values that USF numbers cannot carry (not a number, infinite, or beyond 3.4E+38); "
            "they will not read back:\r\n\r\n\"S5\" (2)\r\n\r\n"
            "These soundings will read back as another data type:\r\n\r\n"
            "\"S2\" (Controlled Source MT as Magnetotelluric Data), \"S3\" (Marine TEM Inline E as MARINE TEM INLINE E)");
  const std::string content = fileContent(file("LOSS.USF"));
  // The location line gives the easting before the northing.
  EXPECT_NE(content.find("/LOCATION:        -1.0E+06,         1.0E+07,"), std::string::npos);
  EXPECT_NE(content.find("/AZIMUTH:         4.0E-08"), std::string::npos);
  EXPECT_EQ(arrayWords(content).size(), 5u);  // written all the same
}

TEST_F(UsfExport, TheWriterStateIsKeptWithTheChannelThroughOpeningAndClosing) {
  UsfOutput channel;
  // Starting from -1 shows that UsfGetState really fills the array with zeros for a new channel
  // rather than leaving it alone.
  std::array<std::int32_t, 3> state{-1, -1, -1};
  UsfGetState(channel, state);
  EXPECT_EQ(state, (std::array<std::int32_t, 3>{0, 0, 0}));  // a new channel keeps none
  // A negative number and the largest 32-bit integer must survive unchanged, and the closing zeros
  // must replace the values kept before them.
  const std::array<std::array<std::int32_t, 3>, 3> kept = {{{1, 2, 3}, {-7, 0, 2147483647}, {0, 0, 0}}};
  for (const std::array<std::int32_t, 3>& values : kept) {
    // The state is set before the channel is opened and read after it is closed, with the same
    // channel used for all three rounds, so neither opening nor closing may reset it.
    UsfSetState(channel, values);
    ASSERT_TRUE(UsfOpen(channel, file("STATE.USF").string()));
    UsfWriteHeader(0, channel);
    EXPECT_TRUE(UsfClose(channel));
    UsfGetState(channel, state);
    EXPECT_EQ(state, values);
  }
  EXPECT_EQ(fileContent(file("STATE.USF")), usfFileHeader("           0"));  // the state writes nothing
}

// A real is written in F15.7 where that gives back the float the sounding holds, else in 1PE15.d
// with the fewest decimals that do; either way it reads back as that float. The table shows the
// forms; the sweep, floats of every magnitude from 1e-30 to 1e30 with all their digits, that no
// digit is lost.
TEST(UsfRealFields, EveryFloatReadsBackAndTheFixedFormStaysWhereItHolds) {
  // -999999.9 fills all 15 characters of the fixed form, while 1.0e7 would need 16. 2.2888e-5
  // would be cut to 0.0000229 and 0.12345679 to 0.1234568, which are other floats, so both take
  // the exponent form; 1.0e-5 is still exact as 0.0000100.
  const struct {
    float value;
    std::string_view field;
  } rows[] = {
      {12.5f, "     12.5000000"},   {0.1f, "      0.1000000"},  {-999999.9f, "-999999.9000000"},
      {2.2888e-5f, "     2.2888E-05"}, {1.0e-5f, "      0.0000100"}, {1.0e7f, "        1.0E+07"},
      {0.12345679f, "  1.2345679E-01"}, {-3.0517578e-5f, " -3.0517578E-05"}, {0.0f, "      0.0000000"},
  };
  UsfOutput probe;  // not open: takes the fields without writing them
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    const std::string field = UsfSoundingWriter::Fields(probe).real(row.value).str();
    EXPECT_EQ(field, row.field);
  }
  // The fixed seed repeats the same numbers from run to run, so a failure can be reproduced.
  std::mt19937 bits(20261215u);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int exponent = -30; exponent <= 30; ++exponent) {
    for (int k = 0; k < 50; ++k) {
      // Each of the 61 powers of ten gets 50 values, with signs alternating, which makes 3050
      // floats.
      const float value = static_cast<float>((k % 2 == 0 ? 1.0 : -1.0) * mantissa(bits) * std::pow(10.0, exponent));
      const std::string field = UsfSoundingWriter::Fields(probe).real(value).str();
      float back = 0.0f;
      // An ASSERT, because back holds nothing worth comparing when the field cannot be read.
      ASSERT_TRUE(readReal(field, back)) << field;
      EXPECT_EQ(back, value) << field;
      // Nine significant digits identify any float, and with sign, point and exponent, as in
      // -1.23456789E-05, they take exactly 15 characters.
      EXPECT_LE(field.size(), 15u) << field;
    }
  }
  // The probe counts values it cannot write, and none of these finite ones may be counted.
  EXPECT_EQ(probe.unwritableValues(), 0);
}

TEST(UsfWriterDispatch, ChoosesTheWriterOfEachDataType) {
  // The table compares the functions themselves, so nothing is written. Names must match exactly,
  // capitals included: the lower-case "central loop tem" goes to the DC writer, as the empty name
  // does.
  const struct {
    std::string_view type;
    UsfBlockWriter writer;
  } rows[] = {
      {kHorizontalCoplanar, UsfWriteFEM},     {kVerticalCoplanar, UsfWriteFEM},
      {kVerticalCoaxial, UsfWriteFEM},        {kEmConductivityData, UsfWriteEMS},
      {kMagnetotelluricData, UsfWriteMT},     {kControlledSourceMT, UsfWriteMT},
      {kCircularLoopHz, UsfWriteClHz},        {kMarineTEMInlineE, UsfWriteMarineTEM},
      {kMarineTEMBroadsideE, UsfWriteMarineTEM}, {kMarineTEMCrosslineH, UsfWriteMarineTEM},
      {kMarineTEMEHData, UsfWriteMarineTEM},  {kCentralLoopTEM, UsfWriteLandTEM},
      {kCoincidentLoopTEM, UsfWriteLandTEM},  {kFixedLoopTEM, UsfWriteLandTEM},
      {kSegmentedWireTEM, UsfWriteLandTEM},   {kSegmentedWireLOTEM, UsfWriteLandTEM},
      {kGroundedWireTEM, UsfWriteLandTEM},
      // Every other name is the DC writer's, these among them.
      {kSchlumbergerArray, UsfWriteDC},       {kFloatingSchlumberger, UsfWriteDC},
      {kGroundingImpedance, UsfWriteDC},      {kVerticalHFieldTEM, UsfWriteDC},
      {kMarineFEMInlineE, UsfWriteDC},        {"", UsfWriteDC},
      {"central loop tem", UsfWriteDC},
  };
  for (const auto& row : rows) EXPECT_EQ(usfBlockWriterFor(row.type), row.writer) << row.type;
}

TEST_F(UsfExport, TheExampleDatabaseGoesToTheDcAndLandTemWritersInOrder) {
  SoundingDatabase database;
  // Storage has to be allocated before the load fills it; 0 means success.
  ASSERT_EQ(allocateProfileStorage(database), 0);
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  // Starts as true, so a load that never clears it fails the check below instead of passing
  // unnoticed.
  bool cancel = true;
  // The path is made absolute from the folder the tests run in. The command word is passed padded
  // with blanks.
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", fs::absolute("../examples/EXAMPLES.OVP").string(),
                cancel);
  ASSERT_FALSE(cancel);
  // The shared state goes back to its defaults after the load, so the export does not depend on
  // what loading put there.
  stateCommon() = StateCommon{};
  dialogs_.chooseFiles({file("EXAMPLES.USF").string()});
  ExportUSF(database.Soundings, database.NumSoundings);
  const std::string content = fileContent(file("EXAMPLES.USF"));
  EXPECT_TRUE(content.starts_with(usfFileHeader("           7")));
  // Three DC soundings come first and four TEM soundings after them, in the database's own order.
  EXPECT_EQ(arrayWords(content), (std::vector<std::string>{"SCHLUMBERGER", "SCHLUMBERGER", "WENNER",
                                                           "COINCIDENT LOOP TEM", "COINCIDENT LOOP TEM",
                                                           "COINCIDENT LOOP TEM", "COINCIDENT LOOP TEM"}));
  EXPECT_TRUE(boxes_.shown().empty());
}

}  // namespace
}  // namespace orva
