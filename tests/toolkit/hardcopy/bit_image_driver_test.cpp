// The bit-image driver (device 6) end to end: hardcopies drawn through the public graphics
// routines and written as PNG, BMP (plain and run-length) and PCX at 1, 4, 8 and 24 bits, read
// back by independent readers (pngcheck, ImageMagick, netpbm; a missing one fails the test) with
// the expected geometry and colours at probe pixels; the exact layouts that are ours (run-length
// rows, PCX packing, header sizes, the size patch of a compressed BMP, CRCs); a raster that cannot
// be allocated retried smaller; and failures (no page size, a full device, an unwritable folder,
// compression failing) reported once, with no half-written file left.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/bit_image_driver.h"
#include "toolkit/hardcopy/compression.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/raster_state.h"

#include <zlib.h>

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using testing::ElementsAreArray;
using testing::HasSubstr;

struct Colour {
  int red, green, blue;
  bool operator==(const Colour&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// Pixels read back, rows from the top, three bytes a pixel.
struct RgbPicture {
  int width = 0, height = 0;
  std::string bytes;
  Colour at(int x, int y) const {
    const std::size_t k = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    if (k + 2 >= bytes.size()) return {-1, -1, -1};
    return {static_cast<unsigned char>(bytes[k]), static_cast<unsigned char>(bytes[k + 1]), static_cast<unsigned char>(bytes[k + 2])};
  }
};

// ImageMagick's pixels of a picture of width x height.
RgbPicture magickPixels(const std::filesystem::path& file, int width, int height) {
  const std::filesystem::path out = file.parent_path() / "magick.rgb";
  if (runTool("convert " + quoted(file) + " -depth 8 rgb:" + quoted(out), file.parent_path()).status != 0) return {};
  return {width, height, fileContent(out)};
}

// netpbm's pixels (bmptopnm, pcxtoppm or pngtopam, then ppmtoppm), from a binary PPM.
RgbPicture netpbmPixels(const std::filesystem::path& file, const std::string& reader) {
  const ToolRun run = runTool(reader + " " + quoted(file) + " | ppmtoppm", file.parent_path());
  EXPECT_EQ(run.status, 0) << reader << ": " << run.err;
  if (run.status != 0) return {};
  const std::string& content = run.out;
  RgbPicture picture;
  int largest = 0;
  int consumed = 0;
  if (std::sscanf(content.c_str(), "P6 %d %d %d%n", &picture.width, &picture.height, &largest, &consumed) != 3) return {};
  picture.bytes = content.substr(static_cast<std::size_t>(consumed) + 1);
  return picture;
}

std::string identified(const std::filesystem::path& file) {
  return runTool("identify -format '%m %w %h' " + quoted(file), file.parent_path()).out;
}

Colour colourOf(int rgb) { return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}; }

// The first palette entry that is plainly red.
int redIndex() {
  for (int n = 0; n < 256; ++n) {
    int rgb = 0;
    YYPaletteEntry(n, rgb);
    const Colour c = colourOf(rgb);
    if (c.red > 200 && c.green < 80 && c.blue < 80) return n;
  }
  return 1;
}

// The colour a writer gives palette index n at a depth.
Colour writtenColour(int n, int bits) {
  int rgb = 0;
  switch (bits) {
    case 1: return n == 0 ? Colour{255, 255, 255} : Colour{0, 0, 0};
    case 4: YYPalette16(fileValueOf16(static_cast<std::uint32_t>(YYMap16(n))), rgb); return colourOf(rgb);
    default: YYPaletteEntry(n, rgb); return colourOf(rgb);
  }
}

std::uint32_t u32le(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(k)]);
  return v;
}

std::uint32_t u32be(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return v;
}

int u16le(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}

struct Format {
  int option;
  const char* extension;
  const char* netpbm;
};

constexpr Format kPng{3, "png", "pngtopam"};
constexpr Format kBmp{1, "bmp", "bmptopnm"};
constexpr Format kRunLengthBmp{2, "bmp", "bmptopnm"};
constexpr Format kPcx{4, "pcx", "pcxtoppm"};

class BitImageDriver : public VectorDriverTest {
 protected:
  void TearDown() override {
    rasterWordLimit() = std::numeric_limits<std::int64_t>::max();
    VectorDriverTest::TearDown();
  }

