// Real plots exported as WMF and EMF the way a command does it (select the driver, open the
// hardcopy, redraw the window, close it): every sounding window of the example database
// (examples/EXAMPLES.OVP) and its station map. wmf2gd draws the WMF, emf2svg-conv with librsvg the
// EMF, and headless LibreOffice both, each where the screen driver draws the window once the
// frames are scaled together: at least 90 % of each picture's ink within 3 pixels of the other's,
// the texts' boxes masked. The readers' pictures, and the screen's, are kept in
// "orva-metafile-renderings" of the system's temporary folder for a developer to look at.

#include "tests/plots/export_comparison.h"
#include "tests/support/metafile_readers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/metafile_state.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <cstddef>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// The folder that keeps the pictures for a developer to look at.
std::filesystem::path metafileRenderingsFolder() {
  const std::filesystem::path kept = std::filesystem::temp_directory_path() / "orva-metafile-renderings";
  std::filesystem::create_directories(kept);
  return kept;
}

class MetafileExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
    metafileDriverState() = MetafileDriverState{};
  }

  // A file LibreOffice is to read, with the screen's picture and the texts' boxes it is compared on.
  struct OfficeCheck {
    std::filesystem::path file;
    GreyPage shown;
    std::vector<PixelBox> masks;
  };

  // Exports what redraw draws in the window of width x height pixels as a placeable WMF and an EMF
  // on a page of the window's size at 96 pixels an inch, and compares the readers' pictures; with
  // office, LibreOffice's pictures are compared later, all drawn in one run (officeCompare).
  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw,
                        bool office) {
    for (const int kind : {1, 2}) {
      const bool enhanced = kind == 2;
      SCOPED_TRACE(name + (enhanced ? ".emf" : ".wmf"));
      IGrDriverSelect(kOpStart, kMetafileDevice);
      for (const auto& [option, value] : {std::pair{1, width * 3 / 4}, {2, height * 3 / 4}, {27, kind}}) {
        IGrHardCopyOption(option, value);
      }
      // LibreOffice names its picture after the file's stem: the two kinds' stems differ.
      const std::filesystem::path file = folder.path() / (name + (enhanced ? "-emf.emf" : "-wmf.wmf"));
      const TextBoxes boxes = writtenHardcopy(file.string(), redraw);
      const GreyPage shown = windowGrey(window, width, height);
      ASSERT_EQ(shown.width, width);
      std::ofstream(kept / (name + "-screen.pgm"), std::ios::binary)
          << "P5\n" << width << " " << height << "\n255\n" << shown.pixels;
      const std::vector<PixelBox> masks = boxes.masks(height);
      const InkPicture screenInk = inkOf(shown, 250, masks);
      EXPECT_GT(screenInk.count(), 2000);

      // libwmf draws the drawing's own box, not the page: the frames are brought together by their ink.
      const GreyPage read = metafilePicture(file, enhanced, width, height);
      const GreyPage drawn = enhanced ? read : alignedByInk(read, shown, 250, boxes.masks(height));
      ASSERT_EQ(drawn.width, width);
      const InkPicture readerInk = inkOf(drawn, 254, masks);  // a reader's smoothed thin pale lines count
      std::ofstream(kept / (file.filename().string() + "-aligned.pgm"), std::ios::binary)
          << "P5\n" << width << " " << height << "\n255\n" << drawn.pixels;
      EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
      EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
      std::filesystem::path picture = file;
      picture.replace_filename(file.stem().string() + "-reader.png");
      std::filesystem::copy_file(picture, kept / (file.filename().string() + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
      if (office) officeChecks.push_back({file, shown, masks});
    }
  }

  // LibreOffice's pictures of the files kept for it, drawn in one run, each compared with its screen's.
  void officeCompare() {
    std::vector<std::filesystem::path> files;
    for (const OfficeCheck& check : officeChecks) files.push_back(check.file);
    const std::vector<GreyPage> pictures = libreOfficePictures(files);
    for (std::size_t i = 0; i < officeChecks.size(); ++i) {
      const OfficeCheck& check = officeChecks[i];
      SCOPED_TRACE(check.file.filename().string() + " in LibreOffice");
      const InkPicture screenInk = inkOf(check.shown, 250, check.masks);
      const GreyPage opened = alignedByInk(pictures[i], check.shown, 250, check.masks);
      const InkPicture officeInk = inkOf(opened, 254, check.masks);
      EXPECT_GT(inkNear(screenInk, officeInk, 3), 0.9);
      EXPECT_GT(inkNear(officeInk, screenInk, 3), 0.9);
      std::filesystem::path png = check.file;
      png.replace_extension(".png");
      std::filesystem::copy_file(png, kept / (check.file.filename().string() + "-office.png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  TemporaryFolder folder;
  const std::filesystem::path kept = metafileRenderingsFolder();
  std::vector<OfficeCheck> officeChecks;
};

TEST_F(MetafileExport, EverySoundingWindowAndTheStationMapReadBackAsOnTheScreen) {
  int soundings = 0;
  compareExampleSoundings([](int, const std::string&) { return true; },
                          [&](int window, const std::string& name, const std::function<void()>& redraw) {
                            // LibreOffice, slow to start, reads the first sounding's files and the map's.
                            exportAndCompare(window, kExportSoundingWidth, kExportSoundingHeight, name, redraw,
                                             soundings++ == 0);
                          });
  compareExampleStationMap([this](int window, const std::string& name, const std::function<void()>& redraw) {
    exportAndCompare(window, kExportMapWidth, kExportMapHeight, name, redraw, true);
  });
  officeCompare();
}

}  // namespace
}  // namespace orva
