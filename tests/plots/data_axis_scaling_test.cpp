// The value axes of data frames (SCALE_Y) and the value ranges of soundings (SoundingPlotRanges).

#include "plots/data_axis_scaling.h"
#include "plots/sounding_value_ranges.h"

#include "base/no_value.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::giveEquivalents;
using testing_support::giveModel;
using testing_support::PlotRangeTest;
using testing_support::soundingOf;

using DataAxis = PlotRangeTest;

// Gives the record one logarithmic flag per data component. LOGDAT counts from 1, so flag k goes
// to component k + 1, and the list should have an entry for each component the test scales.
void setLogarithmic(SoundingRecord& s, std::vector<bool> flags) {
  s.LOGDAT.allocate(static_cast<int>(flags.size()));
  for (std::size_t k = 0; k < flags.size(); ++k) s.LOGDAT(static_cast<int>(k + 1)) = flags[k] ? kTrue : kFalse;
}

// Scales a fresh frame for components first to last, with the sounding standing in as its own
// twin. Status starts at -1, so the check for 0 also shows that SCALE_Y wrote it.
PlotFrame scaled(SoundingRecord& s, int first, int last, int step = 1) {
  PlotFrame frame{};
  int status = -1;
  SCALE_Y(frame, s, s, first, last, step, status);
  EXPECT_EQ(status, 0);
  return frame;
}

TEST_F(DataAxis, ALogarithmicAxisSpansTheDecadesOfTheValues) {
  struct Row {
    std::string name;
    std::vector<float> values;
    int low, count;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The low decade is the floor of the smallest logarithm and the top one above the floor of the
  // largest: 12..340 runs from 1 to 3, and a lone 100 from 2 to 3. Zero, NaN and 2e15 are left out
  // as values, unlike a zero abscissa, which does pull its axis down.
  const Row rows[] = {
      {"12..340", {12.0f, 80.0f, 340.0f}, 1, 2},
      {"all 100", {100.0f, 100.0f, 100.0f}, 2, 1},
      {"negative values by magnitude", {-12.0f, 80.0f, -340.0f}, 1, 2},
      {"nothing usable: decades 30 to 31", {0.0f, nan, 2e15f}, 30, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f, 2.0f, 3.0f}}, {row.values});
    setLogarithmic(s, {true});
    const PlotFrame f = scaled(s, 1, 1);
    EXPECT_TRUE(isTrue(f.YLogarithmic));
    EXPECT_EQ(f.YDecadeOrMinor, row.low);
    EXPECT_EQ(f.YDivisions, row.count);
    EXPECT_EQ(f.YStep, 0.0f);
  }
}

TEST_F(DataAxis, ALinearAxisIsANiceScaleOfTheSignedValues) {
  struct Row {
    std::string name;
    std::string_view type;
    bool linearDataAxis;
    std::vector<float> values;
    float start, step;
    int count;
  };
  // The axis ends on or beyond the values: -0.4..2.7 gets four steps of 1 from -0.5 to 3.5. Equal
  // values have no span of their own, so 17 is given 5 to 30 in steps of 5.
  const Row rows[] = {
      {"marine TEM with Linear Data Axis", "Marine TEM Inline E ", true, {-0.4f, 1.0f, 2.7f}, -0.5f, 1.0f, 4},
      {"all 17 on a linear component", "Schlumberger Array  ", false, {17.0f, 17.0f, 17.0f}, 5.0f, 5.0f, 5},
      {"nothing usable: 0 to 1", "Schlumberger Array  ", false, {std::nanf(""), 2e15f, -3e15f}, 0.0f, 0.5f, 2},
  };
  // The state switch matters for the marine row; the Schlumberger rows are linear with the switch
  // off, through their LOGDAT flag alone.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LinearDataAxis = row.linearDataAxis;
    SoundingRecord s = soundingOf(row.type, {{1.0f, 2.0f, 3.0f}}, {row.values});
    setLogarithmic(s, {false});
    const PlotFrame f = scaled(s, 1, 1);
    EXPECT_FALSE(isTrue(f.YLogarithmic));
    EXPECT_FLOAT_EQ(f.YStart, row.start);
    EXPECT_FLOAT_EQ(f.YStep, row.step);
    EXPECT_EQ(f.YDivisions, row.count);
    EXPECT_EQ(f.YDecadeOrMinor, 5);
  }
}

