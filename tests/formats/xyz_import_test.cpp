// The XYZ data readers: records and values, the frequency-EM reader with its lines, splitting,
// messages and bad input, and the real MaxMin survey of the samples.

#include "formats/xyz/xyz_emcond_import.h"
#include "formats/xyz/xyz_fem_import.h"
#include "formats/xyz/xyz_tem_import.h"
#include "formats/xyz/xyz_records.h"

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "tests/support/failing_stream_buffer.h"
#include "tests/support/example_database.h"
#include "tests/support/xyz_survey_columns.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "toolkit/core/message_box.h"
#include "util/text_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

TEST(XyzRecords, CleaningAndTheKindsOfRecord) {
  std::string record = "line\t12,a\x01";
  EXPECT_FALSE(cleanXyzRecord(record));
  EXPECT_EQ(record, "LINE 12 A ");
  std::string longRecord(1030, '1');
  EXPECT_TRUE(cleanXyzRecord(longRecord));
  EXPECT_EQ(longRecord.size(), 1024u);
  for (const char* line : {"LINE 12", " LINE 12", "LINES 12", "/LINE 12"}) EXPECT_TRUE(isXyzLineRecord(line)) << line;
  for (const char* other : {"TIE 12", "  LINE 12", "12 LINE"}) EXPECT_FALSE(isXyzLineRecord(other)) << other;
  EXPECT_TRUE(isXyzHeaderRecord("/FREQ"));
  EXPECT_TRUE(isXyzHeaderRecord(" /FREQ"));
  EXPECT_FALSE(isXyzHeaderRecord("  /FREQ"));
}

TEST(XyzRecords, ValuesMissingMarksMinusSignsAndLists) {
  std::string row = "12.5-3.1 * 7*2  X";
  separateXyzMinusSigns(row);
  int cursor = 1;
  std::vector<float> values;
  float value = 0.0f;
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(ParseXYZReal(row, cursor, value));
    values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector<float>{12.5f, -3.1f, kXyzMissingValue, kXyzMissingValue}));
  // An exponent's minus stays in its number; one after any other letter starts a word.
  std::string exponents = "1.5E-03-2.0 7.D-1 E-3 X-1";
  separateXyzMinusSigns(exponents);
  EXPECT_EQ(exponents, "1.5E-03 -2.0 7.D-1 E -3 X -1");
  // Every minus that starts a word ends up after exactly one blank, or first in the row.
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"-1 2 -3 4.5E-1", "-1 2 -3 4.5E-1"}, {"1  -2", "1 -2"}, {" -1 2", "-1 2"}, {"1 -2-3", "1 -2 -3"},
           {"1-2  -3", "1 -2 -3"}, {"- -1", "- -1"}, {"2 --1", "2 - -1"}}) {
    std::string separated = before;
    separateXyzMinusSigns(separated);
    EXPECT_EQ(separated, after) << before;
  }
  EXPECT_TRUE(ParseXYZReal(row, cursor, value)) << "X is no number";
  EXPECT_FALSE(ParseXYZReal(row, cursor, value));
  EXPECT_EQ(value, 0.0f) << "past the end a value reads 0";

  EXPECT_EQ(xyzFrequencyList("/FREQ: 450HZ  1350HZ", xyzValueCursor("/FREQ: 450HZ  1350HZ")),
            (std::vector<float>{450.0f, 1350.0f}));
  EXPECT_EQ(xyzFrequencyList(" FREQ: 450 HZ 1350 HZ", 7), (std::vector<float>{450.0f}));
  bool error = false;
  ParseHeaderList(" SPAC= 10 20 *  40 X 5", values, error);
  EXPECT_EQ(values, (std::vector<float>{10.0f, 20.0f, kXyzMissingValue, 40.0f}));
  EXPECT_FALSE(error);
  ParseHeaderList(" SPAC: X 10", values, error);
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(error);
  EXPECT_TRUE(xyzHeaderWordIs("XFREQ", "FREQ", 5));
  EXPECT_TRUE(xyzHeaderWordIs("FREQUENCIES", "FREQ", 5));
  EXPECT_FALSE(xyzHeaderWordIs("XXFREQ", "FREQ", 5));

  float number = 0.0f;
  EXPECT_TRUE(xyzLineNumber("100S", number));
  EXPECT_EQ(number, -100.0f);
  EXPECT_TRUE(xyzLineNumber("250E", number));
  EXPECT_EQ(number, 250.0f);
  EXPECT_FALSE(xyzLineNumber("L250S", number));
}

