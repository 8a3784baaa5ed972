// Marine FEM soundings whose data the model can never fit, through the marine menus (--marine)
// with the dialogs answered by script: a broadside sounding at 0.4 Hz imported by File > Import >
// ASCII Data File > Marine FEM Data from a file whose amplitude column holds raw field amplitudes
// (1e-11 to 6e-16 V/Am^2, where the program's amplitude is the normalised 2 pi r^3 |E|), and an inline
// sounding with offsets within half its 1 m dipole. The sounding never goes dead: its starting model
// is finite and on its axis, Calculate > Inverse... > Multiple Iterations leaves the model (driven to
// about 1e-20 ohm-m) on its axis, Edit > Model opens, a 1 ohm-m model typed through File > New >
// Isotropic Model is computed by Calculate > Forward, drawn in the data's axes (which the fitted
// curve widened first) with its RMS in the status bar; and the offsets left out are told once per
// command, with their count and offsets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_frames.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/marine_fem_far_data.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace far_data {  // its own names beside the other tests' in one unity file

using testing_support::kMarineFemBroadsideButton;
using testing_support::kMarineFemInlineButton;
using testing_support::onLogAxis;

constexpr int kNewIsotropicModel = 40034;
constexpr int kEditModel = 40045;
constexpr int kFitPart = 3;

class MarineFemFarData : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  SoundingRecord& sounding() { return shell().WorkSounding; }
  static int soundingWindow() { return stateCommon().SoundingWindow; }
  static std::string fitShown() {
    std::string text = windowSlot(soundingWindow()).native->statusText(kFitPart);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  void import(const std::vector<testing_support::MarineFemRow>& rows, int typeButton) {
    ASSERT_TRUE(testing_support::importMarineFem(session_, rows, typeButton))
        << ::testing::PrintToString(session_.boxTexts());
  }

  // The model's resistivities are finite, positive and each on the model plot's resistivity axis.
  void expectModelOnItsAxis(const char* when) {
    SCOPED_TRACE(when);
    const PlotFrame& frame = shell().ModelFrames[0];
    ASSERT_GE(sounding().NumLayers, 1);
    EXPECT_TRUE(isTrue(frame.XLogarithmic));
    EXPECT_LT(frame.XDecadeOrMinor, 30) << "no axis from the range searches' start";
    for (int i = 1; i <= sounding().NumLayers; ++i) {
      const float rho = sounding().PAR(i);
      EXPECT_TRUE(std::isfinite(rho) && rho > 0.0f) << rho;
      EXPECT_TRUE(onLogAxis(rho, frame.XDecadeOrMinor, frame.XDivisions))
          << rho << " on 10^" << frame.XDecadeOrMinor << " over " << frame.XDivisions << " decades";
    }
  }

  // The texts of the message boxes a command showed.
  std::vector<std::string> boxesOf(int command) {
    const std::size_t before = session_.boxTexts().size();
    EXPECT_TRUE(session_.choose(command, soundingWindow()));
    const std::vector<std::string> all = session_.boxTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }

  testing_support::ScriptedSession session_{{std::string(menuModeOption(MenuMode::Marine))}};
};

