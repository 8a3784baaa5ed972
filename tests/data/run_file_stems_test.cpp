/*
 * Feeds each row's names, in order, to one RunFileStems of width 24 and checks the return value,
 * the stem and the numbered flag of every call. One object serves the whole row because a stem
 * depends on the names before it, and each row starts with a fresh one.
 */
#include "data/run_file_stems.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

struct RunRow {
  std::string name;
  std::vector<std::string> soundings;
  std::vector<std::string> stems;  // "" where nothing safe is left
  std::vector<bool> numbered;
};

class RunFileStemsTable : public ::testing::TestWithParam<RunRow> {};

TEST_P(RunFileStemsTable, EveryFileOfTheRunHasANameOfItsOwn) {
  RunFileStems stems(24);
  const RunRow& row = GetParam();
  for (std::size_t n = 0; n < row.soundings.size(); ++n) {
    SCOPED_TRACE(row.soundings[n]);
    // Both outputs start with values that a blank name must change, so a call that leaves them
    // untouched fails.
    std::string stem = "left over";
    bool numbered = true;
    EXPECT_EQ(stems.next(row.soundings[n], stem, numbered), !row.stems[n].empty());
    EXPECT_EQ(stem, row.stems[n]);
    EXPECT_EQ(numbered, row.numbered[n]);
  }
}

// With "X-2" and "X" taken, the second "X" passes over 2 and gets "X-3". In the width row 22
// letters and "-2" make 24.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunFileStemsTable,
    ::testing::Values(
        RunRow{"DistinctNamesKeepTheirSafeStems", {"MET1", " MET5 ", "A/B"}, {"MET1", "MET5", "A_B"}, {false, false, false}},
        RunRow{"CaseAloneIsNoDifference", {"MET1", "met1", "MET1"}, {"MET1", "met1-2", "MET1-3"}, {false, true, true}},
        RunRow{"NamesThatCleanAlikeAreNumbered", {"A/B", "A_B", "A:B"}, {"A_B", "A_B-2", "A_B-3"}, {false, true, true}},
        RunRow{"ANumberAnEarlierNameTookIsPassedOver", {"X-2", "X", "X"}, {"X-2", "X", "X-3"}, {false, false, true}},
        RunRow{"TheNumberedStemKeepsWithinTheWidth",
               {"ABCDEFGHIJKLMNOPQRSTUVWX", "abcdefghijklmnopqrstuvwx"},
               {"ABCDEFGHIJKLMNOPQRSTUVWX", "abcdefghijklmnopqrstuv-2"},
               {false, true}},
        RunRow{"ABlankNameTakesNoStem", {"   ", "   ", "S"}, {"", "", "S"}, {false, false, false}}),
    testing_support::rowName<RunRow>);

}  // namespace
}  // namespace orva
