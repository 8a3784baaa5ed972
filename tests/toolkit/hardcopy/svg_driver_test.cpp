// The SVG driver record by record: the head, stroke groups and when they change, colour mode 2,
// numbers, long point lists, texts in pieces with their escapes, clip paths, two-colour fills,
// arcs, turned texts, and an output that cannot be made.

#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/svg_driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::holds;
using testing_support::VectorDriverTest;

using SvgDriver = VectorDriverTest;

// Compared with a whole record, so the order of the properties and the lack of spaces between them
// count as much as the values.
constexpr const char* kBlackStrokeGroup =
    "<g style=\"fill:none;stroke:#000000;stroke-dasharray:none;stroke-width:1;stroke-linejoin:miter;"
    "stroke-linecap:butt\">";

// Matches only at the beginning of a record and keeps the records' order, so index n of the result
// is the n-th record of its kind. The matches are copies, which is why a caller may pass the
// temporary that finish() returns.
std::vector<std::string> startingWith(const std::vector<std::string>& records, std::string_view head) {
  std::vector<std::string> found;
  for (const std::string& r : records) {
    if (r.starts_with(head)) found.push_back(r);
  }
  return found;
}

TEST_F(SvgDriver, TheHeadAndTheFirstStrokeGroupAreWrittenExactly) {
  IGrTrueColour(24);
  IGrColourN(0x000000);
  start(kSvgDevice, "head.svg");
  // Runs from the top left to the bottom right corner of the 400 x 300 window. Both axes scale by
  // 1.6 (640 / 400 and 480 / 300) and y turns over, so user y 300 becomes 0 and user y 0 becomes
  // 480.
  IGrLineDraw(0.0f, 300.0f, 400.0f, 0.0f);
  const std::vector<std::string> records = finish();
  ASSERT_GE(records.size(), 5U);
  EXPECT_EQ(records[0], "<?xml version=\"1.0\"?>");
  EXPECT_EQ(records[1], "<!DOCTYPE svg SYSTEM \"\">");
  EXPECT_EQ(records[2], "<svg width=\"640\" height=\"480\" xmlns=\"http://www.w3.org/2000/svg\">");
  EXPECT_EQ(records[3], kBlackStrokeGroup);
  // The window's corners are the page's, y downwards.
  EXPECT_TRUE(holds(records, "<line x1=\"0\" y1=\"0\" x2=\"640\" y2=\"480\"/>"));
  // One record closes both the stroke group still open and the document.
  EXPECT_EQ(records.back(), "</g></svg>");
  IGrTrueColour(0);
}

TEST_F(SvgDriver, AStrokeGroupChangesOnlyWithTheStrokeStyle) {
  IGrTrueColour(24);
  start(kSvgDevice, "groups.svg");
  IGrColourN(0x0000FF);
  // Setting the same colour again must add no group; a second red group would make the count below
  // five. Red is the low byte of the colour value, hence #ff0000 in the output.
  IGrColourN(0x0000FF);
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrPenWidth(1, 15);
  IGrLineDraw(10.0f, 20.0f, 100.0f, 20.0f);
  // 1 x 150 / 720 is about 0.2 of a pixel, yet the width is written as 1. No line follows, so the
  // fourth group comes from the change of width alone.
  IGrPenWidth(1, 1);
  const std::vector<std::string> groups = startingWith(finish(), "<g style=\"fill:none");
  ASSERT_EQ(groups.size(), 4U) << "the start's, red, width 3 and width 1";
  EXPECT_THAT(groups[1], HasSubstr("stroke:#ff0000;stroke-dasharray:none;stroke-width:1;"));
  EXPECT_THAT(groups[2], HasSubstr("stroke:#ff0000;stroke-dasharray:none;stroke-width:3;"));  // 15 x 150 / 720
  EXPECT_THAT(groups[3], HasSubstr("stroke-width:1;"));
  IGrTrueColour(0);
}

