/*
 * Checks what TemApparentRes writes for one component of a sounding: the stored values,
 * conductivities turned into resistivities, or loop voltages converted as TemRhoA does. The
 * sounding's type and switches in the shared state decide which, so the tests set those before the
 * call. Outputs start as -1, which makes an element that was never written visible.
 */
#include "plots/tem_plotted_values.h"

#include "forward/tem_rhoa.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::PlotRangeTest;
using testing_support::soundingOf;

using TemApparentResistivity = PlotRangeTest;

// The resistivity switch acts on conductivity data and leaves the DC values alone, even 0 and -3.
// A conductivity of 20 becomes 1000 / 20 = 50, while 0 would mean dividing by zero and gives the
// marker 1e20.
TEST_F(TemApparentResistivity, CopiesOrConvertsAComponentByType) {
  struct Row {
    std::string name;
    std::string_view type;
    bool asResistivity;
    std::vector<float> component2;
    std::vector<float> shown;
  };
  const Row rows[] = {
      {"a DC component is copied", "Schlumberger Array  ", true, {12.0f, 0.0f, -3.0f}, {12.0f, 0.0f, -3.0f}},
      {"conductivity as stored", "EM Conductivity Data", false, {20.0f, 0.0f, 1e20f}, {20.0f, 0.0f, 1e20f}},
      {"conductivity as resistivity; no value and 0 give the marker", "EM Conductivity Data", true,
       {20.0f, 0.0f, 1e20f}, {50.0f, 1e20f, 1e20f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().EmsAsResistivity = row.asResistivity;
    // The first component holds other numbers, so reading the wrong one fails.
    SoundingRecord s = soundingOf(row.type, {{1.0f, 2.0f, 3.0f}}, {{7.0f, 8.0f, 9.0f}, row.component2});
    std::vector<float> out(3, -1.0f);
    TemApparentRes(out, s.VOLTS.values(), 3, 2, s);
    EXPECT_EQ(out, row.shown);
  }
}

TEST_F(TemApparentResistivity, LoopTemDataAreTheApparentResistivityOfTheFirstColumn) {
  SoundingRecord s =
      testing_support::landTemSounding("Central Loop TEM    ", {{1e3f, 10.0f, 0.1f}, {5.0f, 6.0f, 7.0f}});
  for (const bool late : {true, false}) {
    SCOPED_TRACE(late ? "late time" : "early time");
    state().TemLateTime = late;
    std::vector<float> direct(3, -1.0f);
    TemRhoA(s.TIME.values(), s.VOLTS.values(), direct, s.LoopSizeX, 3, s, late);
    std::vector<float> first(3, -1.0f);
    std::vector<float> second(3, -1.0f);
    TemApparentRes(first, s.VOLTS.values(), 3, 1, s);
    TemApparentRes(second, s.VOLTS.values(), 3, 2, s);
    EXPECT_EQ(first, direct);
    EXPECT_EQ(second, direct) << "the component is not used";
    // Makes sure the voltages were really converted and not passed through.
    EXPECT_NE(first[0], 1e3f);
  }
  // With raw data the conversion is skipped, and only then does the component number matter.
  state().RawDataPlot = true;
  std::vector<float> raw(3, -1.0f);
  TemApparentRes(raw, s.VOLTS.values(), 3, 2, s);
  EXPECT_EQ(raw, (std::vector<float>{5.0f, 6.0f, 7.0f})) << "as stored: the chosen column";
}

// A coincident loop has one pass: it shows the conversion as it stands, which before any two-pass
// drawing is late time (its early-time values are no resistivity of the ground).
TEST_F(TemApparentResistivity, ACoincidentLoopDrawnFirstShowsLateTimeResistivity) {
  SoundingRecord s = testing_support::landTemSounding("Coincident Loop TEM ", {{5e-3f, 5e-4f, 2e-5f}});
  s.LoopSizeY = 0.0f;
  s.DataUnit = "(V/Amp)";
  std::vector<float> late(3, -1.0f);
  std::vector<float> early(3, -1.0f);
  TemRhoA(s.TIME.values(), s.VOLTS.values(), late, s.LoopSizeX, 3, s, true);
  TemRhoA(s.TIME.values(), s.VOLTS.values(), early, s.LoopSizeX, 3, s, false);
  // If both conversions agreed, the final check could not tell which one was shown.
  ASSERT_NE(late, early);
  std::vector<float> shown(3, -1.0f);
  TemApparentRes(shown, s.VOLTS.values(), 3, 1, s);
  EXPECT_EQ(shown, late);
}

TEST_F(TemApparentResistivity, WritesNothingBeyondItsArraysOrForNoPoints) {
  SoundingRecord s = soundingOf("Wenner Array        ", {{1.0f, 2.0f}}, {{3.0f, 4.0f}});
  std::vector<float> out(4, -1.0f);
  TemApparentRes(out, s.VOLTS.values(), 0, 1, s);
  // Components count from 1, so 0 selects nothing.
  TemApparentRes(out, s.VOLTS.values(), 2, 0, s);
  EXPECT_EQ(out, (std::vector<float>{-1.0f, -1.0f, -1.0f, -1.0f}));
  TemApparentRes(out, s.VOLTS.values(), 4, 2, s);
  EXPECT_EQ(out, (std::vector<float>{-1.0f, -1.0f, -1.0f, -1.0f})) << "component 2 does not exist";
  // The output has room for one value though two points are asked for, so writing stops after the
  // 3.
  TemApparentRes(std::span<float>(out).first(1), s.VOLTS.values(), 2, 1, s);
  EXPECT_EQ(out, (std::vector<float>{3.0f, -1.0f, -1.0f, -1.0f}));
}

}  // namespace
}  // namespace orva