// Values, header lists, frequency lists and line numbers written with all their digits are read
// whole, not as their first 20 (line numbers: 10) characters.
// A data row whose first word is no number is a station row that cannot be read when the word was
// written for a number, else a row that is no station (a remark, TIE 12, a line of dashes). The
// rows as cleaned and with their minus signs apart, as the readers look at them.
TEST(XyzRecords, AFirstWordIsWrittenForANumberWhenItBeginsAsOneOrMarksAValueLeftOutBeforeANumber) {
  struct Row {
    const char* text;
    bool number;
  };
  const Row rows[] = {
      {"nan 5734100 12.5", true}, {"-NaN 5734100", true}, {"inf", true}, {"1.#QNAN 0", true}, {"5m 5734100", true},
      {"1.2.3", true}, {"1e400 5734100", true}, {"-.5x 1", true}, {"\"604300\" \"5734100\"", true},
      {"\xE2\x88\x92" "12.5 3", true},             // a typographic minus
      {"\xEF\xBC\x96\xEF\xBC\x90 5734100", true},  // fullwidth digits
      {"60\x81" "43 5734100", true}, {"\xA0" "604300 5734100", true},
      {"- 5734100 12.5", true}, {"n/a 5734100", true}, {"#N/A * 12.5", true}, {"null - 5734100", true},
      {"-- 5734100", true},  // a minus, then a negative number
      {"Remark: power line 5", false}, {"TIE 12", false}, {"END", false}, {"----------", false},
      {"- - -", false}, {"-", false}, {"NA stations 12", false}, {"n/a", false}, {"X Y 110HZ_I", false},
      {"# 5 stations", false}, {"\xC3\x9C" "BERGANG 5", false}, {"\xE2\x80\x94\xE2\x80\x94 5", false},
  };
  for (const Row& row : rows) {
    std::string record = row.text;
    cleanXyzRecord(record);
    separateXyzMinusSigns(record);
    int cursor = 1;
    const std::string word = nextXyzWord(record, cursor);
    float value = 0.0f;
    int at = 1;
    ASSERT_TRUE(ParseXYZReal(word, at, value)) << row.text;
    EXPECT_EQ(isXyzWordWrittenAsNumber(record, cursor, word), row.number) << row.text;
  }
  // N/A before a number is a station's value left out, though its "/" stands in column 2; without
  // a number after it the record is a header record.
  EXPECT_FALSE(isXyzHeaderRecord("N/A 5734100 12.5"));
  EXPECT_FALSE(isXyzHeaderRecord("N/A - 5734100"));
  EXPECT_TRUE(isXyzHeaderRecord("N/A"));
  EXPECT_TRUE(isXyzHeaderRecord("N/A STATIONS 5"));
  EXPECT_TRUE(isXyzHeaderRecord("1/2 5"));
}

TEST(XyzRecords, NumbersAreReadWholeWhateverTheirLength) {
  const std::string row = "1.257694000000000045e+02 3.162277660168379e-05 5.7554140000000001e+02";
  int cursor = 1;
  std::vector<float> values;
  float value = 0.0f;
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(ParseXYZReal(row, cursor, value));
    values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector<float>{125.7694f, 3.162277660168379e-05f, 575.5414f}));
  bool error = true;
  ParseHeaderList("/SPAC: " + row, values, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(values, (std::vector<float>{125.7694f, 3.162277660168379e-05f, 575.5414f}));
  EXPECT_EQ(xyzFrequencyList("/FREQ: 4.500000000000000000e+02HZ 1350", 7), (std::vector<float>{450.0f, 1350.0f}));
  float number = 0.0f;
  EXPECT_TRUE(xyzLineNumber("1234567.125S", number));
  EXPECT_EQ(number, -1234567.125f);
}

// A value reads as the program's general real reader reads its word: the same float to the bit,
// the same words refused.
void expectReadAsReadReal(const std::string& word) {
  float general = -7.0f;
  const bool readsGenerally = readReal(word, general);
  float value = -7.0f;
  int cursor = 1;
  EXPECT_EQ(ParseXYZReal(word, cursor, value), !readsGenerally) << word;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(readsGenerally ? general : -7.0f))
      << word;
}

