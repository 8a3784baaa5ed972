// The value parsers of USF keyword lines and their error box.

#include "formats/usf/usf_values.h"

#include "base/no_value.h"
#include "tests/formats/usf_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::usfError;
using testing_support::usfErrors;

// Put into an output before the call, so a value the parser left alone can be told from one it
// stored. Zero would not do for that, since a keyword with nothing after its colon reads 0.
constexpr float kUsfUntouchedReal = -555.0f;
constexpr int kUsfUntouchedInteger = -555;

// The number is right-aligned in six columns: 7 gets five blanks before it and 999999 just fits.
// 1000000 needs seven, so the field shows six asterisks, as a Fortran I6 field does, and the
// message after it is still shown.
TEST(UsfLineError, ShowsTheLineNumberInSixColumnsInAnInformationBox) {
  MessageBoxScript boxes;
  UsfLineError(7, "Error reading integer value: 12.5");
  UsfLineError(999999, "six digits");
  UsfLineError(1000000, "seven digits");
  // An ASSERT, because the lines below index the boxes and must not run when fewer were shown.
  ASSERT_EQ(boxes.shown().size(), 3u);
  const MessageBoxRequest& box = boxes.shown()[0];
  EXPECT_EQ(box.title, "USF File Error");
  EXPECT_EQ(box.buttons, kButtonsOk);
  EXPECT_EQ(box.icon, kIconInformation);
  EXPECT_EQ(box.text, "Error at line      7\r\nError reading integer value: 12.5");
  EXPECT_EQ(boxes.shown()[1].text, "Error at line 999999\r\nsix digits");
  EXPECT_EQ(boxes.shown()[2].text, "Error at line ******\r\nseven digits");
}

// One line and what reading it must give. The name goes into the trace of a failing row, failed is
// the status expected, and message is the box text without its "Error at line" part.
struct UsfIntegerRow {
  const char* name;
  std::string_view line;
  bool failed;
  int value;
  std::string_view message;  // empty: none
};

// In the failing rows the value stays at -555. 1234567890123 is above 2147483647, the largest
// 32-bit integer, and the message still quotes all 13 digits. The row without a colon sets the
// status but shows no box, so a caller has to look at the status and not count on a box.
const UsfIntegerRow kUsfIntegerRows[] = {
    {"nothing after the colon reads 0", "/POINTS:", false, 0, ""},
    {"a plain count", "/POINTS:           12", false, 12, ""},
    {"quotes are blanks", "/POINTS: \"12\"", false, 12, ""},
    {"a comma ends the word", "/POINTS: 12,13", false, 12, ""},
    {"a real is no integer", "/POINTS: 12.5", true, kUsfUntouchedInteger, "Error reading integer value: 12.5"},
    {"only the first 12 characters count", "/POINTS: 1234567890123", true, kUsfUntouchedInteger,
     "Error reading integer value: 1234567890123"},
    {"a line without a colon fails silently", "/POINTS 12", true, kUsfUntouchedInteger, ""},
};

TEST(UsfReadInt, ReadsTheFirstWordAfterTheColon) {
  for (const UsfIntegerRow& row : kUsfIntegerRows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    // A fresh line for each row, built from the text of the table, so nothing a parser does to it
    // can reach another row.
    UsfLine line(row.line);
    int value = kUsfUntouchedInteger;
    bool status = false;
    UsfReadInt(line, value, status, 7);
    EXPECT_EQ(status, row.failed);
    EXPECT_EQ(value, row.value);
    if (row.message.empty()) {
      EXPECT_TRUE(usfErrors(boxes).empty());
    } else {
      // Comparing the whole list also proves that a failure shows exactly one box. The line number
      // 7 passed above appears padded to six columns.
      EXPECT_EQ(usfErrors(boxes), std::vector<std::string>{usfError("     7", row.message)});
    }
  }
}

struct UsfRealRow {
  const char* name;
  std::string_view line;
  // A blank stands for no dummy character set.
  char dummy;
  bool failed;
  float value;
  std::string_view message;
};

