// Loading raster pictures: files made by ImageMagick, netpbm, Ghostscript and a test-side PNG
// writer that forces each row filter, each read to the same pixels as ImageMagick reads them;
// small files made byte by byte for the rules ImageMagick does not show (16-bit fields, run-length
// codes past the edges, icon masks, long palettes); and bad files, cut short or damaged, each
// giving its error with nothing left in the array.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/pictures/picture_loading.h"
#include "toolkit/core/error_state.h"
#include "toolkit/hardcopy/compression.h"
#include "toolkit/pictures/image_loading.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kReadError = 2;
constexpr int kUnsupported = 27;
constexpr int kTooLarge = 34;

// Little-endian fields and raw bytes of a file being made.
struct Bytes {
  std::string s;
  Bytes& le(std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k) s.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
    return *this;
  }
  Bytes& raw(std::initializer_list<int> bytes) {
    for (const int b : bytes) s.push_back(static_cast<char>(b));
    return *this;
  }
  Bytes& zeros(std::size_t n) {
    s.append(n, '\0');
    return *this;
  }
};

// A BMP: file header, 40-byte information header, palette and pixel bytes.
std::string bmpFile(std::int32_t width, std::int32_t height, int bits, int compression, const std::vector<std::uint32_t>& palette,
                    const Bytes& pixels, std::vector<std::uint32_t> masks = {}) {
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size() + masks.size());
  Bytes b;
  b.raw({'B', 'M'}).le(offset + static_cast<std::uint32_t>(pixels.s.size()), 4).le(0, 4).le(offset, 4);
  b.le(40, 4).le(static_cast<std::uint32_t>(width), 4).le(static_cast<std::uint32_t>(height), 4).le(1, 2).le(static_cast<std::uint32_t>(bits), 2);
  b.le(static_cast<std::uint32_t>(compression), 4).le(static_cast<std::uint32_t>(pixels.s.size()), 4).le(2835, 4).le(2835, 4);
  b.le(static_cast<std::uint32_t>(palette.size()), 4).le(0, 4);
  for (const std::uint32_t m : masks) b.le(m, 4);
  for (const std::uint32_t c : palette) b.le(c, 4);  // 0x00RRGGBB stored blue, green, red, 0
  return b.s + pixels.s;
}

std::int32_t rgbOf(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class ImageLoading : public testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = folder_.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }
  ToolRun run(const std::string& command) { return runTool(command, folder_.path()); }
  // A PNG made by the test-side writer (png_writer.py).
  struct PngForm {
    std::string name;
    int colourType, depth, filter, width, height;
    int entries = 0, interlace = 0;
  };
  // The PNGs, made in one run of the writer.
  std::vector<std::filesystem::path> pngsOf(const std::vector<PngForm>& forms) {
    std::string command = "/usr/bin/python3 " + quoted(std::filesystem::absolute("toolkit/pictures/png_writer.py"));
    std::vector<std::filesystem::path> files;
    for (const PngForm& form : forms) {
      files.push_back(path(form.name));
      if (files.size() > 1) command += " +";
      command += " " + quoted(files.back()) + " " + std::to_string(form.colourType) + " " + std::to_string(form.depth) + " " +
                 std::to_string(form.filter) + " " + std::to_string(form.width) + " " + std::to_string(form.height);
      if (form.entries > 0) command += " " + std::to_string(form.entries) + " " + std::to_string(form.interlace);
    }
    EXPECT_EQ(run(command).status, 0) << command;
    return files;
  }
  std::filesystem::path pngOf(const std::string& name, int colourType, int depth, int filter, int width, int height,
                              int entries = 0, int interlace = 0) {
    return pngsOf({{name, colourType, depth, filter, width, height, entries, interlace}}).front();
  }
  // A small page of three coloured rectangles rendered by a Ghostscript device.
  std::filesystem::path ghostscriptImage(const std::string& device, int width, int height) {
    const std::filesystem::path page = write("page.ps",
                                             "%!\n1 0 0 setrgbcolor 0 0 5 3 rectfill 0 0 1 setrgbcolor 4 2 5 4 rectfill "
                                             "0.3 0.6 0.2 setrgbcolor 2 4 3 2 rectfill showpage\n");
    const std::filesystem::path file = path(device + "_" + std::to_string(width));
    EXPECT_EQ(run(ghostscript(device) + " -r72 -g" + std::to_string(width) + "x" + std::to_string(height) +
                  " -sOutputFile=" + quoted(file) + " " + quoted(page))
                  .status,
              0);
    return file;
  }
  // A picture of many colours (a gradient with a few marks), as an ImageMagick-readable PPM.
  std::filesystem::path photo(int width, int height) {
    const std::filesystem::path file = path("photo_" + std::to_string(width) + ".ppm");
    EXPECT_EQ(run("convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                  " gradient:'#ff2000'-'#0040c0' -fill '#30d050' -draw 'point 1,1' -draw 'line 0,3 5,0' " + quoted(file))
                  .status,
              0);
    return file;
  }

  TemporaryFolder folder_;
};

