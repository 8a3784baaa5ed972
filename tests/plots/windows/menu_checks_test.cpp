// Check marks and greyed items of the windows' menus, read back from the real Qt menus: every item
// a check routine addresses is carried by the menus of its window, the coupled switches, the feet
// unit, the clipboards, the marine methods, the map's picking modes, the profile's pane modes, and
// the items that only some data types show, for every data type.

#include "data/data_type.h"
#include "data/graph_clipboards.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "plots/child_windows.h"
#include "plots/windows/menu_checks.h"
#include "tests/plots/windows/window_fixture.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::ProgramWindowsTest;

// Each test starts with empty clipboards on top of the windows that the base fixture builds. The
// check routines take no window argument and work on the current window, so both helpers return a
// window handle that a test can choose again later, once another window has become current.
class MenuChecksTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first. The clipboards are reached through accessors and outlive a
    // single test, so they are emptied here as well as in TearDown: a test neither inherits a
    // filled clipboard nor leaves one behind, which would enable paste items unexpectedly.
    ProgramWindowsTest::SetUp();
    modelClipboard() = ModelRecord{};
    graphClipboards() = GraphClipboards{};
  }
  // Undoes SetUp in reverse order, clearing the clipboards before the base fixture takes its
  // windows down.
  void TearDown() override {
    modelClipboard() = ModelRecord{};
    graphClipboards() = GraphClipboards{};
    ProgramWindowsTest::TearDown();
  }

  // A child window, current, with the menu given.
  int childWithMenu(int menu) {
    // WindowOpenChild replaces the -1 with the handle of the new window. The window is then chosen
    // because WMenuSetState and the check routines act on the current window. Menu 0 is passed by
    // tests that attach a menu of their own afterwards.
    int window = -1;
    WindowOpenChild(window, kDefaultWindowFlags, 0, 0, 300, 200, menu, {}, 0, "child");
    WindowChoose(window);
    return window;
  }
  // The sounding window showing the sounding, with its menu as SetSoundingMenu gives it.
  int soundingWindowFor(SoundingRecord& sounding) {
    // Opens the window at the position, size and state held in the settings and keeps its handle
    // in stateCommon().SoundingWindow. SetSoundingMenu then picks the menu from the record, so the
    // data type must be set before this call; kMarineTEMInlineE, for instance, gets menu 30023.
    SettingsCommon& s = settingsCommon();
    WindowDescription description;
    OpenInversionWindow(stateCommon().SoundingWindow, description, s.SoundingX, s.SoundingY, s.SoundingW,
                        s.SoundingH, s.SoundingState);
    SetSoundingMenu(sounding, stateCommon().SoundingWindow);
    return stateCommon().SoundingWindow;
  }
};

// Fills in just the data type, the length unit and one component; everything else keeps the
// record's defaults. A test that depends on another field, such as WeightMisfit or
// ResolutionPresent, sets it on the returned copy.
SoundingRecord soundingOfType(std::string_view type, std::string_view lengthUnit = "(meters)") {
  SoundingRecord s;
  s.DataType.assign(type);
  s.LengthUnit.assign(lengthUnit);
  s.NumComponents = 1;
  return s;
}