// The word is tried as a number first, and the dummy character is looked for only when that fails.
// So 99 with dummy 9 reads 99, while 12* with dummy * is no number, holds the dummy and gives the
// missing value without an error.
const UsfRealRow kUsfRealRows[] = {
    {"a point is added before conversion", "/AZIMUTH: 45", ' ', false, 45.0f, ""},
    {"an exponent with the point put before it", "/AZIMUTH: 1E2", ' ', false, 100.0f, ""},
    {"a lower-case exponent", "/AZIMUTH: 1e2", ' ', false, 100.0f, ""},
    {"a D exponent", "/AZIMUTH: 1.5D2", ' ', false, 150.0f, ""},
    {"the writers' F15.7 form", "/AZIMUTH:      45.0000000", ' ', false, 45.0f, ""},
    {"nothing after the colon reads 0", "/AZIMUTH:", ' ', false, 0.0f, ""},
    {"an exponent without digits", "/AZIMUTH: 1.5E", ' ', true, kUsfUntouchedReal,
     "Error reading floating point value: 1.5E"},
    // No DUMMY line has set a dummy character: an unreadable value is an error, not 1e20.
    {"no dummy character set", "/AZIMUTH: abc", ' ', true, kUsfUntouchedReal, "Error reading floating point value: abc"},
    {"a word without the dummy character", "/AZIMUTH: abc", '*', true, kUsfUntouchedReal,
     "Error reading floating point value: abc"},
    {"a word holding the dummy character", "/AZIMUTH: ***", '*', false, kMissingValue, ""},
    {"the dummy character within a word", "/AZIMUTH: 12*", '*', false, kMissingValue, ""},
    {"a readable word is read whatever it holds", "/AZIMUTH: 99", '9', false, 99.0f, ""},
};

TEST(UsfReadReal, ReadsAPointedNumberAndTheDummyOnlyWhenSet) {
  for (const UsfRealRow& row : kUsfRealRows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    UsfLine line(row.line);
    float value = kUsfUntouchedReal;
    bool status = false;
    UsfReadReal(line, value, status, 3, row.dummy);
    EXPECT_EQ(status, row.failed);
    // Exact comparison is sound here: 45, 99, 100 and 150 have exact float forms, and the
    // remaining rows expect a constant or 0.
    EXPECT_EQ(value, row.value);
    if (row.message.empty()) {
      EXPECT_TRUE(usfErrors(boxes).empty());
    } else {
      EXPECT_EQ(usfErrors(boxes), std::vector<std::string>{usfError("     3", row.message)});
    }
  }
}

