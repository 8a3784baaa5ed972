// The USF vocabulary: the keyword table, the type words of ARRAY and the unit words.

#include "formats/usf/usf_keywords.h"

#include "data/data_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace orva {
namespace {

// The set folds repeated words together, so a word entered twice in place of another leaves fewer
// than 80. Digits, "&" and "_" are allowed in a word; a lower-case letter is not.
TEST(UsfKeywords, TheTableHoldsEightyDistinctUpperCaseWordsOfAtMostTwentyCharacters) {
  std::set<std::string_view> distinct(kUsfKeywords.begin(), kUsfKeywords.end());
  EXPECT_EQ(distinct.size(), 80u);
  for (const std::string_view word : kUsfKeywords) {
    EXPECT_LE(word.size(), static_cast<std::size_t>(kUsfKeywordWidth)) << word;
    EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
  }
}

// The enumerator's number and the text usfKeyword gives must stay paired, as 69 and "END". The
// rows take both ends, 1 and 80, and places between, so an entry that shifts the later numbers
// fails here. The "&" of "ON&OFF_TIME" cannot stand in an enumerator, hence the two spellings.
TEST(UsfKeywords, EachKeywordHasItsNumberInTheTable) {
  const struct {
    UsfKeyword keyword;
    int number;
    std::string_view text;
  } rows[] = {
      {UsfKeyword::TX_CORNER, 1, "TX_CORNER"},          {UsfKeyword::ON_AND_OFF_TIME, 3, "ON&OFF_TIME"},
      {UsfKeyword::STATIC, 6, "STATIC"},                {UsfKeyword::AMPLITUDE, 38, "AMPLITUDE"},
      {UsfKeyword::VOLTAGE_UNITS, 41, "VOLTAGE_UNITS"}, {UsfKeyword::SOUNDINGS, 49, "SOUNDINGS"},
      {UsfKeyword::NO_TX_CORNERS, 57, "NO_TX_CORNERS"}, {UsfKeyword::END, 69, "END"},
      {UsfKeyword::COIL_LOCATION, 78, "COIL_LOCATION"}, {UsfKeyword::ARRAY, 80, "ARRAY"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(static_cast<int>(row.keyword), row.number);
    EXPECT_EQ(usfKeyword(row.keyword), row.text);
  }
}

// Two words may share a data type and differ in the flag alone: both LOTEM words give
// kSegmentedWireLOTEM, and the one with LOOP is closed.
TEST(UsfKeywords, TypeWordsGiveTheirDataTypeAndClosedLoopFlag) {
  const struct {
    std::string_view word;
    std::string_view dataType;
    bool closed;
  } rows[] = {
      {"CENTRAL LOOP TEM", kCentralLoopTEM, false},
      {"SINGLE LOOP TEM", kCoincidentLoopTEM, false},
      {"SEGMENTED LOOP TEM", kSegmentedWireTEM, true},
      {"SEGMENTED WIRE LOTEM", kSegmentedWireLOTEM, false},
      {"SEGMENTED LOOP LOTEM", kSegmentedWireLOTEM, true},
      {"CSAMT", kControlledSourceMT, false},
      // The writers' full words compare on their first 20 characters.
      {"COLLINEAR DIPOLE-DIPOLE", kPolarDipoleArray, false},
      {"SEA BED DIPOLE-DIPOLE", kSeaBedDipoleDipole, false},
      {"VERTICAL COAXIAL", kVerticalCoaxial, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word);
    // "SEGMENTED WIRE LOTEM" just fills the 20 characters compared; "COLLINEAR DIPOLE-DIPOLE" has
    // 23 and is matched by "COLLINEAR DIPOLE-DIP".
    const UsfTypeWordEntry* entry = usfTypeWordEntry(UsfTypeWord(row.word));
    // Null is the answer for an unknown word, so the test must stop here before the entry is
    // dereferenced.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dataType, row.dataType);
    EXPECT_EQ(entry->closedSource, row.closed);
  }
  // Whole words, case-sensitive: no prefix, no mixed case, no marine word.
  for (const std::string_view word : {"Schlumberger", "WENNER ARRAY", "WENNE", "MARINE TEM INLINE E"}) {
    EXPECT_EQ(usfTypeWordEntry(UsfTypeWord(word)), nullptr) << word;
  }
}

TEST(UsfKeywords, UnitWordsGiveTheirDataUnitAndAnyOtherTheDefault) {
  const struct {
    std::string_view word;
    bool known;
    std::string_view unit;
  } rows[] = {
      {"V/AMP", true, "(uV/Amp)"}, {"V/AM2", true, "(nV/A-m^2)"}, {"V/M2", true, "(nV/m^2)"},
      {"T/SEC", true, "(nT/sec)"}, {"v/amp", false, "(nV/A-m^2)"}, {"MV/AMP", false, "(nV/A-m^2)"},
  };
  for (const auto& row : rows) {
    // Filled beforehand so that a call leaving the unit alone for an unknown word would show: the
    // default has to be written too. "V/AM2" and "v/amp" both end as "(nV/A-m^2)", and the
    // returned flag alone tells them apart.
    Text10 unit("unchanged");
    EXPECT_EQ(usfDataUnitOfWord(UsfUnitWord(row.word), unit), row.known) << row.word;
    EXPECT_EQ(unit.trimmed(), row.unit) << row.word;
  }
  // Trailing blanks do not matter, but case does. There is no flag here: "feet" is not matched and
  // gives the same metres as "M".
  EXPECT_EQ(usfLengthUnitOfWord("FEET      ").trimmed(), "(feet)");
  EXPECT_EQ(usfLengthUnitOfWord("feet").trimmed(), "(m)");
  EXPECT_EQ(usfLengthUnitOfWord("M").trimmed(), "(m)");
}

}  // namespace
}  // namespace orva
