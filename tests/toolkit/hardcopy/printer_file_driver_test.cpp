// The printer-file driver (device 4): jobs of the standard plot in every printer family, read by
// the test's own decoders of the printers' command sets (tests/support/printer_job_decoders.h),
// must put exactly the raster's dots on the page; the control sequences of each family; the
// packed PCL and ESC/P2 rows round-trip; a raster too large falls back to lower resolutions; and
// rows wider than 999 bytes keep a valid count.

#include "tests/support/scoped_file_calls.h"
#include "tests/support/printer_job_decoders.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/hardcopy/bit_image_driver.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/printer_file_driver.h"
#include "toolkit/hardcopy/raster_state.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <fstream>
#include <random>

namespace orva {
namespace {

using namespace testing_support;
using testing::HasSubstr;
using testing::StartsWith;

// What a job was made from: the raster as it was at the print, and the page's lines.
struct PrinterJob {
  std::string bytes;
  RasterState raster;
  int lineLength = 0, lineCount = 0;
  bool turned = false;
};

enum class JobReader { kPcl, kDotMatrix8, kDotMatrix24Ibm, kDotMatrix24Epson, kEscP2 };

struct PrinterCase {
  int type;
  int resolutionNumber;  // 0: the selection's default
  JobReader reader;
  int pitch8 = 15;       // 8-pin dot spacing of the printer, 1/1080 inch
};

constexpr int kBlackInk = 0;
// The ESC "r" colour of the pass of plane 2, 1, 0 (yellow, magenta, cyan).
constexpr std::array<int, 3> kPlaneInk{2, 1, 4};

class PrinterFileDriver : public VectorDriverTest {
 protected:
  void SetUp() override {
    VectorDriverTest::SetUp();
    savedTypes_ = hardcopyState().types;
  }
  void TearDown() override {
    rasterWordLimit() = std::numeric_limits<std::int64_t>::max();
    VectorDriverTest::TearDown();
    hardcopyState().types = savedTypes_;
  }

  // Selects the printer type and the driver, sets the options, draws and prints one page.
  template <typename Draw>
  PrinterJob print(int type, const std::vector<std::pair<int, int>>& options, Draw draw, const std::string& name = "job.prn") {
    YYPrinterSelect(type);
    start(kPrinterFileDevice, name, options);
    PrinterJob job;
    job.lineLength = printerFileState().LineLength;
    job.lineCount = printerFileState().LineCount;
    job.turned = hardcopyOption(5) == 1;
    draw();
    job.raster = rasterState();
    IGrHardCopy("S");
    job.bytes = fileContent(output);
    return job;
  }

  // The dots the page should get: each printed line q and dot p read from the raster upright or
  // turned; PCL prints every plane's bit, the others black where all three planes are set and
  // each colour plane elsewhere.
  static Dots expectedDots(const PrinterJob& job, bool pcl) {
    Dots dots;
    const RasterState& r = job.raster;
    for (int q = 0; q < job.lineCount; ++q) {
      for (int p = 0; p < job.lineLength; ++p) {
        const std::uint32_t v = job.turned ? YYRasterPixel(r, r.LastColumn - q, r.LastRow - p) : YYRasterPixel(r, p, r.LastRow - q);
        if (pcl || r.Planes == 1) {
          for (int k = 0; k < r.Planes; ++k) {
            if (((v >> k) & 1U) != 0) dots.push_back({k, p, q});
          }
        } else if (v == 7) {
          dots.push_back({kBlackInk, p, q});
        } else {
          for (int k = 0; k < 3; ++k) {
            if (((v >> k) & 1U) != 0) dots.push_back({kPlaneInk[static_cast<std::size_t>(k)], p, q});
          }
        }
      }
    }
    return inOrder(std::move(dots));
  }

  static DecodedJob decoded(const PrinterJob& job, const PrinterCase& c) {
    switch (c.reader) {
      case JobReader::kPcl: return decodePcl(job.bytes);
      case JobReader::kEscP2: return decodeEscP2(job.bytes);
      case JobReader::kDotMatrix24Epson: return decodeDotMatrix(job.bytes, true);
      default: return decodeDotMatrix(job.bytes, false, c.pitch8);
    }
  }

