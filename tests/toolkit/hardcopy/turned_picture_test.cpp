// The picture-file request (opcode 38) on a page turned by 90 degrees, read back by independent
// readers: the printer driver's PDF through pdftoppm, its page image, and the metafile driver's
// WMF through LibreOffice and its EMF through libemf2svg with librsvg. The picture's four quarters
// have their own greys, so where each corner lands shows the turn: turned by 90 the picture's top
// edge lies along the left of the clip area and its left edge along the bottom, as text turned by
// 90 reads upwards. ORVA_X11_KEEP names a folder that keeps the files and the readers' pictures.

#include "tests/support/metafile_readers.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "tests/toolkit/hardcopy/printer_fixture.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/metafile_driver.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/picture_drawing.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

// The picture: 8 x 6 pixels, its quarters of four greys (rows downward).
constexpr int kTopLeftGrey = 0x00, kTopRightGrey = 0x40, kBottomLeftGrey = 0x80, kBottomRightGrey = 0xC0;
constexpr int kTurnedPageWhite = 0xFF;
constexpr int kGreyTolerance = 12;

// The clip area the picture is stretched over, in device units (y upwards): 100 x 60.
constexpr float kClipLeft = 50.0f, kClipBottom = 40.0f, kClipRight = 149.0f, kClipTop = 99.0f;

// Points of the turned page (device units, y upwards) inside each quarter's place, and the grey
// each shows; then points just outside the clip area, which stay white.
struct TurnedPlace {
  int x;
  int y;
  int grey;
};
constexpr TurnedPlace kTurnedPlaces[] = {
    {62, 50, kTopLeftGrey},     {62, 90, kTopRightGrey},     {137, 50, kBottomLeftGrey},
    {137, 90, kBottomRightGrey}, {44, 70, kTurnedPageWhite},         {155, 70, kTurnedPageWhite},
    {100, 34, kTurnedPageWhite},       {100, 105, kTurnedPageWhite},
};

std::filesystem::path quarteredPicture(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "quarters.png";
  const auto grey = [](int g) {
    char text[16];
    std::snprintf(text, sizeof text, "'#%02X%02X%02X'", g, g, g);
    return std::string(text);
  };
  const ToolRun made = runTool("convert -size 8x6 xc:white -fill " + grey(kTopLeftGrey) + " -draw 'rectangle 0,0 3,2' -fill " +
                                   grey(kTopRightGrey) + " -draw 'rectangle 4,0 7,2' -fill " + grey(kBottomLeftGrey) +
                                   " -draw 'rectangle 0,3 3,5' -fill " + grey(kBottomRightGrey) +
                                   " -draw 'rectangle 4,3 7,5' PNG24:" + quoted(file),
                               folder);
  EXPECT_EQ(made.status, 0) << made.err;
  return file;
}

// The request for the picture over the clip area on a page turned by 90 degrees, sent to the
// driver; its code.
template <typename Driver>
int requestTurned(const std::filesystem::path& picture, Driver driver) {
  GraphicsState& s = graphicsState();
  s.clipX0 = kClipLeft;
  s.clipY0 = kClipBottom;
  s.clipX1 = kClipRight;
  s.clipY1 = kClipTop;
  s.clipIX0 = static_cast<int>(kClipLeft);
  s.clipIY0 = static_cast<int>(kClipBottom);
  s.clipIX1 = static_cast<int>(kClipRight);
  s.clipIY1 = static_cast<int>(kClipTop);
  DeviceParams& params = deviceParams();
  params.ix[0] = kPngPicture;
  params.ix[1] = 8;
  params.iy[1] = 6;
  params.iy[2] = 3;
  params.text.assign(picture.string());
  s.orientation = 90;
  driver(kOpPictureFile);
  s.orientation = 0;
  return params.code;
}

class TurnedPrinterPicture : public PrinterDriverTest {
 protected:
  void SetUp() override {
    PrinterDriverTest::SetUp();
    joinPicturesLayer();
  }
  void TearDown() override {
    graphicsState().orientation = 0;
    PrinterDriverTest::TearDown();
  }
};

TEST_F(TurnedPrinterPicture, ThePageImageShowsEachCornerWhereTheTurnPutsIt) {
  const auto picture = quarteredPicture(folder.path());
  startPrinter();
  ASSERT_EQ(requestTurned(picture, YYPrinterDriver), 0);
  IGrHardCopy("S");
  for (const TurnedPlace& place : kTurnedPlaces) {
    SCOPED_TRACE(testing::Message() << "device point " << place.x << ", " << place.y);
    const int rgb = pixelAt(place.x, place.y);
    EXPECT_NEAR(rgb & 0xFF, place.grey, kGreyTolerance);
    EXPECT_EQ(rgb & 0xFF, (rgb >> 16) & 0xFF);
  }
}

