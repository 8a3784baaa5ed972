// The HP-GL driver line by line (compacted as written): the head of plotter type 1, pen-up moves
// and their suppression, pens and colour PictureRecords, page ends by type, options 17 and 18,
// the label terminator, native fills on an HP plotter, a text with control characters, and a
// standard plot drawn by hp2xx.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/plotter_page.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/hpgl_common.h"
#include "toolkit/hardcopy/hpgl_driver.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/graphics/device_params.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::holds;
using testing_support::PlotterPage;
using testing_support::sendArcRequest;
using testing_support::sendPointRequest;
using testing_support::VectorDriverTest;

// Each test starts with plotter type 1. The type is chosen outside the hardcopy's options, so a
// test for type 5 or 7 calls YYPlotterSelect before start, and TearDown puts type 1 back for
// whatever runs next.
class HpglDriver : public VectorDriverTest {
 protected:
  void SetUp() override {
    VectorDriverTest::SetUp();
    YYPlotterSelect(1);
  }
  void TearDown() override {
    YYPlotterSelect(1);
    VectorDriverTest::TearDown();
  }
};

// The records from the first one that starts with head on.
std::vector<std::string> from(const std::vector<std::string>& records, std::string_view head) {
  // With no match find_if gives end() and the result is empty, so callers check the size before
  // they index it.
  const auto at = std::find_if(records.begin(), records.end(), [head](const std::string& r) { return r.starts_with(head); });
  return {at, records.end()};
}

// Only the record's first mnemonic closes up to its number: "PU   123" becomes "PU123", while the
// IP after "IN;" keeps one blank before 395.
TEST_F(HpglDriver, CompactionKeepsTheMnemonicAndOneBlankBetweenNumbers) {
  EXPECT_EQ(hpglCompacted("IN; IP    395      0  10865   7478"), "IN; IP 395 0 10865 7478");
  EXPECT_EQ(hpglCompacted("PU   123   456"), "PU123 456");
  EXPECT_EQ(hpglCompacted("RO  0; IP"), "RO0; IP");
  EXPECT_EQ(hpglCompacted("DT "), "DT");
  // Width 6 counts the sign: a positive number is limited to six nines, a negative one to a minus
  // and five nines, so both results are six characters long.
  EXPECT_EQ(hpglField(1234567, 6), "999999") << "limited, never asterisks";
  EXPECT_EQ(hpglField(-1234567, 6), "-99999");
}

TEST_F(HpglDriver, TheHeadOfPlotterType1WithItsDefaults) {
  start(kHpglDevice, "head.plt");
  const std::vector<std::string> records = finish();
  // The size is checked first because begin() + 7 would run past the end of a shorter list.
  ASSERT_GE(records.size(), 7U);
  EXPECT_THAT(std::vector<std::string>(records.begin(), records.begin() + 7),
              ElementsAre("IN; IP 395 0 10865 7478", "RO0; IP 395 0 10865 7478", "DT\x04", "DI1. 0.",
                          "SC-2 9 0 32760", "SC-13 1 0 32760", "SC0 32760 0 32760"));
  // The options hold the page in points and the IP record the same page in plotter units, 1016 to
  // the inch or 14.11 to the point: 28 gives 395, 742 gives 10470 = 10865 - 395, and 530 gives
  // 7478, each cut to a whole number.
  EXPECT_EQ(hardcopyOption(1), 742);
  EXPECT_EQ(hardcopyOption(2), 530);
  EXPECT_EQ(hardcopyOption(3), 28);
}

// The first two lines share the point 200, 150, so the pen stays down through it. The text then
// breaks the path, and the line after it must begin with a pen-up move.
TEST_F(HpglDriver, LinesMoveThePenUpOnlyWhenTheyDoNotContinue) {
  start(kHpglDevice, "moves.plt");
  IGrLineDraw(0.0f, 0.0f, 200.0f, 150.0f);
  IGrLineDraw(200.0f, 150.0f, 400.0f, 0.0f);
  IGrTextOut(10.0f, 10.0f, "a");
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  // Cutting off the head makes index 0 the move to the first line's start, 1 that line's end and 2
  // the end of the second line.
  const std::vector<std::string> records = from(finish(), "PU0 0");
  ASSERT_GE(records.size(), 3U);
  EXPECT_EQ(records[1], "PD16379 16380");  // the window's 200, 150 of 400, 300 as 199.995 of 399.99 pixels, ...
  EXPECT_EQ(records[2], "PD32759 0") << "no pen-up where the line continues";
  const auto label = std::find_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("LB"); });
  ASSERT_NE(label, records.end());
  // The label ends in character 4, the terminator the head declared with DT.
  EXPECT_EQ(*label, "LBa\x04");
  EXPECT_TRUE((label + 1)->starts_with("PU0 0")) << "after a label the pen is lifted";
}