  // A page of the window's size (one raster pixel a window pixel) at bits a pixel in the format:
  // a solid red block at 100..200 x 100..150 (user units from the bottom) and a thin red line at
  // height 40 from x 20 to 380.
  std::filesystem::path drawProbePage(const Format& format, int bits, const std::string& name) {
    start(kBitImageDevice, name, {{1, kWidth}, {2, kHeight}, {23, bits}, {26, format.option}});
    IGrColourN(redIndex());
    IGrHatchStyle(4);
    IGrRectangle(100.0f, 100.0f, 200.0f, 150.0f);
    IGrHatchStyle(0);
    IGrLineDraw(20.0f, 40.5f, 380.0f, 40.5f);
    IGrHardCopy("S");
    return output;
  }
};

TEST_F(BitImageDriver, EveryFormatAndDepthReadsBackWithItsGeometryAndColoursInImageMagickAndNetpbm) {
  const Format formats[] = {kPng, kBmp, kRunLengthBmp, kPcx};
  for (const Format& format : formats) {
    for (const int bits : {1, 4, 8, 24}) {
      if (format.option == kRunLengthBmp.option && bits != 4 && bits != 8) continue;
      const std::string name = std::string("probe-") + std::to_string(format.option) + "-" + std::to_string(bits) + "." + format.extension;
      SCOPED_TRACE(name);
      const std::filesystem::path file = drawProbePage(format, bits, name);
      ASSERT_TRUE(std::filesystem::exists(file));
      const char* kind = format.option == 3 ? "PNG" : (format.option == 4 ? "PCX" : "BMP3");  // BMP3: a 40-byte header
      EXPECT_EQ(identified(file), std::string(kind) + " 400 300");
      if (format.option == 3) {
        const ToolRun check = runTool("pngcheck -v " + quoted(file), folder.path());
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        EXPECT_THAT(check.out, HasSubstr("No errors detected"));
      }
      const Colour white{255, 255, 255};
      const Colour red = bits == 24 ? writtenColour(redIndex(), 8) : writtenColour(redIndex(), bits);
      const RgbPicture magick = magickPixels(file, kWidth, kHeight);
      const RgbPicture netpbm = netpbmPixels(file, format.netpbm);
      ASSERT_EQ(netpbm.width, kWidth) << "netpbm could not read it";
      ASSERT_EQ(netpbm.height, kHeight);
      for (const RgbPicture* picture : {&magick, &netpbm}) {
        SCOPED_TRACE(picture == &magick ? "ImageMagick" : "netpbm");
        ASSERT_EQ(picture->bytes.size(), static_cast<std::size_t>(3 * kWidth * kHeight));
        // A one-bit PCX has set bits white (Ghostscript's pcxmono, netpbm); ImageMagick 6 takes
        // them as black whatever the palette, and shows Ghostscript's files inverted too
        // (OneBitPcxIsWrittenAsGhostscriptsPcxmonoWritesIt).
        const bool negative = picture == &magick && format.option == kPcx.option && bits == 1;
        const Colour paper = negative ? Colour{0, 0, 0} : white;
        const Colour ink = negative ? white : red;
        // Rows from the top: the block's middle at user height 125, the line at 40.
        EXPECT_EQ(picture->at(150, kHeight - 1 - 125), ink);
        EXPECT_EQ(picture->at(10, 10), paper);
        EXPECT_EQ(picture->at(390, 290), paper);
        EXPECT_EQ(picture->at(150, kHeight - 1 - 80), paper);
        EXPECT_EQ(picture->at(200, kHeight - 1 - 40), ink);
        EXPECT_EQ(picture->at(200, kHeight - 1 - 42), paper);
      }
    }
  }
}

