// Opening, closing and choosing windows; their numbers, flags and status bars.

#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"

#include <array>
#include <string>

namespace orva {
namespace {

using testing_support::WindowTest;

// Opens, closes, chooses, places and resizes windows and checks the numbers, sizes and error codes
// that result. Most checks read the current window through WindowQuery, so they depend on which
// window was opened or chosen last; others look at the native window for its frame, toolbar or
// status bar. Window 0 is the root and must be open before any child, and children take the lowest
// free number. An absent argument keeps a value or takes a default, while an invalid number sets
// an error code and changes nothing.
constexpr int kOpenErrorInvalidWindow = 1003;
constexpr int kErrorInvalidIcon = 1015;

// Opens no window by itself, since the tests here need root windows with different flags and
// sizes.
class Windows : public WindowTest {};

TEST_F(Windows, TheRootWindowOpensWithItsClientSizeAndIsCurrent) {
  WindowOpen(kDefaultWindowFlags, 20, 30, 640, 480);
  EXPECT_EQ(WindowQuery(1), 640);
  EXPECT_EQ(WindowQuery(2), 480);
  EXPECT_EQ(WindowQuery(3), kDefaultWindowFlags);
  EXPECT_EQ(WindowQuery(4), 0);
  EXPECT_EQ(WindowQuery(9), 1) << "shown normally";
  EXPECT_EQ(WindowQuery(5), 20);
  EXPECT_EQ(WindowQuery(6), 30);
}

TEST_F(Windows, TheRootWindowWithoutArgumentsTakesEightyPercentOfTheScreenCentred) {
  WindowOpen();
  const int screenWidth = WScreenQuery(1);
  const int screenHeight = WScreenQuery(2);
  EXPECT_EQ(WindowQuery(1), screenWidth * 80 / 100);
  EXPECT_EQ(WindowQuery(2), screenHeight * 80 / 100);
  // Centring concerns the frame and not the client area; one pixel of tolerance covers the
  // rounding of an odd remainder.
  EXPECT_NEAR(WindowQuery(5), (screenWidth - native(0).frameWidth()) / 2, 1);
}

TEST_F(Windows, TheClientAreaLiesBelowTheMenuBarAndTheToolbarAndKeepsItsSize) {
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 300, 200, 30001, {30101, 0, 0, 0});
  EXPECT_EQ(WindowQuery(1), 300);
  // The menu bar and the toolbar must not be taken out of the requested 200 rows; the frame grows
  // by them.
  EXPECT_EQ(WindowQuery(2), 200);
  const int toolbar = native(0).toolbarThickness(platform::kSideTop);
  EXPECT_GT(toolbar, 0);
  EXPECT_GT(native(0).clientScreenY() - native(0).frameY(), toolbar) << "a menu bar above the toolbar";
}

TEST_F(Windows, ASecondOpeningOfTheRootWindowIsIgnored) {
  openRoot(300, 200);
  WindowOpen(kDefaultWindowFlags, 0, 0, 500, 400);
  EXPECT_EQ(WindowQuery(1), 300);
}

TEST_F(Windows, TheHiddenFlagOpensTheRootWindowHiddenWithItsStatusBar) {
  WindowOpen(167, 0, 0, 300, 200);
  // State 3 is hidden, but the parts of the window exist all the same, as the next line shows.
  EXPECT_EQ(WindowQuery(9), 3);
  EXPECT_TRUE(native(0).hasStatusBar());
}

TEST_F(Windows, AfterShutDownEverySlotIsFreeAndTheRecordOpensTheRootWindowAgain) {
  openRoot();
  int child = 0;
  WindowOpenChild(child, kDefaultWindowFlags, 0, 0, 100, 100);
  WindowShutdown();
  // The last number is included, so the root and all the children are covered.
  for (int n = 0; n <= kLastWindow; ++n) EXPECT_FALSE(windowIsOpen(n)) << "window " << n;
  WindowDescription description;
  description.Width = 320;
  description.Height = 240;
  description.Caption = FixedText<80>("Again");
  WindowOpenRecord(description);
  EXPECT_TRUE(windowIsOpen(0));
  EXPECT_EQ(WindowQuery(1), 320);
}

TEST_F(Windows, FiftyChildrenOpenAndTheFiftyFirstGetsMinusOneWithoutAReport) {
  openRoot();
  int child = 0;
  for (int n = 1; n <= kLastWindow; ++n) {
    WindowOpenChild(child, kWindowHidden, 0, 0, 50, 40);
    // Counting upwards from 1 holds because each new child takes the lowest number that is free.
    ASSERT_EQ(child, n);
  }
  WindowOpenChild(child, kWindowHidden, 0, 0, 50, 40);
  EXPECT_EQ(child, -1);
  // A full table is told to the caller by the number -1 alone, without an error code.
  EXPECT_EQ(lastError(), 0);
  // Frees a number in the middle of the range, so reusing it cannot be confused with appending at
  // the end.
  WindowCloseChild(17);
  WindowOpenChild(child, kWindowHidden, 0, 0, 50, 40);
  EXPECT_EQ(child, 17) << "the lowest free number is reused";
}

TEST_F(Windows, ClosingAWindowClosesTheWindowsItOwnsOrHoldsAndFreesTheirNumbers) {
  openRoot();
  int owner = 0;
  int owned = 0;
  int inside = 0;
  int other = 0;
  WindowOpenChild(owner, 295, 0, 0, 200, 150);
  WindowOpenChild(owned, 295, 0, 0, 100, 80, 0, {}, 0, "owned", owner);
  // Makes a chain: this window lies inside one that is itself owned by the first, so closing the
  // first must work through two levels and both kinds of bond.
  WindowOpenChild(inside, kWindowInsideParent, kAbsent, kAbsent, kAbsent, kAbsent, 0, {}, 0, "inside", owned);
  WindowOpenChild(other, kDefaultWindowFlags, 0, 0, 100, 80);
  // Makes a window outside the chain current, so the closing below must leave that choice alone.
  WindowChoose(other);
  WindowCloseChild(owner);
  EXPECT_FALSE(windowIsOpen(owner));
  EXPECT_FALSE(windowIsOpen(owned));
  EXPECT_FALSE(windowIsOpen(inside));
  EXPECT_TRUE(windowIsOpen(other));
  EXPECT_EQ(WindowQuery(4), other) << "closing another window leaves the current one";
  WindowCloseChild(other);
  EXPECT_EQ(WindowQuery(4), 0) << "closing the current window makes the root window current";
}

TEST_F(Windows, AWindowInsideItsParentIsCentredAtEightyPercentOfTheParentsClientArea) {
  openRoot(500, 400);
  int child = 0;
  WindowOpenChild(child, kWindowInsideParent, kAbsent, kAbsent, kAbsent, kAbsent);
  ASSERT_GT(child, 0);
  // Eighty percent is 8000 of 9999 relative units: 500 * 8000 / 9999 = 400.04, cut to 400, and 320
  // for the height.
  EXPECT_EQ(WindowQuery(1), 500 * 8000 / 9999);
  EXPECT_EQ(WindowQuery(2), 400 * 8000 / 9999);
  int parent = 0;
  YYParentWindow(parent);
  EXPECT_EQ(parent, 0);
  // The position is counted from the parent's client area, so the 500 columns of the parent are
  // all that enters here.
  const int expectedX = (500 - native(child).frameWidth()) / 2;
  EXPECT_EQ(native(child).frameX(), expectedX);
}

TEST_F(Windows, AWindowInsideItsParentAtTheLastRelativeUnitStartsOnTheParentsLastColumn) {
  openRoot(500, 400);
  int child = 0;
  WindowOpenChild(child, kWindowInsideParent, 9999, 0, 1000, 1000);
  // The last unit maps to the last column, 499, and not to 500, which would lie outside the
  // parent.
  EXPECT_EQ(native(child).frameX(), 499);
}

TEST_F(Windows, InvalidWindowNumbersReport1003AndChangeNothing) {
  struct Row {
    const char* name;
    // A plain function pointer is enough, because none of the functions below captures anything.
    void (*call)();
  };
  const Row rows[] = {
      {"choose -1", [] { WindowChoose(-1); }},
      {"choose 51", [] { WindowChoose(51); }},
      {"choose a closed window", [] { WindowChoose(9); }},
      {"close the root window", [] { WindowCloseChild(0); }},
      {"close 51", [] { WindowCloseChild(51); }},
      {"close a closed window", [] { WindowCloseChild(9); }},
      {"activate 51", [] { WindowActivate(51); }},
  };
  openRoot();
  for (const Row& row : rows) {
    // All rows expect the same code, so one left over from the row before would hide a call that
    // reports nothing.
    clearError();
    row.call();
    EXPECT_EQ(lastError(), kOpenErrorInvalidWindow) << row.name;
    EXPECT_EQ(WindowQuery(4), 0) << row.name;
  }
}

TEST_F(Windows, AParentThatIsHiddenRefusesAWindowInsideIt) {
  WindowOpen(kWindowHidden, 0, 0, 300, 200);
  int child = 0;
  // The refusal gives both the number -1 and an error code, unlike a full table.
  WindowOpenChild(child, kWindowInsideParent);
  EXPECT_EQ(child, -1);
  EXPECT_EQ(lastError(), 1016);
}

TEST_F(Windows, TheTitleAndIconChangeAndAMissingIconReports1015) {
  openRoot();
  WindowTitle("Station map   ", 0);
  EXPECT_EQ(lastError(), 0);
  EXPECT_TRUE(platform::windowHasIcon(native(0)));
  // An absent title with an icon number, so the error can come from the icon alone.
  WindowTitle(std::nullopt, 77);
  EXPECT_EQ(lastError(), kErrorInvalidIcon);
}

TEST_F(Windows, StatusPartsTakeRelativeWidthsAndKeepThePartsAfterTheStretchingOne) {
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 600, 200);
  const int widths[] = {2000, -1, 1000};
  WindowStatusParts(3, widths);
  const int barWidth = native(0).statusEdges().back();
  const std::vector<int> edges = native(0).statusEdges();
  ASSERT_EQ(edges.size(), 3u);
  // The edges are the right ends of the parts. Widths scale by the bar's 600 - 1 pixels: 599 *
  // 2000 / 9999 = 119.8 gives 119, and 599 * 1000 / 9999 = 59.9 gives 59; the part with -1 takes
  // what is left between them.
  EXPECT_EQ(edges[0], 599 * 2000 / 9999);
  EXPECT_EQ(edges[2] - edges[1], 599 * 1000 / 9999) << "the last part keeps its width";
  EXPECT_EQ(edges[2], barWidth);
}

