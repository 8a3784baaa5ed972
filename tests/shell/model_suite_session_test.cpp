// Calculate > Model Suite through the sounding window's own menu on the example database: the
// wizard's pages answered by script on MET1 (a coincident loop), the suite computed and its window opened,
// and the settings chosen found again by a second start of the program; a DC sounding shows no page.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "platform/qt/native_menu.h"
#include "suite/suite_state.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kModelSuite = 40151;
using testing_support::kFileExit;
using testing_support::kMawlamyine1;
using testing_support::kMet1;
constexpr int kNext = 1355;
constexpr int kGrid = 1364;

// A session on a copy of the example database whose settings file holds the given suite settings,
// the sounding at the position in the sounding window.
std::unique_ptr<testing_support::ScriptedSession> sessionWith(const SettingsCommon& settings, int position) {
  const std::filesystem::path examples = testing_support::exampleDatabaseFile();
  auto session = std::make_unique<testing_support::ScriptedSession>(std::vector<std::string>{"EXAMPLES.OVP"});
  std::filesystem::copy_file(examples, session->folder() / "EXAMPLES.OVP");
  session->writeSettings(settings, StateCommon{});
  if (!session->start()) return nullptr;
  stateCommon().OpenSounding = position;
  session->shell().ShowDatabaseSounding(true, true);
  session->shell().HandleWaitingMessages();
  return session;
}

TEST(ModelSuiteSession, OnMet1TheWizardRunsFromTheMenuAndItsSettingsSurviveASecondStart) {
  SettingsCommon stored;
  stored.ISuiteType = 7;  // "Receiver X-Position": not for a coincident loop
  stored.NSuite = 3;
  std::string settingsText;
  {
    auto session = sessionWith(stored, kMet1);
    ASSERT_NE(session, nullptr);
    const int window = stateCommon().SoundingWindow;
    ASSERT_GT(window, 0);
    const SoundingRecord met1 = session->shell().WorkSounding;
    ASSERT_GE(met1.NumLayers, 2);
    DialogScript& script = session->dialogs;
    script.whileShown(234).press(1573).press(kNext);
    // The depth of layer 1 varies: the base model holds depths, read from the depth column that
    // followed the thickness typed.
    script.whileShown(207).type(1368, "1").moveTo(kGrid, 3, 1).cell(kGrid, 3, 1, "0.5").moveTo(kGrid, 2, 1).press(kNext);
    script.whileShown(209)
        .cell(1006, 2, 1, "0.2")
        .cell(1006, 2, 2, "0.3")
        .cell(1006, 2, 3, "0.4")
        .moveTo(1006, 2, 1)
        .press(kNext);
    script.whileShown(139).press(1359).type(1361, "25").press(kNext);
    ASSERT_TRUE(session->choose(kModelSuite, window)) << "Calculate > Model Suite in MET1's menu";
    ASSERT_GE(script.shown().size(), 4u);
    const DialogScript::Shown& parameters = script.shown()[0];
    EXPECT_EQ(parameters.dialog, 234);
    EXPECT_EQ(parameters.checks.at(1571), 1) << "a stored 7 is shown as 1";
    EXPECT_FALSE(parameters.enabled.at(1577));
    EXPECT_FALSE(parameters.enabled.at(1578));
    EXPECT_EQ(script.shown()[1].caption, "Base Resistivity Model");
    EXPECT_TRUE(session->boxTexts().empty());
    EXPECT_EQ(suiteState().computedMembers, 3);
    EXPECT_GT(stateCommon().SuiteWindow, 0) << "the suite window is open";
    // MET1's fitted model, as the grid showed it, with the first boundary typed (a depth now).
    const SoundingRecord& base = suiteState().SuiteBase;
    EXPECT_TRUE(isTrue(base.UseDepths));
    ASSERT_EQ(base.NumLayers, met1.NumLayers);
    for (int i = 1; i <= met1.NumLayers; ++i) EXPECT_FLOAT_EQ(base.PAR(i), met1.PAR(i)) << "layer " << i;
    EXPECT_FLOAT_EQ(base.PAR(met1.NumLayers + 1), 0.5f);
    EXPECT_EQ(session->shell().WorkSounding.NumParams, met1.NumParams) << "the open sounding is not changed";
    session->command(kFileExit, 0);
    ASSERT_TRUE(session->ended());
    settingsText = testing_support::fileContent(session->settingsFile());
  }
  EXPECT_NE(settingsText.find("ISuiteType=    3"), std::string::npos) << settingsText;
  // A second start reads them back.
  auto second = std::make_unique<testing_support::ScriptedSession>();
  std::filesystem::create_directories(second->settingsFile().parent_path());
  testing_support::writeWholeFile(second->settingsFile(), settingsText);
  ASSERT_TRUE(second->start());
  const SettingsCommon& settings = settingsCommon();
  EXPECT_EQ(settings.ISuiteType, kVaryLayerDepth);
  EXPECT_EQ(settings.ILayer, 1);
  EXPECT_EQ(settings.NSuite, 3);
  EXPECT_FLOAT_EQ(settings.VParam[0], 0.2f);
  EXPECT_FLOAT_EQ(settings.VParam[2], 0.4f);
  EXPECT_EQ(settings.IAbscissa, 2);
  EXPECT_EQ(settings.NAbscissa, 25);
}

