// The child windows: their geometry kept and held to the screen, each kind with its menu,
// toolbar, caption and status bar, the root menu by mode, and the sounding window's menu, toolbar
// and deleted items for every data type, read back from the real windows and menus.

#include "data/data_type.h"
#include "plots/child_windows.h"
#include "tests/plots/windows/window_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::ProgramWindowsTest;

constexpr int kScreenSide = 800;  // the offscreen platform's screen, pixels

class ChildWindowsTest : public ProgramWindowsTest {
 protected:
  // The native status bar is described by its edges, one for each part, so their number is the
  // number of parts.
  static int statusParts(int window) {
    return static_cast<int>(windowSlot(window).native->statusEdges().size());
  }
  static std::string caption(int window) { return windowSlot(window).native->title(); }
  static int topToolbar(int window) { return windowSlot(window).toolbarIds[0]; }
  // The client size and frame corner of an open window.
  static std::array<int, 4> geometryOf(int window) {
    // WindowQuery answers for the current window, so the window is chosen first and stays current
    // afterwards. Callers that test which window is current must choose another one after this
    // call.
    WindowChoose(window);
    return {WindowQuery(5), WindowQuery(6), WindowQuery(1), WindowQuery(2)};
  }
};

TEST_F(ChildWindowsTest, KeptGeometryIsRaisedToTheLeastSizeHeldToTheScreenAndStoredBack) {
  struct Row {
    const char* name;
    // The first five words are what is passed in; the want words are what must come back in the
    // same variables, in the description and, except the state, from the window itself.
    int x, y, width, height, state;
    int wantX, wantY, wantWidth, wantHeight, wantState;
  };
  // Sizes are held to 200..800 and positions so that the window stays on the screen: at x 5000 a
  // width of 300 gives 800 - 300 = 500, and y 90000 with height 250 gives 550. A state outside
  // 1..2 becomes 1.
  const Row rows[] = {
      {"as kept", 10, 20, 300, 250, 1, 10, 20, 300, 250, 1},
      {"a width of 150 opens 200 wide", 10, 20, 150, 120, 1, 10, 20, 200, 200, 1},
      {"negative position", -50, -3000, 300, 250, 1, 0, 0, 300, 250, 1},
      {"off the screen", 5000, 90000, 300, 250, 1, kScreenSide - 300, kScreenSide - 250, 300, 250, 1},
      {"larger than the screen", 0, 0, 30000, 99999, 1, 0, 0, kScreenSide, kScreenSide, 1},
      {"negative size", 30, 40, -500, -1, 1, 30, 40, 200, 200, 1},
      {"a state outside 1..2", 10, 20, 300, 250, 7, 10, 20, 300, 250, 1},
      {"state 0", 10, 20, 300, 250, 0, 10, 20, 300, 250, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A number of -1 stands for a window that is not open, which makes the call open a new one and
    // write its number here.
    int window = -1;
    WindowDescription description;
    // The call takes these by reference and writes the corrected values back, so each row is
    // copied and the table stays as written.
    int x = row.x, y = row.y, width = row.width, height = row.height, state = row.state;
    OpenInversionWindow(window, description, x, y, width, height, state);
    ASSERT_GE(window, 1);
    EXPECT_EQ((std::array<int, 5>{x, y, width, height, state}),
              (std::array<int, 5>{row.wantX, row.wantY, row.wantWidth, row.wantHeight, row.wantState}));
    EXPECT_EQ((std::array<int, 5>{description.Flags, description.X, description.Y, description.Width, description.Height}),
              (std::array<int, 5>{295, row.wantX, row.wantY, row.wantWidth, row.wantHeight}));
    EXPECT_EQ(geometryOf(window), (std::array<int, 4>{row.wantX, row.wantY, row.wantWidth, row.wantHeight}));
    // CloseSoundingWindow takes no argument and closes the window named in the state, so the local
    // number has to be stored there first. Closing in each pass also lets the next row open a
    // fresh window.
    stateCommon().SoundingWindow = window;
    CloseSoundingWindow();
    EXPECT_EQ(stateCommon().SoundingWindow, -1);
  }
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(ChildWindowsTest, OpeningAnOpenWindowOnlyMakesItCurrent) {
  int window = -1;
  WindowDescription description;
  int x = 40, y = 50, width = 300, height = 250, state = 1;
  OpenInversionWindow(window, description, x, y, width, height, state);
  const std::array<int, 4> before = geometryOf(window);
  // geometryOf has just made the window current, so the root window is chosen to let the second
  // opening show that it switches back.
  WindowChoose(kRootWindow);
  const int first = window;
  // These words all lie in range and differ from the first geometry, so the open window would
  // visibly move if they were applied to it.
  int x2 = 400, y2 = 500, width2 = 210, height2 = 220, state2 = 1;
  OpenInversionWindow(window, description, x2, y2, width2, height2, state2);
  EXPECT_EQ(window, first);
  EXPECT_EQ(windowTable().current, window);
  EXPECT_EQ(geometryOf(window), before);
  EXPECT_EQ((std::array<int, 4>{x2, y2, width2, height2}), (std::array<int, 4>{400, 500, 210, 220}))
      << "the words given are left as they were";
}

// One kind of child window: how it opens and closes and what it is given.
struct ChildKind {
  const char* name;
  std::function<int()> open;  // opens it; its number
  std::function<void()> close;
  int menu;
  int toolbar;
  std::string caption;
  int statusParts;
  int closedNumber;
};

// Builds the table that the opening test walks. Each open function stores the number in the state
// word its close function works from, and returns it for the checks.
std::vector<ChildKind> childKinds() {
  // Makes an opener for one combination of flags, copied into the returned lambda because that
  // outlives this call. The flags combine: a marine TEM profile gets menu 30040 as a marine one
  // and toolbar 30115 as a TEM one.
  auto profile = [](bool marine, bool emConductivity, bool tem) {
    return [=] {
      SettingsCommon& s = settingsCommon();
      WindowDescription description;
      Text20 name;
      name.assign("Line 7");
      OpenProfileWindow(stateCommon().ProfileWindow, description, s.ProfLineX, s.ProfLineY, s.ProfLineW, s.ProfLineH,
                        s.ProfLineState, name, marine, emConductivity, tem);
      return stateCommon().ProfileWindow;
    };
  };
  const std::string profileCaption = "Tavrolen Sounding Profile: Line 7";
  return {
      {"sounding",
       [] {
         SettingsCommon& s = settingsCommon();
         WindowDescription description;
         OpenInversionWindow(stateCommon().SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW,
                             s.SoundingH, s.SoundingState);
         return stateCommon().SoundingWindow;
       },
       CloseSoundingWindow, 0, 0, "Tavrolen Limited Inversion", 7, -1},
      {"system response",
       [] {
         OpenSystemWindow(stateCommon().SystemWindow);
         return stateCommon().SystemWindow;
       },
       CloseSystemWindow, 30039, 0, "Tavrolen Limited System Response", 7, -1},
      {"model suite",
       [] {
         SettingsCommon& s = settingsCommon();
         StateCommon& c = stateCommon();
         WindowDescription description;
         int window = -1;
         OpenSuiteWindow(window, description, s.SuiteX, s.SuiteY, c.SuiteW, c.SuiteH, s.SuiteState);
         // The opening gets a local number, yet the state must hold the same one, because closing
         // relies on it. If the two disagree, -99 is returned and fails the test's check for a
         // number of at least 1.
         return c.SuiteWindow == window ? window : -99;
       },
       CloseSuiteWindow, 30024, 30111, "Tavrolen Limited Model Suite", 7, -1},
      {"profile", profile(false, false, false), CloseProfileWindow, 30008, 30108, profileCaption, 4, -1},
      {"EM conductivity profile", profile(false, true, false), CloseProfileWindow, 30008, 30114, profileCaption, 4,
       -1},
      {"TEM profile", profile(false, false, true), CloseProfileWindow, 30043, 30115, profileCaption, 4, -1},
      {"marine profile", profile(true, false, false), CloseProfileWindow, 30040, 30108, profileCaption, 4, -1},
      {"marine TEM profile", profile(true, false, true), CloseProfileWindow, 30040, 30115, profileCaption, 4, -1},
      {"well log",
       [] {
         OpenWellLogWindow();
         return stateCommon().WellLogWindow;
       },
       CloseWellLogWindow, 30009, 0, "Tavrolen Limited Well Log Processing", 5, 0},
  };
}

TEST_F(ChildWindowsTest, EachKindOpensWithItsMenuToolbarCaptionAndStatusBarAndClosesToItsNumber) {
  StateCommon& common = stateCommon();
  // The system window has its height in the state but its width in the settings, so its size takes
  // words from both.
  common.SystemH = common.SuiteW = common.SuiteH = common.WellLogW = common.WellLogH = 300;
  settingsCommon().SystemW = 300;
  // Each kind is closed before the next is opened, which lets the five profile kinds take turns
  // with the one ProfileWindow word.
  for (const ChildKind& kind : childKinds()) {
    SCOPED_TRACE(kind.name);
    const int window = kind.open();
    ASSERT_GE(window, 1);
    EXPECT_EQ(windowSlot(window).menuId, kind.menu);
    EXPECT_EQ(topToolbar(window), kind.toolbar);
    EXPECT_EQ(caption(window), kind.caption);
    EXPECT_EQ(statusParts(window), kind.statusParts);
    kind.close();
    EXPECT_FALSE(windowIsOpen(window));
    EXPECT_EQ(windowTable().current, kRootWindow);
  }
  EXPECT_EQ(common.SoundingWindow, -1);
  EXPECT_EQ(common.SystemWindow, -1);
  EXPECT_EQ(common.SuiteWindow, -1);
  EXPECT_EQ(common.ProfileWindow, -1);
  // The well log window goes back to 0 when closed and the others to -1, so a test for an open
  // window must ask for a number of at least 1, not for one other than -1.
  EXPECT_EQ(common.WellLogWindow, 0);
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(ChildWindowsTest, AWindowClosedNormalKeepsItsPlaceAndItsSizeWithItsBarsAndClosedMaximisedOnlyItsState) {
  SettingsCommon& s = settingsCommon();
  s.ProfLineX = 30;
  s.ProfLineY = 40;
  s.ProfLineW = 420;
  s.ProfLineH = 330;
  WindowDescription description;
  Text20 name;
  name.assign("Line 1");
  StateCommon& common = stateCommon();
  OpenProfileWindow(common.ProfileWindow, description, s.ProfLineX, s.ProfLineY, s.ProfLineW, s.ProfLineH,
                    s.ProfLineState, name, false, false, true);
  EXPECT_GT(common.ProfileToolbarHeight, 0) << "the toolbar's height, measured at the first opening";
  WindowChoose(common.ProfileWindow);
  // The kept height includes the toolbar, the client height does not: with a toolbar 30 high, a
  // kept 330 would leave a client height of 300. Closing must add the toolbar again, or the window
  // would shrink with each opening and closing.
  EXPECT_EQ(WindowQuery(2) + common.ProfileToolbarHeight, 330);
  CloseProfileWindow();
  EXPECT_EQ((std::array<int, 5>{s.ProfLineX, s.ProfLineY, s.ProfLineW, s.ProfLineH, s.ProfLineState}),
            (std::array<int, 5>{30, 40, 420, 330, 1}))
      << "reopened, it is as large as it was";

  // The sounding window: its bars come with SetSoundingMenu, which measures them.
  s.SoundingX = 15;
  s.SoundingY = 25;
  s.SoundingW = 380;
  s.SoundingH = 360;
  OpenInversionWindow(common.SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH,
                      s.SoundingState);
  SoundingRecord sounding;
  // The data type is set because SetSoundingMenu chooses the toolbar and menu by it; the other
  // fields keep their defaults.
  sounding.DataType.assign(kSchlumbergerArray);
  SetSoundingMenu(sounding, common.SoundingWindow);
  EXPECT_GT(common.SoundingToolbarHeight, 0);
  CloseSoundingWindow();
  EXPECT_EQ((std::array<int, 4>{s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH}),
            (std::array<int, 4>{15, 25, 380, 360}));

  // Maximised: the state is kept, the geometry of before stays.
  s.SoundingState = 2;
  OpenInversionWindow(common.SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH,
                      s.SoundingState);
  WindowChoose(common.SoundingWindow);
  // The rest of the test has meaning only for a window that is really maximised, so it stops here
  // if the query gives another state.
  ASSERT_EQ(WindowQuery(9), 2);
  // These marks are written after the opening, which stores geometry back into the same words.
  // They must survive the closing: had it saved the maximised window's geometry, 1, 2, 3 and 4
  // would be overwritten.
  s.SoundingX = 1;
  s.SoundingY = 2;
  s.SoundingW = 3;
  s.SoundingH = 4;
  CloseSoundingWindow();
  EXPECT_EQ((std::array<int, 5>{s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH, s.SoundingState}),
            (std::array<int, 5>{1, 2, 3, 4, 2}));
}

TEST_F(ChildWindowsTest, ClosingTheSoundingWindowClosesTheModelSuiteWindow) {
  SettingsCommon& s = settingsCommon();
  StateCommon& common = stateCommon();
  common.SuiteW = common.SuiteH = 250;
  WindowDescription description;
  OpenInversionWindow(common.SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH,
                      s.SoundingState);
  int suite = -1;
  OpenSuiteWindow(suite, description, s.SuiteX, s.SuiteY, common.SuiteW, common.SuiteH, s.SuiteState);
  ASSERT_TRUE(windowIsOpen(suite));
  // Only the sounding window is closed here; the suite must disappear with it and its word in the
  // state return to -1, or the state would go on naming a closed window.
  CloseSoundingWindow();
  EXPECT_FALSE(windowIsOpen(suite));
  EXPECT_EQ(common.SuiteWindow, -1);
  EXPECT_EQ(common.SoundingWindow, -1);
}

TEST_F(ChildWindowsTest, TheRootMenuFollowsTheModesInOrderOfPrecedence) {
  struct Row {
    bool reduced, marine, borehole;
    int menu;
  };
  // Reduced mode comes before marine, and marine before borehole: with all three set the menu is
  // 30045, with marine and borehole 30022. Borehole's 30033 appears when it is the one mode set.
  const Row rows[] = {
      {false, false, false, 30011}, {true, true, true, 30045},  {true, false, false, 30045},
      {false, true, true, 30022},   {false, true, false, 30022}, {false, false, true, 30033},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.reduced << row.marine << row.borehole);
    stateCommon().ReducedMode = row.reduced;
    stateCommon().MarineMode = row.marine;
    stateCommon().BoreholeMode = row.borehole;
    SetMainMenu(0);
    EXPECT_EQ(windowSlot(kRootWindow).menuId, row.menu);
    // The number alone would also match if the menu had been noted but not built, so its top level
    // must hold something.
    EXPECT_GT(windowSlot(kRootWindow).menu->topLevelCount(), 0);
  }
  EXPECT_EQ(lastToolkitError(), 0);
}

// What SetSoundingMenu gives a sounding of a type: toolbar and deleted items by type, the menu by
// type and mode.
struct SoundingMenuExpectation {
  int toolbar = 0;
  // Identifiers that must be missing afterwards. Their order is of no importance, since the test
  // searches the list.
  std::vector<int> deleted;
};

// Compares the text of the names, not their addresses, so a type read from a record matches a
// constant with the same characters.
bool isOneOf(std::string_view type, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), type) != names.end();
}