TEST(UsfReadReals, CommasAndBlanksSeparateAlikeAndMissingValuesReadZero) {
  MessageBoxScript boxes;
  // Starts true, so the first EXPECT_FALSE proves that a good line clears the status.
  bool status = true;
  float e1 = kUsfUntouchedReal, n1 = kUsfUntouchedReal, z1 = kUsfUntouchedReal;
  UsfLine commas("/LOCATION: 100,200,10");
  UsfRead3Reals(commas, e1, n1, z1, status, 1);
  EXPECT_FALSE(status);
  float e2 = kUsfUntouchedReal, n2 = kUsfUntouchedReal, z2 = kUsfUntouchedReal;
  UsfLine blanks("/LOCATION: 100 200 10");
  UsfRead3Reals(blanks, e2, n2, z2, status, 1);
  EXPECT_FALSE(status);
  EXPECT_EQ((std::array{e1, n1, z1}), (std::array{100.0f, 200.0f, 10.0f}));
  EXPECT_EQ((std::array{e2, n2, z2}), (std::array{100.0f, 200.0f, 10.0f}));

  float x = kUsfUntouchedReal, y = kUsfUntouchedReal;
  // One value for two outputs: x takes 50, and y must change from -555 to 0 with no error shown.
  UsfLine one("/LOOP_SIZE: 50");
  UsfRead2Reals(one, x, y, status, 1);
  EXPECT_FALSE(status);
  EXPECT_EQ(x, 50.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_TRUE(usfErrors(boxes).empty());
}

TEST(UsfReadReals, StoreEachValueAsReadAndStopAtTheFirstBadOne) {
  MessageBoxScript boxes;
  std::array<float, 6> values{};
  values.fill(kUsfUntouchedReal);
  bool status = false;
  // The third of six words is bad. 1 and 2 are already stored when x fails, and 4, 5 and 6 are
  // never stored although they are readable, so after a failure the array is only partly filled.
  UsfLine line("TX_ELECTRODES: 1, 2, x, 4, 5, 6");
  UsfRead6Reals(line, values, status, 12);
  EXPECT_TRUE(status);
  EXPECT_EQ(values, (std::array{1.0f, 2.0f, kUsfUntouchedReal, kUsfUntouchedReal, kUsfUntouchedReal, kUsfUntouchedReal}));
  EXPECT_EQ(usfErrors(boxes),
            std::vector<std::string>{usfError("    12", "Error reading floating point value: x")});
}

// Every parser reads its words whole: a value written with all its digits is not cut to a field
// of 15 or 20 characters (1.257694000000000045e+02 had been 1.2577, 123456789012345678 with 7
// implied decimals 12345678.9).
TEST(UsfReadReals, EveryParserReadsItsWordsWhole) {
  bool status = true;
  float east = 0, north = 0, up = 0;
  UsfLine location("/LOCATION: 4100200.123456789 123456789012345678 1.257694000000000045e+02");
  UsfRead3Reals(location, east, north, up, status, 1);
  EXPECT_FALSE(status);
  // A float near 4100200 has steps of 0.25, so the decimals of the text cannot survive. The check
  // is that the magnitude is right, within the four float steps EXPECT_FLOAT_EQ allows.
  EXPECT_FLOAT_EQ(east, 4100200.123456789f);
  EXPECT_FLOAT_EQ(north, 123456789012345678.0f);  // the point goes after the 18 digits
  EXPECT_EQ(up, 125.7694f);
  float x = 0, y = 0;
  UsfLine size("/LOOP_SIZE: 4100200.123456789 123456789012345678");
  UsfRead2Reals(size, x, y, status, 1);
  EXPECT_FALSE(status);
  EXPECT_FLOAT_EQ(x, 4100200.123456789f);
  EXPECT_FLOAT_EQ(y, 123456789012345678.0f);
  // Three spellings of one number, which must give the identical float. The long ones show that
  // neither a far exponent nor trailing zeros change the result.
  for (const std::string_view word : {"1.257694000000000045e+02", "125.7694", "125.769400000000000000000000"}) {
    SCOPED_TRACE(word);
    float value = 0;
    UsfLine line("/AZIMUTH: " + std::string(word));
    UsfReadReal(line, value, status, 1, ' ');
    EXPECT_FALSE(status);
    EXPECT_EQ(value, 125.7694f);
  }
  float voltage = 0;
  // The exponent stands at the very end of the word: cut to 20 characters it would end in e-0 and
  // read about 3.16 instead of 0.0000316.
  UsfLine small("/CURRENT: 3.162277660168379e-05");
  UsfReadReal(small, voltage, status, 1, ' ');
  EXPECT_EQ(voltage, 3.162277660168379e-05f);
  int count = 0;
  // The word begins with more than 12 zeros, so a read that stopped after 12 characters would give
  // 0 and not 42.
  UsfLine integer("/SOUNDINGS: 0000000000000000042");
  UsfReadInt(integer, count, status, 1);
  EXPECT_FALSE(status);
  EXPECT_EQ(count, 42);
}

TEST(UsfReadLocation, StoresACornerWithinTheCornerCount) {
  MessageBoxScript boxes;
  std::array<float, 4> east{}, north{};
  bool status = true;
  UsfLine good("TX_CORNER: 2, 150.5, -20");
  // Corner numbers count from 1, so corner 2 lands in element 1 of both arrays.
  UsfReadLocation(good, east, north, 4, status, 9);
  EXPECT_FALSE(status);
  EXPECT_EQ(east[1], 150.5f);
  EXPECT_EQ(north[1], -20.0f);

  // The words are checked in order, corner number, easting, northing, and the message tells which
  // one failed. An empty message marks the row to be run on the three-element arrays.
  const struct {
    std::string_view line;
    int count;
    std::string_view message;
  } bad[] = {
      {"TX_CORNER: 5, 1, 2", 4, "Integer value out of range: 5"},
      {"TX_CORNER: 0, 1, 2", 4, "Integer value out of range: 0"},
      {"TX_CORNER: 4, 1, 2", 6, ""},  // within the count but beyond the arrays: out of range too
      {"TX_CORNER: 1.5, 1, 2", 4, "Error reading integer value: 1.5"},
      {"TX_CORNER: 1, east, 2", 4, "Error reading easting value: east"},
      {"TX_CORNER: 1, 1, north", 4, "Error reading northing value: north"},
  };
  std::array<float, 3> shortEast{}, shortNorth{};
  for (const auto& row : bad) {
    SCOPED_TRACE(row.line);
    // A script of its own for each row, so the list compared below holds only that row's box.
    MessageBoxScript rowBoxes;
    UsfLine line(row.line);
    if (row.message.empty()) {
      // Corner 4 passes the count of 6, but the arrays hold three elements. The array size must
      // limit the corner as well, or the store would go past the end.
      UsfReadLocation(line, shortEast, shortNorth, row.count, status, 9);
      EXPECT_EQ(usfErrors(rowBoxes), std::vector<std::string>{usfError("     9", "Integer value out of range: 4")});
    } else {
      UsfReadLocation(line, east, north, row.count, status, 9);
      EXPECT_EQ(usfErrors(rowBoxes), std::vector<std::string>{usfError("     9", row.message)});
    }
    EXPECT_TRUE(status);
  }
}

// Unlike the number parsers, this one shows no box even when it fails; the status alone reports
// it. A missing value is no failure: the name becomes blank, whereas without a colon it keeps its
// old text.
TEST(UsfReadText, KeepsAQuotedTextWholeAndOtherwiseTakesTheFirstWord) {
  const struct {
    const char* name;
    std::string_view line;
    bool failed;
    std::string_view text;
  } rows[] = {
      {"single quotes keep the inner blank", "/SOUNDING_NAME: 'W 12'", false, "W 12"},
      {"double quotes too", "/SOUNDING_NAME: \"MT 5\"", false, "MT 5"},
      {"without quotes only the first word", "/SOUNDING_NAME: W 12", false, "W"},
      {"a quoted text is cut to the field", "/SOUNDING_NAME: \"a name of more than twenty-four\"", false,
       "a name of more than twen"},
      {"an unclosed quote gives the word after it", "/SOUNDING_NAME: \"W 12", false, "W"},
      {"empty quotes give the word from the second", "/SOUNDING_NAME: \"\" X", false, "\""},
      {"a quote just after the colon gives the first word", "/SOUNDING_NAME:\"A B\"", false, "\"A"},
      {"nothing after the colon", "/SOUNDING_NAME:", false, ""},
      {"no colon", "/SOUNDING_NAME W", true, "unchanged"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageBoxScript boxes;
    UsfLine line(row.line);
    Name24 name("unchanged");
    // Preset to the opposite of what the row expects, so both outcomes prove that the parser sets
    // the status itself.
    bool status = !row.failed;
    UsfReadText(line, name, status);
    EXPECT_EQ(status, row.failed);
    EXPECT_EQ(name.trimmed(), row.text);
    EXPECT_TRUE(boxes.shown().empty());
  }
  // A colon in one of the last two columns leaves no room for a value.
  const std::string lateText = std::string(254, 'x') + ": ";
  // The 254 filler characters put the colon in column 255.
  UsfLine late(lateText);
  Name24 name("unchanged");
  bool status = false;
  UsfReadText(late, name, status);
  EXPECT_TRUE(status);
  EXPECT_EQ(name.trimmed(), "unchanged");
}

TEST(UsfNextWord, WalksTheWordsOfALine) {
  const UsfLine line("INDEX, TIME  VOLTAGE");
  int position = 1;
  std::vector<std::string> words;
  // The loop has no condition: it ends only when the parser hands back a blank word, which is how
  // the end of the line is told.
  for (FixedText<5> word;;) {
    UsfNextWord(line, position, word);
    if (word.isBlank()) break;
    words.push_back(word.str());
  }
  // A comma followed by a blank, or two blanks, separate words without giving an empty one.
  // VOLTAGE is cut to the five characters of the word, but the position moves past all of it, so
  // its rest does not come back as another word.
  EXPECT_EQ(words, (std::vector<std::string>{"INDEX", "TIME", "VOLTA"}));
  EXPECT_EQ(position, 22);  // past the last word and its blank; a further call leaves it
}

TEST(UsfReplaceChar, ReplacesEveryOccurrenceInTheWholeLine) {
  UsfLine line("a,b,,c");
  // Far behind the six characters of text, so a replacement that stopped at the end of the text
  // would miss it.
  line[255] = ',';
  UsfReplaceChar(line, ',', ';');
  EXPECT_EQ(line.view().substr(0, 6), "a;b;;c");
  EXPECT_EQ(line[255], ';');
}

// Both count and first number the items from 1, and a first of 0 means that none was found.
struct UsfItemListRow {
  const char* name;
  std::vector<std::string> items;
  int count;
  int first;
};

const UsfItemListRow kUsfItemListRows[] = {
    {"the first item", {"A", "", "C"}, 3, 1},
    {"blank and empty items are passed over", {"   ", "", " B", "C"}, 4, 3},
    {"all blank", {" ", "", "    "}, 3, 0},
    {"only the counted items are looked at", {"", "", "C"}, 2, 0},
    {"a count of none", {"A"}, 0, 0},
    {"a negative count", {"A"}, -1, 0},
};

TEST(UsfFirstNonBlankItem, FindsTheFirstItemThatIsNotBlank) {
  for (const UsfItemListRow& row : kUsfItemListRows) {
    SCOPED_TRACE(row.name);
    std::vector<int> asked;
    // Records which items are asked for and turns the number from 1 into an index from 0. at()
    // throws for an item outside the list, so a search that runs too far fails the test instead of
    // reading stray memory.
    const auto item = [&](int i) {
      asked.push_back(i);
      return row.items.at(static_cast<std::size_t>(i - 1));
    };
    EXPECT_EQ(UsfFirstNonBlankItem(item, row.count), row.first);
    // The number of fetches expected: up to the item found, or the full count when there is none.
    // The max turns a count of -1 into 0, which would otherwise become a huge size_t.
    const int last = row.first > 0 ? row.first : std::max(row.count, 0);
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(last));  // items after the first non-blank one are not fetched
  }
}

}  // namespace
}  // namespace orva
