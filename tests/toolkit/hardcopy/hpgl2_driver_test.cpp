// The HP-GL/2 driver line by line (compacted as written): the job head of each printer type and
// its title comment, page ends, the encoded polylines, pen colours and pens, the raster fills of
// a monochrome printer and their reuse, line joins and caps, fonts, label origins and the
// LaserJet III's characters; a full disk; the standard plot read back by the test's own decoder
// against the requests sent, and by hp2xx.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/hpgl_decoder.h"
#include "tests/support/hpgl_request_tap.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/plotter_page.h"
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
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/hpgl2_driver.h"
#include "toolkit/hardcopy/hpgl2_out.h"
#include "toolkit/hardcopy/hpgl2_state.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/hardcopy/hpgl_common.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::decodeHpgl;
using testing_support::fileContent;
using testing_support::holds;
using testing_support::HpglPicture;
using testing_support::PlotterPage;
using testing_support::sendArcRequest;
using testing_support::sendPointRequest;
using testing_support::VectorDriverTest;

const std::string kEsc = "\x1b";

// Runs one HP-GL/2 job per call of startType. A test draws after it and takes the written records
// from finish(), which also closes the file, so decodeHpgl can then read it from output.
class Hpgl2Driver : public VectorDriverTest {
 protected:
  // The printer type is kept outside the hardcopy and would reach the next test, so it goes back
  // to 1 before the base class cleans up.
  void TearDown() override {
    YYHpgl2Select(1);
    VectorDriverTest::TearDown();
  }

  // The type has to be selected before the start, because the start writes the job head and sets
  // the page size from it.
  void startType(int type, std::string_view name, const std::vector<std::pair<int, int>>& options = {},
                 std::optional<std::string_view> title = std::nullopt) {
    YYHpgl2Select(type);
    start(kHpgl2Device, name, options, title);
  }

  static std::size_t count(const std::vector<std::string>& records, std::string_view record) {
    return static_cast<std::size_t>(std::count(records.begin(), records.end(), record));
  }

  // The records from the first one equal to record on (empty when there is none).
  static std::vector<std::string> after(const std::vector<std::string>& records, std::string_view record) {
    // When nothing matches, at is end() and the result is empty; callers check the size before
    // they index it.
    const auto at = std::find(records.begin(), records.end(), record);
    return {at, records.end()};
  }
  // Two rectangles filled in the style on a monochrome printer after the two colours were set.
  std::vector<std::string> twoFilledRectangles(int style, int previous, int current) {
    // Type 3 is monochrome. The colour set before the current one matters because style 3 mixes
    // the two, and the second rectangle is there to show whether the pattern is defined again.
    startType(3, "raster.plt");
    IGrColourN(previous);
    IGrColourN(current);
    IGrHatchStyle(style);
    IGrRectangle(10.0f, 10.0f, 100.0f, 100.0f);
    IGrRectangle(110.0f, 10.0f, 200.0f, 100.0f);
    IGrHatchStyle(0);
    return finish();
  }

  // The records from the first one that starts with head on.
  static std::vector<std::string> afterPrefix(const std::vector<std::string>& records, std::string_view head) {
    const auto at = std::find_if(records.begin(), records.end(), [head](const std::string& r) { return r.starts_with(head); });
    return {at, records.end()};
  }
};

