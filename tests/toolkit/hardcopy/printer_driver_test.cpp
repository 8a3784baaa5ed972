// The printer driver on page images in printer pixels: the probe, the selection's page, a missing
// printer, the end pixels of lines, dashes and pen widths, monochrome output and the colour
// modes, clipping, text placement, arcs against the full ellipse, lazy pages and gathered shaded
// fills.

#include "tests/toolkit/hardcopy/printer_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_options.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::HasSubstr;
using testing_support::PrinterDriverTest;

constexpr int kPageWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;

using PrinterDriver = PrinterDriverTest;

// The columns of row y (device units) from x0 to x1 that are not white, on page 0.
std::vector<int> inkedColumns(int y, int x0, int x1) {
  std::vector<int> columns;
  for (int x = x0; x <= x1; ++x) {
    if (PrinterDriverTest::pixelAt(x, y) != kPageWhite) columns.push_back(x);
  }
  return columns;
}

TEST_F(PrinterDriver, TheProbeAnswersTenAndChangesNothing) {
  IGrHardCopyOption(1, 123);
  deviceParams().count = kProbeCount;
  YYPrinterDriver(kOpStart);
  EXPECT_EQ(deviceParams().count, kPrinterDevice);
  EXPECT_EQ(hardcopyOption(1), 123);
  EXPECT_EQ(platform::pageImageCount(), 0);
}

TEST_F(PrinterDriver, TheSelectionGivesTheA4PageInsideOneInchMarginsLandscape) {
  IGrDriverSelect(kOpStart, kPrinterDevice);
  EXPECT_EQ(IGrHardCopyInfo(91), 842);
  EXPECT_EQ(IGrHardCopyInfo(92), 595);
  EXPECT_EQ(hardcopyOption(1), 698);
  EXPECT_EQ(hardcopyOption(2), 451);
  EXPECT_EQ(hardcopyOption(3), 72);
  EXPECT_EQ(hardcopyOption(4), 72);
  EXPECT_EQ(hardcopyOption(5), 1);
  EXPECT_EQ(hardcopyOption(8), 1);
  EXPECT_EQ(hardcopyOption(7), 0);
  EXPECT_EQ(IGrHardCopyInfo(33), 1);
  EXPECT_EQ(IGrHardCopyInfo(100), kPrinterDevice);
  EXPECT_EQ(graphicsState().hardcopyInfo.gradientFill, 1);
  EXPECT_EQ(hardcopyState().PrintCommandAllowed, 0);
}

TEST_F(PrinterDriver, MarginsThatLeaveNoPaperAreRefused) {
  IGrDriverSelect(kOpStart, kPrinterDevice);  // landscape A4: 842 across, 595 down
  IGrHardCopyOption(3, 842);
  EXPECT_EQ(hardcopyOption(3), 72);
  IGrHardCopyOption(3, 841);
  EXPECT_EQ(hardcopyOption(3), 841);
  IGrHardCopyOption(4, 595);
  EXPECT_EQ(hardcopyOption(4), 72);
  IGrHardCopyOption(4, -600);
  EXPECT_EQ(hardcopyOption(4), 72);
  IGrHardCopyOption(4, 0);
  EXPECT_EQ(hardcopyOption(4), 0);
}

TEST_F(PrinterDriver, WithoutAPrinterTheBeginReportsErrorOneAndTheHardcopyStaysClosed) {
  platform::setNoPrinterForTests(true);
  WErrorMode(0);
  startPrinter();
  EXPECT_EQ(IGrHardCopyInfo(33), 0);
  EXPECT_EQ(lastError(), 1);
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_THAT(errorReportLine(1, "IGrHardCopy"), HasSubstr("Routine:IGrHardCopy"));
  EXPECT_EQ(platform::pageImageCount(), 0);
}

// Line ends: a solid line covers its end pixel, a dashed one stops before it.
struct LineCase {
  const char* name;
  int lineType;
  float x1, y1, x2, y2;
  int firstColumn, lastColumn;  // of row y1 for horizontal lines
};

TEST_F(PrinterDriver, SolidLinesCoverTheirEndPixelAndDashedOnesStopBeforeIt) {
  const LineCase cases[] = {
      {"solid left to right", 0, 10.0f, 50.0f, 20.0f, 50.0f, 10, 20},
      {"solid right to left", 0, 20.0f, 60.0f, 10.0f, 60.0f, 10, 20},
      {"dashed left to right", 2, 10.0f, 70.0f, 20.0f, 70.0f, 10, 19},
  };
  startPrinter();
  for (const LineCase& c : cases) {
    send(kOpLineType, {}, {});
    graphicsState().lineType = c.lineType;
    YYPrinterDriver(kOpLineType);
    send(kOpLine, {c.x1, c.x2}, {c.y1, c.y2});
  }
  IGrHardCopy("S");
  ASSERT_EQ(platform::pageImageCount(), 1);
  for (const LineCase& c : cases) {
    const std::vector<int> columns = inkedColumns(static_cast<int>(c.y1), 0, 40);
    ASSERT_FALSE(columns.empty()) << c.name;
    EXPECT_EQ(columns.front(), c.firstColumn) << c.name;
    EXPECT_EQ(columns.back(), c.lastColumn) << c.name;
    EXPECT_EQ(static_cast<int>(columns.size()), c.lastColumn - c.firstColumn + 1) << c.name;
  }
}

