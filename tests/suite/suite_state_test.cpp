// The suite's family by data type and its settings as the suite takes them.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "suite/suite_state.h"

namespace orva {
namespace {

// Checks by table how a data type selects the suite's family and how stored settings enter a
// suite. The family found by suiteFamilyOf feeds suiteChoiceCount, and a name outside the
// families, such as the lower-case spelling here, gives None and no choices. takeSuiteSettings
// writes the corrected member count back to the shared settings and copies stored values into the
// suite it is given.
TEST(SuiteFamily, IsDecidedByTheWholeDataTypeName) {
  const struct {
    std::string_view type;
    SuiteFamily family;
    int choices;
  } rows[] = {
      {kMarineTEMInlineE, SuiteFamily::MarineTem, 9},     {kMarineTEMEHData, SuiteFamily::MarineTem, 9},
      {kMarineFEMBroadsideE, SuiteFamily::MarineFem, 8},  {kSurfaceBoreholeHz, SuiteFamily::SurfaceBorehole, 5},
      {kCoincidentLoopTEM, SuiteFamily::LandTem, 9},      {kSegmentedWireLOTEM, SuiteFamily::LandTem, 9},
      {kSchlumbergerArray, SuiteFamily::None, 0},         {"central loop TEM    ", SuiteFamily::None, 0},
      {kHorizontalHFieldTEM, SuiteFamily::None, 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(suiteFamilyOf(row.type), row.family) << row.type;
    EXPECT_EQ(suiteChoiceCount(suiteFamilyOf(row.type)), row.choices) << row.type;
  }
}

TEST(SuiteSettings, NSuiteFromTheFileIsBroughtIntoRangeAndTheStoredValuesTaken) {
  const struct {
    int stored;
    int taken;
  } rows[] = {{0, 1}, {-4, 1}, {1, 1}, {1000, 1000}, {1001, 1000}, {99999, 1000}};
  for (const auto& row : rows) {
    SettingsCommon& settings = settingsCommon();
    // Each row starts from defaults because the call under test changes these shared settings.
    settings = SettingsCommon{};
    settings.NSuite = row.stored;
    // Slot k holds 10 + k, so a value copied to the wrong slot is noticed.
    for (int k = 0; k < kSuiteParameterCount; ++k) settings.VParam[static_cast<std::size_t>(k)] = 10.0f + k;
    SuiteState suite;
    suite.VParam[10] = 77.0f;
    takeSuiteSettings(suite);
    EXPECT_EQ(settings.NSuite, row.taken) << row.stored;
    EXPECT_EQ(suite.VParam[0], 10.0f);
    // The last value taken: a count of 1 checks slot 0 for 10, and a count of 1000 stops at slot
    // 9, which holds 19.
    EXPECT_EQ(suite.VParam[static_cast<std::size_t>(std::min(row.taken, 10) - 1)], 9.0f + std::min(row.taken, 10));
    EXPECT_EQ(suite.VParam[10], 77.0f) << "values beyond the file's ten stay the suite's";
  }
  settingsCommon() = SettingsCommon{};
}

}  // namespace
}  // namespace orva