// The loaded pixels equal ImageMagick's reading of the file, expected (16-bit samples within 1),
// the array is exactly filled.
void expectAsRead(const std::filesystem::path& file, const std::vector<std::int32_t>& expected, int tolerance = 0) {
  SCOPED_TRACE(file.filename().string());
  const LoadedImage image = loadImage(file);
  ASSERT_EQ(image.error, 0);
  ASSERT_EQ(image.pixels.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int got = (image.pixels[k] >> shift) & 0xFF;
      const int want = (expected[k] >> shift) & 0xFF;
      ASSERT_LE(std::abs(got - want), tolerance) << "pixel " << k << " of " << image.width << " x " << image.height;
    }
  }
}

void expectAsMagickReads(const std::filesystem::path& file, int tolerance = 0) { expectAsRead(file, magickRgb(file), tolerance); }

void expectFailure(const std::filesystem::path& file, int code) {
  SCOPED_TRACE(file.filename().string());
  const LoadedImage image = loadImage(file);
  EXPECT_EQ(image.error, code);
  EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](std::int32_t p) { return p == 0; }));
}

TEST_F(ImageLoading, PngOfEveryFilterTypeAndDepthReadsAsImageMagickReadsIt) {
  struct Form {
    int colourType, depth;
  };
  std::vector<PngForm> pngs;
  for (const Form form : {Form{3, 1}, Form{3, 2}, Form{3, 4}, Form{3, 8}, Form{2, 8}, Form{2, 16}, Form{6, 8}, Form{6, 16}}) {
    for (int filter = 0; filter <= 5; ++filter) {
      const std::string name = "f" + std::to_string(form.colourType) + "_" + std::to_string(form.depth) + "_" +
                               std::to_string(filter) + ".png";
      pngs.push_back({name, form.colourType, form.depth, filter, 13, 7});
    }
  }
  const std::vector<std::filesystem::path> files = pngsOf(pngs);
  const std::vector<std::vector<std::int32_t>> expected = magickRgbOfEach(files, folder_.path());
  for (std::size_t k = 0; k < files.size(); ++k) expectAsRead(files[k], expected[k], pngs[k].depth == 16 ? 1 : 0);
}