TEST_F(DataAxis, AnMtPhaseFrameIsAlwaysZeroToNinety) {
  for (const std::string_view type : {"Magnetotelluric Data", "Controlled Source MT", "MT Data xy, yx, inv."}) {
    SCOPED_TRACE(std::string(type));
    // The phases of -30 and 120 lie on both sides of the fixed axis and must not widen it. Two
    // steps of 45 with nine subdivisions put a minor mark every 5 degrees.
    SoundingRecord s = soundingOf(type, {{1.0f, 10.0f}}, {{100.0f, 100.0f}, {-30.0f, 120.0f}});
    setLogarithmic(s, {true, false});
    const PlotFrame f = scaled(s, 2, 2);
    EXPECT_EQ(f.YStart, 0.0f);
    EXPECT_EQ(f.YStep, 45.0f);
    EXPECT_EQ(f.YDivisions, 2);
    EXPECT_EQ(f.YDecadeOrMinor, 9);
    EXPECT_FALSE(isTrue(f.YLogarithmic));
  }
}

// The data's axes (from the data alone) against the synthetic values: a synthetic wholly outside an
// axis shows nothing there; one that reaches into it, none, or one on the fixed phase axis is no
// reason to scale the axes afresh.
TEST_F(DataAxis, ASyntheticWhollyOutsideTheDataAxisIsFound) {
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<float> data, synthetic;
    bool logarithmic, outside;
  };
  // Overlap is what counts, not containment: data of 100..300 fill the decade 100 to 1000, so a
  // synthetic of 2 and 150 reaches in by its second value, while 0.5 and 0.9 both stay below.
  const Row rows[] = {
      {"eleven decades above the data", "Marine FEM B-Side E ", {1e-11f, 2e-14f}, {0.42f, 0.18f}, true, true},
      {"below the data", "Schlumberger Array  ", {100.0f, 300.0f}, {0.5f, 0.9f}, true, true},
      {"reaching into the data's decades", "Schlumberger Array  ", {100.0f, 300.0f}, {2.0f, 150.0f}, true, false},
      {"beyond a linear axis", "Schlumberger Array  ", {-40.0f, -10.0f}, {200.0f, 300.0f}, false, true},
      {"inside a linear axis", "Schlumberger Array  ", {-40.0f, -10.0f}, {-30.0f, -20.0f}, false, false},
      {"no response", "Schlumberger Array  ", {100.0f, 300.0f}, {}, true, false},
      {"an MT phase beyond 0 to 90", "Magnetotelluric Data", {30.0f, 60.0f}, {120.0f, 150.0f}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = soundingOf(row.type, {{1.0f, 10.0f}}, {row.data});
    setLogarithmic(s, {row.logarithmic});
    // Scaled before the synthetic values are stored, so this frame covers the data alone. Doing it
    // later would take the synthetic in and leave nothing outside to find.
    const PlotFrame f = scaled(s, 1, 1);
    if (!row.synthetic.empty()) {
      // Two abscissae by one component. The values count only together with ResponseValid, which
      // is why both are set here.
      s.SVOLT.allocate(2, 1);
      s.SVOLT(1, 1) = row.synthetic[0];
      s.SVOLT(2, 1) = row.synthetic[1];
      s.ResponseValid = kTrue;
    }
    EXPECT_EQ(syntheticOutsideFrame(f, s, 1, 1, 1), row.outside);
    if (row.outside) {
      // Scaling again, now with the response present, is the remedy a caller has for an outside
      // synthetic, so the same test on the new frame must come out false.
      const PlotFrame both = scaled(s, 1, 1);
      EXPECT_FALSE(syntheticOutsideFrame(both, s, 1, 1, 1)) << "the axis of data and synthetic takes it in";
    }
  }
}