// Colour 17 gives (17 + 16) div 32 = 1 as well, so it maps to the pen already held and the
// selection "PU;SP3" must come once, not twice.
TEST_F(HpglDriver, PensFollowTheColourAndEveryColourHasItsRecord) {
  start(kHpglDevice, "pens.plt");
  IGrColourN(16);  // (16 + 16) div 32 = 1: pen T[1] mod 4 + 1 = 3
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  IGrColourN(17);  // the same pen: no SP, but its record
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  const std::vector<std::string> records = finish();
  // The blank in the "SC-1 " searched for below matters: without it the head's "SC-13 1 0 32760"
  // would count as a colour record.
  EXPECT_EQ(std::count(records.begin(), records.end(), "PU;SP3"), 1);
  // The start's colour, then 16 and 17.
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("SC-1 "); }), 3);
}

TEST_F(HpglDriver, APageEndsByPlotterTypeAndTheNextDrawingTakesThePenAgain) {
  // Both types get the same drawing and only the end differs: type 7 adds PG, the page advance,
  // after putting the pen away with SP0, while type 1 stops at SP0.
  for (const int type : {1, 7}) {
    YYPlotterSelect(type);
    start(kHpglDevice, "page.plt");
    IGrColourN(16);
    IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
    const std::vector<std::string> records = finish();
    // A PictureRecord is an SC instruction with a negative first number, which a plotter would
    // take as a scale. The second half, SC0 32760 0 32760, sets the drawing's scale again so that
    // later coordinates land where they should.
    EXPECT_TRUE(holds(records, "SC-3 32 0 32760 ;SC0 32760 0 32760"));
    EXPECT_TRUE(holds(records, type == 7 ? "PU;SP0 ;PG;" : "PU;SP0 ;")) << type;
  }
}

TEST_F(HpglDriver, Option17LeadsWithABlankAndOption18DropsTheRecordsButNotTheScaleResets) {
  // Option 21 is the character code of the label terminator: 32 makes it a blank, so the label
  // below ends in a blank where the default ends it with character 4.
  start(kHpglDevice, "options.plt", {{17, 1}, {18, 0}, {21, 32}});
  IGrTextOut(10.0f, 10.0f, "b");
  const std::vector<std::string> records = finish();
  EXPECT_EQ(records[0], " IN; IP 395 0 10865 7478");
  EXPECT_THAT(records, Contains(" DT")) << "terminator 32: DT alone";
  EXPECT_THAT(records, Contains(" LBb "));
  // This is the scale the coordinates are written in, not a PictureRecord, so option 18 must leave
  // it in place.
  EXPECT_THAT(records, Contains(" SC0 32760 0 32760"));
  for (const std::string& r : records) {
    EXPECT_THAT(r, Not(HasSubstr("SC-")));
    EXPECT_THAT(r, Not(HasSubstr("PW")));
  }
}

// FT2 selects a solid fill and PT the pen thickness. The pair opens the rectangle's records, which
// from() finds first because the rectangle is drawn before the polygon.
TEST_F(HpglDriver, AnHpPlotterFillsNativelyAndLeavesLongPolygonsToTheToolkit) {
  YYPlotterSelect(7);
  start(kHpglDevice, "fills.plt");
  IGrHatchStyle(4);
  IGrRectangle(10.0f, 10.0f, 100.0f, 100.0f);
  std::vector<float> x(200), y(200);
  // The points lie 0.0314 radians apart, so 200 of them go round 199 x 0.0314 = 6.25 of the 6.28
  // in a full circle.
  for (std::size_t k = 0; k < 200; ++k) {
    x[k] = 200.0f + 50.0f * std::cos(static_cast<float>(k) * 0.0314f);
    y[k] = 150.0f + 50.0f * std::sin(static_cast<float>(k) * 0.0314f);
  }
  IGrPolygonSimple(x, y, 200);
  IGrHatchStyle(0);
  const std::vector<std::string> records = finish();
  EXPECT_TRUE(holds(records, "FT2;PT 0.28"));
  const std::vector<std::string> rectangle = from(records, "FT2;PT");
  ASSERT_GE(rectangle.size(), 3U);
  // RA names only the opposite corner and takes the pen's position as the first one, so the pen-up
  // move has to come directly before it.
  EXPECT_TRUE(rectangle[1].starts_with("PU"));
  EXPECT_TRUE(rectangle[2].starts_with("RA"));
}

