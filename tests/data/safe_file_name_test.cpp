/*
 * Gives safeFileStem one name at a time and checks both its answer and the stem it writes, which
 * must be empty when the name is refused. The rows cover blanks, separators, wildcards, dots,
 * control characters and a byte above ASCII.
 */
#include "data/safe_file_name.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

struct StemRow {
  std::string name;
  std::string input;
  bool safe;
  std::string stem;
};

class SafeFileStem : public ::testing::TestWithParam<StemRow> {};

TEST_P(SafeFileStem, NamesOneFileOfTheCurrentFolderOrNone) {
  // The stem starts filled so that the refused rows prove it is cleared.
  std::string stem = "left over";
  EXPECT_EQ(safeFileStem(GetParam().input, stem), GetParam().safe);
  EXPECT_EQ(stem, GetParam().stem);
}

// The control character row passes the length 5 because a plain literal would end at the NUL. The
// \xf6 literal is split because the letters d and e after it would be read as further hex digits.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileStem,
    ::testing::Values(StemRow{"PlainNameStays", "Site 12", true, "Site 12"},
                      StemRow{"BlanksAroundAreTrimmed", "  Site 12      ", true, "Site 12"},
                      StemRow{"BlankNameIsNone", "                        ", false, ""},
                      StemRow{"EmptyNameIsNone", "", false, ""},
                      StemRow{"SeparatorsBecomeUnderscores", "a/b\\c", true, "a_b_c"},
                      StemRow{"WildcardsBecomeUnderscores", "New *?", true, "New __"},
                      StemRow{"ParentFolderCannotBeReached", "..", true, "_."},
                      StemRow{"NoTwoDotsInARow", "a...b", true, "a._.b"},
                      StemRow{"HiddenNameIsNotMade", ".profile", true, "_profile"},
                      StemRow{"ControlCharactersBecomeUnderscores", std::string("a\tb\0c", 5), true, "a_b_c"},
                      StemRow{"DotInsideStays", "LINE.2", true, "LINE.2"},
                      StemRow{"WindowsCodePageLettersStay", "S\xf6" "derby", true, "S\xf6" "derby"}),
    testing_support::rowName<StemRow>);

}  // namespace
}  // namespace orva