TEST_F(SvgDriver, ColourModeTwoExchangesOnlyComponentsBelowTenOrAbove245) {
  IGrDriverSelect(kOpStart, kSvgDevice);
  IGrHardCopyOption(6, 2);
  struct Row {
    std::array<int, 3> given, written;
  };
  // A component c is exchanged for 255 - c, so 9 becomes 246, while 10 and 245 are the nearest
  // values left alone. The row {10, 0, 0} shows that the colour is judged as a whole: its two
  // zeros stay because the 10 is outside the range.
  const Row rows[] = {
      {{255, 255, 255}, {0, 0, 0}},     {{0, 0, 0}, {255, 255, 255}}, {{9, 9, 9}, {246, 246, 246}},
      {{10, 0, 0}, {10, 0, 0}},         {{246, 246, 246}, {9, 9, 9}}, {{245, 245, 245}, {245, 245, 245}},
      {{128, 128, 128}, {128, 128, 128}},
  };
  for (const Row& row : rows) EXPECT_EQ(svgColourMode(row.given), row.written) << row.given[0];
  // Each component takes two lower-case digits, so 0 has to come out as 00.
  EXPECT_EQ(YYHexTriplet(127, 0, 255), "7f00ff");
}

TEST_F(SvgDriver, NumbersKeepTheirPointAndDropTrailingZeros) {
  struct Row {
    float value;
    const char* written;
  };
  // The values are rounded to hundredths, which hides the float error of -7.1 and 12345.67. The
  // latter fills eight characters; 123456 with two decimals would need nine and comes out as eight
  // asterisks.
  const Row rows[] = {{300.0f, "300"}, {12.5f, "12.5"}, {0.0f, "0"}, {0.25f, "0.25"}, {-7.1f, "-7.1"},
                      {12345.67f, "12345.67"}, {123456.0f, "********"}};
  for (const Row& row : rows) EXPECT_EQ(YYSvgNumber(row.value), row.written) << row.value;
}

TEST_F(SvgDriver, LongPointListsSpreadOverRecordsOfAtMost256Characters) {
  start(kSvgDevice, "polyline.svg");
  std::vector<float> x(100), y(100);
  for (std::size_t k = 0; k < x.size(); ++k) {
    // x ends at 3.7 x 99 + 0.123 = 366.423 and y stays between 50 and 250, so the whole curve lies
    // inside the 400 x 300 window and all 100 points must arrive. The fractions make the
    // coordinates long enough to fill several records.
    x[k] = 3.7f * static_cast<float>(k) + 0.123f;
    y[k] = 150.0f + 100.0f * std::sin(static_cast<float>(k) / 7.0f);
  }
  IGrPolylineDraw(x, y, 100);
  const std::vector<std::string> records = finish();
  const auto first = std::find_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("<polyline"); });
  ASSERT_NE(first, records.end());
  // The search begins at the opening record because other elements, such as lines, end in the same
  // characters.
  const auto last = std::find_if(first, records.end(), [](const std::string& r) { return r.ends_with("\"/>"); });
  ASSERT_NE(last, records.end());
  EXPECT_GT(last - first, 2) << "several records";
  int points = 0;
  for (auto r = first; r <= last; ++r) {
    EXPECT_LE(r->size(), 256U);
    EXPECT_FALSE(r->ends_with(" "));
    // Each point is written as x,y with one comma, so the commas of the element's records add up
    // to its points.
    points += static_cast<int>(std::count(r->begin(), r->end(), ','));
  }
  EXPECT_EQ(points, 100);
  EXPECT_FALSE(last->ends_with(" \"/>")) << "closed directly after the last point";
}