TEST(XyzRecords, ValuesReadToTheBitAsTheGeneralReaderReadsThem) {
  for (const char* word : {"4.98", "-0.0", "0", "007", "-3.1", "16777216", "16777217", "-16777216", "1677721.6",
                           "99999999", "0.0000000001", "0.00000000001", "123.4567890123", "5.", ".5", "-.5",
                           "1.2.3", "--1", "-", "1E3", "1.5D-2", "+7", "12A", "1.-2", "0.1", "0.3", "3.4028235"})
    expectReadAsReadReal(word);
  // Every decimal of up to seven digits with up to six of them after the point, in steps.
  for (int mantissa = 0; mantissa < 10000000; mantissa += 997) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      std::string digits = std::to_string(mantissa);
      if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
      if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
      expectReadAsReadReal(digits);
      expectReadAsReadReal("-" + digits);
    }
  }
}

TEST(XyzRecords, CleaningEveryCharacterAsTheTextRoutinesDo) {
  // Sixteen ASCII characters at a time are cleaned together; a run with a byte from 128 up one
  // character at a time: every character in runs of both kinds, and in a tail.
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  all += "a,\x7F\x01z\xE9";
  std::string expected = all;
  const std::span<char> text(expected.data(), expected.size());
  BlankControlChars(text, static_cast<int>(expected.size()));
  std::replace(expected.begin(), expected.end(), ',', ' ');
  UpperCase(text, static_cast<int>(expected.size()));
  EXPECT_FALSE(cleanXyzRecord(all));
  EXPECT_EQ(all, expected);
}

TEST(XyzRecords, CleaningTellsACommaWhereverItStands) {
  // Sixteen characters at a time, in a run with a byte from 128 up, in the tail after them and in
  // a record shorter than sixteen.
  const std::string sixteen = "1.5 2.5 3.5 4.50";
  struct Case {
    std::string record;
    bool comma;
  };
  const Case cases[] = {
      {sixteen + sixteen + "7", false},
      {"1,5 2.5 3.5 4.50" + sixteen + "7", true},
      {"1,5 2.5 3.5 \xE9.50" + sixteen, true},
      {sixteen + sixteen + "7,5", true},
      {sixteen + "1.5 2.5 3.5 4,5", true},
      {"1.5 2,5", true},
      {"1.5 2.5", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::string record = c.record;
    XyzRecordFinds found;
    EXPECT_FALSE(cleanXyzRecord(record, found));
    EXPECT_EQ(found.comma, c.comma) << c.record;
    EXPECT_EQ(record.find(','), std::string::npos) << c.record;
  }
}

class XyzFemImport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(allocateProfileStorage(database_), 0);
    testing_support::useXyzExampleColumns();
    settingsCommon().LSplit = true;
    settingsCommon().IPctPpmUnit = 1;
    XyzImportTemplate().DataType.assign(kHorizontalCoplanar);
    XyzImportTemplate().SoundingMode = 1;
  }
  bool read(const std::string& text) {
    bool cancel = false;
    std::istringstream lines(text);
    readXyzFemText(database_, lines, "TEST.XYZ", 10, cancel);
    return cancel;
  }
  static std::vector<std::string> textsOf(const MessageBoxScript& boxes) {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> messages() const { return textsOf(boxes_); }
  // n rows along a straight line north, easting e.
  static std::string rows(int n, float e, int pairs = 3) {
    std::string text;
    for (int i = 0; i < n; ++i) {
      text += std::to_string(e) + " " + std::to_string(10 * i) + " 5 " + std::to_string(10 * i);
      for (int p = 0; p < pairs; ++p) text += " " + std::to_string(p + 1) + ".5 -" + std::to_string(p + 2);
      text += "\r\n";
    }
    return text;
  }

  SoundingDatabase database_;
  MessageBoxScript boxes_;
};

// The readings' unit names the instrument: percent an Apex MaxMin, ppm a Geophex GEM-2.
TEST_F(XyzFemImport, TheUnitOfTheReadingsNamesTheInstrument) {
  struct Row {
    int unit;
    const char* systemName;
    const char* dataUnit;
  };
  for (const Row& row : {Row{1, "Apex MaxMin         ", "(percent) "}, Row{2, "Geophex GEM-2       ", "(ppm)     "}}) {
    SCOPED_TRACE(row.systemName);
    settingsCommon().IPctPpmUnit = row.unit;
    const int before = database_.NumSoundings;
    EXPECT_FALSE(read("/COIL: 3.66\r\n/FREQ: 450 1350 4050\r\n/MODE: MAX1\r\nLINE 10\r\n" + rows(4, 100.0f)));
    ASSERT_EQ(database_.NumSoundings, before + 4) << ::testing::PrintToString(messages());
    const SoundingRecord& s = database_.Soundings(database_.NumSoundings);
    EXPECT_EQ(s.SystemName.view(), row.systemName);
    EXPECT_EQ(s.DataUnit.view(), row.dataUnit);
    EXPECT_EQ(database_.Profiles(database_.NumProfiles).SystemName.view(), row.systemName);
  }
}

