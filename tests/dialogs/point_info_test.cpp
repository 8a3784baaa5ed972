// PointInfo's line for every layout against golden strings, the sweep of a time-domain point, and
// PickPoint's choice on a plotted frame: the nearest point within 0.1 inch, ties to the lower
// component and point, the abscissa column of the data type (a marine TEM offset series' offsets),
// no-values passed over.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/ems_depth_root.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/dataentry/point_info.h"
#include "dialogs/dataentry/point_pick.h"
#include "util/penplot/frame_transforms.h"

#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

// A sounding of the type: rows of abscissae then values, masks as given.
SoundingRecord infoSounding(std::string_view type, const std::vector<std::vector<float>>& rows, int abscissae,
                            int components, const std::vector<std::vector<bool>>& masks = {}) {
  // Each row lists its abscissae first and its components after them. With 3 abscissae and 2
  // components, {110, 50, 1, 3, 2} puts 110, 50, 1 in TIME(1, 1..3) and 3, 2 in VOLTS(1, 1..2). A
  // row must hold abscissae + components numbers.
  SoundingRecord s;
  s.DataType.assign(type);
  s.NumPoints = static_cast<int>(rows.size());
  s.NumComponents = components;
  s.NumAbscissae = abscissae;
  s.NumSweeps = 1;
  s.PropsPerLayer = 1;
  int status = 0;
  // The arrays must be allocated before the loops below write into them.
  AllocDataArrays(s, abscissae, components, status);
  EXPECT_EQ(status, 0);
  // The sounding's arrays count from 1 and the vectors from 0, hence the - 1 in each vector index.
  for (int i = 1; i <= s.NumPoints; ++i) {
    const auto& row = rows[static_cast<std::size_t>(i - 1)];
    for (int c = 1; c <= abscissae; ++c) s.TIME(i, c) = row[static_cast<std::size_t>(c - 1)];
    for (int c = 1; c <= components; ++c) {
      s.VOLTS(i, c) = row[static_cast<std::size_t>(abscissae + c - 1)];
      if (!masks.empty()) s.LMASK(i, c) = toLogical(masks[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c - 1)]);
    }
  }
  // NSET holds the number of the last point of each sweep; the single sweep here ends at the last
  // point.
  s.NSET(1) = s.NumPoints;
  return s;
}

class PointInfoTest : public ::testing::Test {
 protected:
  // The state is shared by the whole program. A RawDataPlot left over from another test would
  // change the time-domain lines, so it is reset on both sides of each test.
  void SetUp() override { stateCommon() = StateCommon{}; }
  void TearDown() override { stateCommon() = StateCommon{}; }
};