// The same fill style is asked of two shapes. The plotter takes the rectangle with one RA, while
// the triangle goes back to the toolkit, is marked by two SC-7 records and opens no polygon with
// PM0.
TEST_F(HpglDriver, AFacitPlotterNeverFillsATriangleItself) {
  YYPlotterSelect(5);
  start(kHpglDevice, "facit.plt");
  IGrHatchStyle(4);
  IGrTriangle(10.0f, 10.0f, 100.0f, 10.0f, 50.0f, 90.0f);
  IGrRectangle(110.0f, 10.0f, 200.0f, 100.0f);
  IGrHatchStyle(0);
  const std::vector<std::string> records = finish();
  EXPECT_EQ(std::count(records.begin(), records.end(), "PM0"), 0) << "mask 40 has no triangle";
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("SC-7 "); }), 2)
      << "the triangle's fill record and its closing record";
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("RA"); }), 1)
      << "the rectangle is filled by the plotter";
}

TEST_F(HpglDriver, ColourRecordsGoOnAfterAFillTheToolkitHatched) {
  start(kHpglDevice, "hatched.plt");
  IGrHatchStyle(1);
  IGrRectangle(10.0f, 10.0f, 100.0f, 100.0f);
  IGrHatchStyle(0);
  IGrColourN(48);
  // Starting at the fill's record drops the SC-1 record written at the start of the hardcopy,
  // which would otherwise satisfy the check below.
  const std::vector<std::string> records = from(finish(), "SC-6 ");
  ASSERT_FALSE(records.empty()) << "the hatched rectangle's record";
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("SC-1 "); }))
      << "the colour after the fill keeps its record";
}

// A raw character 4 in the text would end the label early and leave ";PD" to be read as an
// instruction. It becomes a blank, as do CR and LF one for one; the quotes and byte 0xB0 pass
// unchanged.
TEST_F(HpglDriver, ATextWithControlCharactersStaysOneLabel) {
  start(kHpglDevice, "label.plt");
  // The device request of the text.
  const std::string text = "x\x04;PD\r\n\"q\" \xB0";
  deviceParams().text.assign(text);
  // The request carries the length beside the text: 12 bytes here, control characters included.
  deviceParams().ix[0] = static_cast<int>(text.size());
  YYHpglDriver(kOpText);
  const std::vector<std::string> records = finish();
  EXPECT_TRUE(holds(records, "LBx ;PD  \"q\" \xB0\x04"));
}

TEST_F(HpglDriver, Hp2xxDrawsTheStandardPlotWithoutComplaint) {
  start(kHpglDevice, "standard.plt");
  testing_support::drawStandardPlot();
  finish();
  const testing_support::ToolRun run = testing_support::hp2xxPng(output, folder.path() / "standard.png");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_THAT(run.out + run.err, HasSubstr("Unexpected event(s):  0"));
  EXPECT_THAT(run.out + run.err, HasSubstr("HPGL command(s) ignored: 0"));
  const testing_support::GreyPage page = testing_support::greyPicture(folder.path() / "standard.png");
  // A lower bound on the ink shows that the page is not blank; it does not pin the drawing itself.
  EXPECT_GT(testing_support::inkOf(page, 250).count(), 1000);
}

