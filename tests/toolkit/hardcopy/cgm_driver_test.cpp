// The CGM driver element by element, read by the test's own walker of the binary encoding: the
// metafile and picture head, the font lists, the VDC extent and line width, lazy colours, joins
// and caps, long polylines, text forms and lengths, colour mode 2, ellipse edges, shaded
// triangles, and pictures that end whole after a page break or with nothing drawn.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/cgm_walker.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/cgm_driver.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing_support::CgmElement;
using testing_support::CgmWalk;
using testing_support::VectorDriverTest;
using testing_support::walkCgm;

// Each test opens a plot with start, draws into it and calls elements once to get it back, since
// that call also closes the file. A test that needs a second plot calls start again.
class CgmDriver : public VectorDriverTest {
 protected:
  // Closes the hardcopy and walks the file, which must be whole.
  std::vector<CgmElement> elements() {
    // The driver has to finish the file first: the walk expects the closing elements too, and they
    // are written only when the hardcopy ends.
    IGrHardCopy("S");
    const CgmWalk walk = walkCgm(testing_support::fileContent(output));
    // An ASSERT cannot stand here because the method returns a value, so after a broken walk the
    // test goes on with the elements found so far.
    EXPECT_EQ(walk.error, "");
    return walk.elements;
  }
};

// The elements keep their order in the file, so front and back of the result are the first and the
// last one written.
std::vector<CgmElement> withId(const std::vector<CgmElement>& all, int c, int id) {
  std::vector<CgmElement> found;
  for (const CgmElement& e : all) {
    if (e.is(c, id)) found.push_back(e);
  }
  return found;
}

// The class and id of each element, as "c/id".
std::vector<std::string> kinds(const std::vector<CgmElement>& all, std::size_t from, std::size_t count) {
  std::vector<std::string> found;
  // A range past the end gives a shorter list, so a file that is too short fails the comparison
  // and is not read out of bounds.
  for (std::size_t k = from; k < from + count && k < all.size(); ++k) {
    found.push_back(std::to_string(all[k].elementClass) + "/" + std::to_string(all[k].id));
  }
  return found;
}

TEST_F(CgmDriver, TheMetafileAndPictureHeadAreWrittenInOrder) {
  start(kCgmDevice, "head.cgm");
  const std::vector<CgmElement> all = elements();
  ASSERT_GE(all.size(), 19U);
  // The order is checked as one sequence because a reader decodes later elements by earlier ones:
  // the precisions in class 1 and the 3/1 before 2/6 tell it how wide the numbers that follow are.
  EXPECT_THAT(kinds(all, 0, 19), ElementsAre("0/1", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "1/13", "1/7", "1/10",
                                             "0/3", "2/3", "2/5", "2/2", "2/7", "3/1", "2/6", "0/4", "5/18"));
  EXPECT_EQ(all[0].string(0), "JQZ CGM File");
  // A string is a count byte and its characters: 1 + 12 here, and 1 + 17 for the description
  // below.
  EXPECT_EQ(all[0].parameters.size(), 13U);
  EXPECT_EQ(all[2].parameters.size(), 18U);
  EXPECT_EQ(all[2].string(0), "JQZ CGM driver v4");
  // The walker reports odd lengths such as the title's 13 as they are, so the 0 after the three
  // colour bytes counts as part of the element's own data.
  EXPECT_THAT(all[14].parameters, ElementsAre(255, 255, 255, 0)) << "white paper, whatever a reader's default";
  EXPECT_EQ(all[16].word(4), 6300) << "756 points at 600 dots an inch";
  // 540 points: 540 x 600 / 72 = 4500. The words at 4 and 6 are the second corner of the extent.
  EXPECT_EQ(all[16].word(6), 4500);
  // This is the length and first name that FontListsAndTitles expects for option 28 = 2, so a
  // start without the option gets that list.
  EXPECT_EQ(all[7].parameters.size(), 260U);
  EXPECT_EQ(all[7].string(0), "Courier New");
  EXPECT_EQ(all.back().elementClass, 0);
  EXPECT_EQ(all.back().id, 2);
  // The start's line width request: option 9 = 5 tenths of a point in VDC.
  const std::vector<CgmElement> widths = withId(all, 5, 3);
  ASSERT_FALSE(widths.empty());
  // 0.5 points x 600 / 72 = 4.17, written as the whole number 4.
  EXPECT_EQ(widths.front().word(0), 4);
  // A picture with nothing drawn still ends.
  EXPECT_EQ(all[all.size() - 2].elementClass, 0);
  EXPECT_EQ(all[all.size() - 2].id, 5);
}