TEST_F(MenuChecksTest, EveryItemACheckRoutineAddressesIsInTheMenusOfItsWindow) {
  // The lists hold the items that several menus of one kind have in common. A check routine that
  // addresses an item its menu lacks would have nothing to mark, so an id added to a routine
  // belongs in the matching list here too.
  const std::vector<int> soundingItems = {40014, 40171, 40004, 40024, 40012, 40019, 40026, 40150, 40098, 40258,
                                          40056, 40096, 40099, 40100, 40215, 40119, 40254, 40255, 40259};
  const std::vector<int> profileItems = {40056, 40096, 40099, 40100, 40215, 40123, 40257, 40256, 40024,
                                         40026, 40012, 40019, 40150, 40172, 40125, 40132, 40129, 40130,
                                         40159, 40232, 40265, 40128, 40126, 40131, 40124, 40158};
  const std::vector<int> rootItems = {40102, 40101, 40123, 40257, 40256, 40024, 40115, 40054, 40116, 40261};
  const std::vector<int> wellLogItems = {40024, 40081, 40082, 40083, 40084, 40078, 40162,
                                         40085, 40163, 40080, 40154, 40079, 40161};
  struct Row {
    int menu;
    std::vector<int> items;
  };
  // A menu may appear in more than one row: once with the shared list and again with the items
  // particular to it. Menu 30023, for example, is tested with soundingItems and then with 40182
  // and the three marine method items.
  const std::vector<Row> rows = {
      {30013, soundingItems},
      {30026, soundingItems},
      {30036, soundingItems},
      {30046, soundingItems},
      {30023, soundingItems},
      {30023, {40182, 40174, 40175, 40204}},
      {30026, {40071, 40072, 40227, 40228, 40229, 40233}},
      {30013, {40042, 30106, 40061, 40050, 40233}},
      {30008, profileItems},
      {30043, profileItems},
      {30043, {40228, 40229, 40071}},
      {30040, profileItems},
      {30040, {40182}},
      {30011, rootItems},
      {30022, rootItems},
      {30033, rootItems},
      {30011, {40216, 40211, 40212, 40028, 40055, 40110, 40103, 40106, 40133}},
      {30022, {40216, 40211, 40212, 40028, 40055, 40110, 40103, 40106, 40133}},
      {30045, {40024, 40261}},
      {30009, wellLogItems},
      {30024, {40024, 40245, 40098, 40182, 40153, 40152}},
      {30039, {40024, 40153, 40152}},
      {30042, {40022, 40186, 40140}},
  };
  // One window serves all the rows. WMenu gives it the next menu each time, so carries() looks at
  // the menu of the current row and not at that of an earlier one.
  const int window = childWithMenu(0);
  for (const Row& row : rows) {
    WMenu(row.menu, window);
    for (const int id : row.items) EXPECT_TRUE(carries(window, id)) << "menu " << row.menu << " item " << id;
  }
  // Read once after the loop, so an error left behind by loading the menus fails the test even
  // when the items were found.
  EXPECT_EQ(lastToolkitError(), 0);
}

// The coupling is tested on the stored switches as well as on the check marks, because code that
// reads the switches must agree with what the menu shows. The well log window is covered here too.
TEST_F(MenuChecksTest, AMajorGridSwitchedOffClearsItsMinorGridInTheSoundingAndProfileWindows) {
  struct Row {
    bool major, minor;
    bool wantMinor;
  };
  // The four combinations of the two switches. Just the third one, minor on with major off,
  // expects a change: the routine has to turn the minor switch off. The other three must come
  // through as they were set.
  const Row rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  SoundingRecord sounding = soundingOfType(kSchlumbergerArray);
  SmoothTwin twin;
  const int soundingWindow = soundingWindowFor(sounding);
  ProfileRecord profile;
  const int profileWindow = childWithMenu(30008);
  StateCommon& state = stateCommon();
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "major " << row.major << ", minor " << row.minor);
    // Each window has its own pair of switches: LGRIDJD and LGRIDND for the sounding, LGRIDJPD and
    // LGRIDNPD for the profile, LGRIDJL and LGRIDNL for the well log. They are set again for each
    // row because the routines write to the minor ones.
    state.LGRIDJD = state.LGRIDJPD = state.LGRIDJL = row.major;
    state.LGRIDND = state.LGRIDNPD = state.LGRIDNL = row.minor;
    // The previous pass ended with a well log window current, so the sounding window must be
    // chosen again before its routine runs; otherwise the marks would go to the wrong menu.
    WindowChoose(soundingWindow);
    SetSoundingMenuChecks(sounding, twin);
    EXPECT_EQ(state.LGRIDND, row.wantMinor);
    EXPECT_EQ(checked(soundingWindow, 40056), row.major);
    EXPECT_EQ(checked(soundingWindow, 40096), row.wantMinor);
    WindowChoose(profileWindow);
    SetProfileMenuChecks(profile);
    EXPECT_EQ(state.LGRIDNPD, row.wantMinor);
    EXPECT_EQ(checked(profileWindow, 40056), row.major);
    EXPECT_EQ(checked(profileWindow, 40096), row.wantMinor);
    // A new well log window is opened on each pass. childWithMenu makes it current, so no separate
    // WindowChoose is needed before the routine.
    const int wellLog = childWithMenu(30009);
    SetWellLogMenuChecks();
    EXPECT_EQ(state.LGRIDNL, row.wantMinor);
    EXPECT_EQ(checked(wellLog, 40081), row.major);
    EXPECT_EQ(checked(wellLog, 40082), row.wantMinor);
  }
}

