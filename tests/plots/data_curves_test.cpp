// A sounding's data in its data frames: the symbol of each point by type, mask and sign, the pens
// by component, sweep and segment, error bars, data drawn as lines, the land TEM passes and the
// equivalence curves.

#include "plots/data_curves.h"

#include "data/ems_depth_root.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::Columns;
using testing_support::ShownPair;
using testing_support::soundingOf;
using testing_support::symbolAt;
using testing_support::symbolPen;
using testing_support::TraceLine;
using testing_support::TracePoint;
using testing_support::TraceSymbol;

// Four abscissae one decade apart, so on a logarithmic axis the points stand a full decade from
// each other. Data columns paired with them need four values, one per point.
const std::vector<float> kSpacings = {1.0f, 10.0f, 100.0f, 1000.0f};

// Checks the plot of a sounding's data by what reached the recording screen. A test builds a pair
// with pairOf, changes the sounding or the view switches, draws, and then looks in the recorded
// lines at the page point where a symbol, bar or curve is expected. That point is worked out from
// the same frames the drawing used, so the frames must not be laid out again between drawing and
// looking.
class DataCurves : public testing_support::SoundingDrawingTest {
 protected:
  // Lays out the pair's frames and draws its data curves into them; the lines drawn.
  std::vector<TraceLine> draw(ShownPair& pair, int equivalenceCurve = 0, bool colour = false) {
    // Frames and scales are derived from the sounding here, so changes to the record or to the
    // view switches have to come before this call. Frame values set by hand would be overwritten;
    // tests that set them use drawInFrames.
    layOut(pair);
    return drawInFrames(pair, equivalenceCurve, colour);
  }
  // The same into the frames as they are.
  std::vector<TraceLine> drawInFrames(ShownPair& pair, int equivalenceCurve = 0, bool colour = false) {
    // Forgets the earlier recording, so the lines returned belong to this drawing alone, even when
    // a test draws several times.
    startPage();
    // Starts at a value other than 0, so the check below also fails when the call leaves the
    // status unwritten.
    int status = -1;
    PlotDataCurves(pair.dataFrames, pair.sounding, pair.twin, equivalenceCurve, status, true, false, colour, false);
    EXPECT_EQ(status, 0);
    return lines();
  }

  // The page point of point p (1-based) of component k in frame f.
  static TracePoint dataPoint(const ShownPair& pair, int f, int p, int k, int column = 1) {
    // The abscissa and ordinate are taken as stored, with frame, point and component counted from
    // 1. Where the plot shows converted values, such as depths of investigation or apparent
    // resistivities, this finds nothing useful and the test calls pointOf with the converted value
    // instead.
    const SoundingRecord& s = pair.sounding;
    return pointOf(pair.dataFrames[static_cast<std::size_t>(f - 1)], s.TIME(p, column), s.VOLTS(p, k));
  }
};

// A sounding of the type with these abscissae and data, its panel count and no uncertainties.
ShownPair pairOf(std::string_view type, const Columns& abscissae, const Columns& data, int panels = 1) {
  SoundingRecord s = soundingOf(type, abscissae, data);
  s.NumGraphs = panels;
  // A row per point and a column per component in both arrays, so a test can set the error or mask
  // of a single element afterwards.
  s.UVOLTS.allocate(s.NumPoints, s.NumComponents);
  s.LMASK.allocate(s.NumPoints, s.NumComponents, 1, kFalse);
  return ShownPair(std::move(s));
}

