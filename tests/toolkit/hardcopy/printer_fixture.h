#pragma once
// The printer driver's tests: the hardcopy tests' window (400 x 300) and folder, which is also the
// current folder (PDF jobs write there), with the printer driver at device 10 in place of the
// recording driver. Jobs paint page images (platform/qt/printer_device.h) unless a test turns to
// the PDF printer. The page options 96 x 72 points make one device unit one printer pixel at the
// PDF printer's 300 dpi; the margins of 72 points put the drawing 300 pixels into the paper.

#include "platform/qt/printer_device.h"
#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/hardcopy/printer_state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

class PrinterDriverDevice final : public GraphicsDevice {
 public:
  void execute(int opcode) override { YYPrinterDriver(opcode); }
};

class PrinterDriverTest : public HardcopyTest {
 protected:
  static constexpr int kMargin = 300;  // printer pixels of the 72-point margins at 300 dpi

  void SetUp() override {
    HardcopyTest::SetUp();
    replaced_ = installHardcopyDriver(kPrinterDevice, &printer_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    printerIdentity() = PrinterIdentity{};
    printerDriverState() = PrinterDriverState{};
    platform::printOnPageImagesForTests(true);
    platform::clearPageImages();
  }
  void TearDown() override {
    IGrHardCopy("S");
    YYPrintBracketClose();
    platform::printOnPageImagesForTests(false);
    platform::setNoPrinterForTests(false);
    platform::clearPageImages();
    printerDriverState() = PrinterDriverState{};
    printerIdentity() = PrinterIdentity{};
    printImagePage() = PrintImagePage{};
    std::filesystem::current_path(previous_);
    installHardcopyDriver(kPrinterDevice, replaced_);
    HardcopyTest::TearDown();
  }

  // Selects the printer and starts a hardcopy with one device unit a printer pixel (options
  // after the selection as given), named file when given, titled when given.
  static void startPrinter(const std::vector<std::pair<int, int>>& options = {},
                           std::optional<std::string_view> file = std::nullopt,
                           std::optional<std::string_view> title = std::nullopt) {
    IGrDriverSelect(kOpStart, kPrinterDevice);
    IGrHardCopyOption(1, 96);
    IGrHardCopyOption(2, 72);
    for (const auto& [option, value] : options) IGrHardCopyOption(option, value);
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight));
    IGrHardCopy(file, title);
  }

  // Sends the opcode to the driver with the points of x and y.
  static void send(int opcode, std::vector<float> x, std::vector<float> y, int code = 1) {
    DeviceParams& p = deviceParams();
    p.x = {};
    p.y = {};
    for (std::size_t k = 0; k < x.size() && k < 4; ++k) p.x[k] = x[k];
    for (std::size_t k = 0; k < y.size() && k < 4; ++k) p.y[k] = y[k];
    p.code = code;
    YYPrinterDriver(opcode);
  }

 public:
  // The page image's pixel of device point (x, y) (y upwards) on page 0.
  static int pixelAt(int x, int y, int page = 0) {
    return platform::pageImagePixel(page, kMargin + x, kMargin + kHeight - 1 - y);
  }

 private:
  PrinterDriverDevice printer_;
  GraphicsDevice* replaced_ = nullptr;
  std::filesystem::path previous_;
};

}  // namespace orva::testing_support
