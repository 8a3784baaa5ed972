// The system-response graph: its scale over one or two responses and on log axes, its titles and
// report title as drawn, and the marker lines, which are drawn only within the frame and vanish when
// drawn twice.

#include "plots/sysresp/system_graph.h"

#include "data/state_common.h"
#include "tests/plots/plot_trace.h"
#include "tests/plots/sysresp/system_response.h"
#include "tests/plots/windows/window_fixture.h"
#include "tests/support/recording_device.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing_support::findText;
using testing_support::putSystemResponse;
using testing_support::traceLines;
using testing_support::traceTexts;

// Checks the scaling, drawing and marker lines of a system response graph against one SoundingData
// and one PlotFrame held by the fixture. Scaling fills the frame and the drawing calls then read
// it, so a test has to scale before it draws. What was drawn is judged in two ways: by the texts
// and lines that recording devices collect, and by the pixels of the root window's canvas. axisEnd
// gives the upper end of a linear axis only, since a logarithmic axis carries a step of zero.
float axisEnd(float start, float step, int divisions) { return start + step * static_cast<float>(divisions); }

class SystemGraphTest : public testing_support::ProgramWindowsTest {
 protected:
  // The pen plotter and the library clip window are state that outlives a test, so both are put
  // back to their defaults; otherwise what an earlier test left there could alter the recorded
  // lines.
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
  }
  // The graph of the response drawn on the root window; the devices record it.
  void draw(std::string_view title) {
    // The root window must be the chosen one here, because image() reads that window's canvas.
    WindowChoose(kRootWindow);
    PlotPen(1.0f, 0.0f, kPenInitialise);
    DrawSystemAxes(data.TSYSTEM.values(), data.SYSTEM.values(), data.NumSystem, title, frame);
  }
  // Copies the pixels row by row, so that a picture taken earlier keeps its state while drawing
  // goes on and two pictures compare with ==.
  std::vector<int> image() const {
    const platform::Canvas& canvas = *windowCanvas(kRootWindow);
    std::vector<int> pixels;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
    }
    return pixels;
  }
  SoundingData data;
  PlotFrame frame;
};

TEST_F(SystemGraphTest, ResetThenAnotherCurveGivesOneScaleOverBoth) {
  const std::vector<float> t1 = {0.1f, 0.5f, 1.0f};
  const std::vector<float> v1 = {-20.0f, 5.0f, 1.0f};
  const std::vector<float> t2 = {0.2f, 3.0f, NAN};
  // The value 1e20 marks a missing sample: it must not stretch the vertical axis, yet its time of
  // 3 must still be covered by the time axis. The third sample has a NaN time.
  const std::vector<float> v2 = {40.0f, 1e20f, 2.0f};
  bool reset = true;
  // The flag works both ways: true starts a new range and the call clears it, so the next call
  // with the same flag widens the range instead of replacing it.
  ScaleSystemAxes(t1, v1, 3, reset, frame);
  EXPECT_FALSE(reset);
  EXPECT_GE(axisEnd(frame.XStart, frame.XStep, frame.XDivisions), 1.0f);
  ScaleSystemAxes(t2, v2, 3, reset, frame);
  EXPECT_LE(frame.XStart, 0.1f);
  EXPECT_GE(axisEnd(frame.XStart, frame.XStep, frame.XDivisions), 3.0f);
  EXPECT_LE(frame.YStart, -20.0f);
  EXPECT_GE(axisEnd(frame.YStart, frame.YStep, frame.YDivisions), 40.0f);
  EXPECT_LT(axisEnd(frame.YStart, frame.YStep, frame.YDivisions), 100.0f) << "the missing sample is left out";
  // XInchesPerUnit counts inches per division here, so the product is the axis length: 8 inches
  // across and 6 up, whatever number of divisions was chosen.
  EXPECT_FLOAT_EQ(frame.XInchesPerUnit * static_cast<float>(frame.XDivisions), 8.0f);
  EXPECT_FLOAT_EQ(frame.YInchesPerUnit * static_cast<float>(frame.YDivisions), 6.0f);
  EXPECT_FLOAT_EQ(frame.XOrigin, 1.25f);
  EXPECT_TRUE(isTrue(frame.AnnotateBottom) && isTrue(frame.AnnotateLeft) && !isTrue(frame.AnnotateRight));

  reset = true;
  // Two samples are passed, 40 and the missing one, so an axis start below zero could only come
  // from the -20 of the first curve.
  ScaleSystemAxes(t2, v2, 2, reset, frame);
  EXPECT_GE(frame.YStart, 0.0f) << "a reset forgets the first curve";
  const PlotFrame before = frame;
  reset = true;
  ScaleSystemAxes(t1, v1, 0, reset, frame);
  EXPECT_TRUE(reset) << "no samples: nothing happens";
  EXPECT_EQ(frame.YStart, before.YStart);
}

TEST_F(SystemGraphTest, ALogarithmicAxisGetsWholeDecadesWithStepZero) {
  frame.XLogarithmic = kTrue;
  const std::vector<float> t = {2e-3f, 3e-3f};
  const std::vector<float> v = {1.0f, 2.0f};
  bool reset = true;
  ScaleSystemAxes(t, v, 2, reset, frame);
  EXPECT_EQ(frame.XStep, 0.0f);
  EXPECT_GE(frame.XDivisions, 1);
  // Both times lie in the decade from 0.001 to 0.01, so the axis starts at exponent -3:
  // log10(0.002) is about -2.7, rounded down.
  EXPECT_EQ(frame.XDecadeOrMinor, -3);
  EXPECT_FLOAT_EQ(frame.XInchesPerUnit, 8.0f / static_cast<float>(frame.XDivisions));
}

