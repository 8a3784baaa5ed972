/*
 * Tests the lookup table of menu commands and the way arriving messages clear or keep the shapes
 * drawn over a window. The table tests need no session: they find entries by id and compare the
 * member function pointers held there. The others start a scripted session, set the Shell's flags
 * as a shown band would leave them, send messages and read the flags again. Where the drawing
 * itself matters, the non-white pixels of the root window are counted before and after, since a
 * cleared flag does not prove that the shape has left the image.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/core/event_record.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/rubber_bands.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;

TEST(CommandTable, HoldsEveryCommandOnceInIncreasingOrderWithItsMenuPath) {
  const auto table = commandTable();
  ASSERT_EQ(table.size(), 233u);
  // The strict comparison of neighbours proves order and uniqueness together: a repeated id would
  // stand beside itself and fail. It starts at 1 because entry 0 has no predecessor.
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].id, table[i].id);
  for (const CommandEntry& entry : table) EXPECT_FALSE(entry.itemText.empty()) << entry.id;
  struct Row {
    int id;
    std::string_view text;
    // Null for a command that is listed without a body, as 40113 below.
    CommandBody body;
  };
  const Row rows[] = {
      {40009, "File > Exit", &Shell::FileExit},
      {40057, "Help > Contents", &Shell::HelpContents},
      {40047, "Help > About ORVA", &Shell::HelpAbout},
      {40005, "Calculate > Forward", &Shell::CalculateForward},
      {40020, "File > Save", &Shell::FileSave},
      {40022, "File > Print", &Shell::FilePrint},
      {40160, "File > Export > SEG-Y Suite Data File", &Shell::SuiteSegyOptionsCommand},
      {40264, "Edit > Labels", &Shell::EditSuiteLabelsCommand},
      {40015, "File > Import > ASCII Data File > DC Resistivity Data", &Shell::ImportDcData},
      {40016, "File > Import > ASCII Data File > Frequency EM Data", &Shell::ImportFemData},
      {40066, "File > Import > ASCII Data File > DC Resistivity/IP Data", &Shell::ImportDcIpData},
      {40090, "File > Import > ASCII Data File > EM Conductivity Data", &Shell::ImportEmsData},
      {40086, "TEM Data > TEM Data", &Shell::ImportTemData},
      {40033, "File > Import > ASCII Data File", &Shell::AsciiDataFile},
      {40113, "File > Export > Export Station Locations", nullptr},
  };
  for (const Row& row : rows) {
    const CommandEntry* entry = findCommand(row.id);
    ASSERT_NE(entry, nullptr) << row.id;
    EXPECT_EQ(entry->itemText, row.text);
    EXPECT_TRUE(entry->body == row.body) << row.id;
  }
}

TEST(CommandTable, CommandsThatShareABodyRunTheSameOne) {
  const std::vector<std::vector<int>> groups = {
      {40071, 40228, 40229}, {40247, 40248, 40249}, {40040, 40271}, {40038, 40170}, {40074, 40268}};
  for (const auto& group : groups) {
    for (const int id : group) {
      // The first id of a group is also the reference for the rest. It is visited first, so this
      // check has covered it before the later ids compare with its body.
      ASSERT_NE(findCommand(id), nullptr) << id;
      EXPECT_TRUE(findCommand(id)->body == findCommand(group.front())->body) << id;
    }
  }
}

TEST(MessageLoop, ChoosingAnItemWithoutABodyChangesNothingAndLeavesNoBandShown) {
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  for (const int id : {2, 40140, 40117, 40143, 40046, 40152, 40153, 40189, 40220, 40221, 40113, 12345}) {
    SCOPED_TRACE(id);
    // Set again for each id, because the command before has cleared them; set once, they would
    // test the first id alone.
    shell.ZoomBoxShown = true;
    shell.LineBandShown = true;
    shell.ButtonHeld = 1;
    session.command(id, kRootWindow);
    EXPECT_FALSE(shell.ZoomBoxShown);
    EXPECT_FALSE(shell.LineBandShown);
    EXPECT_EQ(shell.ButtonHeld, 0);
  }
  EXPECT_TRUE(session.boxes.shown().empty());
  EXPECT_TRUE(session.dialogs.shown().empty());
  EXPECT_TRUE(shell.Database.Saved);
  EXPECT_FALSE(session.ended());
}

TEST(MessageLoop, TheLastSuiteCommandsHaveTheirBodiesEvenFromAnotherWindow) {
  // The SEG-Y options belong to the suite window alone; the labels grid says when there are none.
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  session.command(40160, kRootWindow);
  EXPECT_TRUE(session.dialogs.shown().empty());
  session.command(40264, kRootWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"No Labels!"});
  EXPECT_FALSE(session.ended());
}

// Pixels of a window's image that are not white: what the feedback shapes left on it.
int markedPixels(int window) {
  const platform::Canvas& canvas = *windowCanvas(window);
  int marked = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    // The count tells how much is drawn, not where: equal counts before and after a message are
    // taken to mean an untouched image.
    for (int x = 0; x < canvas.width(); ++x) marked += canvas.pixel(x, y) != 0xFFFFFF ? 1 : 0;
  }
  return marked;
}

// A session whose root window draws on the page, as the station map leaves it.
class BandTest : public ::testing::Test {
 protected:
  // Leaves the root window as the drawing target with a blank image, so whatever a test counts
  // later comes from its own shapes. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(session.start());
    WindowChoose(kRootWindow);
    PlotPen(0.0f, 0.0f, kPenInitialise);
    ASSERT_EQ(markedPixels(kRootWindow), 0);
  }
  // Draws the shape as a shown band is drawn.
  void showZoomBox() {
    // Band must hold the corners that are drawn: the shape is erased by drawing it once more in
    // XOR, and other corners would leave two boxes instead of none.
    shell().Band = {1000, 1000, 6000, 5000};
    XorRectangle(1000, 1000, 6000, 5000);
    shell().ZoomBoxShown = true;
  }
  Shell& shell() { return session.shell(); }

  ScriptedSession session;
};

TEST_F(BandTest, MessagesOfOtherKindsAreIgnoredWithoutEndingAnything) {
  showZoomBox();
  const int shown = markedPixels(kRootWindow);
  // 99 and 0 lie outside the message kinds 1 to 16. The item sent along is File > Exit, so a
  // message mistaken for a menu choice would end the session.
  for (const int kind : {int{EvTimer}, int{EvTabChange}, 99, 0}) session.send(kind, kRootWindow, 40009);
  EXPECT_TRUE(shell().ZoomBoxShown) << "no handler ran, so no band was touched";
  EXPECT_EQ(markedPixels(kRootWindow), shown);
  EXPECT_FALSE(session.ended());
}

TEST_F(BandTest, AShownZoomBoxStaysThroughAKeyAndGoesAtTheNextMouseDown) {
  showZoomBox();
  const int shown = markedPixels(kRootWindow);
  // Without marks to begin with, the zero expected at the end would prove nothing.
  ASSERT_GT(shown, 0);
  session.key('X', kRootWindow);
  EXPECT_TRUE(shell().ZoomBoxShown);
  EXPECT_EQ(markedPixels(kRootWindow), shown);
  session.mouseDown(kRootWindow);
  EXPECT_FALSE(shell().ZoomBoxShown);
  EXPECT_EQ(markedPixels(kRootWindow), 0) << "drawn once more, which erases it";
}

TEST_F(BandTest, PointAndClickKeepsTheLineBandsAtAMouseDownButAResizeErasesThem) {
  stateCommon().PointClickMode = true;
  shell().Band = {1000, 1000, 6000, 5000};
  // One line is drawn for the two flags set below.
  XorLine(1000, 1000, 6000, 5000);
  shell().LineBandShown = true;
  shell().SegmentBandShown = true;
  const int shown = markedPixels(kRootWindow);
  session.mouseDown(kRootWindow);
  EXPECT_TRUE(shell().LineBandShown);
  EXPECT_TRUE(shell().SegmentBandShown);
  EXPECT_EQ(markedPixels(kRootWindow), shown);
  session.resize(kRootWindow);
  EXPECT_FALSE(shell().LineBandShown);
  EXPECT_FALSE(shell().SegmentBandShown);
  EXPECT_EQ(markedPixels(kRootWindow), 0) << "both bands go; the map's redraw clears the window";
}

TEST_F(BandTest, AHighlightBoxSetForTwoMessagesSurvivesTheNextAndGoesWithTheOneAfter) {
  shell().Highlight = {2000, 2000, 3000, 3000};
  XorRectangle(2000, 2000, 3000, 3000);
  // Counts messages: with 2, the first key leaves the box standing, the second erases it and the
  // count ends at 0.
  shell().HighlightCountdown = 2;
  const int shown = markedPixels(kRootWindow);
  session.key('X', kRootWindow);
  EXPECT_EQ(markedPixels(kRootWindow), shown);
  session.key('X', kRootWindow);
  EXPECT_EQ(markedPixels(kRootWindow), 0);
  EXPECT_EQ(shell().HighlightCountdown, 0);
}

}  // namespace
}  // namespace orva
