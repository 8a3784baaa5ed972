// View > System Response, Colors, Labels and Change Contour Parameters in a scripted session on the
// example database, chosen through the windows' own menus: the system-response window opened on a
// response (the joint marine response drawing its second curve) or refused without one, and closed
// by its OK item; the plot colours' dialog followed by a redraw whatever its answer; Labels
// drawing every open window again.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/destination.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kSystemResponse = 40187;
constexpr int kColors = 40214;
constexpr int kLabels = 40245;
constexpr int kContourParameters = 40183;
constexpr int kOkOfAuxiliaryWindows = 40075;
constexpr int kPlotColorsDialog = 253;
constexpr int kBestFitColourBox = 1495;
constexpr int kContourParametersDialog = 241;

// A response of ten samples decaying over 0.1 .. 1 ms (scaled by `gain`).
void giveSystemResponse(RecordArray<float>& times, RecordArray<float>& values, int& count, float gain) {
  count = 10;
  times.allocate(count);
  values.allocate(count);
  for (int i = 1; i <= count; ++i) {
    times(i) = 0.1f * static_cast<float>(i);
    values(i) = gain * (1.0f - 0.09f * static_cast<float>(i));
  }
}

// The window's image covered with one colour, as if something else had been drawn there.
void scribble(int window) {
  WindowChoose(window);
  IGrClearToColour(0, 0, kAbsent, kAbsent, 12);
}

std::size_t distinctPixels(const std::vector<int>& image) {
  std::vector<int> sorted = image;
  std::sort(sorted.begin(), sorted.end());
  return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

class ViewWindowSession : public ::testing::Test {
 protected:
  void start(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
  }
  int sounding() const { return stateCommon().SoundingWindow; }
  Shell& shell() { return session_->shell(); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ViewWindowSession, SystemResponseIsRefusedForASoundingWithoutOne) {
  start(4);  // MET1, coincident loop TEM
  ASSERT_EQ(shell().WorkSounding.NumSystem, 0);
  ASSERT_TRUE(session_->choose(kSystemResponse, sounding()));
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"System Response not available."});
  EXPECT_LE(stateCommon().SystemWindow, 0) << "no window opens";
}

TEST_F(ViewWindowSession, SystemResponseOpensItsWindowWithTheCurveAndItsOkClosesIt) {
  start(4);
  SoundingRecord& s = shell().WorkSounding;
  giveSystemResponse(s.TSYSTEM, s.SYSTEM, s.NumSystem, 1.0f);
  ASSERT_TRUE(session_->choose(kSystemResponse, sounding()));
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
  const int window = stateCommon().SystemWindow;
  ASSERT_GT(window, 0);
  EXPECT_GT(shell().SystemFrame.XDivisions, 0) << "the axes fitted to the response";
  const std::vector<int> single = testing_support::windowImage(window);
  EXPECT_GE(distinctPixels(single), 3u) << "axes and curve on the white plot";

  // The joint marine response draws its H response beside it, on the same axes.
  s.DataType = kMarineTEMEHData;
  giveSystemResponse(s.TSYSTEMH, s.SYSTEMH, s.NumSystemH, 0.5f);
  session_->command(kSystemResponse, sounding());
  EXPECT_EQ(stateCommon().SystemWindow, window) << "the open window is used again";
  EXPECT_NE(testing_support::windowImage(window), single) << "the second curve";

  ASSERT_TRUE(session_->choose(kOkOfAuxiliaryWindows, window));  // OK of the window's menu
  EXPECT_LE(stateCommon().SystemWindow, 0);
  EXPECT_GT(sounding(), 0) << "only the system-response window closed";
}

TEST_F(ViewWindowSession, ColorsStoresThePensChosenAndRedrawsTheWindowWhateverTheAnswer) {
  start(1);  // Mawlamyine 1, its fitted curve drawn in the best-fit pen
  SettingsCommon& settings = settingsCommon();
  const std::vector<int> before = testing_support::windowImage(sounding());
  const int best = settings.KBEST;
  const int other = best == 12 ? 4 : 12;
  session_->dialogs.next().choose(kBestFitColourBox, other).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kColors, sounding()));
  ASSERT_EQ(session_->dialogsShown(), std::vector<int>{kPlotColorsDialog});
  EXPECT_EQ(settings.KBEST, other);
  const std::vector<int> recoloured = testing_support::windowImage(sounding());
  EXPECT_NE(recoloured, before) << "the curve in its new colour";

  // Cancelled, the window is drawn again all the same.
  scribble(sounding());
  session_->dialogs.next().press(kDialogButtonCancel);
  ASSERT_TRUE(session_->choose(kColors, sounding()));
  EXPECT_EQ(settings.KBEST, other);
  EXPECT_EQ(testing_support::windowImage(sounding()), recoloured);

  // The map and the profile window the same way.
  for (const int window : {kRootWindow, stateCommon().ProfileWindow}) {
    SCOPED_TRACE(window);
    ASSERT_GE(window, 0);
    session_->expose(window);
    const std::vector<int> drawn = testing_support::windowImage(window);
    scribble(window);
    session_->dialogs.next().press(kDialogButtonCancel);
    ASSERT_TRUE(session_->choose(kColors, window));
    EXPECT_EQ(testing_support::windowImage(window), drawn);
  }
}

TEST_F(ViewWindowSession, LabelsDrawsEveryOpenWindowAgain) {
  start(1);
  const std::vector<int> windows = {kRootWindow, sounding(), stateCommon().ProfileWindow};
  std::vector<std::vector<int>> drawn;
  for (const int window : windows) {
    session_->expose(window);
    drawn.push_back(testing_support::windowImage(window));
    scribble(window);
  }
  session_->command(kLabels, sounding());
  EXPECT_TRUE(stateCommon().LabelsShown);
  for (std::size_t k = 0; k < windows.size(); ++k) {
    EXPECT_EQ(testing_support::windowImage(windows[k]), drawn[k]) << "window " << windows[k];
  }
  session_->command(kLabels, kRootWindow);
  EXPECT_FALSE(stateCommon().LabelsShown);
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewWindowSession, ContourParametersAreAskedOnlyFromTheModelSuiteWindow) {
  start(4);
  session_->command(kContourParameters, sounding());
  EXPECT_TRUE(session_->dialogsShown().empty()) << "not from the sounding window";
  SettingsCommon& settings = settingsCommon();
  int suite = -1;
  WindowDescription description;
  OpenSuiteWindow(suite, description, settings.SuiteX, settings.SuiteY, stateCommon().SuiteW, stateCommon().SuiteH,
                  settings.SuiteState);
  ASSERT_GT(suite, 0);
  // A mark in the window: the redraw clears it.
  WindowChoose(suite);
  IGrClearToColour(0, 0, kAbsent, kAbsent, 4);
  const std::vector<int> marked = testing_support::windowImage(suite);
  session_->dialogs.next().press(kDialogButtonCancel);
  session_->command(kContourParameters, suite);
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kContourParametersDialog});
  EXPECT_NE(testing_support::windowImage(suite), marked) << "the suite drawn again";
  ASSERT_TRUE(session_->choose(kOkOfAuxiliaryWindows, suite));
  EXPECT_LE(stateCommon().SuiteWindow, 0);
  EXPECT_TRUE(session_->boxTexts().empty());
}

}  // namespace
}  // namespace orva
