// The screen driver's lines and polylines on an image: which pixels they cover (the end pixel
// included by the driver's rule), dashes, wide pens and their overlapping pieces, and exclusive-or
// drawing undone by a second drawing.

#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing_support::kBlack;
using testing_support::kWhite;
using testing_support::PixelSet;
using testing_support::ScreenTest;

PixelSet columnsOfRow(int first, int last, int rowFromTop) {
  PixelSet set;
  for (int x = first; x <= last; ++x) set.insert({x, rowFromTop});
  return set;
}

PixelSet rowsOfColumn(int x, int first, int last) {
  PixelSet set;
  for (int r = first; r <= last; ++r) set.insert({x, r});
  return set;
}

class ScreenLines : public ScreenTest {
 protected:
  // The pixels of columns firstX..lastX in the rows of y = lowY..highY.
  static PixelSet pixelBox(int firstX, int lastX, int lowY, int highY) {
    PixelSet set;
    for (int y = lowY; y <= highY; ++y) {
      const PixelSet columns = columnsOfRow(firstX, lastX, row(y));
      set.insert(columns.begin(), columns.end());
    }
    return set;
  }
};

TEST_F(ScreenLines, AxisParallelAndDiagonalLinesCoverBothEndsWhicheverWayTheyRun) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    PixelSet expected;
  };
  const Case cases[] = {
      {"rightwards", 10, 5, 20, 5, columnsOfRow(10, 20, row(5))},
      {"leftwards", 20, 5, 10, 5, columnsOfRow(10, 20, row(5))},
      {"upwards", 7, 3, 7, 12, rowsOfColumn(7, row(12), row(3))},
      {"downwards", 7, 12, 7, 3, rowsOfColumn(7, row(12), row(3))},
      {"diagonal", 2, 2, 6, 6, {{2, row(2)}, {3, row(3)}, {4, row(4)}, {5, row(5)}, {6, row(6)}}},
      {"one point", 9, 9, 9, 9, {{9, row(9)}}},
  };
  for (const Case& c : cases) {
    IGrPrintImage(kOpClearSurface);
    line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(pixelsNot(), c.expected) << c.name;
  }
}

TEST_F(ScreenLines, ASlopedThinLineSetsItsEndPixel) {
  line(0, 0, 10, 3);
  EXPECT_EQ(pixel(10, row(3)), kBlack);
  EXPECT_EQ(pixel(0, row(0)), kBlack);
  const PixelSet inked = pixelsNot();
  EXPECT_EQ(inked.size(), 11u) << "one pixel per column from 0 to 10";
  for (const auto& [x, r] : inked) EXPECT_LE(r, row(0));
}

TEST_F(ScreenLines, ADashedLineRunsEightOnSixOffAndGetsNoEndPixel) {
  YYLineTypeSet(2);
  line(0, 10, 39, 10);
  PixelSet expected;
  for (int x = 0; x < 39; ++x) {
    if (x % 14 < 8) expected.insert({x, row(10)});
  }
  EXPECT_EQ(pixelsNot(), expected);
}

TEST_F(ScreenLines, APolylineGetsItsLastPixelUnlessItCloses) {
  withVertices(kOpPolyline, {{5, 5}, {15, 5}, {15, 15}});
  PixelSet expected = columnsOfRow(5, 15, row(5));
  const PixelSet up = rowsOfColumn(15, row(15), row(5));
  expected.insert(up.begin(), up.end());
  EXPECT_EQ(pixelsNot(), expected);

  IGrPrintImage(kOpClearSurface);
  withVertices(kOpPolyline, {{5, 5}, {15, 5}, {15, 15}, {5, 5}});
  const PixelSet closed = pixelsNot();
  EXPECT_TRUE(closed.contains({5, row(5)}));
  EXPECT_TRUE(closed.contains({10, row(10)}));
  EXPECT_FALSE(closed.contains({4, row(4)})) << "no pixel beyond the first point";
}

TEST_F(ScreenLines, AWidePenCoversItsWidthAcrossTheLine) {
  IGrPenWidth(3);
  line(10, 20, 30, 20);
  const PixelSet inked = pixelsNot();
  for (int r = row(21); r <= row(19); ++r) EXPECT_TRUE(inked.contains({20, r})) << r;
  EXPECT_FALSE(inked.contains({20, row(23)}));
  EXPECT_FALSE(inked.contains({20, row(17)}));
}

