// Font Parameters' width and height held to the rule through the real dialog: 1E39, 1,5, 1,000, a
// pasted word and an emptied field are refused by the field's name with nothing stored (not turned
// into a number its range then refuses), and good texts are stored exactly.

#include "data/settings_common.h"
#include "listings/font_parameters.h"
#include "tests/support/number_dialog_cases.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using testing_support::noSteps;
using testing_support::NumberDialogCase;

TEST(FontParametersNumbers, TheWidthAndHeightAreHeldToTheRule) {
  WErrorMode(0);
  installGridFieldMaker();
  bool cancel = false;
  const auto setting = [](float SettingsCommon::*member) {
    return [member] { return static_cast<double>(settingsCommon().*member); };
  };
  const NumberDialogCase font{
      "font parameters",
      227,
      true,
      [] {
        settingsCommon().FWidth = 0.02f;
        settingsCommon().FHeight = 0.03f;
      },
      [&cancel] { FontParameters(cancel); },
      noSteps,
      {{1408, "Width", setting(&SettingsCommon::FWidth), false, "1.25e-1", 0.125},
       {1409, "Height", setting(&SettingsCommon::FHeight), false, " 0.0625 ", 0.0625}}};
  testing_support::expectNumberFieldsHeldToTheRule(font);
}

}  // namespace
}  // namespace orva