TEST_F(DataCurves, EachPointGetsTheSymbolOfItsTypeMaskSignAndComponent) {
  {
    SCOPED_TRACE("Schlumberger: box, a negative value a diamond, a masked point a diagonal cross");
    ShownPair pair = pairOf(kSchlumbergerArray, {kSpacings}, {{10.0f, 20.0f, -40.0f, 80.0f}});
    // The masked value is positive and the negative one is unmasked, so the cross can come from
    // the mask alone and the diamond from the sign alone.
    pair.sounding.LMASK(4, 1) = kTrue;
    const std::vector<TraceLine> drawn = draw(pair);
    EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, 1, 1)), TraceSymbol::Box);
    EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, 2, 1)), TraceSymbol::Box);
    EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, 3, 1)), TraceSymbol::Diamond);
    EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, 4, 1)), TraceSymbol::Cross);
    EXPECT_EQ(pair.dataFrames[0].SymbolStyle, 0) << "the style word ends as 0";
  }
  {
    SCOPED_TRACE("frequency EM: in-phase boxes, quadrature pluses in one panel");
    // The two components share their abscissae and the panel; their values differ at each point
    // (10 and 5, 20 and 6), which keeps the two symbols at separate heights.
    ShownPair pair = pairOf(kHorizontalCoplanar, {kSpacings}, {{10.0f, 20.0f, 30.0f, 40.0f}, {5.0f, 6.0f, 7.0f, 8.0f}});
    const std::vector<TraceLine> drawn = draw(pair);
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, p, 1)), TraceSymbol::Box);
      EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, p, 2)), TraceSymbol::Plus);
    }
  }
  {
    SCOPED_TRACE("EM conductivity, vertical dipoles only: pluses at the depths of investigation");
    // The first abscissa column is 0 throughout. The depths below are computed from the second
    // column, 10, 20 and 40, so dataPoint, which reads the first by default, would not find these
    // points.
    ShownPair pair = pairOf(kEmConductivityData, {{0, 0, 0}, {10.0f, 20.0f, 40.0f}, {1.0f, 1.0f, 1.0f}},
                            {{30.0f, 20.0f, 10.0f}, {35.0f, 25.0f, 15.0f}});
    pair.sounding.SoundingMode = 3;
    const std::vector<TraceLine> drawn = draw(pair);
    const PlotFrame& f = pair.dataFrames[0];
    for (int p = 1; p <= 3; ++p) {
      const float depth = EmsDepthRoot(pair.sounding.TIME(p, 2), 1.0f, 'V');
      EXPECT_EQ(symbolAt(drawn, pointOf(f, depth, pair.sounding.VOLTS(p, 2))), TraceSymbol::Plus);
      // Component 1 belongs to the horizontal dipoles, which mode 3 leaves out: nothing may stand
      // at its value and the depth for 'H'.
      const float horizontal = EmsDepthRoot(pair.sounding.TIME(p, 2), 1.0f, 'H');
      EXPECT_EQ(symbolAt(drawn, pointOf(f, horizontal, pair.sounding.VOLTS(p, 1))), TraceSymbol::None);
    }
  }
  {
    SCOPED_TRACE("the MT importers' pairs: xy boxes, yx diamonds, invariant pluses, odd components above");
    Columns data;
    // Component k is flat at 10k, from 10 to 60, so the height of a symbol tells which component
    // it belongs to.
    for (int k = 1; k <= 6; ++k) data.push_back(std::vector<float>(4, 10.0f * static_cast<float>(k)));
    ShownPair pair = pairOf(kMTDataXyYxInvariant, {kSpacings}, data, 2);
    layOut(pair);  // the importers' own frames: the second a copy of the first
    pair.dataFrames[1] = pair.dataFrames[0];
    // Not draw, which would lay the frames out again and undo the copy.
    const std::vector<TraceLine> drawn = drawInFrames(pair);
    const TraceSymbol expected[] = {TraceSymbol::Box, TraceSymbol::Diamond, TraceSymbol::Plus};
    for (int k = 1; k <= 6; ++k) {
      // The frame 2 - k % 2 is 1 for odd and 2 for even components. The index (k - 1) / 2 pairs
      // them: 1 and 2 give 0, a box; 3 and 4 give 1, a diamond; 5 and 6 give 2, a plus.
      EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 2 - k % 2, 2, k)), expected[(k - 1) / 2]) << "component " << k;
    }
  }
}