TEST_F(Hpgl2Driver, TheJobHeadOfEachPrinterType) {
  struct Case {
    int type;
    int width, height;
    std::vector<std::string> head;
  };
  // IP gives the page in plotter units of 1016 to the inch, the sides are in points of 72: 769 *
  // 1016 / 72 = 10851 and 561 * 1016 / 72 = 7916, fractions dropped. Types 1 to 3 start with the
  // escape that enters HP-GL/2 from PCL; type 4 gets none. NP256 is sent to types 2 and 4.
  const std::vector<Case> cases = {
      {1, 769, 561,
       {kEsc + "%0B", "IN; IP 0 0 10851 7916", "RO90; IP 0 0 10851 7916", "DT\x04", "DI1. 0.", "TR0",
        "CO\"13 1 1.5 9\";", "CO\"2 0\";", "SC0 32760 0 32760"}},
      {2, 769, 561,
       {kEsc + "%0B", "IN; IP 0 0 10851 7916", "RO90; IP 0 0 10851 7916", "DT\x04", "DI1. 0.", "TR0", "AD1,14;SA",
        "NP256", "CO\"13 2 1.2 9\";", "CO\"2 0\";", "SC0 32760 0 32760"}},
      {3, 769, 561,
       {kEsc + "%0B", "IN; IP 0 0 10851 7916", "RO90; IP 0 0 10851 7916", "DT\x04", "DI1. 0.", "TR0", "AD1,14;SA",
        "CO\"13 3 1.2 9\";", "CO\"2 0\";", "SC0 32760 0 32760"}},
      {4, 1122, 769,
       {"IN; IP 0 0 15832 10851", "RO0; IP 0 0 15832 10851", "DT\x04", "DI1. 0.", "TR0", "AD1,14;SA", "NP256",
        "CO\"13 4 1.2 9\";", "CO\"2 0\";", "SC0 32760 0 32760"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    startType(c.type, "head.plt");
    EXPECT_EQ(hardcopyOption(1), c.width);
    EXPECT_EQ(hardcopyOption(2), c.height);
    EXPECT_EQ(hardcopyOption(3), 0);
    const std::vector<std::string> records = finish();
    ASSERT_GE(records.size(), c.head.size());
    EXPECT_THAT(std::vector<std::string>(records.begin(), records.begin() + static_cast<long>(c.head.size())),
                ElementsAreArray(c.head));
  }
}

TEST_F(Hpgl2Driver, Option17PutsABlankBeforeInstructionsButNotBeforePclEscapes) {
  startType(2, "blanks.plt", {{17, 1}});
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  const std::vector<std::string> records = finish();
  ASSERT_GE(records.size(), 3U);
  EXPECT_EQ(records[0], kEsc + "%0B");
  EXPECT_EQ(records[1], " IN; IP 0 0 10851 7916");
  EXPECT_EQ(records.back(), kEsc + "%0A");
  // The page end leaves HP-GL/2 for PCL, gives the copies as two digits, feeds the form and comes
  // back, which is why it stands in front of the final escape.
  EXPECT_EQ(records[records.size() - 2], kEsc + "%1A" + kEsc + "&l01X\f" + kEsc + "%0B");
}

TEST_F(Hpgl2Driver, PortraitTurnsTheLaserJetsAndNotTheDesignJet) {
  startType(2, "portrait.plt", {{5, 0}});
  // The turn is in RO alone: IP keeps the numbers it has in the head of a landscape page, 10851 by
  // 7916 for type 2 and 15832 by 10851 for type 4.
  EXPECT_TRUE(holds(finish(), "RO0; IP 0 0 10851 7916"));
  startType(4, "portrait.plt", {{5, 0}});
  EXPECT_TRUE(holds(finish(), "RO90; IP 0 0 15832 10851"));
}

TEST_F(Hpgl2Driver, TheTitleIsAQuotedCommentThatNoInterpreterRuns) {
  startType(2, "title.plt", {}, "Line  \"one\";PG;IN;PD0,0,9999,9999 and more words than a line holds");
  const std::vector<std::string> records = finish();
  ASSERT_GE(records.size(), 2U);
  // The double quotes are dropped, since one would end the comment early, and the two blanks
  // become one. The opening takes 5 characters and the close 2, so 43 of the title are left in a
  // record of 50.
  EXPECT_EQ(records[1], "CO\": Line one;PG;IN;PD0,0,9999,9999 and more wor\";");
  EXPECT_LE(records[1].size(), 50U);
  const HpglPicture read = decodeHpgl(fileContent(output));
  EXPECT_THAT(read.error, IsEmpty());
  // The one IN is the job head's own. Had the title's text been run, there would be a second IN, a
  // PG and a stroke from its PD.
  EXPECT_EQ(std::count(read.instructions.begin(), read.instructions.end(), "IN"), 1);
  EXPECT_THAT(read.instructions, Not(Contains("PG")));
  EXPECT_THAT(read.strokes, IsEmpty());
}

TEST_F(Hpgl2Driver, APageEndsInPclOnTheLaserJetsAndWithPgOnTheDesignJet) {
  startType(2, "page.plt", {{8, 3}});
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  std::vector<std::string> records = finish();
  ASSERT_GE(records.size(), 3U);
  EXPECT_THAT(std::vector<std::string>(records.end() - 3, records.end()),
              ElementsAre("CO\"3 32\";", kEsc + "%1A" + kEsc + "&l03X\f" + kEsc + "%0B", kEsc + "%0A"));
  startType(4, "page.plt");
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  records = finish();
  ASSERT_GE(records.size(), 2U);
  EXPECT_THAT(std::vector<std::string>(records.end() - 2, records.end()), ElementsAre("CO\"3 32\";", "PG"));
  for (const std::string& r : records) EXPECT_THAT(r, Not(HasSubstr(kEsc)));
}

TEST_F(Hpgl2Driver, PolylinesAreEncodedInBase32FromTheirFirstPoint) {
  startType(2, "encoded.plt");
  // User units are the device units here: each delta is written as it is.
  hardcopyState().ScaleX = hardcopyState().ScaleY = 1.0f;
  VertexBuffers& v = vertexBuffers();
  // The deltas are 15, -16 and then -1024, 1024. Each is doubled, with 1 added for a negative one,
  // and split into base-32 digits, lowest first; 63 is added to a digit that has another after it
  // and 95 to the last. So 33 is the digits 1 and 1, written as character codes 64 and 96.
  v.VertexX = {0.0f, 15.0f, -1009.0f};
  v.VertexY = {0.0f, -16.0f, 1008.0f};
  deviceParams().count = 3;
  YYHpgl2Driver(kOpPolyline);
  // A single point has no delta: the pen goes to it and an instruction without coordinates
  // follows.
  deviceParams().count = 1;
  v.VertexX = {7.0f};
  v.VertexY = {9.0f};
  YYHpgl2Driver(kOpPolyline);
  const std::vector<std::string> records = after(finish(), "PU0 0");
  ASSERT_GE(records.size(), 4U);
  // 15 -> 30 -> '}'; -16 -> 33 -> '@' '`'; -1024 -> 2049 -> '@' '?' 'a'; 1024 -> 2048 -> '?' '?' 'a'.
  EXPECT_THAT(std::vector<std::string>(records.begin(), records.begin() + 4),
              ElementsAre("PU0 0", "PE7}@`@?a??a;", "PU7 9", "PE7;"));
}

TEST_F(Hpgl2Driver, ALongPolylineIsSplitIntoInstructionsThatGoOnFromTheLastPoint) {
  startType(2, "long.plt");
  std::vector<float> x(1000), y(1000);
  for (std::size_t k = 0; k < x.size(); ++k) {
    x[k] = 10.0f + 0.38f * static_cast<float>(k);
    // The sine makes the steps change in size and sign, and a thousand points are more than one
    // record of kHpgl2LongestPolyline can hold.
    y[k] = 150.0f + 120.0f * std::sin(static_cast<float>(k) * 0.05f);
  }
  IGrPolylineDraw(x, y, 1000);
  const std::vector<std::string> records = finish();
  std::size_t encoded = 0;
  for (const std::string& r : records) {
    if (!r.starts_with("PE")) continue;
    ++encoded;
    EXPECT_TRUE(r.starts_with("PE7")) << r;
    EXPECT_TRUE(r.ends_with(";")) << r;
    EXPECT_LE(r.size(), kHpgl2LongestPolyline);
  }
  EXPECT_GE(encoded, 4U);
  const HpglPicture read = decodeHpgl(fileContent(output));
  ASSERT_THAT(read.error, IsEmpty());
  // 1000 points make 999 strokes; a joint lost or sent twice between two instructions would change
  // the number.
  ASSERT_EQ(read.strokes.size(), 999U);
  const float sx = hardcopyState().ScaleX, sy = hardcopyState().ScaleY;
  // Because the coordinates are relative, an instruction has to go on exactly where the one before
  // it ended, or the rest of the curve would shift.
  for (std::size_t k = 1; k < read.strokes.size(); ++k) {
    EXPECT_EQ(read.strokes[k].from.x, read.strokes[k - 1].to.x);
    EXPECT_EQ(read.strokes[k].from.y, read.strokes[k - 1].to.y);
  }
  // Device units of the window's points (y up from the foot of the 300-pixel window).
  for (std::size_t k = 0; k < read.strokes.size(); k += 97) {
    float dx = 0.0f, dy = 0.0f;
    // Stroke k ends at point k + 1. The written coordinates are whole units, hence the tolerance
    // of 1.
    YYUnitsToDevice(x[k + 1], y[k + 1], dx, dy);
    EXPECT_NEAR(read.strokes[k].to.x, dx * sx, 1.0) << k;
    EXPECT_NEAR(read.strokes[k].to.y, dy * sy, 1.0) << k;
  }
}

TEST_F(Hpgl2Driver, PenColoursFollowOption6) {
  struct Case {
    int mode;
    int red, green, blue;
    std::string line;
  };
  // Mode 0 writes the colour as given and mode 1 its complement, 255 - 255 = 0 and 255 - 0 = 255.
  // Mode 2 complements the greys, 250 to 5, and leaves the red alone.
  const std::vector<Case> cases = {
      {0, 255, 0, 0, "PC12 255 0 0"},         {0, 0, 0, 0, "PC12 0 0 0"},
      {1, 255, 0, 0, "PC12 0 255 255"},       {2, 0, 0, 0, "PC12 255 255 255"},
      {2, 255, 0, 0, "PC12 255 0 0"},         {2, 250, 250, 250, "PC12 5 5 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    startType(2, "pens.plt", {{6, c.mode}});
    YYHpgl2PenColour(12, c.red, c.green, c.blue);
    EXPECT_TRUE(holds(finish(), c.line));
  }
  startType(2, "palette.plt");
  deviceParams().count = 12;
  deviceParams().ix[0] = 255;
  YYHpgl2Driver(kOpPaletteEntry);
  EXPECT_TRUE(holds(finish(), "PC12 255 0 0"));
}

TEST_F(Hpgl2Driver, ColourPrintersSelectThePenOfTheColourAndDefineItOnce) {
  startType(2, "colours.plt");
  IGrColourN(12);
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  // Going to 13 and back makes the driver select pen 12 a second time; its PC12 record must not be
  // repeated, as the definition still holds.
  IGrColourN(13);
  IGrColourN(12);
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  const std::vector<std::string> records = finish();
  EXPECT_EQ(count(records, "PU;SP 12"), 2U);
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("PC12 "); }), 1);
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("CO\"1 "); }), 4)
      << "the start's colour, then 12, 13 and 12";
}