TEST_F(PointInfoTest, EveryLayoutWritesItsGoldenLine) {
  struct Case {
    std::string name;
    SoundingRecord sounding;
    int point;
    int component;
    std::string line;
  };
  // Only the quadrature of the second row is masked, so the two lines for point 2 must differ in
  // their mask as well as in their value.
  SoundingRecord hcp = infoSounding(kHorizontalCoplanar, {{110, 50, 1, 3, 2}, {880, 50, 1, -12.3f, 4.5f}}, 3, 2,
                                    {{false, false}, {false, true}});
  SoundingRecord meter = infoSounding(kEmConductivityData, {{10000, 1.48f, 1, 45.7f, 17.3f}}, 3, 2);
  SoundingRecord schlumbergerIp = infoSounding(kSchlumbergerArray, {{10, 2, 120.5f, 3.25f}}, 2, 2, {{true, false}});
  // Two properties per layer make the line show the second component as IP. infoSounding sets 1,
  // so this has to follow it. The masks differ to show that Rho-A and IP each report their own.
  schlumbergerIp.PropsPerLayer = 2;
  // Without the second abscissa column there is no MN to show, and the line leaves that part out.
  SoundingRecord schlumbergerIpOneColumn = infoSounding(kSchlumbergerArray, {{10, 120.5f, 3.25f}}, 1, 2, {{true, false}});
  schlumbergerIpOneColumn.PropsPerLayer = 2;
  SoundingRecord schlumberger = infoSounding(kSchlumbergerArray, {{10, 2, 120.5f}}, 2, 1, {{true}});
  SoundingRecord wennerIp = infoSounding(kWennerArray, {{2, 150, 5}}, 1, 2);
  wennerIp.PropsPerLayer = 2;
  // The value 1e-11 prints as 0.00 in two decimals, and the second abscissa, 500, does not appear
  // in the line.
  SoundingRecord marineFem = infoSounding(kMarineFEMInlineE, {{1000, 500, 1e-11f, 30}}, 2, 2);
  // The expected lines are compared character by character, so the padding counts. A spacing of
  // 2e6 needs nine characters, 2000000.0, in a field of seven and is written as seven asterisks; a
  // point number past NumPoints gives an empty line.
  const std::vector<Case> cases = {
      {"in-phase", hcp, 2, 1, "Point:    2 Freq:     880.0 Spacing:    50.0 Height:     1.0 In-Phase:  -12.3 Masked: F"},
      {"quadrature", hcp, 2, 2, "Point:    2 Freq:     880.0 Spacing:    50.0 Height:     1.0 Quad:    4.5 Masked: T"},
      {"HMD", meter, 1, 1, "Point:    1 Freq:   10000.0 Spacing:     1.5 Height:     1.0 HMD:   45.7 Masked: F"},
      {"VMD", meter, 1, 2, "Point:    1 Freq:   10000.0 Spacing:     1.5 Height:     1.0 VMD:   17.3 Masked: F"},
      {"Schlumberger with IP and MN", schlumbergerIp, 1, 1,
       "Point:    1 AB/2:    10.0 MN:     2.0 Rho-A:   120.50 Masked: T IP:     3.25 Masked: F"},
      {"Schlumberger with IP, one abscissa column", schlumbergerIpOneColumn, 1, 1,
       "Point:    1 AB/2:    10.0 Rho-A:   120.50 Masked: T IP:     3.25 Masked: F"},
      {"Schlumberger", schlumberger, 1, 1, "Point:    1 AB/2:    10.0 MN:     2.0 Rho-A:   120.50 Masked: T"},
      {"MT", infoSounding(kMagnetotelluricData, {{50, 12.5f, 45}}, 1, 2), 1, 2,
       "Point:    1 Frequency:    50.0 Rho-A:    12.50 Masked: F Phase:    45.00 Masked: F"},
      {"circular loop", infoSounding(kCircularLoopHz, {{50, 12.5f, -45}}, 1, 2), 1, 1,
       "Point:    1 Frequency:    50.0 Hz Amplitude:    12.50 Masked: F Phase:   -45.00 Masked: F"},
      {"marine TEM", infoSounding(kMarineTEMInlineE, {{0.5f, 2.25f}}, 1, 1), 1, 1,
       "Point:    1 Time:     0.500 Rho-A:     2.25 Masked: F"},
      {"marine FEM", marineFem, 1, 1, "Point:    1 Range:  1000.000 Rho-A:     0.00 IP:    30.00 Masked: F"},
      {"Wenner", infoSounding(kWennerArray, {{2, 150}}, 1, 1), 1, 1, "Point:    1 Spacing:     2.0 Rho-A:   150.00 Masked: F"},
      {"Wenner with IP", wennerIp, 1, 1, "Point:    1 Spacing:     2.0 Rho-A:   150.00 Masked: F IP:     5.00 Masked: F"},
      {"a value too wide for its field", infoSounding(kWennerArray, {{2e6f, 150}}, 1, 1), 1, 1,
       "Point:    1 Spacing: ******* Rho-A:   150.00 Masked: F"},
      {"a point beyond the sounding", infoSounding(kWennerArray, {{2, 150}}, 1, 1), 2, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = c.sounding;
    EXPECT_EQ(pointInfoText(c.point, c.component, s), c.line);
  }
}

TEST_F(PointInfoTest, TimeDomainLinesShowTheSweepAndTheApparentResistivityOutsideTheVoltageView) {
  SoundingRecord s = infoSounding(kCentralLoopTEM, {{0.001f, 9e5f}, {0.002f, 4e5f}, {0.01f, 1234.5f}, {0.02f, 600}, {0.05f, 90}},
                                  1, 1);
  s.NumSweeps = 2;
  // Room for a second sweep has to be made before its end is set. Sweep 1 is then points 1 to 2
  // and sweep 2 points 3 to 4; point 5 belongs to neither.
  s.NSET.allocate(2);
  s.NSET(1) = 2;
  s.NSET(2) = 4;
  s.LoopSizeX = 100.0f;
  // In the voltage view the line goes straight from the value to the sweep; with the flag off,
  // Rho-A is put between them.
  stateCommon().RawDataPlot = true;
  EXPECT_EQ(pointInfoText(3, 1, s), "Point:    3 Time:  0.0100000 nV/m**2:      1234.50 Sweep:    2 Masked: F");
  EXPECT_EQ(pointInfoText(5, 1, s), "Point:    5 Time:  0.0500000 nV/m**2:        90.00 Sweep:    0 Masked: F")
      << "beyond the last sweep: 0, never an earlier call's";
  stateCommon().RawDataPlot = false;
  const std::string line = pointInfoText(3, 1, s);
  // 88 is 50 characters up to the voltage, 8 for the label, 8 for the resistivity and 22 for the
  // tail. The resistivity itself, characters 58 to 65, is not compared.
  ASSERT_EQ(line.size(), 88u);
  EXPECT_EQ(line.substr(0, 50), "Point:    3 Time:  0.0100000 nV/m**2:      1234.50");
  EXPECT_EQ(line.substr(50, 8), " Rho-A: ");
  EXPECT_EQ(line.substr(66), " Sweep:    2 Masked: F");

  SoundingRecord field = infoSounding(kVerticalHFieldTEM, {{0.001f, 1.23457e-4f}}, 1, 1, {{true}});
  // Set again because the check above turned it off. This type's line is in nT and carries no
  // sweep.
  stateCommon().RawDataPlot = true;
  EXPECT_EQ(pointInfoText(1, 1, field), "Point:    1 Time:      0.001 nT:  0.000123457 Masked: T");
}

// A frame one decade an inch on both axes from 1, origin at (1, 1) on the page.
PlotFrame logFrame() {
  // The scale starts at 1, so a value of 10 lies one inch from the origin, at page inch 2, and 100
  // at page inch 3.
  PlotFrame f;
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = 1.0f;
  f.YInchesPerUnit = 1.0f;
  f.XLogarithmic = kTrue;
  f.XScale = 1.0f;
  f.YLogarithmic = kTrue;
  f.YScale = 1.0f;
  return f;
}

// The pointer in window units at page inches (x, y).
int unitsX(double x) { return static_cast<int>(std::lround(x * 1000.0)); }
// Window units grow downwards while page inches grow upwards. Page point (2, 2) becomes (2000,
// 7500), and a tenth of an inch is 100 units across but 125 up.
int unitsY(double y) { return static_cast<int>(std::lround(10000.0 - y * 1250.0)); }

TEST_F(PointInfoTest, PickPointFindsTheNearestPlottedPointWithinATenthOfAnInch) {
  const PlotFrame f = logFrame();
  // On the page, point 1 has both components at (2, 3), point 2 has them at (3, 2) and (3, 4), and
  // point 3 has only its second, at (4, 2).
  SoundingRecord s = infoSounding(kMagnetotelluricData, {{10, 100, 100}, {100, 10, 1000}, {1000, kMissingValue, 10}}, 1, 2);
  // DataToPaperX and DataToPaperY measure from the frame's origin, so the origin is added to get
  // page inches.
  const auto at = [&](float x, float y) {
    return std::pair{static_cast<double>(f.XOrigin + DataToPaperX(x, f)), static_cast<double>(f.YOrigin + DataToPaperY(y, f))};
  };
  struct Case {
    std::string name;
    double x;
    double y;
    int point;
    int component;
  };
  const auto [x1, y1] = at(10, 100);
  const auto [x2, y2] = at(100, 10);
  const auto [x3, y3] = at(1000, 10);
  // A shift of 0.05 on both axes is 0.07 inch away and still picks; 0.11 does not. The last
  // pointer stands at 1e20, 20 inches above the origin over point 3, far from that point's valid
  // component.
  const std::vector<Case> cases = {
      {"on a point that both components share: the lower component", x1, y1, 1, 1},
      {"near the second point", x2 + 0.05, y2 - 0.05, 2, 1},
      {"the second component's point", x3, y3, 3, 2},
      {"0.11 inch from every point", x2, y2 + 0.11, 0, 0},
      {"the missing first component of point 3 is never picked", x3, f.YOrigin + DataToPaperY(1e20f, f), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 shows that a miss writes 0 to both results and does not just leave them
    // alone.
    int point = -1;
    int component = -1;
    PickPoint(unitsX(c.x), unitsY(c.y), s, f, point, component);
    EXPECT_EQ(point, c.point);
    EXPECT_EQ(component, c.component);
  }
  // With no points there is nothing to pick, even where point 1 of the other sounding lay.
  SoundingRecord empty = infoSounding(kMagnetotelluricData, {}, 1, 2);
  int point = -1;
  int component = -1;
  PickPoint(unitsX(x1), unitsY(y1), empty, f, point, component);
  EXPECT_EQ(point, 0);
  EXPECT_EQ(component, 0);
}

TEST_F(PointInfoTest, PickPointUsesTheDataTypesAbscissa) {
  const PlotFrame f = logFrame();
  // A frequency-EM sounding plotted against height (selector 3), and the same with selector 5.
  SoundingRecord heights = infoSounding(kHorizontalCoplanar, {{1000, 10, 2, 5, 5}, {1000, 10, 20, 50, 50}}, 3, 2);
  // Selector 3 takes the third abscissa, the heights 2 and 20. Both rows share frequency and
  // spacing, so only the height can tell the points apart along the axis.
  heights.SoundingMode = 3;
  const double x = f.XOrigin + DataToPaperX(20, f);
  const double y = f.YOrigin + DataToPaperY(50, f);
  int point = 0;
  int component = 0;
  PickPoint(unitsX(x), unitsY(y), heights, f, point, component);
  EXPECT_EQ(point, 2);
  heights.SoundingMode = 5;
  // Now both points lie at frequency 1000, page inch 4, while the pointer is still at height 20,
  // page inch 2.3. The 2 left in point by the call before must be replaced by 0.
  PickPoint(unitsX(x), unitsY(y), heights, f, point, component);
  EXPECT_EQ(point, 0) << "selector 5 plots against frequency";
  // A conductivity meter: the components at their dipoles' effective depths.
  SoundingRecord meter = infoSounding(kEmConductivityData, {{10000, 4, 1, 20, 30}}, 3, 2);
  // The horizontal dipole is component 1 and the vertical one component 2. Their values 20 and 30
  // are 0.18 inch apart on the log axis, beyond the picking distance, so each pointer can reach
  // just one of them.
  for (const auto& [c, orientation] : {std::pair{1, 'H'}, std::pair{2, 'V'}}) {
    const double dx = f.XOrigin + DataToPaperX(EmsDepthRoot(4, 1, orientation), f);
    const double dy = f.YOrigin + DataToPaperY(c == 1 ? 20.0f : 30.0f, f);
    PickPoint(unitsX(dx), unitsY(dy), meter, f, point, component);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(component, c);
  }
  // Marine TEM offset series (abscissa choice 2) of every type: their points at their offsets.
  for (const std::string_view type : {kMarineTEMInlineE, kMarineTEMCrosslineH, kMarineTEMEHData}) {
    SCOPED_TRACE(type);
    // The time is 1 in both rows and the offsets are 300 and 600, 0.3 inch apart. Picking by time
    // would put both points at page inch 1, far from the pointer at 3.8. The equal components make
    // a tie, which goes to component 1.
    SoundingRecord offsets = infoSounding(type, {{1, 300, 50, 50}, {1, 600, 20, 20}}, 2, 2);
    offsets.SoundingMode = 2;
    PickPoint(unitsX(f.XOrigin + DataToPaperX(600, f)), unitsY(f.YOrigin + DataToPaperY(20, f)), offsets, f, point,
              component);
    EXPECT_EQ(point, 2);
    EXPECT_EQ(component, 1);
  }
}

}  // namespace
}  // namespace orva