TEST_F(BitImageDriver, OneBitPcxIsWrittenAsGhostscriptsPcxmonoWritesIt) {
  // Ghostscript's one-bit PCX of a black square on white: its set bits are the white paper.
  const std::filesystem::path ps = folder.path() / "square.ps";
  {
    std::ofstream out(ps);
    out << "%!\n0 setgray 10 10 20 20 rectfill showpage\n";
  }
  const std::filesystem::path reference = folder.path() / "reference.pcx";
  ASSERT_EQ(runTool(ghostscript("pcxmono") + " -g40x40 -r72 -sOutputFile=" + quoted(reference) + " " + quoted(ps), folder.path()).status, 0);
  const std::string gs = fileContent(reference);
  ASSERT_GT(gs.size(), 128U);

  start(kBitImageDevice, "square.pcx", {{1, 40}, {2, 40}, {23, 1}, {26, 4}});
  IGrColourN(223);
  IGrHatchStyle(4);
  IGrRectangle(100.0f, 75.0f, 200.0f, 150.0f);  // window pixels 100..200 of 400: columns 10..20
  IGrHardCopy("S");
  const std::string ours = fileContent(output);
  ASSERT_GT(ours.size(), 128U);
  EXPECT_EQ(ours.substr(16, 6), gs.substr(16, 6)) << "palette: entry 0 black, entry 1 white";
  EXPECT_EQ(ours[128], gs[128]) << "the top row starts with white paper as set bits";
  // netpbm takes the palette and reads black ink on white; ImageMagick 6 reads both files inverted.
  for (const std::filesystem::path& file : {reference, std::filesystem::path(output)}) {
    SCOPED_TRACE(file.filename().string());
    const RgbPicture netpbm = netpbmPixels(file, "pcxtoppm");
    ASSERT_EQ(netpbm.width, 40);
    EXPECT_EQ(netpbm.at(2, 2), (Colour{255, 255, 255}));
    EXPECT_EQ(netpbm.at(15, 40 - 1 - 15), (Colour{0, 0, 0}));
    const RgbPicture magick = magickPixels(file, 40, 40);
    EXPECT_EQ(magick.at(2, 2), (Colour{0, 0, 0}));
    EXPECT_EQ(magick.at(15, 40 - 1 - 15), (Colour{255, 255, 255}));
  }
}

TEST_F(BitImageDriver, TheDefaultImageIsA640By480PaletteColourPngOnWhite) {
  start(kBitImageDevice, "default.png");
  EXPECT_EQ(hardcopyState().DefaultFileName, "qelvplot.png");
  IGrColourN(redIndex());
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  const std::string png = fileContent(output);
  ASSERT_GT(png.size(), 33U + 12U + 768U);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(u32be(png, 16), 640U);
  EXPECT_EQ(u32be(png, 20), 480U);
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 3);  // palette colour
  EXPECT_EQ(u32be(png, 33), 768U);  // PLTE of 256 entries
  EXPECT_EQ(png.substr(37, 4), "PLTE");
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
  const RgbPicture picture = magickPixels(output, 640, 480);
  EXPECT_EQ(picture.at(600, 10), (Colour{255, 255, 255}));
}

TEST_F(BitImageDriver, HeaderSizesOfOneBitBmpAndPcxAndTheRowsOfAFourBitPng) {
  start(kBitImageDevice, "narrow.bmp", {{1, 100}, {2, 7}, {23, 1}, {26, 1}});
  IGrLineDraw(0.0f, 150.0f, 400.0f, 150.0f);
  IGrHardCopy("S");
  const std::string bmp = fileContent(output);
  EXPECT_EQ(bmp.size(), 54U + 8U + 16U * 7U);  // rows of 13 bytes padded to 16
  EXPECT_EQ(u32le(bmp, 2), bmp.size());
  EXPECT_EQ(u32le(bmp, 10), 62U);
  EXPECT_EQ(u16le(bmp, 28), 1);

  start(kBitImageDevice, "narrow.pcx", {{1, 100}, {2, 7}, {23, 1}, {26, 4}});
  IGrLineDraw(0.0f, 150.0f, 400.0f, 150.0f);
  IGrHardCopy("S");
  const std::string pcx = fileContent(output);
  ASSERT_GT(pcx.size(), 128U);
  EXPECT_EQ(pcx[0], 10);
  EXPECT_EQ(pcx[1], 3);
  EXPECT_EQ(u16le(pcx, 8), 99);
  EXPECT_EQ(u16le(pcx, 66), 14);  // 13 bytes made even
  EXPECT_EQ(pcx[65], 1);

  start(kBitImageDevice, "wide.png", {{1, 641}, {2, 5}, {23, 4}, {26, 3}});
  IGrLineDraw(0.0f, 150.0f, 400.0f, 150.0f);
  IGrHardCopy("S");
  const std::string png = fileContent(output);
  EXPECT_EQ(png[24], 4);
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  const std::uint32_t length = u32be(png, idat - 4);
  std::vector<Bytef> raw(10000);
  uLongf rawLength = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLength, reinterpret_cast<const Bytef*>(png.data() + idat + 4), length), Z_OK);
  EXPECT_EQ(rawLength, 5U * (321U + 1U));
}