// A thickness typed into the base model's grid and not left is taken, with the depths that follow
// from it, before Next reads the grid: the base model's depths are the depth column's.
TEST(ModelSuiteSession, AThicknessTypedAndNotLeftGivesTheBaseModelItsDepths) {
  SettingsCommon stored;
  stored.ISuiteType = kVaryLayerDepth;
  stored.NSuite = 3;
  auto session = sessionWith(stored, kMet1);
  ASSERT_NE(session, nullptr);
  const SoundingRecord met1 = session->shell().WorkSounding;
  ASSERT_EQ(met1.NumLayers, 3);
  DialogScript& script = session->dialogs;
  script.whileShown(234).press(kNext);
  script.whileShown(207).type(1368, "1").cell(kGrid, 3, 1, "20").press(kNext);
  script.whileShown(209).cell(1006, 2, 1, "10").cell(1006, 2, 2, "20").cell(1006, 2, 3, "30").press(kNext);
  script.whileShown(139).press(1359).type(1361, "25").press(kNext);
  ASSERT_TRUE(session->choose(kModelSuite, stateCommon().SoundingWindow));
  EXPECT_TRUE(session->boxTexts().empty());
  const SoundingRecord& base = suiteState().SuiteBase;
  ASSERT_TRUE(isTrue(base.UseDepths));
  ASSERT_EQ(base.NumLayers, 3);
  EXPECT_FLOAT_EQ(base.PAR(4), 20.0f) << "layer 1's depth: the thickness typed";
  EXPECT_FLOAT_EQ(base.PAR(5), 20.0f + met1.PAR(5)) << "layer 2's depth follows";
  session->command(kFileExit, 0);
  EXPECT_TRUE(session->ended());
}

bool modelSuiteItemEnabled() {
  const auto item = windowSlot(stateCommon().SoundingWindow).menu->state(kModelSuite);
  return item.has_value() && item->enabled;
}

TEST(ModelSuiteSession, ADcSoundingsModelSuiteItemIsGreyedAndShowsNoPage) {
  auto session = sessionWith(SettingsCommon{}, kMawlamyine1);
  ASSERT_NE(session, nullptr);
  const int window = stateCommon().SoundingWindow;
  EXPECT_FALSE(modelSuiteItemEnabled()) << "no suite is made for a Schlumberger sounding";
  session->command(kModelSuite, window);
  EXPECT_TRUE(session->dialogs.shown().empty());
  EXPECT_TRUE(session->boxTexts().empty());
  EXPECT_FALSE(session->shell().Cancelled);

  // The TEM sounding MET1 shown next: the item is offered again.
  stateCommon().OpenSounding = kMet1;
  session->shell().ShowDatabaseSounding(true, true);
  session->shell().HandleWaitingMessages();
  EXPECT_TRUE(modelSuiteItemEnabled());
}

}  // namespace
}  // namespace orva
