#pragma once
// The soundings suites are made of in tests and the bench: a land TEM sounding with its model's
// response and a marine FEM sounding over the reference survey.

#include "forward/calc_tem.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "data/settings_common.h"
#include "suite/suite_state.h"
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

// The process's suite made afresh of the sounding, varying kind (layer 2 for a layer's value) over
// the members' values, as the wizard leaves it.
inline void startSuite(const SoundingRecord& sounding, int kind, const std::vector<float>& values) {
  suiteState() = SuiteState{};
  SuiteState& suite = suiteState();
  suite.family = suiteFamilyOf(sounding.DataType);
  suite.NSuiteChoices = suiteChoiceCount(suite.family);
  suite.SuiteBase = sounding;
  suite.SuiteSecond = sounding;
  SettingsCommon& settings = settingsCommon();
  settings.NSuite = static_cast<int>(values.size());
  settings.ISuiteType = kind;
  settings.ILayer = 2;
  for (std::size_t m = 0; m < values.size(); ++m) suite.VParam[m] = values[m];
}

}  // namespace orva::testing_support
