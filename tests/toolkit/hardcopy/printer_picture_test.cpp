// The printer driver's picture-file request (opcode 38): the picture stretched over the clip area
// of the page image, nothing beside it; a picture that does not load answers its error.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/printer_fixture.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/picture_drawing.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace orva {
namespace {

using testing_support::PrinterDriverTest;

// Places a picture file request in the shared graphics state and device parameters, sends it to
// the driver within an open hardcopy, and reads the page image after the hardcopy is closed. The
// answer returns in the same parameters: code 0 for success, or code 1 with the system's error
// number in count.
constexpr int kPrintedWhite = 0xFFFFFF;
constexpr int kPrintedPicture = 0x3050C0;  // red 0xC0, green 0x50, blue 0x30

class PrinterPicture : public PrinterDriverTest {
 protected:
  void SetUp() override {
    PrinterDriverTest::SetUp();
    joinPicturesLayer();
  }
  void request(const std::string& file) {
    GraphicsState& s = graphicsState();
    // The corners are inclusive: x 50 to 149 and y 40 to 99 make an area of 100 x 60 pixels.
    s.clipX0 = 50.0f;
    s.clipY0 = 40.0f;
    s.clipX1 = 149.0f;
    s.clipY1 = 99.0f;
    DeviceParams& params = deviceParams();
    params.ix[0] = kBmpPicture;
    params.iy[2] = 3;
    params.text.assign(file);
    YYPrinterDriver(kOpPictureFile);
  }
};

TEST_F(PrinterPicture, ThePictureIsStretchedOverTheClipArea) {
  const auto file = folder.path() / "solid.bmp";
  // A single colour keeps the expected pixel the same however the 4 x 3 picture is scaled.
  ASSERT_EQ(testing_support::runTool("convert -size 4x3 xc:'#c05030' -type TrueColor BMP3:" + testing_support::quoted(file),
                                     folder.path())
                .status,
            0);
  startPrinter();
  request(file.string());
  EXPECT_EQ(deviceParams().code, 0);
  IGrHardCopy("S");
  EXPECT_EQ(pixelAt(100, 70), kPrintedPicture);
  // This point and the next lie one pixel inside opposite corners; the white ones lie 5 pixels
  // left of the area and 6 above it.
  EXPECT_EQ(pixelAt(51, 41), kPrintedPicture);
  EXPECT_EQ(pixelAt(148, 98), kPrintedPicture);
  EXPECT_EQ(pixelAt(45, 70), kPrintedWhite);
  EXPECT_EQ(pixelAt(100, 105), kPrintedWhite);
}

TEST_F(PrinterPicture, APictureThatDoesNotLoadAnswersItsError) {
  startPrinter();
  request((folder.path() / "missing.bmp").string());
  EXPECT_EQ(deviceParams().code, 1);
  EXPECT_EQ(deviceParams().count, ENOENT);
  IGrHardCopy("S");
  EXPECT_EQ(pixelAt(100, 70), kPrintedWhite);
}

}  // namespace
}  // namespace orva