TEST_F(XyzFemImport, HeaderRecordsAndALineGiveOneProfileOfOneSoundingPerRow) {
  EXPECT_FALSE(read("/COIL: 3.66\r\n/FREQ: 450 1350 4050\r\n/MODE: MAX1\r\nLINE 10\r\n" + rows(4, 100.0f)));
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumSoundings, 4);
  ASSERT_EQ(database_.NumProfiles, 1);
  const ProfileRecord& profile = database_.Profiles(1);
  EXPECT_EQ(profile.ProfileName.trimmed(), "10");
  EXPECT_EQ(profile.SoundingCount, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(profile.DatabaseIndex(i), i);
  const SoundingRecord& s = database_.Soundings(2);
  EXPECT_EQ(s.SoundingName.trimmed(), "10-00002");
  EXPECT_EQ(s.SystemName.view(), "Apex MaxMin         ");
  EXPECT_EQ(s.DataUnit.trimmed(), "(percent)");
  ASSERT_EQ(s.NumPoints, 3);
  EXPECT_EQ(s.NumAbscissae, 3);
  EXPECT_EQ(s.TIME(3, 1), 4050.0f);
  EXPECT_FLOAT_EQ(s.TIME(2, 2), 3.66f);
  EXPECT_EQ(s.TIME(1, 3), 0.0f);
  EXPECT_EQ(s.VOLTS(2, 1), 2.5f);
  EXPECT_EQ(s.VOLTS(2, 2), -3.0f);
  EXPECT_EQ(s.Northing, 10.0f);
  EXPECT_EQ(s.Elevation, 5.0f);
  EXPECT_EQ(s.PAR(1), 50.0f);
  EXPECT_EQ(s.KCALC(2), 5);
}

TEST_F(XyzFemImport, BadInputEndsTheImportWithItsMessageAndAddsNoLine) {
  struct Row {
    std::string text;
    bool cancel;
    std::string message;
    int soundings;
  };
  const std::string head = "/FREQ: 450 1350 4050\r\n";
  // Two stations of line 1, then the bad row in line 5 of the file.
  const std::string twoRows = head + "LINE 1\r\n" + rows(2, 0.0f);
  const auto badFifthLine = [](const std::string& why) {
    return "READ ERROR OR BAD DATA IN FILE TEST.XYZ LINE:    5\r\n" + why +
           "\r\n2 stations were read before it; the import adds none.";
  };
  const std::vector<Row> table = {
      {head + "/MODE: MAX2\r\nLINE 1\r\n" + rows(4, 0.0f), true,
       "INVALID MODE: MAX2                 MUST BE \"MAX1\"", 0},
      {head + "LINE 1\r\n" + rows(4, 0.0f) + "LINE 2\r\n" + rows(2, 5.0f) + "1 2 3 4 5 Q 7\r\n", true,
       "READ ERROR OR BAD DATA IN FILE TEST.XYZ LINE:   10\r\n6 stations were read before it; the import adds none.", 0},
      // A position word (or a first word) that is a number with points between its thousands: no
      // station at 0, no row passed over as no station.
      {twoRows + "604300 9.589.700 5 20 1.5 -2 2.5 -3 3.5 -4\r\n", true,
       badFifthLine("Field 2 is 9.589.700, a number written with points between its thousands."), 0},
      {twoRows + "604300 9589700 5 1.234.567 1.5 -2\r\n", true,
       badFifthLine("Field 4 is 1.234.567, a number written with points between its thousands."), 0},
      {twoRows + "1.604.300 9589700 5 20 1.5 -2\r\n", true,
       badFifthLine("Field 1 is 1.604.300, a number written with points between its thousands."), 0},
      {twoRows + "604300 9589700 5m 20 1.5 -2\r\n", true, badFifthLine("Field 3 is 5M, not a number."), 0},
      // A first word written for a number that is none: a station row, not a row that ends the line.
      {twoRows + "nan 9589700 5 20 1.5 -2\r\n", true, badFifthLine("Field 1 is NAN, not a number."), 0},
      {twoRows + "- 9589700 5 20 1.5 -2\r\n", true, badFifthLine("Field 1 is -, not a number."), 0},
      {twoRows + "1e39 9589700 5 20 1.5 -2\r\n", true, badFifthLine("Field 1 is 1E39, a number too large to be stored."),
       0},
      {twoRows + "604300 1e400 5 20 1.5 -2\r\n", true, badFifthLine("Field 2 is 1E400, a number too large to be stored."),
       0},
      {twoRows + "604300 9589\x80" "700 5 20 1.5 -2\r\n", true,
       badFifthLine("Field 2 holds character 0x80, which no number holds."), 0},
      {twoRows + "\xEF\xBC\x96\xEF\xBC\x90 9589700 5 20 1.5 -2\r\n", true,
       badFifthLine("Field 1 holds the character U+FF16, which no number holds."), 0},
      {head + rows(4, 0.0f), false, "No records with LINE keyword found", 0},
      {"", false, "No records with LINE keyword found", 0},
      {std::string("\0\x01\xff\x7f\n\0\0", 7) + "LINE\0\n", false, "No records with LINE keyword found", 0},
      {head + "LINE 1\r\n" + rows(4, 0.0f) + std::string(2000, '1') + "\r\n", true,
       "READ ERROR OR BAD DATA IN FILE TEST.XYZ LINE:    7\r\nThe record is longer than 1024 characters.\r\n"
       "4 stations were read before it; the import adds none.", 0},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.message);
    const MessageBoxScript boxes;
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    std::swap(database_, fresh);
    EXPECT_EQ(read(row.text), row.cancel);
    ASSERT_FALSE(textsOf(boxes).empty());
    EXPECT_EQ(textsOf(boxes).back(), row.message);
    EXPECT_EQ(database_.NumSoundings, row.soundings);
  }
}

