// Menus, toolbars, floating menus, menu help texts and cursors from the test resources.

#include "platform/qt/icon_theme.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"

#include <filesystem>

namespace orva {
namespace {

using testing_support::WindowTest;

// Loads menus and toolbars from the test resources into the root window, then checks their
// structure, their state changes, the commands they send and the error codes they report. The menu
// resource opens with the window; toolbars and floating menus are added by the tests that need
// them. State is changed through toolkit calls by item id and read back from the native menu or
// toolbar, which must agree. An error code stays set until it is cleared, so a test that provokes
// several failures clears it between them.
constexpr int kTestMenu = 30001;
constexpr int kPopupMenu = 30002;
constexpr int kTestToolbar = 30101;
constexpr int kToolbarWithoutBitmap = 30102;
constexpr int kErrorInvalidMenuItem = 1001;
constexpr int kErrorMenuNotLoaded = 1002;
constexpr int kErrorInvalidWindow = 1003;

class Menus : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The status bar is needed by the tests of help texts and of error mode 3, which read their
    // results from it.
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 10, 10, 400, 300, kTestMenu);
    clearEvents();
  }
  // The slot's pointer must not be null here. It becomes null once the menu is removed with id 0,
  // so the test that does this looks at the slot directly.
  static platform::NativeMenu& menu() { return *windowSlot(0).menu; }
};

TEST_F(Menus, ItemIdsLandOnThePositionsTheirPathsName) {
  struct Row {
    const char* name;
    std::vector<int> path;
    int id;
  };
  // Positions count from 1 and each further number goes one level down: {1, 4, 2} is the second
  // item of the popup in fourth place of the first popup.
  const Row rows[] = {
      {"a popup of the menu bar", {1}, 40002},
      {"an item by its path", {1, 1}, 40028},
      {"an inline id", {1, 2}, 40020},
      {"a separator counts as a position and takes the id", {1, 3}, 40090},
      {"an item of a nested popup", {1, 4, 1}, 40070},
      {"a nested item with an inline id", {1, 4, 2}, 40071},
      {"an inline id of a popup", {2}, 40003},
  };
  for (const Row& row : rows) EXPECT_EQ(menu().idAt(row.path), row.id) << row.name;
  EXPECT_FALSE(menu().state(40071)->enabled) << "greyed in the resource";
  EXPECT_TRUE(menu().state(40081)->checked);
}

TEST_F(Menus, AChosenMenuItemAndItsToolbarButtonGiveTheSameCommand) {
  WMenuToolbar(kTestToolbar);
  ASSERT_EQ(lastError(), 0);
  clearEvents();  // the client area's resize for the new toolbar
  ASSERT_TRUE(simulateMenuChoice(native(0), 40028));
  ASSERT_TRUE(simulateToolbarClick(native(0), 40028));
  // One pass for the menu choice and one for the button click; the checked words are equal, so a
  // program can handle both alike.
  for (int k = 0; k < 2; ++k) {
    EventRecord event;
    ASSERT_EQ(nextEvent(event), EvMenu) << k;
    EXPECT_EQ(event.Value1, 40028);
    EXPECT_EQ(event.Value2, -1);
    EXPECT_EQ(event.Window, 0);
  }
}

TEST_F(Menus, OnlyItemsThatCarryACheckMarkShowACheckBox) {
  EXPECT_TRUE(menu().state(40081)->checkable) << "checked in the resource";
  EXPECT_FALSE(menu().state(40028)->checkable) << "never checked";
  EXPECT_FALSE(menu().state(40020)->checkable);
  WMenuSetState(40028, 1, 0);
  EXPECT_FALSE(menu().state(40028)->checkable) << "greying gives no check box";
  // Option 2 is the check mark and option 1 the enabled state. Setting and clearing the mark
  // leaves the item unchecked but still checkable, which the next two lines tell apart.
  WMenuSetState(40028, 2, 1);
  WMenuSetState(40028, 2, 0);
  EXPECT_TRUE(menu().state(40028)->checkable) << "a check mark given once keeps its box";
  EXPECT_FALSE(menu().state(40028)->checked);
}