TEST_F(Hpgl2Driver, MonochromePrintersHavePens0And1) {
  struct Case {
    int mode;
    int colour;
    std::string pen;
  };
  // In mode 0 colour 0 has pen 0 and the other colours tried have pen 1; mode 1 exchanges the two
  // pens.
  for (const Case& c : {Case{0, 0, "PU;SP0"}, Case{0, 223, "PU;SP1"}, Case{0, 5, "PU;SP1"}, Case{1, 223, "PU;SP0"},
                        Case{1, 0, "PU;SP1"}}) {
    SCOPED_TRACE(c.pen + " " + std::to_string(c.colour));
    startType(3, "mono.plt", {{6, c.mode}});
    IGrColourN(c.colour == 0 ? 1 : 0);  // a pen other than the one wanted is selected first
    IGrColourN(c.colour);
    const std::vector<std::string> records = finish();
    ASSERT_FALSE(records.empty());
    const auto last = std::find_if(records.rbegin(), records.rend(), [](const std::string& r) { return r.starts_with("PU;SP"); });
    ASSERT_NE(last, records.rend());
    EXPECT_EQ(*last, c.pen);
  }
}

TEST_F(Hpgl2Driver, AMonochromePrinterDefinesItsRasterPatternsOncePerColourOrPair) {
  struct Case {
    int style, previous, current;
    std::string definition, fillType, firstRow, secondRow;
  };
  // A pattern record holds two rows of 8 cells, so two records make the 4 rows. For the mixed
  // style 0xAA gives 1,0,1,0,1,0,1,0 and 0x55 the same row shifted by one cell.
  const std::vector<Case> cases = {
      // Black: every cell inked.
      {4, 0, 223, "RF1,8,4,", "FT11 1", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1;"},
      // Black before, white now: black's cells on the 0xAA55AA55 places inked, white's on the others clear.
      {3, 223, 0, "RF2,8,4,", "FT11 2", "1,0,1,0,1,0,1,0,0,1,0,1,0,1,0,1,", "1,0,1,0,1,0,1,0,0,1,0,1,0,1,0,1;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    const std::vector<std::string> records = twoFilledRectangles(c.style, c.previous, c.current);
    // Two rectangles but one definition: the second uses the pattern already in the printer.
    EXPECT_EQ(count(records, c.definition), 1U);
    EXPECT_EQ(count(records, c.fillType), 1U);
    const std::vector<std::string> pattern = after(records, c.definition);
    ASSERT_GE(pattern.size(), 4U);
    EXPECT_EQ(pattern[1], c.firstRow);
    EXPECT_EQ(pattern[2], c.secondRow);
    EXPECT_EQ(pattern[3], c.fillType);
    const std::string record = "CO\" 6 " + std::to_string(c.style) + " ";
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [&](const std::string& r) { return r.starts_with(record); }), 2);
    EXPECT_EQ(count(records, "CO\" 6 -1\";"), 2U);
    const HpglPicture read = decodeHpgl(fileContent(output));
    ASSERT_THAT(read.error, IsEmpty());
    ASSERT_EQ(read.patterns.size(), 1U);
    // The width and the height come first, then the cells: 2 + 8 * 4 = 34.
    EXPECT_EQ(read.patterns.begin()->second.size(), 34U) << "8 by 4 cells";
    EXPECT_EQ(read.rectangles.size(), 2U);
  }
}

