// The PostScript and EPS driver record by record: the head of both forms, the late path and
// colour, the segment limit, line attributes, texts with their escapes and their cut, titles,
// numbers that do not fit their field, and an output that cannot be made.

#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/postscript_records.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::holds;
using testing_support::VectorDriverTest;

using PostScriptDriver = VectorDriverTest;

// The records after the head and the start's attributes (from the clip path's "newpath" on).
std::vector<std::string> body(const std::vector<std::string>& records) {
  // The search for newpath starts at the page record, so that one in the head would not be taken
  // for the clip path's.
  const auto page = std::find(records.begin(), records.end(), "%%Page: 1 1");
  EXPECT_NE(page, records.end());
  if (page == records.end()) return {};
  const auto clipped = std::find(page, records.end(), "newpath");
  EXPECT_NE(clipped, records.end());
  // With no newpath the failure is noted and the records from the page on are returned, so the
  // caller's checks still run; with no page record the result is empty.
  return std::vector<std::string>(clipped == records.end() ? page : clipped + 1, records.end());
}

// The last word of each record that draws or moves ("m", "l", "s", "cf", "g", ...).
std::vector<std::string> operators(const std::vector<std::string>& records) {
  std::vector<std::string> ops;
  // A record without a blank, such as "s", is taken whole, because rfind gives npos and npos + 1
  // wraps to 0. The record "0.0 0.0 0.0 g" gives "g".
  for (const std::string& r : records) ops.push_back(r.substr(r.rfind(' ') + 1));
  return ops;
}

// Filters the operators down to those in kept, preserving order and repeats, so that a test can
// ignore attribute records and still check the exact sequence of the rest.
std::vector<std::string> only(const std::vector<std::string>& ops, std::vector<std::string> kept) {
  std::vector<std::string> result;
  for (const std::string& op : ops) {
    if (std::find(kept.begin(), kept.end(), op) != kept.end()) result.push_back(op);
  }
  return result;
}