TEST_F(PrinterDriver, VerticalDiagonalAndSteepLinesReachTheirEnd) {
  startPrinter();
  send(kOpLine, {100.0f, 100.0f}, {10.0f, 30.0f});  // vertical upwards
  send(kOpLine, {120.0f, 130.0f}, {10.0f, 20.0f});  // diagonal
  send(kOpLine, {150.0f, 153.0f}, {10.0f, 30.0f});  // steep
  IGrHardCopy("S");
  EXPECT_NE(pixelAt(100, 30), kPageWhite);
  EXPECT_EQ(pixelAt(100, 31), kPageWhite);
  EXPECT_NE(pixelAt(100, 10), kPageWhite);
  EXPECT_NE(pixelAt(130, 20), kPageWhite);
  EXPECT_EQ(pixelAt(131, 21), kPageWhite);
  EXPECT_NE(pixelAt(153, 30), kPageWhite);
  EXPECT_NE(pixelAt(150, 10), kPageWhite);
}

TEST_F(PrinterDriver, DashesAreScaledToThePrinterResolution) {
  startPrinter();
  graphicsState().lineType = 2;  // 8 on, 6 off at 96 dpi: 25 on, 18 off at 300 dpi
  YYPrinterDriver(kOpLineType);
  send(kOpLine, {10.0f, 200.0f}, {100.0f, 100.0f});
  IGrHardCopy("S");
  const std::vector<int> columns = inkedColumns(100, 0, 220);
  ASSERT_FALSE(columns.empty());
  // The first dash and the first gap.
  int dash = 0;
  while (dash < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(dash)] == 10 + dash) ++dash;
  EXPECT_EQ(dash, 8 * 300 / 96);
  ASSERT_LT(static_cast<std::size_t>(dash), columns.size());
  EXPECT_EQ(columns[static_cast<std::size_t>(dash)] - (10 + dash), 6 * 300 / 96);
}

TEST_F(PrinterDriver, ThePenWidthFollowsTheLineWidthOption) {
  struct WidthCase {
    int option;
    int rows;  // at 300 dpi: wx = wy = trunc(option x 300 / 720 + 0.5), width (wx + wy - 2) / 2
  };
  for (const WidthCase c : {WidthCase{1, 1}, WidthCase{10, 3}, WidthCase{12, 4}, WidthCase{24, 9}}) {
    platform::clearPageImages();
    startPrinter({{9, c.option}});
    send(kOpLine, {10.0f, 100.0f}, {100.0f, 100.0f});
    IGrHardCopy("S");
    std::vector<int> rows;
    for (int y = 80; y <= 120; ++y) {
      if (pixelAt(50, y) != kPageWhite) rows.push_back(y);
    }
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << "option 9 = " << c.option << ", rows " << testing::PrintToString(rows);
  }
}

TEST_F(PrinterDriver, AHugeLineWidthIsClampedAndStillPrints) {
  startPrinter({{9, 2147483647}});
  EXPECT_EQ(printerDriverState().penWidth, kLargestPrinterPen);
  send(kOpLine, {10.0f, 100.0f}, {100.0f, 100.0f});
  IGrHardCopy("S");
  ASSERT_EQ(platform::pageImageCount(), 1);
  EXPECT_NE(pixelAt(50, 100), kPageWhite);
}

TEST_F(PrinterDriver, MonochromeOutputPrintsEveryColourButWhiteBlack) {
  IGrTrueColour(24);
  startPrinter({{7, 1}});
  IGrColourN(kRed);
  send(kOpLine, {10.0f, 30.0f}, {50.0f, 50.0f});
  IGrColourN(0xFEFFFF);
  send(kOpLine, {10.0f, 30.0f}, {60.0f, 60.0f});
  IGrHardCopy("S");
  IGrTrueColour(0);
  EXPECT_EQ(pixelAt(20, 50), 0);
  EXPECT_EQ(pixelAt(20, 60), 0) << "almost white is not white";
}