TEST_F(ScreenLines, WideSolidLinesCoverBothEndsWhicheverWayTheyRun) {
  IGrPenWidth(3);
  PixelSet across;  // columns 10..20 of the rows on either side of row 20, and itself
  for (int r = row(21); r <= row(19); ++r) {
    const PixelSet columns = columnsOfRow(10, 20, r);
    across.insert(columns.begin(), columns.end());
  }
  PixelSet down;  // rows of 3..12 in columns 6..8
  for (int x = 6; x <= 8; ++x) {
    const PixelSet rows = rowsOfColumn(x, row(12), row(3));
    down.insert(rows.begin(), rows.end());
  }
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    PixelSet expected;
  };
  const Case cases[] = {
      {"rightwards", 10, 20, 20, 20, across},
      {"leftwards", 20, 20, 10, 20, across},
      {"upwards", 7, 3, 7, 12, down},
      {"downwards", 7, 12, 7, 3, down},
  };
  for (const Case& c : cases) {
    IGrPrintImage(kOpClearSurface);
    line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(pixelsNot(), c.expected) << c.name;
  }
  for (const bool reversed : {false, true}) {
    IGrPrintImage(kOpClearSurface);
    if (reversed) line(30, 30, 20, 20); else line(20, 20, 30, 30);
    const PixelSet inked = pixelsNot();
    EXPECT_TRUE(inked.contains({20, row(20)}) && inked.contains({30, row(30)})) << "diagonal, reversed " << reversed;
    EXPECT_FALSE(inked.contains({19, row(19)}) || inked.contains({31, row(31)})) << "diagonal, reversed " << reversed;
  }
}

TEST_F(ScreenLines, AnEvenWidthPenCoversTheRowBelowAndTheColumnRightOfItsLine) {
  // The band's sides run through pixel centres: those on its top or left side lie outside. The
  // long lines are 49 pixels with the end pixel the driver adds, and keep their width: the
  // reciprocal of 49 times 49 falls a trace short of 1, which once narrowed such a band to one
  // pixel. The long upright ones begin below the image, which cuts them at its bottom edge.
  IGrPenWidth(2);
  const PixelSet across = pixelBox(10, 20, 19, 20);
  const PixelSet down = pixelBox(7, 8, 3, 12);
  const PixelSet longAcross = pixelBox(5, 53, 19, 20);
  const PixelSet longDown = pixelBox(30, 31, 0, 43);
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    const PixelSet& expected;
  };
  for (const Case& c : {Case{"rightwards", 10, 20, 20, 20, across}, Case{"leftwards", 20, 20, 10, 20, across},
                        Case{"upwards", 7, 3, 7, 12, down}, Case{"downwards", 7, 12, 7, 3, down},
                        Case{"long rightwards", 5, 20, 53, 20, longAcross},
                        Case{"long leftwards", 53, 20, 5, 20, longAcross},
                        Case{"long upwards", 30, -5, 30, 43, longDown},
                        Case{"long downwards", 30, 43, 30, -5, longDown}}) {
    IGrPrintImage(kOpClearSurface);
    line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(pixelsNot(), c.expected) << c.name;
  }
}

TEST_F(ScreenLines, AWidePolylineCoversEachPixelOnceWhereItsPiecesOverlap) {
  // Sharp corners, a right angle and a turn back along itself: under exclusive-or a pixel covered
  // by two pieces would be inverted twice and come back white.
  const std::vector<std::pair<float, float>> corners{{5, 5}, {40, 30}, {8, 33}, {45, 8}, {45, 40}, {60, 40}, {45, 40}};
  for (const int width : {2, 3, 5}) {
    IGrPenWidth(width);
    IGrPrintImage(kOpClearSurface);
    IGrDrawMode("C");
    colour(kBlack);
    withVertices(kOpPolyline, corners);
    const PixelSet copied = pixelsNot();
    IGrPrintImage(kOpClearSurface);
    IGrDrawMode("E");
    colour(kWhite);
    withVertices(kOpPolyline, corners);
    EXPECT_EQ(pixelsNot(), copied) << width;
    EXPECT_TRUE(copied.contains({45, row(30)})) << "the stretch drawn there and back, " << width;
  }
}

TEST_F(ScreenLines, ExclusiveOrLinesDrawnTwiceLeaveTheImageAsItWas) {
  paintPattern();
  const std::vector<int> before = snapshot();
  IGrDrawMode("E");
  colour(0x3366CC);
  struct Case {
    const char* name;
    int lineType;
    int width;
  };
  for (const Case c : {Case{"solid", 0, 1}, Case{"dashed", 3, 1}, Case{"wide", 0, 4}, Case{"wide dashed", 2, 3}}) {
    YYLineTypeSet(c.lineType);
    IGrPenWidth(c.width);
    for (int pass = 0; pass < 2; ++pass) {
      line(3, 4, 50, 31);
      line(60, 2, 60, 40);
      withVertices(kOpPolyline, {{1, 1}, {30, 40}, {55, 12}, {20, 3}});
      if (pass == 0) {
        EXPECT_NE(snapshot(), before) << c.name;
      }
    }
    EXPECT_EQ(snapshot(), before) << c.name;
  }
}

TEST_F(ScreenLines, ExclusiveOrDrawingChangesThePixelsOnce) {
  IGrDrawMode("E");
  colour(kWhite);
  line(0, 0, 20, 0);
  EXPECT_EQ(pixel(5, row(0)), kBlack) << "white over white gives black";
  line(0, 0, 20, 0);
  EXPECT_EQ(pixel(5, row(0)), kWhite);
}

TEST_F(ScreenLines, PublicLinesReachTheImage) {
  IGrUnits(0, 0, 64, 48);  // device y = y x 47.99 / 48: 8 falls just short of pixel row 8
  IGrLineDraw(8, 8, 40, 8);
  EXPECT_EQ(pixelsNot(), columnsOfRow(7, 39, row(7)));
}

}  // namespace
}  // namespace orva
