// The DXF driver group by group: the head and tables, the colour forms and the colour table, reals,
// the empty polyline, solid rectangles clipped and triangles not, circles, line types after a
// hatched fill, and a standard plot read back by ezdxf (audit, and entity counts by type, layer,
// colour and line type).

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/dxf_colours.h"
#include "toolkit/hardcopy/dxf_driver.h"
#include "toolkit/hardcopy/dxf_groups.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::VectorDriverTest;

using DxfDriver = VectorDriverTest;

// The entities of a DXF file: each one's groups as (code, value) pairs, from its "0" group on.
using Group = std::pair<std::string, std::string>;
using Groups = std::vector<Group>;
// Records alternate between group code and value, so the scan goes in pairs. Collecting starts
// after the ENTITIES name and stops at that section's ENDSEC; each "0" group opens a new entity
// and the groups after it join the last one opened.
std::vector<Groups> entitiesOf(const std::vector<std::string>& records) {
  std::vector<Groups> entities;
  bool inside = false;
  for (std::size_t k = 0; k + 1 < records.size(); k += 2) {
    const std::string& code = records[k];
    const std::string& value = records[k + 1];
    if (code == "2" && value == "ENTITIES") {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (code == "0" && value == "ENDSEC") break;
    if (code == "0") entities.emplace_back();
    if (!entities.empty()) entities.back().emplace_back(code, value);
  }
  return entities;
}

double number(const Groups& e, const std::string& code) {
  for (const auto& [c, v] : e) {
    if (c == code) return std::stod(v);
  }
  // Far off any page, so a comparison with a missing group fails instead of throwing.
  return -1.0e30;
}

std::vector<Groups> ofType(const std::vector<Groups>& entities, const std::string& type) {
  std::vector<Groups> found;
  for (const Groups& e : entities) {
    // The front is the "0" group that opened the entity, so its value is the type.
    if (e.front().second == type) found.push_back(e);
  }
  return found;
}

std::string valueOf(const Groups& e, const std::string& code) {
  for (const auto& [c, v] : e) {
    if (c == code) return v;
  }
  // A text that stands for a missing group, so a test can also expect a group to be absent.
  return "(none)";
}

// The extents are the default page in inches: 756 / 72 = 10.5 by 540 / 72 = 7.5, with the view
// centre at half of each. The head is compared record by record because readers take the groups in
// order.
TEST_F(DxfDriver, TheHeaderAndTablesOfTheDefaultPageAreWrittenExactly) {
  start(kDxfDevice, "head.dxf");
  const std::vector<std::string> records = finish();
  const std::vector<std::string> header = {
      "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0.0", "20", "0.0", "9", "$EXTMAX", "10", "10.5",
      "20", "7.5", "9", "$CECOLOR", "62", "7", "9", "$CELTYPE", "6", "DASHDOT", "9", "$VIEWCTR", "10", "5.25",
      "20", "3.75", "9", "$LIMMIN", "10", "0.0", "20", "0.0", "9", "$LIMMAX", "10", "10.5", "20", "7.5",
      "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "70", "9"};
  // The range built below needs that many records, so a shorter file stops the test here.
  ASSERT_GT(records.size(), header.size());
  EXPECT_THAT(std::vector<std::string>(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(header.size())),
              ElementsAreArray(header));
  // The line types: names, their 46-character pictures, element counts and lengths.
  std::vector<std::string> names;
  // A name stands in the pair after the "0" LTYPE pair, hence the reach to k + 3.
  for (std::size_t k = 0; k + 3 < records.size(); k += 2) {
    if (records[k] == "0" && records[k + 1] == "LTYPE") names.push_back(records[k + 3]);
    // Code 3 also carries the text font "txt" and the description of the continuous type, neither
    // of which is a picture of dashes.
    if (records[k] == "3" && records[k + 1] != "txt" && records[k + 1] != "Solid line") {
      EXPECT_EQ(records[k + 1].size(), 46U) << records[k + 1];
    }
  }
  EXPECT_THAT(names, ElementsAre("CONTINUOUS", "DOT", "DASHED", "DASHDOT", "DIVIDE", "CENTER", "HIDDEN", "PHANTOM"));
  const auto phantom = std::find(records.begin(), records.end(), "PHANTOM");
  ASSERT_NE(phantom, records.end());
  // The group 40 total must equal the lengths of the six elements, gaps counted as positive: 1.25
  // + 5 x 0.25 = 2.5. A changed element needs its count in 73 and this total changed with it.
  EXPECT_THAT(std::vector<std::string>(phantom + 1, phantom + 25),
              ElementsAre("70", "0", "3", "____ _ _ ____ _ _ ____ _ _ ____ _ _ ____ _ _ _", "72", "65", "73", "6", "40",
                          "2.5", "49", "1.25", "49", "-0.25", "49", "0.25", "49", "-0.25", "49", "0.25", "49", "-0.25",
                          "0", "ENDTAB"));
  // Nine layers, then the entities, which hold nothing here.
  EXPECT_EQ(std::count(records.begin(), records.end(), "CONTINUOUS"), 9 + 1);
  // With nothing drawn the section is still opened and closed, and the file ends with EOF.
  EXPECT_THAT(std::vector<std::string>(records.end() - 8, records.end()),
              ElementsAre("0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"));
}

TEST_F(DxfDriver, RealsAndIntegersAreWrittenWithoutBlanksOrTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // Values out of range are held at the largest number of eight characters, the point included.
  // The minus sign takes the place of one digit, so the lower limit has six nines where the upper
  // has seven. NaN becomes zero.
  for (const Case& c : {Case{10.5f, "10.5"}, Case{3.0f, "3."}, Case{0.0f, "0."}, Case{-0.25f, "-0.25"},
                        Case{0.000001f, "0.000001"}, Case{1.0e12f, "9999999."}, Case{-1.0e12f, "-999999."},
                        Case{std::nanf(""), "0."}}) {
    EXPECT_EQ(dxfRealText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(dxfIntegerText(7), "7");
  EXPECT_EQ(dxfIntegerText(-12), "-12");
  EXPECT_EQ(dxfIntegerText(16711680), "16711680");
  // Integers are held at eight digits as well; 16711680, the largest pure red of the 24-bit form,
  // still fits.
  EXPECT_EQ(dxfIntegerText(2000000000), "99999999");
}

TEST_F(DxfDriver, TheColourTableAndTheNearestColour) {
  // Packs red in the lowest byte, as the toolkit's colours are.
  const auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
  EXPECT_EQ(YYDxfPaletteRgb(1), rgb(255, 0, 0));
  EXPECT_EQ(YYDxfPaletteRgb(10), rgb(255, 0, 0));
  EXPECT_EQ(YYDxfPaletteRgb(18), rgb(38, 0, 0));     // hue 0, value 38
  EXPECT_EQ(YYDxfPaletteRgb(20), rgb(255, 63, 0));   // hue 15 degrees: 255 x 0.25 truncated
  // Halfway from entry 20 to white, truncated: (63 + 255) / 2 = 159 and (0 + 255) / 2 = 127.
  EXPECT_EQ(YYDxfPaletteRgb(21), rgb(255, 159, 127));
  EXPECT_EQ(YYDxfPaletteRgb(32), rgb(185, 82, 0));   // an exception of the rule
  EXPECT_EQ(YYDxfPaletteRgb(250), rgb(84, 84, 84));
  EXPECT_EQ(YYDxfPaletteRgb(255), rgb(255, 255, 255));
  EXPECT_EQ(YYDxfPaletteRgb(0), 0);
  // The first entry holding a colour, not a later one.
  EXPECT_EQ(YYDxfColourIndex(rgb(255, 0, 0)), 1);
  // Entry 255 is white too, and the lower number wins.
  EXPECT_EQ(YYDxfColourIndex(rgb(255, 255, 255)), 7);
  EXPECT_EQ(YYDxfColourIndex(rgb(84, 84, 84)), 250);
  // Nearest: almost red is red (1 before its equal 10); a dark red is the darkest red row entry.
  EXPECT_EQ(YYDxfColourIndex(rgb(250, 4, 4)), 1);
  EXPECT_EQ(YYDxfColourIndex(rgb(40, 0, 0)), 18);
  // By plain squared distance 18, at (38, 0, 0), would be nearer to black with 1444 than 19 with
  // 2166, so the search weighs colours in another way. Entry 0 is not returned, although its
  // colour is 0.
  EXPECT_EQ(YYDxfColourIndex(rgb(0, 0, 0)), 19) << "black: the darkest entry, (38, 19, 19)";
}

TEST_F(DxfDriver, ARedLineTakesItsColourInTheFormOfOption23) {
  IGrTrueColour(24);
  struct Case {
    int form;
    const char* code;
    const char* value;
  };
  // Form 24 writes red in the highest byte, the reverse of the toolkit's order: 0x0000FF becomes
  // 255 x 65536 = 16711680. Form 8 writes the index that YYDxfColourIndex gives for red.
  for (const Case& c : {Case{8, "62", "1"}, Case{24, "420", "16711680"}}) {
    start(kDxfDevice, "red.dxf", {{23, c.form}});
    IGrColourN(0x0000FF);
    IGrLineDraw(0.0f, 0.0f, 100.0f, 100.0f);
    const std::vector<Groups> lines = ofType(entitiesOf(finish()), "LINE");
    ASSERT_EQ(lines.size(), 1U);
    // The place of the groups is fixed as well: type, then layer, then colour.
    EXPECT_EQ(lines[0][1], Group("8", "1"));
    EXPECT_EQ(lines[0][2], Group(c.code, c.value));
    // 0.5 points / 72 = 0.006944 inches.
    EXPECT_EQ(valueOf(lines[0], "39"), "0.006944") << "option 9 = 5 as inches";
  }
  IGrTrueColour(0);
}

TEST_F(DxfDriver, Option23Of3MapsPaletteEntriesToEightColours) {
  struct Case {
    int entry;
    const char* colour;
  };
  // The entries lie on both sides of each step. From 16 to 207 they fit bands of 32 numbered from
  // 1, so 176 gives (176 - 16) / 32 + 1 = 6; those below 16 and from 208 on give 7.
  for (const Case& c : {Case{0, "7"}, Case{15, "7"}, Case{16, "1"}, Case{47, "1"}, Case{48, "2"}, Case{176, "6"},
                        Case{207, "6"}, Case{208, "7"}, Case{255, "7"}}) {
    start(kDxfDevice, "eight.dxf", {{23, 3}});
    // True colour is off here, so the number is a palette entry and not a packed colour.
    IGrColourN(c.entry);
    IGrLineDraw(0.0f, 0.0f, 100.0f, 100.0f);
    const std::vector<Groups> lines = ofType(entitiesOf(finish()), "LINE");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(valueOf(lines[0], "62"), c.colour) << "entry " << c.entry;
  }
}

TEST_F(DxfDriver, PolylinesWriteTheirVerticesAndAnEmptyOneItsFrameOnly) {
  start(kDxfDevice, "poly.dxf");
  const float x[] = {0.0f, 200.0f, 400.0f};  // the window's pixels
  const float y[] = {0.0f, 300.0f, 0.0f};
  IGrPolylineDraw(x, y, 3);
  // The empty request goes straight to the driver, with only the count changed since the polyline
  // before.
  deviceParams().count = 0;
  YYDxfDriver(kOpPolyline);
  const std::vector<std::string> records = finish();
  const std::vector<Groups> entities = entitiesOf(records);
  ASSERT_EQ(entities.size(), 7U);  // a polyline, its 3 vertices and its end, then the empty one and its end
  EXPECT_EQ(entities[0].front().second, "POLYLINE");
  // Group 66 = 1 tells a reader that vertices follow.
  EXPECT_EQ(valueOf(entities[0], "66"), "1");
  // Type, layer and the two coordinates are all a vertex holds; its colour is that of the
  // polyline.
  ASSERT_EQ(entities[2].size(), 4U);
  EXPECT_EQ(entities[2][0], Group("0", "VERTEX"));
  EXPECT_EQ(entities[2][1], Group("8", "1"));
  // The window is 400 by 300 pixels, so (200, 300) lies at half the width and the full height:
  // 5.25 and 7.5 inches.
  EXPECT_NEAR(number(entities[2], "10"), 5.25, 0.01);
  EXPECT_NEAR(number(entities[2], "20"), 7.5, 0.01);
  EXPECT_EQ(entities[4].front().second, "SEQEND");
  EXPECT_EQ(entities[5].front().second, "POLYLINE");
  EXPECT_EQ(entities[6].front().second, "SEQEND");
}

TEST_F(DxfDriver, ASolidRectangleIsClippedToTheAreaAndASolidTriangleIsNot) {
  start(kDxfDevice, "solid.dxf");
  IGrArea(0.25f, 0.25f, 0.75f, 0.75f);
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  IGrHatchStyle(4);
  // The device request of a rectangle partly outside the area, and of a triangle.
  GraphicsState& s = graphicsState();
  DeviceParams& p = deviceParams();
  p.code = 1;
  // A rectangle passes two opposite corners in the parameters, here 50 units beyond the area on
  // every side, while the triangle below passes its corners in the vertex buffers.
  p.x = {s.clipX0 - 50.0f, s.clipX1 + 50.0f, 0.0f, 0.0f};
  p.y = {s.clipY0 - 50.0f, s.clipY1 + 50.0f, 0.0f, 0.0f};
  YYDxfDriver(kOpRectangleTwoColour);
  VertexBuffers& v = vertexBuffers();
  v.VertexX = {0.0f, 400.0f, 200.0f};
  v.VertexY = {0.0f, 0.0f, 300.0f};
  p.count = 3;
  YYDxfDriver(kOpTriangleTwoColour);
  IGrHatchStyle(0);
  const std::vector<Groups> solids = ofType(entitiesOf(finish()), "SOLID");
  ASSERT_EQ(solids.size(), 2U);
  const Groups& r = solids[0];
  // The area's corners: a quarter and three quarters of the 10.5 x 7.5 inch page.
  EXPECT_NEAR(number(r, "10"), 2.625, 0.01);
  // The corners are written crosswise, as DXF orders a SOLID: 10 is the lower left, 11 the upper
  // left and 13 the upper right. On the 10.5 by 7.5 inch page a quarter is 2.625 and 1.875, three
  // quarters 7.875 and 5.625.
  EXPECT_NEAR(number(r, "20"), 1.875, 0.01);
  EXPECT_NEAR(number(r, "11"), 2.625, 0.01);
  EXPECT_NEAR(number(r, "21"), 5.625, 0.01);
  EXPECT_NEAR(number(r, "13"), 7.875, 0.01);
  EXPECT_NEAR(number(r, "23"), 5.625, 0.01);
  const Groups& t = solids[1];
  // This corner lies at the page origin, outside the area, and stays there unclipped.
  EXPECT_EQ(valueOf(t, "10"), "0.");
  EXPECT_NEAR(number(t, "11"), 10.5, 0.01);
  EXPECT_NEAR(number(t, "12"), 5.25, 0.01);
  // A SOLID has four corners, so the triangle repeats its third one as the fourth.
  EXPECT_NEAR(number(t, "13"), 5.25, 0.01);
  EXPECT_NEAR(number(t, "23"), 7.5, 0.01);
}

TEST_F(DxfDriver, AnOutlinedCircleIsOneCircleAndAnEllipseIsLeftToLines) {
  // A page of 640 by 480 points scales the 400 by 300 window by 1.6 both ways. The default page
  // scales by 756 / 400 = 1.89 and 540 / 300 = 1.8, and there a circle would come out as an
  // ellipse.
  start(kDxfDevice, "circle.dxf", {{1, 640}, {2, 480}});
  IGrHatchStyle(0);
  IGrEllipse(200.0f, 150.0f, 100.0f, 1.0f);
  std::vector<Groups> entities = entitiesOf(finish());
  ASSERT_EQ(entities.size(), 1U);
  EXPECT_EQ(entities[0].front().second, "CIRCLE");
  // 1.6 points a window pixel.
  EXPECT_NEAR(number(entities[0], "40"), 100.0 * 1.6 / 72.0, 1e-3);
  EXPECT_NEAR(number(entities[0], "10"), 200.0 * 1.6 / 72.0, 1e-3);

  start(kDxfDevice, "ellipse.dxf", {{1, 640}, {2, 480}});
  IGrEllipse(200.0f, 150.0f, 100.0f, 0.5f);
  entities = entitiesOf(finish());
  EXPECT_TRUE(ofType(entities, "CIRCLE").empty());
  // The curve is broken into many short lines, and the bound keeps a coarse outline from passing.
  EXPECT_GT(ofType(entities, "LINE").size(), 40U);
}

// A filled ellipse is drawn as many lines that must be continuous, so the chosen dashed type is
// set aside for the fill and has to be in force again for the next line.
TEST_F(DxfDriver, LinesAfterAFillOfLinesKeepTheirLineType) {
  start(kDxfDevice, "hatch.dxf");
  YYLineTypeSet(2);
  IGrHatchStyle(4);
  IGrEllipse(200.0f, 150.0f, 80.0f, 0.5f);
  IGrHatchStyle(0);
  IGrLineDraw(0.0f, 0.0f, 600.0f, 400.0f);
  YYLineTypeSet(0);
  const std::vector<Groups> lines = ofType(entitiesOf(finish()), "LINE");
  // More than ten lines show that the fill was drawn as lines, so the first one checked below
  // belongs to it.
  ASSERT_GT(lines.size(), 10U);
  // The fill's lines are continuous, the line after it dashed.
  EXPECT_EQ(valueOf(lines.front(), "6"), "(none)");
  EXPECT_EQ(valueOf(lines.back(), "6"), "DASHED");
}

TEST_F(DxfDriver, EzdxfAuditsTheStandardPlotAndCountsItsEntitiesAsWritten) {
  for (const int form : {8, 24}) {
    SCOPED_TRACE(form);
    IGrTrueColour(form == 24 ? 24 : 0);
    start(kDxfDevice, "standard.dxf", {{23, form}});
    testing_support::drawStandardPlot();
    const std::vector<std::string> records = finish();
    // The file's own count by type, layer, colour and line type.
    std::map<std::string, int> written;
    for (const Groups& e : entitiesOf(records)) {
      const std::string type = e.front().second;
      // These belong to their polyline and are not counted as entities of their own.
      if (type == "VERTEX" || type == "SEQEND") continue;
      const std::string colour = valueOf(e, form == 24 ? "420" : "62");
      // The reader's output is split at blanks, so a missing line type needs a mark to keep the
      // words in place.
      const std::string lineType = valueOf(e, "6") == "(none)" ? "-" : valueOf(e, "6");
      ++written[type + " " + valueOf(e, "8") + " " + colour + " " + lineType];
    }
    // Guards against comparing two nearly empty counts below.
    EXPECT_GT(written.size(), 10U);
    const testing_support::ToolRun audit = testing_support::runTool("ezdxf audit " + testing_support::quoted(output), folder.path());
    EXPECT_EQ(audit.status, 0) << audit.out << audit.err;
    EXPECT_THAT(audit.out, testing::HasSubstr("No errors found.")) << audit.out;
    // The script's path is made absolute because the tool is run with the test's own folder.
    const testing_support::ToolRun count = testing_support::runTool(
        "/usr/bin/python3 " + testing_support::quoted(std::filesystem::absolute("support/dxf_reader.py")) + " count " +
            testing_support::quoted(output),
        folder.path());
    ASSERT_EQ(count.status, 0) << count.err;
    std::map<std::string, int> read;
    std::istringstream lines(count.out);
    // A line of output holds four words and a number; the loop takes the words and its body the
    // number.
    for (std::string type, layer, colour, lineType; lines >> type >> layer >> colour >> lineType;) {
      int n = 0;
      lines >> n;
      read[type + " " + layer + " " + colour + " " + lineType] = n;
    }
    // Comparing whole maps catches an entity lost or added by the reader as well as one read with
    // another layer, colour or line type.
    EXPECT_EQ(read, written);
  }
  IGrTrueColour(0);
}

}  // namespace
}  // namespace orva
