// The PostScript, EPS and SVG files of a standard test plot read back by independent readers:
// Ghostscript runs them without error (its bounding box within an EPS file's own), gives their
// texts in order, and draws them where the screen driver draws the same plot; libxml2 finds the
// SVG well formed and in the SVG namespace, and librsvg draws it where the screen does. Files
// made from bad input (pages at the option limits, numbers beyond their fields, long texts with
// control characters) are read without error too.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/reader_shapes.h"
#include "tests/toolkit/hardcopy/screen_bitmap_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/ellipse_fill.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The texts of the plot, one a row from the top, and what a reader gives of them in UTF-8 (the
// euro sign is a byte PostScript's Latin-1 fonts cannot show).
struct PlotText {
  const char* bytes;
  const char* utf8;
  const char* postscriptUtf8;
};
const PlotText kTexts[] = {
    {"(a\\b)", "(a\\b)", "(a\\b)"},
    {"a<b & c", "a<b & c", "a<b & c"},
    {"25\xB0" "C", "25\xC2\xB0" "C", "25\xC2\xB0" "C"},
    {"\x80 5", "\xE2\x82\xAC 5", " 5"},
    {"Depth \xB5m \xE9t\xE9", "Depth \xC2\xB5m \xC3\xA9t\xC3\xA9", "Depth \xC2\xB5m \xC3\xA9t\xC3\xA9"},
};

class VectorReaders : public ScreenBitmapTest {};

// The standard test plot: the shapes, the eight line types, texts in every justification and
// family, at 0 and 30 degrees, and the texts that need escapes.
void drawStandardPlot() {
  drawReaderShapes();
  drawReaderLineTypes();
  IGrTextSizeRel(0.6f, 0.6f);
  for (std::size_t k = 0; k < std::size(kTexts); ++k) {
    WGrTextFont(101 + static_cast<int>(k % 3), static_cast<int>(k % 4));
    IGrTextJustify(static_cast<int>(k % 3), 0.0f);
    IGrTextOut(200.0f, 285.0f - 30.0f * static_cast<float>(k), kTexts[k].bytes);
  }
  IGrTextJustify(0, 30.0f);
  IGrTextOut(40.0f, 100.0f, "turned");
  IGrTextJustify(0, 0.0f);
}

// The texts appear in the reader's text in the plot's order (turned pages: in any order).
void expectTextsInOrder(const std::string& text, bool postscript, bool turned = false) {
  std::size_t at = 0;
  for (const PlotText& t : kTexts) {
    const std::string wanted = postscript ? t.postscriptUtf8 : t.utf8;
    const std::size_t found = text.find(wanted, at);
    EXPECT_NE(found, std::string::npos) << wanted << " after position " << at << " in\n" << text;
    if (found != std::string::npos && !turned) at = found + wanted.size();
  }
  EXPECT_THAT(text, HasSubstr("turned"));
}

// The bounding box "%%BoundingBox: x0 y0 x1 y1" of a file or of the bbox device's answer.
std::vector<float> boundingBox(const std::string& text) {
  const std::size_t at = text.find("%%BoundingBox:");
  std::vector<float> box(4, -1.0f);
  if (at != std::string::npos) {
    std::sscanf(text.c_str() + at, "%%%%BoundingBox: %f %f %f %f", &box[0], &box[1], &box[2], &box[3]);
  }
  return box;
}

TEST_F(VectorReaders, GhostscriptRunsThePostScriptAndEpsOfTheStandardPlotAndGivesItsTextsInOrder) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, int>> options;
    bool eps;
  };
  const Row rows[] = {
      {"landscape.ps", {{22, 0}}, false},
      {"portrait.ps", {{5, 0}}, false},
      {"portrait.eps", {{22, 1}, {5, 0}}, true},
      {"landscape.eps", {{22, 1}}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path file = start(kPostScriptDevice, row.name, row.options, "Standard plot");
    drawStandardPlot();
    IGrHardCopy("S");
    const std::string tail = row.eps ? " -dEPSCrop " + quoted(file) : " " + quoted(file);
    const ToolRun bbox = runTool(ghostscript("bbox") + tail, folder.path());
    EXPECT_EQ(bbox.status, 0) << bbox.err;
    EXPECT_THAT(bbox.out + bbox.err, Not(HasSubstr("Error")));
    if (row.eps) {
      const std::vector<float> declared = boundingBox(fileContent(file));
      const std::vector<float> found = boundingBox(bbox.err + bbox.out);
      EXPECT_EQ(declared[0], 0.0f);
      EXPECT_EQ(declared[1], 0.0f);
      EXPECT_GT(found[2], 0.9f * declared[2]) << "the drawing fills its box";
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_GE(found[k], declared[k % 2]) << k;
        EXPECT_LE(found[k], declared[2 + k % 2]) << k;
      }
    }
    const ToolRun text = runTool(ghostscript("txtwrite") + " -sOutputFile=-" + tail, folder.path());
    EXPECT_EQ(text.status, 0) << text.err;
    const bool turned = std::string_view(row.name).starts_with("landscape");
    expectTextsInOrder(text.out, true, turned);
  }
}