// Points at 1, 10 and 100 on a logarithmic axis: the axis runs over the decades 0 to 3, then, as
// View Properties may set it, 0 to 2, so that the first and then also the last point lie on an end
// of the axis: each is drawn, on the spacings, times and frequencies that run to the right and on
// the magnetotelluric frequencies that run to the left from the axis origin.
TEST_F(DataCurves, APointOnEitherEndOfTheAxisIsDrawnOnEveryKindOfAxis) {
  struct Row {
    const char* axis;
    bool reversed;
    ShownPair pair;
  };
  // These are decades 0, 1 and 2: the first lies on the axis origin in both passes, the last on
  // the far end once the axis is cut to two decades.
  const std::vector<float> ends = {1.0f, 10.0f, 100.0f};
  SoundingRecord tem = testing_support::landTemSounding(kCentralLoopTEM, {{50.0f, 20.0f, 5.0f}});
  // Replaces the times that came with the sounding, so the TEM row has the same points on the axis
  // ends as the other rows.
  tem.TIME.allocate(3, 1);
  for (int p = 1; p <= 3; ++p) tem.TIME(p, 1) = ends[static_cast<std::size_t>(p - 1)];
  tem.NumGraphs = 1;
  tem.UVOLTS.allocate(3, 1);
  tem.LMASK.allocate(3, 1, 1, kFalse);
  Row rows[] = {
      {"spacings", false, pairOf(kSchlumbergerArray, {ends}, {{10.0f, 20.0f, 40.0f}})},
      {"times (voltages as stored)", false, ShownPair(std::move(tem))},
      {"frequencies of a coil pair", false, pairOf(kHorizontalCoplanar, {ends}, {{10.0f, 20.0f, 30.0f}, {5.0f, 6.0f, 7.0f}})},
      {"magnetotelluric frequencies, leftwards", true,
       pairOf(kMagnetotelluricData, {ends}, {{10.0f, 20.0f, 40.0f}, {45.0f, 45.0f, 45.0f}}, 2)},
  };
  stateCommon().RawDataPlot = true;  // the land TEM points as stored, so they sit where dataPoint puts them
  for (Row& row : rows) {
    for (const int decades : {3, 2}) {
      SCOPED_TRACE(std::string(row.axis) + ", decades 0 to " + std::to_string(decades));
      ShownPair& pair = row.pair;
      // Laying out anew in each pass brings the axis back to three decades, so the scaling below
      // does not build on the pass before.
      layOut(pair);
      PlotFrame& f = pair.dataFrames[0];
      // The rescaling below assumes a logarithmic axis from decade 0 over three divisions; a
      // layout that differs stops the test here instead of giving misleading symbol failures.
      ASSERT_EQ(isTrue(f.XLogarithmic), true);
      ASSERT_EQ(f.XDecadeOrMinor, 0);
      ASSERT_EQ(f.XDivisions, 3);
      ASSERT_EQ(f.XInchesPerUnit < 0.0f, row.reversed);
      // Keeps the axis as long as it was: for two decades the inches per decade grow by 3/2, so 2
      // in over three decades become 3 in over two, 6 in both times. The factor is positive, so a
      // leftward axis stays leftward.
      f.XInchesPerUnit *= 3.0f / static_cast<float>(decades);
      f.XDivisions = decades;
      // The scales depend on the values just changed, and drawing and dataPoint both read them, so
      // they are set again before either.
      SetPlotScales(f);
      const std::vector<TraceLine> drawn = drawInFrames(pair);
      for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, p, 1)), TraceSymbol::Box) << "point " << p;
      }
    }
  }
}

TEST_F(DataCurves, PensFollowComponentsSweepsAndSchlumbergerSegments) {
  const std::array<int, 6> pens = settingsCommon().KCALC;
  {
    SCOPED_TRACE("three components in one panel, colour by component");
    // Each component is flat and the three are well apart (10, 30, 90), so the pen read at a point
    // is that of the component meant.
    ShownPair pair = pairOf(kWennerArray, {kSpacings}, {{10, 10, 10, 10}, {30, 30, 30, 30}, {90, 90, 90, 90}});
    const std::vector<TraceLine> drawn = draw(pair, 0, true);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(symbolPen(drawn, dataPoint(pair, 1, 2, k)), pens[static_cast<std::size_t>(k - 1)]);
  }
  {
    SCOPED_TRACE("two sweeps: the points of each in its own pen");
    ShownPair pair = pairOf(kWennerArray, {kSpacings}, {{10, 20, 30, 40}});
    pair.sounding.NumSweeps = 2;
    pair.sounding.NSET.allocate(2);
    // NSET holds the number of the last point of each sweep: 2 and 4 make sweeps of points 1 to 2
    // and 3 to 4. The checks below take points 2 and 3, on either side of the change.
    pair.sounding.NSET(1) = 2;
    pair.sounding.NSET(2) = 4;
    const std::vector<TraceLine> drawn = draw(pair, 0, true);
    EXPECT_EQ(symbolPen(drawn, dataPoint(pair, 1, 2, 1)), pens[0]);
    EXPECT_EQ(symbolPen(drawn, dataPoint(pair, 1, 3, 1)), pens[1]);
  }
  {
    SCOPED_TRACE("Schlumberger segments: KCALC(1) + m after segment m, without colour by component");
    ShownPair pair = pairOf(kSchlumbergerArray, {kSpacings}, {{10, 20, 30, 40}});
    pair.sounding.NumShifts = 3;
    pair.sounding.SHIFTS.allocate(3);
    // SHIFTS holds the last point of each segment: 1, 2 and 4 make segments of point 1, point 2
    // and points 3 to 4.
    pair.sounding.SHIFTS(1) = 1;
    pair.sounding.SHIFTS(2) = 2;
    pair.sounding.SHIFTS(3) = 4;
    layOut(pair);
    startPage();
    // The first segment is drawn in the pen already chosen, so a known pen is set. It has to fall
    // between the start of the page and the drawing, which is why this case does not go through
    // draw.
    NewPen(1);
    int status = 0;
    PlotDataCurves(pair.dataFrames, pair.sounding, pair.twin, 0, status, true, false, false, false);
    const std::vector<TraceLine> drawn = lines();
    // Point 1 keeps pen 1; after segment 1 the pen is KCALC(1) + 1 for point 2, and after segment
    // 2 it is KCALC(1) + 2 for points 3 and 4.
    const int expected[] = {1, pens[0] + 1, pens[0] + 2, pens[0] + 2};
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(symbolPen(drawn, dataPoint(pair, 1, p, 1)), expected[p - 1]) << p;
  }
}

