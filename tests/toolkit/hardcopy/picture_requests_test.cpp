// The picture-file request (opcode 38) of the PostScript and CGM drivers: the PostScript image's
// header, its hexadecimal records and Ghostscript's rendering of them; the CGM cell array's
// partitions, its cells at each page orientation, and the walker reading it whole; a picture that
// does not load answers its error and writes nothing.

#include "tests/support/cgm_walker.h"
#include "tests/support/metafile_walker.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "tests/toolkit/pictures/picture_loading.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/cgm_driver.h"
#include "toolkit/hardcopy/metafile_driver.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/postscript_driver.h"
#include "toolkit/pictures/picture_drawing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// The tests send each driver the picture-file request directly and then read the finished plot
// back as data. A test starts a plot, fills the shared graphics state and device parameters
// through request, calls the driver with the opcode, checks the answer in code and count, and
// closes the plot before reading its bytes. The parameters and the page orientation are global, so
// request must come right before the driver call, and the orientation has to be put back
// afterwards. Pictures are made by outside tools in the test's own folder.
class PictureRequests : public VectorDriverTest {
 protected:
  void SetUp() override {
    VectorDriverTest::SetUp();
    joinPicturesLayer();
  }
  void TearDown() override {
    // A failed ASSERT leaves the test body at once, so an orientation set inside the loop over
    // page turns could still stand here and turn the plots of later tests.
    graphicsState().orientation = 0;
    VectorDriverTest::TearDown();
  }
  std::filesystem::path png(const std::string& name, int width, int height) {
    // The script's path is relative to the working directory and is made absolute because the tool
    // runs in the test's folder; the test program must therefore be started where that path
    // resolves. A failed run is only recorded, and the file's path is returned all the same.
    const std::filesystem::path file = folder.path() / name;
    EXPECT_EQ(runTool("/usr/bin/python3 " + quoted(std::filesystem::absolute("toolkit/pictures/png_writer.py")) + " " +
                          quoted(file) + " 2 8 1 " + std::to_string(width) + " " + std::to_string(height),
                      folder.path())
                  .status,
              0);
    return file;
  }
  // The request for the file of width x height over the clip area (10, 20)-(110, 95).
  void request(const std::filesystem::path& file, int width, int height) {
    // The area is 100 x 75, the same 4:3 shape as the 40 x 30 picture. Width and height are taken
    // on the caller's word, not read from the file.
    GraphicsState& s = graphicsState();
    s.clipX0 = 10.0f;
    s.clipY0 = 20.0f;
    s.clipX1 = 110.0f;
    s.clipY1 = 95.0f;
    DeviceParams& params = deviceParams();
    params.ix[1] = width;
    params.iy[1] = height;
    params.text.assign(file.string());
    // Neither -1 is an answer the tests expect, so a 0, a 1 or an error number found later must
    // have been written during the driver call.
    params.code = -1;
    params.count = -1;
  }
};

TEST_F(PictureRequests, PostScriptWritesAColourImageInRecordsOf240HexDigits) {
  const auto file = png("wide.png", 41, 2);
  const LoadedImage picture = loadImage(file);
  ASSERT_EQ(picture.error, 0);
  start(kPostScriptDevice, "wide.ps");
  request(file, 41, 2);
  YYPostScriptDriver(kOpPictureFile);
  EXPECT_EQ(deviceParams().code, 0);
  const std::vector<std::string> records = finish();
  const auto image = std::find(records.begin(), records.end(), "colorimage");
  ASSERT_NE(image, records.end());
  // The data records are read up to image[4], which needs five records counted from colorimage
  // itself.
  ASSERT_GE(records.end() - image, 5);
  EXPECT_EQ(*(image - 3), "41 2 8 [41 0 0 -2 0 2]");
  EXPECT_EQ(*(image - 2), "{currentfile picstr readhexstring pop}");
  // One row of 41 pixels at three bytes each is 123 bytes. Two rows give 246 bytes, or 492
  // hexadecimal digits, which split into records of 240, 240 and 12.
  EXPECT_TRUE(holds(records, "/picstr 123 string def"));
  EXPECT_EQ(image[1].size(), 240U);
  EXPECT_EQ(image[2].size(), 240U);
  EXPECT_EQ(image[3].size(), 12U);
  EXPECT_EQ(image[4], "grestore");
  // The first pixel first, red, green, blue.
  const std::int32_t first = picture.pixels[0];
  // Six digits and the closing null. A loaded pixel keeps red in its lowest byte, so the shifts
  // run 0, 8, 16 to give red, green, blue.
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", first & 0xFF, (first >> 8) & 0xFF, (first >> 16) & 0xFF);
  EXPECT_EQ(image[1].substr(0, 6), hex);
}

