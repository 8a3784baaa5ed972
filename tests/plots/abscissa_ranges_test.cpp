/*
 * Checks how ModelValueRange lays out the horizontal axis of a PlotFrame from a sounding's
 * abscissae and from the layer boundaries of models shown on the data plot. The tests build a
 * SoundingRecord by hand, set display switches through state(), run the range code and read the
 * frame back. A logarithmic axis comes back as a lowest decade and a count of decades, a linear
 * one as a start, a step and minor subdivisions. Models and equivalents must be in the record
 * before the call, since the axis is worked out from what the record holds at that moment.
 */
#include "plots/abscissa_ranges.h"

#include "base/no_value.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::giveEquivalents;
using testing_support::giveModel;
using testing_support::PlotRangeTest;
using testing_support::soundingOf;

using AbscissaRanges = PlotRangeTest;

TEST_F(AbscissaRanges, TheAxisFollowsTheAbscissaeOfTheSounding) {
  struct Row {
    std::string name;
    SoundingRecord sounding;
    bool logarithmic;
    int low, count;  // logarithmic: decades; linear: start and step as whole numbers
  };
  // The first two abscissa columns lie in different decades, so the result tells which was read:
  // column 2 (5..50) gives decades 0 to 2, while column 1 (1000..2000) would start at decade 3.
  SoundingRecord coil = soundingOf("Horizontal Coplanar ", {{1e3f, 2e3f}, {5.0f, 50.0f}, {1.0f, 1.0f}}, {{1.0f, 2.0f}});
  coil.SoundingMode = 2;  // spacing varies
  SoundingRecord marineOffsets = soundingOf("Marine TEM Inline E ", {{0.1f, 1.0f}, {3.2f, 47.5f}}, {{1.0f, 2.0f}});
  marineOffsets.SoundingMode = 2;
  SoundingRecord jointOffsets = soundingOf("Marine TEM E/H Data ", {{0.1f, 1.0f}, {300.0f, 4000.0f}}, {{1.0f, 2.0f}});
  jointOffsets.SoundingMode = 2;
  SoundingRecord crosslineOffsets = soundingOf("Marine TEM XLine H  ", {{1.0f, 1.0f}, {3.2f, 47.5f}}, {{1.0f, 2.0f}});
  crosslineOffsets.SoundingMode = 2;
  // The low decade is the floor of the smallest value's logarithm and the top is one above the
  // floor of the largest. So 0.05..0.5 runs from -2 to 0, and 1..100 from 0 to 3 because
  // log10(100) is exactly 2.
  const Row rows[] = {
      {"1..100: an exact power at the top adds a decade", soundingOf("Schlumberger Array  ", {{1.0f, 10.0f, 100.0f}}, {{1, 1, 1}}),
       true, 0, 3},
      {"0.05..0.5", soundingOf("Magnetotelluric Data", {{0.05f, 0.5f}}, {{1, 1}}), true, -2, 2},
      {"a zero abscissa pulls the axis to decade -21", soundingOf("Wenner Array        ", {{0.0f, 10.0f}}, {{1, 1}}),
       true, -21, 23},
      {"no point: decades 30 to 31", soundingOf("Wenner Array        ", {{}}, {{}}), true, 30, 1},
      {"coil spacings (abscissa choice 2)", coil, true, 0, 2},
      {"marine FEM offsets are linear", soundingOf("Marine FEM Inline E ", {{1.0f, 2.0f}, {3.2f, 47.5f}}, {{1, 1}}),
       false, 0, 10},
      {"marine TEM against offset is linear", marineOffsets, false, 0, 10},
      {"crossline H against offset is linear too", crosslineOffsets, false, 0, 10},
      {"joint marine E/H against offset stays logarithmic", jointOffsets, true, 2, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame frame{};
    // A marker value: the logarithmic branch must leave it alone, and the linear branch must
    // overwrite it.
    frame.XStart = 123.0f;
    ModelValueRange(frame, row.sounding, row.sounding);
    EXPECT_EQ(isTrue(frame.XLogarithmic), row.logarithmic);
    EXPECT_FALSE(isTrue(frame.UnbrokenCurves));
    if (row.logarithmic) {
      EXPECT_EQ(frame.XDecadeOrMinor, row.low);
      EXPECT_EQ(frame.XDivisions, row.count);
      EXPECT_EQ(frame.XStep, 0.0f);
      EXPECT_EQ(frame.XStart, 123.0f) << "a logarithmic axis keeps its start word";
    } else {
      EXPECT_FLOAT_EQ(frame.XStart, static_cast<float>(row.low));
      EXPECT_FLOAT_EQ(frame.XStep, static_cast<float>(row.count));
      // XDecadeOrMinor has two meanings: the lowest decade on a logarithmic axis, the minor
      // subdivisions of a step on a linear one. Read XLogarithmic first.
      EXPECT_EQ(frame.XDecadeOrMinor, 5) << "minor subdivisions";
    }
  }
}

TEST_F(AbscissaRanges, LinearTimeScaleMakesAnyAxisLinearAndAnEmptyOneZeroToOne) {
  state().LinearTimeScale = true;
  PlotFrame frame{};
  const SoundingRecord empty = soundingOf("Central Loop TEM    ", {{}}, {{}});
  // With no abscissa there is no range to scale, so the linear axis falls back to two steps of
  // 0.5.
  ModelValueRange(frame, empty, empty);
  EXPECT_FALSE(isTrue(frame.XLogarithmic));
  EXPECT_EQ(frame.XStart, 0.0f);
  EXPECT_FLOAT_EQ(frame.XStep, 0.5f);
  EXPECT_EQ(frame.XDivisions, 2);
}

TEST_F(AbscissaRanges, EmConductivityIsPlottedAgainstTheDepthsOfItsDipoles) {
  struct Row {
    std::string name;
    int choice;
    float min, max;
  };
  // One reading at spacing 10 on the ground: horizontal dipole 5.876, vertical 12.638; a second
  // with no spacing gives no depth.
  const Row rows[] = {{"both dipoles", 1, 5.876f, 12.638f},
                      {"horizontal only", 2, 5.876f, 5.876f},
                      {"vertical only", 3, 12.638f, 12.638f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = soundingOf("EM Conductivity Data", {{1e4f, 1e4f}, {10.0f, 0.0f}, {0.0f, 1.0f}}, {{20, 20}});
    s.SoundingMode = row.choice;
    // The range starts inverted, the minimum huge and the maximum its negative, so the first depth
    // found replaces both limits. With one dipole chosen, both limits therefore end on the same
    // depth.
    float min = kRangeStart;
    float max = -kRangeStart;
    DataValueRange(s, min, max);
    EXPECT_NEAR(min, row.min, 1e-3f);
    EXPECT_NEAR(max, row.max, 1e-3f);
    PlotFrame frame{};
    ModelValueRange(frame, s, s);
    EXPECT_TRUE(isTrue(frame.UnbrokenCurves)) << "EM conductivity curves are not broken";
  }
}

TEST_F(AbscissaRanges, ModelsOnTheDataPlotWidenTheAxisByTheirBoundaries) {
  // Data within decade 1..2; the layered model's boundaries 11.5 and 90 (thicknesses 11.5, 78.5).
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{20.0f, 50.0f}}, {{1, 1}});
  giveModel(s, 3, 1, {10.0f, 100.0f, 10.0f, 11.5f, 78.5f});
  SoundingRecord twin = s;
  giveModel(twin, 2, 1, {50.0f, 50.0f, 20.0f});
  twin.ResolutionPresent = kTrue;
  struct Row {
    std::string name;
    bool layered, smooth, onData;
    int low, high;
  };
  // The boundaries are picked to sit just inside the decade. One margin gives 10.35 and 99, still
  // within 10..100; margins applied twice give 9.315 and 108.9, which adds a decade at each end.
  // The twin's boundary at 20 gives 18 and 22, inside the decade the data already fill.
  const Row rows[] = {
      {"models not on the data plot", true, true, false, 1, 2},
      {"layered: 0.9 x 11.5 and 1.1 x 90", true, false, true, 1, 2},
      {"layered and smooth: the layered limits carry the margins twice", true, true, true, 0, 3},
      {"smooth alone: its own boundary with its margins", false, true, true, 1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LAYERED = row.layered;
    state().LSMOOTH = row.smooth;
    state().LMODONDAT = row.onData;
    PlotFrame frame{};
    ModelValueRange(frame, s, twin);
    EXPECT_EQ(frame.XDecadeOrMinor, row.low);
    EXPECT_EQ(frame.XDecadeOrMinor + frame.XDivisions, row.high);
  }
}

TEST_F(AbscissaRanges, EquivalentModelsOfParametersNotHeldFixedWidenTheAxis) {
  state().LAYERED = state().LMODONDAT = state().LEQUIV = true;
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{20.0f, 50.0f}}, {{1, 1}});
  giveModel(s, 3, 1, {10.0f, 100.0f, 10.0f, 20.0f, 40.0f}, true);  // depths 20 and 40
  // Five parameters with two rows each make ten rows, so zero-based index i belongs to parameter i
  // / 2 + 1: index 6 to parameter 4, index 9 to parameter 5. Rows left equal to the model add
  // nothing to the range.
  std::vector<std::vector<float>> rows(10, std::vector<float>{10.0f, 100.0f, 10.0f, 20.0f, 40.0f});
  rows[6] = {10.0f, 100.0f, 10.0f, 2.0f, 40.0f};     // parameter 4 (rows 7, 8): shallower
  rows[9] = {10.0f, 100.0f, 10.0f, 20.0f, 400.0f};   // parameter 5 (rows 9, 10): deeper
  giveEquivalents(s, rows);
  PlotFrame frame{};
  ModelValueRange(frame, s, s);
  EXPECT_EQ(frame.XDecadeOrMinor, 0) << "0.9 x 2";
  EXPECT_EQ(frame.XDecadeOrMinor + frame.XDivisions, 3) << "1.1 x 400";
  // LFIX counts parameters from 1. With 4 and 5 held fixed, both altered rows drop out, though
  // they are still in the record.
  s.LFIX(4) = kTrue;
  s.LFIX(5) = kTrue;
  ModelValueRange(frame, s, s);
  EXPECT_EQ(frame.XDecadeOrMinor, 1) << "rows of fixed parameters are left out: 0.9 x 20 = 18";
  EXPECT_EQ(frame.XDecadeOrMinor + frame.XDivisions, 2) << "1.1 x 50 = 55";
}

}  // namespace
}  // namespace orva