TEST_F(Hpgl2Driver, AColourPrinterFillsWithItsPenAndSelectsItAgainAfterTheFill) {
  startType(2, "fills.plt");
  // Order matters: 12 is set last and is the current colour, 40 the previous one that style 3
  // mixes with it.
  IGrColourN(40);
  IGrColourN(12);
  IGrHatchStyle(3);  // two colours: the pen 255 - 12 of their mean
  IGrRectangle(10.0f, 10.0f, 100.0f, 100.0f);
  IGrHatchStyle(4);
  std::vector<float> x = {120.0f, 200.0f, 190.0f, 130.0f}, y = {10.0f, 10.0f, 90.0f, 80.0f};
  IGrPolygonSimple(x, y, 4);
  IGrHatchStyle(0);
  const std::vector<std::string> records = finish();
  const std::vector<std::string> mixed = afterPrefix(records, "CO\" 6 3 ");
  ASSERT_GE(mixed.size(), 4U);
  EXPECT_TRUE(holds(records, "PU;SP243"));
  EXPECT_TRUE(mixed[1].starts_with("PU")) << mixed[1];
  EXPECT_TRUE(mixed[2].starts_with("RA")) << mixed[2];
  EXPECT_EQ(mixed[3], "CO\" 6 -1\";");
  // The mixed fill moved the printer to pen 243, so the pen of colour 12 has to be selected again
  // or later lines would come out in the mixed colour.
  EXPECT_EQ(mixed[4], "PU;SP 12");
  // The toolkit sends the four-cornered polygon as two triangles.
  const std::vector<std::string> polygon = afterPrefix(records, "CO\" 7 4 ");
  ASSERT_GE(polygon.size(), 7U);
  EXPECT_TRUE(polygon[1].starts_with("PU"));
  // PM0 starts the polygon buffer, the encoded outline goes into it, and PM2 closes it before FP
  // fills it.
  EXPECT_EQ(polygon[2], "PM0");
  EXPECT_TRUE(polygon[3].starts_with("PE7"));
  EXPECT_EQ(polygon[4], "PM2;FP");
  EXPECT_EQ(polygon[5], "CO\" 7 -1\";");
  EXPECT_EQ(polygon[6], "PU;SP 12");
  const HpglPicture read = decodeHpgl(fileContent(output));
  ASSERT_THAT(read.error, IsEmpty());
  ASSERT_EQ(read.polygons.size(), 2U);
  EXPECT_EQ(read.polygons[0].size(), 3U);
}