TEST_F(DataAxis, TheModelOnTheDataPlotWidensTheAxisByItsProperty) {
  // Resistivities 5..800 and IP values 2..40 of a two-property model; data 12..340 and IP 10..20.
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f, 2.0f}}, {{12.0f, 340.0f}, {10.0f, 20.0f}});
  setLogarithmic(s, {true, false});
  // Three resistivities, three IP values and two thicknesses, in that order; component 1 is
  // widened by the first group and component 2 by the second.
  giveModel(s, 3, 2, {5.0f, 80.0f, 800.0f, 2.0f, 40.0f, 30.0f, 10.0f, 20.0f});
  struct Row {
    std::string name;
    bool onData;
    int first;
    float low, high;  // decades of component 1, or the linear axis' ends for component 2
  };
  // Data of 12..340 span decades 1 to 3. The layer of 5 pulls the bottom to decade 0, while 800
  // still fits below 1000.
  const Row rows[] = {
      {"resistivity, data only", false, 1, 1, 3},
      {"resistivity with the layers' resistivities", true, 1, 0, 3},
      {"IP with the layers' second property", true, 2, 0, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LAYERED = true;
    state().LMODONDAT = row.onData;
    const PlotFrame f = scaled(s, row.first, row.first);
    if (row.first == 1) {
      EXPECT_EQ(f.YDecadeOrMinor, static_cast<int>(row.low));
      EXPECT_EQ(f.YDecadeOrMinor + f.YDivisions, static_cast<int>(row.high));
    } else {
      // Only bounds are checked for the linear axis, because its ends are rounded outward. The
      // last step must begin above 20, which an axis made for the IP data of 10..20 alone would
      // not need.
      EXPECT_LE(f.YStart, row.low);
      EXPECT_GE(f.YStart + static_cast<float>(f.YDivisions) * f.YStep, row.high);
      EXPECT_GT(f.YStart + static_cast<float>(f.YDivisions - 1) * f.YStep, 20.0f) << "wider than the IP data";
    }
  }
}

TEST_F(DataAxis, EquivalentModelsWidenItOnlyForParametersNotHeldFixed) {
  state().LAYERED = state().LMODONDAT = state().LEQUIV = true;
  SoundingRecord s = soundingOf("Wenner Array        ", {{1.0f, 2.0f}}, {{20.0f, 50.0f}});
  setLogarithmic(s, {true});
  giveModel(s, 2, 1, {20.0f, 50.0f, 10.0f});
  std::vector<std::vector<float>> rows(6, std::vector<float>{20.0f, 50.0f, 10.0f});
  // Two rows per parameter put index 2, the third row, first in parameter 2's pair. Its 5000 lifts
  // the top from decade 2 to 4, and fixing parameter 2 brings the axis back to the data's single
  // decade.
  rows[2] = {20.0f, 5000.0f, 10.0f};  // parameter 2
  giveEquivalents(s, rows);
  EXPECT_EQ(scaled(s, 1, 1).YDivisions, 3) << "decades 1 to 4";
  s.LFIX(2) = kTrue;
  EXPECT_EQ(scaled(s, 1, 1).YDivisions, 1) << "decade 1 to 2";
}

SoundingRecord landTem(std::string_view type) { return testing_support::landTemSounding(type, {{1e3f, 10.0f, 0.1f}}); }

TEST_F(DataAxis, LandTemValuesComeFromTheLateAndEarlyPassesSwitchedOn) {
  struct Row {
    std::string name;
    std::string_view type;
    bool late, early, raw;
    bool anyData;
    bool lateTimeAfter;
  };
  const Row rows[] = {
      {"no view on: no data, TemLateTime untouched", "Central Loop TEM    ", false, false, false, false, true},
      {"late only", "Central Loop TEM    ", true, false, false, true, true},
      {"late and early: two passes ending early", "Fixed Loop TEM      ", true, true, false, true, false},
      {"stored values run as the early pass", "Grounded Wire TEM   ", false, false, true, true, false},
      {"coincident loop: one pass whatever the views", "Coincident Loop TEM ", false, false, false, true, true},
  };
  // SCALE_Y changes the shared TemLateTime as a side effect: a run that ends with the early pass
  // leaves it false. It is set to true before each row so that the change shows.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LateRhoa = row.late;
    state().LEarlyRhoa = row.early;
    state().RawDataPlot = row.raw;
    state().TemLateTime = true;
    SoundingRecord s = landTem(row.type);
    const PlotFrame f = scaled(s, 1, 1);
    EXPECT_TRUE(isTrue(f.YLogarithmic)) << "land TEM is logarithmic whatever LOGDAT says";
    // A lowest decade of 30 marks an axis for which no value was found, so this comparison tells
    // whether any pass contributed data.
    EXPECT_EQ(f.YDecadeOrMinor == 30, !row.anyData);
    EXPECT_EQ(state().TemLateTime, row.lateTimeAfter);
  }
}