TEST_F(Menus, SetStateChecksAndGreysMenuItemsAndToolbarButtonsTogether) {
  WMenuToolbar(kTestToolbar);
  WMenuSetState(40028, 2, 1);
  EXPECT_TRUE(menu().state(40028)->checked);
  // The button state is a sum: 1 for enabled and 2 for checked. Greying the checked button
  // therefore takes 3 to 2.
  EXPECT_EQ(toolbarButtonState(native(0), 40028), 3) << "enabled and checked";
  WMenuSetState(40028, 1, 0);
  EXPECT_FALSE(menu().state(40028)->enabled);
  EXPECT_EQ(toolbarButtonState(native(0), 40028), 2);
  EXPECT_FALSE(simulateToolbarClick(native(0), 40028)) << "a greyed button cannot be clicked";
  EXPECT_EQ(lastError(), 0);
}

// The theme of tests/fixtures/icon_theme holds one 8 x 8 yellow image, "document-open"; the
// test strip's images are red, green and blue.
TEST_F(Menus, ToolbarButtonsShowTheIconThemesImageOfTheirNameAndTheStripsImageWhereItHasNone) {
  struct ThemeInUse {
    // The path is made absolute from the current directory, so the test must run where
    // fixtures/icon_theme can be found.
    ThemeInUse() { platform::setIconTheme({"orvatest", {std::filesystem::absolute("fixtures/icon_theme").string()}}); }
    // Runs on a failed assertion too, so the test theme does not leak into later tests.
    ~ThemeInUse() { platform::setIconTheme(before); }
    // This initialiser runs before the constructor's body, so it still reads the theme that was in
    // use before the test.
    platform::IconTheme before = platform::iconTheme();
  } theme;
  WMenuToolbar(kTestToolbar);
  ASSERT_EQ(lastError(), 0);
  struct Row {
    const char* name;
    int command;
    long colour;
  };
  // These values hold red in the high byte, unlike the window colours: 0x0000FF is blue here. The
  // first command would show the strip's red image if the theme were not asked first.
  const Row rows[] = {
      {"a name the theme holds", 40028, 0xFFFF00},
      {"a name the theme does not hold", 40020, 0x00FF00},
      {"no name", 40099, 0x0000FF},
  };
  for (const Row& row : rows) {
    // Two opposite corners of the 8 x 8 image, so an image that is shifted or too small is
    // noticed.
    for (const int xy : {0, 7}) EXPECT_EQ(toolbarButtonPixel(native(0), row.command, xy, xy), row.colour) << row.name;
  }
  EXPECT_EQ(toolbarButtonPixel(native(0), 40028, 8, 0), -1) << "outside the image";
  EXPECT_EQ(toolbarButtonPixel(native(0), 49999, 0, 0), -1) << "no such button";
}

TEST_F(Menus, SetStateOnAnIdOnlyOnTheToolbarSucceedsAndOnNoIdReports1001) {
  WMenuToolbar(kTestToolbar);
  WMenuSetState(40099, 1, 0);
  // Finding the id in either the menu or the toolbar is enough for success.
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(toolbarButtonState(native(0), 40099), 0);
  WMenuSetState(49999, 1, 0);
  EXPECT_EQ(lastError(), kErrorInvalidMenuItem);
}

TEST_F(Menus, SetStateWithAnOptionOrValueOutOfRangeDoesNothing) {
  WMenuSetState(40028, 3, 1);
  WMenuSetState(40028, 2, 2);
  // The id is unknown as well, yet no error follows: the option is checked before the id is looked
  // up.
  WMenuSetState(49999, 3, 1);
  EXPECT_EQ(lastError(), 0);
  EXPECT_FALSE(menu().state(40028)->checked);
}

TEST_F(Menus, DeletingAnItemSearchesSubmenusAndAMissingItemReports1001) {
  // This item sits two levels below the menu bar, so a search of the top level alone would miss
  // it.
  WMenuItemDelete(40071);
  EXPECT_FALSE(menu().state(40071).has_value());
  EXPECT_EQ(lastError(), 0);
  // The second deletion finds nothing, which proves that the first one took the item out and did
  // not just disable it.
  WMenuItemDelete(40071);
  EXPECT_EQ(lastError(), kErrorInvalidMenuItem);
}