TEST_F(ImageLoading, PngSamplesKeepTheirHighByteAndAlphaOnlyWhenAsked) {
  const auto file = pngOf("rgba16.png", 6, 16, 4, 5, 3);
  const std::string bytes = fileContent(file);
  // Inflate the writer's rows (each filter 4) to find the first pixel's samples: the first
  // pixel's Paeth predictor is 0, so its bytes are as stored.
  const auto idat = bytes.find("IDAT");
  const std::uint32_t length = (std::uint8_t(bytes[idat - 4]) << 24) | (std::uint8_t(bytes[idat - 3]) << 16) |
                               (std::uint8_t(bytes[idat - 2]) << 8) | std::uint8_t(bytes[idat - 1]);
  std::vector<unsigned char> raw(3 * (1 + 5 * 8));
  uLongf rawLength = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLength, reinterpret_cast<const Bytef*>(bytes.data() + idat + 4), length), Z_OK);
  const LoadedImage plain = loadImage(file);
  const LoadedImage marked = loadImage(file, true);
  ASSERT_EQ(plain.error, 0);
  ASSERT_EQ(marked.error, 0);
  EXPECT_EQ(plain.pixels[0], rgbOf(raw[1], raw[3], raw[5]));
  EXPECT_EQ(static_cast<std::uint32_t>(marked.pixels[0]),
            static_cast<std::uint32_t>(rgbOf(raw[1], raw[3], raw[5])) | (static_cast<std::uint32_t>(255 - raw[7]) << 24));
  EXPECT_TRUE(std::all_of(plain.pixels.begin(), plain.pixels.end(), [](std::int32_t p) { return (p >> 24) == 0; }));
  // Top byte of every marked pixel is 255 - alpha, as ImageMagick reads alpha.
  const std::string alpha = (runTool("convert " + quoted(file) + " -depth 8 -alpha extract gray:-", file.parent_path()).out);
  ASSERT_EQ(alpha.size(), marked.pixels.size());
  for (std::size_t k = 0; k < alpha.size(); ++k) {
    const int top = static_cast<int>(static_cast<std::uint32_t>(marked.pixels[k]) >> 24);
    EXPECT_LE(std::abs(top - (255 - static_cast<unsigned char>(alpha[k]))), 1) << k;
  }
}

TEST_F(ImageLoading, PngPaletteFillsTheTableAndAPaletteOf300EntriesGives256) {
  const LoadedImage small = loadImage(pngOf("p4.png", 3, 4, 2, 6, 4, 16));
  ASSERT_EQ(small.error, 0);
  EXPECT_EQ(small.palette[0], rgbOf(13, 200, 7));
  EXPECT_EQ(small.palette[15], rgbOf((15 * 71 + 13) % 256, (15 * 29 + 200) % 256, (15 * 151 + 7) % 256));
  EXPECT_EQ(small.palette[16], -7);  // only the colour count's entries are handed back
  const LoadedImage large = loadImage(pngOf("p300.png", 3, 8, 1, 6, 4, 300));
  ASSERT_EQ(large.error, 0);
  for (int k : {0, 200, 255}) {
    EXPECT_EQ(large.palette[static_cast<std::size_t>(k)], rgbOf((k * 71 + 13) % 256, (k * 29 + 200) % 256, (k * 151 + 7) % 256)) << k;
    EXPECT_EQ(pictureColourTable()[static_cast<std::size_t>(k)], large.palette[static_cast<std::size_t>(k)]);
  }
  // An RGB picture hands back no palette.
  const LoadedImage direct = loadImage(pngOf("rgb.png", 2, 8, 0, 3, 3));
  ASSERT_EQ(direct.error, 0);
  EXPECT_EQ(direct.palette[0], -7);
}

TEST_F(ImageLoading, PngFormsNotLoadedGiveError27) {
  expectFailure(pngOf("grey.png", 0, 8, 0, 4, 4), kUnsupported);
  expectFailure(pngOf("greyalpha.png", 4, 8, 0, 4, 4), kUnsupported);
  expectFailure(pngOf("interlaced.png", 2, 8, 0, 4, 4, 1, 1), kUnsupported);
}