TEST_F(BitImageDriver, RunLengthRowsAndPcxPackingMatchTheirGoldens) {
  std::vector<std::uint8_t> coded;
  YYBmpRunLengthRow(std::vector<std::uint8_t>(640, 0x2A), 8, coded);
  EXPECT_THAT(coded, ElementsAreArray({252, 0x2A, 252, 0x2A, 136, 0x2A, 0, 0}));
  coded.clear();
  // RLE8 of a row of 6: the padded groups as an absolute block then a run; RLE4 runs of 8 pixels.
  YYBmpRunLengthRow({1, 2, 3, 4, 7, 7}, 8, coded);
  EXPECT_THAT(coded, ElementsAreArray({0, 4, 1, 2, 3, 4, 0, 4, 7, 7, 0, 0, 0, 0}));
  coded.clear();
  YYBmpRunLengthRow(std::vector<std::uint8_t>(248, 0x11), 4, coded);
  EXPECT_THAT(coded, ElementsAreArray({248, 0x11, 248, 0x11, 0, 0}));

  std::vector<std::uint8_t> packed;
  YYPcxPackRow(std::vector<std::uint8_t>(200, 0xC5), packed);
  EXPECT_THAT(packed, ElementsAreArray({0xFF, 0xC5, 0xFF, 0xC5, 0xFF, 0xC5, 0xCB, 0xC5}));
  packed.clear();
  YYPcxPackRow({0x05, 0xC0, 0x07, 0x07, 0xFF}, packed);
  EXPECT_THAT(packed, ElementsAreArray({0x05, 0xC1, 0xC0, 0xC2, 0x07, 0xC1, 0xFF}));

  const std::string check = "123456789";
  EXPECT_EQ(YYCrc32(std::as_bytes(std::span(check)), check.size()), 0xCBF43926U);
  std::uint32_t crc = 0;
  YYCrc32(std::as_bytes(std::span(std::string_view("IEND"))), 4, crc);
  EXPECT_EQ(crc, 0xAE426082U);
  std::vector<std::uint8_t> be;
  YYPutU32BE(0x01020304U, be);
  EXPECT_THAT(be, ElementsAreArray({1, 2, 3, 4}));
}

TEST_F(BitImageDriver, ACompressedBmpGetsItsTrueSizesAfterTheDocumentEnds) {
  for (const int bits : {4, 8}) {
    SCOPED_TRACE(bits);
    start(kBitImageDevice, "rle" + std::to_string(bits) + ".bmp", {{1, 640}, {2, 30}, {23, bits}, {26, 2}});
    IGrLineDraw(0.0f, 150.0f, 400.0f, 150.0f);
    IGrHardCopy("S");
    const std::string bmp = fileContent(output);
    const std::uint32_t palette = 4U << bits;
    EXPECT_EQ(u32le(bmp, 2), bmp.size());
    EXPECT_EQ(u32le(bmp, 34), bmp.size() - 54U - palette);
    EXPECT_EQ(u32le(bmp, 30), bits == 8 ? 1U : 2U);
    EXPECT_EQ(bmp.substr(bmp.size() - 2), std::string("\0\1", 2));  // end of bitmap
    // A blank row of 640 pixels: runs only, far below the 640 or 320 bytes of a plain row.
    EXPECT_LT(bmp.size(), 54U + palette + 30U * 40U);
  }
}

TEST_F(BitImageDriver, ARasterThatCannotBeAllocatedIsRetriedAtNineTenthsOfItsWords) {
  rasterWordLimit() = 640 * 480 / 4;  // one word short of the default page's raster
  start(kBitImageDevice, "smaller.png");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 34);
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  EXPECT_EQ(identified(output), "PNG 607 455");
}