TEST_F(PrinterDriver, ColourModesTurnColoursAsTheirRulesSay) {
  struct ModeCase {
    int mode;
    int colour;
    int printed;
  };
  const ModeCase cases[] = {{2, 0x050505, 0xFAFAFA}, {2, 0x05C805, 0x05C805}, {2, 0xF6F6F6, 0x090909},
                            {1, 0x0000FF, 0xFFFF00}, {0, 0x123456, 0x123456}};
  IGrTrueColour(24);
  for (const ModeCase& c : cases) {
    platform::clearPageImages();
    startPrinter({{6, c.mode}});
    IGrColourN(c.colour);
    send(kOpLine, {10.0f, 30.0f}, {50.0f, 50.0f});
    IGrHardCopy("S");
    EXPECT_EQ(pixelAt(20, 50), c.printed) << "mode " << c.mode << " colour " << std::hex << c.colour;
  }
  IGrTrueColour(0);
}

TEST_F(PrinterDriver, DrawingIsClippedToTheClipArea) {
  startPrinter();
  GraphicsState& s = graphicsState();
  s.clipX0 = 50.0f;
  s.clipX1 = 100.0f;
  s.clipY0 = 0.0f;
  s.clipY1 = 299.0f;
  YYPrinterDriver(kOpClip);
  send(kOpLine, {0.0f, 200.0f}, {150.0f, 150.0f});
  s.hatchStyle = 4;
  send(kOpRectangleTwoColour, {0.0f, 200.0f}, {100.0f, 120.0f});
  IGrHardCopy("S");
  // The clip rectangle's right edge (100) is its first column outside.
  const std::vector<int> line = inkedColumns(150, 0, 220);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.front(), 50);
  EXPECT_EQ(line.back(), 99);
  const std::vector<int> box = inkedColumns(110, 0, 220);
  ASSERT_FALSE(box.empty());
  EXPECT_EQ(box.front(), 50);
  EXPECT_EQ(box.back(), 99);
}