TEST_F(SystemGraphTest, TitlesFollowTheMarineModeAndTheReportTitleIsCutBeforeItsBracket) {
  putSystemResponse(data, {0.1f, 0.2f, 0.4f, 0.8f}, {0.0f, 1.0f, 0.5f, 0.1f});
  ScaleSystemResponse(data, frame);
  struct Case {
    bool marine;
    const char* report;
    const char* timeTitle;
    const char* reportShown;
  };
  // The traced texts hold no blanks, hence "Survey7". The second title opens with its bracket, and
  // cutting there would leave nothing, so it is shown whole.
  for (const Case c : {Case{false, "Survey 7 [draft]", "Time(ms)", "Survey7"},
                       Case{true, "[All] lines", "Time(Sec)", "[All]lines"}}) {
    SCOPED_TRACE(c.report);
    stateCommon().MarineMode = c.marine;
    stateCommon().ReportTitle = c.report;
    testing_support::RecordingDevices devices;
    draw("RAMP.SYS   ");
    const std::vector<testing_support::TraceText> texts = traceTexts(devices.screen);
    // The heading ends the trace of the top label of the vertical axis, which it follows closely.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const testing_support::TraceText& t) {
      return t.text.ends_with("RAMP.SYS");
    }));
    EXPECT_NE(findText(texts, c.timeTitle), nullptr);
    EXPECT_NE(findText(texts, c.reportShown), nullptr);
    EXPECT_EQ(findText(texts, "Survey7[draft]"), nullptr);
    const testing_support::TraceText* vertical = findText(texts, "SystemResponse");
    ASSERT_NE(vertical, nullptr);
    EXPECT_FLOAT_EQ(vertical->angle, 90.0f);
    EXPECT_LT(vertical->at.x, frame.XOrigin);
    int curve = 0;
    // Four samples are joined by three segments, so at least three lines must be in pen 5.
    for (const testing_support::TraceLine& line : traceLines(devices.screen)) curve += line.pen == 5 ? 1 : 0;
    EXPECT_GE(curve, 3) << "the curve in cyan";
  }
}

TEST_F(SystemGraphTest, MarkersOutsideTheShownRangeAreNotDrawnAndDrawingThemTwiceRestoresTheImage) {
  putSystemResponse(data, {1, 2, 3, 4, 5}, {0, 4, 3, 2, 1});
  ScaleSystemResponse(data, frame);
  draw("picks");
  const std::vector<int> plain = image();
  struct Case {
    const char* name;
    int first;
    int last;
    float dc;
    std::size_t vertical;
    std::size_t horizontal;
  };
  // The response spans times 1 to 5 and values 0 to 4. Each pick inside it gives a vertical line
  // and the DC level a horizontal one, and the two are judged apart: a level of 1e6 drops only the
  // horizontal line, picks 0 and 9 only the vertical ones.
  for (const Case c : {Case{"all inside", 2, 3, 2.0f, 2, 1}, Case{"DC level above the range", 2, 3, 1e6f, 2, 0},
                       Case{"a pick outside 1..n", 0, 9, 2.0f, 0, 1}}) {
    SCOPED_TRACE(c.name);
    {
      // This recorded call must not reach the canvas: if it did, the next call would erase the
      // markers and the check for a changed image would fail.
      testing_support::RecordingDevices devices;
      DrawSystemPicks(c.first, c.last, c.dc, data, frame);
      std::size_t vertical = 0;
      std::size_t horizontal = 0;
      for (const testing_support::TraceLine& line : traceLines(devices.screen)) {
        if (line.length() < 0.01f) continue;  // the pen's move to the line's start
        EXPECT_EQ(line.pen, 13);
        vertical += line.vertical() ? 1 : 0;
        horizontal += line.horizontal() && !line.vertical() ? 1 : 0;
      }
      EXPECT_EQ(vertical, c.vertical);
      EXPECT_EQ(horizontal, c.horizontal);
    }
    DrawSystemPicks(c.first, c.last, c.dc, data, frame);
    // Without this check, a call that draws nothing at all would pass the comparison after the
    // second drawing.
    EXPECT_NE(image(), plain);
    DrawSystemPicks(c.first, c.last, c.dc, data, frame);
    EXPECT_EQ(image(), plain) << "exclusive-or: drawn twice is gone";
  }
  // The shown range becomes 1 to 1 + 2 * 0.5 = 2. The pick at time 2 sits on its edge and still
  // counts as inside.
  frame.XStart = 1.0f;
  frame.XStep = 0.5f;
  frame.XDivisions = 2;
  SetPlotScales(frame);
  testing_support::RecordingDevices devices;
  DrawSystemPicks(2, 5, 2.0f, data, frame);
  std::size_t vertical = 0;
  for (const testing_support::TraceLine& line : traceLines(devices.screen)) {
    vertical += line.vertical() && line.length() > 0.01f ? 1 : 0;
  }
  EXPECT_EQ(vertical, 1u) << "the last pick at time 5 lies beyond the shown 1..2";
}

}  // namespace
}  // namespace orva