TEST_F(Hpgl2Driver, JoinsAndCapsFollowOptions10And11) {
  // Option 10 sets the join, written as LA kind 2, and option 11 the cap, kind 1. The option
  // values are translated: join 0 becomes 1 and 2 becomes 5, cap 1 becomes 4 and cap 2 stays 2.
  startType(2, "joins.plt", {{10, 0}, {11, 1}});
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  const std::vector<std::string> records = finish();
  EXPECT_TRUE(holds(records, "LA2 1"));
  EXPECT_TRUE(holds(records, "LA1 4"));
  startType(2, "joins.plt", {{10, 2}, {11, 2}});
  IGrLineDraw(0.0f, 0.0f, 10.0f, 10.0f);
  const std::vector<std::string> other = finish();
  EXPECT_TRUE(holds(other, "LA2 5"));
  EXPECT_TRUE(holds(other, "LA1 2"));
}

TEST_F(Hpgl2Driver, LabelsTakeAFontDefinitionAndALabelOrigin) {
  startType(2, "labels.plt");
  WGrTextFont(102);  // family 2 at quality 2, text sent whole
  IGrTextJustify(1, 0.0f);
  IGrTextOut(100.0f, 100.0f, "Mid");
  // The second text has the same font and justification, so neither the definition nor the origin
  // is written again.
  IGrTextOut(100.0f, 150.0f, "Again");
  const std::vector<std::string> records = finish();
  EXPECT_EQ(count(records, "SL0.;AD 2 1 6 0 7 4148"), 1U) << "the font is defined once";
  const auto origins = std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("LO"); });
  EXPECT_EQ(origins, 1);
  EXPECT_TRUE(holds(records, "LO4"));
  EXPECT_TRUE(holds(records, "CO\"10 2\";"));
  // The label ends with character 4, the terminator that DT set in the job head.
  EXPECT_TRUE(holds(records, "LBMid\x04"));
  EXPECT_TRUE(holds(records, "LBAgain\x04"));
  const HpglPicture read = decodeHpgl(fileContent(output));
  ASSERT_THAT(read.error, IsEmpty());
  ASSERT_EQ(read.labels.size(), 2U);
  EXPECT_EQ(read.labels[0].text, "Mid");
}