TEST_F(MarineFemFarData, RawFieldAmplitudesNeverLeaveTheSoundingDead) {
  import(testing_support::kRawFieldAmplitudes, kMarineFemBroadsideButton);
  ASSERT_EQ(sounding().DataType.view(), kMarineFEMBroadsideE);
  expectModelOnItsAxis("the starting model");

  // The fit drives the seabed to about 1e-20 ohm-m, far below the data's 1e-15 floor.
  EXPECT_TRUE(boxesOf(testing_support::kMultipleIterationsCommand).empty());
  ASSERT_TRUE(isTrue(sounding().ResponseValid));
  EXPECT_LT(sounding().PAR(1), 1e-15f);
  expectModelOnItsAxis("the fitted model");
  EXPECT_NE(fitShown().find("% RMS"), std::string::npos) << fitShown();
  EXPECT_FALSE(syntheticOutsideDataFrames(sounding(), shell().DataFrames)) << "the fitted curve is drawn";

  {
    DialogScript edit;
    edit.whileShown(kModelDialog).press(kDialogButtonOk);
    EXPECT_TRUE(boxesOf(kEditModel).empty());
    ASSERT_EQ(edit.shown().size(), 1u) << "Edit > Model opens its dialog";
    EXPECT_EQ(edit.shown()[0].dialog, kModelDialog);
  }
  {
    DialogScript typed;
    typed.whileShown(kModelDialog).cell(kModelGrid, 2, 1, "1").moveTo(kModelGrid, 2, 2).press(kDialogButtonOk);
    EXPECT_TRUE(boxesOf(kNewIsotropicModel).empty());
    ASSERT_EQ(typed.shown().size(), 1u);
  }
  ASSERT_EQ(sounding().NumLayers, 1);
  ASSERT_EQ(sounding().PAR(1), 1.0f);
  expectModelOnItsAxis("the typed model");

  // Forward: the response of 1 ohm-m is computed, drawn in the data's axes (its amplitudes, about
  // 0.1, lie eleven decades above the data; the axes the fitted curve widened reach 0.1, so it is
  // drawn there up to their top) and its RMS shown, and nothing is told.
  EXPECT_TRUE(boxesOf(testing_support::kForwardCommand).empty());
  ASSERT_TRUE(isTrue(sounding().ResponseValid));
  EXPECT_GT(sounding().MisfitPercent, 1e10f);
  std::string expected = fitStatusText(sounding().MisfitPercent);
  expected.erase(expected.find_last_not_of(' ') + 1);
  EXPECT_EQ(fitShown(), expected);
  EXPECT_NE(fitShown().find("E+"), std::string::npos) << fitShown();
  const PlotFrame& amplitudes = shell().DataFrames[0];
  int syntheticsOnTheAxis = 0;
  for (int i = 1; i <= sounding().NumPoints; ++i) {
    ASSERT_TRUE(std::isfinite(sounding().SVOLT(i, 1)) && sounding().SVOLT(i, 1) > 0.0f);
    if (onLogAxis(sounding().SVOLT(i, 1), amplitudes.YDecadeOrMinor, amplitudes.YDivisions)) ++syntheticsOnTheAxis;
    if (sounding().VOLTS(i, 1) > 1e-15f) {
      EXPECT_TRUE(onLogAxis(sounding().VOLTS(i, 1), amplitudes.YDecadeOrMinor, amplitudes.YDivisions))
          << "datum " << sounding().VOLTS(i, 1);
    }
  }
  EXPECT_GE(syntheticsOnTheAxis, sounding().NumPoints / 2);
  EXPECT_FALSE(syntheticOutsideDataFrames(sounding(), shell().DataFrames));
}

TEST_F(MarineFemFarData, OffsetsWithinHalfTheDipoleAreToldOncePerCommandWithTheirCountAndOffsets) {
  import(testing_support::kOffsetsNearTheSource, kMarineFemInlineButton);
  ASSERT_EQ(sounding().DataType.view(), kMarineFEMInlineE);
  ASSERT_EQ(sounding().DipoleLength, 1.0f);
  expectModelOnItsAxis("the starting model");
  const std::string note =
      "2 points (offsets 0.2 and 0.35 m) lie within half the source dipole's length (0.5 m) of the receiver and are "
      "not computed: the inline field is computed only at offsets beyond half the dipole. They take no part in the "
      "fit; the masks are unchanged, and the other offsets are computed.";
  for (const int command : {testing_support::kForwardCommand, testing_support::kMultipleIterationsCommand}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(boxesOf(command), std::vector<std::string>{note});
    ASSERT_TRUE(isTrue(sounding().ResponseValid));
    EXPECT_EQ(sounding().SVOLT(1, 1), kMissingValue);
    EXPECT_EQ(sounding().SVOLT(2, 1), kMissingValue);
    EXPECT_LT(sounding().SVOLT(3, 1), kMissingValue);
    EXPECT_NE(fitShown().find("% RMS"), std::string::npos) << "the fit of the one point computed";
    EXPECT_FALSE(isTrue(sounding().LMASK(1, 1)) || isTrue(sounding().LMASK(2, 1))) << "the masks as they were";
  }
}

}  // namespace far_data
}  // namespace
}  // namespace orva