// The records are read a line at a time: a line that cannot be read ends the import as bad data
// does, naming it as a read error; a record of 1024 characters is one whatever its line end (the CR of a CR LF was
// counted as its 1025th character and refused it).
TEST_F(XyzFemImport, ALineThatCannotBeReadEndsTheImportAndTheReturnOfACrLfIsNoCharacterOfTheRecord) {
  const std::string text = "/FREQ: 450 1350 4050\r\nLINE 1\r\n" + rows(4, 0.0f);
  const std::size_t twoRows = text.find("\r\n", text.find("\r\n", text.find("LINE 1\r\n") + 8) + 2) + 2;
  testing_support::FailingStreamBuffer failing(text, twoRows + 5);
  std::istream lines(&failing);
  bool cancel = false;
  readXyzFemText(database_, lines, "TEST.XYZ", 10, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages(), std::vector<std::string>{"READ ERROR ON INPUT FILE: TEST.XYZ LINE:    5\r\n2 stations were "
                                                 "read before it; the import adds none."});
  EXPECT_EQ(database_.NumSoundings, 0);

  std::string padded = text.substr(0, text.size() - 2);  // the last row padded to 1024 characters
  padded.resize(text.rfind("\r\n", text.size() - 3) + 2 + kXyzRecordLength, ' ');
  EXPECT_FALSE(read(padded + "\r\n"));
  EXPECT_EQ(database_.NumSoundings, 4);
}

TEST_F(XyzFemImport, ALineIsSplitAtATurnButNotWhereItHeadsSouth) {
  std::string text = "/FREQ: 450\r\nLINE L10\r\n";
  for (int i = 0; i < 5; ++i) text += "0 " + std::to_string(10 * i) + " 0 0 1 1\r\n";
  for (int i = 1; i <= 5; ++i) text += std::to_string(10 * i) + " 40 0 0 1 1\r\n";
  text += "LINE NEXT\r\n";  // at the end of the file only a longer line is tested for turns
  EXPECT_FALSE(read(text));
  ASSERT_EQ(database_.NumProfiles, 2);
  EXPECT_EQ(database_.Profiles(1).ProfileName.trimmed(), "L10-00001");
  EXPECT_EQ(database_.Profiles(2).ProfileName.trimmed(), "L10-00002");
  EXPECT_EQ(database_.Profiles(1).SoundingCount + database_.Profiles(2).SoundingCount, 10);

  std::string south = "/FREQ: 450\r\nLINE S1\r\n";
  for (int i = 0; i < 8; ++i) south += std::to_string(i % 2 == 0 ? 0.1 : -0.1) + " " + std::to_string(-10 * i) + " 0 0 1 1\r\n";
  south += "LINE NEXT\r\n";
  SoundingDatabase fresh;
  ASSERT_EQ(allocateProfileStorage(fresh), 0);
  std::swap(database_, fresh);
  EXPECT_FALSE(read(south));
  ASSERT_EQ(database_.NumProfiles, 1);
  EXPECT_EQ(database_.Profiles(1).ProfileName.trimmed(), "S1");
}

