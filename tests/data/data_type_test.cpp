/*
 * Pins down how the 20-character data type names are matched and sorted. One group of cases maps
 * names to family numbers, another checks the name table itself and the comparison that ignores
 * trailing blanks, and the last runs IsEMType on sounding records. The cases share no state, so
 * they can run in any order.
 */
#include "data/data_type.h"
#include "data/sounding_record.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orva {
namespace {

// One expectation: `name` only labels a failure, while `dataType` may be a padded constant or a
// shorter literal.
struct FamilyRow {
  const char* name;
  std::string_view dataType;
  int family;
};

// Family 1 is also the result for blank, mixed and unmatched names, so a 1 does not show that a
// name was recognised. "Central Loop TEM" gives 2 without its padding, but "Central Loop" falls to
// 1.
TEST(DataFamily, FollowsTheVocabularyTable) {
  const FamilyRow rows[] = {
      {"schlumberger", kSchlumbergerArray, 1},
      {"grounding impedance", kGroundingImpedance, 1},
      {"horizontal coplanar", kHorizontalCoplanar, 5},
      {"vertical coplanar", kVerticalCoplanar, 5},
      {"vertical coaxial", kVerticalCoaxial, 5},
      {"EM conductivity", kEmConductivityData, 4},
      {"magnetotelluric", kMagnetotelluricData, 3},
      {"CSMT", kControlledSourceMT, 3},
      {"circular loop Hz", kCircularLoopHz, 3},
      {"central loop", kCentralLoopTEM, 2},
      {"coincident loop", kCoincidentLoopTEM, 2},
      {"fixed loop", kFixedLoopTEM, 2},
      {"segmented wire", kSegmentedWireTEM, 2},
      {"segmented wire LOTEM", kSegmentedWireLOTEM, 2},
      {"grounded wire", kGroundedWireTEM, 2},
      {"vertical H field", kVerticalHFieldTEM, 2},
      {"horizontal H field TEM is family 1", kHorizontalHFieldTEM, 1},
      {"sea-floor MT is family 1", kSeaFloorMTDataTE, 1},
      {"marine TEM inline E", kMarineTEMInlineE, 1},
      {"marine FEM", kMarineFEMBroadsideE, 1},
      {"surface-borehole", kSurfaceBoreholeHz, 1},
      {"blank name", "                    ", 1},
      {"unpadded name matches", "Central Loop TEM", 2},
      {"lower case never matches", "central loop tem    ", 1},
      {"prefix never matches", "Central Loop", 1},
      {"mixed is not a sounding type", kMixedDataType, 1},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DataFamily(row.dataType), row.family) << row.name;
  }
}

TEST(DataFamily, TakesTheStoredFieldDirectly) {
  const DataTypeName name("Magnetotelluric Data");
  EXPECT_EQ(DataFamily(name), kFamilyMT);
}

TEST(DataTypeNames, AreTwentyCharactersAndDistinct) {
  for (std::size_t i = 0; i < kDataTypeNames.size(); ++i) {
    EXPECT_EQ(kDataTypeNames[i].size(), DataTypeName::width) << kDataTypeNames[i];
    // Starting at i + 1 compares each pair once and no name with itself; sameDataType also catches
    // names differing only in trailing blanks.
    for (std::size_t j = i + 1; j < kDataTypeNames.size(); ++j) {
      EXPECT_FALSE(sameDataType(kDataTypeNames[i], kDataTypeNames[j])) << kDataTypeNames[i];
    }
  }
}

TEST(DataTypeNames, TrailingBlanksDoNotMatterButCaseDoes) {
  EXPECT_TRUE(sameDataType("Wenner Array", kWennerArray));
  EXPECT_FALSE(sameDataType("wenner array", kWennerArray));
  EXPECT_FALSE(sameDataType(" Wenner Array", kWennerArray));
}

TEST(IsEMType, ClearsTheFlagForExactlyTheTwelveEMTypes) {
  int cleared = 0;
  for (const std::string_view name : kDataTypeNames) {
    SoundingRecord sounding;
    sounding.DataType = name;
    // Must start true for each name: IsEMType only clears the flag, so a false start would count
    // every name.
    bool flag = true;
    IsEMType(sounding, flag);
    if (!flag) ++cleared;
  }
  EXPECT_EQ(cleared, 12);
}

TEST(IsEMType, ChangesTheFlagOnlyTowardsFalse) {
  struct Row {
    std::string_view name;
    bool flagAfter;  // the flag entered true
  };
  // The flag does not follow the family: circular loop Hz and CSMT are both family 3, yet only
  // CSMT clears it.
  const Row rows[] = {
      {kEmConductivityData, true},
      {kCircularLoopHz, true},
      {kSchlumbergerArray, true},
      {kControlledSourceMT, false},
      {kMagnetotelluricData, false},
      {kVerticalCoaxial, false},
      {kVerticalHFieldTEM, false},
  };
  for (const auto& row : rows) {
    SoundingRecord sounding;
    sounding.DataType = row.name;
    bool flag = true;
    IsEMType(sounding, flag);
    EXPECT_EQ(flag, row.flagAfter) << row.name;
    bool unset = false;
    IsEMType(sounding, unset);
    EXPECT_FALSE(unset) << row.name << ": a false flag is never set";
  }
}

}  // namespace
}  // namespace orva