// States the expected result apart from SetSoundingMenu, so a change of a type's bars there needs
// the same change here. The first matching branch decides, and a type named in none of them gets
// the list at the end.
SoundingMenuExpectation expectedSoundingBars(std::string_view type, bool reduced, bool twoComponents) {
  const std::vector<int> resistivityOrIpOnly = {40089, 40091, 40092, 40093};
  if (isOneOf(type, {kMagnetotelluricData, kControlledSourceMT})) {
    // Reduced mode changes the toolbar in this branch alone; the deleted items are the same with
    // and without it.
    return {reduced ? 30117 : 30103, {40001, 40042, 40027, 40071, 40072, 40089, 40091, 40092, 40093}};
  }
  if (type == kEmConductivityData) return {30105, {40071, 40072, 40089, 40091, 40092, 40093}};
  if (isOneOf(type, {kCentralLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM})) {
    return {30104, {40027, 40089, 40091, 40092, 40093}};
  }
  if (isOneOf(type, {kCoincidentLoopTEM, kVerticalHFieldTEM})) {
    // The same toolbar as the TEM types above, but two more items go, 40228 and 40229.
    return {30104, {40027, 40089, 40091, 40092, 40093, 40228, 40229}};
  }
  if (isOneOf(type, {kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial})) {
    return {30102, {30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093}};
  }
  if (isOneOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE})) return {30109, {40181}};
  if (isOneOf(type, {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineTEMEHData})) {
    // An empty list is a demand too: every deletable item that the loaded menu carries must still
    // be there.
    return {30109, {}};
  }
  if (isOneOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz})) {
    return {30109, {40027, 40071, 40072, 40089, 40091, 40092, 40093}};
  }
  if (type == kCircularLoopHz) {
    return {30102, {40001, 30106, 40061, 40042, 40050, 40027, 40071, 40072, 40089, 40091, 40092, 40093}};
  }
  if (type == kSchlumbergerArray) {
    SoundingMenuExpectation e{30101, {40071, 40072}};
    // With two components two items are deleted; with one component four more go, six in all.
    if (!twoComponents) e.deleted.insert(e.deleted.end(), resistivityOrIpOnly.begin(), resistivityOrIpOnly.end());
    return e;
  }
  SoundingMenuExpectation e{30101, {40001, 30106, 40061, 40050, 40071, 40072, 40092, 40093}};
  // Here 40092 and 40093 go whatever the number of components, and the number decides about 40089
  // and 40091: eight items go with two components, ten with one.
  if (!twoComponents) e.deleted.insert(e.deleted.end(), {40089, 40091});
  return e;
}