TEST_F(Windows, AStatusPartIsWidenedToHoldItsTextAndTheLaterPartsMoveOn) {
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 600, 200);
  const int widths[] = {300, 300, 1000};  // pixels: about 18, 18 and 59
  WindowStatusParts(3, widths);
  // Kept as the reference for widths before any text; the exact pixels depend on rounding, so the
  // checks compare with it.
  const std::vector<int> given = native(0).statusEdges();
  WindowStatusText(1, "x");
  // Text parts count from 1 and the edges from 0, so this text belongs to edges[1].
  WindowStatusText(2, "29.20% RMS of the fitted model");
  const std::vector<int> edges = native(0).statusEdges();
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(edges[0], given[0]) << "a short text fits its part";
  EXPECT_GT(edges[1] - edges[0], given[1] - given[0]) << "a long text widens its part";
  EXPECT_EQ(edges[2] - edges[1], given[2] - given[1]) << "the next part keeps its width, moved on";
  WindowStatusText(2, "");
  EXPECT_EQ(native(0).statusEdges(), given) << "an emptied part is its share again";
}

TEST_F(Windows, StatusPartsWithTwoStretchingPartsChangeNothingAndTooManyAreCut) {
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 600, 200);
  const int twoStretching[] = {-1, 100, -1};
  WindowStatusParts(3, twoStretching);
  // The whole call is refused and the bar keeps its single part; the first valid width is not
  // applied either.
  EXPECT_EQ(windowSlot(0).partCount, 1);
  std::array<int, 300> many{};
  many.fill(1);
  WindowStatusParts(300, many.data(), nullptr, 1);
  // Too many parts are no error: the first 255 are taken and the rest ignored.
  EXPECT_EQ(windowSlot(0).partCount, 255);
}