TEST_F(PictureRequests, GhostscriptPaintsThePostScriptImageOverTheClipArea) {
  const auto file = folder.path() / "solid.bmp";
  ASSERT_EQ(runTool("convert -size 40x30 xc:'#c03010' -type TrueColor BMP3:" + quoted(file), folder.path()).status, 0);
  start(kPostScriptDevice, "solid.ps");
  request(file, 40, 30);
  YYPostScriptDriver(kOpPictureFile);
  ASSERT_EQ(deviceParams().code, 0);
  const std::vector<std::string> records = finish();
  EXPECT_TRUE(holds(records, "40 30 8 [40 0 0 -30 0 30]"));
  const auto rendered = folder.path() / "solid.ppm";
  ASSERT_EQ(runTool(ghostscript("ppmraw") + " -r36 -sOutputFile=" + quoted(rendered) + " " + testing_support::quoted(output), folder.path()).status, 0);
  const std::string rgb = runTool("convert " + quoted(rendered) + " -depth 8 rgb:-", folder.path()).out;
  std::size_t painted = 0;
  for (std::size_t k = 0; k + 2 < rgb.size(); k += 3) {
    // The cast matters where char is signed: 0xC0 would otherwise read as -64 and never come near
    // 192. The margin of 8 allows for small rendering differences.
    const auto near = [](char c, int v) { return std::abs(static_cast<unsigned char>(c) - v) <= 8; };
    if (near(rgb[k], 0xC0) && near(rgb[k + 1], 0x30) && near(rgb[k + 2], 0x10)) ++painted;
  }
  EXPECT_GT(painted, 100U);
}

TEST_F(PictureRequests, CgmCellArrayPartitionsRunsAndPadding) {
  const auto file = folder.path() / "three.bmp";
  ASSERT_EQ(runTool("convert -size 3x2 xc:'#405060' -type TrueColor BMP3:" + quoted(file), folder.path()).status, 0);
  start(kCgmDevice, "cells.cgm");
  request(file, 3, 2);
  YYCgmDriver(kOpPictureFile);
  EXPECT_EQ(deviceParams().code, 0);
  IGrHardCopy("S");
  const std::string bytes = fileContent(output);
  const CgmWalk walk = walkCgm(bytes);
  EXPECT_EQ(walk.error, "");
  const auto cells = std::find_if(walk.elements.begin(), walk.elements.end(), [](const CgmElement& e) { return e.is(4, 9); });
  ASSERT_NE(cells, walk.elements.end());
  EXPECT_TRUE(cells->longForm);
  EXPECT_EQ(cells->partitions, 3);
  // 20 bytes of header, then two rows of 6 bytes each.
  ASSERT_EQ(cells->parameters.size(), 32U);
  EXPECT_EQ(cells->word(12), 3);
  EXPECT_EQ(cells->word(14), 2);
  EXPECT_EQ(cells->word(16), 8);
  EXPECT_EQ(cells->word(18), 0);
  // A row of one colour is a single run: a two-byte count of 3 and the three colour bytes. That
  // makes 5 bytes, so a zero pads the row to an even length.
  EXPECT_THAT(std::vector<int>(cells->parameters.begin() + 20, cells->parameters.begin() + 26), testing::ElementsAre(0, 3, 0x40, 0x50, 0x60, 0));
  // The partition words: 32768 + 20, 32768 + 6, 6.
  const std::string words("\x41\x3F\x80\x14", 4);
  // The search finds the long-form command word followed by the first partition word. The next
  // partition word stands after these 4 bytes and the 20 of the header, at 24; the last one 2 + 6
  // bytes later, at 32. Its high bit is clear because no partition follows.
  const std::size_t at = bytes.find(words);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.substr(at + 24, 2), std::string("\x80\x06", 2));
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  EXPECT_EQ(bytes.substr(at + 32, 2), std::string("\x00\x06", 2));
}

TEST_F(PictureRequests, ACgmRowLongerThanAPartitionGoesInSeveral) {
  const auto file = png("long.png", 9000, 1);
  start(kCgmDevice, "long.cgm");
  request(file, 9000, 1);
  YYCgmDriver(kOpPictureFile);
  ASSERT_EQ(deviceParams().code, 0);
  IGrHardCopy("S");
  const CgmWalk walk = walkCgm(fileContent(output));
  EXPECT_EQ(walk.error, "");
  const auto cells = std::find_if(walk.elements.begin(), walk.elements.end(), [](const CgmElement& e) { return e.is(4, 9); });
  ASSERT_NE(cells, walk.elements.end());
  // If each pixel differs from its neighbour, 9000 runs of 5 bytes take 45000 bytes, more than the
  // 32767 a partition word's 15 length bits can state. The row then needs two partitions beside
  // the header's.
  EXPECT_GE(cells->partitions, 3);
  int counted = 0;
  // Each run starts with its count, so stepping by 5 adds up counts alone. This works because a
  // single row has no padding between runs.
  for (std::size_t at = 20; at + 5 <= cells->parameters.size(); at += 5) counted += cells->word(at);
  EXPECT_EQ(counted, 9000);
}