TEST_F(ImageLoading, DamagedPngsGiveAnErrorAndNoPicture) {
  const std::string good = fileContent(pngOf("good.png", 2, 8, 4, 9, 6));
  // Cut at every header field and inside and after the image data.
  for (const std::size_t cut : {12UL, 16UL, 20UL, 24UL, 26UL, 29UL, 33UL, 41UL, 45UL, good.size() - 30, good.size() - 12, good.size() - 1}) {
    SCOPED_TRACE(cut);
    const LoadedImage image = loadImage(write("cut.png", good.substr(0, cut)));
    EXPECT_NE(image.error, 0);
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](std::int32_t p) { return p == 0; }));
  }
  std::string badCrc = good;
  badCrc[good.find("IDAT") + 6] ^= 0x40;
  expectFailure(write("crc.png", badCrc), kReadError);

  // Image data that is no zlib stream, with a right CRC: the inflation's error, nothing drawn.
  std::string notZlib = good;
  const std::size_t data = good.find("IDAT") + 4;
  notZlib[data] = 0x01;
  const std::uint32_t length = (std::uint8_t(good[data - 8]) << 24) | (std::uint8_t(good[data - 7]) << 16) |
                               (std::uint8_t(good[data - 6]) << 8) | std::uint8_t(good[data - 5]);
  const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(notZlib.data() + data - 4), length + 4));
  for (int k = 0; k < 4; ++k) notZlib[data + length + static_cast<std::size_t>(k)] = static_cast<char>(crc >> (24 - 8 * k));
  expectFailure(write("zlib.png", notZlib), 1044);
  EXPECT_EQ(toolkitErrors().osErrorValue, Z_DATA_ERROR);
}

TEST_F(ImageLoading, BitmapsOfEveryBitCountReadAsImageMagickReadsThem) {
  const auto picture = photo(11, 7);
  const std::vector<std::string> makes = {
      "convert " + quoted(picture) + " -type bilevel BMP3:" + quoted(path("m1.bmp")),
      "convert " + quoted(picture) + " -colors 16 BMP3:" + quoted(path("m4.bmp")),
      "convert " + quoted(picture) + " -colors 200 " + quoted(path("m8v5.bmp")),  // 124-byte header
      "convert " + quoted(picture) + " -type TrueColor BMP3:" + quoted(path("m24.bmp")),
      "convert " + quoted(picture) + " -alpha set -type TrueColorAlpha " + quoted(path("m32.bmp")),
      "{ ppmtobmp -bpp 8 " + quoted(picture) + " > " + quoted(path("n8.bmp")) + "; }",
      "{ ppmtobmp -bpp 24 " + quoted(picture) + " > " + quoted(path("n24.bmp")) + "; }",
  };
  for (const std::string& make : makes) ASSERT_EQ(run(make).status, 0) << make;
  for (const char* name : {"m1.bmp", "m4.bmp", "m8v5.bmp", "m24.bmp", "m32.bmp", "n8.bmp", "n24.bmp"}) expectAsMagickReads(path(name));
  for (const char* device : {"bmpmono", "bmp16", "bmp256", "bmp16m"}) expectAsMagickReads(ghostscriptImage(device, 9, 5));
}