TEST_F(Menus, StateChangesReachTheItemsTheTreeHoldsNowAfterIdsAreMovedAddedAndDeleted) {
  WMenuSetState(40028, 2, 1);  // the items of every id looked up before the tree changes
  ASSERT_EQ(lastError(), 0);
  // The id is changed on the native menu directly and not through a toolkit call, so any earlier
  // lookup of 40028 is now out of date.
  ASSERT_TRUE(menu().setIdAt({1, 1}, 40600));
  WMenuSetState(40600, 2, 0);
  EXPECT_EQ(lastError(), 0) << "the item under its new id";
  EXPECT_FALSE(menu().state(40600)->checked);
  EXPECT_FALSE(menu().carries(40028)) << "no item keeps the old id";
  WMenuSetState(40028, 2, 1);
  EXPECT_EQ(lastError(), kErrorInvalidMenuItem);

  // The code 1001 from the old id is still set and would spoil the checks for 0 below.
  clearError();
  platform::MenuItemSpec added;
  added.text = "Added";
  added.id = 40601;
  // 40002 is the id of the first popup, so the new item goes to the end of that popup.
  ASSERT_TRUE(menu().append(40002, added));
  WMenuSetState(40601, 2, 1);
  EXPECT_EQ(lastError(), 0) << "an appended item";
  EXPECT_TRUE(menu().state(40601)->checked);

  WMenuItemDelete(40601);
  ASSERT_EQ(lastError(), 0);
  EXPECT_FALSE(menu().carries(40601));
  WMenuSetState(40601, 2, 0);
  EXPECT_EQ(lastError(), kErrorInvalidMenuItem) << "a deleted item";
  EXPECT_TRUE(menu().state(40600).has_value()) << "the other items stay";
}

TEST_F(Menus, WMenuChecksTheWindowAndTheMenuAndKeepsTheOldMenuOnFailure) {
  WMenu(kTestMenu, 51);
  EXPECT_EQ(lastError(), kErrorInvalidWindow);
  clearError();
  WMenu(39999, 0);
  EXPECT_EQ(lastError(), kErrorMenuNotLoaded);
  // The failed load must leave both the menu and its recorded id in place.
  EXPECT_EQ(windowSlot(0).menuId, kTestMenu);
  EXPECT_NE(windowSlot(0).menu, nullptr);
  // Id 0 removes the menu; after that a choice from it cannot be simulated.
  WMenu(0, 0);
  EXPECT_EQ(windowSlot(0).menu, nullptr);
  EXPECT_FALSE(simulateMenuChoice(native(0), 40028));
}

TEST_F(Menus, ToolbarSidesOutsideOneToFourMeanTopAndIdZeroOnAnEmptySideDoesNothing) {
  WMenuToolbar(kTestToolbar, 0, 7);
  EXPECT_TRUE(native(0).hasToolbar(platform::kSideTop));
  // Side 2 is the left one and has no toolbar yet, so there is nothing to remove and no error to
  // report.
  WMenuToolbar(0, 0, 2);
  EXPECT_EQ(lastError(), 0);
  EXPECT_FALSE(native(0).hasToolbar(platform::kSideLeft));
  WMenuToolbar(kTestToolbar, 0, 2);
  EXPECT_TRUE(native(0).hasToolbar(platform::kSideLeft));
  WMenuToolbar(0, 0, 2);
  EXPECT_FALSE(native(0).hasToolbar(platform::kSideLeft));
}

TEST_F(Menus, AToolbarWithoutItsBitmapReports1002AndTheOldToolbarOfTheSideIsGone) {
  WMenuToolbar(kTestToolbar);
  // The side is cleared before the new toolbar's bitmap is found missing, so a failure leaves the
  // side empty. A menu behaves differently and survives a failed replacement.
  WMenuToolbar(kToolbarWithoutBitmap);
  EXPECT_EQ(lastError(), kErrorMenuNotLoaded);
  EXPECT_FALSE(native(0).hasToolbar(platform::kSideTop));
  clearError();
  WMenuToolbar(kTestToolbar, 12);
  EXPECT_EQ(lastError(), kErrorInvalidWindow);
}