TEST_F(Hpgl2Driver, TheLaserJet3GetsItsOwnCodesForAccentedLetters) {
  startType(1, "accents.plt");
  IGrTextOut(100.0f, 100.0f, "caf\xE9 \xB0");
  // Type 1 has its own character codes: E9 becomes C5 and B0 becomes B3. Type 2 receives the
  // text's bytes unchanged, as the second half shows.
  EXPECT_TRUE(holds(finish(), "LBcaf\xC5 \xB3\x04"));
  startType(2, "accents.plt");
  IGrTextOut(100.0f, 100.0f, "caf\xE9 \xB0");
  EXPECT_TRUE(holds(finish(), "LBcaf\xE9 \xB0\x04"));
}

TEST_F(Hpgl2Driver, TheStandardPlotReadBackIsTheDrawingRequested) {
  for (const int type : {2, 3}) {
    SCOPED_TRACE(type);
    testing_support::Hpgl2RequestTap tap;
    // The tap takes the driver's place before the start, so that it sees the requests from the
    // first one on, and it has to hand them on for the file to be written.
    GraphicsDevice* const replaced = installHardcopyDriver(kHpgl2Device, &tap);
    startType(type, "standard.plt");
    testing_support::drawStandardPlot();
    // Read while the hardcopy is open; the comparison needs the scales this job was written with.
    const float sx = hardcopyState().ScaleX, sy = hardcopyState().ScaleY;
    finish();
    // The close still goes through the tap. The replaced driver has to be back before the end of
    // the turn, where tap is destroyed and the table would be left pointing at it.
    installHardcopyDriver(kHpgl2Device, replaced);
    const HpglPicture read = decodeHpgl(fileContent(output));
    ASSERT_THAT(read.error, IsEmpty());
    testing_support::expectReadBackIsRequested(read, tap, sx, sy);
    EXPECT_GT(tap.segments.size(), 10000U);
    EXPECT_GE(tap.polygons.size(), 6U) << "triangles, trapeziums and polygons in two styles";
    EXPECT_EQ(tap.rectangles.size(), 2U);
    EXPECT_EQ(tap.ellipses.size(), 3U);
    EXPECT_GE(tap.texts.size(), 9U);
  }
}

