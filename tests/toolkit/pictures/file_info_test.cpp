// Picture-file identification: files of our own drivers, of Ghostscript and of ImageMagick, each
// also named by file(1); small files made byte by byte for every kind's facts and for the edge
// cases (short files, folders, signatures in the wrong case or place, absurd headers, CGM elements
// cut short or longer than the walker keeps); the word scanners; and the error mode, silent while
// text is scanned and back as it was afterwards.

#include "tests/support/cgm_walker.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "tests/toolkit/pictures/picture_info.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/pictures/file_info.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using testing::HasSubstr;

using Facts = PictureFactArray;

// FileBytes of a file being made.
struct FileBytes {
  std::string s;
  // Like the methods below, appends and returns the object itself, so a file can be written as one
  // chain in the order of its bytes.
  FileBytes& text(std::string_view t) {
    s += t;
    return *this;
  }
  FileBytes& u8(int v) {
    // Keeps the low 8 bits, so the wider writers can pass shifted values without masking them
    // first.
    s += static_cast<char>(v & 0xFF);
    return *this;
  }
  FileBytes& le16(int v) { return u8(v).u8(v >> 8); }
  // Takes 64 bits so that unsigned values such as 0x9AC6CDD7 fit as well as negative ones: -20 is
  // written as EC FF FF FF.
  FileBytes& le32(std::int64_t v) { return le16(static_cast<int>(v & 0xFFFF)).le16(static_cast<int>((v >> 16) & 0xFFFF)); }
  FileBytes& be16(int v) { return u8(v >> 8).u8(v); }
  FileBytes& be32(std::int64_t v) { return be16(static_cast<int>((v >> 16) & 0xFFFF)).be16(static_cast<int>(v & 0xFFFF)); }
  FileBytes& zeros(std::size_t n) {
    s.append(n, '\0');
    return *this;
  }
  // Fills with zeros up to n bytes and leaves content that is already longer as it is, so it also
  // serves to reach a fixed offset before the next field.
  FileBytes& padTo(std::size_t n) { return zeros(s.size() < n ? n - s.size() : 0); }
};

class PictureFiles : public testing::Test {
 protected:
  // Just the error mode is saved. The last error code is not, so tests that check it set it to 0
  // themselves before the call.
  void SetUp() override { savedMode_ = toolkitErrors().errorMode; }
  void TearDown() override { toolkitErrors().errorMode = savedMode_; }