TEST_F(PostScriptDriver, HeadsOfPostScriptAndEpsInBothOrientations) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, int>> options;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The downward shift of a turned page is its height plus 20: 540 + 20 = 560, and 600 + 20 = 620
  // when option 2 is 600. EPS has no such margin, hence 540 alone, and its bounding box swaps its
  // sides with the orientation. The operators initclip and initgraphics stay out of EPS because
  // they would reset the graphics state of the document that embeds it.
  const Row rows[] = {
      {"landscape.ps", {}, {"%!PS-Adobe-3.0", "90.0 ro", "42.0 -560.0 translate", "initclip", "/#copies 1 def",
                             "gsave showpage grestore", "initgraphics"},
       {"%!PS-Adobe-3.0 EPSF-3.0"}},
      // The turned page is moved down by its own height, not by 540 points.
      {"tall.ps", {{2, 600}}, {"90.0 ro", "42.0 -620.0 translate"}, {"42.0 -560.0 translate"}},
      {"portrait.ps", {{5, 0}}, {"42.0 -20.0 translate"}, {"90.0 ro"}},
      {"landscape.eps", {{22, 1}}, {"%!PS-Adobe-3.0 EPSF-3.0", "%%BoundingBox: 0 0 540 756", "90.0 ro",
                                     "0.0 -540.0 translate"},
       {"initclip", "gsave showpage grestore", "initgraphics", "/#copies 1 def"}},
      {"portrait.eps", {{22, 1}, {5, 0}}, {"%%BoundingBox: 0 0 756 540", "0.0 0.0 translate"}, {"90.0 ro"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(kPostScriptDevice, row.name, row.options);
    IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
    const std::vector<std::string> records = finish();
    ASSERT_GE(records.size(), 20U);
    // The pair 22, 1 among the row's options is what selects EPS, so the expected form follows
    // from the row itself.
    const bool eps = row.options.end() != std::find(row.options.begin(), row.options.end(), std::pair{22, 1});
    EXPECT_EQ(records[0], eps ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-3.0");
    EXPECT_TRUE(holds(records, "%%Creator: J.Q.Z. PostScript driver"));
    EXPECT_TRUE(holds(records, "/lsh {show} def/rsh {dup stringwidth pop 0 exch sub 0 rmoveto show} def"));
    EXPECT_TRUE(holds(records, "currentdict end /Times-4 exch definefont pop"));
    EXPECT_TRUE(holds(records, "/Courier-BoldOblique ff"));
    EXPECT_TRUE(holds(records, "currentdict end /Symbol exch definefont pop"));
    for (const std::string& r : row.present) EXPECT_TRUE(holds(records, r)) << r;
    for (const std::string& r : row.absent) EXPECT_FALSE(holds(records, r)) << r;
    // The ending is checked on the file's raw content, because the line ends and the last byte
    // count here as well as the records.
    const std::string content = testing_support::fileContent(output);
    EXPECT_TRUE(content.ends_with(eps ? "\r\ns\r\n%%EOF\r\n" : "%%EOF\r\ninitgraphics\r\n \x04"))
        << "no page output for EPS; the end-of-job byte only for PostScript";
  }
}

TEST_F(PostScriptDriver, JoinedLinesContinueOnePathWhichATextBreaks) {
  start(kPostScriptDevice, "joined.ps");
  IGrTextJustify(0);
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrLineDraw(100.0f, 10.0f, 100.0f, 100.0f);
  IGrTextOut(50.0f, 50.0f, "x");
  // This line starts at (100, 100), where the second one ended, yet needs its own move because the
  // text has moved the current point. The text does not stroke the path, so the single "s" at the
  // end paints all three lines.
  IGrLineDraw(100.0f, 100.0f, 10.0f, 100.0f);
  const std::vector<std::string> ops = only(operators(body(finish())), {"m", "l", "lsh", "s"});
  EXPECT_THAT(ops, ElementsAre("m", "l", "l", "m", "lsh", "m", "l", "s"));
}

TEST_F(PostScriptDriver, TheSegmentLimitStrokesThePathAndThePolylineGoesOnFromItsLastPoint) {
  start(kPostScriptDevice, "limit.ps");
  std::vector<float> x(300), y(300);
  for (std::size_t k = 0; k < x.size(); ++k) {
    x[k] = 10.0f + static_cast<float>(k);
    // The alternating heights make a zigzag, so no two neighbouring segments lie on one straight
    // line and could be merged.
    y[k] = k % 2 == 0 ? 20.0f : 40.0f;
  }
  IGrPolylineDraw(x, y, 300);
  const std::vector<std::string> records = body(finish());
  const std::vector<std::string> ops = operators(records);
  std::vector<std::string> expected{"m"};
  // 300 points make 299 segments: 255 before the forced stroke and 44 after it. The colour is
  // written for the first stroke only, since it does not change before the second.
  expected.insert(expected.end(), 255, "l");
  expected.insert(expected.end(), {"g", "s", "m"});
  expected.insert(expected.end(), 44, "l");
  expected.push_back("s");
  EXPECT_THAT(only(ops, {"m", "l", "s", "g"}), ElementsAreArray(expected));
  // The move after the stroke is to the last point written: "x y l", the colour, "s", "x y m".
  const auto stroke = static_cast<std::size_t>(std::find(ops.begin(), ops.end(), "s") - ops.begin());
  ASSERT_GE(stroke, 2U);
  std::string lastPoint = records[stroke - 2];
  // Turning the final letter of "x y l" into "m" gives the exact move record expected after the
  // stroke.
  lastPoint.back() = 'm';
  EXPECT_EQ(records[stroke + 1], lastPoint);
}

TEST_F(PostScriptDriver, AColourChangeStrokesInTheOldColourAndEachColourIsWrittenOnce) {
  IGrTrueColour(24);
  start(kPostScriptDevice, "colours.ps");
  IGrColourN(0x000000);
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrColourN(0x0000FF);  // red
  // Setting the same colour again must add no record.
  IGrColourN(0x0000FF);
  IGrLineDraw(10.0f, 20.0f, 100.0f, 20.0f);
  // Joins the line before it at (100, 20), so both share one path and one red colour record.
  IGrLineDraw(100.0f, 20.0f, 100.0f, 90.0f);
  const std::vector<std::string> records = body(finish());
  std::vector<std::string> colours;
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (!records[k].ends_with(" g")) continue;
    colours.push_back(records[k]);
    ASSERT_LT(k + 1, records.size());
    EXPECT_EQ(records[k + 1], "s") << "a colour is written for the stroke that needs it";
  }
  EXPECT_THAT(colours, ElementsAre("0.0 0.0 0.0 g", "1.0 0.0 0.0 g"));
  // Undoes the IGrTrueColour(24) made at the top of the test.
  IGrTrueColour(0);
}

TEST_F(PostScriptDriver, ColourModeTwoExchangesOnlyNearBlackAndNearWhiteByTheirFractions) {
  IGrTrueColour(24);
  IGrDriverSelect(kOpStart, kPostScriptDevice);
  IGrHardCopyOption(6, 2);
  struct Row {
    int rgb;
    std::array<float, 3> expected;
  };
  // A colour is exchanged only if its three components all lie below 0.04 or all above 0.96, and
  // each component c then becomes 1 - c. So 10/255 = 0.0392 is turned into 0.9608, while 11/255 =
  // 0.0431 stays. In 0x00000A the low byte is red, so only the first result differs from 1.
  const Row rows[] = {
      {0xFFFFFF, {0.0f, 0.0f, 0.0f}},
      {0x000000, {1.0f, 1.0f, 1.0f}},
      {0x0A0A0A, {1.0f - 10.0f / 255.0f, 1.0f - 10.0f / 255.0f, 1.0f - 10.0f / 255.0f}},  // 10/255 < 0.04
      {0xF5F5F5, {10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f}},                      // 245/255 > 0.96
      {0x808080, {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f}},
      {0x0B0B0B, {11.0f / 255.0f, 11.0f / 255.0f, 11.0f / 255.0f}},  // 11/255 is above 0.04
      {0x00000A, {1.0f - 10.0f / 255.0f, 1.0f, 1.0f}},               // every component near black
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rgb);
    const std::array<float, 3> c = YYPsColour(row.rgb);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(c[k], row.expected[k], 1e-6f);
  }
  // A white fill is written black.
  start(kPostScriptDevice, "mode2.ps", {{6, 2}});
  IGrColourN(0xFFFFFF);
  // Style 4 gives a filled rectangle, which shows in the output as a "cf" record with its colour
  // just before it.
  IGrHatchStyle(4);
  IGrRectangle(10.0f, 10.0f, 50.0f, 50.0f);
  const std::vector<std::string> records = body(finish());
  const auto fill = std::find(records.begin(), records.end(), "cf");
  ASSERT_NE(fill, records.end());
  EXPECT_EQ(*(fill - 1), "0.0 0.0 0.0 g");
  IGrTrueColour(0);
}