TEST_F(SvgDriver, ATextInPiecesIsOneGroupAroundItsElementsAndItsCharactersAreEscaped) {
  start(kSvgDevice, "pieces.svg");
  DeviceParams& p = deviceParams();
  // The first number is the piece's place in the text: 1 opens it, 0 continues it and 2 ends it.
  // The literal is split after \xB0 because the C would otherwise be read as another digit of the
  // hexadecimal escape.
  const std::array<std::pair<int, const char*>, 3> pieces = {{{1, "a<b"}, {0, " & "}, {2, "25\xB0" "C \x80 5\x07\x81"}}};
  for (const auto& [piece, text] : pieces) {
    p.text = text;
    p.ix[0] = static_cast<int>(std::string_view(text).size());
    p.ix[1] = piece;
    p.x[0] = p.x[2] = 100.0f;
    p.y[0] = p.y[2] = 100.0f;
    YYSvgDriver(kOpText);
  }
  const std::vector<std::string> records = finish();
  const auto group = std::find_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("<g style=\"fill:#"); });
  ASSERT_NE(group, records.end());
  // Five records are indexed from here: the group's opening, one text element for each of the
  // three pieces, and the closing.
  ASSERT_GE(records.end() - group, 5);
  EXPECT_THAT(*(group + 1), HasSubstr(">a&#60;b</text>"));
  EXPECT_THAT(*(group + 2), HasSubstr("> &#38; </text>"));
  // The degree sign, the euro sign (byte 128) and an undefined byte by their code points; the
  // control character dropped.
  EXPECT_THAT(*(group + 3), HasSubstr(">25&#176;C &#8364; 5&#129;</text>"));
  EXPECT_EQ(*(group + 4), "</g>");
}

TEST_F(SvgDriver, EveryTextGroupIsClosedSoThatLaterLinesKeepTheirStroke) {
  start(kSvgDevice, "closed.svg");
  IGrTextJustify(std::nullopt, std::nullopt, 1);  // stacked: one character at a time
  IGrTextOut(100.0f, 100.0f, "x");
  IGrTextOut(100.0f, 150.0f, "yz");
  IGrTextJustify(std::nullopt, std::nullopt, 0);
  DeviceParams& p = deviceParams();  // a first piece whose last never comes
  p.text = "w";
  p.ix[0] = 1;
  p.ix[1] = 1;
  YYSvgDriver(kOpText);
  // The piece before left its group open, so drawing this line has to close that group first;
  // otherwise the line would be found at depth 2.
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  const std::vector<std::string> records = finish();
  int depth = 0;
  for (const std::string& r : records) {
    if (r.starts_with("<line")) {
      // Checked before the record's own tags are counted, so depth is the number of groups open
      // around the line.
      EXPECT_EQ(depth, 1) << "a line directly in its stroke group";
    }
    // Adds 1 if the record opens a group and 0 if not. Closing tags are searched for through the
    // whole record, since they can share one with other tags, as in the final </g></svg>.
    depth += static_cast<int>(startingWith({r}, "<g ").size());
    for (std::size_t at = r.find("</g>"); at != std::string::npos; at = r.find("</g>", at + 1)) --depth;
  }
  EXPECT_EQ(depth, 0);
  // One element for "x", two for the stacked "yz" and one for the unfinished "w".
  EXPECT_EQ(startingWith(records, "<text").size(), 4U);
}

TEST_F(SvgDriver, WholeTextsCarryTheirStyleAndATurnedOneItsRotation) {
  start(kSvgDevice, "text.svg");
  IGrTextJustify(1, 90.0f);
  WGrTextFont(103, 1);  // Times at quality 2, bold
  IGrTextOut(200.0f, 150.0f, "a<b & c");
  const std::vector<std::string> records = finish();
  const std::vector<std::string> texts = startingWith(records, "<text");
  ASSERT_EQ(texts.size(), 1U);
  // The angle changes its sign because y runs downwards on the page: 90 degrees anticlockwise is
  // rotate(-90) in SVG. The bracket before it ends another transformation, which therefore has to
  // stand first.
  EXPECT_THAT(texts[0], HasSubstr(")rotate(-90)\">a&#60;b &#38; c</text>"));
  const std::vector<std::string> styles = startingWith(records, "<g style=\"fill:#");
  ASSERT_EQ(styles.size(), 1U);
  EXPECT_THAT(styles[0], HasSubstr("font-family:'Times New Roman','Times Roman';font-weight:bold;"));
}