  std::filesystem::path write(const std::string& name, const std::string& content) {
    const std::filesystem::path file = folder.path() / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  TemporaryFolder folder;

 private:
  int savedMode_ = 0;
};

// A BMP file header and information header of headerSize bytes.
std::string bmpHeader(int headerSize, int width, int height, int bits, int compression) {
  // The pixel offset is the 14-byte file header plus the information header. Fields follow the
  // 40-byte layout whatever headerSize says, and the file ends at 64 bytes even when a 124-byte
  // header is announced.
  FileBytes b;
  b.text("BM").le32(54).le32(0).le32(14 + headerSize).le32(headerSize).le32(width).le32(height).le16(1).le16(bits).le32(compression);
  return b.padTo(64).s;
}

// A CGM of the elements: BEGIN METAFILE, the elements, END METAFILE when ended.
std::string cgmFile(std::vector<CgmElement> body, bool ended = true) {
  // The name is a counted string: the length 3, then its three characters.
  std::vector<CgmElement> elements{{0, 1, false, 0, {3, 'a', 'b', 'c'}}};
  elements.insert(elements.end(), body.begin(), body.end());
  if (ended) elements.push_back({0, 2, false, 0, {}});
  return cgmBytes(elements);
}

// Writes the corners as four 16-bit integers, high byte first: 4000 becomes 0F A0.
CgmElement cgmExtent(int c, int id, std::array<int, 4> v) {
  CgmElement e{c, id, false, 0, {}};
  for (const int x : v) {
    e.parameters.push_back(static_cast<std::uint8_t>((x >> 8) & 0xFF));
    e.parameters.push_back(static_cast<std::uint8_t>(x & 0xFF));
  }
  return e;
}

const CgmElement kBeginPicture{0, 3, false, 0, {1, 'p'}};
const CgmElement kEndPicture{0, 5, false, 0, {}};

// "IN;" is a valid HP-GL start, but three bytes are too few to examine. In each case entry 0
// becomes -1 and the rest keep the filler, so a caller must look at entry 0 before trusting the
// others.
TEST_F(PictureFiles, FilesThatCannotBeExaminedGiveMinusOneAndNothingElse) {
  std::filesystem::create_directory(folder.path() / "a folder");
  for (const std::filesystem::path& file : {write("three", "IN;"), write("empty", ""), folder.path() / "a folder",
                                            folder.path() / "missing.plt", std::filesystem::path("   ")}) {
    SCOPED_TRACE(file.string());
    Facts expected;
    expected.fill(kUntouched);
    expected[0] = -1;
    EXPECT_EQ(pictureInfo(file), expected);
  }
}

// The second argument limits how many entries are written; those past it must still hold
// kUntouched.
TEST_F(PictureFiles, OnlyTheTypeIsWrittenWhenOneElementIsAskedFor) {
  const auto file = write("plot.plt", "IN;SC-13 7 0 32760;\nIP 0 0 1015 1015;\n");
  Facts expected;
  expected.fill(kUntouched);
  expected[0] = kHpglPicture;
  EXPECT_EQ(pictureInfo(file, 1), expected);
  expected[1] = 72;  // (1015 + 1) x 72 / 1016 units an inch
  EXPECT_EQ(pictureInfo(file, 2), expected);
}

struct SignatureCase {
  const char* what;
  std::string content;
  std::int32_t type;
};

TEST_F(PictureFiles, SignaturesAreReadAtTheFirstNonBlankAndInTheirOrder) {
  // Leading NULs count as blanks, and the explicit length 6 keeps them in the string. In DXF,
  // pairs of 999 and a comment line are skipped, but the next group must be 0 followed by SECTION:
  // group 5 with the same word is refused. XML needs an svg mark, and a BMP with a 12-byte header
  // is not accepted. "\x1b" and "E" are separate literals because the hex escape would otherwise
  // take in the E.
  const SignatureCase cases[] = {
      {"HP-GL after blanks", "   IN;PU;\n", kHpglPicture},
      {"HP-GL after NULs", std::string("\0\0IN;\n", 6), kHpglPicture},
      {"lower-case in", "in;pu;\n", 0},
      {"HP-GL/2 in PCL", "\x1b%0BIN;\n", kHpgl2Picture},
      {"PostScript", "%!PS-Adobe-3.0\n", kPostScriptPicture},
      {"DXF", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n", kDxfPicture},
      {"DXF without SECTION near the start", "0\nSOMETHING ELSE\n", 0},
      {"DXF comments, then a section", "999\ncomment\n999\nmore\n0\n  SECTION  \n", kDxfPicture},
      {"DXF comments, then another group", "999\ncomment\n5\nSECTION\n", 0},
      {"SVG", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"\">\n<svg width=\"10\">\n", kSvgPicture},
      {"XML that is not SVG", "<?xml version=\"1.0\"?>\n<html>\n", 0},
      {"PCX", FileBytes().u8(10).u8(5).u8(1).u8(8).padTo(128).s, kPcxPicture},
      {"BMP", bmpHeader(40, 2, 2, 24, 0), kBmpPicture},
      {"BMP with a 12-byte core header", bmpHeader(12, 2, 2, 24, 0), 0},
      {"standard WMF", FileBytes().u8(1).u8(0).u8(9).u8(0).u8(0).u8(3).padTo(40).s, kMetafilePicture},
      {"CGM", cgmFile({}), kCgmPicture},
      {"Lotus PIC", FileBytes().u8(1).zeros(3).u8(1).u8(0).u8(8).u8(0).u8(0x44).zeros(4).u8(12).padTo(17).s, kLotusPicture},
      {"Draw", FileBytes().text("Draw").padTo(40).s, kDrawPicture},
      {"terminal graphics", "\x1b[?38h\x1b\x0c", kTerminalPicture},
      {"PCL", "\x1b" "E\x1b*t300R", kPclPicture},
      {"PCL without reset", "\x1b&a0100h0100V", kPclPicture},
      {"Epson", "\x1b@\x1b(G", kEpsonPicture},
      {"IBM", "\x1bU\x01\x1b\x33\x18", kIbmPicture},
      {"PNG", FileBytes().text("\x89PNG\r\n\x1a\n").padTo(40).s, kPngPicture},
      {"icon", FileBytes().le16(0).le16(1).le16(1).padTo(40).s, kIconPicture},
      {"cursor", FileBytes().le16(0).le16(2).le16(1).padTo(40).s, kCursorPicture},
      {"text", "Hello, world\n", 0},
  };
  // Every case is written to the same name without an extension, so the type can come from nothing
  // but the content.
  for (const SignatureCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pictureInfo(write("case", c.content))[0], c.type);
  }
}

// BMP and PNG colours are 2 to the power of the bits, though 32-bit BMP and RGBA give 16777216, as
// alpha is not counted: 3 samples of 8 bits make 24. A negative BMP height is passed on as it is.
// PCX corners are inclusive: 109 - 10 + 1 = 100 wide, 219 - 20 + 1 = 200 high, and 4 planes of 1
// bit give 16 colours. In the absurd PNG, the width 0xFFFFFFFF reads as -1 and the depth 255 gives
// 0 colours instead of an impossible shift.
TEST_F(PictureFiles, BitmapFactsComeFromTheirHeaders) {
  struct Case {
    const char* what;
    std::string content;
    // Entry 0 is the type, 1 and 2 the width and height, 3 the colours where the kind has them;
    // the meaning of later entries depends on the kind. -1 marks a fact the file does not give.
    Facts facts;
  };
  // An icon's bitmap header counts image and mask together, so 512 means a height of 256; the
  // cursor's hot spot 5, 9 is reported counting from 1, as 6, 10. Metafile sizes are in points:
  // 720 units at 1440 an inch give 36, and an EMF frame ending at 2539 gives (2539 + 1) x 72 /
  // 2540 = 72. Draw has 640 units a point and drops the remainder, so 640 x 50 + 639 gives 50.
  // Epson resolution is 3600 / 10 = 360, and a unit byte of 0 gives -1 instead of a division by
  // zero.
  const Case cases[] = {
      {"BMP 32 bits", bmpHeader(40, 640, 480, 32, 0), {1, 640, 480, 16777216, 0, 32, -1, -1, -1}},
      {"BMP bit fields", bmpHeader(124, 16, 16, 24, 3), {1, 16, 16, 16777216, 0, 24, -1, -1, -1}},
      {"BMP run-length, top-down", bmpHeader(40, 10, -20, 8, 1), {1, 10, -20, 256, 1, 8, -1, -1, -1}},
      {"PCX 4 planes of 1 bit",
       FileBytes().u8(10).u8(5).u8(1).u8(1).le16(10).le16(20).le16(109).le16(219).padTo(65).u8(4).padTo(128).s,
       {2, 100, 200, 16, 5, 4, -1, -1, -1}},
      {"PNG RGBA", FileBytes().text("\x89PNG\r\n\x1a\n").be32(13).text("IHDR").be32(300).be32(200).u8(8).u8(6).u8(0).u8(0).u8(1).s,
       {15, 300, 200, 16777216, 1, 24, 1, -1, -1}},
      {"PNG grey", FileBytes().text("\x89PNG\r\n\x1a\n").be32(13).text("IHDR").be32(3).be32(4).u8(8).u8(0).u8(0).u8(0).u8(0).s,
       {15, 3, 4, -1, 0, -1, 0, -1, -1}},
      {"PNG palette of 4 bits", FileBytes().text("\x89PNG\r\n\x1a\n").be32(13).text("IHDR").be32(3).be32(4).u8(4).u8(3).u8(0).u8(0).u8(0).s,
       {15, 3, 4, 16, 0, 4, 0, -1, -1}},
      {"PNG with an absurd header", FileBytes().text("\x89PNG\r\n\x1a\n").be32(13).text("IHDR").be32(0xFFFFFFFF).be32(0x7FFFFFFF).u8(255).u8(3).s,
       {15, -1, 0x7FFFFFFF, 0, 0, 255, 0, -1, -1}},
      {"icon of 256 x 256",
       FileBytes().le16(0).le16(1).le16(2).u8(0).u8(0).u8(0).u8(0).le16(1).le16(32).le32(40).le32(22).padTo(22).le32(40).le32(256).le32(512).le16(1).le16(32).le32(0).padTo(100).s,
       {17, 256, 256, 16777216, 0, 32, 2, -1, -1}},
      {"cursor with its hot spot",
       FileBytes().le16(0).le16(2).le16(1).u8(32).u8(32).u8(2).u8(0).le16(5).le16(9).le32(40).le32(22).padTo(22).le32(40).le32(32).le32(64).le16(1).le16(1).le32(0).padTo(100).s,
       {18, 32, 32, 2, 0, 1, 1, 6, 10}},
      {"placeable WMF 1440 units at 1440 an inch",
       FileBytes().le32(0x9AC6CDD7).le16(0).le16(0).le16(0).le16(1440).le16(720).le16(1440).padTo(64).s,
       {3, 72, 36, 1, -1, -1, -1, -1, -1}},
      {"placeable WMF without units", FileBytes().le32(0x9AC6CDD7).le16(0).le16(0).le16(0).le16(1440).le16(720).le16(0).padTo(64).s,
       {3, -1, -1, 1, -1, -1, -1, -1, -1}},
      {"EMF framed in hundredths of a millimetre",
       FileBytes().le32(1).le32(108).zeros(16).le32(0).le32(0).le32(2539).le32(5079).le32(0x464D4520).padTo(108).s,
       {3, 72, 144, 2, -1, -1, -1, -1, -1}},
      {"standard WMF", FileBytes().u8(1).u8(0).u8(9).u8(0).u8(0).u8(3).padTo(40).s, {3, -1, -1, 0, -1, -1, -1, -1, -1}},
      {"Draw", FileBytes().text("Draw").padTo(32).le32(640 * 100).le32(640 * 50 + 639).padTo(64).s, {8, 100, 50, -1, -1, -1, -1, -1, -1}},
      {"PCL colour raster", "\x1b" "E\x1b&a0100h0100V\x1b*t300R\x1b*r0800s3u1A", {11, -1, -1, 8, 300, -1, -1, -1, -1}},
      {"PCL without resolution", "\x1b" "E\x1b*r1A", {11, -1, -1, 2, -1, -1, -1, -1, -1}},
      {"Epson colour at 360", std::string("\x1b@\x1b(U\x01\x00\x0a\x1br\x04", 11), {12, -1, -1, 8, 360, -1, -1, -1, -1}},
      {"Epson with unit byte 0", std::string("\x1b@\x1b(U\x01\x00\x00", 8), {12, -1, -1, 0, -1, -1, -1, -1, -1}},
      {"IBM", std::string("\x1bU\x01\x1b\x33\x1d", 6), {13, -1, -1, 0, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pictureInfo(write("case", c.content)), c.facts);
  }
}

TEST_F(PictureFiles, LotusColoursCountTheColourOpcodes) {
  const FileBytes header = FileBytes().u8(1).zeros(3).u8(1).u8(0).u8(8).u8(0).u8(0x44).zeros(4).u8(12).padTo(17);
  // The four 0x60 bytes after 0xA0 and the 0x62 after 0xA8 are parameters, not opcodes. Counting
  // them would give more than 3, so the scan must step over each opcode's data: four bytes for
  // 0xA0, a count and its points for 0x30, and text up to its NUL for 0xA8.
  const std::string body = FileBytes().u8(0x60).u8(0xA0).le32(0x60606060).u8(0x30).u8(1).zeros(8).u8(0x61).u8(0xA8).u8(0x62).text("ab").u8(0).u8(0x6F).s;
  EXPECT_EQ(pictureInfo(write("colours.pic", header.s + body)), (Facts{7, 3201, 2312, 3, -1, -1, -1, -1, -1}));
  EXPECT_EQ(pictureInfo(write("plain.pic", header.s))[3], 1);
  // Cleared so that the 2 below belongs to the cut file, where 0xA0 has one of its four bytes. The
  // colour count found so far is still returned.
  toolkitErrors().lastErrorCode = 0;
  EXPECT_EQ(pictureInfo(write("cut.pic", header.s + "\xA0\x01"))[3], 1);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
}

// The width is always 1000 and the height follows the extent's proportions: 4000 x 2000 gives 500,
// 100 x 400 gives 4000, and 3 x 1 gives 333. Corners may come in either order. An extent with no
// width, such as 10 to 10, falls back to 1000, as does a file without one, and a file without
// pictures counts as having 1.
TEST_F(PictureFiles, CgmSizeFollowsTheMaximumExtentThenTheVdcExtent) {
  struct Case {
    const char* what;
    std::string content;
    std::int32_t height, pictures;
  };
  // Switches the coordinates that follow to real numbers, so it must come before realExtent in the
  // file.
  const CgmElement vdcReal{1, 3, false, 0, {0, 1}};
  CgmElement realExtent{2, 6, false, 0, {}};
  for (const float v : {0.0f, 0.0f, 3.0f, 1.0f}) {
    // Takes the bit pattern of the float and writes it high byte first: 3.0 becomes 40 40 00 00.
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) realExtent.parameters.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  // The extent is in the first 8 parameter bytes, and the rest is padding. The reader must use the
  // start and still step over the full 200 bytes to find the pictures behind it.
  CgmElement longExtent = cgmExtent(2, 6, {0, 0, 100, 400});
  longExtent.parameters.resize(200, 0xEE);  // longer than the walker keeps
  // 200000 does not fit in 16 bits, so this extent has the right proportions only if the precision
  // element placed before it is obeyed.
  CgmElement thirtyTwoBits{2, 6, false, 0, {}};
  for (const int v : {0, 0, 200000, 100000}) {
    for (int shift = 24; shift >= 0; shift -= 8) thirtyTwoBits.parameters.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  // A complete extent element, header included, becomes the parameters of the defaults element.
  // Its 300 x 100 is found only by reading those parameters as elements in turn.
  const std::string inside = cgmBytes({cgmExtent(1, 17, {0, 0, 300, 100})});
  const CgmElement defaults{1, 12, false, 0, std::vector<std::uint8_t>(inside.begin(), inside.end())};
  const Case cases[] = {
      {"maximum extent wins", cgmFile({cgmExtent(1, 17, {0, 0, 4000, 2000}), kBeginPicture, cgmExtent(2, 6, {0, 0, 100, 100}), kEndPicture}), 500, 1},
      {"no extent", cgmFile({kBeginPicture, kEndPicture, kBeginPicture, kEndPicture}), 1000, 2},
      {"no picture", cgmFile({}), 1000, 1},
      {"equal extents", cgmFile({cgmExtent(2, 6, {10, 10, 10, 500})}), 1000, 1},
      {"flipped extent", cgmFile({cgmExtent(2, 6, {0, 1000, 2000, 0})}), 500, 1},
      {"real VDC", cgmFile({vdcReal, realExtent}), 333, 1},
      {"32-bit VDC integers", cgmFile({{3, 1, false, 0, {0, 32}}, thirtyTwoBits}), 500, 1},
      {"a long extent element", cgmFile({longExtent, kBeginPicture, kEndPicture}), 4000, 1},
      {"defaults replacement walked into", cgmFile({defaults}), 333, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toolkitErrors().lastErrorCode = 0;
    EXPECT_EQ(pictureInfo(write("case.cgm", c.content)), (Facts{6, 1000, c.height, c.pictures, -1, -1, -1, -1, -1}));
    EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  }
  // Without END METAFILE: error 2, and the pictures found.
  toolkitErrors().lastErrorCode = 0;
  const std::string cut = cgmFile({kBeginPicture, kEndPicture, kBeginPicture, kEndPicture}, false);
  EXPECT_EQ(pictureInfo(write("cut.cgm", cut))[3], 2);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
  toolkitErrors().lastErrorCode = 0;
  // The bytes 20 28 announce an element of class 2, number 1, with 8 parameter bytes, but just one
  // follows. The file thus ends inside an element, and the two pictures counted before it are
  // kept.
  EXPECT_EQ(pictureInfo(write("cut inside.cgm", cut + std::string("\x20\x28\x00", 3)))[3], 2);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
}

TEST_F(PictureFiles, TextKindsReadTheirSizesFromTheirText) {
  struct Case {
    const char* what;
    std::string content;
    Facts facts;
  };
  const Case cases[] = {
      {"HP-GL", "IN; IP 400 0 15870 10870\nSC-13 7 0 32760;\nPU;\nSC-3 32 0 32760;\nSC;\nSC-3 32 0 32760;\n",
       {4, 1096, 770, 8, 7, 2, -1, -1, -1}},
      {"HP-GL with commas", "IN;SC-13 2 0 32760;\nIP 400,0,15870,10870;\n", {4, 0, 0, 6, 2, 1, -1, -1, -1}},
      {"HP-GL without a type", "IN;IP 0 0 1015 1015;\n", {4, -1, -1, -1, -1, 1, -1, -1, -1}},
      {"HP-GL/2", "\x1b%0BIN;CO\"13 2 1.2 9\";\nIP 0 0 1015 2031\nCO\"3 32\";\nCO\"3 32\";\n", {5, 72, 144, 256, 2, 2, -1, -1, -1}},
      {"HP-GL/2 without a page marker", "\x1b%0BIN;SC-13 11 0 32760;\nIP 0 0 1015 1015\nCO:title\n", {5, 72, 72, 2, 1, 1, -1, -1, -1}},
      {"PostScript", "%!PS-Adobe-3.0 EPSF-3.0\n  %%BoundingBox: 10 20 300 400\n", {10, 300, 400, 1, -1, -1, -1, -1, -1}},
      {"PostScript, the box on line 3", "%!PS\n%%Title: x\n%%BoundingBox: 0 0 1 1\n", {10, -1, -1, 0, -1, -1, -1, -1, -1}},
      {"PostScript of one line", "%!PS", {10, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"DXF", "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0.0\n20\n0.0\n9\n$EXTMAX\n10\n8.5\n20\n6.25\n0\nENDSEC\n",
       {14, 612, 450, -1, -1, -1, -1, -1, -1}},
      {"DXF ending early", "0\nSECTION\n2\nHEADER\n", {14, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"SVG", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"\">\n<SVG Width=\"576.5\" height=\"432\">\n",
       {16, 576, 432, -1, -1, -1, -1, -1, -1}},
      {"SVG starting on line 1", "<?xml version=\"1.0\"?><!DOCTYPE svg><svg width=\"5\" height=\"6\">\n", {16, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pictureInfo(write("case", c.content)), c.facts);
  }
}

// Each file holds text that cannot be read as the expected numbers or ends too early. The reader
// silences the toolkit while scanning, and must restore the caller's mode on these paths too, or
// later errors would go unseen.
TEST_F(PictureFiles, TextScansAreSilentAndPutTheErrorModeBack) {
  WErrorMode(kErrorModeStandardOutput);
  testing::internal::CaptureStdout();
  pictureInfo(write("bad numbers.plt", "IN;SC-13 x7 0;IP a b c d;\n"));
  pictureInfo(write("one line.ps", "%!PS"));
  pictureInfo(write("bad.dxf", "999\nx\nabc\nSECTION\n"));
  pictureInfo(write("bad.svg", "<?xml ?>\n<!DOCTYPE svg>\n<svg width=\"wide\" height=\"\">\n"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeStandardOutput);
}

TEST(NextWord, WordsAreTakenOneByOneAndBlankedInPlace) {
  std::string text = "  12 -7 7500; 0,0 2.5";
  std::int32_t value = 1;
  // Lives until the end of the test, because the bad words below would otherwise be reported as
  // errors.
  const SilentToolkitCall silent;
  INextInteger(text, value);
  EXPECT_EQ(value, 12);
  // The word is overwritten with blanks, so the text keeps its length and the next call starts at
  // the following word without a separate position.
  EXPECT_EQ(text, "     -7 7500; 0,0 2.5");
  INextInteger(text, value);
  EXPECT_EQ(value, -7);
  // A word that is not a number gives 0 and is blanked all the same. Otherwise the second round
  // would meet "7500;" again and 2.5 would never be reached.
  for (int k = 0; k < 2; ++k) {  // "7500;" and "0,0" are not numbers
    value = 1;
    INextInteger(text, value);
    EXPECT_EQ(value, 0);
  }
  float real = 0.0f;
  INextReal(text, real);
  EXPECT_FLOAT_EQ(real, 2.5f);
  EXPECT_EQ(text, std::string(text.size(), ' '));
  // Nothing but blanks is left: the value becomes 0 and the code 10 tells this apart from a real
  // zero.
  INextInteger(text, value);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 10);
  // Cleared, and real set to 3, so that both results below must come from INextReal itself.
  toolkitErrors().lastErrorCode = 0;
  real = 3.0f;
  INextReal(text, real);
  EXPECT_EQ(real, 0.0f);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 10);
}

}  // namespace
}  // namespace orva