TEST_F(CgmDriver, FontListsAndTitles) {
  struct Case {
    int list;
    std::size_t length;
    const char* first;
    const char* fourteenth;
  };
  for (const Case& c : {Case{0, 204, "COURIER", "SYMBOL"}, Case{1, 204, "Courier", "Symbol"},
                        Case{2, 260, "Courier New", "Symbol Italic"}}) {
    start(kCgmDevice, "fonts.cgm", {{28, c.list}});
    const std::vector<CgmElement> lists = withId(elements(), 1, 13);
    ASSERT_EQ(lists.size(), 1U);
    EXPECT_EQ(lists[0].parameters.size(), c.length);
    // The short form's length field goes up to 30 bytes, and all three lists are longer.
    EXPECT_TRUE(lists[0].longForm);
    std::size_t at = 0;
    std::vector<std::string> names;
    while (names.size() < 16) {
      names.push_back(lists[0].string(at));
      // The names lie end to end, each behind its count byte: after "Courier" at 0 the next one
      // begins at 1 + 7 = 8.
      at += 1 + names.back().size();
    }
    EXPECT_EQ(names[0], c.first);
    EXPECT_EQ(names[13], c.fourteenth);
  }
  // 40 characters and the count byte make 41 bytes, past the short form's 30, so this title takes
  // the long form where the default one of 13 bytes need not.
  const std::string title(40, 'T');
  start(kCgmDevice, "title.cgm", {}, title);
  const std::vector<CgmElement> all = elements();
  EXPECT_TRUE(all[0].longForm);
  EXPECT_EQ(all[0].parameters.size(), 41U);
  EXPECT_EQ(all[0].string(0), title);
}

TEST_F(CgmDriver, ColoursJoinsAndCapsAreWrittenOnlyWhenTheyChange) {
  IGrTrueColour(24);
  start(kCgmDevice, "lazy.cgm");
  IGrColourN(0x0000FF);
  IGrColourN(0x0000FF);
  IGrLineDraw(0.0f, 0.0f, 100.0f, 100.0f);
  IGrLineDraw(0.0f, 100.0f, 100.0f, 0.0f);
  IGrColourN(0x00FF00);  // a colour request alone writes nothing
  std::vector<CgmElement> all = elements();
  const std::vector<CgmElement> colours = withId(all, 5, 4);
  // Two equal requests and two lines share a single colour element, and the green asked for last
  // is absent because no drawing follows it.
  ASSERT_EQ(colours.size(), 1U);
  EXPECT_THAT(colours[0].parameters, ElementsAre(255, 0, 0, 0));
  EXPECT_EQ(withId(all, 4, 1).size(), 2U);
  EXPECT_TRUE(withId(all, 5, 38).empty()) << "the default join";
  EXPECT_TRUE(withId(all, 5, 37).empty()) << "the default cap";

  // Nothing is drawn in this plot, so the join and cap found below come from the start itself.
  start(kCgmDevice, "join.cgm", {{10, 1}, {11, 2}});
  all = elements();
  const std::vector<CgmElement> joins = withId(all, 5, 38);
  ASSERT_EQ(joins.size(), 1U);
  // The file's numbers are not the option's: join 1 is written as 3 and cap 2 as 4, with a second
  // word of 1 after the cap.
  EXPECT_EQ(joins[0].word(0), 3);
  const std::vector<CgmElement> caps = withId(all, 5, 37);
  ASSERT_EQ(caps.size(), 1U);
  EXPECT_EQ(caps[0].word(0), 4);
  EXPECT_EQ(caps[0].word(2), 1);
  IGrTrueColour(0);
}

