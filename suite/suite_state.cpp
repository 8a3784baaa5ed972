// The model suite's state (see suite_state.h).

#include "suite/suite_state.h"

#include "data/settings_common.h"
#include "plots/plot_data_types.h"

#include <algorithm>

namespace orva {

// Sorts data types into suite families, holds the process's single suite state and exchanges its
// varied values with the saved settings. The first matching test wins, so marine TEM has to be
// tested before the general marine test, whose remaining matches count as marine FEM.
SuiteFamily suiteFamilyOf(std::string_view dataType) {
  if (isMarineTem(dataType)) return SuiteFamily::MarineTem;
  if (isMarineType(dataType)) return SuiteFamily::MarineFem;
  if (isSurfaceBorehole(dataType)) return SuiteFamily::SurfaceBorehole;
  if (isLandTem(dataType)) return SuiteFamily::LandTem;
  return SuiteFamily::None;
}

int suiteChoiceCount(SuiteFamily family) {
  switch (family) {
    case SuiteFamily::MarineTem: return 9;
    case SuiteFamily::MarineFem: return 8;
    case SuiteFamily::SurfaceBorehole: return 5;
    case SuiteFamily::LandTem: return 9;
    case SuiteFamily::None: break;
  }
  return 0;
}

SuiteState& suiteState() {
  static SuiteState suite;
  return suite;
}

void takeSuiteSettings(SuiteState& suite) {
  SettingsCommon& settings = settingsCommon();
  settings.NSuite = std::clamp(settings.NSuite, 1, kMaxSuiteMembers);
  // NSuite 3 copies three values and NSuite 50 just the ten stored ones; the rest of VParam keeps
  // what it held.
  const int stored = std::min(settings.NSuite, kSuiteParameterCount);
  std::copy_n(settings.VParam.begin(), stored, suite.VParam.begin());
}

void keepSuiteSettings(const SuiteState& suite) {
  std::copy_n(suite.VParam.begin(), kSuiteParameterCount, settingsCommon().VParam.begin());
}

}  // namespace orva
