/*
 * Checks the state the program is in once start-up has returned: window rectangles derived from
 * the screen, defaults or stored values in the shared settings and state blocks, the root window's
 * menu, toolbar and status parts, and the palette. Apart from the geometry test, the tests build a
 * ScriptedSession, start it, and read the global blocks and the window table afterwards. Whatever
 * start-up is to read, such as a settings file or a database, has to be written between those two
 * steps.
 */
#include "shell/window_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;

TEST(StartingGeometry, IsFixedFractionsOfTheScreenRoundedHalfAwayFromZero) {
  const StartingGeometry g = startingGeometry(1366, 768);
  EXPECT_EQ(g.rootX, 683);
  EXPECT_EQ(g.rootY, 3);
  EXPECT_EQ(g.rootWidth, 615);  // 614.7
  EXPECT_EQ(g.rootHeight, 384);
  EXPECT_EQ(g.soundingX, 3);
  EXPECT_EQ(g.soundingY, 3);
  EXPECT_EQ(g.soundingWidth, 615);
  EXPECT_EQ(g.soundingHeight, 384);
  EXPECT_EQ(g.suiteWidth, 820);  // 819.6
  EXPECT_EQ(g.suiteHeight, 461);  // 460.8
  EXPECT_EQ(g.wellLogWidth, 820);
  EXPECT_EQ(g.wellLogHeight, 461);
  EXPECT_EQ(g.dialogX, 984);  // 983.52
  EXPECT_EQ(g.dialogY, -1);
  // An odd width puts half the screen at exactly 500.5; rounding halves to even would give 500
  // here.
  EXPECT_EQ(startingGeometry(1001, 801).rootX, 501) << "500.5 rounds away from zero";
}

TEST(StartUp, WithoutASettingsFileTheProgramStartsOnTheScreenDefaultsWithAnEmptySavedDatabase) {
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  // Qt's offscreen screen is 800 x 800 pixels.
  EXPECT_EQ(settings.WindowX, 400);
  EXPECT_EQ(settings.WindowY, 3);
  // At 800 pixels each way the shares come out whole: 0.45 x 800 = 360, 0.5 x 800 = 400, 0.6 x 800
  // = 480 and 0.72 x 800 = 576.
  EXPECT_EQ(settings.WindowW, 360);
  EXPECT_EQ(settings.WindowH, 400);
  EXPECT_EQ(state.SuiteW, 480);
  EXPECT_EQ(state.DialogX, 576);
  EXPECT_EQ(session.shell().Database.DatabaseName.str(), "New *");
  EXPECT_TRUE(session.shell().Database.Saved);
  EXPECT_EQ(state.OpenSounding, 0);
  EXPECT_EQ(state.OpenProfile, 0);
  EXPECT_EQ(session.shell().ProfilePosition, 0);
  EXPECT_TRUE(state.LateRhoa) << "neither apparent-resistivity view came from the settings";
  EXPECT_TRUE(state.LEQUIV);
  EXPECT_TRUE(state.LAYERED);
  ASSERT_TRUE(windowIsOpen(kRootWindow));
  EXPECT_EQ(windowSlot(kRootWindow).menuId, 30011);
  EXPECT_EQ(windowSlot(kRootWindow).toolbarIds[0], 30107);
  EXPECT_EQ(windowSlot(kRootWindow).partCount, 5);
  EXPECT_FALSE(session.ended());
}

TEST(StartUp, ADatabaseWithNothingOpenIsDrawnOnTheMapOnce) {
  ScriptedSession session({"SURVEY.OVP"});
  testing_support::writeFixtureDatabase("SURVEY", 0, 0);
  // The recorder must exist before StartUp() draws. The whole list of texts is compared, so a
  // second drawing of the map would add an entry and fail.
  testing_support::RecordingDevices devices;
  ASSERT_TRUE(session.shell().StartUp());
  std::vector<std::string> texts;
  for (const auto& text : devices.screen.withOpcode(kOpText)) texts.emplace_back(text.params.text.trimmed());
  // The map's title, the database's name: once.
  EXPECT_EQ(texts, (std::vector<std::string>{"SURVEY"}));
  EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [SURVEY]");
}

TEST(StartUp, AStoredWindowStateOtherThanNormalOrMaximisedOpensTheRootWindowNormal) {
  for (const int stored : {0, 3}) {
    SCOPED_TRACE(stored);
    ScriptedSession session;
    SettingsCommon settings;
    settings.WindowState = stored;
    // Differs from the default of the offscreen screen, which shows that the stored settings were
    // read and that the normal state is not just the default.
    settings.WindowX = 50;
    session.writeSettings(settings, StateCommon{});
    ASSERT_TRUE(session.start());
    EXPECT_EQ(settingsCommon().WindowX, 50) << "the stored geometry replaced the default";
    EXPECT_EQ(settingsCommon().WindowState, kWindowStateNormal);
    EXPECT_EQ(windowSlot(kRootWindow).native->state(), kWindowStateNormal);
  }
}

TEST(StartUp, AnApparentResistivitySwitchFromTheSettingsStaysAsItIs) {
  ScriptedSession session;
  StateCommon state;
  state.LEarlyRhoa = true;
  session.writeSettings(SettingsCommon{}, state);
  ASSERT_TRUE(session.start());
  EXPECT_TRUE(stateCommon().LEarlyRhoa);
  EXPECT_FALSE(stateCommon().LateRhoa);
}

TEST(StartUp, ThePaletteAboveSixteenRunsThroughTheHuesAtFullSaturation) {
  // The reference for entries 0 to 15, copied before the session starts because start-up writes
  // the same global tables.
  YYPaletteInit();
  const PaletteTables defaults = paletteTables();
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  const auto& palette = paletteTables().Palette;
  for (int entry = 0; entry < 16; ++entry) EXPECT_EQ(palette[entry], defaults.Palette[entry]) << entry;
  for (int entry = 16; entry <= 255; ++entry) {
    // The hue is the entry plus 104, so entries 16 to 255 run from 120 to 359 without wrapping
    // round.
    EXPECT_EQ(palette[entry], IGrColourFromHLS(entry + 104, 50, 100)) << entry;
  }
}

}  // namespace
}  // namespace orva