// The order of the questions is the rule: a Schlumberger sounding keeps 30013 even in TEM or
// borehole mode, and a central loop sounding in borehole mode gets 30036, because the mode is
// asked before the type list.
int expectedSoundingMenu(std::string_view type, const StateCommon& modes) {
  if (modes.ReducedMode) return 30046;
  if (modes.MarineMode) return 30023;
  if (type == kSchlumbergerArray) return 30013;
  if (modes.TemMode) return 30026;
  if (modes.BoreholeMode) return 30036;
  if (isOneOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                     kGroundedWireTEM, kVerticalHFieldTEM})) {
    return 30026;
  }
  return 30013;
}

TEST_F(ChildWindowsTest, TheSoundingWindowGetsTheMenuAndToolbarOfItsTypeAndModeWithoutTheItemsThatDoNotApply) {
  // Every item SetSoundingMenu may delete: whatever is not deleted stays as the menu has it.
  std::set<int> deletable;
  for (const std::string_view type : kDataTypeNames) {
    for (const int id : expectedSoundingBars(type, false, false).deleted) deletable.insert(id);
  }
  SettingsCommon& s = settingsCommon();
  StateCommon& common = stateCommon();
  WindowDescription description;
  OpenInversionWindow(common.SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW, s.SoundingH,
                      s.SoundingState);
  const int window = common.SoundingWindow;
  // A window holding each menu as loaded, to compare with: the deletable items each menu carries,
  // found once a menu (loading a menu does not depend on the modes).
  int probe = -1;
  WindowOpenChild(probe, kDefaultWindowFlags, 0, 0, 200, 200, 0, {}, 0, "probe");
  std::map<int, std::set<int>> loadedCarries;
  // Loads a menu into the probe window the first time it is asked for and remembers the result.
  // The returned reference stays good while further menus are added, because inserting into a
  // std::map does not move its elements.
  const auto carriedWhenLoaded = [&](int menu) -> const std::set<int>& {
    const auto [it, added] = loadedCarries.try_emplace(menu);
    if (added) {
      WMenu(menu, probe);
      for (const int id : deletable) {
        if (carries(probe, id)) it->second.insert(id);
      }
    }
    return it->second;
  };

  struct Mode {
    const char* name;
    bool reduced, marine, borehole, tem;
  };
  const Mode modes[] = {{"land", false, false, false, false},    {"reduced", true, false, false, false},
                        {"marine", false, true, false, false},   {"surface-to-borehole", false, false, true, false},
                        {"TEM mode", false, false, false, true}, {"reduced and marine", true, true, false, false}};
  // The modes go into the shared state before the call, and expectedSoundingMenu reads the same
  // words, so both sides judge by the same mode.
  for (const Mode& mode : modes) {
    common.ReducedMode = mode.reduced;
    common.MarineMode = mode.marine;
    common.BoreholeMode = mode.borehole;
    common.TemMode = mode.tem;
    for (const std::string_view type : kDataTypeNames) {
      for (const int components : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << mode.name << ", " << type << ", " << components << " components");
        SoundingRecord sounding;
        sounding.DataType.assign(type);
        sounding.NumComponents = components;
        // The same window serves all combinations, so each call must load its menu afresh; items
        // deleted for an earlier type would otherwise be missing for the next.
        SetSoundingMenu(sounding, window);
        const SoundingMenuExpectation want = expectedSoundingBars(type, mode.reduced, components >= 2);
        const int menu = expectedSoundingMenu(type, common);
        EXPECT_EQ(windowSlot(window).menuId, menu);
        EXPECT_EQ(topToolbar(window), want.toolbar);
        EXPECT_EQ(windowTable().current, window);
        const std::set<int>& loaded = carriedWhenLoaded(menu);
        for (const int id : deletable) {
          const bool deleted = std::find(want.deleted.begin(), want.deleted.end(), id) != want.deleted.end();
          // An item must be present exactly when the menu carries it as loaded and the type does
          // not delete it. Comparing with the loaded menu keeps an item that the menu never had
          // from counting as wrongly deleted.
          EXPECT_EQ(carries(window, id), loaded.contains(id) && !deleted) << id;
        }
      }
    }
  }
  EXPECT_EQ(lastToolkitError(), 0) << "items a menu does not carry are passed over without an error";
}