TEST_F(MenuChecksTest, DepthInFeetIsCheckedAndGreyedForASoundingInFeetWhateverTheSwitchSays) {
  struct Row {
    const char* unit;
    bool switchOn;
    bool wantChecked, wantEnabled;
  };
  // A unit of feet decides alone: the item is checked and greyed whether the switch is on or off.
  // The second row shows that letter case and trailing blanks in the unit do not matter. In meters
  // the item stays enabled and its mark follows the switch.
  const Row rows[] = {{"(feet)", false, true, false},
                      {"(FEET)    ", true, true, false},
                      {"(meters)", true, true, true},
                      {"(meters)", false, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.unit << ", switch " << row.switchOn);
    stateCommon().LDInFeet = row.switchOn;
    SoundingRecord sounding = soundingOfType(kSchlumbergerArray, row.unit);
    SmoothTwin twin;
    const int window = soundingWindowFor(sounding);
    SetSoundingMenuChecks(sounding, twin);
    EXPECT_EQ(checked(window, 40215), row.wantChecked);
    EXPECT_EQ(enabled(window, 40215), row.wantEnabled);

    // The profile window, by its first sounding's unit.
    ProfileRecord profile;
    // The count is set before AllocProfilePositions, which is given nothing but the profile to
    // work from. The copies are then allocated by hand for one sounding, so the routine has a
    // first sounding whose unit it can read.
    profile.SoundingCount = 1;
    ASSERT_EQ(AllocProfilePositions(profile), 0);
    profile.SoundingCopies.allocate(1);
    profile.TwinCopies.allocate(1);
    profile.DataFrameCopies.allocate(2, 1);
    profile.ModelFrameCopies.allocate(2, 1);
    // The copies are numbered from 1, so this is the first sounding, whose unit decides for the
    // profile.
    profile.SoundingCopies.edit(1).LengthUnit.assign(row.unit);
    const int profileWindow = childWithMenu(30008);
    SetProfileMenuChecks(profile);
    EXPECT_EQ(checked(profileWindow, 40215), row.wantChecked);
    EXPECT_EQ(enabled(profileWindow, 40215), row.wantEnabled);
  }
}