TEST_F(TurnedPrinterPicture, PdftoppmShowsEachCornerWhereTheTurnPutsIt) {
  platform::printOnPageImagesForTests(false);
  const auto picture = quarteredPicture(folder.path());
  startPrinter({}, "turned.pdf");
  ASSERT_EQ(requestTurned(picture, YYPrinterDriver), 0);
  IGrHardCopy("S");
  const ToolRun run = runTool("pdftoppm -gray -r 300 -singlefile " + quoted(folder.path() / "turned.pdf") + " " +
                                  quoted(folder.path() / "page"),
                              folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const GreyPage page = readPgm(folder.path() / "page.pgm");
  keepScreenshot(folder.path() / "page.pgm");
  ASSERT_GT(page.width, kMargin + kWidth);
  for (const TurnedPlace& place : kTurnedPlaces) {
    SCOPED_TRACE(testing::Message() << "device point " << place.x << ", " << place.y);
    EXPECT_NEAR(page.grey(kMargin + place.x, kMargin + kHeight - 1 - place.y), place.grey, kGreyTolerance);
  }
}

// The metafile's reader draws the drawing's own frame: the picture is found as the ink of the
// reader's page, and each quarter's place is looked up inside it.
class TurnedMetafilePicture : public VectorDriverTest {
 protected:
  void SetUp() override {
    VectorDriverTest::SetUp();
    joinPicturesLayer();
    printerIdentity() = PrinterIdentity{};  // no printer known: an EMF's reference is the screen
  }
  void TearDown() override {
    graphicsState().orientation = 0;
    IGrHardCopy("S");
    metafileDriverState() = MetafileDriverState{};
    printerIdentity() = PrinterIdentity{};
    VectorDriverTest::TearDown();
  }
};

TEST_F(TurnedMetafilePicture, TheReadersShowEachCornerWhereTheTurnPutsIt) {
  const auto picture = quarteredPicture(folder.path());
  constexpr int kReaderWidth = 2 * kWidth, kReaderHeight = 2 * kHeight;
  for (const int kind : {0, 2}) {  // WMF, EMF
    SCOPED_TRACE(kind == 2 ? "EMF" : "WMF");
    const std::string name = kind == 2 ? "turned_emf" : "turned_wmf";
    start(kMetafileDevice, name + (kind == 2 ? ".emf" : ".wmf"), {{27, kind}});
    ASSERT_EQ(requestTurned(picture, YYMetafileDriver), 0);
    IGrHardCopy("S");
    keepScreenshot(output);
    // libwmf draws a WMF's bitmap outside its place: LibreOffice reads the WMF, libemf2svg the EMF.
    const GreyPage page = kind == 2 ? metafilePicture(output, true, kReaderWidth, kReaderHeight) : libreOfficePicture(output);
    ASSERT_GT(page.width, 0) << "the reader failed";
    keepScreenshot(folder.path() / (name + (kind == 2 ? "-reader.png" : ".png")));
    const PixelBox ink = inkBox(page, 250);
    ASSERT_LT(ink.left, ink.right);
    const int across = ink.right - ink.left + 1, down = ink.bottom - ink.top + 1;
    // Turned, the picture's box is the clip area's: wider than high as 100 to 60.
    EXPECT_NEAR(static_cast<double>(across) / down, 100.0 / 60.0, 0.15);
    const auto greyAt = [&](double x, double y) {
      return static_cast<int>(page.grey(ink.left + static_cast<int>(x * across), ink.top + static_cast<int>(y * down)));
    };
    EXPECT_NEAR(greyAt(0.25, 0.75), kTopLeftGrey, kGreyTolerance) << "the top left at the lower left";
    EXPECT_NEAR(greyAt(0.25, 0.25), kTopRightGrey, kGreyTolerance) << "the top right at the upper left";
    EXPECT_NEAR(greyAt(0.75, 0.75), kBottomLeftGrey, kGreyTolerance) << "the bottom left at the lower right";
    EXPECT_NEAR(greyAt(0.75, 0.25), kBottomRightGrey, kGreyTolerance) << "the bottom right at the upper right";
  }
}

}  // namespace
}  // namespace orva