  // The decoded dots within the page's lines (an RGB row's last byte is padded with white).
  static Dots onPage(const DecodedJob& d, const PrinterJob& job) {
    Dots dots;
    for (const Dot& dot : d.dots) {
      if (dot[1] < job.lineLength && dot[2] < job.lineCount) dots.push_back(dot);
    }
    return dots;
  }

  static void expectSameDots(const Dots& decodedDots, const Dots& expected) {
    std::vector<Dot> missing, extra;
    std::set_difference(expected.begin(), expected.end(), decodedDots.begin(), decodedDots.end(), std::back_inserter(missing));
    std::set_difference(decodedDots.begin(), decodedDots.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty() && extra.empty())
        << missing.size() << " dots missing (first ink " << (missing.empty() ? -1 : missing[0][0]) << " at "
        << (missing.empty() ? -1 : missing[0][1]) << ", " << (missing.empty() ? -1 : missing[0][2]) << "), " << extra.size()
        << " extra (first at " << (extra.empty() ? -1 : extra[0][1]) << ", " << (extra.empty() ? -1 : extra[0][2]) << ") of "
        << expected.size();
  }

  DeviceTypes savedTypes_;
};

// Options that put the page at the paper's corner, so that the decoded dots start at 0, 0.
const std::vector<std::pair<int, int>> kNoOffsets{{3, 0}, {4, 0}};

TEST_F(PrinterFileDriver, EveryFamilysJobOfTheStandardPlotDecodesToTheRasterItWasMadeFrom) {
  const PrinterCase cases[] = {
      {2, 1, JobReader::kDotMatrix8},          // family 1 at 240: two interleaved passes a band
      {3, 0, JobReader::kDotMatrix8},          // family 2 at 120
      {3, 4, JobReader::kDotMatrix8},          // family 2 at 80: ESC "*" 4
      {9, 0, JobReader::kDotMatrix8},          // family 3 at 80
      {9, 1, JobReader::kDotMatrix8, 13},      // family 3 at 160, interleaved (its 22/216 inch feed)
      {19, 0, JobReader::kDotMatrix24Ibm},     // family 4 at 180, interleaved
      {17, 0, JobReader::kDotMatrix24Epson},   // family 5 at 180
      {36, 3, JobReader::kEscP2},              // family 6 at 180
      {10, 0, JobReader::kPcl},                // family 7 at 150, a turned page
      {14, 0, JobReader::kPcl},                // family 8, compression 2
      {13, 0, JobReader::kPcl},                // family 9: RGB planes
      {30, 4, JobReader::kPcl},                // family 10: RGB planes, width command
      {29, 4, JobReader::kPcl},                // family 11 kept as 7
      {23, 0, JobReader::kDotMatrix8},         // CMY dot matrix, 8 pins
      {25, 0, JobReader::kDotMatrix24Epson},   // CMY dot matrix, 24 pins
      {37, 3, JobReader::kEscP2},              // CMY ESC/P2
      {31, 4, JobReader::kPcl},                // CMY PCL
      {33, 4, JobReader::kPcl},                // "HP DeskJet 540 colour", family 12 kept as 8
      {34, 4, JobReader::kPcl},                // "HP DeskJet 540 mono"
  };
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE("printer type " + std::to_string(c.type) + " resolution number " + std::to_string(c.resolutionNumber));
    std::vector<std::pair<int, int>> options = kNoOffsets;
    if (c.resolutionNumber > 0) options.push_back({13, c.resolutionNumber});
    const PrinterJob job = print(c.type, options, drawStandardPlot);
    const DecodedJob d = decoded(job, c);
    ASSERT_EQ(d.error, "");
    const Dots expected = expectedDots(job, c.reader == JobReader::kPcl);
    EXPECT_GT(expected.size(), 1000U);
    expectSameDots(onPage(d, job), expected);
    if (c.reader == JobReader::kPcl) {
      // A colour job has the planes its type names.
      const int planes = hardcopyState().types.planes;
      EXPECT_EQ(d.planes, planes);
      const std::string_view typeName = printerTypes()[static_cast<std::size_t>(c.type - kFirstPrinterType)].name;
      EXPECT_EQ(d.planes, typeName.find("colour") != std::string_view::npos || typeName.find("Color") != std::string_view::npos ||
                                  typeName.find("PaintJet") != std::string_view::npos || typeName.find("C/") != std::string_view::npos
                              ? 3
                              : 1)
          << typeName;
      EXPECT_EQ(d.rows, job.lineCount);
      EXPECT_EQ(d.rasterStarts, 1);
      EXPECT_EQ(d.rasterEnds, 1);
    } else if (hardcopyState().types.planes == 3) {
      std::set<int> inks;
      for (const Dot& dot : d.dots) inks.insert(dot[0]);
      // Only the colour selections of the passes (the plot's colours are the dedicated test's).
      const std::set<int> colourInks{0, 1, 2, 4};
      EXPECT_TRUE(std::includes(colourInks.begin(), colourInks.end(), inks.begin(), inks.end()));
    }
  }
}

TEST_F(PrinterFileDriver, PclRowsRoundTripThroughEachCompressionMethod) {
  for (const int method : {0, 1, 2}) {
    SCOPED_TRACE("method " + std::to_string(method));
    const PrinterJob job = print(14, {{3, 0}, {4, 0}, {24, method}}, drawStandardPlot);
    const DecodedJob d = decodePcl(job.bytes);
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.compressions, method == 0 ? std::vector<int>{} : std::vector<int>{method});
    expectSameDots(onPage(d, job), expectedDots(job, true));
  }
}