// The MaxMin survey of the samples, with the columns a user chooses for it: easting 1, northing 2,
// no elevation, data from column 3.
TEST_F(XyzFemImport, TheRealMaxMinSurveyGivesOneProfileOfItsStations) {
  std::ifstream file("fixtures/samples/example.xyz", std::ios::binary | std::ios::ate);
  ASSERT_TRUE(file);
  std::string text(static_cast<std::size_t>(file.tellg()), ' ');
  file.seekg(0);
  ASSERT_TRUE(file.read(text.data(), static_cast<std::streamsize>(text.size())));
  testing_support::useMaxMinSurveyColumns();
  EXPECT_FALSE(read(text));
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumProfiles, 1);
  EXPECT_EQ(database_.Profiles(1).ProfileName.trimmed(), "EML50");
  ASSERT_EQ(database_.NumSoundings, 115);
  const std::vector<float> frequencies = {110, 220, 440, 880, 1760, 3520, 7040, 14080, 28160, 56320};
  float lowest = 1e30f, highest = -1e30f;
  for (int k = 1; k <= 115; ++k) {
    const SoundingRecord& s = database_.Soundings(k);
    ASSERT_EQ(s.NumPoints, 10);
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(s.TIME(j, 1), frequencies[static_cast<std::size_t>(j - 1)]);
      EXPECT_EQ(s.TIME(j, 2), 50.0f);
      EXPECT_EQ(s.TIME(j, 3), 0.0f);
    }
    lowest = std::min(lowest, s.Northing);
    highest = std::max(highest, s.Northing);
  }
  EXPECT_EQ(lowest, -25.0f);
  EXPECT_EQ(highest, 1115.0f);
  const SoundingRecord& first = database_.Soundings(1);
  EXPECT_EQ(first.Easting, 2.0f);
  EXPECT_EQ(first.VOLTS(1, 1), 4.98f);
  EXPECT_EQ(first.VOLTS(10, 2), -13.32f);
  EXPECT_FLOAT_EQ(database_.Profiles(1).Distance(115), 1140.0f);
}

class XyzEmCondImport : public XyzFemImport {
 protected:
  bool readEmCond(const std::string& text) {
    bool cancel = true;
    std::istringstream lines(text);
    readXyzEmCondText(database_, lines, "EMS.XYZ", cancel);
    return cancel;
  }
};

TEST_F(XyzEmCondImport, KindOrderAndSkippedColumnsPlaceEachReading) {
  xyzEmCondChoices() = {1, 2};
  stateCommon().ColumnIncrement = 1;
  settingsCommon().DataColumn = 3;
  std::string text = "/FREQUENCIES : 14.6, 4.4\r\n/SPAC= 3.66 1.0\r\n/HEIGHTS, HMD : 1.0, 1.0\r\nLINE 5\r\n";
  for (int i = 0; i < 4; ++i) text += "0 " + std::to_string(10 * i) + " 0.5 0.6 9 0.7 0.8 9\r\n";
  EXPECT_FALSE(readEmCond(text));
  stateCommon().ColumnIncrement = 0;
  xyzEmCondChoices() = {};
  EXPECT_EQ(messages(), std::vector<std::string>{"VMD Height data has not been specified using header record "
                                                 "\"/HEIGHTS, VMD : nnnn, nnnn, ...\" Heights will be set to 0.0"})
      << "one warning for the block";
  ASSERT_EQ(database_.NumSoundings, 4);
  const SoundingRecord& s = database_.Soundings(1);
  EXPECT_EQ(s.DataType, DataTypeName(kEmConductivityData));
  ASSERT_EQ(s.NumPoints, 2);
  EXPECT_EQ(s.NumAbscissae, 4);
  EXPECT_EQ(s.VOLTS(1, 1), 0.6f) << "HMD";
  EXPECT_EQ(s.VOLTS(1, 2), 0.5f) << "VMD";
  EXPECT_EQ(s.VOLTS(2, 1), 0.8f);
  EXPECT_EQ(s.VOLTS(2, 2), 0.7f);
  EXPECT_FLOAT_EQ(s.TIME(1, 1), 14.6f);
  EXPECT_FLOAT_EQ(s.TIME(1, 2), 3.66f);
  EXPECT_EQ(s.TIME(2, 3), 1.0f) << "the HMD heights";
  EXPECT_EQ(s.TIME(2, 4), 1.0f) << "and, with no VMD record, the VMD heights too";
}

