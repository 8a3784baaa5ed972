// SoundingCursorReadout: the texts of status-bar parts 6 and 7 for a pointer over each panel.

#include "plots/cursor_readout.h"

#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"
#include "tests/support/log_frames.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orva {
namespace {

using testing_support::ShownPair;
using testing_support::TracePoint;

// A frame of logarithmic axes at the page origin given: x decades lowX.. lowX + xDecades, y
// decades lowY.. lowY + yDecades, half an inch each.
PlotFrame logFrame(float originX, float originY, int lowX, int xDecades, int lowY, int yDecades) {
  // The axis lengths follow from the decades, so four decades of x make a panel two inches wide.
  return testing_support::logAxesFrame(originX, originY, lowX, xDecades, 0.5f * static_cast<float>(xDecades), lowY,
                                       yDecades, 0.5f * static_cast<float>(yDecades));
}

// Fixture with a real window whose status bar receives the readout, and with frames placed by hand
// so that the panels and the gaps between them have known page positions.
class CursorReadoutTest : public testing_support::SoundingDrawingTest {
 protected:
  void SetUp() override {
    SoundingDrawingTest::SetUp();
    // The base fixture's window is given up first and replaced by one created with a status bar,
    // since the readout is checked through the bar's texts. The new window must be chosen before
    // WindowStatusParts, which takes no window number.
    window.reset();
    window = std::make_unique<testing_support::SoundingWindow>(kWidth, kHeight, kDefaultWindowFlags | kWindowStatusBar);
    WindowChoose(window->number());
    // Seven parts are needed because the readout writes to parts 6 and 7, the two wide ones at the
    // end.
    const std::array<int, 7> widths{100, 100, 100, 100, 100, 150, 150};
    WindowStatusParts(7, widths.data(), nullptr, 1);
  }

  static std::string part(int k) {
    return windowSlot(stateCommon().SoundingWindow).native->statusText(k);
  }

  // Data frame 1 over 1..1e4 and 1..1e10, data frame 2 above it, model frames 1 and 2 to the right.
  std::array<PlotFrame, 2> dataFrames{logFrame(1.0f, 1.0f, 0, 4, 0, 10), logFrame(1.0f, 7.0f, 0, 4, 0, 2)};
  // With half an inch per decade, data frame 1 covers x 1 to 3 and y 1 to 6 inches, and model
  // frame 1 covers x 4 to 5.5. That leaves a gap between x 3 and 4 which the blanking test points
  // into.
  std::array<PlotFrame, 2> modelFrames{logFrame(4.0f, 1.0f, 0, 3, 0, 3), logFrame(6.0f, 1.0f, -1, 2, 0, 3)};

