// The toolbar selectors of the root window: which one shows for the open sounding and profile,
// their lists and chosen entries read back from the real combo boxes, their place in the toolbar,
// the message kinds switched off while they are filled and on again on every way out (an empty
// database among them), names with control and Windows-1252 characters, and the profile window's.

#include "plots/windows/toolbar_selectors.h"

#include "tests/plots/windows/window_fixture.h"
#include "toolkit/core/event_poll.h"
#include "data/profiles.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::ProgramWindowsTest;

// The message kinds as the toolkit numbers them. They are passed to WEventEnable and
// YYEventEnableGet and compared with the kind that WEventPoll returns, so they must match the
// toolkit's values.
constexpr int kFieldChange = 10;
constexpr int kResize = 8;
constexpr int kExpose = 7;

// Supplies a database that tests fill by name lists, and helpers that read the real combo boxes
// back. The selectors are loaded but not yet shown; FillSoundingSelector picks one of them.
class ToolbarSelectorsTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    // The dialogs must be loaded before a fill, since a selector that is not loaded cannot be
    // shown. The profile storage comes next so that addProfiles and Profiles(1) have somewhere to
    // write.
    for (const int selector : {kSoundingSelector, kProfileSelector, kSoundingProfileSelector}) WDialogLoad(selector);
    ASSERT_EQ(allocateProfileStorage(database), 0);
  }

  // Allocates the names afresh for the new count, so a second call replaces the list. Database
  // entries are numbered from 1 and the vector from 0, hence k - 1.
  void addSoundings(const std::vector<std::string>& names) {
    database.NumSoundings = static_cast<int>(names.size());
    database.SoundingNames.allocate(database.NumSoundings);
    for (int k = 1; k <= database.NumSoundings; ++k) database.SoundingNames(k).assign(names[k - 1]);
  }
  // Unlike addSoundings this allocates nothing: the names go into the storage made in SetUp, so
  // the list has to fit there.
  void addProfiles(const std::vector<std::string>& names) {
    database.NumProfiles = static_cast<int>(names.size());
    for (int k = 1; k <= database.NumProfiles; ++k) database.ProfileNames(k).assign(names[k - 1]);
  }

  // The entries of a selector's combo box, without their trailing blanks, and the chosen one (1 the first).
  static std::vector<std::string> entries(int selector, int field) {
    const LoadedDialog* dialog = loadedDialog(selector);
    const int index = dialog->native->fieldIndex(field);
    std::vector<std::string> texts;
    for (int k = 0; k < dialog->native->itemCount(index); ++k) {
      std::string text = dialog->native->itemText(index, k);
      // For a text of blanks alone find_last_not_of returns npos; adding 1 wraps it to 0, and the
      // whole text is erased as intended.
      text.erase(text.find_last_not_of(' ') + 1);
      texts.push_back(text);
    }
    return texts;
  }
  static int chosen(int selector, int field) {
    const LoadedDialog* dialog = loadedDialog(selector);
    // The combo box counts from 0. Adding 1 makes the line "no sounding selected" entry 1, and so
    // sounding 2 is entry 3.
    return dialog->native->selection(dialog->native->fieldIndex(field)) + 1;
  }
  static bool shown(int selector) { return loadedDialog(selector)->native->isShown(); }
  static int kindReported(int kind) {
    int flag = 0;
    YYEventEnableGet(kind, flag);
    return flag;
  }

  SoundingDatabase database;
  // Passed by reference to each fill, which reads it to hide the old selector and writes the new
  // one into it; 0 means that none is shown.
  int shownSelector = 0;
};

