#pragma once
// Suites computed in tests (tests/suite/suite_soundings.h), set up as the wizard leaves them, and
// the members computed without the progress dialog.

#include "suite/suite_computation.h"
#include "suite/suite_state.h"
#include "tests/suite/suite_fixture.h"
#include "tests/suite/suite_soundings.h"

#include <vector>

namespace orva::testing_support {

class SuiteRuns : public SuitePages {
 protected:
  // The suite of the sounding with the members' values, varying kind (layer 2 by default).
  SuiteState& setUp(const SoundingRecord& sounding, int kind, const std::vector<float>& values, int layer = 2) {
    SuiteState& suite = suiteFor(sounding);
    SettingsCommon& settings = settingsCommon();
    settings.NSuite = static_cast<int>(values.size());
    settings.ISuiteType = kind;
    settings.ILayer = layer;
    for (std::size_t m = 0; m < values.size(); ++m) suite.VParam[m] = values[m];
    return suite;
  }
  // Prepares and computes on the workers; stopAfter > 0 presses Cancel once that member is taken over.
  bool compute(SuiteState& suite, SoundingRecord& open, int workers, int stopAfter = 0) {
    if (!prepareSuite(suite, open)) return false;
    int last = 0;
    const auto stop = [&] { return stopAfter > 0 && last >= stopAfter; };
    const auto committed = [&](int k) { last = k; };
    cancelled = computeSuiteMembers(suite, workers, SuiteRunHooks{stop, committed});
    return true;
  }
  bool cancelled = false;
};

}  // namespace orva::testing_support