TEST_F(MenuChecksTest, ThePasteItemsAreEnabledByWhatTheClipboardsHold) {
  struct Row {
    bool model, dataGraph, modelGraph;
  };
  // The fifth row has both graphs but no model. It shows that 40259 needs the two graphs together
  // and does not depend on the model clipboard, while the third and fourth rows show that one
  // graph alone is not enough.
  const Row rows[] = {{false, false, false}, {true, false, false}, {false, true, false},
                      {false, false, true},  {false, true, true},  {true, true, true}};
  SoundingRecord sounding = soundingOfType(kSchlumbergerArray);
  SmoothTwin twin;
  const int soundingWindow = soundingWindowFor(sounding);
  ProfileRecord profile;
  const int profileWindow = childWithMenu(30008);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.model << row.dataGraph << row.modelGraph);
    // A clipboard has no flag of its own here. The model counts as present when its number of
    // layers is above zero, and a graph when the XOrigin of its first element is not zero, so 1.25
    // and 7.25 stand for any filled value.
    modelClipboard().NumLayers = row.model ? 2 : 0;
    graphClipboards().dataGraph[0].XOrigin = row.dataGraph ? 1.25f : 0.0f;
    graphClipboards().modelGraph[0].XOrigin = row.modelGraph ? 7.25f : 0.0f;
    WindowChoose(soundingWindow);
    SetSoundingMenuChecks(sounding, twin);
    EXPECT_EQ(enabled(soundingWindow, 40119), row.model);
    EXPECT_EQ(enabled(soundingWindow, 40254), row.dataGraph);
    EXPECT_EQ(enabled(soundingWindow, 40255), row.modelGraph);
    EXPECT_EQ(enabled(soundingWindow, 40259), row.dataGraph && row.modelGraph);
    // The map and the profile windows share the item numbers 40123, 40257 and 40256 for pasting a
    // model, a data graph and a model graph. The sounding window uses 40119, 40254 and 40255 for
    // the same three.
    for (const int window : {kRootWindow, profileWindow}) {
      WindowChoose(window);
      if (window == kRootWindow) {
        SetMapMenuChecks();
      } else {
        SetProfileMenuChecks(profile);
      }
      EXPECT_EQ(enabled(window, 40123), row.model);
      EXPECT_EQ(enabled(window, 40257), row.dataGraph);
      EXPECT_EQ(enabled(window, 40256), row.modelGraph);
    }
  }
}

TEST_F(MenuChecksTest, TheMarineCalculationMethodChecksItsItemAndAnyOtherValueTheFirst) {
  stateCommon().MarineMode = true;
  SoundingRecord sounding = soundingOfType(kMarineTEMInlineE);
  SmoothTwin twin;
  const int window = soundingWindowFor(sounding);
  // The three method items belong to menu 30023. Stopping here when another menu was chosen keeps
  // the loop below from reporting a row of misleading failures.
  ASSERT_EQ(windowSlot(window).menuId, 30023);
  // Methods 1, 2 and 3 have an item each; 5, 0 and -2 stand for values outside that range and fall
  // back to 40174. The map runs in ascending order, so method 5 follows method 3 and the routine
  // must clear 40204 as well as check 40174.
  const std::map<int, int> methodItem = {{1, 40174}, {2, 40175}, {3, 40204}, {5, 40174}, {0, 40174}, {-2, 40174}};
  for (const auto& [method, item] : methodItem) {
    SCOPED_TRACE(method);
    settingsCommon().Method = method;
    SetSoundingMenuChecks(sounding, twin);
    for (const int id : {40174, 40175, 40204}) EXPECT_EQ(checked(window, id), id == item) << id;
  }
}

TEST_F(MenuChecksTest, ExactlyOneOfZoomAndTheThreeWaysOfPickingAProfileIsChecked) {
  struct Row {
    bool zoom, drag, click;
    int item;
    bool wantDrag, wantClick;
  };
  // The rows give the order of precedence: zoom, then drag, then click, and 40115 when none is on.
  // With drag and click both on and zoom off, 40054 is checked and the click switch is cleared;
  // with all three on, zoom clears the other two.
  const Row rows[] = {
      {true, true, true, 40024, false, false},   {false, true, true, 40054, true, false},
      {false, false, true, 40116, false, true},  {false, false, false, 40115, false, false},
      {true, false, false, 40024, false, false},
  };
  StateCommon& state = stateCommon();
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.zoom << row.drag << row.click);
    state.LZOOM = row.zoom;
    state.DragDrawMode = row.drag;
    state.PointClickMode = row.click;
    SetMapMenuChecks();
    // All four items are read for each row, so a mark left over from the row before is noticed as
    // well as a missing one.
    for (const int id : {40024, 40054, 40116, 40115}) EXPECT_EQ(checked(kRootWindow, id), id == row.item) << id;
    EXPECT_EQ(state.DragDrawMode, row.wantDrag);
    EXPECT_EQ(state.PointClickMode, row.wantClick);
  }
}

