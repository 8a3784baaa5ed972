// One sounding header of a USF file (UsfReadSounding): defaults, keywords, the two questions,
// sweeps, the grounded wire's receiver and the header's end.

#include "formats/usf/usf_header.h"

#include "data/data_type.h"
#include "data/state_common.h"
#include "forward/wire_factors.h"
#include "tests/formats/usf_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::questions;
using testing_support::UsfText;
using testing_support::usfError;
using testing_support::usfErrors;

// The tests compare the questions word for word, which is how they tell which of the two was
// asked.
constexpr std::string_view kUsfCentralQuestion = "Load Central Loop data as Fixed Loop?";
constexpr std::string_view kUsfSwapQuestion = "Swap X and Y values for Fixed Loop?";

// A file of the given main-header lines and soundings.
std::string usfFileOf(std::string_view mainHeader, std::string_view soundings) {
  return "//USF: Universal Sounding Format\n//SOUNDINGS: 9\n" + std::string(mainHeader) + "//END\n" +
         std::string(soundings);
}

// A test gives read() the main-header lines and the soundings as text, then looks at the statuses,
// the soundings by number and the boxes shown. State common to the program outlives a single
// read(), which lets a test follow what passes from one file to the next.
class UsfSoundingHeader : public ::testing::Test {
 protected:
  // The last answer is kept in the common state and becomes the next default, so it is cleared on
  // both sides of a test to keep the tests independent of their order.
  void SetUp() override { stateCommon() = StateCommon{}; }
  void TearDown() override { stateCommon() = StateCommon{}; }

  // Reads the main header and the soundings of the text; the status of each sounding.
  std::vector<bool> read(std::string_view mainHeader, std::string_view soundings, int count) {
    // Each call starts a new file: line counter, defaults, unknown keywords and answers begin
    // again, while the common state stays.
    text_ = std::make_unique<UsfText>(usfFileOf(mainHeader, soundings));
    int declared = 0;
    EXPECT_FALSE(text_->readHeader(declared));
    std::vector<bool> statuses;
    // Records already there are kept by resize, so a second read() in the same test hands
    // readSounding the ones filled by the first.
    read_.resize(static_cast<std::size_t>(count));
    // A failed sounding does not stop the loop, so there is one status for each sounding asked
    // for.
    for (SoundingData& sounding : read_) statuses.push_back(text_->readSounding(sounding));
    return statuses;
  }
  // Numbered from 1 like the soundings of a database. The reference holds until the next read(),
  // which may move the records.
  const SoundingData& sounding(int k) const { return read_[static_cast<std::size_t>(k - 1)]; }
  UsfText& text() { return *text_; }

  // A test that needs a fresh record of boxes makes its own script, which then takes the boxes
  // shown after it.
  MessageBoxScript boxes_;

 private:
  // Empty until the first read(), so text() may be used only after one.
  std::unique_ptr<UsfText> text_;
  std::vector<SoundingData> read_;
};

