// Identification of real files: the files our hardcopy drivers write of the standard plot, and
// files Ghostscript and ImageMagick make (in the test, from a one-page PostScript program and a
// generated image); where file(1) knows the format it must name the same kind. The facts that
// the makers' settings fix (image sizes, resolutions) are checked too.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/standard_plot.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "tests/toolkit/pictures/picture_info.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/pictures/file_info.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>

namespace orva {
namespace {

using namespace testing_support;
using testing::HasSubstr;


// Runs real makers of picture files and compares what the toolkit's identification says of their
// output with what file(1) says. One test draws the standard plot through our own hardcopy drivers
// on top of the vector driver fixture; the other runs Ghostscript and ImageMagick in a temporary
// folder. Both walk a table of rows: make the file, read its facts with pictureInfo, compare
// element 0 with the expected type, then ask file(1) through fileSays if the row names a kind.
// After that come the sizes, resolutions or counts that the row's settings fix. The tools must be
// installed for the rows to pass.
std::string fileSays(const std::filesystem::path& file) {
  return runTool("file -b " + quoted(file), file.parent_path()).out;
}

struct DriverFixture {
  const char* name;
  int device;
  int printerType;  // printer-file driver only
  std::vector<std::pair<int, int>> options;
  std::int32_t type;
  const char* fileKind;  // what file(1) says; empty where it does not know the format
};

// Keeps a copy of the device types in the hardcopy state for the length of a test, since the rows
// select printers and devices that other tests should not inherit.
class PictureFixtures : public VectorDriverTest {
 protected:
  void SetUp() override {
    VectorDriverTest::SetUp();
    savedTypes_ = hardcopyState().types;
  }
  void TearDown() override {
    VectorDriverTest::TearDown();
    // Put back after the base class's teardown, so the saved copy has the last word over whatever
    // that leaves in the types.
    hardcopyState().types = savedTypes_;
  }
  DeviceTypes savedTypes_;
};

TEST_F(PictureFixtures, FilesOfOurDriversAreIdentifiedAsFileNamesThem) {
  const DriverFixture fixtures[] = {
      {"plot.ps", kPostScriptDevice, 0, {{22, 0}}, kPostScriptPicture, "PostScript"},
      {"plot.eps", kPostScriptDevice, 0, {{22, 1}}, kPostScriptPicture, "PostScript"},
      {"plot.svg", kSvgDevice, 0, {}, kSvgPicture, "SVG"},
      {"plot.plt", kHpglDevice, 0, {{18, 1}}, kHpglPicture, "Hewlett-Packard Graphics Language"},
      {"plot.hpgl2", kHpgl2Device, 0, {}, kHpgl2Picture, ""},
      {"plot.dxf", kDxfDevice, 0, {}, kDxfPicture, ""},
      {"plot.cgm", kCgmDevice, 0, {}, kCgmPicture, "Computer Graphics Metafile"},
      {"plot.bmp", kBitImageDevice, 0, {{1, 400}, {2, 300}, {26, 1}}, kBmpPicture, "PC bitmap"},
      {"plot.pcx", kBitImageDevice, 0, {{1, 400}, {2, 300}, {26, 4}}, kPcxPicture, "PCX"},
      {"plot.png", kBitImageDevice, 0, {{1, 400}, {2, 300}, {26, 3}}, kPngPicture, "PNG image data"},
      {"laser.prn", kPrinterFileDevice, 10, {}, kPclPicture, "HP PCL printer data"},
      {"stylus.prn", kPrinterFileDevice, 36, {}, kEpsonPicture, ""},
      {"dot matrix.prn", kPrinterFileDevice, 2, {}, kIbmPicture, ""},
  };
  for (const DriverFixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    // Zero marks a row without a printer type; the three .prn rows select theirs before the plot
    // is started.
    if (f.printerType != 0) YYPrinterSelect(f.printerType);
    start(f.device, f.name, f.options);
    drawStandardPlot();
    IGrHardCopy("S");
    const PictureFactArray facts = pictureInfo(output);
    EXPECT_EQ(facts[0], f.type);
    // An empty text is contained in any answer, so such a row would prove nothing; file(1) is not
    // run for it.
    if (*f.fileKind != '\0') {
      EXPECT_THAT(fileSays(output), HasSubstr(f.fileKind));
    }
    switch (f.type) {
      case kBmpPicture:
      case kPcxPicture:
      case kPngPicture:
        // The 400 and 300 given as options 1 and 2 of the bitmap rows must come back as width and
        // height.
        EXPECT_EQ(facts[1], 400);
        EXPECT_EQ(facts[2], 300);
        break;
      case kCgmPicture:
      case kHpglPicture:
      // The element looked at depends on the type: 3 for CGM, 5 for both HP-GL kinds.
      case kHpgl2Picture: EXPECT_GE(facts[f.type == kCgmPicture ? 3 : 5], 1); break;
      case kPclPicture: EXPECT_EQ(facts[4], 150); break;
      case kEpsonPicture: EXPECT_EQ(facts[4], 360); break;
      case kPostScriptPicture:  // only the EPS file has a bounding box, on its line 2
        // The name is a plain pointer, so it is wrapped in a string_view to compare the characters
        // and not the addresses.
        EXPECT_EQ(facts[3], std::string_view(f.name) == "plot.eps" ? 1 : 0);
        break;
      case kDxfPicture:
      case kSvgPicture:
        EXPECT_GT(facts[1], 0);
        EXPECT_GT(facts[2], 0);
        break;
      default: break;
    }
  }
}

struct MadeFixture {
  const char* name;
  const char* command;  // run in the folder; page.ps is there
  std::int32_t type;
  const char* fileKind;
  std::int32_t width, height;  // -1: not checked
};

TEST(PictureMakers, FilesOfGhostscriptAndImageMagickAreIdentifiedAsFileNamesThem) {
  TemporaryFolder folder;
  // The stream is a temporary that closes at the end of this statement, so page.ps is complete on
  // disk before a tool reads it.
  std::ofstream(folder.path() / "page.ps") << "%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (ORVA) show\n"
                                              "100 100 moveto 300 300 lineto stroke showpage\n";
  // The output option stands last because the file name is appended straight to it. The -g option
  // fixes the page at 200 by 100 pixels, which the three bitmap rows expect back.
  const std::string gs = "gs -q -dSAFER -dBATCH -dNOPAUSE -r72 -g200x100 -sOutputFile=";
  const MadeFixture fixtures[] = {
      {"gs.png", "-sDEVICE=png16m", kPngPicture, "PNG image data", 200, 100},
      {"gs.bmp", "-sDEVICE=bmp16m", kBmpPicture, "PC bitmap", 200, 100},
      {"gs.pcx", "-sDEVICE=pcx24b", kPcxPicture, "PCX", 200, 100},
      {"gs.ps", "-sDEVICE=ps2write", kPostScriptPicture, "PostScript", -1, -1},
      {"gs.eps", "-sDEVICE=eps2write", kPostScriptPicture, "PostScript", -1, -1},
      {"gs.pcl", "-sDEVICE=ljet4", kPclPicture, "HP PCL printer data", -1, -1},
      {"gs-deskjet.pcl", "-sDEVICE=deskjet", kPclPicture, "HP PCL printer data", -1, -1},
      {"gs.epson", "-sDEVICE=epson", kEpsonPicture, "", -1, -1},
      {"magick.png", "", kPngPicture, "PNG image data", 24, 16},
      {"magick.bmp", "", kBmpPicture, "PC bitmap", 24, 16},
      {"magick.pcx", "", kPcxPicture, "PCX", 24, 16},
      {"magick.ico", "", kIconPicture, "icon", 24, 16},
  };
  for (const MadeFixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    // An empty command chooses ImageMagick, which takes the format from the name's extension and
    // makes 24 by 16 pixels. The gs.png row becomes the gs options, then gs.png, -sDEVICE=png16m
    // and page.ps; the device has to precede the input file it applies to.
    const std::string command = *f.command != '\0' ? gs + f.name + " " + f.command + " page.ps"
                                                   : "convert -size 24x16 gradient:red-blue " + std::string(f.name);
    const ToolRun made = runTool("cd " + quoted(folder.path()) + " && " + command, folder.path());
    // A failed tool ends the whole test here, leaving the later rows unrun, because there may be
    // no file to identify.
    ASSERT_EQ(made.status, 0) << command << ": " << made.err;
    const std::filesystem::path file = folder.path() / f.name;
    const PictureFactArray facts = pictureInfo(file);
    EXPECT_EQ(facts[0], f.type);
    if (*f.fileKind != '\0') {
      EXPECT_THAT(fileSays(file), HasSubstr(f.fileKind));
    }
    if (f.width >= 0) {
      EXPECT_EQ(facts[1], f.width);
      EXPECT_EQ(facts[2], f.height);
    }
  }
}

}  // namespace
}  // namespace orva