// A point takes 4 bytes, and a length field holds at most 32767: 8191 points need 32764 bytes,
// 8192 would need 32768. The second polyline repeats the last point of the first so that no gap
// appears, which gives 8191 + 1810 = 10001 points for 10000.
TEST_F(CgmDriver, APolylineOf10000PointsIsTwoPolylinesSharingPoint8191) {
  start(kCgmDevice, "long.cgm");
  std::vector<float> x(10000), y(10000);
  for (std::size_t k = 0; k < x.size(); ++k) {
    // Rows of 400 points, so neighbours differ and a wrong joint shows: point 8190 is (190, 20),
    // point 8191 is (191, 20).
    x[k] = static_cast<float>(k % 400);
    y[k] = static_cast<float>(k / 400);
  }
  IGrPolylineDraw(x, y, 10000);
  const std::vector<CgmElement> lines = withId(elements(), 4, 1);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].parameters.size(), 4U * 8191U);
  EXPECT_EQ(lines[1].parameters.size(), 4U * 1810U);
  // Byte 4 x 8190 is where the last point of the first polyline starts, its y two bytes further
  // on.
  EXPECT_EQ(lines[0].word(4 * 8190), lines[1].word(0));
  EXPECT_EQ(lines[0].word(4 * 8190 + 2), lines[1].word(2));
}

TEST_F(CgmDriver, TextsAreRestrictedTextsOfTheirLengthInTheShortOrLongForm) {
  start(kCgmDevice, "texts.cgm");
  IGrTextJustify(0, 0.0f);
  IGrTextOut(10.0f, 10.0f, "0123456789");
  IGrTextOut(10.0f, 50.0f, "abcdefghijklmnopqrstuvwxy");
  IGrTextOut(10.0f, 90.0f, "\"q\" \x80 5\x01\xB0");
  // A text longer than the window holds, as the device request of one.
  DeviceParams& p = deviceParams();
  // The request is filled in by hand and sent straight to the driver, with the length in ix[0]
  // beside the text itself.
  p.text.assign(std::string(258, 'L'));
  p.ix[0] = 258;
  YYCgmDriver(kOpText);
  const std::vector<CgmElement> texts = withId(elements(), 4, 5);
  ASSERT_EQ(texts.size(), 4U);
  EXPECT_FALSE(texts[0].longForm);
  // Ten bytes come before the string, then its count byte: 10 + 1 + 10 = 21. With 25 characters it
  // is 36, past the 30 of the short form, so the next text is long.
  EXPECT_EQ(texts[0].parameters.size(), 21U);
  EXPECT_EQ(texts[0].string(10), "0123456789");
  EXPECT_TRUE(texts[1].longForm);
  EXPECT_EQ(texts[1].parameters.size(), 36U);
  EXPECT_EQ(texts[2].string(10), "\"q\" \x80 5\x01\xB0") << "bytes pass through";
  // A count byte of 255 announces a longer string form in CGM, so 254 is the limit and the text is
  // cut there. A count that merely wrapped would give 258 - 256 = 2 characters.
  EXPECT_EQ(texts[3].string(10), std::string(254, 'L')) << "the longest a count byte holds";
}

