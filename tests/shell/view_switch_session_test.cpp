// The View menus' switches in a scripted session on the example database, each chosen through the
// window's own menu: the couplings of the grid switches, Model on Data on a DC and on a TEM
// sounding, the time-domain views on MET1, Depth in Feet on a sounding in feet and under a model on
// the data plot (which stays in the unit of the data's axis), and the switches that hold with no
// window open to show them.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "platform/qt/native_menu.h"
#include "shell/shell.h"
#include "tests/support/recording_device.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

bool checked(int window, int command) {
  const auto state = windowSlot(window).menu->state(command);
  return state.has_value() && state->checked;
}

class ViewSwitchSession : public ::testing::Test {
 protected:
  void start(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(sounding(), 0);
  }
  int sounding() const { return stateCommon().SoundingWindow; }
  Shell& shell() { return session_->shell(); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ViewSwitchSession, MapGridsTurnOnAndOffTogetherAndTheirCheckMarksFollow) {
  start(1);
  StateCommon& state = stateCommon();
  ASSERT_FALSE(state.LGRIDJMP);
  ASSERT_TRUE(session_->choose(40102, kRootWindow));  // Minor on Map
  EXPECT_TRUE(state.LGRIDNMP);
  EXPECT_TRUE(state.LGRIDJMP) << "the minor grid brings the major one";
  EXPECT_TRUE(checked(kRootWindow, 40101));
  EXPECT_TRUE(checked(kRootWindow, 40102));
  ASSERT_TRUE(session_->choose(40101, kRootWindow));  // Major on Map off
  EXPECT_FALSE(state.LGRIDJMP);
  EXPECT_FALSE(state.LGRIDNMP) << "no minor grid without the major one";
  EXPECT_FALSE(checked(kRootWindow, 40101));
  EXPECT_FALSE(checked(kRootWindow, 40102));
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewSwitchSession, TheModelMajorGridLeavesTheMinorAloneButTheDataMajorGridTakesItAlong) {
  start(1);
  StateCommon& state = stateCommon();
  ASSERT_TRUE(session_->choose(40100, sounding()));  // Minor on Model
  EXPECT_TRUE(state.LGRIDNM);
  EXPECT_TRUE(state.LGRIDJM);
  ASSERT_TRUE(session_->choose(40099, sounding()));  // Major on Model off
  EXPECT_FALSE(state.LGRIDJM);
  EXPECT_TRUE(state.LGRIDNM) << "no rule ties the model grids";

  ASSERT_TRUE(session_->choose(40096, sounding()));  // Minor on Data
  EXPECT_TRUE(state.LGRIDND && state.LGRIDJD);
  EXPECT_TRUE(checked(sounding(), 40056));
  ASSERT_TRUE(session_->choose(40056, sounding()));  // Major on Data off
  EXPECT_FALSE(state.LGRIDJD);
  EXPECT_FALSE(state.LGRIDND) << "the check routine clears the minor data grid";
  EXPECT_FALSE(checked(sounding(), 40096));
}

TEST_F(ViewSwitchSession, ModelOnDataLaysOutTheDcDataPlotAfreshAndClearsTheLinearDepthAxis) {
  start(1);  // Mawlamyine 1, a Schlumberger sounding
  StateCommon& state = stateCommon();
  state.LINEARMOD = true;
  const PlotFrame before = shell().DataFrames[0];
  ASSERT_TRUE(session_->choose(40042, sounding()));
  EXPECT_TRUE(state.LMODONDAT);
  EXPECT_FALSE(state.LINEARMOD) << "the model on the data plot has a logarithmic depth axis";
  EXPECT_TRUE(checked(sounding(), 40042));
  EXPECT_NE(shell().DataFrames[0].XInchesPerUnit * static_cast<float>(shell().DataFrames[0].XDivisions),
            before.XInchesPerUnit * static_cast<float>(before.XDivisions))
      << "the data frame laid out afresh for the model";
  ASSERT_TRUE(session_->choose(40042, sounding()));
  EXPECT_FALSE(state.LMODONDAT);
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewSwitchSession, ModelOnDataIsRefusedForACoincidentLoopSoundingAndForcedOff) {
  start(4);  // MET1, coincident loop TEM
  ASSERT_EQ(shell().WorkSounding.DataType.view(), kCoincidentLoopTEM);
  stateCommon().LMODONDAT = true;
  session_->command(40042, sounding());
  EXPECT_FALSE(stateCommon().LMODONDAT) << "forced off";
  ASSERT_EQ(session_->boxTexts().size(), 1u);
  EXPECT_NE(session_->boxTexts()[0].find("Model cannot be displayed on data display for Coincident Loop TEM"),
            std::string::npos)
      << session_->boxTexts()[0];
}

TEST_F(ViewSwitchSession, VoltageEarlyAndLateTimeSwitchTheMet1PlotAsTheirRulesSay) {
  start(4);
  StateCommon& state = stateCommon();
  ASSERT_TRUE(session_->choose(40072, sounding()));  // Linear Time Scale brings the voltage view
  EXPECT_TRUE(state.LinearTimeScale);
  EXPECT_TRUE(state.RawDataPlot);
  EXPECT_TRUE(checked(sounding(), 40071));
  ASSERT_TRUE(session_->choose(40071, sounding()));  // Voltage off
  EXPECT_FALSE(state.RawDataPlot);
  EXPECT_FALSE(state.LinearTimeScale);
  EXPECT_TRUE(state.LateRhoa);
  EXPECT_FALSE(checked(sounding(), 40071));
  session_->command(40229, sounding());  // Late Time off: early time on
  EXPECT_FALSE(state.LateRhoa);
  EXPECT_TRUE(state.LEarlyRhoa);
  session_->command(40228, sounding());  // Early Time off: late time back
  EXPECT_FALSE(state.LEarlyRhoa);
  EXPECT_TRUE(state.LateRhoa);
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewSwitchSession, DepthInFeetStaysOffForASoundingInFeetAndToggledOtherwise) {
  start(1);
  session_->command(40215, sounding());
  EXPECT_TRUE(stateCommon().LDInFeet);
  session_->command(40215, sounding());
  EXPECT_FALSE(stateCommon().LDInFeet);
  shell().WorkSounding.LengthUnit = Text10("(feet)");
  for (int k = 0; k < 2; ++k) {
    session_->command(40215, sounding());
    EXPECT_FALSE(stateCommon().LDInFeet) << k;
  }
}

// The layered model's strokes (its pen) drawn in the window, in device units (the window's pixels).
std::vector<std::array<float, 4>> layeredModelStrokes(const testing_support::RecordingDevice& screen, int window) {
  std::vector<std::array<float, 4>> strokes;
  for (const testing_support::RecordedCommand& c : screen.withOpcode(kOpLine)) {
    if (c.destNumber == window && c.curIndex == settingsCommon().KBEST) {
      strokes.push_back({c.params.x[0], c.params.y[0], c.params.x[1], c.params.y[1]});
    }
  }
  return strokes;
}

// The characters drawn in the window, in the order drawn, blanks left out (a text may come in pieces).
std::string charactersIn(const testing_support::RecordingDevice& screen, int window) {
  std::string drawn;
  for (const testing_support::RecordedCommand& c : screen.withOpcode(kOpText)) {
    if (c.destNumber == window) drawn += c.params.text.view().substr(0, static_cast<std::size_t>(std::max(c.params.ix[0], 0)));
  }
  std::erase(drawn, ' ');
  return drawn;
}

TEST_F(ViewSwitchSession, DepthInFeetLeavesAModelOnTheDataPlotOnTheDataAxisInMetres) {
  start(1);  // Mawlamyine 1: spacings and the model's depths in metres
  ASSERT_FALSE(lengthUnitIsFeet(shell().WorkSounding.LengthUnit.view()));
  testing_support::RecordingDevices devices;
  ASSERT_TRUE(session_->choose(40042, sounding()));  // Model on Data
  ASSERT_TRUE(stateCommon().LMODONDAT);
  const std::vector<std::array<float, 4>> inMetres = layeredModelStrokes(devices.screen, sounding());
  ASSERT_FALSE(inMetres.empty());

  devices.clear();
  ASSERT_TRUE(session_->choose(40215, sounding()));  // Depth in Feet
  ASSERT_TRUE(stateCommon().LDInFeet);
  EXPECT_NE(charactersIn(devices.screen, sounding()).find("Spacing(m)"), std::string::npos)
      << "the data's axis stays in metres";
  // The model is drawn as before, on the spacings' metres, not stretched by 1 / 0.3048.
  const std::vector<std::array<float, 4>> inFeet = layeredModelStrokes(devices.screen, sounding());
  ASSERT_EQ(inFeet.size(), inMetres.size());
  for (std::size_t k = 0; k < inFeet.size(); ++k) {
    for (std::size_t e = 0; e < 4; ++e) EXPECT_NEAR(inFeet[k][e], inMetres[k][e], 0.5f) << k << " " << e;
  }
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewSwitchSession, ProfileLineColorsAndTheMapSelectionsToggleWithoutTheirWindows) {
  start(1);
  session_->closeBox(stateCommon().ProfileWindow);
  ASSERT_LE(stateCommon().ProfileWindow, 0);
  session_->command(40172, kRootWindow);
  EXPECT_TRUE(stateCommon().LINECOLORS);
  ASSERT_TRUE(session_->choose(40212, kRootWindow));
  EXPECT_FALSE(stateCommon().SelectSoundings);
  ASSERT_TRUE(session_->choose(40211, kRootWindow));
  EXPECT_FALSE(stateCommon().SelectProfiles);
  const bool shown = settingsCommon().LVSource;
  shell().Database.Saved = true;
  ASSERT_TRUE(session_->choose(40216, kRootWindow));
  EXPECT_NE(settingsCommon().LVSource, shown);
  EXPECT_FALSE(shell().Database.Saved) << "the map frame is stored with the database";
}

}  // namespace
}  // namespace orva