TEST_F(MenuChecksTest, TheMapsItemsFollowTheSelectionAndGridSwitchesAndSortSoundingsIsGreyedWhileAnythingIsOpen) {
  StateCommon& state = stateCommon();
  struct Row {
    int openProfile, openSounding;
    bool sortEnabled;
  };
  for (const Row& row : {Row{0, 0, true}, Row{1, 0, false}, Row{0, 3, false}, Row{2, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << row.openProfile << ", " << row.openSounding);
    state.OpenProfile = row.openProfile;
    state.OpenSounding = row.openSounding;
    // The remaining switches are derived from the open numbers just to make them vary between
    // rows. For {1, 0} both selection switches are off, the major grid is off and the minor grid
    // is on; for {0, 3} the first three are on and the minor grid is off.
    state.SelectProfiles = row.openProfile == 0;
    state.SelectSoundings = row.openSounding != 0;
    state.LGRIDJMP = row.openSounding != 0;
    state.LGRIDNMP = row.openProfile != 0;
    WindowChoose(childWithMenu(30008));  // the routine makes the root window current itself
    SetMapMenuChecks();
    EXPECT_EQ(windowTable().current, kRootWindow);
    EXPECT_EQ(enabled(kRootWindow, 40261), row.sortEnabled);
    // The marks are compared with the switches as they stand after the call, not with the values
    // set above. The test therefore asks that menu and state agree, whichever value the routine
    // leaves in the switch.
    EXPECT_EQ(checked(kRootWindow, 40211), state.SelectProfiles);
    EXPECT_EQ(checked(kRootWindow, 40212), state.SelectSoundings);
    EXPECT_EQ(checked(kRootWindow, 40101), state.LGRIDJMP);
    EXPECT_EQ(checked(kRootWindow, 40102), state.LGRIDNMP);
  }
  // Enabling and greying the data commands; Sort Soundings stays enabled either way.
  const int dataCommands[] = {40028, 40055, 40110, 40103, 40106, 40133};
  // Greying is tried first and enabling second, so the second pass proves that the commands come
  // back.
  for (const int enable : {0, 1}) {
    WindowChoose(kRootWindow);
    SetMapMenuEnable(enable);
    for (const int id : dataCommands) EXPECT_EQ(enabled(kRootWindow, id), enable == 1) << id;
    // The last row above, with profile 2 and sounding 3 open, left this item greyed.
    // SetMapMenuEnable must therefore enable it itself, even when it is called with 0 to grey the
    // data commands.
    EXPECT_TRUE(enabled(kRootWindow, 40261));
  }
  EXPECT_EQ(lastToolkitError(), 0);
}

TEST_F(MenuChecksTest, TheProfilesPaneModesCheckTheirItemsAndEnableWhatFollowsThem) {
  struct Row {
    const char* dataTag;
    const char* modelTag;
    int dataItem;   // 0: the data items left as they were
    int modelItem;  // 0: the model items left as they were
  };
  // Each four-letter tag stands for one mode and selects one item. The same tag can mean something
  // in one pane and nothing in the other: PROF is a data mode (40126) but no model mode, so the
  // last row leaves both groups alone.
  const Row rows[] = {
      {"ZABO", "ZABO", 40128, 40125}, {"PROF", "NONE", 40126, 40132}, {"NONE", "SECS", 40131, 40129},
      {"SECS", "ELEV", 40124, 40130}, {"XXXX", "PROF", 0, 0},
  };
  const int dataItems[] = {40128, 40126, 40131, 40124};
  const int modelItems[] = {40125, 40132, 40129, 40130};
  const int window = childWithMenu(30008);
  // Set once and not again inside the loop. The first two rows are not sections and expect 40232
  // unchecked, yet the third expects it checked, so the routine must leave this switch on while
  // its mark is hidden.
  stateCommon().VerticalResistivityView = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.dataTag << " " << row.modelTag);
    // Marks that a tag of no mode leaves as they are.
    for (const int id : dataItems) WMenuSetState(id, 2, id == 40126 ? 1 : 0);
    // One item of each group is checked beforehand, 40126 and 40132. For an unknown tag this tells
    // "left as it was" apart from "all cleared", and for a known tag it shows that the old mark is
    // removed.
    for (const int id : modelItems) WMenuSetState(id, 2, id == 40132 ? 1 : 0);
    ProfileRecord profile;
    profile.DataPaneMode.assign(row.dataTag);
    profile.ModelPaneMode.assign(row.modelTag);
    SetProfileMenuChecks(profile);
    for (const int id : dataItems) EXPECT_EQ(checked(window, id), row.dataItem == 0 ? id == 40126 : id == row.dataItem);
    for (const int id : modelItems) {
      EXPECT_EQ(checked(window, id), row.modelItem == 0 ? id == 40132 : id == row.modelItem);
    }
    // The dependent items are tested just for tags that name a mode, since a tag of no mode gives
    // no expectation for them. Item 40158 is enabled in the data section mode, 40124, and greyed
    // in the other three.
    if (row.dataItem != 0) {
      EXPECT_EQ(enabled(window, 40158), row.dataItem == 40124);
    }
    if (row.modelItem != 0) {
      // SECS and ELEV (40129 and 40130) are the two model modes that count as sections. Items
      // 40159 and 40232 are enabled for them and greyed for ZABO and NONE.
      const bool section = row.modelItem == 40129 || row.modelItem == 40130;
      EXPECT_EQ(enabled(window, 40159), section);
      EXPECT_EQ(enabled(window, 40232), section);
      EXPECT_EQ(checked(window, 40232), section);
    }
  }
}

