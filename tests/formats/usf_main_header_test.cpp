// The signature line and the main header of a USF file (UsfReadHeader).

#include "formats/usf/usf_header.h"

#include "data/data_type.h"
#include "tests/formats/usf_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

using testing_support::UsfText;
using testing_support::usfError;
using testing_support::usfErrors;

// One line of each kind is put through the reader, and each value is looked up in the defaults
// that the sounding headers later start from.
TEST(UsfMainHeader, KeepsItsValuesAsTheDefaultsOfTheFile) {
  MessageBoxScript boxes;
  UsfText text(
      "//USF: Universal Sounding Format\n"
      "//SOUNDINGS: 4\n"
      "//ARRAY: SEGMENTED LOOP TEM\n"
      "//AZIMUTH: 30\n"
      "//LOCATION: 1000.5, 2000.25, 15\n"
      "//COIL_LOCATION: 5, 6\n"
      "//OFFSET: 7\n"
      "//INSTRUMENT: 'Geonics PROTEM'\n"
      "//VOLTAGE_UNITS: T/SEC\n"
      "//RAMP_TIME: 0.00002\n"
      "//LOOP_TURNS: 2\n"
      "//DATE: 20240315\n"
      "//NO_TX_CORNERS: 3\n"
      "//TX_CORNER: 2, 10, 20\n"
      "//POINTS: 12\n"
      "//END\n"
      "/next line is not read\n");
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(count, 4);
  // The "//END" is the 16th line and the last one consumed, which leaves the reader at the first
  // line of the first sounding.
  EXPECT_EQ(text.lineCounter, 16);
  const UsfHeaderDefaults& d = text.channel.file.defaults;
  // The type word sets two fields: the type is the one for segmented wires, and the flag below
  // says that this wire is closed.
  EXPECT_EQ(d.type.view(), kSegmentedWireTEM);
  EXPECT_TRUE(d.closedSource);
  EXPECT_EQ(d.azimuth, 30.0f);
  EXPECT_EQ(d.easting, 1000.5f);
  EXPECT_EQ(d.northing, 2000.25f);
  EXPECT_EQ(d.elevation, 15.0f);
  // The coil location and the offset are kept apart here, so rxX is still 5 beside an offset of 7.
  // The offset takes the place of the x value when a sounding header is read.
  EXPECT_EQ(d.rxX, 5.0f);
  EXPECT_EQ(d.rxY, 6.0f);
  EXPECT_EQ(d.offset, 7.0f);
  // The quotes keep the blank inside the text; without them the text would end at the first word.
  EXPECT_EQ(d.instrument.trimmed(), "Geonics PROTEM");
  EXPECT_EQ(d.dataUnit.trimmed(), "(nT/sec)");
  // Still in seconds, as written in the file; the change to microseconds belongs to the sounding
  // header.
  EXPECT_FLOAT_EQ(d.rampTime, 0.00002f);
  EXPECT_EQ(d.loopTurns, 2);
  EXPECT_EQ(d.date, 20240315);
  EXPECT_EQ(d.points, 12);
  // The corner arrays are read by index below, so the test stops if they were not made for 3
  // corners. The index on the line picks the place: corner 2 is filled although corner 1 was not
  // given.
  ASSERT_EQ(d.corners, 3);
  EXPECT_EQ(d.cornerEastings(2), 10.0f);
  EXPECT_EQ(d.cornerNorthings(2), 20.0f);
  // Not given: the no-value marker, and 0 for integers.
  EXPECT_EQ(d.frequency, kMissingValue);
  EXPECT_EQ(d.height, kMissingValue);
  EXPECT_TRUE(d.mode.isBlank());
}

// The two leading characters are dropped whatever they are, so blanks serve as well as slashes.
// The signature may be indented and followed by more text, and blank lines and comments may stand
// before it.
TEST(UsfMainHeader, LinesAreReadWithoutTheirFirstTwoCharacters) {
  MessageBoxScript boxes;
  UsfText text(
      "\n"
      "! notes before the signature\n"
      "  //USF: Universal Sounding Format, made by hand\n"
      "  SOUNDINGS: 2\n"    // two blanks in place of the slashes
      "//! SOUNDINGS: 9\n"  // a comment: its third character is "!"
      "//!\n"
      "//\n"
      "//END   \n");
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));
  // The 9 stands in a comment line and must not replace the 2.
  EXPECT_EQ(count, 2);
  // Skipped lines are counted as well, so the numbers in messages match the lines of the file.
  EXPECT_EQ(text.lineCounter, 8);
  EXPECT_TRUE(boxes.shown().empty());
}

