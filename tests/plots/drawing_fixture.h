#pragma once
// Drawing tests of the sounding window: a sounding window of 800 x 640 pixels on Qt's offscreen
// platform (80 pixels to the page inch), recording devices on every path, the view switches and
// settings of a fresh program; what the screen received is read back in page inches
// (tests/plots/plot_trace.h).

#include "data/settings_common.h"
#include "tests/plots/plot_trace.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orva::testing_support {

class SoundingDrawingTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 640;

  void SetUp() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    window = std::make_unique<SoundingWindow>(kWidth, kHeight);
    showLayeredViews();
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
    devices.clear();
  }
  void TearDown() override {
    window.reset();
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }

  // The pair's frames laid out as the window lays them out, with their scales.
  static void layOut(ShownPair& pair) {
    SetDataFrames(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
    SetModelFrames(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames);
    for (PlotFrame& f : pair.dataFrames) SetPlotScales(f);
    for (PlotFrame& f : pair.modelFrames) SetPlotScales(f);
  }

  // Starts the plotting page in the sounding window and forgets what was drawn so far.
  void startPage() {
    WindowChoose(window->number());
    PlotPen(1.0f, 0.0f, kPenInitialise);
    devices.clear();
  }

  std::vector<TraceLine> lines() const { return traceLines(devices.screen); }
  std::vector<TraceText> texts() const { return traceTexts(devices.screen); }

  // The page point of a data point of a frame.
  static TracePoint pointOf(const PlotFrame& f, float x, float y) {
    return {f.XOrigin + DataToPaperX(x, f), f.YOrigin + DataToPaperY(y, f)};
  }

  RecordingDevices devices;
  std::unique_ptr<SoundingWindow> window;
};

}  // namespace orva::testing_support