TEST_F(MenuChecksTest, TheProfilesIpViewIsClearedWithoutIpDataAndLayeredOffClearsEquivalence) {
  const int window = childWithMenu(30043);
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  struct Row {
    bool hasIp, layered;
    bool wantIp, wantEquivalence;
  };
  // The two couplings are independent. The third row has IP data but the layered model off, so the
  // IP view must stay on while the equivalence switch is cleared.
  for (const Row& row : {Row{false, false, false, false}, Row{true, true, true, true}, Row{true, false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << row.hasIp << row.layered);
    // Both switches are turned on again for each row because the routine itself clears them;
    // without this, a value cleared in the first row would carry over into the second.
    state.ProfileIPView = true;
    settings.LEQUIVP = true;
    settings.LAYEREDP = row.layered;
    ProfileRecord profile;
    profile.AllHaveIP = row.hasIp;
    // A land TEM type together with LateRhoa is what makes the late time item, 40229, expected in
    // all the rows.
    profile.ProfileDataType.assign(kCentralLoopTEM);
    state.LateRhoa = true;
    SetProfileMenuChecks(profile);
    EXPECT_EQ(state.ProfileIPView, row.wantIp);
    EXPECT_EQ(checked(window, 40265), row.wantIp);
    EXPECT_EQ(settings.LEQUIVP, row.wantEquivalence);
    EXPECT_EQ(checked(window, 40012), row.wantEquivalence);
    EXPECT_EQ(checked(window, 40026), row.layered);
    EXPECT_TRUE(checked(window, 40229)) << "late time, shown for a land TEM profile";
  }
}

// A menu carrying every item whose check mark depends on the data type, so that which of them
// the routine sets can be read for every type.
std::unique_ptr<platform::NativeMenu> menuOfTypeItems(const std::vector<int>& ids) {
  platform::MenuItemSpec popup;
  popup.popup = true;
  popup.text = "&View";
  for (const int id : ids) {
    platform::MenuItemSpec item;
    item.text = std::to_string(id);
    item.id = id;
    popup.items.push_back(item);
  }
  // The caller owns the menu returned. Each item's text is its own number, so the entries can be
  // told apart by sight.
  return platform::NativeMenu::build({popup});
}

TEST_F(MenuChecksTest, TheItemsOfSomeDataTypesAreSetOnlyForThoseTypes) {
  const std::vector<int> typeItems = {40233, 30106, 40061, 40050, 40071, 40072, 40227, 40042, 40228, 40229};
  const std::set<std::string_view> mt = {kMagnetotelluricData, kControlledSourceMT};
  const std::set<std::string_view> landTem = {kCentralLoopTEM,     kCoincidentLoopTEM, kFixedLoopTEM,
                                              kSegmentedWireTEM,   kSegmentedWireLOTEM, kGroundedWireTEM,
                                              kVerticalHFieldTEM};
  // This list works by exclusion: it names the types for which 40042 must stay unchecked. A data
  // type found in none of the sets is expected to have 40042 and 40233 checked and the rest clear.
  const std::set<std::string_view> noModelOnData = {
      kHorizontalCoplanar, kVerticalCoplanar,    kVerticalCoaxial,     kMagnetotelluricData, kControlledSourceMT,
      kCentralLoopTEM,     kCoincidentLoopTEM,   kFixedLoopTEM,        kSegmentedWireTEM,    kSegmentedWireLOTEM,
      kGroundedWireTEM,    kVerticalHFieldTEM,   kSurfaceBoreholeEz,   kSurfaceBoreholeHz,   kMarineTEMInlineE,
      kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineTEMEHData,    kMarineFEMInlineE,    kMarineFEMBroadsideE};
  StateCommon& state = stateCommon();
  // All the switches concerned are on, so an unchecked item can mean just one thing: the routine
  // did not set it for this data type.
  state.LBOSTICK = state.LNIBLETT = state.LREDLINE = state.LRHOAExport = state.LMODONDAT = true;
  state.LEarlyRhoa = state.LateRhoa = state.RawDataPlot = state.LinearTimeScale = true;
  const int window = childWithMenu(0);
  std::unique_ptr<platform::NativeMenu> menu = menuOfTypeItems(typeItems);
  // The native window is given the plain pointer first, because menu is empty once it has been
  // moved from. The slot then takes ownership and keeps the menu alive for as long as the window
  // shows it.
  windowSlot(window).native->setMenu(menu.get());
  windowSlot(window).menu = std::move(menu);
  for (const std::string_view type : kDataTypeNames) {
    SCOPED_TRACE(type);
    // Clears what the previous data type marked. The routine leaves items of other types
    // untouched, so an old mark would otherwise be taken for one it had set.
    for (const int id : typeItems) WMenuSetState(id, 2, 0);
    SoundingRecord sounding = soundingOfType(type);
    sounding.WeightMisfit = kTrue;
    SmoothTwin twin;
    // The window here is a plain child and not the one kept in SoundingWindow; the marks reach it
    // because it is the current window.
    SetSoundingMenuChecks(sounding, twin);
    const bool isMt = mt.count(type) > 0;
    const bool isLandTem = landTem.count(type) > 0;
    // Coincident loop is the exception among the land TEM types: it gets 40071, 40072 and 40227
    // like the others, but neither 40228 nor 40229.
    std::map<int, bool> want = {
        {40233, true},  // Use Error Bars: every type's, a DC import's error bars as an EDI file's
        {30106, isMt},
        {40061, isMt},
        {40050, isMt},
        {40071, isLandTem},
        {40072, isLandTem},
        {40227, isLandTem},
        {40042, noModelOnData.count(type) == 0},
        {40228, isLandTem && type != kCoincidentLoopTEM},
        {40229, isLandTem && type != kCoincidentLoopTEM},
    };
    for (const auto& [id, on] : want) EXPECT_EQ(checked(window, id), on) << id;
  }
}

TEST_F(MenuChecksTest, SwitchesThatBringOthersAlongInTheSoundingWindow) {
  StateCommon& state = stateCommon();
  SoundingRecord sounding = soundingOfType(kCentralLoopTEM);
  SmoothTwin twin;
  const int window = soundingWindowFor(sounding);
  // Each pair starts in a contradictory state, equivalence without the layered model and a linear
  // time scale without raw data. The routine resolves both by turning the second switch on, not
  // the first one off.
  state.LEQUIV = true;
  state.LAYERED = false;
  state.LinearTimeScale = true;
  state.RawDataPlot = false;
  SetSoundingMenuChecks(sounding, twin);
  EXPECT_TRUE(state.LAYERED) << "equivalent models are shown with the layered model";
  EXPECT_TRUE(checked(window, 40026));
  EXPECT_TRUE(state.RawDataPlot) << "a linear time scale shows voltages";
  EXPECT_TRUE(checked(window, 40071));
  // The coupling runs one way. Leaving the linear time scale does not bring back the earlier value
  // of RawDataPlot, so it remains on from the call before.
  state.LinearTimeScale = false;
  SetSoundingMenuChecks(sounding, twin);
  EXPECT_TRUE(state.RawDataPlot) << "and the voltages stay";

  // Analyze Equivalence waits for a resolution matrix; Occam's switch is the twin's.
  sounding.ResolutionPresent = kFalse;
  // The two sources are given opposite values here and are both reversed below, so a routine that
  // read one item's state from the other's source would fail in either half.
  twin.OccamSwitch = kTrue;
  SetSoundingMenuChecks(sounding, twin);
  EXPECT_FALSE(enabled(window, 40004));
  EXPECT_TRUE(checked(window, 40014));
  sounding.ResolutionPresent = kTrue;
  twin.OccamSwitch = kFalse;
  SetSoundingMenuChecks(sounding, twin);
  EXPECT_TRUE(enabled(window, 40004));
  EXPECT_FALSE(checked(window, 40014));
}

TEST_F(MenuChecksTest, TheSuiteAndSystemWindowsShowTheirSwitchesAndLeaveTheirUnusedGridItemsUnchecked) {
  StateCommon& state = stateCommon();
  const int suite = childWithMenu(30024);
  for (const bool on : {true, false}) {
    state.LZOOM = state.LabelsShown = state.LINEARMOD = on;
    settingsCommon().LogData = on;
    // The two grid items are checked beforehand on each pass. Finding them unchecked afterwards
    // shows that the routine clears them, and not merely that nobody had set them.
    WMenuSetState(40153, 2, 1);
    WMenuSetState(40152, 2, 1);
    SetSuiteMenuChecks();
    EXPECT_EQ(checked(suite, 40024), on);
    EXPECT_EQ(checked(suite, 40245), on);
    EXPECT_EQ(checked(suite, 40098), on);
    EXPECT_EQ(checked(suite, 40182), !on) << "linear vertical axis: the data axis is not logarithmic";
    EXPECT_FALSE(checked(suite, 40153));
    EXPECT_FALSE(checked(suite, 40152));
  }
  const int system = childWithMenu(30039);
  // Turned on again because the last pass of the loop above left it off. The new system window is
  // already current, as childWithMenu chooses the window it opens.
  state.LZOOM = true;
  WMenuSetState(40153, 2, 1);
  SetSystemMenuChecks();
  EXPECT_TRUE(checked(system, 40024));
  EXPECT_FALSE(checked(system, 40153));
  EXPECT_EQ(lastToolkitError(), 0);
}

}  // namespace
}  // namespace orva