TEST_F(PostScriptDriver, TextsAreEscapedAndCutWithoutBreakingAnEscape) {
  struct Row {
    std::string text;
    int justification;
    std::string expected;
  };
  const std::string plain(300, 'a');
  const std::string slashes(300, '\\');
  // The cut keeps a record within 255 characters: a bracket, 249 characters and the five of ")
  // lsh" make exactly 255. Doubled backslashes fill only 248 of the 249 places, since an odd one
  // would escape the closing bracket. The degree text is split into two literals because the C
  // would otherwise be read as a further hex digit.
  const Row rows[] = {
      {"(a\\b)", 0, "(\\(a\\\\b\\)) lsh"},
      {"a<b & c", 1, "(a<b & c) csh"},
      {"25\xB0" "C", 2, "(25\xB0" "C) rsh"},
      {"bell\x07", 0, "(bell\\007) lsh"},
      {plain, 0, "(" + plain.substr(0, 249) + ") lsh"},
      {slashes, 0, "(" + std::string(248, '\\') + ") lsh"},  // 124 whole escapes, never a lone backslash
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected.substr(0, 20));
    start(kPostScriptDevice, "text.ps");
    IGrTextJustify(row.justification);
    IGrTextSizeRel(0.1f, 1.0f);  // 300 characters fit the window
    // Centred and right-justified texts start at 200 to leave room on their left, as they extend
    // that way from the point.
    IGrTextOut(row.justification == 0 ? 10.0f : 200.0f, 50.0f, row.text);
    const std::vector<std::string> records = body(finish());
    const auto text = std::find_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("("); });
    ASSERT_NE(text, records.end());
    EXPECT_EQ(*text, row.expected);
    EXPECT_LE(text->size(), 255U);
    EXPECT_TRUE((text - 1)->ends_with(" m")) << "the text's position";
  }
}