// The pie is the plotter's filled wedge "WG" (its PictureRecords when the plotter does not fill
// it), the arc of fill style 0 the open arc "AA" from its start point, otherwise the wedge outline
// "EW"; hp2xx draws them where they were asked for: the pie filled between its two chords, the
// open arc through its end points with nothing at its centre, the outline along its chords.
TEST_F(HpglDriver, PiesAndArcsAreWedgesAndArcsAboutTheirCentres) {
  YYPlotterSelect(7);
  start(kHpglDevice, "arcs.plt");
  const HardcopyState& h = hardcopyState();
  // The scales belong to the hardcopy, so they are read after start(). Positions below are
  // fractions of w and t, which keeps them on the page whatever its size.
  const float w = static_cast<float>(kHpglUserUnits) / h.ScaleX, t = static_cast<float>(kHpglUserUnits) / h.ScaleY;  // the page in device units
  const float r = 0.15f * t;
  PlotterPage::drawFrame(w, t);
  IGrHatchStyle(4);
  // The last two arguments are the start angle and the sweep: 0 and 90 cover the first quarter,
  // while 180 and 90 in the next request cover 180 to 270 degrees.
  sendArcRequest(YYHpglDriver, kOpPieTwoColour, 0.25f * w, 0.5f * t, r, r, 0.0f, 90.0f);
  IGrHatchStyle(0, 3);
  sendArcRequest(YYHpglDriver, kOpArc, 0.6f * w, 0.5f * t, r, r, 180.0f, 90.0f);
  IGrHatchStyle(4);
  sendArcRequest(YYHpglDriver, kOpArc, 0.85f * w, 0.5f * t, r, r, 90.0f, 90.0f);
  IGrHardCopyOption(25, 1);  // the toolkit fills: the pie is told by its records
  sendArcRequest(YYHpglDriver, kOpPieTwoColour, 0.5f * w, 0.2f * t, r, r, 45.0f, 30.0f);
  const std::vector<std::string> records = finish();
  const auto startingWith = [&](std::string_view head) {
    return std::count_if(records.begin(), records.end(), [&](const std::string& x) { return x.starts_with(head); });
  };
  // Two pies were sent but WG counts one, because the second came after option 25 had handed fills
  // to the toolkit and shows only in its SC-9 and SC-4 records.
  EXPECT_EQ(startingWith("WG"), 1);
  EXPECT_EQ(startingWith("AA"), 1);
  EXPECT_EQ(startingWith("EW"), 1);
  EXPECT_TRUE(holds(records, "SC-9 45.0000 30.0000 0")) << "the angles of the pie left to the toolkit";
  EXPECT_TRUE(holds(records, "SC-4 -1 0 32760 ;SC0 32760 0 32760")) << "its closing record";

  // The scaling points are asked for type 7, the one selected above; with another type's points
  // the positions checked below would not match the file.
  const HpglBox box = hpglScalingPoints(hpglUnitsPerPoint(kHpglDevice, 7));
  const PlotterPage page = PlotterPage::read(output, {box.x1, box.x2, box.y1, box.y2}, w, t);
  ASSERT_GT(page.picture.width, 0) << "hp2xx read the file without complaint";
  // The filled pie: inside and along both chords, nothing in the quarter beside it.
  EXPECT_TRUE(page.inkAround(0.25f * w, 0.5f * t, r, 45.0f, 0.5f));
  EXPECT_TRUE(page.inkAround(0.25f * w, 0.5f * t, r, 0.0f, 0.7f));
  EXPECT_TRUE(page.inkAround(0.25f * w, 0.5f * t, r, 90.0f, 0.7f));
  // At 180 degrees the page must be blank: a full disc or a sweep in the wrong direction would
  // leave ink there.
  EXPECT_FALSE(page.inkAround(0.25f * w, 0.5f * t, r, 180.0f, 0.5f));
  page.expectOpenArc(0.6f * w, 0.5f * t, r, 180.0f, 90.0f);
  EXPECT_FALSE(page.inkAround(0.6f * w, 0.5f * t, r, 0.0f, 1.0f)) << "nothing on the other side";
  page.expectWedgeOutline(0.85f * w, 0.5f * t, r, 90.0f, 90.0f);
}

// A point is the pen lowered where it stands: "PU" to it unless the pen is there already, then "PD".
TEST_F(HpglDriver, APointIsInkAtThePoint) {
  YYPlotterSelect(7);
  start(kHpglDevice, "points.plt");
  const HardcopyState& h = hardcopyState();
  const float w = static_cast<float>(kHpglUserUnits) / h.ScaleX, t = static_cast<float>(kHpglUserUnits) / h.ScaleY;
  PlotterPage::drawFrame(w, t);
  // The first request moves with PU and lowers with PD; the second finds the pen in place and
  // writes PD alone, so the sequence is PU, PD, PD.
  sendPointRequest(YYHpglDriver, 0.3f * w, 0.6f * t);
  sendPointRequest(YYHpglDriver, 0.3f * w, 0.6f * t);  // where the pen stands
  const std::vector<std::string> records = finish();
  // The expected move is device units times scale, cut to an integer, with one blank between the
  // numbers as in the compacted records.
  const std::string at = std::to_string(static_cast<int>(0.3f * w * h.ScaleX)) + " " +
                         std::to_string(static_cast<int>(0.6f * t * h.ScaleY));
  const std::vector<std::string> point = from(records, "PU" + at);
  ASSERT_GE(point.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(point.begin() + 1, point.begin() + 3), ElementsAre("PD", "PD"))
      << "no pen-up move to where the pen stands";

  const HpglBox box = hpglScalingPoints(hpglUnitsPerPoint(kHpglDevice, 7));
  const PlotterPage page = PlotterPage::read(output, {box.x1, box.x2, box.y1, box.y2}, w, t);
  ASSERT_GT(page.picture.width, 0) << "hp2xx read the file without complaint";
  page.expectDot(0.3f * w, 0.6f * t);
}

}  // namespace
}  // namespace orva