TEST_F(PictureRequests, CgmCellsFollowThePageOrientation) {
  const auto file = png("cells.png", 3, 2);
  const LoadedImage picture = loadImage(file);
  ASSERT_EQ(picture.error, 0);
  // Column i and row j count from 1: pixel(3, 2) is index 1 * 3 + 2 = 5, the last of the six.
  const auto pixel = [&picture](int i, int j) { return picture.pixels[static_cast<std::size_t>((j - 1) * 3 + i - 1)]; };
  for (const int orientation : {0, 90, 180, 270}) {
    SCOPED_TRACE(orientation);
    start(kCgmDevice, "turned" + std::to_string(orientation) + ".cgm");
    graphicsState().orientation = orientation;
    request(file, 3, 2);
    YYCgmDriver(kOpPictureFile);
    ASSERT_EQ(deviceParams().code, 0);
    graphicsState().orientation = 0;
    IGrHardCopy("S");
    const CgmWalk walk = walkCgm(fileContent(output));
    const auto cells = std::find_if(walk.elements.begin(), walk.elements.end(), [](const CgmElement& e) { return e.is(4, 9); });
    ASSERT_NE(cells, walk.elements.end());
    const int nx = cells->word(12), ny = cells->word(14);
    // A quarter turn swaps the sides, so the 3 x 2 picture becomes 2 cells across and 3 rows.
    EXPECT_EQ(nx, orientation % 180 == 0 ? 3 : 2);
    // Distinct colours make every run one cell: row r's cells follow at 20 + rows before it.
    std::size_t at = 20;
    for (int r = 1; r <= ny; ++r) {
      for (int c = 1; c <= nx; ++c, at += 5) {
        int i = c, j = r;
        // The comma keeps both assignments under the if. At 90 degrees nx is 2 and ny is 3, so the
        // first cell takes pixel (3, 1); at 180 it takes (3, 2) and at 270 it takes (1, 2).
        if (orientation == 90) i = ny - r + 1, j = c;
        if (orientation == 180) i = nx - c + 1, j = ny - r + 1;
        if (orientation == 270) i = r, j = nx - c + 1;
        const std::int32_t want = pixel(i, j);
        ASSERT_EQ(cells->word(at), 1);
        EXPECT_EQ(cells->parameters[at + 2] | (cells->parameters[at + 3] << 8) | (cells->parameters[at + 4] << 16), want)
            << "cell " << c << ", " << r;
      }
      // Skips the row's padding: three cells take 15 bytes and one pad byte, two cells take 10 and
      // none.
      at += (5 * static_cast<std::size_t>(nx)) % 2;
    }
  }
}

TEST_F(PictureRequests, TheMetafileGetsOneBitmapRecordOverTheClipArea) {
  const auto file = png("meta.png", 6, 4);
  printerIdentity() = PrinterIdentity{};
  start(kMetafileDevice, "picture.emf", {{27, 2}});
  request(file, 6, 4);
  // Set after request, which leaves these two parameters untouched.
  deviceParams().ix[0] = kPngPicture;
  deviceParams().iy[2] = 3;
  YYMetafileDriver(kOpPictureFile);
  EXPECT_EQ(deviceParams().code, 0);
  IGrHardCopy("S");
  // The driver's state is global and this fixture's own TearDown does not reset it, so it is put
  // back to its defaults here.
  metafileDriverState() = MetafileDriverState{};
  const MetafileWalk walk = walkMetafile(fileContent(output));
  EXPECT_EQ(walk.error, "");
  constexpr int kStretchDibRecord = 81;
  const auto bitmaps = std::count_if(walk.records.begin(), walk.records.end(),
                                     [](const MetafileRecord& r) { return r.type == kStretchDibRecord; });
  EXPECT_EQ(bitmaps, 1);
}

TEST_F(PictureRequests, APictureThatDoesNotLoadWritesNothing) {
  start(kPostScriptDevice, "none.ps");
  request(folder.path() / "missing.png", 4, 4);
  YYPostScriptDriver(kOpPictureFile);
  EXPECT_EQ(deviceParams().code, 1);
  // The system's error number comes back beside the failure code, so a caller can tell why the
  // file did not load.
  EXPECT_EQ(deviceParams().count, ENOENT);
  EXPECT_FALSE(holds(finish(), "colorimage"));
  start(kCgmDevice, "none.cgm");
  request(folder.path() / "missing.png", 4, 4);
  YYCgmDriver(kOpPictureFile);
  EXPECT_EQ(deviceParams().code, 1);
  IGrHardCopy("S");
  const CgmWalk walk = walkCgm(fileContent(output));
  EXPECT_TRUE(std::none_of(walk.elements.begin(), walk.elements.end(), [](const CgmElement& e) { return e.is(4, 9); }));
}

}  // namespace
}  // namespace orva
