/*
 * Compares unit texts with letter case and trailing blanks ignored and a leading blank counted,
 * and checks the two questions built on units, percent frequency effect and feet, with texts in
 * different case and padding.
 */
#include "data/units.h"

#include "base/fixed_text.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(SameUnit, IgnoresCaseAndTrailingBlanks) {
  struct Row {
    const char* name;
    std::string_view a;
    std::string_view b;
    bool same;
  };
  // Ten blanks equal an empty text, since nothing is left of either once trailing blanks are
  // ignored.
  const Row rows[] = {
      {"new sounding default against the solvers' text", "(PFE)     ", "(pfe)    ", true},
      {"same text", "(mSec)", "(mSec)    ", true},
      {"other unit", "(mSec)", "(mRad)", false},
      {"leading blank counts", " (pfe)", "(pfe)", false},
      {"prefix is not the unit", "(pf", "(pfe)", false},
      {"feet in capitals", "(FEET)    ", "(feet)", true},
      {"both blank", "          ", "", true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(sameUnit(row.a, row.b), row.same) << row.name;
  }
}

TEST(UnitTests, ANewSoundingsIpUnitSelectsPercentFrequencyEffect) {
  // The default goes through Text10 first, so the check sees it as a fixed text.
  const Text10 newSoundingUnit(kNewSoundingIpUnit);
  EXPECT_TRUE(ipUnitIsPfe(newSoundingUnit));
  EXPECT_TRUE(ipUnitIsPfe("(pfe)    "));
  EXPECT_FALSE(ipUnitIsPfe("(mRad)    "));
}

TEST(UnitTests, OnlyFeetIsFeet) {
  EXPECT_TRUE(lengthUnitIsFeet("(feet)    "));
  EXPECT_TRUE(lengthUnitIsFeet("(Feet)"));
  EXPECT_FALSE(lengthUnitIsFeet("(m)       "));
  EXPECT_FALSE(lengthUnitIsFeet("          "));
}

}  // namespace
}  // namespace orva