using SoundingValueRanges = PlotRangeTest;

TEST_F(SoundingValueRanges, WidenTheCallersRangeByDataAndSynthetics) {
  SoundingRecord s = soundingOf("Wenner Array        ", {{1.0f, 2.0f}}, {{-20.0f, 50.0f}, {3.0f, 4.0f}},
                                {{10.0f, 500.0f}, {3.0f, 4.0f}});
  struct Row {
    std::string name;
    int first, last;
    bool logarithmic;
    bool responseValid;
    float min, max;
  };
  // The data are -20 and 50, the synthetic values 10 and 500. Signed, they span -20..500; by
  // magnitude the smallest is the synthetic 10, and without a valid response it is the data's 20.
  // Rows with nothing to read leave the range inverted as it came in, and the status is still 0.
  const Row rows[] = {
      {"signed, with the synthetic values", 1, 1, false, true, -20.0f, 500.0f},
      {"by magnitude", 1, 1, true, true, 10.0f, 500.0f},
      {"without a valid response, the data alone", 1, 1, true, false, 20.0f, 50.0f},
      {"last before first: unchanged", 2, 1, false, true, 1e20f, -1e20f},
      {"components beyond the record are left out", 3, 9, false, true, 1e20f, -1e20f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    s.ResponseValid = row.responseValid ? kTrue : kFalse;
    float min = 1e20f;
    float max = -1e20f;
    int status = -1;
    SoundingPlotRanges(s, min, max, row.first, row.last, 1, row.logarithmic, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(min, row.min);
    EXPECT_EQ(max, row.max);
  }
}

TEST_F(SoundingValueRanges, LandTemPassesFollowTheirOwnRule) {
  struct Row {
    std::string name;
    bool late, early, raw;
    bool lateTimeAfter;
  };
  // With only stored values on, SoundingPlotRanges runs the late pass and leaves TemLateTime true,
  // whereas SCALE_Y runs the early one and leaves it false. The two rules differ and must not be
  // merged.
  const Row rows[] = {
      {"stored values run as the late pass", false, false, true, true},
      {"late and early: two passes ending early", true, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LateRhoa = row.late;
    state().LEarlyRhoa = row.early;
    state().RawDataPlot = row.raw;
    // Starts from the opposite of the expected value, so the check fails unless the call itself
    // sets the flag.
    state().TemLateTime = !row.lateTimeAfter;
    SoundingRecord s = landTem("Central Loop TEM    ");
    float min = 1e20f;
    float max = -1e20f;
    int status = -1;
    SoundingPlotRanges(s, min, max, 1, 1, 1, true, status);
    EXPECT_LT(min, max);
    EXPECT_EQ(state().TemLateTime, row.lateTimeAfter);
  }
}

TEST_F(SoundingValueRanges, AStepThatIsNotPositiveOrAFirstFarBelowEndsPromptly) {
  SoundingRecord s = soundingOf("Wenner Array        ", {{1.0f}}, {{5.0f}, {7.0f}});
  float min = 1e20f;
  float max = -1e20f;
  int status = -1;
  // A step of 0 taken literally would never get past component 1. Counted as 1 it reaches
  // component 2, whose 7 becomes the maximum.
  SoundingPlotRanges(s, min, max, 1, 2, 0, false, status);
  EXPECT_EQ(max, 7.0f) << "a step of 0 counts as 1";
  // Going up by 2 from this odd number meets component 1 and skips component 2. Walking there one
  // step at a time would take about a billion rounds, so the components below 1 have to be passed
  // over at once. The limits carry on from the call above.
  SoundingPlotRanges(s, min, max, -2147483647, 2, 2, false, status);
  EXPECT_EQ(min, 5.0f);
}

}  // namespace
}  // namespace orva