TEST_F(VectorReaders, TheSvgOfTheStandardPlotIsWellFormedInTheSvgNamespaceAndRenders) {
  const std::filesystem::path file = start(kSvgDevice, "plot.svg", {});
  drawStandardPlot();
  IGrHardCopy("S");
  const ToolRun lint = runTool("xmllint --noout " + quoted(file), folder.path());
  EXPECT_EQ(lint.status, 0) << lint.err;
  EXPECT_EQ(lint.err, "");
  const ToolRun space = runTool("xmllint --xpath 'namespace-uri(/*)' " + quoted(file), folder.path());
  EXPECT_EQ(space.out, "http://www.w3.org/2000/svg\n");
  const ToolRun text = runTool("xmllint --xpath 'string(/*)' " + quoted(file), folder.path());
  expectTextsInOrder(text.out, false);
  const GreyPage picture = rsvgPicture(file);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
}

TEST_F(VectorReaders, GhostscriptAndLibrsvgDrawThePlotWhereTheScreenDoes) {
  struct Row {
    int code;
    const char* name;
    std::vector<std::pair<int, int>> options;
    bool eps;
  };
  // Pages of the window's size in points (SVG: pixels), so that one pixel is one point.
  const std::vector<std::pair<int, int>> page{{1, kWidth}, {2, kHeight}, {5, 0}, {3, 0}, {4, 0}};
  std::vector<std::pair<int, int>> eps = page;
  eps.push_back({22, 1});
  const Row rows[] = {{kPostScriptDevice, "picture.ps", page, false},
                      {kPostScriptDevice, "picture.eps", eps, true},
                      {kSvgDevice, "picture.svg", page, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IGrPrintImage(kOpClearSurface);
    const std::filesystem::path file = start(row.code, row.name, row.options);
    drawReaderShapes();
    IGrHardCopy("S");
    const GreyPage drawn = row.code == kSvgDevice ? rsvgPicture(file) : ghostscriptPicture(file, kWidth, kHeight, row.eps);
    ASSERT_EQ(drawn.width, kWidth);
    ASSERT_EQ(drawn.height, kHeight);
    const InkPicture screen = inkOf(screenPicture(), 250);
    const InkPicture reader = inkOf(drawn, 200);
    EXPECT_GT(screen.count(), 5000);
    EXPECT_GT(inkNear(screen, reader, 2), 0.95);
    EXPECT_GT(inkNear(reader, screen, 2), 0.95);
  }
}

TEST_F(VectorReaders, FilesFromBadInputAreStillReadWithoutError) {
  const std::string longText = "\x07" + std::string(150, '(') + std::string(150, '\\') + "\x1B";
  struct Row {
    int code;
    const char* name;
    std::vector<std::pair<int, int>> options;
  };
  const Row rows[] = {
      {kPostScriptDevice, "small.ps", {{1, 1}, {2, 1}}},
      {kPostScriptDevice, "large.ps", {{1, 32767}, {2, 32767}}},
      {kPostScriptDevice, "large.eps", {{1, 32767}, {2, 32767}, {22, 1}}},
      {kSvgDevice, "small.svg", {{1, 1}, {2, 1}}},
      {kSvgDevice, "large.svg", {{1, 32767}, {2, 32767}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path file = start(row.code, row.name, row.options, "title\r\n\x04 (" + longText + ")");
    IGrLineDraw(10.0f, 10.0f, 390.0f, 290.0f);
    IGrTextSizeRel(0.1f, 0.5f);
    IGrTextOut(10.0f, 150.0f, longText);
    IGrHatchStyle(4);
    IGrCircle(-3.0e6f, 150.0f, 3.0e6f + 100.0f);  // numbers beyond their fields
    IGrHatchStyle(0);
    IGrHardCopy("S");
    if (row.code == kSvgDevice) {
      EXPECT_EQ(runTool("xmllint --noout " + quoted(file), folder.path()).status, 0);
      EXPECT_EQ(runTool("rsvg-convert -w 64 -h 64 -o " + quoted(folder.path() / "bad.png") + " " + quoted(file),
                        folder.path()).status, 0);
    } else {
      const std::string tail = row.options.back().first == 22 ? " -dEPSCrop " + quoted(file) : " " + quoted(file);
      const ToolRun bbox = runTool(ghostscript("bbox") + tail, folder.path());
      EXPECT_EQ(bbox.status, 0) << bbox.err;
      EXPECT_THAT(bbox.out + bbox.err, Not(HasSubstr("Error")));
    }
  }
}

}  // namespace
}  // namespace orva