TEST_F(ChildWindowsTest, TheWellLogWindowHasItsVerticalResistivityItemsOnlyInMarineMode) {
  const int vertical[] = {40162, 40163, 40154, 40161};
  // The window is closed at the end of each pass, so the second pass opens a new one under marine
  // mode instead of finding the land window open.
  for (const bool marine : {false, true}) {
    SCOPED_TRACE(marine ? "marine" : "land");
    stateCommon().MarineMode = marine;
    OpenWellLogWindow();
    const int window = stateCommon().WellLogWindow;
    ASSERT_GE(window, 1);
    OpenWellLogWindow();  // again, open: the items go again, quietly
    EXPECT_EQ(stateCommon().WellLogWindow, window);
    for (const int id : vertical) EXPECT_EQ(carries(window, id), marine) << id;
    // An item outside the vertical group has to be there in both modes, which shows that the land
    // window lost those four items and not its whole menu.
    EXPECT_TRUE(carries(window, 40078));
    CloseWellLogWindow();
  }
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(ChildWindowsTest, DropMenuItemsTakesTheTemSoundingItemsFromTheCurrentWindowsMenu) {
  // DropMenuItems is given no window and works on the current one, so the root window must be
  // chosen before the call.
  WindowChoose(kRootWindow);
  // Checked beforehand, since the item's absence after the call would prove nothing if the root
  // menu had not carried it.
  ASSERT_TRUE(carries(kRootWindow, 40073));
  DropMenuItems();
  EXPECT_FALSE(carries(kRootWindow, 40069));
  EXPECT_FALSE(carries(kRootWindow, 40073));
  EXPECT_TRUE(carries(kRootWindow, 40037)) << "the other new-sounding items stay";
  // The second call finds the items already gone and must pass over them without leaving a toolkit
  // error.
  DropMenuItems();
  EXPECT_EQ(lastToolkitError(), 0);
}

}  // namespace
}  // namespace orva
