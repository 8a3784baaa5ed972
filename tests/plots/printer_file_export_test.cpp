// The sounding window of Mawlamyine 1 (examples/EXAMPLES.OVP) written as a PCL job at 150 dots an
// inch, half a point a window pixel (so a dot is about a pixel): the job, read by the tests' own
// PCL decoder, lies where the screen driver draws the window (at least 95 % of each picture's ink
// within 2 pixels of the other's, the texts' boxes masked). Every file the hardcopy drivers make
// of that window is then named by the picture-file identification with its kind and size.

#include "tests/plots/export_comparison.h"
#include "tests/support/printer_job_decoders.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/pictures/file_info.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kLaserPrinterType = 10;  // "HP LaserJet +": PCL, 300 and 150 dots an inch

class PrinterFileExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }
  TemporaryFolder folder;
};

// The decoded dots of one plane as a grey page of width x height (rows from the top).
GreyPage decodedPclPage(const DecodedJob& job, int width, int height) {
  GreyPage page{width, height, std::string(static_cast<std::size_t>(width * height), '\xFF')};
  for (const Dot& dot : job.dots) {
    if (dot[0] == 0 && dot[1] < width && dot[2] < height) page.pixels[static_cast<std::size_t>(dot[2] * width + dot[1])] = '\0';
  }
  return page;
}

TEST_F(PrinterFileExport, Mawlamyine1AsAPclJobLiesWhereTheScreenDrawsIt) {
  compareExampleSoundings([](int, const std::string& name) { return name == "Mawlamyine 1"; },
                          [this](int window, const std::string& name, const std::function<void()>& redraw) {
    YYPrinterSelect(kLaserPrinterType);
    IGrDriverSelect(kOpStart, kPrinterFileDevice);
    // 0.48 points a pixel: 150 dots an inch put one dot on each pixel across.
    const int pageWidth = kExportSoundingWidth * 48 / 100;
    const int pageHeight = kExportSoundingHeight * 48 / 100;
    for (const auto& [option, value] : {std::pair{1, pageWidth}, {2, pageHeight}, {3, 0}, {4, 0}, {5, 0}, {13, 2}, {24, 0}}) {
      IGrHardCopyOption(option, value);
    }
    const std::string job = (folder.path() / "sounding.pcl").string();
    const TextBoxes boxes = writtenHardcopy(job, redraw);
    const DecodedJob decoded = decodePcl(fileContent(job));
    ASSERT_EQ(decoded.error, "") << name;
    EXPECT_EQ(decoded.resolution, 150);
    const GreyPage printed = resampled(decodedPclPage(decoded, pageWidth * 150 / 72, pageHeight * 150 / 72), kExportSoundingWidth,
                                       kExportSoundingHeight);
    const GreyPage shown = windowGrey(window, kExportSoundingWidth, kExportSoundingHeight);
    const std::vector<PixelBox> masks = boxes.masks(kExportSoundingHeight);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture printedInk = inkOf(printed, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, printedInk, 2), 0.95);
    EXPECT_GT(inkNear(printedInk, screenInk, 2), 0.95);
  });
}

struct ExportKind {
  const char* file;
  int device;
  std::vector<std::pair<int, int>> options;
  std::int32_t type;
  bool sized;  // the kind carries a width and height
};

TEST_F(PrinterFileExport, EveryExportOfMawlamyine1IsIdentifiedWithItsKindAndSize) {
  const ExportKind kinds[] = {
      {"sounding.ps", kPostScriptDevice, {{22, 0}}, kPostScriptPicture, false},
      {"sounding.eps", kPostScriptDevice, {{22, 1}}, kPostScriptPicture, true},
      {"sounding.svg", kSvgDevice, {}, kSvgPicture, true},
      {"sounding.plt", kHpglDevice, {{18, 1}}, kHpglPicture, true},
      {"sounding.hpgl2", kHpgl2Device, {}, kHpgl2Picture, true},
      {"sounding.dxf", kDxfDevice, {}, kDxfPicture, true},
      {"sounding.cgm", kCgmDevice, {}, kCgmPicture, true},
      {"sounding.png", kBitImageDevice, {{26, 3}}, kPngPicture, true},
      {"sounding.bmp", kBitImageDevice, {{26, 1}}, kBmpPicture, true},
      {"sounding.pcx", kBitImageDevice, {{26, 4}}, kPcxPicture, true},
      {"sounding.prn", kPrinterFileDevice, {}, kPclPicture, false},
  };
  compareExampleSoundings([](int, const std::string& name) { return name == "Mawlamyine 1"; },
                          [&](int, const std::string&, const std::function<void()>& redraw) {
    YYPrinterSelect(kLaserPrinterType);
    for (const ExportKind& kind : kinds) {
      SCOPED_TRACE(kind.file);
      IGrDriverSelect(kOpStart, kind.device);
      for (const auto& [option, value] : kind.options) IGrHardCopyOption(option, value);
      const std::string file = (folder.path() / kind.file).string();
      writtenHardcopy(file, redraw);
      std::array<std::int32_t, kPictureFacts> facts{};
      IGrFileInfo(file, facts, kPictureFacts);
      EXPECT_EQ(facts[0], kind.type);
      if (kind.sized) {
        EXPECT_GT(facts[1], 0);
        EXPECT_GT(facts[2], 0);
      }
    }
  });
}

}  // namespace
}  // namespace orva
