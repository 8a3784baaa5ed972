#pragma once
// Shared set-up of the pen-plotting tests that draw: a root window of 500 x 400 pixels on Qt's
// offscreen platform (50 pixels to the page inch once the plotter has made the units the page),
// recording devices on every path, and the library's process-wide state as at program start.
// What the screen device received is read back in page inches.

#include "tests/support/recording_device.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/graphics/units.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

// A page point and a line between two, inches.
struct PagePoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct PageLine {
  PagePoint from;
  PagePoint to;
};

// A text as the screen received it: its characters and the device point it starts at, inches.
struct PlacedText {
  std::string text;
  PagePoint at;
};

// True when two command lists send the same opcodes with the same positions, codes and colours
// (their words that an opcode does not set are what the commands before left there: start both
// from a cleared parameter block, forgetParams).
inline bool sameCommands(const std::vector<RecordedCommand>& a, const std::vector<RecordedCommand>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const DeviceParams& p = a[i].params;
    const DeviceParams& q = b[i].params;
    if (a[i].opcode != b[i].opcode || p.ix != q.ix || p.iy != q.iy || p.x != q.x || p.y != q.y || p.code != q.code ||
        p.count != q.count || p.text.view() != q.text.view() || a[i].curIndex != b[i].curIndex ||
        a[i].hatchStyle != b[i].hatchStyle || a[i].drawMode != b[i].drawMode) {
      return false;
    }
  }
  return true;
}

// Page inches are compared to a thousandth of a pixel at 50 pixels to the inch.
inline constexpr float kPageTolerance = 1e-4f;

inline bool samePoint(PagePoint a, PagePoint b) {
  return std::fabs(a.x - b.x) <= kPageTolerance && std::fabs(a.y - b.y) <= kPageTolerance;
}

class PlotterTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 500;
  static constexpr int kHeight = 400;

  void SetUp() override {
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kWidth, kHeight);
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
    PlotPen(0.0f, 0.0f, kPenInitialise);
    devices.clear();
  }

  void TearDown() override {
    WindowShutdown();
    graphicsState() = GraphicsState{};  // a hardcopy's initialisation leaves its page's text sizes
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
  }

  static PagePoint page(float deviceX, float deviceY) {
    PagePoint p;
    YYDeviceToUnits(deviceX, deviceY, p.x, p.y);
    return p;
  }

  // The lines the screen received, in page inches, in order.
  std::vector<PageLine> lines() const {
    std::vector<PageLine> found;
    for (const RecordedCommand& c : devices.screen.withOpcode(kOpLine)) {
      found.push_back({page(c.params.x[0], c.params.y[0]), page(c.params.x[1], c.params.y[1])});
    }
    return found;
  }

  // The texts the screen received, in order. Plotted text goes to the screen character by
  // character (proportional text); a run of text requests with nothing between is one text.
  std::vector<PlacedText> texts() const {
    std::vector<PlacedText> found;
    bool inText = false;
    for (const RecordedCommand& c : devices.screen.commands) {
      if (c.opcode != kOpText) {
        inText = false;
        continue;
      }
      const std::string_view characters = c.params.text.view().substr(0, static_cast<std::size_t>(c.params.ix[0]));
      if (!inText) found.push_back({"", page(c.params.x[0], c.params.y[0])});
      found.back().text += characters;
      inText = true;
    }
    return found;
  }

  // The texts alone.
  std::vector<std::string> textStrings() const {
    std::vector<std::string> found;
    for (const PlacedText& t : texts()) found.push_back(t.text);
    return found;
  }

  // The lines joined into pieces: a line that starts where the one before it ended continues it.
  std::vector<std::vector<PageLine>> pieces() const {
    std::vector<std::vector<PageLine>> found;
    for (const PageLine& line : lines()) {
      if (found.empty() || !samePoint(found.back().back().to, line.from)) found.emplace_back();
      found.back().push_back(line);
    }
    return found;
  }

  // Clears the device parameter block, so that two command sequences compare from the same start.
  static void forgetParams() { deviceParams() = DeviceParams{}; }

  // What the screen receives for a call, from a cleared parameter block.
  template <class Call>
  std::vector<RecordedCommand> commandsOf(Call call) {
    devices.clear();
    forgetParams();
    call();
    return devices.screen.commands;
  }

  // The toolkit's pen position, page inches.
  static PagePoint toolkitPen() { return {graphicsState().penX, graphicsState().penY}; }

  RecordingDevices devices;
};

}  // namespace orva::testing_support
