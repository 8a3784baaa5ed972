#pragma once
// Suites computed in tests: a land TEM sounding with its model's response and a marine FEM
// sounding over the reference survey, set up as the wizard leaves them, and the members computed
// without the progress dialog.

#include "forward/calc_tem.h"
#include "suite/suite_computation.h"
#include "suite/suite_state.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/suite/suite_fixture.h"
#include "tests/support/collecting_context.h"

#include <vector>

namespace orva::testing_support {

// A central-loop sounding of 3 layers (100, 10, 300 ohm-m; 40 and 80 m) with its response.
inline SoundingRecord suiteTemSounding(int gates = 16) {
  SoundingRecord s = makeTemSounding(
      {.gatesMs = logGates(0.01, 10.0, gates), .rho = {100.0f, 10.0f, 300.0f}, .thickness = {40.0f, 80.0f}});
  s.SoundingName.assign("TEM 7");
  s.NumGraphs = 1;
  const CollectingContext context;
  CalcTEM(s, context);
  s.ResponseValid = kTrue;
  return s;
}

// The reference marine FEM survey at 0.25 Hz, offsets 1 to 8 km.
inline SoundingRecord suiteFemSounding() {
  SoundingRecord s = makeCsemSounding("Marine FEM Inline E ", 0.25f,
                                      {1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f, 6000.0f, 7000.0f, 8000.0f});
  s.NumGraphs = 2;
  return s;
}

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