TEST_F(Hpgl2Driver, Hp2xxReadsTheStandardPlot) {
  startType(2, "standard.plt");
  testing_support::drawStandardPlot();
  finish();
  const testing_support::ToolRun run = testing_support::hp2xxPng(output, folder.path() / "standard.png");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_THAT(run.out + run.err, HasSubstr("Unexpected event(s):  0"));
  EXPECT_THAT(run.out + run.err, HasSubstr("HPGL command(s) ignored: 1")) << "TR alone, which hp2xx does not read";
  // A comment that hp2xx did not see end would swallow the drawing: no coordinates at all.
  EXPECT_THAT(run.out + run.err, Not(HasSubstr("1e+10")));
  const testing_support::GreyPage page = testing_support::greyPicture(folder.path() / "standard.png");
  EXPECT_GT(testing_support::inkOf(page, 250).count(), 1000);
}

// YYHpgl2Arc: the page marked drawn; a hatched pie's PictureRecord of its hatch after the pen-up to
// its centre, then the wedge outline; the open arc from its start point with "PD;"; hp2xx draws
// them where they were asked for.
TEST_F(Hpgl2Driver, Hpgl2ArcDrawsPiesAndArcsAboutTheirCentresAndMarksThePage) {
  startType(2, "arcs.plt", {{5, 0}});  // upright: hp2xx turns the page of RO90
  HardcopyState& h = hardcopyState();
  // The page's extent in the units of a request: the user units of the SC range divided by the
  // scale that turns request units into user units.
  const float w = static_cast<float>(kHpglUserUnits) / h.ScaleX, t = static_cast<float>(kHpglUserUnits) / h.ScaleY;
  const float r = 0.15f * t;
  PlotterPage::drawFrame(w, t);
  const auto arc = [&](int opcode, float cx, float cy, float start, float sweep) {
    // Cleared for each request, so that the flag found afterwards was set by this arc and not by
    // the frame.
    h.PageDirty = false;
    sendArcRequest(YYHpgl2Arc, opcode, cx, cy, r, r, start, sweep, false);
    EXPECT_TRUE(h.PageDirty) << opcode;
  };
  IGrHatchStyle(1);
  arc(kOpPieTwoColour, 0.25f * w, 0.5f * t, 0.0f, 90.0f);
  IGrHatchStyle(0, 3);
  arc(kOpArc, 0.6f * w, 0.5f * t, 180.0f, 90.0f);
  IGrHatchStyle(4);
  arc(kOpArc, 0.85f * w, 0.5f * t, 90.0f, 90.0f);
  IGrHatchStyle(0);
  const std::vector<std::string> records = finish();
  const auto startingWith = [&](std::string_view head) {
    return std::count_if(records.begin(), records.end(), [&](const std::string& x) { return x.starts_with(head); });
  };
  // EW outlines a wedge, AA draws an open arc and WG fills a wedge, so the counts tell which form
  // each of the three requests took.
  EXPECT_EQ(startingWith("EW"), 2) << "the pie's outline and the arc of fill style 4";
  EXPECT_EQ(startingWith("AA"), 1);
  EXPECT_EQ(startingWith("WG"), 0);
  const auto before = [&](std::string_view head) {  // the record before the first that starts with head
    const auto at = std::find_if(records.begin(), records.end(), [&](const std::string& record) { return record.starts_with(head); });
    // A match at the first record has none before it and no match has no position; both give an
    // empty string, which fails the expectations below.
    return at == records.begin() || at == records.end() ? std::string() : *(at - 1);
  };
  EXPECT_TRUE(before("CO\"4 ").starts_with("PU")) << "the hatched pie's record after the pen-up to the centre";
  EXPECT_EQ(before("AA"), "PD;");

  const HpglBox box = hpglScalingPoints(hpglUnitsPerPoint(kHpgl2Device, 2));
  const PlotterPage page = PlotterPage::read(output, {box.x1, box.x2, box.y1, box.y2}, w, t);
  ASSERT_GT(page.picture.width, 0) << "hp2xx read the file without complaint";
  page.expectWedgeOutline(0.25f * w, 0.5f * t, r, 0.0f, 90.0f);  // the pie: the toolkit hatches its inside
  page.expectOpenArc(0.6f * w, 0.5f * t, r, 180.0f, 90.0f);
  page.expectWedgeOutline(0.85f * w, 0.5f * t, r, 90.0f, 90.0f);  // the arc of fill style 4
}