// With two characters dropped, "//END" leaves "END" and "// END" leaves " END", which is not the
// same. Blanks after the word are accepted, as the test before this one shows.
TEST(UsfMainHeader, OnlyARemainderOfEndAloneEndsIt) {
  for (const std::string_view notTheEnd : {"// END", "//END X", "//ENDS", "//THE END"}) {
    SCOPED_TRACE(notTheEnd);
    MessageBoxScript boxes;
    UsfText text("//USF: Universal Sounding Format\n//SOUNDINGS: 1\n" + std::string(notTheEnd) + "\n");
    int count = 0;
    EXPECT_TRUE(text.readHeader(count));
    EXPECT_EQ(usfErrors(boxes),
              std::vector<std::string>{usfError("     4", "Premature end of file while reading main header")});
  }
}

// The order in which the keywords are tried decides, not their place in the line. The MODE line
// therefore replaces the type set one line earlier and leaves the mode blank.
TEST(UsfMainHeader, TheFirstKeywordFoundAnywhereInTheLineTakesIt) {
  MessageBoxScript boxes;
  UsfText text(
      "//USF: Universal Sounding Format\n"
      "//ARRAY: VERTICAL COAXIAL\n"
      "//MODE: ARRAY XY\n"               // ARRAY is tested before MODE: a type word not in the table
      "//RX_REMOTE_LOCATION: 1, 2, 3\n"  // LOCATION
      "//WINDOW: 4\n"                    // no main-header keyword: ignored
      "//END\n");
  // A start value that no file would give shows that the count is left alone when there is no
  // SOUNDINGS line.
  int count = -1;
  EXPECT_FALSE(text.readHeader(count));  // the LOCATION parser's outcome
  const UsfHeaderDefaults& d = text.channel.file.defaults;
  EXPECT_EQ(d.type.trimmed(), "ARRAY XY");
  EXPECT_TRUE(d.mode.isBlank());
  EXPECT_EQ(d.easting, 1.0f);
  EXPECT_EQ(d.elevation, 3.0f);
  EXPECT_EQ(count, -1);
  // An unknown type word passes without a message in the main header; in a sounding header the
  // same thing is reported.
  EXPECT_TRUE(boxes.shown().empty());
}

// The coil location comes first on purpose: the ARRAY line read after it must set 5, 6 back to 0,
// 0. The question about fixed loops is left to the ARRAY lines of the sounding headers.
TEST(UsfMainHeader, CentralLoopTemPutsTheReceiverAtTheCentreWithoutAQuestion) {
  MessageBoxScript boxes;
  UsfText text(
      "//USF: Universal Sounding Format\n//COIL_LOCATION: 5, 6\n//ARRAY: CENTRAL LOOP TEM\n//SOUNDINGS: 1\n//END\n");
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));
  const UsfHeaderDefaults& d = text.channel.file.defaults;
  EXPECT_EQ(d.type.view(), kCentralLoopTEM);
  EXPECT_EQ(d.rxX, 0.0f);
  EXPECT_EQ(d.rxY, 0.0f);
  EXPECT_TRUE(boxes.shown().empty());
}

// The first line that is neither blank nor a comment is taken as the signature line, so its word
// SOUNDINGS is not read as a keyword and gives no second message.
TEST(UsfMainHeader, AFileWithoutTheSignatureIsReportedAndReadAllTheSame) {
  MessageBoxScript boxes;
  UsfText text("SOUNDINGS FILE\n//SOUNDINGS: 3\n//END\n");
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));  // the SOUNDINGS parser's outcome
  EXPECT_EQ(count, 3);
  EXPECT_EQ(usfErrors(boxes), std::vector<std::string>{usfError("     1", "File is not USF format")});
}

