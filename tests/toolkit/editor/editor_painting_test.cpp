// The editor's custom-painted mode: the editor paints its lines itself with the colour ranges of
// YYEditLineColours, which gives none in this program, so selected text inside a line shows no
// highlight while selected tab cells and line ends do, and a whole selected text is all highlighted.
// Also the find dialog's hook, which gives a child editor the focus back on Cancel.

#include "platform/qt/editor_simulation.h"
#include "tests/toolkit/editor/editor_fixture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;

class EditorPainting : public EditorTest {
 protected:
  static long viewportPixel(int window, int x, int y) {
    return platform::widgetPixels(control(window).viewportHandle(), x, y, 1, 1).front();
  }
  // How many pixels of the first letter's cell (inside the first line, whichever of the two
  // paintings draws it) show the colour.
  static long firstLetterPixels(int window, long colour) {
    const std::vector<long> cell =
        platform::widgetPixels(control(window).viewportHandle(), 4, 4, 5, record(window).lineHeight - 2);
    return std::count(cell.begin(), cell.end(), colour);
  }
};

TEST_F(EditorPainting, TheProgramColoursNoRanges) {
  std::array<int, 100> starts{};
  std::array<int, 100> ends{};
  std::array<int, 100> colours{};
  int count = -1;
  YYEditLineColours(1, 1, 5, 100, starts, ends, colours, count);
  EXPECT_EQ(count, 0);
}

TEST_F(EditorPainting, SelectedTabsAndLineEndsAreHighlightedButNotTheTextBetween) {
  const int window = openEditor(0, file("tabs.txt", "a\tb\r\nsecond line"));
  const int middle = 4 + record(window).lineHeight / 2;
  constexpr int kInsideTab = 30;    // between "a" and the tab stop at 48 pixels
  constexpr int kLineEnd = 60;      // after "b", within the blank that marks the line end
  constexpr int kBlankArea = 300;   // right of every line
  control(window).select(0, 4);
  YYWINSEL(window, 1);
  YYEditHighlightOn();
  EXPECT_TRUE(record(window).switches.customPainted);
  const long highlight = viewportPixel(window, kInsideTab, middle);
  EXPECT_NE(highlight, viewportPixel(window, kBlankArea, middle)) << "a selected tab cell is highlighted";
  EXPECT_EQ(viewportPixel(window, kLineEnd, middle), highlight) << "so is a selected line end";
  EXPECT_EQ(firstLetterPixels(window, highlight), 0) << "selected text inside a line: no range, no highlight";
  control(window).select(0, control(window).length());
  EXPECT_GT(firstLetterPixels(window, highlight), 10) << "the whole text selected: every line highlighted";

  record(window).control->setCustomPainted(false);
  control(window).select(0, 4);
  EXPECT_GT(firstLetterPixels(window, highlight), 10) << "the control's own painting highlights the letter";
}

TEST_F(EditorPainting, CancelInTheFindDialogGivesAChildEditorTheFocus) {
  const int window = openEditor(0);
  windowTable().activeWindow = 0;
  YYEditFindHook(window, 1);
  EXPECT_EQ(windowTable().activeWindow, 0);
  YYEditFindHook(window, 2);
  EXPECT_EQ(windowTable().activeWindow, window);
}

}  // namespace
}  // namespace orva