TEST_F(Menus, AFloatingMenuOpensWhereAskedAndItsChoiceArrivesLaterAsAMenuEvent) {
  // Supplies the answers in advance, one for each floating menu opened, and records where each was
  // shown; 0 stands for closing the menu without a choice.
  FloatingMenuScript script;
  script.choose(40104);
  script.choose(0);
  WMenuFloating(kPopupMenu, 5000, 5000);
  // With the last argument 1 the position is in screen pixels; without it, as in the call above,
  // it is in relative units of the client area.
  WMenuFloating(kPopupMenu, 100, 100, 1);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].screenX, native(0).clientScreenX() + relativeToPixels(5000, 400));
  EXPECT_EQ(script.shown()[0].screenY, native(0).clientScreenY() + relativeToPixels(5000, 300));
  EXPECT_EQ(script.shown()[1].screenX, 100);
  EXPECT_EQ(script.shown()[1].screenY, 100);
  EventRecord event;
  // The choice is not returned by the call but waits in the queue, where it is picked up like one
  // from the menu bar.
  ASSERT_EQ(nextEvent(event), EvMenu);
  EXPECT_EQ(event.Value1, 40104);
  EXPECT_EQ(nextEvent(event), EvNone) << "nothing chosen, nothing sent";
  WMenuFloating(39999, 0, 0);
  EXPECT_EQ(lastError(), kErrorMenuNotLoaded);
}

TEST_F(Menus, AFloatingMenuWithoutAScriptWhereNobodyCanSeeItChoosesNothing) {
  WMenuFloating(kPopupMenu, 100, 100);
  EventRecord event;
  // Without a script the call must come back by itself; a menu waiting for a user would hang the
  // test.
  EXPECT_EQ(nextEvent(event), EvNone);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(Menus, HoveringAnItemShowsItsHelpTextUntilTheMenuCloses) {
  // A first part of 100 pixels, as the final argument of the call below asks for pixels, and a
  // second that stretches over the rest.
  const int widths[] = {100, -1};
  WindowStatusParts(2, widths, nullptr, 1);
  WindowStatusText(1, "part one");
  ASSERT_TRUE(simulateMenuHover(native(0), 40028));
  EXPECT_TRUE(native(0).statusSimple());
  EXPECT_EQ(native(0).statusSimpleText(), "Opens a database");
  ASSERT_TRUE(simulateMenuHover(native(0), 40009));
  EXPECT_EQ(native(0).statusSimpleText(), "") << "an item without a text shows none";
  // Help texts use a separate simple mode of the bar, so closing the menu brings back the text of
  // part one without writing it again.
  simulateMenuClose(native(0));
  EXPECT_FALSE(native(0).statusSimple());
  EXPECT_EQ(native(0).statusText(1), "part one");
}

TEST_F(Menus, CursorShapesFollowTheirCodesAndScopes) {
  struct Row {
    const char* name;
    int shape;
    int qtShape;  // Qt's number of the shape
  };
  const Row rows[] = {{"arrow", 0, 0}, {"hourglass", 1, 3}, {"cross", 3, 2}, {"north-south", 7, 5}, {"up arrow", 11, 1}};
  for (const Row& row : rows) {
    WCursorShape(row.shape);
    EXPECT_EQ(native(0).clientCursorShape(), row.qtShape) << row.name;
  }
  WCursorShape(-1);
  // Still Qt's number 1, left by the up arrow in the last row of the table.
  EXPECT_EQ(native(0).clientCursorShape(), 1) << "a negative shape changes nothing";
  WCursorShape(12);
  EXPECT_EQ(native(0).clientCursorShape(), 24) << "the cursor resource 12, a bitmap cursor";
  // Scope 1 sets the window's own cursor and scope 2 the toolkit's. The window's is set first, so
  // winning does not depend on being set last.
  WCursorShape(3, 1);
  WCursorShape(1, 2);
  EXPECT_EQ(native(0).clientCursorShape(), 2) << "the window's own cursor wins over the toolkit's";
  WCursorShape(4);
  EXPECT_EQ(native(0).clientCursorShape(), 4) << "scope 0 clears the windows' own cursors";
}

TEST_F(Menus, ErrorModeThreeShowsTheReportInTheRootStatusBar) {
  WErrorMode(3);
  WMenuItemDelete(49999);
  // Back to silent before the text is checked; the report stays in the status bar.
  WErrorMode(0);
  EXPECT_NE(native(0).statusText(1).find("WMenuItemDelete"), std::string::npos);
}

}  // namespace
}  // namespace orva