TEST_F(PrinterDriver, TextSitsOnItsBaselineLeftCentredOrRight) {
  startPrinter();
  GraphicsState& s = graphicsState();
  s.textQuality = 2;
  s.fontFamily = 2;
  s.textDirection = {1.0f, 0.0f, 0.0f};
  s.textAngle = 0.0f;
  struct Placed {
    int justification;
    float y;
    int anchor;  // where the text starts (0), has its middle (1) or ends (2)
  };
  const Placed placed[] = {{0, 250.0f, 100}, {1, 180.0f, 200}, {2, 110.0f, 300}};
  for (const Placed& p : placed) {
    s.justifyHorizontal = p.justification;
    deviceParams().text = "HHHH";
    deviceParams().ix[0] = 4;
    send(kOpText, {100.0f, 0.0f, 300.0f}, {p.y, 0.0f, p.y});
  }
  IGrHardCopy("S");
  for (const Placed& p : placed) {
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = static_cast<int>(p.y) - 40; y <= static_cast<int>(p.y) + 40; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (pixelAt(x, y) == kPageWhite) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::max(top, y);
        bottom = std::min(bottom == -1 ? y : bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "justification " << p.justification;
    const int placedAt = p.justification == 0 ? left : (p.justification == 1 ? (left + right) / 2 : right);
    EXPECT_NEAR(placedAt, p.anchor, 3) << "justification " << p.justification;
    // The anchor is the middle of the character cell: the capitals stand about it.
    EXPECT_GT(top, static_cast<int>(p.y)) << "justification " << p.justification;
    EXPECT_LT(bottom, static_cast<int>(p.y)) << "justification " << p.justification;
  }
}

// Proportional text (the plots' text) is printed at its font's own spacing, whatever the width
// table says of its letters: placed a character at a time by the table, words printed letter-spaced
// ("R esistivity (O hm -m )", "E X A M P L E S"). Each word's ink is as wide as the printer font's
// own word less the bearings of its ends, and stands at its anchor left, centred or right.
TEST_F(PrinterDriver, ProportionalWordsPrintAtTheirFontsOwnSpacingAtTheirAnchor) {
  startPrinter();
  IGrTextQuality("P");
  YYTextSize(16.0f / kWidth, 44.0f / kHeight);  // a plot's cell: narrow and tall
  constexpr float kAnchor = 200.0f;
  struct Printed {
    std::string word;
    int justification;
    float y;
    int fontWord = 0;  // the printer font's own width of the word, printer pixels
  };
  std::vector<Printed> printed = {{"Resistivity", 0, 260.0f}, {"(Ohm-m)", 1, 200.0f}, {"EXAMPLES", 2, 140.0f},
                                  {"iWi", 1, 80.0f},          {"MET1", 2, 30.0f}};
  for (Printed& p : printed) {
    IGrTextJustify(p.justification, 0.0f);
    IGrTextOut(kAnchor, p.y, p.word);
    p.fontWord = printerDriverState().device->page().textWidth(p.word);
  }
  IGrHardCopy("S");
  for (const Printed& p : printed) {
    SCOPED_TRACE(p.word);
    int left = kWidth, right = -1;
    for (int y = static_cast<int>(p.y) - 25; y <= static_cast<int>(p.y) + 25; ++y) {
      const std::vector<int> columns = inkedColumns(y, 0, kWidth - 1);
      if (columns.empty()) continue;
      left = std::min(left, columns.front());
      right = std::max(right, columns.back());
    }
    ASSERT_GE(right, left);
    const int ink = right - left + 1;
    EXPECT_LE(ink, p.fontWord);
    EXPECT_GE(ink, p.fontWord - 6) << "two bearings of a few pixels";
    const int anchor = static_cast<int>(kAnchor);
    const int placedAt = p.justification == 0 ? left : (p.justification == 1 ? (left + right) / 2 : right);
    EXPECT_NEAR(placedAt, anchor, 5) << "justification " << p.justification;
  }
  IGrTextQuality("F");
}

TEST_F(PrinterDriver, AHugeTextSizeIsClampedAndMeasured) {
  startPrinter();
  GraphicsState& s = graphicsState();
  s.charWidth = 1e30f;
  s.charHeight = 1e30f;
  YYPrinterDriver(kOpFont);
  EXPECT_GT(printerDriverState().fontHeight, 1000);
  EXPECT_LE(printerDriverState().fontHeight, 2 * 16384);
  deviceParams().text = "W";
  deviceParams().code = 1;
  YYPrinterDriver(kOpTextExtent);
  EXPECT_GT(deviceParams().x[0], 0.0f);
  EXPECT_EQ(deviceParams().count, 1);
  deviceParams().ix[0] = 1;
  send(kOpText, {10.0f, 0.0f, 10.0f}, {150.0f, 0.0f, 150.0f});
  IGrHardCopy("S");
  EXPECT_EQ(platform::pageImageCount(), 1);
}

TEST_F(PrinterDriver, AnArcWhoseEndsMeetIsAFullEllipseOnlyForAFullTurn) {
  startPrinter();
  graphicsState().hatchDensity = 3;  // the curve alone
  const float turn = 2.0f * std::numbers::pi_v<float>;
  send(kOpArc, {100.0f, 40.0f, 0.0f, 360.0f}, {150.0f, 40.0f, turn, 360.0f});
  send(kOpArc, {250.0f, 40.0f, 0.0f, 5.0f}, {150.0f, 40.0f, turn, 5.0f});
  IGrHardCopy("S");
  // The full circle's far side (angle 180) has ink; the short arc's has none.
  const auto inkNear = [](int x, int y) {
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        if (pixelAt(x + dx, y + dy) != kPageWhite) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inkNear(60, 150));
  EXPECT_TRUE(inkNear(100, 190));
  EXPECT_FALSE(inkNear(210, 150));
  EXPECT_FALSE(inkNear(250, 190));
}

TEST_F(PrinterDriver, PagesStartLazilyAndAPageWithNothingOnItIsNeverEnded) {
  startPrinter();
  send(kOpLine, {10.0f, 20.0f}, {10.0f, 10.0f});
  IGrEndPage("P");
  IGrEndPage("P");  // nothing drawn since: no page
  send(kOpLine, {30.0f, 40.0f}, {10.0f, 10.0f});
  IGrEndPage("P");
  send(kOpLine, {50.0f, 60.0f}, {10.0f, 10.0f});
  IGrHardCopy("S");
  ASSERT_EQ(platform::pageImageCount(), 3);
  EXPECT_NE(pixelAt(15, 10, 0), kPageWhite);
  EXPECT_EQ(pixelAt(35, 10, 0), kPageWhite);
  EXPECT_NE(pixelAt(35, 10, 1), kPageWhite);
  EXPECT_NE(pixelAt(55, 10, 2), kPageWhite);
  EXPECT_EQ(pixelAt(15, 10, 2), kPageWhite);
}

TEST_F(PrinterDriver, AShadedFillIsPaintedWithItsVertexColours) {
  startPrinter();
  VertexBuffers& v = vertexBuffers();
  v.VertexX = {20.0f, 120.0f, 20.0f};
  v.VertexY = {20.0f, 20.0f, 120.0f};
  v.VertexColour = {0x0000FF, 0x0000FF, 0xFF0000};
  v.VertexWork.assign(6, 0);
  graphicsState().colourModel = kRgbModel;
  deviceParams().count = 3;
  YYPrinterDriver(kOpShadedPolygon);
  IGrHardCopy("S");
  const int nearRed = pixelAt(25, 25);
  const int nearBlue = pixelAt(22, 110);
  EXPECT_GT(nearRed & 0xFF, 200);
  EXPECT_GT((nearBlue >> 16) & 0xFF, 150);
  EXPECT_EQ(pixelAt(110, 110), kPageWhite) << "outside the triangle";
}

}  // namespace
}  // namespace orva