TEST_F(XyzEmCondImport, AMissingFrequencyOrSpacingRecordStopsAtTheFirstLine) {
  EXPECT_FALSE(readEmCond("/SPAC: 1\r\nLINE 1\r\n0 0 1 2\r\n0 10 1 2\r\n"));
  EXPECT_EQ(messages().back(),
            "Frequency data has not been specified. Header record \"/FREQUENCIES : nnnn, nnnn, ...\" is required");
  EXPECT_FALSE(readEmCond("/FREQ: 1000\r\nLINE 1\r\n0 0 1 2\r\n0 10 1 2\r\n"));
  EXPECT_EQ(messages().back(),
            "Spacing data has not been specified. Header record \"/SPACINGS : nnnn, nnnn, ...\" is required");
  EXPECT_EQ(database_.NumSoundings, 0);
}

// The conductivity-meter transect of the samples (GF CMD Explorer: VCP and HCP at 1.48, 2.82 and
// 4.49 m, 10 kHz, 1 m above ground) written out as an XYZ file: VCP is the HMD, HCP the VMD reading.
TEST_F(XyzEmCondImport, TheRealTransectReadsItsReadingsAtTheirSpacings) {
  std::ifstream in("fixtures/samples/expl-transect.csv");
  ASSERT_TRUE(in);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> words;
    std::istringstream fields(line);
    for (std::string word; std::getline(fields, word, ',');) words.push_back(word);
    rows.push_back(words);
  }
  ASSERT_EQ(rows.size(), 21u);
  std::string text = "/FREQ: 10000 10000 10000\r\n/SPACINGS: 1.48 2.82 4.49\r\n/HEIGHTS: 1 1 1\r\nLINE T1\r\n";
  for (const auto& r : rows) {
    text += r[0] + "\t" + r[1];
    for (int k = 0; k < 3; ++k) text += "\t" + r[static_cast<std::size_t>(2 + k)] + "\t" + r[static_cast<std::size_t>(5 + k)];
    text += "\r\n";
  }
  settingsCommon().PDistColumn = 0;
  settingsCommon().ElevationColumn = 0;
  settingsCommon().DataColumn = 3;
  EXPECT_FALSE(readEmCond(text));
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumSoundings, 21);
  for (int k = 1; k <= 21; ++k) {
    const SoundingRecord& s = database_.Soundings(k);
    const auto& r = rows[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(s.NumPoints, 3);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(s.VOLTS(j, 1), std::stof(r[static_cast<std::size_t>(1 + j)]));
      EXPECT_EQ(s.VOLTS(j, 2), std::stof(r[static_cast<std::size_t>(4 + j)]));
      EXPECT_EQ(s.TIME(j, 3), 1.0f);
    }
    EXPECT_FLOAT_EQ(s.TIME(3, 2), 4.49f);
    EXPECT_EQ(s.Easting, std::stof(r[0]));
  }
}

class XyzTemImport : public XyzFemImport {
 protected:
  bool readTem(const std::string& text) {
    bool cancel = true;
    std::istringstream lines(text);
    readXyzTemText(database_, lines, "TEM.XYZ", 10, cancel);
    return cancel;
  }
};