// With no value line to replace it, the verdict on the signature is the status returned.
TEST(UsfMainHeader, WithoutValuesItFailsOnlyForAMissingSignature) {
  const struct {
    const char* name;
    std::string_view text;
    bool failed;
    std::size_t messages;
  } rows[] = {
      {"the signature and END", "//USF: Universal Sounding Format\n//! no count\n//END\n", false, 0},
      {"END without the signature", "USF FILE\n//END\n", true, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    UsfText text{std::string(row.text)};
    int count = 7;
    EXPECT_EQ(text.readHeader(count), row.failed);
    // The caller's count is left as it was, on success and on failure alike.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(usfErrors(boxes).size(), row.messages);
  }
}

TEST(UsfMainHeader, AFileThatEndsBeforeItsSignatureIsNoUsfFile) {
  for (const std::string_view content : {"", "\n\n", "! only comments\r\n\r\n"}) {
    SCOPED_TRACE(content);
    MessageBoxScript boxes;
    UsfText text{std::string(content)};
    int count = 7;
    EXPECT_TRUE(text.readHeader(count));
    EXPECT_EQ(count, 7);
    // Guards the index below: an empty list would otherwise be read at 0.
    ASSERT_EQ(usfErrors(boxes).size(), 1u);
    // Only the end is compared, because the message also names a line and the three contents
    // differ in length.
    EXPECT_TRUE(usfErrors(boxes)[0].ends_with("\r\nFile is not USF format"));
  }
}

// The count is the one value whose failure stops the header. Other bad values are reported and
// passed over, as the next test shows.
TEST(UsfMainHeader, ABadSoundingCountEndsTheReadingAtOnce) {
  const struct {
    std::string_view line;
    std::string_view message;
  } rows[] = {
      {"//SOUNDINGS: two", "Error reading integer value: two"},
      {"//SOUNDINGS 2", "No value after keyword: SOUNDINGS"},  // its parser would fail silently
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    MessageBoxScript boxes;
    UsfText text("//USF: Universal Sounding Format\n" + std::string(row.line) + "\n//AZIMUTH: 5\n//END\n");
    int count = 0;
    EXPECT_TRUE(text.readHeader(count));
    EXPECT_EQ(text.lineCounter, 2);
    EXPECT_EQ(text.channel.file.defaults.azimuth, kMissingValue);
    EXPECT_EQ(usfErrors(boxes), std::vector<std::string>{usfError("     2", row.message)});
  }
}

TEST(UsfMainHeader, ABadValueIsReportedAndTheReadingGoesOn) {
  MessageBoxScript boxes;
  UsfText text(
      "//USF: Universal Sounding Format\n//AZIMUTH: 4S\n//VOLTAGE_UNITS: MV\n//SOUNDINGS: 1\n//DATE 2024\n//END\n");
  int count = 0;
  EXPECT_TRUE(text.readHeader(count));  // the last value, DATE's, failed
  EXPECT_EQ(count, 1);
  // The default unit is stored even though the word was reported as unknown.
  EXPECT_EQ(text.channel.file.defaults.dataUnit.trimmed(), "(nV/A-m^2)");
  EXPECT_EQ(usfErrors(boxes), (std::vector<std::string>{usfError("     2", "Error reading floating point value: 4S"),
                                                        usfError("     3", "Voltage units not recognized: MV"),
                                                        usfError("     5", "No value after keyword: DATE")}));
}

// Reading a main header first clears what the channel holds of the file before. Otherwise a dummy
// character, a list of unknown keywords or an answer given for one file would act on the next.
TEST(UsfMainHeader, ANewFileStartsFromNoDefaults) {
  MessageBoxScript boxes;
  UsfText text("//USF: Universal Sounding Format\n//SOUNDINGS: 1\n//END\n");
  text.channel.file.defaults.azimuth = 12.0f;
  text.channel.file.dummy = '*';
  text.channel.file.unknownKeywords.push_back(Text20("/OLD:"));
  text.channel.file.swapAnswer = kUsfAnsweredYes;
  int count = 0;
  EXPECT_FALSE(text.readHeader(count));
  EXPECT_EQ(text.channel.file.defaults.azimuth, kMissingValue);
  EXPECT_EQ(text.channel.file.dummy, ' ');
  EXPECT_TRUE(text.channel.file.unknownKeywords.empty());
  EXPECT_EQ(text.channel.file.swapAnswer, kUsfNotAsked);
}

}  // namespace
}  // namespace orva