// A vertical line through the point longer than a symbol; its length, 0 without one.
float barThrough(const std::vector<TraceLine>& drawn, TracePoint p) {
  for (const TraceLine& line : drawn) {
    // The ends may come in either order. The point must lie strictly between them, so a line that
    // merely ends at the point does not count.
    const bool through = std::min(line.from.y, line.to.y) < p.y && std::max(line.from.y, line.to.y) > p.y;
    if (line.vertical() && std::fabs(line.from.x - p.x) < 1e-3f && through && line.length() > 0.061f) {
      return line.length();
    }
  }
  return 0.0f;
}

// All four values are 20, so the bars differ by uncertainty and mask alone; the second half
// repeats the check with a linear axis, where the same array is read in data units.
TEST_F(DataCurves, ErrorBarsArePercentagesOnLogarithmicAxesAndUnitsOnLinearOnes) {
  ShownPair pair = pairOf(kSchlumbergerArray, {kSpacings}, {{20.0f, 20.0f, 20.0f, 20.0f}});
  pair.sounding.UVOLTS(1, 1) = 10.0f;
  pair.sounding.UVOLTS(2, 1) = 3.0f;
  pair.sounding.UVOLTS(3, 1) = 10.0f;
  pair.sounding.LMASK(3, 1) = kTrue;
  pair.sounding.UVOLTS(4, 1) = -5.0f;
  layOut(pair);
  PlotFrame& f = pair.dataFrames[0];
  // A fixed scale makes the bar lengths known: 10 % gives a half bar of log10(1.1) x 1.5, about
  // 0.062 in, and a whole one of about 0.124 in, above the 0.061 in that barThrough asks for.
  f.YInchesPerUnit = 1.5f;  // 1.5 in per decade
  SetPlotScales(f);
  startPage();
  int status = 0;
  PlotDataCurves(pair.dataFrames, pair.sounding, pair.twin, 0, status, false, false, false, false);
  const std::vector<TraceLine> drawn = lines();
  EXPECT_NEAR(barThrough(drawn, dataPoint(pair, 1, 1, 1)), 2.0f * std::log10(1.1f) * 1.5f, 1e-3f);
  EXPECT_EQ(barThrough(drawn, dataPoint(pair, 1, 2, 1)), 0.0f) << "3 %: a half bar of 0.019 in is not drawn";
  EXPECT_GT(barThrough(drawn, dataPoint(pair, 1, 3, 1)), 0.0f) << "a masked point keeps its bar";
  EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, 3, 1)), TraceSymbol::Cross);
  EXPECT_EQ(barThrough(drawn, dataPoint(pair, 1, 4, 1)), 0.0f) << "no bar for an uncertainty not above 0";

  ShownPair linear = pairOf(kHorizontalCoplanar, {kSpacings}, {{20.0f, 40.0f, 60.0f, 80.0f}});
  // With the log flag off the axis is linear and the 5 is in data units: the bar at 40 runs from
  // 35 to 45, 10 units times the frame's scale.
  linear.sounding.LOGDAT.allocate(1, 1, 1, kFalse);
  linear.sounding.UVOLTS(2, 1) = 5.0f;
  const std::vector<TraceLine> linearBars = draw(linear);
  EXPECT_NEAR(barThrough(linearBars, dataPoint(linear, 1, 2, 1)), 2.0f * 5.0f * linear.dataFrames[0].YScale, 1e-3f);
}