TEST_F(PrinterFileDriver, NinePinFamilyAt240DotsSendsEachBandAsTwoInterleavedPasses) {
  const PrinterJob job = print(2, {{13, 1}}, [] { drawStandardPlot(); }, "nine.prn");
  EXPECT_EQ(printerFileState().PassCount, 2);
  EXPECT_NEAR(job.raster.ResolutionY, 2.0 * 216.0 * 8.0 / 23.0, 1e-3);
  // Set-up: unidirectional, no feed, no line spacing (the passes set their own).
  ASSERT_THAT(job.bytes, StartsWith(std::string("\x1bU\x01\x1b\x33\x01\x1bZ", 8)));
  const std::string first = "\x1b\x33\x01\x1bZ";
  const std::string second = std::string("\r\n\x1b\x33\x16\x1bZ");
  const int bands = (job.lineCount + 15) / 16;
  std::size_t firstPasses = 0, secondPasses = 0;
  for (std::size_t at = job.bytes.find(first); at != std::string::npos; at = job.bytes.find(first, at + 1)) ++firstPasses;
  for (std::size_t at = job.bytes.find(second); at != std::string::npos; at = job.bytes.find(second, at + 1)) ++secondPasses;
  EXPECT_EQ(firstPasses, static_cast<std::size_t>(bands));
  EXPECT_EQ(secondPasses, static_cast<std::size_t>(bands));
  // The page ends in ESC "2" and a form feed (option 19 = 3).
  EXPECT_EQ(job.bytes.substr(job.bytes.size() - 5), "\r\n\x1b" "2\f");
}

TEST_F(PrinterFileDriver, LaserPageAt150DotsIsTurnedWithItsOffsetsInDecipoints) {
  const PrinterJob job = print(10, {}, [] { IGrLineDraw(10.0f, 10.0f, 390.0f, 10.0f); });
  EXPECT_EQ(job.raster.RasterWidth, 1200);
  EXPECT_EQ(job.raster.RasterHeight, 900);
  EXPECT_EQ(job.lineLength, 900);
  EXPECT_EQ(job.lineCount, 1200);
  EXPECT_THAT(job.bytes, StartsWith("\x1b" "E\x1b&a0700h1000V\x1b*t150R\x1b*r1A"));
  // Lines without dots: a count of 000 and no data; the page end: copies, end of raster, reset.
  EXPECT_THAT(job.bytes, HasSubstr("\x1b*b000W\x1b*b000W"));
  EXPECT_EQ(job.bytes.substr(job.bytes.size() - 12), "\x1b&l01X\x1b*rB\x1b" "E");
}

