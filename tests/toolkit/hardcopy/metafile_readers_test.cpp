// The WMF, placeable WMF and EMF files of a test plot read back by independent readers: libwmf's
// wmf2svg and libemf2svg's emf2svg-conv convert them without error into the expected numbers of
// lines, shapes and texts (wmf2gd draws the WMF too), and librsvg from those SVGs, and headless
// LibreOffice, draw them where the screen draws the same plot. Files made from bad input are read
// without error too.

#include "tests/support/metafile_readers.h"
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
#include "toolkit/hardcopy/metafile_state.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing::HasSubstr;
using testing::Not;
using namespace testing_support;

// A page of 300 x 225 points: the window's 400 x 300 pixels at 96 pixels an inch.
const std::vector<std::pair<int, int>> kWindowPage{{1, 300}, {2, 225}};

class MetafileReaders : public ScreenBitmapTest {
 protected:
  void TearDown() override {
    metafileDriverState() = MetafileDriverState{};
    ScreenBitmapTest::TearDown();
  }

  std::filesystem::path start(int kind, const std::string& name, std::vector<std::pair<int, int>> options = {}) {
    options.emplace_back(27, kind);
    return ScreenBitmapTest::start(kMetafileDevice, name, options, "Metafile plot");
  }
};

// The test plot: the shapes, the eight line types and five texts.
void drawMetafilePlot() {
  drawReaderShapes();
  drawReaderLineTypes();
  IGrTextSizeRel(0.6f, 0.6f);
  const char* texts[] = {"(a\\b)", "a<b & c", ("25\xB0" "C"), "\x80 5", "Depth"};
  for (int k = 0; k < 5; ++k) {
    WGrTextFont(101 + k % 3, k % 4);
    IGrTextJustify(k % 3, k == 4 ? 30.0f : 0.0f);
    IGrTextOut(200.0f, 285.0f - 30.0f * static_cast<float>(k), texts[k]);
  }
  IGrTextJustify(0, 0.0f);
}

TEST_F(MetafileReaders, TheConvertersReadEachKindWithoutErrorAndFindItsLinesShapesAndTexts) {
  struct Row {
    int kind;
    const char* name;
  };
  for (const Row& row : {Row{0, "plot.wmf"}, Row{1, "placeable.wmf"}, Row{2, "plot.emf"}}) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path file = start(row.kind, row.name);
    drawMetafilePlot();
    IGrHardCopy("S");
    const std::filesystem::path svg = folder.path() / "converted.svg";
    const ToolRun run = metafileSvg(file, row.kind == 2, svg);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out + run.err, Not(HasSubstr("rror")));
    const std::string picture = fileContent(svg);
    EXPECT_EQ(svgElements(picture, "text"), 5) << picture.substr(0, 2000);
    EXPECT_GE(svgElements(picture, "path") + svgElements(picture, "polyline") + svgElements(picture, "line"), 12);
    EXPECT_GE(svgElements(picture, "ellipse") + svgElements(picture, "path"), 2);
    if (row.kind == 2) continue;
    const std::filesystem::path png = folder.path() / "gd.png";
    const ToolRun gd = runTool("wmf2gd -o " + quoted(png) + " " + quoted(file), folder.path());
    EXPECT_EQ(gd.status, 0) << gd.err;
    EXPECT_GT(inkOf(greyPicture(png), 200).count(), 2000);
  }
}

TEST_F(MetafileReaders, TheReadersDrawTheShapesWhereTheScreenDoes) {
  std::vector<std::filesystem::path> files;
  std::vector<GreyPage> screens;
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    IGrPrintImage(kOpClearSurface);
    // LibreOffice names its picture after the file's stem: the two kinds' stems differ.
    const std::filesystem::path file = start(kind, kind == 2 ? "shapes-emf.emf" : "shapes-wmf.wmf", kWindowPage);
    drawReaderShapes();
    IGrHardCopy("S");
    const GreyPage shown = screenPicture();
    const InkPicture screen = inkOf(shown, 250);
    EXPECT_GT(screen.count(), 5000);
    // libwmf draws the drawing's own box, not the page: the frames are brought together by their ink.
    const InkPicture reader = inkOf(alignedByInk(metafilePicture(file, kind == 2, kScreenWidth, kScreenHeight), shown, 250), 250);
    EXPECT_GT(inkNear(screen, reader, 3), 0.9);
    EXPECT_GT(inkNear(reader, screen, 3), 0.9);
    files.push_back(file);
    screens.push_back(shown);
  }
  // LibreOffice draws both files in one run.
  const std::vector<GreyPage> opened = libreOfficePictures(files);
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].filename().string() + " in LibreOffice");
    const InkPicture screen = inkOf(screens[i], 250);
    const InkPicture office = inkOf(alignedByInk(opened[i], screens[i], 250), 200);
    EXPECT_GT(inkNear(screen, office, 3), 0.9);
    EXPECT_GT(inkNear(office, screen, 3), 0.9);
  }
}

TEST_F(MetafileReaders, FilesFromBadInputAreStillReadWithoutError) {
  const std::string longText = "\x07" + std::string(150, '(') + "\xE9\xFF" + std::string(100, '\\') + "\x1B";
  for (const int kind : {0, 1, 2}) {
    for (const auto& page : {std::vector<std::pair<int, int>>{{1, 1}, {2, 1}},
                             std::vector<std::pair<int, int>>{{1, 32767}, {2, 32767}}}) {
      SCOPED_TRACE(std::to_string(kind) + " page " + std::to_string(page[0].second));
      const std::filesystem::path file = start(kind, kind == 2 ? "bad.emf" : "bad.wmf", page);
      IGrLineDraw(10.0f, 10.0f, 390.0f, 290.0f);
      IGrTextSizeRel(0.1f, 0.5f);
      IGrTextOut(10.0f, 150.0f, longText);
      IGrHatchStyle(4);
      IGrCircle(-3.0e6f, 150.0f, 3.0e6f + 100.0f);
      IGrHatchStyle(0);
      IGrHardCopy("S");
      const ToolRun run = metafileSvg(file, kind == 2, folder.path() / "bad.svg");
      EXPECT_EQ(run.status, 0) << run.err;
    }
  }
}

}  // namespace
}  // namespace orva