// A sounding whose error bars are kept in another unit than its axis shows (marine TEM data: the
// axis by the view's switch, the unit by the log flag) has them drawn in the axis's measure: 10 % of
// each value either way.
TEST_F(DataCurves, ErrorBarsKeptInTheDataUnitOrInPercentAreDrawnInTheAxisMeasure) {
  struct Row {
    const char* name;
    bool linearAxis;
    bool logFlag;  // the errors kept in percent
  };
  const Row rows[] = {{"data unit on a logarithmic axis", false, false},
                      {"percent on a linear axis", true, true},
                      {"percent on a logarithmic axis", false, true},
                      {"data unit on a linear axis", true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a fresh window and fresh switches. SetUp resets the state, so the axis switch
    // has to be set after it.
    SetUp();
    stateCommon().LinearDataAxis = row.linearAxis;
    ShownPair pair = pairOf(kMarineTEMInlineE, {{0.1f, 0.2f, 0.4f, 0.8f}, {1000.0f, 1000.0f, 1000.0f, 1000.0f}},
                            {{8.0f, 4.0f, 2.0f, 1.0f}});
    pair.sounding.LOGDAT.allocate(1, 1, 1, toLogical(row.logFlag));
    // The same 10 % in either unit: 10 when kept in percent, or a tenth of the value, such as 0.8
    // for the first value of 8.
    for (int i = 1; i <= 4; ++i) pair.sounding.UVOLTS(i, 1) = row.logFlag ? 10.0f : 0.1f * pair.sounding.VOLTS(i, 1);
    const std::vector<TraceLine> drawn = draw(pair);
    const PlotFrame& f = pair.dataFrames[0];
    ASSERT_EQ(isTrue(f.YLogarithmic), !row.linearAxis);
    // For the value 8 a linear axis shows 7.2 to 8.8, 1.6 units. On a logarithmic axis the length
    // is that from 8 / 1.1 to 8 x 1.1, about 0.083 of a decade, whichever unit the error was kept
    // in.
    const float expected = row.linearAxis ? 2.0f * 0.1f * 8.0f * f.YScale
                                          : 2.0f * std::log10(1.1f) * f.YInchesPerUnit * (f.YScale > 0.0f ? f.YScale : 1.0f);
    EXPECT_NEAR(barThrough(drawn, dataPoint(pair, 1, 1, 1)), expected, 1e-3f);
  }
}

TEST_F(DataCurves, DataAsLinesJoinEachSweepInPenZeroAndKeepTheirBars) {
  stateCommon().LDATALINE = true;
  ShownPair pair = pairOf(kSchlumbergerArray, {kSpacings}, {{10.0f, 20.0f, 30.0f, 40.0f}});
  pair.sounding.UVOLTS(2, 1) = 20.0f;
  const std::vector<TraceLine> drawn = draw(pair);
  int joins = 0;
  // Four points have three joins, so the loop stops at the last pair.
  for (int p = 1; p < 4; ++p) {
    const TracePoint a = dataPoint(pair, 1, p, 1);
    const TracePoint b = dataPoint(pair, 1, p + 1, 1);
    for (const TraceLine& line : drawn) {
      // A join is known by its pen and by running from the abscissa of one point to that of the
      // next; heights are not compared.
      if (line.pen == 0 && std::fabs(line.from.x - a.x) < 1e-3f && std::fabs(line.to.x - b.x) < 1e-3f) ++joins;
    }
    EXPECT_EQ(symbolAt(drawn, a), TraceSymbol::None) << "no symbols";
  }
  EXPECT_EQ(joins, 3);
  EXPECT_GT(barThrough(drawn, dataPoint(pair, 1, 2, 1)), 0.0f);
}

TEST_F(DataCurves, LandTemDataShowTheirLateAndEarlyTimeResistivitiesAsSwitched) {
  struct Row {
    std::string name;
    bool late, early, raw;
    int lateSymbols, earlySymbols;
  };
  const Row rows[] = {
      {"late time", true, false, false, 5, 0},
      {"both off: no points, the late synthetic curve", false, false, false, 0, 0},
      {"both: every point twice", true, true, false, 5, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    ShownPair pair(testing_support::centralLoopTemSounding(5));
    // Without uncertainties no error bars cross the symbols that are counted.
    pair.sounding.UVOLTS.fill(0.0f);
    StateCommon& state = stateCommon();
    std::vector<float> late(5);
    std::vector<float> early(5);
    // TemApparentRes follows this switch, so the same voltages give the late and then the early
    // time values. It is left false afterwards, and the check at the end of the loop expects the
    // plotting code to have made it true.
    state.TemLateTime = true;
    TemApparentRes(late, pair.sounding.VOLTS.values(), 5, 1, pair.sounding);
    state.TemLateTime = false;
    TemApparentRes(early, pair.sounding.VOLTS.values(), 5, 1, pair.sounding);
    state.LateRhoa = true;
    state.LEarlyRhoa = true;
    layOut(pair);  // frames that hold both resistivities
    // The row's switches are set after the layout, and drawInFrames keeps those frames, so both
    // resistivities stay within the axes even where one is switched off.
    state.LateRhoa = row.late;
    state.LEarlyRhoa = row.early;
    const std::vector<TraceLine> drawn = drawInFrames(pair);
    const PlotFrame& f = pair.dataFrames[0];
    int lateSymbols = 0;
    int earlySymbols = 0;
    for (int p = 1; p <= 5; ++p) {
      const float t = pair.sounding.TIME(p, 1);
      // A comparison adds 1 when it holds, so each sum counts the points with a box at the
      // expected resistivity.
      lateSymbols += symbolAt(drawn, pointOf(f, t, late[static_cast<std::size_t>(p - 1)])) == TraceSymbol::Box;
      earlySymbols += symbolAt(drawn, pointOf(f, t, early[static_cast<std::size_t>(p - 1)])) == TraceSymbol::Box;
    }
    EXPECT_EQ(lateSymbols, row.lateSymbols);
    EXPECT_EQ(earlySymbols, row.earlySymbols);
    EXPECT_FALSE(drawn.empty()) << "the synthetic curve";
    EXPECT_TRUE(state.TemLateTime) << "late time after the late pass";
  }
  stateCommon().RawDataPlot = true;
  // Both are switched on first, so finding them off afterwards shows that drawing raw data changed
  // them.
  stateCommon().LateRhoa = stateCommon().LEarlyRhoa = true;
  ShownPair raw(testing_support::centralLoopTemSounding(5));
  draw(raw);
  EXPECT_FALSE(stateCommon().LateRhoa || stateCommon().LEarlyRhoa) << "raw data switch both resistivities off";
}

TEST_F(DataCurves, AnEquivalenceCurveHidesThePointsAndTakesTheSyntheticCurvesPlace) {
  ShownPair pair = pairOf(kSchlumbergerArray, {kSpacings}, {{10.0f, 20.0f, 30.0f, 40.0f}}, 1);
  SoundingRecord& s = pair.sounding;
  // Data, synthetic curve and both equivalence curves have different values at the first point
  // (10, 25, 12 and 15), so a line starting at 15 there can be told from the others.
  s.SVOLT.allocate(4, 1, 1, 25.0f);
  s.ResponseValid = kTrue;
  s.ECURVE.allocate(4, 1, 2);
  for (int p = 1; p <= 4; ++p) {
    s.ECURVE(p, 1, 1) = 12.0f;
    // The last index is the curve number. Curve 2 rises through 15, 30, 45 and 60, while curve 1
    // stays at 12, so drawing the wrong one cannot pass.
    s.ECURVE(p, 1, 2) = 15.0f * static_cast<float>(p);
  }
  const std::vector<TraceLine> drawn = draw(pair, 2);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(symbolAt(drawn, dataPoint(pair, 1, p, 1)), TraceSymbol::None);
  const PlotFrame& f = pair.dataFrames[0];
  const TracePoint first = pointOf(f, kSpacings[0], 15.0f);
  const TracePoint second = pointOf(f, kSpacings[1], 30.0f);
  // Looks for a single line from the curve's first point to its second, in that direction, within
  // 0.001 in at both ends.
  const bool curveTwo = std::any_of(drawn.begin(), drawn.end(), [&](const TraceLine& line) {
    return std::fabs(line.from.x - first.x) < 1e-3f && std::fabs(line.from.y - first.y) < 1e-3f &&
           std::fabs(line.to.x - second.x) < 1e-3f && std::fabs(line.to.y - second.y) < 1e-3f;
  });
  EXPECT_TRUE(curveTwo) << "equivalence curve 2 is the curve drawn";
}

}  // namespace
}  // namespace orva
