#pragma once
// The page listing's tests: a sounding window on Qt's offscreen platform, recording devices on
// every path (the hardcopy side a recording driver at the selected device code), the settings of a
// fresh program with no listing section chosen, and what the hardcopy driver received read back
// as hardcopies (one per begin) of texts in the listing page's units (7.5 x 12).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "listings/listing_pages.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "util/penplot/pen_plotter.h"

namespace orva::testing_support {

// A text as the hardcopy received it: where it stands in page units and how it is justified
// (0 left, 1 centre, 2 right).
struct PageText {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  int justification = 0;
};

// One hardcopy (a begin of a new document): its texts in order, and the options it began with.
struct PrintedPage {
  std::vector<PageText> texts;
  int width = 0;   // options 1, 2 and 5 at its begin
  int height = 0;
  int orientation = 0;

  // The first text equal to the given one; nullptr when there is none.
  const PageText* find(std::string_view text) const {
    for (const PageText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  // The texts that stand at about this baseline.
  std::vector<PageText> on(float y) const {
    std::vector<PageText> line;
    for (const PageText& t : texts) {
      if (t.y > y - 0.02f && t.y < y + 0.02f) line.push_back(t);
    }
    return line;
  }
};

// The recording driver, which places whole strings (as the printer and PostScript drivers do) and
// notes the page options each hardcopy begins with.
class PageRecordingDriver : public RecordingDevice {
 public:
  explicit PageRecordingDriver(DeviceSide side) : RecordingDevice(side) {
    report.wholeStringText = 1;
    report.textBox = 1;
  }
  void execute(int opcode) override {
    if (opcode == kOpBegin && deviceParams().code > 0) {
      begins.push_back({IGrHardCopyInfo(101), IGrHardCopyInfo(102), IGrHardCopyInfo(105)});
    }
    RecordingDevice::execute(opcode);
  }
  struct Options {
    int width, height, orientation;
  };
  std::vector<Options> begins;
};

class PageListingTest : public ::testing::Test {
 protected:
  static constexpr float kBodyHeight = 0.264f;  // 0.55 x 0.04 x 12: the body's line height

  void SetUp() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    SettingsCommon& settings = settingsCommon();
    settings.LPGRAPH = false;
    settings.LPDATA = false;
    settings.LPMODEL = false;
    settings.LPBOUND = false;
    settings.LPRESOLV = false;
    settings.LPMODELS = false;
    window = std::make_unique<SoundingWindow>(800, 640);
    IGrDriverSelect(kOpStart, hardcopyState().DeviceCode);
    penPlotter() = PenPlotterState{};
    listingPageState() = ListingPageState{};
    devices.clear();
    devices.hardcopy.begins.clear();
  }
  void TearDown() override {
    IGrHardCopy("S");
    window.reset();
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    listingPageState() = ListingPageState{};
  }

  // The hardcopies the driver received, each from its begin on.
  std::vector<PrintedPage> pages() const {
    std::vector<PrintedPage> printed;
    std::size_t begun = 0;
    for (const RecordedCommand& c : devices.hardcopy.commands) {
      if (c.opcode == kOpBegin && c.params.code > 0) {  // a new document (-1: the surface's size changed)
        PrintedPage page;
        if (begun < devices.hardcopy.begins.size()) {
          const PageRecordingDriver::Options& options = devices.hardcopy.begins[begun];
          page.width = options.width;
          page.height = options.height;
          page.orientation = options.orientation;
        }
        ++begun;
        printed.push_back(page);
      }
      if (c.opcode != kOpText || printed.empty()) continue;
      // A string comes whole (piece 3) or a character at a time (1 first, 0 middle, 2 last); every
      // piece carries the string's far end.
      const int piece = c.params.ix[1];
      const auto n = static_cast<std::size_t>(std::max(c.params.ix[0], 0));
      const std::string characters(c.params.text.view().substr(0, n));
      std::vector<PageText>& texts = printed.back().texts;
      if (piece == 1 || piece == 3 || texts.empty()) {
        PageText text;
        float endX = 0.0f;
        float endY = 0.0f;
        YYDeviceToUnits(c.params.x[0], c.params.y[0], text.x, text.y);
        YYDeviceToUnits(c.params.x[3], c.params.y[3], endX, endY);
        text.justification = c.justifyHorizontal;
        if (text.justification == 1) text.x = 0.5f * (text.x + endX);
        if (text.justification == 2) text.x = endX;
        texts.push_back(text);
      }
      texts.back().text += characters;
    }
    return printed;
  }

  // Starts a listing page as the page listing does, with y at the top.
  static void startPage() {
    ASSERT_TRUE(startListingPage(false));
    listingPageState().page = 1;
    listingPageState().y = kListingPageHeight - listingLineHeight();
  }

  InstalledDevices<RecordingDevice, PageRecordingDriver> devices;
  std::unique_ptr<SoundingWindow> window;
};

}  // namespace orva::testing_support
