// The zoom of the model-suite window: the rectangle's centre on the 10 x 8 inch page (window units
// over 10000, not 9999) picks the data panel, the model panel or the contoured section; the panel
// zooms and its neighbour shares the zoomed abscissa (data) or depth axis (model); the label frames
// follow the data frames; nothing else changes.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "suite/suite_state.h"
#include "suite/suite_view.h"
#include "tests/support/log_frames.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"

#include <array>
#include <cstring>

namespace orva {
namespace {

// Frames equal word for word.
bool sameFrame(const PlotFrame& a, const PlotFrame& b) { return std::memcmp(&a, &b, sizeof(PlotFrame)) == 0; }

// The x axis words (origin, length per decade or division, start, step, count, lowest decade).
bool sameAxisX(const PlotFrame& a, const PlotFrame& b) {
  return a.XOrigin == b.XOrigin && a.XInchesPerUnit == b.XInchesPerUnit && a.XStart == b.XStart &&
         a.XStep == b.XStep && a.XDivisions == b.XDivisions && a.XDecadeOrMinor == b.XDecadeOrMinor &&
         a.XLogarithmic == b.XLogarithmic;
}
bool sameAxisY(const PlotFrame& a, const PlotFrame& b) {
  return a.YOrigin == b.YOrigin && a.YInchesPerUnit == b.YInchesPerUnit && a.YStart == b.YStart &&
         a.YStep == b.YStep && a.YDivisions == b.YDivisions && a.YDecadeOrMinor == b.YDecadeOrMinor &&
         a.YLogarithmic == b.YLogarithmic;
}

// A linear y axis from start by step over count divisions of the length.
void linearY(PlotFrame& f, float start, float step, int count, float length) {
  f.YLogarithmic = kFalse;
  f.YStart = start;
  f.YStep = step;
  f.YDivisions = count;
  f.YDecadeOrMinor = 1;
  f.YInchesPerUnit = length / static_cast<float>(count);
  SetPlotScales(f);
}

class SuiteZoom : public ::testing::Test {
 protected:
  void SetUp() override {
    settingsCommon() = SettingsCommon{};
    SuiteState& s = suiteState();
    s = SuiteState{};
    s.SuiteBase.DataType = kMarineTEMInlineE;
    s.SuiteBase.NumGraphs = 2;
    s.SuiteBase.PropsPerLayer = 1;
    // The layout of a two-panel suite: data panels left (4 in and 2 in high, 1e-4..1e-1 s), the
    // model plot right of x = 7 in (resistivity 1..1e4 over 2 in, depth 0..300 m).
    s.frames.data[0] = testing_support::logAxesFrame(1.25f, 3.25f, -4, 3, 5.0f, -2, 4, 4.0f);
    s.frames.data[1] = testing_support::logAxesFrame(1.25f, 1.25f, -4, 3, 5.0f, 0, 1, 2.0f);
    linearY(s.frames.data[1], 0.0f, 10.0f, 4, 2.0f);
    s.frames.model[0] = testing_support::logAxesFrame(7.0f, 1.25f, 0, 4, 1.2f, 0, 1, 6.0f);
    linearY(s.frames.model[0], 300.0f, -50.0f, 6, 6.0f);
    s.frames.model[1] = testing_support::logAxesFrame(8.5f, 1.25f, -2, 2, 1.2f, 0, 1, 6.0f);
    linearY(s.frames.model[1], 300.0f, -50.0f, 6, 6.0f);
    s.frames.contour = testing_support::logAxesFrame(1.25f, 1.25f, 0, 2, 5.0f, 0, 1, 6.0f);
    linearY(s.frames.contour, 0.0f, 2000.0f, 5, 6.0f);
    CopyPlotFrames(s.frames.label, s.frames.data, 2);
  }
  void TearDown() override {
    suiteState() = SuiteState{};
    settingsCommon() = SettingsCommon{};
  }
  // The frame as ZoomFrame makes it of the rectangle.
  static PlotFrame zoomed(PlotFrame f, int x1, int y1, int x2, int y2) {
    ZoomFrame(x1, y1, x2, y2, f);
    return f;
  }
  // The label frames as the data frames give them.
  static void expectLabelFramesFollow() {
    const SuiteState& s = suiteState();
    std::array<PlotFrame, 2> labels{};
    CopyPlotFrames(labels, s.frames.data, 2);
    EXPECT_TRUE(sameFrame(s.frames.label[0], labels[0]));
    EXPECT_TRUE(sameFrame(s.frames.label[1], labels[1]));
  }
};

TEST_F(SuiteZoom, ARectangleOverTheUpperPanelZoomsItAndGivesTheLowerItsAbscissa) {
  const SuiteState before = suiteState();
  // Page x 2..4 in, y 6.4..4.8 in: over data panel 1 (origin y 3.25 in).
  ZoomSuite(2000, 2000, 4000, 4000);
  const SuiteState& s = suiteState();
  const PlotFrame expected = zoomed(before.frames.data[0], 2000, 2000, 4000, 4000);
  EXPECT_TRUE(sameFrame(s.frames.data[0], expected));
  EXPECT_LT(s.frames.data[0].XDivisions, before.frames.data[0].XDivisions) << "fewer decades shown";
  EXPECT_FLOAT_EQ(s.frames.data[0].XDivisions * s.frames.data[0].XInchesPerUnit, 5.0f) << "as long as before";
  EXPECT_TRUE(sameAxisX(s.frames.data[1], s.frames.data[0]));
  EXPECT_TRUE(sameAxisY(s.frames.data[1], before.frames.data[1])) << "the lower panel's values stay";
  for (std::size_t k = 0; k < 2; ++k) EXPECT_TRUE(sameFrame(s.frames.model[k], before.frames.model[k]));
  EXPECT_TRUE(sameFrame(s.frames.contour, before.frames.contour));
  expectLabelFramesFollow();
}

TEST_F(SuiteZoom, ARectangleOverTheLowerPanelZoomsThatOne) {
  const SuiteState before = suiteState();
  // Page y 2.4..1.6 in: below data panel 1's origin.
  ZoomSuite(2500, 7000, 5000, 8000);
  const SuiteState& s = suiteState();
  EXPECT_TRUE(sameFrame(s.frames.data[1], zoomed(before.frames.data[1], 2500, 7000, 5000, 8000)));
  EXPECT_TRUE(sameAxisX(s.frames.data[0], s.frames.data[1]));
  EXPECT_TRUE(sameAxisY(s.frames.data[0], before.frames.data[0]));
  expectLabelFramesFollow();
}

TEST_F(SuiteZoom, ARectangleOverTheModelChangesOnlyTheModelFrames) {
  const SuiteState before = suiteState();
  // Page x 7.2..8.0 in, right of model frame 1's origin (7 in); one property per layer.
  ZoomSuite(7200, 3000, 8000, 6000);
  const SuiteState& s = suiteState();
  EXPECT_TRUE(sameFrame(s.frames.model[0], zoomed(before.frames.model[0], 7200, 3000, 8000, 6000)));
  EXPECT_TRUE(sameAxisY(s.frames.model[1], s.frames.model[0])) << "one depth axis";
  EXPECT_TRUE(sameAxisX(s.frames.model[1], before.frames.model[1]));
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_TRUE(sameFrame(s.frames.data[k], before.frames.data[k]));
    EXPECT_TRUE(sameFrame(s.frames.label[k], before.frames.label[k]));
  }
  // Right of model frame 2's origin (8.5 in) it is still frame 1 that zooms while the model has one panel.
  suiteState() = before;
  ZoomSuite(8700, 3000, 9500, 6000);
  EXPECT_TRUE(sameFrame(suiteState().frames.model[0], zoomed(before.frames.model[0], 8700, 3000, 9500, 6000)));
}

TEST_F(SuiteZoom, TheSecondModelPanelZoomsForAModelWithIpLayers) {
  suiteState().SuiteBase.PropsPerLayer = 2;
  suiteState().SuiteBase.ModelInt2 = 1;
  const SuiteState before = suiteState();
  ZoomSuite(8700, 3000, 9500, 6000);
  const SuiteState& s = suiteState();
  EXPECT_TRUE(sameFrame(s.frames.model[1], zoomed(before.frames.model[1], 8700, 3000, 9500, 6000)));
  EXPECT_TRUE(sameAxisY(s.frames.model[0], s.frames.model[1]));
  EXPECT_TRUE(sameAxisX(s.frames.model[0], before.frames.model[0]));
}

TEST_F(SuiteZoom, FrequencyContoursOfAMarineFemSuiteZoomTheSection) {
  SuiteState& s = suiteState();
  s.SuiteBase.DataType = kMarineFEMInlineE;
  s.family = SuiteFamily::MarineFem;
  settingsCommon().ISuiteType = 5;  // Frequency Contours
  const SuiteState before = s;
  ZoomSuite(2000, 2000, 4000, 4000);
  EXPECT_TRUE(sameFrame(s.frames.contour, zoomed(before.frames.contour, 2000, 2000, 4000, 4000)));
  for (std::size_t k = 0; k < 2; ++k) EXPECT_TRUE(sameFrame(s.frames.data[k], before.frames.data[k]));
  // A frequency graph of the same sounding zooms its data panel.
  s = before;
  settingsCommon().ISuiteType = 4;
  ZoomSuite(2000, 2000, 4000, 4000);
  EXPECT_TRUE(sameFrame(s.frames.contour, before.frames.contour));
  EXPECT_FALSE(sameFrame(s.frames.data[0], before.frames.data[0]));
}

TEST_F(SuiteZoom, WindowUnitsMapOntoThePageOver10000) {
  // Panel 1 moved to 3.2497 in: a rectangle centred at page y 3.25 (y units 5000 and 6875 over
  // 10000) lies above it; over 9999 the centre would be 3.24953 in, below it.
  SuiteState& s = suiteState();
  s.frames.data[0].YOrigin = 3.2497f;
  SetPlotScales(s.frames.data[0]);
  const SuiteState before = s;
  ZoomSuite(2000, 5000, 4000, 6875);
  EXPECT_TRUE(sameFrame(s.frames.data[0], zoomed(before.frames.data[0], 2000, 5000, 4000, 6875)));
  EXPECT_TRUE(sameAxisY(s.frames.data[1], before.frames.data[1]));
}

}  // namespace
}  // namespace orva