TEST_F(XyzTemImport, GateStartsAndEndsGiveTimesAndWidthsAndPositionsMayFollowTheGates) {
  XyzImportTemplate().DataType.assign(kCentralLoopTEM);
  stateCommon().ColumnIncrement = 1;
  settingsCommon().DataColumn = 5;
  settingsCommon().EastingColumn = 11;
  std::string text = "/TIMESSTART: 0.1 0.2 0.4\r\n/TIMESEND: 0.2 0.4 0.8\r\nLINE 100\r\n";
  for (int i = 0; i < 3; ++i) text += "0 " + std::to_string(10 * i) + " 5 0 1.5 x 2.5 x 3.5 x " + std::to_string(700 + i) + "\r\n";
  text += "/ a comment naming Geonics\r\nLINE 200 0.1 0.2\r\n0 0 0 0 7 0 8 0 500\r\n0 5 0 0 7 0 8 0 501\r\n";
  const int unit = settingsCommon().IPctPpmUnit;
  EXPECT_FALSE(readTem(text));
  stateCommon().ColumnIncrement = 0;
  EXPECT_EQ(settingsCommon().IPctPpmUnit, unit) << "the user's unit is left as it was";
  EXPECT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(database_.NumSoundings, 5);
  const SoundingRecord& s = database_.Soundings(2);
  EXPECT_EQ(s.DataType, DataTypeName(kCentralLoopTEM));
  ASSERT_EQ(s.NumPoints, 3);
  const float times[] = {0.15f, 0.3f, 0.6f}, widths[] = {0.1f, 0.2f, 0.4f};
  for (int g = 1; g <= 3; ++g) {
    EXPECT_FLOAT_EQ(s.TIME(g, 1), times[g - 1]);
    EXPECT_FLOAT_EQ(s.TIME(g, 2), widths[g - 1]);
    EXPECT_EQ(s.VOLTS(g, 1), 0.5f + static_cast<float>(g));
  }
  EXPECT_EQ(s.Easting, 701.0f) << "column 11, after the gates";
  EXPECT_TRUE(isTrue(s.AuxFlag9)) << "the record naming the maker ends this line";
  const SoundingRecord& second = database_.Soundings(4);
  ASSERT_EQ(second.NumPoints, 2) << "gate times from the block's LINE record";
  EXPECT_FLOAT_EQ(second.TIME(2, 1), 0.2f);
  EXPECT_TRUE(isTrue(second.AuxFlag9)) << "and marks the lines after it";
}

// A value as an XYZ file can hold it: fixed point (a negative exponent would split the word at its
// minus sign) in at most 20 characters.
std::string xyzFixed(double value) {
  const int before = std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value) + 1e-30))) + 1);
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", std::max(0, 18 - before - (value < 0 ? 1 : 0)), value);
  return text;
}

// The coincident-loop soundings of the example database (from the samples' tem/ soundings) written
// out as XYZ rows, each gate as its start and end around its time: the import gives back their
// times, widths and readings.
TEST_F(XyzTemImport, TheExampleSoundingsComeBackThroughAnXyzFile) {
  SoundingDatabase examples;
  ASSERT_EQ(allocateProfileStorage(examples), 0);
  PlotFrame map;
  bool cancel = true;
  testing_support::loadExampleDatabase(examples, map, cancel);
  ASSERT_FALSE(cancel);
  XyzImportTemplate().DataType.assign(kCoincidentLoopTEM);
  settingsCommon().DataColumn = 3;
  settingsCommon().ElevationColumn = 0;
  settingsCommon().PDistColumn = 0;
  int checked = 0;
  for (int k = 1; k <= examples.NumSoundings; ++k) {
    const SoundingRecord& tem = examples.Soundings(k);
    if (!sameDataType(tem.DataType.view(), kCoincidentLoopTEM)) continue;
    SCOPED_TRACE(tem.SoundingName.str());
    std::string starts = "/TIMESSTART:", ends = "/TIMESEND:", row;
    for (int g = 1; g <= tem.NumPoints; ++g) {
      const double time = tem.TIME(g, 1);
      const double width = tem.NumAbscissae >= 2 ? double{tem.TIME(g, 2)} : 0.0;  // gate widths, where kept
      starts += " " + xyzFixed(time - width / 2);
      ends += " " + xyzFixed(time + width / 2);
      row += " " + xyzFixed(tem.VOLTS(g, 1));
    }
    SoundingDatabase fresh;
    ASSERT_EQ(allocateProfileStorage(fresh), 0);
    std::swap(database_, fresh);
    EXPECT_FALSE(readTem(starts + "\r\n" + ends + "\r\nLINE M\r\n0 0" + row + "\r\n0 10" + row + "\r\n"));
    ASSERT_EQ(database_.NumSoundings, 2) << ::testing::PrintToString(messages());
    const SoundingRecord& back = database_.Soundings(1);
    ASSERT_EQ(back.NumPoints, tem.NumPoints);
    for (int g = 1; g <= tem.NumPoints; ++g) {
      EXPECT_NEAR(back.TIME(g, 1), tem.TIME(g, 1), 1e-5f * tem.TIME(g, 1));
      EXPECT_NEAR(back.TIME(g, 2), tem.NumAbscissae >= 2 ? tem.TIME(g, 2) : 0.0f, 1e-4f * tem.TIME(g, 1));
      EXPECT_NEAR(back.VOLTS(g, 1), tem.VOLTS(g, 1), 1e-5f * std::fabs(tem.VOLTS(g, 1)));
    }
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace orva