TEST_F(Windows, StatusTextGoesIntoItsPartWithoutTrailingBlanksAndOutOfRangePartsAreIgnored) {
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 600, 200);
  const int widths[] = {100, 100, -1};
  WindowStatusParts(3, widths, nullptr, 1);
  WindowStatusText(2, "RMS 3.2%   ");
  WindowStatusText(0, "never");
  // Valid parts run from 1 to 255, so this number and the 0 above lie just outside either end.
  WindowStatusText(256, "never");
  EXPECT_EQ(native(0).statusText(2), "RMS 3.2%");
  // A part that was given no text must stay empty, which shows that the refused texts did not land
  // in it.
  EXPECT_EQ(native(0).statusText(1), "");
}

TEST_F(Windows, PlacementWithEverythingAbsentKeepsTheWindowAndStateThreeHidesIt) {
  openRoot(300, 200);
  const int x = WindowQuery(5);
  WindowChildSettings();
  EXPECT_EQ(WindowQuery(1), 300);
  EXPECT_EQ(WindowQuery(5), x);
  EXPECT_EQ(WindowQuery(9), 1);
  // The state alone is given, so hiding leaves size and place as they are.
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  EXPECT_EQ(WindowQuery(9), 3);
  // The order is width, height, x, y and state; the new size and place are applied together with
  // showing the window again.
  WindowChildSettings(250, 150, 40, 50, 1);
  EXPECT_EQ(WindowQuery(9), 1);
  EXPECT_EQ(WindowQuery(1), 250);
  EXPECT_EQ(WindowQuery(6), 50);
}