TEST_F(PrinterFileDriver, ResetCommandsFollowOption19) {
  const auto line = [] { IGrLineDraw(10.0f, 10.0f, 390.0f, 10.0f); };
  const PrinterJob none = print(10, {{19, 0}}, line, "none.prn");
  EXPECT_EQ(none.bytes.find("\x1b" "E"), std::string::npos);
  const PrinterJob atEnd = print(10, {{19, 1}}, line, "end.prn");
  EXPECT_EQ(atEnd.bytes.find("\x1b" "E"), atEnd.bytes.size() - 2);
  const PrinterJob both = print(10, {{19, 3}}, line, "both.prn");
  EXPECT_EQ(both.bytes.find("\x1b" "E"), 0U);
  EXPECT_EQ(both.bytes.rfind("\x1b" "E"), both.bytes.size() - 2);
}

TEST_F(PrinterFileDriver, ColourDotMatrixPrintsBlackOnlyInTheBlackPassAndRedInYellowAndMagenta) {
  const PrinterJob job = print(23, kNoOffsets, [] {
    IGrHatchStyle(4);
    IGrColour("black");
    IGrRectangle(50.0f, 100.0f, 150.0f, 200.0f);
    IGrColour("red");
    IGrRectangle(250.0f, 100.0f, 350.0f, 200.0f);
    IGrHatchStyle(0);
  });
  const DecodedJob d = decodeDotMatrix(job.bytes, false);
  ASSERT_EQ(d.error, "");
  // The page's middle band, across both squares: inks by x.
  std::set<int> leftInks, rightInks;
  const int middle = job.lineCount / 2;
  for (const Dot& dot : d.dots) {
    if (dot[2] != middle) continue;
    (dot[1] < job.lineLength / 2 ? leftInks : rightInks).insert(dot[0]);
  }
  EXPECT_EQ(leftInks, (std::set<int>{kBlackInk}));
  EXPECT_EQ(rightInks, (std::set<int>{1, 4}));  // magenta and yellow
  EXPECT_THAT(job.bytes, HasSubstr(std::string("\x1br\x00", 3)));
}

TEST_F(PrinterFileDriver, ColourModeOnePrintsAColourTypeInOnePlane) {
  const PrinterJob job = print(31, {{6, 1}}, drawStandardPlot);
  EXPECT_EQ(job.raster.Planes, 1);
  const DecodedJob d = decodePcl(job.bytes);
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.planes, 1);
  EXPECT_EQ(job.bytes.find("3u"), std::string::npos);
  EXPECT_EQ(job.bytes.find("\x1b*b0V"), std::string::npos);
}

TEST_F(PrinterFileDriver, ARasterTooLargeFallsBackToLowerResolutionsThenReportsError34) {
  // Family 5 at 360, 180, 120, 90 dots per inch on a 576 x 432 point page (180 dots an inch down):
  // 97200, 48600, 32400 and 24840 words.
  rasterWordLimit() = 30000;
  const PrinterJob job = print(17, {{13, 1}}, [] { IGrLineDraw(10.0f, 10.0f, 390.0f, 10.0f); });
  EXPECT_EQ(hardcopyState().types.resolution, 4);
  EXPECT_EQ(hardcopyOption(13), 4);
  EXPECT_EQ(job.raster.ResolutionX, 90.0f);
  EXPECT_THAT(job.bytes, HasSubstr(std::string("\x1b*\x26", 3)));  // ESC "*" 38: 90 dots per inch

  rasterWordLimit() = 1000;
  toolkitErrors().lastErrorCode = 0;
  YYPrinterSelect(17);
  start(kPrinterFileDevice, "refused.prn", {{13, 1}});
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 34);
  IGrHardCopy("S");
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(PrinterFileDriver, EscP2SetUpIs21BytesAndEachRowPrefix12) {
  const PrinterJob job = print(36, {{13, 3}}, [] { IGrLineDraw(10.0f, 150.0f, 390.0f, 150.0f); });
  ASSERT_EQ(printerFileState().SetupString.size(), 21U);
  EXPECT_EQ(printerFileState().RowPrefix.size(), 12U);
  // ESC @, graphics mode, unit 20/3600 inch (180 dots), vertical position 100 pt at 180 dpi = 250.
  EXPECT_EQ(job.bytes.substr(0, 21), std::string("\x1b@\x1b(G\x01\x00\x01\x1b(U\x01\x00\x14\x1b(V\x02\x00\xfa\x00", 21));
  EXPECT_EQ(job.bytes.substr(21, 2), "\x1b\\");
  EXPECT_EQ(job.bytes.substr(25, 2), "\x1b.");
  const DecodedJob d = decodeEscP2(job.bytes);
  ASSERT_EQ(d.error, "");
  EXPECT_FALSE(d.dots.empty());
}