// LibreOffice refuses a whole CGM at the first text under a turned CHARACTER ORIENTATION: texts
// turned more than a degree are the toolkit's strokes, and a text within a degree of upright (large
// enough for half a degree to show in the base vector) is written upright.
TEST_F(CgmDriver, TextsTurnedMoreThanADegreeAreStrokesAndEveryTextIsUpright) {
  struct Case {
    float angle;  // degrees
    bool text;    // a text element, not strokes
  };
  // 359.5 is expected as strokes although it is half a degree from upright, so the angle is
  // compared as given and not taken round the full turn.
  for (const Case c : {Case{0.0f, true}, Case{0.5f, true}, Case{2.0f, false}, Case{30.0f, false}, Case{90.0f, false},
                       Case{270.0f, false}, Case{359.5f, false}}) {
    SCOPED_TRACE(c.angle);
    start(kCgmDevice, "turned.cgm");
    YYTextSize(0.04f, 0.04f);
    IGrTextJustify(0, c.angle);
    IGrTextOut(200.0f, 150.0f, "Tt");
    const std::vector<CgmElement> all = elements();
    int texts = 0, strokes = 0;
    for (const CgmElement& e : all) {
      // Plain and restricted texts both count, so a text written in the other form would not be
      // missed.
      if (e.is(4, 4) || e.is(4, 5)) ++texts;
      if (e.is(4, 1) || e.is(4, 7)) ++strokes;  // a stroke font's lines or outlines
    }
    EXPECT_EQ(testing_support::cgmTurnedTexts(all), 0);
    EXPECT_EQ(texts, c.text ? 1 : 0);
    EXPECT_EQ(strokes > 0, !c.text) << strokes << " strokes";
    if (c.text) {
      // Word 4 is the x of the base vector. The sine of half a degree is 0.00873, and 0.00873 x
      // 115 is just over 1, so from this size on a turn would show as a y of at least one unit.
      EXPECT_GT(withId(all, 5, 16).back().word(4), 115) << "half a degree would turn the base vector by a unit";
    }
  }
  IGrTextJustify(0, 0.0f);
}

TEST_F(CgmDriver, ColourMode2SwapsOnlyNearWhiteAndNearBlack) {
  IGrTrueColour(24);
  start(kCgmDevice, "mode.cgm", {{6, 2}});
  IGrHatchStyle(4);
  // Near white: each component is inverted, 255 - 250 = 5. The next colour differs only in its
  // blue of 240, and that is enough to leave all three components alone.
  IGrColourN(250 + 256 * 250 + 65536 * 250);
  IGrRectangle(10.0f, 10.0f, 50.0f, 50.0f);
  IGrColourN(250 + 256 * 250 + 65536 * 240);
  IGrRectangle(60.0f, 10.0f, 90.0f, 50.0f);
  IGrHatchStyle(0);
  const std::vector<CgmElement> all = elements();
  const std::vector<CgmElement> fills = withId(all, 5, 23);
  ASSERT_EQ(fills.size(), 2U);
  EXPECT_THAT(withId(all, 2, 7).front().parameters, ElementsAre(0, 0, 0, 0)) << "the paper turns black too";
  EXPECT_THAT(fills[0].parameters, ElementsAre(5, 5, 5, 0));
  EXPECT_THAT(fills[1].parameters, ElementsAre(250, 250, 240, 0));
  IGrTrueColour(0);
}

TEST_F(CgmDriver, AnOutlinedEllipseLiesBetweenEdgeVisibilityOnAndOff) {
  start(kCgmDevice, "ellipse.cgm");
  IGrHatchStyle(0);
  IGrEllipse(200.0f, 150.0f, 50.0f, 0.5f);
  IGrHatchStyle(4);
  IGrEllipse(100.0f, 100.0f, 30.0f, 1.0f);
  IGrHatchStyle(0);
  const std::vector<CgmElement> all = elements();
  // Reduces the file to the edge, interior and ellipse elements in the order written, since their
  // order is what matters.
  std::vector<std::string> sequence;
  for (const CgmElement& e : all) {
    if (e.is(5, 30)) sequence.push_back("edge " + std::to_string(e.word(0)));
    if (e.is(5, 22)) sequence.push_back("interior " + std::to_string(e.word(0)));
    if (e.is(4, 17)) sequence.push_back("ellipse");
  }
  // Edges are switched off right after the outline, otherwise the filled ellipse that follows
  // would get an edge as well. Interior 4 leaves the first ellipse empty and 1 fills the second.
  EXPECT_THAT(sequence, ElementsAre("edge 1", "interior 4", "ellipse", "edge 0", "interior 1", "ellipse"));
}