TEST_F(Windows, AMaximisedWindowReportsTheSizeAndPlaceItReturnsTo) {
  openRoot(300, 200);
  const int x = WindowQuery(5);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 2);
  EXPECT_EQ(WindowQuery(9), 2);
  EXPECT_GT(WindowQuery(1), 300) << "the client area fills the screen";
  // Codes 11 to 13 give the width, height and x of the normal state, while code 1 reports the
  // present, larger area.
  EXPECT_EQ(WindowQuery(11), 300);
  EXPECT_EQ(WindowQuery(12), 200);
  EXPECT_EQ(WindowQuery(13), x);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 1);
  EXPECT_EQ(WindowQuery(1), 300);
}

TEST_F(Windows, PixelsAndRelativeUnitsConvertAsTheTableSays) {
  openRoot(100, 80);
  struct Row {
    const char* name;
    int pixel;
    int relative;
  };
  // A pixel stands for its centre: column 99 gives 99.5 * 9999 / 100 = 9949.005, cut to 9949, so
  // the last column stays short of 9999.
  const Row toRelative[] = {{"first column", 0, 49}, {"last column", 99, 9949}, {"middle", 50, 5049}};
  for (const Row& row : toRelative) {
    int rx = 0;
    int ry = 0;
    // The -1 for y means no value and must come out as -1; it is not scaled like a pixel.
    YYPixelsToRel(row.pixel, -1, rx, ry);
    EXPECT_EQ(rx, row.relative) << row.name;
    EXPECT_EQ(ry, -1) << row.name;
  }
  int px = 0;
  int py = 0;
  // The highest unit gives the last column, 99, so a converted position stays inside the client
  // area.
  YYRelToPixels(9999, 0, px, py);
  EXPECT_EQ(px, 99);
  EXPECT_EQ(py, 0);
}

TEST_F(Windows, ScreenQueriesGiveTheScreenAndZeroForUnknownCodes) {
  // No window is open in this test, so these queries must work from the screen alone.
  EXPECT_GT(WScreenQuery(1), 0);
  EXPECT_GT(WScreenQuery(2), 0);
  EXPECT_EQ(WScreenQuery(3), 1 << 24) << "true colour counts 24 bits";
  EXPECT_EQ(WScreenQuery(4), 1);
  EXPECT_EQ(WScreenQuery(27), 1);
  // A code that is not known answers 0 and does not fail.
  EXPECT_EQ(WScreenQuery(28), 0);
  EXPECT_EQ(WScreenQuery(7), 0xFFFFFF) << "window background";
}

}  // namespace
}  // namespace orva