TEST_F(PrinterFileDriver, PclRowsAbove999BytesKeepAValidCount) {
  // 960 points at 600 dots an inch: 8000 dots, 1000 bytes a row.
  const PrinterJob job = print(29, {{1, 960}, {2, 72}, {3, 0}, {4, 0}, {5, 0}, {13, 1}, {24, 0}},
                        [] { IGrLineDraw(0.0f, 150.0f, 400.0f, 150.0f); });
  EXPECT_EQ(job.lineLength, 8000);
  EXPECT_THAT(job.bytes, HasSubstr("\x1b*b1000W"));
  const DecodedJob d = decodePcl(job.bytes);
  ASSERT_EQ(d.error, "");
  expectSameDots(onPage(d, job), expectedDots(job, true));
}

TEST_F(PrinterFileDriver, AFailedWriteEndsTheJobWithOneReport) {
  WErrorMode(1);
  testing::internal::CaptureStdout();
  YYPrinterSelect(10);
  {
    const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
    start(kPrinterFileDevice, "full.prn");
    drawStandardPlot();
    IGrHardCopy("S");
  }
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(toolkitErrors().lastErrorCode, 2);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Packed rows read back by the decoders' own unpacking: PCL method 1 pairs, method 2 and ESC/P2
// TIFF-style runs.
TEST(PrinterRowPacking, PackedRowsUnpackToTheRowInEveryMethod) {
  std::mt19937 random(7);
  std::vector<std::vector<std::uint8_t>> rows = {{}, {5}, {5, 5}, {1, 2}, {1, 1, 2}, {1, 2, 2}, {3, 3, 3}};
  for (const int n : {127, 128, 129, 130, 255, 256, 257, 300}) rows.push_back(std::vector<std::uint8_t>(static_cast<std::size_t>(n), 0xAA));
  for (const int n : {129, 200, 1200}) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(n));
    for (auto& b : row) b = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : 0);
    rows.push_back(row);
  }
  for (const auto& row : rows) {
    SCOPED_TRACE("row of " + std::to_string(row.size()));
    const std::string plain(row.begin(), row.end());
    for (const int method : {1, 2}) {
      std::vector<std::uint8_t> packed = row;
      int count = static_cast<int>(row.size());
      const std::string command = YYPclPackRow(packed, count, method, 'W');
      EXPECT_EQ(command, "\x1b*b" + std::to_string(count) + "W");
      const std::string job = command + std::string(packed.begin(), packed.begin() + count);
      const DecodedJob d = decodePcl("\x1b*b" + std::to_string(method) + "M" + job);
      ASSERT_EQ(d.error, "");
      Dots dots;  // in order: x rises
      for (std::size_t b = 0; b < row.size(); ++b) {
        for (int bit = 0; bit < 8; ++bit) {
          if ((row[b] & (0x80 >> bit)) != 0) dots.push_back({0, static_cast<int>(8 * b) + bit, 0});
        }
      }
      EXPECT_EQ(d.dots, dots) << "method " << method;
    }
    std::vector<std::uint8_t> packed = row, work;
    int count = static_cast<int>(row.size());
    if (YYRunPackRow(packed, count, work)) {
      EXPECT_LT(count, static_cast<int>(row.size()));
      std::string unpacked;
      ASSERT_TRUE(unpackBits(std::string(packed.begin(), packed.begin() + count), unpacked, true));
      EXPECT_EQ(unpacked, plain);
    } else {
      EXPECT_EQ(count, static_cast<int>(row.size()));
    }
  }
  // ESC/P2 sends a run of 129 as 127 and 2.
  std::vector<std::uint8_t> run(129, 0x55), work;
  int count = 129;
  ASSERT_TRUE(YYRunPackRow(run, count, work));
  EXPECT_EQ(std::vector<std::uint8_t>(run.begin(), run.begin() + count), (std::vector<std::uint8_t>{0x82, 0x55, 0xFF, 0x55}));
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

