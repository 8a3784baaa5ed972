#pragma once
// Soundings of the four suite families made from their layered models, and the pages' test frame:
// the program's dialogs, the settings and the suite state fresh for every case, boxes answered by
// script.

#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "suite/suite_state.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

// A sounding of the type holding the model (p properties per layer, then the boundaries as
// thicknesses), lengths in metres.
inline SoundingRecord suiteSounding(std::string_view type, int p, const std::vector<float>& parameters) {
  SoundingRecord s;
  s.DataType = type;
  s.LengthUnit = "(m)";
  ModelRecord model = modelRecordOf(p, parameters);
  installParameters(s, model);
  return s;
}

// The model's parameters PAR(1..NumParams).
inline std::vector<float> parametersOf(const SoundingRecord& s) {
  return {s.PAR.values().begin(), s.PAR.values().begin() + s.NumParams};
}

// A three-layer model: 100, 10 and 1000 ohm-m, 20 and 40 m thick.
inline const std::vector<float> kThreeLayers = {100.0f, 10.0f, 1000.0f, 20.0f, 40.0f};

class SuitePages : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();  // as the root window's opening does
    settingsCommon() = SettingsCommon{};
    stateCommon() = StateCommon{};
    suiteState() = SuiteState{};
  }
  void TearDown() override {
    settingsCommon() = SettingsCommon{};
    stateCommon() = StateCommon{};
    suiteState() = SuiteState{};
    WEventEnable(EvButton, 1);
  }
  // The suite of the family with its base (and second) model set to the sounding.
  SuiteState& suiteFor(const SoundingRecord& sounding) {
    SuiteState& suite = suiteState();
    suite.family = suiteFamilyOf(sounding.DataType);
    suite.NSuiteChoices = suiteChoiceCount(suite.family);
    suite.SuiteBase = sounding;
    suite.SuiteSecond = sounding;
    return suite;
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
    return texts;
  }

  MessageBoxScript boxes;
};

}  // namespace orva::testing_support