TEST_F(CgmDriver, AShadedTriangleIsAnInterpolatedInteriorPolygon) {
  IGrTrueColour(24);
  start(kCgmDevice, "shaded.cgm");
  const float x[] = {10.0f, 200.0f, 100.0f};
  const float y[] = {10.0f, 20.0f, 200.0f};
  const int colours[] = {0x0000FF, 0x00FF00, 0xFF0000};
  IGrPolygonShaded(x, y, colours, 3);
  const std::vector<CgmElement> all = elements();
  std::size_t at = 0;
  while (at < all.size() && !all[at].is(5, 31)) ++at;
  ASSERT_LT(at + 3, all.size());
  EXPECT_THAT(kinds(all, at, 4), ElementsAre("5/31", "5/43", "5/22", "4/7"));
  // The three colours take 9 bytes from byte 12 on, and one more byte brings the length to an even
  // 22.
  EXPECT_EQ(all[at + 1].parameters.size(), 22U);
  EXPECT_EQ(all[at + 1].word(0), 3);
  EXPECT_EQ(all[at + 2].word(0), 6);
  // Three corners of two 16-bit coordinates each.
  EXPECT_EQ(all[at + 3].parameters.size(), 12U);
  // Three colours, each one of the corners'.
  std::vector<int> reds;
  for (std::size_t k = 12; k < 21; k += 3) reds.push_back(all[at + 1].parameters[k]);
  // The corners may be written in another order than given, so the reds are compared sorted: one
  // 255 from the red corner and 0 from the green and the blue.
  std::sort(reds.begin(), reds.end());
  EXPECT_THAT(reds, ElementsAre(0, 0, 255));
  IGrTrueColour(0);
}

TEST_F(CgmDriver, DrawingAfterAPageEndStartsAPictureAgain) {
  start(kCgmDevice, "pages.cgm");
  IGrLineDraw(0.0f, 0.0f, 100.0f, 100.0f);
  // The page end goes straight to the driver as a device request. The line after it must then open
  // a picture of its own, with its own head, body and end.
  YYCgmDriver(kOpEndPage);
  IGrLineDraw(0.0f, 100.0f, 100.0f, 0.0f);
  const std::vector<CgmElement> all = elements();
  EXPECT_EQ(withId(all, 0, 3).size(), 2U);
  EXPECT_EQ(withId(all, 0, 4).size(), 2U);
  EXPECT_EQ(withId(all, 0, 5).size(), 2U);
}

TEST_F(CgmDriver, AFullDiskIsReportedOnceByEitherDriver) {
  for (const int code : {kCgmDevice, kDxfDevice}) {
    SCOPED_TRACE(code);
    // The limit lasts for one pass of the loop, so each driver meets the full disk afresh.
    const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
    const std::vector<std::string> reports = reportsOf([&] {
      // Start, drawing and closing all lie inside the collected block, so a second report from any
      // of them would fail the test.
      start(code, "full.out");
      for (int k = 0; k < 20; ++k) IGrLineDraw(0.0f, 10.0f * static_cast<float>(k), 300.0f, 200.0f);
      IGrHardCopy("S");
    });
    EXPECT_THAT(reports,
                ElementsAre("Internal routine:YYPROU Error=   2:Error reading/writing file or device: No space left on device"));
  }
}

TEST_F(CgmDriver, TheStandardPlotIsWholeAndLibreOfficeDrawsIt) {
  start(kCgmDevice, "standard.cgm");
  testing_support::drawStandardPlot();
  const std::vector<CgmElement> all = elements();
  const std::vector<CgmElement> polylines = withId(all, 4, 1);
  // Exactly one polyline is full at 8191 points, so the plot holds a line long enough to be split.
  EXPECT_EQ(std::count_if(polylines.begin(), polylines.end(),
                          [](const CgmElement& e) { return e.parameters.size() == 4U * 8191U; }),
            1);
  EXPECT_FALSE(withId(all, 4, 5).empty());
  const testing_support::GreyPage page = testing_support::libreOfficeCgmPicture(output);
  // Without a rendered picture there is no ink to count, so the test stops here.
  ASSERT_GT(page.width, 0);
  EXPECT_GT(testing_support::inkOf(page, 250).count(), 1000);
}

}  // namespace
}  // namespace orva