// A point is a pen-down move where the pen stands, and marks the page drawn.
TEST_F(Hpgl2Driver, APointIsInkAtThePoint) {
  startType(2, "points.plt", {{5, 0}});
  HardcopyState& h = hardcopyState();
  const float w = static_cast<float>(kHpglUserUnits) / h.ScaleX, t = static_cast<float>(kHpglUserUnits) / h.ScaleY;
  PlotterPage::drawFrame(w, t);
  h.PageDirty = false;
  sendPointRequest(YYHpgl2Driver, 0.3f * w, 0.6f * t);
  EXPECT_TRUE(h.PageDirty);
  const std::vector<std::string> records = finish();
  // The driver writes whole user units, so the expected position is scaled and cut to int in the
  // same way.
  const std::string at = std::to_string(static_cast<int>(0.3f * w * h.ScaleX)) + " " +
                         std::to_string(static_cast<int>(0.6f * t * h.ScaleY));
  const std::vector<std::string> point = after(records, "PU" + at);
  ASSERT_GE(point.size(), 2u);
  EXPECT_EQ(point[1], "PD");

  const HpglBox box = hpglScalingPoints(hpglUnitsPerPoint(kHpgl2Device, 2));
  const PlotterPage page = PlotterPage::read(output, {box.x1, box.x2, box.y1, box.y2}, w, t);
  ASSERT_GT(page.picture.width, 0) << "hp2xx read the file without complaint";
  page.expectDot(0.3f * w, 0.6f * t);
}

TEST_F(Hpgl2Driver, AFullDiskIsReportedOnce) {
  // A limit of 0 makes the first write fail with ENOSPC.
  const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
  const std::vector<std::string> reports = reportsOf([&] {
    startType(2, "full.out");
    // The lines go on after the first failure; they must not add reports of their own.
    for (int k = 0; k < 20; ++k) IGrLineDraw(0.0f, 10.0f * static_cast<float>(k), 300.0f, 200.0f);
    // The close is inside the lambda because it writes as well, and its failure must not be
    // reported a second time.
    IGrHardCopy("S");
  });
  EXPECT_THAT(reports, ElementsAre("Internal routine:YYPROU Error=   2:Error reading/writing file or device: No space left on device"));
}

}  // namespace
}  // namespace orva