// The sounding gives nothing but its name, so each other value checked here has come through the
// defaults of the main header.
TEST_F(UsfSoundingHeader, StartsFromTheMainHeadersDefaults) {
  const auto statuses = read(
      "//ARRAY: VERTICAL COAXIAL\n//INSTRUMENT: geonics EM34\n//LENGTH_UNITS: FEET\n//MODE: a mode text longer\n"
      "//VOLTAGE_UNITS: V/AM2\n//AZIMUTH: 15\n//COIL_LOCATION: 1, 2\n//OFFSET: 9\n//LOCATION: 10, 20, 30\n"
      "//LOOP_SIZE: 40, 50\n//STATIC: 1.5\n//DAYTIME: 8.25\n//DATE: 20240101\n//POINTS: 6\n//SPACING: 10\n"
      "//HEIGHT: 1\n//FREQUENCY: 6400\n",
      "/SOUNDING_NAME: A\n/END\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  const SoundingData& s = sounding(1);
  EXPECT_EQ(s.DataType.view(), kVerticalCoaxial);
  // A coil sounding has three abscissae: the spacing, the frequency and the height stored in its
  // sweep below.
  EXPECT_EQ(s.NumAbscissae, 3);
  EXPECT_EQ(s.NumComponents, 1);
  EXPECT_EQ(s.SystemName.trimmed(), "geonics");  // the first word of an unquoted text
  EXPECT_TRUE(isTrue(s.AuxFlag9));               // the Geonics flag, from the instrument in any case
  EXPECT_EQ(s.LengthUnit.trimmed(), "(feet)");
  EXPECT_EQ(s.SourceMode.trimmed(), "a");
  EXPECT_EQ(s.DataUnit.trimmed(), "(nV/A-m^2)");
  EXPECT_EQ(s.Azimuth, 15.0f);
  EXPECT_EQ(s.RxX, 9.0f);  // the offset wins over the coil location
  EXPECT_EQ(s.RxY, 2.0f);
  EXPECT_EQ(s.Easting, 10.0f);
  EXPECT_EQ(s.Elevation, 30.0f);
  EXPECT_EQ(s.LoopSizeY, 50.0f);
  EXPECT_EQ(s.Statics, 1.5f);
  EXPECT_EQ(s.Time, 8.25f);
  EXPECT_EQ(s.Date, 20240101);
  EXPECT_EQ(s.NumPoints, 6);
  EXPECT_EQ(s.SoundingName.trimmed(), "A");
  // A coil sounding's sweep holds the spacing, frequency and height.
  ASSERT_EQ(s.NumSweeps, 1);
  // AMPS and RAMP serve another purpose for this type: the 10 is the SPACING and the 1 in RAMP is
  // the HEIGHT, not a current and a ramp time.
  EXPECT_EQ(s.AMPS(1), 10.0f);
  EXPECT_EQ(s.FREQ(1), 6400.0f);
  EXPECT_EQ(s.RAMP(1), 1.0f);
  EXPECT_TRUE(boxes_.shown().empty());
}

// Three headers in a row: one whose maker stands after the first word, one of another make, and
// one with no instrument at all.
TEST_F(UsfSoundingHeader, TheGeonicsFlagComesFromTheWholeInstrumentLineInAnyCase) {
  const auto statuses = read("//INSTRUMENT: GEONICS\n",
                             "/INSTRUMENT: PROTEM by GeoNics\n/END\n/INSTRUMENT: 'TEM-FAST 48'\n/END\n/END\n", 3);
  EXPECT_EQ(statuses, (std::vector<bool>(3, false)));
  EXPECT_EQ(sounding(1).SystemName.trimmed(), "PROTEM");  // the text is the first word
  EXPECT_TRUE(isTrue(sounding(1).AuxFlag9));               // the flag looks at the whole line
  EXPECT_EQ(sounding(2).SystemName.trimmed(), "TEM-FAST 48");
  EXPECT_FALSE(isTrue(sounding(2).AuxFlag9));
  EXPECT_EQ(sounding(3).SystemName.trimmed(), "GEONICS");  // the main header's default
  // The default brings its own flag along; the false of the sounding before must not linger.
  EXPECT_TRUE(isTrue(sounding(3).AuxFlag9));
}

// The two headers are read in one go so that the second shows which values of the first are
// dropped.
TEST_F(UsfSoundingHeader, StoresTheSweepValuesInTheirUnitsAtTheEnd) {
  const auto statuses = read("",
                             "/ARRAY: COINCIDENT LOOP TEM\n/COIL_SIZE: 100\n/CURRENT: 2.5\n/LOOP_TURNS: 3\n"
                             "/RAMP_TIME: 0.00002\n/FREQUENCY: 30\n/TIME_DELAY: 0.0005\n/END\n"
                             "/ARRAY: HORIZONTAL COPLANAR\n/FREQUENCY: 880\n/END\n",
                             2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
  const SoundingData& tem = sounding(1);
  ASSERT_EQ(tem.NumSweeps, 1);
  EXPECT_EQ(tem.AREA(1), 100.0f);
  EXPECT_EQ(tem.AMPS(1), 2.5f);
  EXPECT_EQ(tem.NTURNS(1), 3);
  // The file gives seconds: 0.00002 s times 1,000,000 is 20. The delay below goes to milliseconds,
  // so 0.0005 s times 1000 is 0.5.
  EXPECT_FLOAT_EQ(tem.RAMP(1), 20.0f);   // microseconds
  EXPECT_FLOAT_EQ(tem.TSHIFT(1), 0.5f);  // milliseconds
  EXPECT_EQ(tem.FREQ(1), 30.0f);
  // Still 0, because the header is read before any data of the sweep.
  EXPECT_EQ(tem.NSET(1), 0);
  // The coil sounding takes no TEM value; its height and spacing are the run's, 0 before any.
  const SoundingData& coil = sounding(2);
  EXPECT_EQ(coil.NumAbscissae, 3);
  EXPECT_EQ(coil.AMPS(1), 0.0f);
  EXPECT_EQ(coil.RAMP(1), 0.0f);
  EXPECT_EQ(coil.FREQ(1), 880.0f);
  // The coil size of 100 belonged to the sounding before and does not carry over, unlike height
  // and spacing.
  EXPECT_EQ(coil.AREA(1), 0.0f);
}

// The second text names neither value, and its defaults are new as well, yet 20 and 1.5 are
// expected. This is the opposite of the dummy character and the defaults, which end with their
// file.
TEST_F(UsfSoundingHeader, HeightAndSpacingCarryOverToLaterSoundingsAndFiles) {
  read("", "/ARRAY: VERTICAL COPLANAR\n/SPACING: 20\n/HEIGHT: 1.5\n/END\n", 1);
  read("", "/ARRAY: VERTICAL COPLANAR\n/END\n", 1);  // another file
  EXPECT_EQ(sounding(1).AMPS(1), 20.0f);
  EXPECT_EQ(sounding(1).RAMP(1), 1.5f);
}

// The count on the SWEEPS line sizes every array that is indexed by sweep; they must keep the same
// length, as one sweep number is used for all of them.
TEST_F(UsfSoundingHeader, SweepsMakeThePerSweepArraysAndKcalcCycles) {
  const auto statuses = read("", "/SWEEPS: 7\n/CURRENT: 4\n/END\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  const SoundingData& s = sounding(1);
  ASSERT_EQ(s.NumSweeps, 7);
  for (const auto* array : {&s.AMPS, &s.RAMP, &s.FREQ, &s.AREA, &s.TSHIFT, &s.SweepWork1, &s.SweepWork2}) {
    EXPECT_EQ(array->size(), 7);
  }
  EXPECT_EQ(s.NSET.size(), 7);
  EXPECT_EQ(s.NTURNS.size(), 7);
  const std::vector<int> kcalc(s.KCALC.values().begin(), s.KCALC.values().end());
  // The values run through 2, 4, 6, 8, 10 and begin again: sweep 6 gets 2 and sweep 7 gets 4.
  EXPECT_EQ(kcalc, (std::vector<int>{2, 4, 6, 8, 10, 2, 4}));
  // Without a SWEEP_NUMBER line the values go to sweep 1, and the other sweeps stay at 0.
  EXPECT_EQ(s.AMPS(1), 4.0f);
  EXPECT_EQ(s.AMPS(2), 0.0f);
}

// This is a warning, not a failure: the number lies within the 3 sweeps, so the header is read on
// and the current goes to sweep 2, leaving sweep 1 at 0.
TEST_F(UsfSoundingHeader, ASweepNumberOtherThanOneIsReportedAndTakesTheValues) {
  const auto statuses = read("", "/SWEEPS: 3\n/SWEEP_NUMBER: 2\n/CURRENT: 4\n/END\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  EXPECT_EQ(usfErrors(boxes_),
            std::vector<std::string>{usfError("     5", "First sweep number must be 1: \r\n\r\n/SWEEP_NUMBER: 2")});
  EXPECT_EQ(sounding(1).AMPS(1), 0.0f);
  EXPECT_EQ(sounding(1).AMPS(2), 4.0f);
}

// A number outside the sweeps would index past the arrays sized by SWEEPS, so here the header
// fails. The last row shows that the number must also fit the final count: 3 was good until SWEEPS
// fell to 2.
TEST_F(UsfSoundingHeader, ASweepNumberBeyondTheSweepsIsRefused) {
  const struct {
    const char* name;
    std::string_view header;
    std::string_view message;
  } rows[] = {
      {"beyond the SWEEPS count", "/SWEEPS: 3\n/SWEEP_NUMBER: 4\n/END\n", "Sweep number out of range 1 to 3: 4"},
      {"no SWEEPS line: one sweep", "/SWEEP_NUMBER: 2\n/END\n", "Sweep number out of range 1 to 1: 2"},
      {"below 1", "/SWEEPS: 3\n/SWEEP_NUMBER: 0\n/END\n", "Sweep number out of range 1 to 3: 0"},
      {"SWEEPS lowered afterwards", "/SWEEPS: 3\n/SWEEP_NUMBER: 3\n/SWEEPS: 2\n/END\n",
       "Sweep number out of range 1 to 2: 3"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    EXPECT_EQ(read("", row.header, 1), std::vector<bool>{true});
    // The warning about the first sweep number may come before the refusal, so the last message is
    // the one compared.
    const std::vector<std::string> errors = usfErrors(boxes);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.back().ends_with(row.message)) << errors.back();
  }
}

TEST_F(UsfSoundingHeader, AnArrayLineMustBeTheHeadersFirstLine) {
  const auto statuses = read("", "\n! a comment\n/ARRAY: WENNER\n/END\n/POINTS: 3\n/ARRAY: WENNER\n/END\n", 2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, true}));
  EXPECT_EQ(sounding(1).DataType.view(), kWennerArray);
  EXPECT_EQ(usfErrors(boxes_),
            std::vector<std::string>{
                usfError("     9", "ARRAY keyword not permitted except for first line in sounding header")});
}

// The mixed-case word does not match the table. That is no failure: the header is read on with the
// word kept as its type.
TEST_F(UsfSoundingHeader, AnUnknownTypeWordStaysAsWrittenAndIsReadAsDcData) {
  const auto statuses = read("", "/ARRAY: Schlumberger\n/END\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  EXPECT_EQ(sounding(1).DataType.trimmed(), "Schlumberger");
  // One abscissa, where the known word SCHLUMBERGER gives two.
  EXPECT_EQ(sounding(1).NumAbscissae, 1);
  // The message holds the word padded to 20 characters, which accounts for the run of blanks after
  // it.
  EXPECT_EQ(usfErrors(boxes_),
            std::vector<std::string>{usfError(
                "     4", "Array name Schlumberger         not recognized. Data will be read as DC Resistivty data")});
}

// Four headers of different kinds in one file, so that a setting left over from the one before
// would show.
TEST_F(UsfSoundingHeader, TypeWordsSetTheTypeAndTheClosedLoopFlag) {
  const auto statuses = read("",
                             "/ARRAY: SEGMENTED LOOP LOTEM\n/END\n/ARRAY: SEGMENTED WIRE LOTEM\n/END\n"
                             "/ARRAY: SCHLUMBERGER\n/END\n/ARRAY: EM CONDUCTIVITY\n/END\n",
                             4);
  EXPECT_EQ(statuses, (std::vector<bool>(4, false)));
  EXPECT_EQ(sounding(1).DataType.view(), kSegmentedWireLOTEM);
  EXPECT_TRUE(isTrue(sounding(1).ClosedSource));
  EXPECT_EQ(sounding(2).DataType.view(), kSegmentedWireLOTEM);
  // The flag was set by the sounding before and has to be cleared again by this type word.
  EXPECT_FALSE(isTrue(sounding(2).ClosedSource));
  EXPECT_EQ(sounding(3).NumAbscissae, 2);
  EXPECT_EQ(sounding(4).NumAbscissae, 3);
}

// One answer is scripted for two central-loop soundings: the second must take the answer given for
// the first.
TEST_F(UsfSoundingHeader, TheCentralLoopQuestionIsAskedOncePerFile) {
  boxes_.answer(kAnswerOk);  // Yes: central-loop data as fixed loop
  const auto statuses = read("",
                             "/ARRAY: CENTRAL LOOP TEM\n/END\n"
                             "/ARRAY: CENTRAL LOOP TEM\n/COIL_LOCATION: 3, 4\n/END\n",
                             2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
  // Turning central loop into fixed loop this way does not bring up the question about swapping x
  // and y.
  EXPECT_EQ(questions(boxes_), std::vector<std::string>{std::string(kUsfCentralQuestion)});
  EXPECT_EQ(sounding(1).DataType.view(), kFixedLoopTEM);
  EXPECT_EQ(sounding(2).DataType.view(), kFixedLoopTEM);
  EXPECT_EQ(sounding(2).RxX, 3.0f);  // the coil location after the ARRAY line stands
  // Kept beyond the file, but only as the preset of the next question, not as its answer.
  EXPECT_TRUE(stateCommon().UsfLastAnswer);
  // The next file asks again, Yes now the default.
  MessageBoxScript next;
  next.answer(kAnswerNo);
  read("//COIL_LOCATION: 3, 4\n", "/ARRAY: CENTRAL LOOP TEM\n/END\n", 1);
  ASSERT_EQ(questions(next).size(), 1u);
  // The last answer was Yes, so the first button is now the default.
  EXPECT_EQ(next.shown()[0].defaultPosition, 1);
  EXPECT_EQ(sounding(1).DataType.view(), kCentralLoopTEM);
  // The 3, 4 came from the main header, before the ARRAY line, and is set back to the centre. In
  // the second sounding above, the location came after that line and the type had become fixed
  // loop.
  EXPECT_EQ(sounding(1).RxX, 0.0f);  // central loop: the receiver at the centre
  EXPECT_FALSE(stateCommon().UsfLastAnswer);
}

// The question is tied to an ARRAY line in a sounding header, so the first sounding is read before
// any answer exists.
TEST_F(UsfSoundingHeader, TheSwapAnswerAppliesToTheLinesReadAfterIt) {
  boxes_.answer(kAnswerOk);  // Yes: swap x and y
  // The first fixed-loop sounding takes its type from the main header, which asks nothing.
  const auto statuses = read("//ARRAY: FIXED LOOP TEM\n",
                             "/COIL_LOCATION: 1, 2\n/END\n"
                             "/ARRAY: FIXED LOOP TEM\n/COIL_LOCATION: 5, 6\n/LOOP_SIZE: 100, 200\n/END\n",
                             2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
  EXPECT_EQ(questions(boxes_), std::vector<std::string>{std::string(kUsfSwapQuestion)});
  EXPECT_EQ(sounding(1).DataType.view(), kFixedLoopTEM);
  // Read before the question was asked, so 1, 2 stays in the order written.
  EXPECT_EQ(sounding(1).RxX, 1.0f);
  EXPECT_EQ(sounding(1).RxY, 2.0f);
  // Read after the Yes: 5, 6 becomes 6, 5, and the loop size 100, 200 becomes 200, 100 in the same
  // way.
  EXPECT_EQ(sounding(2).RxX, 6.0f);
  EXPECT_EQ(sounding(2).RxY, 5.0f);
  EXPECT_EQ(sounding(2).LoopSizeX, 200.0f);
  EXPECT_EQ(sounding(2).LoopSizeY, 100.0f);
}

// The list belongs to the file and is shown later as one message, so up to 20 words are gathered
// silently; past that, each line gets a message of its own.
TEST_F(UsfSoundingHeader, CollectsTwentyUnknownKeywordsAndReportsTheRest) {
  std::string header;
  for (int k = 1; k <= 25; ++k) header += "/WORD" + std::to_string(k) + ": 1\n";
  header += "/WORD1: 2\n/WINDOW: 3\n/END\n";  // once 20 are collected, every unknown line is reported
  const auto statuses = read("", header, 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  const std::vector<Text20>& unknown = text().channel.file.unknownKeywords;
  ASSERT_EQ(unknown.size(), 20u);
  EXPECT_EQ(unknown.front().trimmed(), "/WORD1:");
  EXPECT_EQ(unknown.back().trimmed(), "/WORD20:");
  const std::vector<std::string> errors = usfErrors(boxes_);
  // Of the 27 unknown lines, 20 are collected. WORD21 to WORD25 give five messages, the second
  // WORD1 and WINDOW two more. WORD1 is reported although it is in the list, because the list is
  // full by then.
  ASSERT_EQ(errors.size(), 7u);
  EXPECT_EQ(errors[0], usfError("    24", "Unknown keyword in line:\r\n\r\n/WORD21: 1"));
  EXPECT_EQ(errors[6], usfError("    30", "Unknown keyword in line:\r\n\r\n/WINDOW: 3"));
}

// END inside a name, a comment or an instrument must not cut the header short, or the lines after
// it would be taken for data. Blanks before "/END" and words after it are accepted, and "//END"
// closes the second header too.
TEST_F(UsfSoundingHeader, OnlyALineBeginningWithSlashEndEndsTheHeader) {
  const auto statuses = read("",
                             "/SOUNDING_NAME: LEGEND\n"
                             "! the END of the notes\n"
                             "/INSTRUMENT: BEND-3\n"
                             "/POINTS: 4\n"
                             "   /END of the header\n"
                             "/SOUNDING_NAME: 'THE END'\n"
                             "//END\n",
                             2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
  EXPECT_EQ(sounding(1).SoundingName.trimmed(), "LEGEND");
  EXPECT_EQ(sounding(1).SystemName.trimmed(), "BEND-3");
  EXPECT_FALSE(isTrue(sounding(1).AuxFlag9));
  // The POINTS line comes after three lines holding END, so its value shows that none of them
  // ended the header.
  EXPECT_EQ(sounding(1).NumPoints, 4);
  EXPECT_EQ(sounding(2).SoundingName.trimmed(), "THE END");
  EXPECT_TRUE(boxes_.shown().empty());
}

// Unlike a bad count in the main header, a missing value here costs that one line: both are
// reported, POINTS is still read and the status stays good.
TEST_F(UsfSoundingHeader, AKeywordWithoutAValueIsReportedAndTheHeaderReadOn) {
  const std::string lateColon = "/SOUNDING_NAME" + std::string(240, ' ') + ":";  // no room for a text
  const auto statuses = read("", "/AZIMUTH 45\n" + lateColon + "\n/POINTS: 3\n/END\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  // Neither header gives an azimuth, so the record holds 0 and not the no-value marker of the
  // defaults.
  EXPECT_EQ(sounding(1).Azimuth, 0.0f);
  EXPECT_EQ(sounding(1).NumPoints, 3);
  EXPECT_EQ(usfErrors(boxes_), (std::vector<std::string>{usfError("     4", "No value after keyword: AZIMUTH"),
                                                         usfError("     5", "No value after keyword: SOUNDING_NAME")}));
}

TEST_F(UsfSoundingHeader, TheEndOfTheFileInAHeaderFailsIt) {
  const auto statuses = read("", "/SOUNDING_NAME: A\n/POINTS: 3\n", 1);
  EXPECT_EQ(statuses, std::vector<bool>{true});
  EXPECT_EQ(usfErrors(boxes_), std::vector<std::string>{usfError("     6", "end of file while trying to read line")});
}

// The character is declared in the first sounding and used in the second. It is dropped when the
// next main header is read.
TEST_F(UsfSoundingHeader, TheDummyCharacterHoldsForTheRestOfTheFile) {
  const auto statuses = read("", "/DUMMY: *\n/END\n/AZIMUTH: *\n/END\n", 2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
  // The dummy gives the no-value marker, where a line left out gives 0; no message complains that
  // "*" is not a number.
  EXPECT_EQ(sounding(2).Azimuth, kMissingValue);
  EXPECT_TRUE(boxes_.shown().empty());
}

// The count must come before the corners, since it makes the arrays that the corner lines fill by
// their index. The first sounding takes both from the main header; the second gives its own.
TEST_F(UsfSoundingHeader, CornersAreCountedFirstAndFilledByIndex) {
  const auto statuses = read("//NO_TX_CORNERS: 2\n//TX_CORNER: 1, 5, 6\n",
                             "/ARRAY: SEGMENTED WIRE TEM\n/END\n"
                             "/NO_TX_CORNERS: 3\n/TX_CORNER: 3, 30, 31\n/TX_CORNER: 4, 40, 41\n/END\n",
                             2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));  // a bad value is reported, the header read on
  const SoundingData& fromDefaults = sounding(1);
  ASSERT_EQ(fromDefaults.NumCorners, 2);
  EXPECT_EQ(fromDefaults.ECORNER(1), 5.0f);
  EXPECT_EQ(fromDefaults.NCORNER(1), 6.0f);
  const SoundingData& own = sounding(2);
  ASSERT_EQ(own.NumCorners, 3);
  // The default corner 5, 6 is gone: the new arrays start at 0, and no line filled corner 1.
  EXPECT_EQ(own.ECORNER(1), 0.0f);  // made anew by the header's own count
  EXPECT_EQ(own.ECORNER(3), 30.0f);
  EXPECT_EQ(own.NCORNER(3), 31.0f);
  EXPECT_EQ(usfErrors(boxes_), std::vector<std::string>{usfError("    10", "Integer value out of range: 4")});
}

// The electrodes of a grounded wire at azimuth a (degrees) from A to B, and a station at `along`
// metres from the wire's midpoint along it and `across` metres to its right.
struct UsfWireLayout {
  // Measured clockwise from north, as the sine goes to the east: 0 points north and 90 points
  // east.
  double a;
  double along;
  double across;
  // Electrode A is fixed here and B follows from the azimuth and the length, so wires with the
  // same angle and these defaults share one midpoint.
  double aEast = 1000.0, aNorth = 2000.0, length = 600.0;

  double unitEast() const { return std::sin(a * std::numbers::pi / 180); }
  double unitNorth() const { return std::cos(a * std::numbers::pi / 180); }
  // At 90 degrees the midpoint is 300 m east of A, at 1300, 2000.
  double midEast() const { return aEast + length / 2 * unitEast(); }
  double midNorth() const { return aNorth + length / 2 * unitNorth(); }
  // The right of the direction (east, north) is (north, -east).
  double stationEast() const { return midEast() + along * unitEast() + across * unitNorth(); }
  // For azimuth 0, along -80 and across 60 the midpoint is 1000, 2300 and the station 1060, 2220:
  // 80 m back towards A and 60 m to the east, which is the right-hand side.
  double stationNorth() const { return midNorth() + along * unitNorth() - across * unitEast(); }
  std::string electrodes() const {
    // A comes first, then B: the reader takes the wire's direction from this order, and swapping
    // the two would turn the azimuth by 180 degrees and change the sign of both offsets.
    return "TX_ELECTRODES: " + std::to_string(aEast) + ", " + std::to_string(aNorth) + ", 0, " +
           std::to_string(aEast + length * unitEast()) + ", " + std::to_string(aNorth + length * unitNorth()) +
           ", 0\n";
  }
  std::string location() const {
    return "/LOCATION: " + std::to_string(stationEast()) + ", " + std::to_string(stationNorth()) + ", 0\n";
  }
};

// The layout turns known offsets into map coordinates, and the reader has to get the offsets back
// from them. The four wires cover different directions and both signs along and across, so a
// mixed-up sine and cosine or a wrong side shows.
TEST_F(UsfSoundingHeader, AGroundedWiresReceiverIsItsOffsetAlongAndAcrossTheWire) {
  constexpr float kMetres = 2e-3f;  // single-precision coordinates of a few thousand metres
  for (const UsfWireLayout wire : {UsfWireLayout{30, 120, -45}, UsfWireLayout{0, -80, 60}, UsfWireLayout{90, 10, 20},
                                UsfWireLayout{215, 300, 150}}) {
    SCOPED_TRACE(wire.a);
    const auto statuses = read("", "/ARRAY: GROUNDED WIRE TEM\n" + wire.electrodes() + wire.location() + "/END\n", 1);
    ASSERT_EQ(statuses, std::vector<bool>{false});
    const SoundingData& s = sounding(1);
    // The file gives no loop size; the length is worked out from the two electrodes.
    EXPECT_NEAR(s.LoopSizeX, wire.length, kMetres);
    // Angles are compared around the circle: -145 and 215 are the same direction, and their
    // difference of -360 leaves a remainder of 0.
    EXPECT_NEAR(std::remainder(static_cast<double>(s.Azimuth) - wire.a, 360.0), 0.0, 1e-4);
    EXPECT_NEAR(s.RxX, wire.along, kMetres);
    EXPECT_NEAR(s.RxY, wire.across, kMetres);
    // The same offsets as the TEM solver's view of the wire from the station.
    const WireView view = wireViewOf(s.TxEasting1, s.TxNorthing1, s.TxEasting2, s.TxNorthing2, s.Easting, s.Northing);
    // The reader and the solver must agree on signs, or a sounding would be modelled on the wrong
    // side of its wire.
    EXPECT_NEAR(view.along, s.RxX, kMetres);
    EXPECT_NEAR(view.across, s.RxY, kMetres);
  }
}

// The second header has no electrodes. It needs its own azimuth for the direction, and the
// midpoint is the one remembered from the sounding before.
TEST_F(UsfSoundingHeader, AGroundedWireWithoutItsOwnElectrodesTakesTheLastMidpoint) {
  const UsfWireLayout first{30, 120, -45};
  // Same azimuth, start and length as the first, hence the same midpoint, near 1150, 2259.8. Only
  // the station differs.
  const UsfWireLayout second{30, -200, 75};
  const auto statuses = read("",
                             "/ARRAY: GROUNDED WIRE TEM\n" + first.electrodes() + first.location() + "/END\n" +
                                 "/ARRAY: GROUNDED WIRE TEM\n/AZIMUTH: 30\n" + second.location() + "/END\n",
                             2);
  ASSERT_EQ(statuses, (std::vector<bool>{false, false}));
  // The offsets come out right only if the station is measured from that remembered midpoint along
  // the 30 degrees given in the second header.
  EXPECT_NEAR(sounding(2).RxX, -200.0, 2e-3);
  EXPECT_NEAR(sounding(2).RxY, 75.0, 2e-3);
}

}  // namespace
}  // namespace orva
