#pragma once
// Drawing tests of the suite window: the root window with a child window that stands for the
// suite window, recording devices on every path, and suites whose responses are made in code (no
// solver), scaled as the computation leaves them.

#include "base/no_value.h"
#include "data/state_common.h"
#include "suite/suite_plot.h"
#include "tests/plots/plot_trace.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/suite/suite_run_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/destination.h"
#include "util/abs_range.h"
#include "util/penplot/pen_plotter.h"

#include <functional>
#include <memory>
#include <vector>

namespace orva::testing_support {

class SuiteDrawing : public SuiteRuns {
 protected:
  void SetUp() override {
    SuiteRuns::SetUp();
    window = std::make_unique<SoundingWindow>(800, 640);
    stateCommon().SuiteWindow = window->number();
    stateCommon().SoundingWindow = 0;
    penPlotter() = PenPlotterState{};
  }
  void TearDown() override {
    stateCommon().SuiteWindow = -1;
    window.reset();
    SuiteRuns::TearDown();
  }

  // A suite of the base sounding whose member m has at point i the value value(i, m) in every
  // component; the first `computed` members (all when 0) have a response, the others none.
  SuiteState& madeSuite(const SoundingRecord& base, int kind, const std::vector<float>& values,
                        const std::function<float(int, int)>& value, int computed = 0) {
    SuiteState& suite = setUp(base, kind, values);
    const int members = static_cast<int>(values.size());
    suite.NSuitePoints = base.NumPoints;
    suite.NSuiteComps = base.NumComponents;
    suite.computedMembers = computed > 0 ? computed : members;
    suite.generation = 1;
    suite.SuiteResponse.assign(static_cast<std::size_t>(suite.NSuitePoints * suite.NSuiteComps * members),
                               kMissingValue);
    for (int m = 1; m <= suite.computedMembers; ++m) {
      for (int c = 1; c <= suite.NSuiteComps; ++c) {
        for (int i = 1; i <= suite.NSuitePoints; ++i) {
          suite.response(i, c, m) = value(i, m);
          AbsRange(std::span<const float>(&suite.response(i, c, m), 1), 1, suite.ranges.dataLow[0],
                   suite.ranges.dataHigh[0]);
        }
      }
    }
    suite.ranges.dataLow[1] = suite.ranges.dataLow[0];
    suite.ranges.dataHigh[1] = suite.ranges.dataHigh[0];
    suite.ranges.propertyLow = {1.0f, 1.0f};
    suite.ranges.propertyHigh = {1000.0f, 1000.0f};
    suite.ranges.depthLow = 10.0f;
    suite.ranges.depthHigh = 200.0f;
    ScaleSuiteFrames();
    return suite;
  }

  // Redraws the suite window with the recording devices cleared first.
  void draw() {
    WindowChoose(window->number());
    devices.clear();
    PlotSuite(open, openTwin);
  }

  std::vector<TraceLine> lines() const { return traceLines(devices.screen); }
  std::vector<TraceText> texts() const { return traceTexts(devices.screen); }

  SoundingRecord open;
  SmoothTwin openTwin;
  RecordingDevices devices;
  std::unique_ptr<SoundingWindow> window;
};

}  // namespace orva::testing_support