using namespace testing_support;

// The ink of a binary PBM (P4) picture as dots (0, x, y).
Dots pbmDots(const std::string& content) {
  Dots dots;
  // The header: "P4", comment lines, width and height, one white-space byte.
  std::string header;
  std::size_t at = 0;
  while (at < content.size()) {
    const std::size_t end = content.find('\n', at);
    if (end == std::string::npos) return dots;
    if (content[at] != '#') header += content.substr(at, end - at) + " ";
    at = end + 1;
    int w = 0, h = 0;
    if (std::sscanf(header.c_str(), "P4 %d %d", &w, &h) == 2) break;
  }
  int width = 0, height = 0;
  if (std::sscanf(header.c_str(), "P4 %d %d", &width, &height) != 2) return dots;
  const std::size_t start = at;
  const int rowBytes = (width + 7) / 8;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t k = start + static_cast<std::size_t>(y * rowBytes + x / 8);
      if (k < content.size() && (static_cast<unsigned char>(content[k]) & (0x80 >> (x % 8))) != 0) dots.push_back({0, x, y});
    }
  }
  return inOrder(std::move(dots));
}

// The dots moved so that their bounding box starts at 0, 0 (one shift keeps their order).
Dots atOrigin(const Dots& dots) {
  int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max();
  for (const Dot& d : dots) {
    x0 = std::min(x0, d[1]);
    y0 = std::min(y0, d[2]);
  }
  Dots moved;
  for (const Dot& d : dots) moved.push_back({d[0], d[1] - x0, d[2] - y0});
  return moved;
}

// The PCL decoder is proven on Ghostscript's own LaserJet and DeskJet jobs: each decodes to the
// page Ghostscript renders of the same PostScript page.
TEST(PrinterJobDecoders, GhostscriptsPclJobsDecodeToThePageItRenders) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "page.ps") << "%!PS\n3 setlinewidth 150 150 moveto 400 300 lineto 200 420 lineto closepath stroke\n"
                                              "/Helvetica findfont 40 scalefont setfont 180 250 moveto (ORVA) show\n"
                                              "260 200 40 0 360 arc fill showpage\n";
  const std::string gs = "cd " + quoted(folder.path()) + " && gs -q -dSAFER -dBATCH -dNOPAUSE -r100 -g850x1100 ";
  ASSERT_EQ(runTool(gs + "-sDEVICE=pbmraw -sOutputFile=page.pbm page.ps", folder.path()).status, 0);
  const Dots rendered = atOrigin(pbmDots(fileContent(folder.path() / "page.pbm")));
  ASSERT_GT(rendered.size(), 5000U);
  for (const std::string device : {"ljet3", "deskjet"}) {
    SCOPED_TRACE(device);
    ASSERT_EQ(runTool(gs + "-sDEVICE=" + device + " -sOutputFile=page.pcl page.ps", folder.path()).status, 0);
    const DecodedJob d = decodePcl(fileContent(folder.path() / "page.pcl"));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.resolution, 100);
    EXPECT_FALSE(d.compressions.empty());
    EXPECT_EQ(atOrigin(d.dots), rendered);
  }
}

}  // namespace
}  // namespace orva
