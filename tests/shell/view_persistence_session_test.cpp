// The View switches kept in the [Flags] section of the settings file, shown by a second start of
// the program in the same folder: switched through the windows' menus, the program left by File >
// Exit, started again; the persisted switches come back as they were left and the others at their
// start values.

#include <gtest/gtest.h>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"

#include <string>

namespace orva {
namespace {

constexpr int kPersistenceFileExit = 40009;

TEST(ViewSwitchPersistence, PersistedSwitchesComeBackAtTheNextStartAndTheOthersAtTheirStartValues) {
  auto session = testing_support::startExampleSession(1);  // Mawlamyine 1
  ASSERT_NE(session, nullptr);
  StateCommon& state = stateCommon();
  const int sounding = state.SoundingWindow;
  ASSERT_GT(sounding, 0);
  // Persisted: the smooth model, the linear depth axis, the data and map grids, data as lines, the
  // layered model off.
  for (const int command : {40019, 40098, 40056, 40150, 40026}) {
    EXPECT_TRUE(session->choose(command, sounding)) << command;
  }
  EXPECT_TRUE(session->choose(40101, kRootWindow));
  // Not persisted: the map's station pick, the linear data axis, the labels.
  EXPECT_TRUE(session->choose(40212, kRootWindow));
  session->command(40182, sounding);
  session->command(40245, sounding);
  ASSERT_TRUE(state.LSMOOTH && state.LINEARMOD && state.LGRIDJD && state.LGRIDJMP && state.LDATALINE);
  ASSERT_FALSE(state.LAYERED || state.SelectSoundings);
  ASSERT_TRUE(state.LinearDataAxis && state.LabelsShown);
  session->dialogs.next().press(testing_support::kNo);  // should the sounding be offered for storing
  ASSERT_TRUE(session->choose(kPersistenceFileExit, kRootWindow));
  ASSERT_TRUE(session->ended());
  const std::string written = testing_support::fileContent(session->settingsFile());
  for (const char* key : {"LSMOOTH=", "LINEARMOD=", "LGRIDJD=", "LGRIDJMP=", "LDATALINE=", "LAYERED="}) {
    EXPECT_NE(written.find(key), std::string::npos) << key;
  }

  ASSERT_TRUE(session->restart());
  const StateCommon& again = stateCommon();
  EXPECT_TRUE(again.LSMOOTH);
  EXPECT_TRUE(again.LINEARMOD);
  EXPECT_TRUE(again.LGRIDJD);
  EXPECT_TRUE(again.LGRIDJMP);
  EXPECT_TRUE(again.LDATALINE);
  EXPECT_FALSE(again.LAYERED);
  EXPECT_FALSE(again.LGRIDND) << "never switched on";
  EXPECT_TRUE(again.SelectSoundings) << "not persisted: its start value";
  EXPECT_FALSE(again.LinearDataAxis);
  EXPECT_FALSE(again.LabelsShown);
}

}  // namespace
}  // namespace orva