TEST_F(SvgDriver, OnlyAnAreaSmallerThanTheSurfaceGivesFillsAClipPath) {
  IGrTrueColour(24);
  start(kSvgDevice, "clip.svg");
  // Half of each side starting at a quarter: 320 x 240 pixels at x 160 and y 120 of the 640 x 480
  // page.
  IGrArea(0.25f, 0.25f, 0.75f, 0.75f);
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  IGrHatchStyle(4);
  IGrRectangle(0.1f, 0.1f, 0.9f, 0.9f);
  // With the area back to the whole surface the second fill needs no clip path, so just one
  // definition is expected in the file.
  IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
  IGrColourN(0x0000FF);
  // The order matters: the colour set before this one becomes the fill's second colour. Style 3 is
  // written as their mean, 255 / 2 cut to 127, which is 7f for both red and blue.
  IGrColourN(0xFF0000);
  IGrHatchStyle(3);
  IGrRectangle(0.1f, 0.1f, 0.9f, 0.9f);
  const std::vector<std::string> records = finish();
  const std::vector<std::string> clips = startingWith(records, "<defs>");
  ASSERT_EQ(clips.size(), 1U);
  // The middle quarter of the 640 x 480 page (to the hundredth the clip rectangle's pixels give).
  EXPECT_THAT(clips[0], testing::MatchesRegex("<defs><clipPath id=\"clip1\"><rect width=\"320(\\.01)?\" "
                                              "height=\"240(\\.01)?\" x=\"160\" y=\"1(19\\.99|20)\"/></clipPath></defs>"));
  const std::vector<std::string> fills = startingWith(records, "<g style=\"stroke:none");
  ASSERT_EQ(fills.size(), 2U);
  EXPECT_THAT(fills[0], HasSubstr(";clip-path:url(#clip1)"));
  EXPECT_EQ(fills[1], "<g style=\"stroke:none;fill:#7f007f\">") << "the mean of red and blue, no clip path";
  IGrTrueColour(0);
}

TEST_F(SvgDriver, ArcsArePathsWithTheirFlags) {
  start(kSvgDevice, "arc.svg");
  IGrHatchStyle(0, 3);
  HardcopyState& h = hardcopyState();
  // Set after the start so that a unit is written as one pixel and the expected path can be read
  // straight from the values given below.
  h.ScaleX = h.ScaleY = 1.0f;
  const float top = state().surfaceMaxY;
  DeviceParams& p = deviceParams();
  p.x = {10.0f, 5.0f, 0.0f, 0.0f};
  // Heights are subtracted from the surface's top, so top - 20 is written as y 20. Around the
  // centre 10,20 with radius 5, angle 0 is the point 15,20 and the end angle of minus a quarter
  // turn is 10,25.
  p.y = {top - 20.0f, 5.0f, static_cast<float>(-std::numbers::pi / 2.0), 0.0f};
  YYSvgDriver(kOpArc);
  // From 0 to 3.5 radians is more than half a turn (3.14), so the large-arc flag, the middle one
  // of the three numbers, becomes 1.
  p.y[2] = 3.5f;
  YYSvgDriver(kOpArc);
  const std::vector<std::string> paths = startingWith(finish(), "<path");
  ASSERT_EQ(paths.size(), 2U);
  EXPECT_EQ(paths[0], "<path d=\"M 15,20 A 5,5 0 0 0 10,25\"/>");
  EXPECT_THAT(paths[1], HasSubstr(" 0 1 0 "));
}

TEST_F(SvgDriver, AnOutputThatCannotBeMadeClosesTheHardcopyAndWritesNothing) {
  // The folder in the name does not exist, so the file cannot be opened and the hardcopy has to be
  // closed again by the time start returns.
  start(kSvgDevice, "no such folder/plot.svg");
  EXPECT_EQ(state().hardcopyOpen, 0);
  // Drawing and ending after the failed start must both pass without effect, as a program that
  // does not check for the failure would go on to do them.
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace orva