TEST_F(ImageLoading, BitmapRulesOfFieldsRunsAndRowOrder) {
  // 16 bits: 5-6-5 with bit fields, else 5-5-5; each field times 8 (green of 6 bits times 4).
  Bytes words;
  words.le(0xF800, 2).le(0x001F, 2).le(0x07E0, 2).le(0, 2);
  const LoadedImage fields = loadImage(write("565.bmp", bmpFile(4, 1, 16, 3, {}, words, {0xF800, 0x07E0, 0x001F})));
  ASSERT_EQ(fields.error, 0);
  EXPECT_THAT(fields.pixels, testing::ElementsAre(0x0000F8, 0xF80000, 0x00FC00, 0));
  Bytes plain;
  plain.le(0x7C00, 2).le(0x001F, 2).le(0x03E0, 2).le(0x7FFF, 2);
  const LoadedImage fives = loadImage(write("555.bmp", bmpFile(4, 1, 16, 0, {}, plain)));
  ASSERT_EQ(fives.error, 0);
  EXPECT_THAT(fives.pixels, testing::ElementsAre(0x0000F8, 0xF80000, 0x00F800, 0xF8F8F8));

  // A 24-bit picture 3 wide: rows of 9 bytes and 3 of padding, bottom row first in the file.
  Bytes rows;
  rows.raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0});
  const LoadedImage bottomUp = loadImage(write("24.bmp", bmpFile(3, 2, 24, 0, {}, rows)));
  ASSERT_EQ(bottomUp.error, 0);
  EXPECT_THAT(bottomUp.pixels, testing::ElementsAre(rgbOf(12, 11, 10), rgbOf(15, 14, 13), rgbOf(18, 17, 16), rgbOf(3, 2, 1),
                                                    rgbOf(6, 5, 4), rgbOf(9, 8, 7)));
  // A negative height is a picture stored top row first.
  const LoadedImage topDown = loadImage(write("24t.bmp", bmpFile(3, -2, 24, 0, {}, rows)));
  ASSERT_EQ(topDown.error, 0);
  EXPECT_THAT(topDown.pixels, testing::ElementsAre(rgbOf(3, 2, 1), rgbOf(6, 5, 4), rgbOf(9, 8, 7), rgbOf(12, 11, 10),
                                                   rgbOf(15, 14, 13), rgbOf(18, 17, 16)));

  // RLE8 on a 4 x 3 picture: a run past the right edge is dropped, a delta moves right and up,
  // 0 1 ends the picture before the codes after it. The pixels it skips are the colour table's
  // first entry whatever the memory held: a picture of the same size all in entry 3 is decoded
  // just before (its freed pixels are the first the decoder is given again).
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  Bytes threes;
  threes.raw({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  ASSERT_EQ(loadImage(write("threes.bmp", bmpFile(4, 3, 8, 0, palette, threes))).error, 0);
  Bytes rle8;
  rle8.raw({6, 1, 0, 0, 0, 2, 1, 1, 1, 2, 0, 1, 4, 3});
  const LoadedImage runs8 = loadImage(write("rle8.bmp", bmpFile(4, 3, 8, 1, palette, rle8)));
  ASSERT_EQ(runs8.error, 0);
  const std::int32_t red = rgbOf(255, 0, 0), green = rgbOf(0, 255, 0);
  EXPECT_THAT(runs8.pixels, testing::ElementsAre(0, green, 0, 0, 0, 0, 0, 0, red, red, red, red));
  // RLE4: a run alternates its two nibbles; a literal of 3 nibbles in 2 bytes (padded to even).
  Bytes rle4;
  rle4.raw({5, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1});
  const LoadedImage runs4 = loadImage(write("rle4.bmp", bmpFile(4, 2, 4, 2, palette, rle4)));
  ASSERT_EQ(runs4.error, 0);
  const std::int32_t blue = rgbOf(0, 0, 255);
  EXPECT_THAT(runs4.pixels, testing::ElementsAre(blue, green, red, 0, red, green, red, green));
}

TEST_F(ImageLoading, DamagedBitmapsGiveAnErrorAndNoPicture) {
  Bytes rows;
  rows.zeros(24);
  const std::string good = bmpFile(3, 2, 24, 0, {}, rows);
  expectFailure(write("short.bmp", good.substr(0, good.size() - 1)), kReadError);
  for (const std::size_t cut : {20UL, 26UL, 30UL, 40UL, 53UL}) {
    SCOPED_TRACE(cut);
    const LoadedImage image = loadImage(write("cut.bmp", good.substr(0, cut)));
    EXPECT_NE(image.error, 0);
  }
  // Absurd sizes are refused before anything is allocated: the array the caller made is too
  // small, or the picture is beyond the loader's cap.
  std::string huge = good;
  huge[21] = 0x40;  // width 0x40000003
  expectFailure(write("huge.bmp", huge), kTooLarge);
  std::string bits = good;
  bits[28] = 7;
  expectFailure(write("bits.bmp", bits), kUnsupported);
}

TEST_F(ImageLoading, PcxOfEveryFormReadsAsImageMagickReadsIt) {
  for (const int width : {9, 17}) {
    for (const char* device : {"pcx16", "pcx256", "pcx24b"}) expectAsMagickReads(ghostscriptImage(device, width, 5));
    // ImageMagick reads a set bit of a one-bit PCX as black; Ghostscript sets the bits of white (as
    // the loader reads them): the truth is Ghostscript's own picture of the page.
    const LoadedImage mono = loadImage(ghostscriptImage("pcxmono", width, 5));
    ASSERT_EQ(mono.error, 0);
    EXPECT_EQ(mono.pixels, magickRgb(ghostscriptImage("pngmono", width, 5)));
  }
  const auto picture = photo(7, 5);
  ASSERT_EQ(run("{ ppmtopcx -24bit " + quoted(picture) + " > " + quoted(path("n24.pcx")) + "; }").status, 0);
  ASSERT_EQ(run("{ ppmtopcx -8bit " + quoted(picture) + " > " + quoted(path("n8.pcx")) + "; }").status, 0);
  ASSERT_EQ(run("convert " + quoted(picture) + " -colors 60 " + quoted(path("m8.pcx"))).status, 0);
  for (const char* name : {"n24.pcx", "n8.pcx", "m8.pcx"}) expectAsMagickReads(path(name));
}

TEST_F(ImageLoading, PcxLineLengthsAndPaletteBlock) {
  // One bit a pixel, width 9: lines of 2 bytes; width 17: 3 bytes and a padding byte. A set bit
  // is white.
  const auto monochrome = [](int width, const std::vector<int>& line) {
    Bytes b;
    b.raw({10, 5, 1, 1}).le(0, 2).le(0, 2).le(static_cast<std::uint32_t>(width - 1), 2).le(1, 2).zeros(128 - 12);
    b.s[65] = 1;
    for (int row = 0; row < 2; ++row) {
      for (const int v : line) b.raw({0xC1, v});
    }
    return b.s;
  };
  const LoadedImage nine = loadImage(write("w9.pcx", monochrome(9, {0x80, 0x80})));
  ASSERT_EQ(nine.error, 0);
  EXPECT_THAT(std::vector<std::int32_t>(nine.pixels.begin(), nine.pixels.begin() + 9),
              testing::ElementsAre(0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF));
  const LoadedImage seventeen = loadImage(write("w17.pcx", monochrome(17, {0, 0, 0x80, 0xFF})));
  ASSERT_EQ(seventeen.error, 0);
  EXPECT_EQ(seventeen.pixels[16], 0xFFFFFF);
  EXPECT_EQ(seventeen.pixels[17 + 16], 0xFFFFFF);  // the padding byte is not read as the next row
  EXPECT_EQ(seventeen.pixels[17], 0);
  // An 8-bit PCX whose last 769 bytes do not begin with 12.
  ASSERT_EQ(run("{ ppmtopcx -8bit " + quoted(photo(7, 5)) + " > " + quoted(path("marker.pcx")) + "; }").status, 0);
  std::string unmarked = fileContent(path("marker.pcx"));
  unmarked[unmarked.size() - 769] = 11;
  expectFailure(write("unmarked.pcx", unmarked), kReadError);
  ASSERT_EQ(run("{ ppmtopcx -24bit " + quoted(photo(7, 5)) + " > " + quoted(path("n24.pcx")) + "; }").status, 0);
  expectFailure(write("cut.pcx", fileContent(path("n24.pcx")).substr(0, 140)), kReadError);
}

TEST_F(ImageLoading, IconMaskMarksPixelsOnlyWhenAsked) {
  // 2 x 2, 4 bits; the AND mask (bottom row first) masks the bottom-left and top-right pixels.
  Bytes ico;
  ico.raw({0, 0, 1, 0, 1, 0, 2, 2, 16, 0, 1, 0, 4, 0}).le(40 + 64 + 16, 4).le(22, 4);
  ico.le(40, 4).le(2, 4).le(4, 4).le(1, 2).le(4, 2).zeros(24);
  for (int k = 0; k < 16; ++k) ico.le(static_cast<std::uint32_t>(k * 0x100000 + 0x30), 4);
  ico.raw({0x12, 0, 0, 0, 0x34, 0, 0, 0, 0x80, 0, 0, 0, 0x40, 0, 0, 0});
  const auto file = write("masked.ico", ico.s);
  const LoadedImage plain = loadImage(file);
  const LoadedImage marked = loadImage(file, true);
  ASSERT_EQ(plain.error, 0);
  ASSERT_EQ(marked.error, 0);
  const auto colour = [](int k) { return rgbOf(k * 0x10, 0, 0x30); };
  EXPECT_THAT(plain.pixels, testing::ElementsAre(colour(3), colour(4), colour(1), colour(2)));
  EXPECT_EQ(static_cast<std::uint32_t>(marked.pixels[1]) >> 24, 0xFFU);
  EXPECT_EQ(static_cast<std::uint32_t>(marked.pixels[2]) >> 24, 0xFFU);
  EXPECT_EQ(marked.pixels[0], colour(3));
  EXPECT_EQ(marked.pixels[3], colour(2));
  EXPECT_EQ(plain.palette[4], colour(4));

  // An icon ImageMagick makes of a picture reads as ImageMagick reads it.
  ASSERT_EQ(run("convert " + quoted(photo(16, 16)) + " -colors 16 " + quoted(path("made.ico"))).status, 0);
  expectAsMagickReads(path("made.ico"));
}

TEST_F(ImageLoading, FilesThatAreNoLoadablePictureSayWhy) {
  expectFailure(write("page.ps", "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n"), kUnsupported);
  expectFailure(write("tiny.png", "\x89P"), kUnsupported);
  const SilentToolkitCall silent;
  std::array<std::int32_t, 4> image{};
  IGrLoadImageData(folder_.path().string(), image);
  EXPECT_EQ(silent.errorCode(), 1);
  toolkitErrors().lastErrorCode = 0;
  IGrLoadImageData((folder_.path() / "missing.png").string(), image);
  EXPECT_EQ(silent.errorCode(), 1);
  // The array the caller made smaller than the picture.
  toolkitErrors().lastErrorCode = 0;
  std::array<std::int32_t, 5> small{};
  IGrLoadImageData(pngOf("six.png", 2, 8, 0, 3, 2).string(), small);
  EXPECT_EQ(silent.errorCode(), kTooLarge);
}

TEST(ZlibInflation, InflatesWhatCompressMadeAndReportsABrokenStream) {
  std::vector<std::byte> source(1000);
  for (std::size_t k = 0; k < source.size(); ++k) source[k] = static_cast<std::byte>(k % 7);
  std::vector<std::byte> packed(1100);
  std::int64_t packedLength = static_cast<std::int64_t>(packed.size());
  WCompress(source, packed, static_cast<std::int64_t>(source.size()), packedLength);
  std::vector<std::byte> back(1000);
  std::int64_t backLength = static_cast<std::int64_t>(back.size());
  EXPECT_TRUE(WUnCompress(packed, back, packedLength, backLength));
  EXPECT_EQ(backLength, 1000);
  EXPECT_EQ(back, source);
  const SilentToolkitCall silent;
  packed[5] ^= std::byte{0xFF};
  backLength = static_cast<std::int64_t>(back.size());
  EXPECT_FALSE(WUnCompress(packed, back, packedLength, backLength));
  EXPECT_EQ(backLength, 0);
  EXPECT_EQ(silent.errorCode(), 1044);
  EXPECT_EQ(toolkitErrors().osErrorValue, Z_DATA_ERROR);
}

}  // namespace
}  // namespace orva