TEST_F(BitImageDriver, PagesOfNoSizeOrTooLargeAreRefusedBeforeAnythingIsAllocated) {
  for (const auto& [width, height] : {std::pair{0, 480}, {640, -3}, {20001, 480}, {640, 1000000}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    IGrDriverSelect(kOpStart, kBitImageDevice);
    hardcopyOption(1) = width;  // as an unchecked dialog would leave them
    hardcopyOption(2) = height;
    output = inFolder("refused.png");
    clearError();
    IGrHardCopy(output);
    EXPECT_EQ(toolkitErrors().lastErrorCode, 34);
    EXPECT_EQ(graphicsState().hardcopyOpen, 0);
    IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
    IGrHardCopy("S");
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(rasterState().RasterWords.empty());
  }
}

TEST_F(BitImageDriver, FailedWritesAndCompressionAreReportedOnceAndLeaveNoFile) {
  WErrorMode(1);
  testing::internal::CaptureStdout();
  {
    const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
    start(kBitImageDevice, "full.png", {{26, 1}});
    IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
    IGrHardCopy("S");
  }
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  start(kBitImageDevice, "no such folder/plot.png");
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_TRUE(rasterState().RasterWords.empty());

  const CompressRoutine zlib = compressRoutine();
  compressRoutine() = [](unsigned char*, unsigned long*, const unsigned char*, unsigned long, int) { return Z_MEM_ERROR; };
  testing::internal::CaptureStdout();
  start(kBitImageDevice, "unpacked.png");
  IGrLineDraw(10.0f, 10.0f, 100.0f, 10.0f);
  IGrHardCopy("S");
  const std::string zlibSaid = testing::internal::GetCapturedStdout();
  compressRoutine() = zlib;
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1044);
  EXPECT_THAT(zlibSaid, HasSubstr("WCompress"));
  EXPECT_EQ(std::count(zlibSaid.begin(), zlibSaid.end(), '\n'), 1) << zlibSaid;
  EXPECT_FALSE(std::filesystem::exists(output)) << "a PNG without its image data is not left behind";
}

TEST_F(BitImageDriver, NaNAndHugeCoordinatesDrawNothingAstray) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float huge = 3.0e38f;
  start(kBitImageDevice, "astray.png", {{1, kWidth}, {2, kHeight}, {23, 24}});
  IGrLineDraw(nan, 10.0f, 100.0f, 10.0f);
  IGrLineDraw(-huge, -huge, huge, huge);  // clipped by the toolkit: the window's diagonal
  IGrHatchStyle(4);
  IGrRectangle(-huge, 100.0f, huge, 120.0f);
  IGrTriangle(nan, 0.0f, 10.0f, 10.0f, 20.0f, 0.0f);
  const float px[] = {-huge, huge, 0.0f};
  const float py[] = {0.0f, 0.0f, huge};
  IGrPolygonSimple(px, py, 3);
  IGrHatchStyle(0);
  IGrHardCopy("S");
  EXPECT_EQ(rasterState().RasterWords.size(), 0U);
  const ToolRun check = runTool("pngcheck " + testing_support::quoted(std::filesystem::path(output)), folder.path());
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(identified(output), "PNG 400 300");
}

TEST_F(BitImageDriver, TheStandardPlotIsDrawnWithoutFaultAtEveryDepth) {
  for (const int bits : {1, 4, 8, 24}) {
    SCOPED_TRACE(bits);
    start(kBitImageDevice, "standard-" + std::to_string(bits) + ".png", {{1, kWidth}, {2, kHeight}, {23, bits}});
    drawStandardPlot();
    IGrHardCopy("S");
    const ToolRun check = runTool("pngcheck " + testing_support::quoted(std::filesystem::path(output)), folder.path());
    EXPECT_EQ(check.status, 0) << check.out;
    const GreyPage grey = greyPicture(output);
    ASSERT_EQ(grey.width, kWidth);
    // Sixteen colours show the light palette entries the plot uses (1..15) as white.
    if (bits != 4) {
      EXPECT_GT(inkOf(grey, 250).count(), 3000);
    }
  }
}

}  // namespace
}  // namespace orva