TEST_F(ToolbarSelectorsTest, TheSelectorThatFitsTheOpenSoundingAndProfileShowsTheirListsWithTheirEntryChosen) {
  addSoundings({"VES 1", "VES 2", "MET1"});
  addProfiles({"Line A", "Metzabok"});
  const std::vector<std::string> soundingList = {"no sounding selected", "VES 1", "VES 2", "MET1"};
  const std::vector<std::string> profileList = {"no profile selected", "Line A", "Metzabok"};
  struct Row {
    const char* name;
    int openSounding, openProfile;
    int selector;
    int soundingEntry, profileEntry;  // 0: that list is not in the selector
  };
  // An open profile decides first: with sounding 3 and profile 1 open the selector is 186, not
  // 179. A number beyond its list, such as sounding 9 of 3, falls back to entry 1 but does not
  // change which selector is shown.
  const Row rows[] = {
      {"nothing open", 0, 0, 185, 1, 1},
      {"a sounding open", 2, 0, 179, 3, 0},
      {"the last sounding open", 3, 0, 179, 4, 0},
      {"a profile open", 0, 2, 186, 0, 3},
      {"a profile and one of its soundings open", 3, 1, 186, 0, 2},
      {"an open sounding beyond the list", 9, 0, 179, 1, 0},
      {"an open profile beyond the list", 0, 7, 186, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Remembered before the call overwrites it. The rows run in sequence on the same database, so
    // each one also tests the change from the selector of the row before.
    const int before = shownSelector;
    stateCommon().OpenSounding = row.openSounding;
    stateCommon().OpenProfile = row.openProfile;
    FillSoundingSelector(database, shownSelector);
    EXPECT_EQ(shownSelector, row.selector);
    EXPECT_TRUE(shown(row.selector));
    if (before != 0 && before != row.selector) {
      EXPECT_FALSE(shown(before)) << "the one shown before is hidden";
    }
    if (row.soundingEntry != 0) {
      EXPECT_EQ(entries(row.selector, kSoundingListField), soundingList);
      EXPECT_EQ(chosen(row.selector, kSoundingListField), row.soundingEntry);
    }
    if (row.profileEntry != 0) {
      EXPECT_EQ(entries(row.selector, kProfileListField), profileList);
      EXPECT_EQ(chosen(row.selector, kProfileListField), row.profileEntry);
    }
    EXPECT_EQ(windowTable().current, kRootWindow);
  }
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(ToolbarSelectorsTest, TheSelectorSitsInTheRootWindowsToolbarNotInItsClientArea) {
  addSoundings({"VES 1"});
  platform::NativeWindow& root = *windowSlot(kRootWindow).native;
  WindowChoose(kRootWindow);
  const int clientHeight = WindowQuery(2);
  // Both heights are taken before the fill, as the test is about what the fill must not change.
  const int toolbarHeight = root.toolbarThickness(platform::kSideTop);
  FillSoundingSelector(database, shownSelector);
  ASSERT_EQ(shownSelector, kSoundingProfileSelector);
  EXPECT_GE(root.toolbarThickness(platform::kSideTop), loadedDialog(shownSelector)->native->clientHeight())
      << "the toolbar holds the combo boxes";
  EXPECT_EQ(root.toolbarThickness(platform::kSideTop), toolbarHeight)
      << "as high as its buttons, so the root window's kept height does not change";
  WindowChoose(kRootWindow);
  EXPECT_EQ(WindowQuery(2), clientHeight) << "the client area keeps its size: the map is not covered";
  // A new toolbar takes the selector over.
  WMenuToolbar(testing_support::kRootToolbar);
  EXPECT_TRUE(shown(shownSelector));
}

TEST_F(ToolbarSelectorsTest, AnEmptyDatabaseHidesTheSelectorAndEveryWayOutReportsTheKindsAgain) {
  addSoundings({"VES 1"});
  FillSoundingSelector(database, shownSelector);
  ASSERT_EQ(shownSelector, kSoundingProfileSelector);
  const int wasShown = shownSelector;
  // A fresh database has neither soundings nor profiles, while shownSelector still names the
  // selector on screen, which the fill has to hide.
  database = SoundingDatabase{};
  ASSERT_EQ(allocateProfileStorage(database), 0);
  // The kinds are switched off by hand first. Reading 1 afterwards then proves that the routine
  // turned them on, even on a way out that shows no selector.
  for (const int kind : {kFieldChange, kResize, kExpose}) WEventEnable(kind, 0);
  FillSoundingSelector(database, shownSelector);
  EXPECT_EQ(shownSelector, 0);
  EXPECT_FALSE(shown(wasShown));
  for (const int kind : {kFieldChange, kResize, kExpose}) EXPECT_EQ(kindReported(kind), 1) << kind;

  // The root window still repaints and resizes: its resize reaches the program.
  clearEvents();
  WindowChoose(kRootWindow);
  WindowChildSettings(350, 260);
  int kind = 0;
  EventRecord event;
  bool resized = false;
  for (int poll = 0; poll < 20 && !resized; ++poll) {
    WEventPoll(kind, event);
    resized = kind == kResize;
  }
  EXPECT_TRUE(resized);

  // A selector that is not loaded shows nothing, and the kinds are reported again too.
  addSoundings({"VES 1"});
  // The database has a sounding again, so this way out is taken because the dialogs are gone and
  // not because the lists are empty.
  releaseDialogsOfWindow(kRootWindow);
  for (const int kind2 : {kFieldChange, kResize, kExpose}) WEventEnable(kind2, 0);
  FillSoundingSelector(database, shownSelector);
  EXPECT_EQ(shownSelector, 0);
  for (const int kind2 : {kFieldChange, kResize, kExpose}) EXPECT_EQ(kindReported(kind2), 1) << kind2;
}

TEST_F(ToolbarSelectorsTest, NamesWithControlAndWindows1252CharactersAreListedAsTheyAre) {
  const std::string umlaut = "M\xFChle \x80 1";  // Windows-1252: u with diaeresis, the euro sign
  // The length of 5 counts A, 0x01, a tab, B and 0x7F.
  const std::string control = std::string("A\x01\tB\x7F", 5);
  addSoundings({umlaut, control, std::string(24, '\xFF')});
  FillSoundingSelector(database, shownSelector);
  ASSERT_EQ(shownSelector, kSoundingProfileSelector);
  const std::vector<std::string> listed = entries(shownSelector, kSoundingListField);
  // Three names plus the first line for no selection, so the first name is listed[1] and the third
  // is listed[3].
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[1], umlaut);
  EXPECT_EQ(listed[3], std::string(24, '\xFF'));
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(ToolbarSelectorsTest, TheProfileSelectorHidesTheShownOneAndMakesTheProfileWindowCurrent) {
  addSoundings({"VES 1", "VES 2"});
  addProfiles({"Line A"});
  ProfileRecord& profile = database.Profiles(1);
  profile.SoundingCount = 2;
  ASSERT_EQ(AllocProfilePositions(profile), 0);
  int profileWindow = -1;
  WindowOpenChild(profileWindow, kDefaultWindowFlags, 0, 0, 300, 200, 30008, {}, 0, "profile");
  struct Row {
    const char* name;
    int openProfile;
    bool windowOpen;
    bool profileWindowCurrent;
  };
  // The profile window becomes current just when a profile is open and its window exists. In all
  // three rows the shown selector must still be hidden and the field change messages reported.
  const Row rows[] = {{"profile with soundings, window open", 1, true, true},
                      {"no profile open", 0, true, false},
                      {"window closed", 1, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // With no profile open the fill shows the combined selector again, so each row has something
    // to hide.
    stateCommon().OpenProfile = 0;
    FillSoundingSelector(database, shownSelector);
    ASSERT_EQ(shownSelector, kSoundingProfileSelector);
    stateCommon().OpenProfile = row.openProfile;
    stateCommon().ProfileWindow = row.windowOpen ? profileWindow : -1;
    // Starts from the root window, so that finding the profile window current afterwards is the
    // routine's doing and not left over from an earlier row.
    WindowChoose(kRootWindow);
    WEventEnable(kFieldChange, 1);
    FillProfileSelector(database, shownSelector);
    EXPECT_EQ(shownSelector, 0);
    EXPECT_FALSE(shown(kSoundingProfileSelector));
    EXPECT_EQ(windowTable().current == profileWindow, row.profileWindowCurrent);
    EXPECT_EQ(kindReported(kFieldChange), 1);
  }
}

}  // namespace
}  // namespace orva
