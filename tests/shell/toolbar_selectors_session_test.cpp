// The toolbar selectors and the profile window of the program, on the example database: the
// selector that start-up shows for its open profile, the one after the profile window's close box,
// and the one of a database that opens with a sounding and no profile; the profile window's menu,
// toolbar and status bar. Read back from the real windows and combo boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/profile_file.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialog_table.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;

// The entries of a shown selector's combo box, without their trailing blanks, and the chosen one.
struct SelectorList {
  std::vector<std::string> entries;
  int chosen = 0;  // 1 the first
};

SelectorList listOf(int selector, int field) {
  SelectorList list;
  list.entries = testing_support::comboEntries(selector, field);
  const LoadedDialog* dialog = loadedDialog(selector);
  if (dialog != nullptr) list.chosen = dialog->native->selection(dialog->native->fieldIndex(field)) + 1;
  return list;
}

const std::vector<std::string> kExampleSoundings = {"no sounding selected", "Mawlamyine 1", "Mawlamyine 2",
                                                    "Aung San", "MET1", "MET5", "MET10", "MET20"};


TEST(ToolbarSelectorsSession, TheExampleDatabaseOpensWithTheProfileSelectorAndItsClosedProfileLeavesBothLists) {
  const std::filesystem::path example = testing_support::exampleDatabaseFile();
  ScriptedSession session({"EXAMPLES.OVP"});
  std::filesystem::copy_file(example, session.folder() / "EXAMPLES.OVP");
  // A root window wide enough for its toolbar's buttons and both lists.
  SettingsCommon settings;
  settings.WindowW = 780;
  session.writeSettings(settings, StateCommon{});
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  const int profileWindow = stateCommon().ProfileWindow;
  ASSERT_GE(profileWindow, 1);

  EXPECT_EQ(shell.SoundingSelectorId, kProfileSelector);
  EXPECT_TRUE(loadedDialog(kProfileSelector)->native->isShown());
  const SelectorList profiles = listOf(kProfileSelector, kProfileListField);
  EXPECT_EQ(profiles.entries, (std::vector<std::string>{"no profile selected", "Metzabok", "Myanmar"}));
  EXPECT_EQ(profiles.chosen, 2);

  // The TEM profile's window.
  const WindowSlot& slot = windowSlot(profileWindow);
  EXPECT_EQ(slot.menuId, 30043);
  EXPECT_EQ(slot.toolbarIds[0], 30115);
  EXPECT_EQ(slot.native->statusEdges().size(), 4u);
  EXPECT_EQ(slot.native->title(), "Profile: [Metzabok]") << "the caption of the window's first drawing";

  session.closeBox(profileWindow);
  EXPECT_FALSE(windowIsOpen(profileWindow));
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_EQ(shell.SoundingSelectorId, kSoundingProfileSelector);
  EXPECT_FALSE(loadedDialog(kProfileSelector)->native->isShown());
  EXPECT_TRUE(loadedDialog(kSoundingProfileSelector)->native->isShown());
  const SelectorList soundings = listOf(kSoundingProfileSelector, kSoundingListField);
  EXPECT_EQ(soundings.entries, kExampleSoundings);
  EXPECT_EQ(soundings.chosen, 1);
  const SelectorList both = listOf(kSoundingProfileSelector, kProfileListField);
  EXPECT_EQ(both.entries, (std::vector<std::string>{"no profile selected", "Metzabok", "Myanmar"}));
  EXPECT_EQ(both.chosen, 1);
  EXPECT_TRUE(windowSlot(kRootWindow).menu->state(40261)->enabled) << "Sort Soundings, with nothing open";
  EXPECT_TRUE(session.boxTexts().empty());
}

TEST(ToolbarSelectorsSession, ADatabaseThatOpensWithASoundingAndNoProfileShowsTheSoundingSelector) {
  // The example database, to be saved with MET1 open and no profile open in the session's folder.
  SoundingDatabase database;
  PlotFrame mapFrame;
  bool cancel = true;
  ASSERT_EQ(allocateProfileStorage(database), 0);
  testing_support::loadExampleDatabase(database, mapFrame, cancel);
  ASSERT_FALSE(cancel);
  ScriptedSession session({"ONEOPEN.OVP"});
  stateCommon().OpenProfile = 0;
  stateCommon().OpenSounding = 4;
  database.DatabaseName.assign("ONEOPEN");
  database.FileFolder = session.folder().string();
  InversionControls controls;
  WindowlessView view;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
  ASSERT_FALSE(cancel);
  ASSERT_TRUE(std::filesystem::exists(session.folder() / "ONEOPEN.OVP"));
  stateCommon() = StateCommon{};
  ASSERT_TRUE(session.start());
  EXPECT_EQ(session.shell().SoundingSelectorId, kSoundingSelector);
  const SelectorList soundings = listOf(kSoundingSelector, kSoundingListField);
  EXPECT_EQ(soundings.entries, kExampleSoundings);
  EXPECT_EQ(soundings.chosen, 5) << "MET1, the fourth sounding";
  EXPECT_GE(stateCommon().SoundingWindow, 1);
  EXPECT_EQ(windowSlot(stateCommon().SoundingWindow).menuId, 30026) << "MET1's land TEM menu";
  EXPECT_FALSE(windowSlot(kRootWindow).menu->state(40261)->enabled) << "Sort Soundings, with a sounding open";
}

}  // namespace
}  // namespace orva