  // Readout of the data point (x, y) of the frame.
  void readAt(const SoundingRecord& s, const PlotFrame& f, float x, float y) {
    // Goes from data value to page position, and the readout has to find the panel and convert
    // back. The expected texts therefore check the whole round trip, not just the formatting.
    const TracePoint at = pointOf(f, x, y);
    SoundingCursorReadout(at.x, at.y, s, dataFrames, modelFrames);
  }
};

// Each row sets the type, the abscissa choice and the two voltage switches, because together they
// decide which quantity and unit the first panel reports.
TEST_F(CursorReadoutTest, TheFirstDataPanelShowsTheQuantitiesOfTheType) {
  struct Row {
    const char* name;
    std::string_view type;
    float x, y;
    std::string partX, partY;
    bool voltages = false;
    bool rawDataPlot = false;
    int choice = 1;
  };
  // The overflow row needs 14 characters for 1000000000.000 but the field has ten, so it fills
  // with asterisks and the unit still follows.
  const std::vector<Row> rows = {
      // The spacing stays right-aligned in its eight columns.
      {"Schlumberger", kSchlumbergerArray, 12.345f, 105.6f, "   12.35m", "105.600 O-m"},
      {"coil data in their unit without parentheses", kHorizontalCoplanar, 1000.0f, 105.6f, "1000.0 Hz", "105.6 ppm"},
      {"a coil type over spacing shows resistivity", kVerticalCoaxial, 20.0f, 105.6f, "   20.00m", "105.600 O-m", false,
       false, 2},
      {"MT", kMagnetotelluricData, 2.5f, 33.3f, "2.5000 Hz", "33.300 O-m"},
      {"a value too wide is asterisks", kMagnetotelluricData, 10.0f, 1.0e9f, "10.0000 Hz", "********** O-m"},
      {"central loop TEM", kCentralLoopTEM, 1.25f, 40.0f, "1.25000 mS", "40.000 O-m"},
      {"central loop TEM as voltage", kCentralLoopTEM, 1.25f, 40.0f, "1.25000 mS", "40.0 nV/m2", false, true},
      {"marine TEM voltages", kMarineTEMInlineE, 2.5f, 40.0f, "2.50000 Sec", "40.0 nV", true},
      {"marine FEM resistivity", kMarineFEMInlineE, 1500.0f, 40.0f, "1500.0 m", "40.000 O-m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = testing_support::soundingOf(row.type, {{1.0f}}, {{1.0f}});
    // Every row gets this unit, but only the coil row over frequency shows it; the others must
    // take their unit from the type and the switches.
    s.DataUnit.assign("(ppm)");
    s.VoltCurrent = row.voltages ? kTrue : kFalse;
    s.SoundingMode = row.choice;
    // Assigned on every pass, so the voltage view of one row does not carry over into the next.
    stateCommon().RawDataPlot = row.rawDataPlot;
    readAt(s, dataFrames[0], row.x, row.y);
    EXPECT_EQ(part(kReadoutXPart), row.partX);
    EXPECT_EQ(part(kReadoutYPart), row.partY);
  }
}

TEST_F(CursorReadoutTest, ModelAndSecondDataPanelsShowTheirOwnQuantities) {
  SoundingRecord s = testing_support::soundingOf(kSchlumbergerArray, {{1.0f}}, {{1.0f}, {1.0f}});
  s.NumGraphs = 2;
  s.PropsPerLayer = 2;
  readAt(s, modelFrames[0], 250.0f, 12.0f);
  EXPECT_EQ(part(kReadoutXPart), "250.00 O-m");
  EXPECT_EQ(part(kReadoutYPart), "12.0 m");
  // The setting changes only the unit shown: the same depth reads 12.0 m before and 12.0 ft after,
  // with no conversion of the number.
  stateCommon().LDInFeet = true;
  readAt(s, modelFrames[1], 0.5f, 12.0f);
  EXPECT_EQ(part(kReadoutXPart), "0.50 ip") << "no anisotropic layers: the second property is IP";
  EXPECT_EQ(part(kReadoutYPart), "12.0 ft");
  // The second model property now reads in O-m instead of ip at the same pointer position, so the
  // label hangs on this field and not on the panel alone.
  s.ModelInt1 = 2;
  readAt(s, modelFrames[1], 0.5f, 12.0f);
  EXPECT_EQ(part(kReadoutXPart), "0.50 O-m");
  // The second data panel reads an IP value here, and a phase in degrees once the type is
  // magnetotelluric; its abscissa changes from metres to Hz with it.
  readAt(s, dataFrames[1], 30.0f, 15.0f);
  EXPECT_EQ(part(kReadoutXPart), "30.0 m");
  EXPECT_EQ(part(kReadoutYPart), "15.00 ip");
  s.DataType.assign(kMagnetotelluricData);
  readAt(s, dataFrames[1], 30.0f, 45.0f);
  EXPECT_EQ(part(kReadoutXPart), "30.0000 Hz");
  EXPECT_EQ(part(kReadoutYPart), "45.00 deg");
}

TEST_F(CursorReadoutTest, PanelsNotInUseAndTheGapsBetweenPanelsBlankBothParts) {
  SoundingRecord s = testing_support::soundingOf(kSchlumbergerArray, {{1.0f}}, {{1.0f}});
  // One graph and one property per layer put data frame 2 and model frame 2 out of use. Both
  // frames are still passed in, so the readout has to go by these counts and not by the geometry
  // alone.
  s.NumGraphs = 1;
  s.PropsPerLayer = 1;
  const std::array<TracePoint, 3> outside{
      TracePoint{3.5f, 2.0f},  // between data frame 1 and model frame 1
      pointOf(modelFrames[1], 0.5f, 12.0f),  // model frame 2 with one property per layer
      pointOf(dataFrames[1], 30.0f, 15.0f),  // data frame 2 with one data panel
  };
  for (const TracePoint& at : outside) {
    // Fills both parts from inside data frame 1 before each outside point. Without this, parts
    // left blank by the previous point would pass even if the readout wrote nothing.
    readAt(s, dataFrames[0], 10.0f, 10.0f);
    ASSERT_FALSE(part(kReadoutXPart).empty());
    SoundingCursorReadout(at.x, at.y, s, dataFrames, modelFrames);
    EXPECT_EQ(part(kReadoutXPart), "") << at.x << ", " << at.y;
    EXPECT_EQ(part(kReadoutYPart), "");
  }
}

TEST_F(CursorReadoutTest, TheGapOfALaidOutWindowIsBlank) {
  ShownPair pair(testing_support::schlumbergerSounding());
  layOut(pair);
  const PlotFrame& data = pair.dataFrames[0];
  const PlotFrame& model = pair.modelFrames[0];
  // Midway between the data panel's right edge, which is its origin plus divisions times inches
  // per division, and the model panel's left edge. Taking it from the frames keeps the test valid
  // when the layout changes.
  const float gapX = (data.XOrigin + data.XDivisions * data.XInchesPerUnit + model.XOrigin) / 2.0f;
  SoundingCursorReadout(gapX, data.YOrigin + 1.0f, pair.sounding, pair.dataFrames, pair.modelFrames);
  EXPECT_EQ(part(kReadoutXPart), "");
  EXPECT_EQ(part(kReadoutYPart), "");
  // A point inside the same laid-out panel must still be read, which shows that the blanks above
  // come from the gap and not from frames the readout cannot use.
  const TracePoint at = pointOf(data, 12.345f, 105.6f);
  SoundingCursorReadout(at.x, at.y, pair.sounding, pair.dataFrames, pair.modelFrames);
  EXPECT_EQ(part(kReadoutXPart), "   12.35m");
  EXPECT_EQ(part(kReadoutYPart), "105.600 O-m");
}

}  // namespace
}  // namespace orva