TEST_F(PostScriptDriver, TitlesKeepSingleBlanksAndNoLineEnds) {
  // The title holds a run of blanks, a line end and trailing blanks. Were the line end kept,
  // "showpage" would stand on a line of its own, outside the %%Title comment, and be executed as
  // an operator.
  start(kPostScriptDevice, "title.ps", {}, "Sounding   one\r\nshowpage  ");
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  const std::vector<std::string> records = finish();
  EXPECT_TRUE(holds(records, "%%Title: Sounding one showpage"));
  // Both checks can hold together because holds compares whole records, not parts of them.
  EXPECT_FALSE(holds(records, "showpage"));
}

TEST_F(PostScriptDriver, LineAttributesAreWrittenWhenTheyChange) {
  start(kPostScriptDevice, "attributes.ps");
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  YYLineTypeSet(1);
  IGrLineDraw(10.0f, 20.0f, 100.0f, 20.0f);
  IGrPenWidth(1, 5);
  // The same line type is set a second time, and the single dash record counted below shows that
  // this writes nothing new.
  YYLineTypeSet(1);
  const std::vector<std::string> records = finish();
  EXPECT_EQ(std::count(records.begin(), records.end(), "0.50 w"), 1);
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.ends_with(" d"); }), 1);
  EXPECT_TRUE(holds(records, "[1 5] 4 d"));
  EXPECT_TRUE(holds(records, "0 setlinejoin"));
  EXPECT_TRUE(holds(records, "5.0 setmiterlimit"));
}

TEST_F(PostScriptDriver, NumberFieldsKeepOneZeroAndWidenRatherThanShowAsterisks) {
  struct Row {
    double value;
    int width, decimals;
    const char* expected;
  };
  // A run of trailing zeros shrinks to one, so 90.00 becomes 90.0 while 0.50 stays. The value
  // -99999.99 fills its nine places exactly; 1718.28 with one decimal rounds to 1718.3, six
  // characters in a field of five, and is written in full.
  const Row rows[] = {
      {90.0, 9, 2, "90.0"},     {0.5, 9, 2, "0.50"},        {12.34, 9, 2, "12.34"},
      {-99999.99, 9, 2, "-99999.99"}, {12345678.0, 9, 2, "12345678.0"}, {16.0, 5, 1, "16.0"},
      {1718.28, 5, 1, "1718.3"},
  };
  for (const Row& row : rows) EXPECT_EQ(psCompressed(psNumberField(row.value, row.width, row.decimals)), row.expected);
}

TEST_F(PostScriptDriver, EpsClipsRectanglesByHandAndWritesNoClipPath) {
  start(kPostScriptDevice, "clip.eps", {{22, 1}, {5, 0}});
  IGrArea(0.25f, 0.25f, 0.75f, 0.75f);
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  IGrHatchStyle(4);
  // The rectangle reaches one unit beyond the window on each side. With units 0 to 1 spread over
  // 378 by 270 points, its lower left corner would lie at (-189, -135) if it were not clipped.
  IGrRectangle(-1.0f, -1.0f, 2.0f, 2.0f);
  const std::vector<std::string> records = finish();
  EXPECT_FALSE(holds(records, "clip"));
  EXPECT_FALSE(holds(records, "initclip"));
  const auto fill = std::find(records.begin(), records.end(), "cf");
  ASSERT_NE(fill, records.end());
  // Guards the step back of five records: the first corner's move, three lines and the colour
  // stand before "cf".
  ASSERT_GE(fill - records.begin(), 5);
  // The rectangle's corners lie on the area's edges: a quarter and three quarters of the page.
  float x = 0.0f, y = 0.0f;
  ASSERT_EQ(std::sscanf((fill - 5)->c_str(), "%f %f m", &x, &y), 2) << *(fill - 5);
  // The clipped corner is expected at (189, 135), within one point to allow for the rounding of
  // device units.
  EXPECT_NEAR(x, 756.0f / 4.0f, 1.0f);
  EXPECT_NEAR(y, 540.0f / 4.0f, 1.0f);
}

TEST_F(PostScriptDriver, AnOutputThatCannotBeMadeClosesTheHardcopyAndWritesNothing) {
  // The folder in the name does not exist, so the opening fails already at the start.
  start(kPostScriptDevice, "no such folder/plot.ps");
  EXPECT_EQ(state().hardcopyOpen, 0);
  EXPECT_NE(lastError(), 0);
  // Drawing and closing after the failed start must have no effect on the disk: neither the file
  // nor its folder may appear.
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "no such folder"));
}

}  // namespace
}  // namespace orva
