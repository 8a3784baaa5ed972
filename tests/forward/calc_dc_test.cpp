/*
 * Runs the DC resistivity solver on small soundings built in memory and checks the responses,
 * misfits and flags it writes back into the same record. A test builds a sounding, changes the
 * fields that matter to its case, calls CalcDC and reads the results from that sounding; some call
 * it twice, so the second run starts from what the first left. Most expectations rest on a
 * one-layer earth, whose apparent resistivity equals the layer's own whatever the array. The rest
 * pin down which failures stop a run early, which values drop out of the misfit and which inputs
 * CalcDC rewrites.
 */
#include "forward/calc_dc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/forward/dc_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::DcSoundingSpec;
using testing_support::makeDcSounding;
using testing_support::responseColumn;

// The early-stopped 283-point transform leaves up to 3e-4 on a one-layer earth (the fixed
// filters are exact to 1e-6); a 1e-3 band covers both and the float storage.
constexpr double kOneLayerAccuracy = 1e-3;  // relative
// Misfit of a response within kOneLayerAccuracy of the data: log10(1.001).
constexpr float kNearPerfectMisfit = 5e-4f;

// A uniform earth needs no reference modeller: with a 100 ohm-m layer each array has to return 100
// at each spacing. Both the response and its misfit against data of 100 are checked, so an error
// in one array's geometry shows up under that row's name.
TEST(CalcDC, AOneLayerModelGivesItsResistivityOnEveryArray) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<float> spacings;
    float seaResistivity = 0.0f;
    float seaDepth = 0.0f;
  };
  // The two marine rows are set up to be uniform as well. The floating array has 5 m of water of
  // 100 ohm-m, the same as the earth below it. The sea-bed array has water of 0.3 ohm-m but depth
  // 0, in which case CalcDC takes the first layer's resistivity for the water.
  const Row rows[] = {
      {"Schlumberger", "Schlumberger Array  ", {1, 3, 10, 30, 100}},
      {"Wenner", "Wenner Array        ", {1, 3, 10, 30, 100}},
      {"dipole-dipole", "Dipole-Dipole Array ", {1, 2, 3, 4, 6}},
      {"pole-dipole", "Pole-Dipole Array   ", {1, 2, 3, 4, 6}},
      {"pole-pole", "Pole-Pole Array     ", {1, 3, 10, 30, 100}},
      {"pole-pole, short name", "Pole-Pole Array ", {1, 3, 10}},
      {"polar dipole", "Polar Dipole Array  ", {1, 3, 10, 30, 100}},
      {"perpendicular", "Perpendicular Array ", {1, 3, 10, 30, 100}},
      {"floating, water as the earth", "Floating Schlumberge", {1, 3, 10, 30}, 100.0f, 5.0f},
      {"sea bed without water depth", "SeaBed Dipole-Dipole", {1, 2, 3, 4}, 0.3f, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = makeDcSounding({row.type, row.spacings, {100.0f}, 1});
    s.SeaResistivity = row.seaResistivity;
    s.SeaDepth = row.seaDepth;
    CalcDC(s, context);
    for (float rho : responseColumn(s, 1)) EXPECT_NEAR(rho, 100.0f, kOneLayerAccuracy * 100);
    EXPECT_LT(s.Misfit, kNearPerfectMisfit);
    // A completed run sets ResponseValid and clears InStep; runs that end early leave both as they
    // were.
    EXPECT_TRUE(isTrue(s.ResponseValid));
    EXPECT_FALSE(isTrue(s.InStep));
  }
}

// The substitution is written back into the sounding: after the run SeaResistivity holds 40 and
// the 0.3 is gone, so a caller that needs the original value has to keep it.
TEST(CalcDC, SeaBedWithoutWaterDepthGivesTheWaterTheFirstLayersResistivity) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeDcSounding({"SeaBed Dipole-Dipole", {1, 2}, {40.0f}, 1});
  s.SeaResistivity = 0.3f;
  s.SeaDepth = 0.0f;
  CalcDC(s, context);
  EXPECT_EQ(s.SeaResistivity, 40.0f);
}

TEST(CalcDC, FloatingSchlumbergerIsSchlumbergerUnderAWaterLayer) {
  testing_support::CollectingContext context;
  // Water 2 m of 1 ohm-m over 50 ohm-m, 8 m, over 500 ohm-m; the floating sounding's model is the
  // seabed part, given as thicknesses or as depths below the sea floor.
  const std::vector<float> spacings = {1, 3, 10, 30, 100};
  // PAR holds the resistivities first and the thicknesses after them: 1, 50 and 500 ohm-m, then 2
  // m of water and 8 m of the first sea-bed layer.
  SoundingRecord explicitModel = makeDcSounding({"Schlumberger Array  ", spacings, {1, 50, 500, 2, 8}, 3});
  CalcDC(explicitModel, context);
  // With a single boundary, 8 m is both the thickness of the first layer and its depth below the
  // sea floor, so both readings of the model must give the same earth.
  for (bool depths : {false, true}) {
    SCOPED_TRACE(depths ? "depths" : "thicknesses");
    SoundingRecord floating = makeDcSounding({"Floating Schlumberge", spacings, {50, 500, 8}, 2, 1, depths});
    floating.SeaResistivity = 1.0f;
    floating.SeaDepth = 2.0f;
    CalcDC(floating, context);
    // Exact equality is intended: the floating array has to reach the same computation as the
    // explicit three-layer model, not merely a close one.
    EXPECT_EQ(responseColumn(floating, 1), responseColumn(explicitModel, 1));
    EXPECT_EQ(floating.PAR(3), 8.0f) << "the sounding's own model is not moved by the water depth";
  }
}

TEST(CalcDC, SchlumbergerUsesTheMNColumnOnlyWhenEveryValueIsPositive) {
  testing_support::CollectingContext context;
  const std::vector<float> spacings = {10, 30, 100};
  // 100 ohm-m, 10 m thick, over 10 ohm-m. The contrast matters, because over a uniform earth the
  // response is 100 for any MN and the two runs could not be told apart.
  const std::vector<float> twoLayers = {100, 10, 10};
  SoundingRecord fivePercent = makeDcSounding({"Schlumberger Array  ", spacings, twoLayers, 2});
  CalcDC(fivePercent, context);

  SoundingRecord wideMN = makeDcSounding({"Schlumberger Array  ", spacings, twoLayers, 2});
  wideMN.NumAbscissae = 2;
  // The second column holds the full MN, not its half: for AB/2 = 10 it is 8, so MN/2 is 4.
  for (int i = 1; i <= 3; ++i) wideMN.TIME(i, 2) = 0.8f * wideMN.TIME(i, 1);  // MN/2 = 40 % of AB/2
  CalcDC(wideMN, context);
  EXPECT_NE(responseColumn(wideMN, 1), responseColumn(fivePercent, 1)) << "a complete MN column is used";

  wideMN.TIME(2, 2) = 0.0f;  // one MN missing: the 5 % rule for every point
  CalcDC(wideMN, context);
  EXPECT_EQ(responseColumn(wideMN, 1), responseColumn(fivePercent, 1));
}

TEST(CalcDC, UnequalDepthOrderMarksTheModelInvalidAndLeavesTheRestAlone) {
  testing_support::CollectingContext context;
  // Both boundaries lie at a depth of 5, so the middle layer has no thickness. The sounding has
  // two response columns, and the second is filled with 7 and 8 to show that only the first gets
  // the marks.
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {10, 20}, {100, 10, 100, 5, 5}, 3, 1, true, 2});
  s.SVOLT(1, 2) = 7.0f;
  s.SVOLT(2, 2) = 8.0f;
  // Set beforehand to show that the invalid-model exit marks Misfit and MisfitPercent but not the
  // weighted misfit.
  s.WeightedMisfit = 0.25f;
  CalcDC(s, context);
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_EQ(responseColumn(s, 1), (std::vector<float>{1e20f, 1e20f}));
  EXPECT_EQ(responseColumn(s, 2), (std::vector<float>{7.0f, 8.0f}));
  EXPECT_EQ(s.WeightedMisfit, 0.25f);
  EXPECT_FALSE(isTrue(s.ResponseValid)) << "the flags keep their values";
}

TEST(CalcDC, NothingIsTouchedWithoutLayersOrPoints) {
  testing_support::CollectingContext context;
  // One case has no layers but three points, the other one layer but no points; either zero alone
  // is enough to make CalcDC return before it writes anything.
  for (auto [layers, points] : {std::pair{0, 3}, std::pair{1, 0}}) {
    SoundingRecord s = makeDcSounding({"Wenner Array        ", {10, 20, 30}, {100}, 1});
    s.NumLayers = layers;
    s.NumPoints = points;
    s.Misfit = 0.7f;
    s.SVOLT.fill(-1.0f);
    CalcDC(s, context);
    EXPECT_EQ(s.Misfit, 0.7f);
    EXPECT_EQ(s.SVOLT(1, 1), -1.0f);
    EXPECT_FALSE(isTrue(s.ResponseValid));
  }
}

// No value counts: no fit, so the invalid-fit mark, never 0 (which an inversion would take for a
// perfect fit).
TEST(CalcDC, EveryValueMaskedGivesTheInvalidFitMarkAndSetsTheFlags) {
  testing_support::CollectingContext context;
  // The data are 55 against a response of 100, so a point that slipped past the mask would give a
  // misfit near log10(100 / 55) = 0.26 instead of the mark. The old values of 3 must be replaced
  // too.
  SoundingRecord s = makeDcSounding({"Wenner Array        ", {10, 20}, {100}, 1, 1, false, 1, 55.0f});
  s.UseMask = kTrue;
  s.LMASK.fill(kTrue);
  s.Misfit = 3.0f;
  s.MisfitPercent = 3.0f;
  s.InStep = kTrue;
  CalcDC(s, context);
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_NEAR(s.SVOLT(1, 1), 100.0f, 0.1f) << "masked values are still computed";
}

TEST(CalcDC, ANaNResponseAtACountedPointEndsTheRunWithNoValueMisfits) {
  testing_support::CollectingContext context;
  // A NaN resistivity makes the responses NaN. At a point that counts this ends the run before the
  // flags are updated, which is why InStep is set here and expected to stay set. The misfits get
  // 1e20, distinct from the 1e10 that means nothing counted.
  SoundingRecord s = makeDcSounding({"Wenner Array        ", {10, 20}, {std::numeric_limits<float>::quiet_NaN()}, 1});
  s.InStep = kTrue;
  s.WeightMisfit = kTrue;
  s.UVOLTS.fill(5.0f);
  CalcDC(s, context);
  EXPECT_EQ(s.Misfit, 1e20f);
  EXPECT_EQ(s.MisfitPercent, 1e20f);
  EXPECT_EQ(s.WeightedMisfit, 1e20f);
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_TRUE(isTrue(s.InStep));

  // The same sounding again with all points masked: the NaN no longer ends the run, and it falls
  // through to the ordinary case of no counted values.
  s.UseMask = kTrue;
  s.LMASK.fill(kTrue);
  CalcDC(s, context);
  EXPECT_EQ(s.Misfit, 1e10f) << "a masked NaN is never looked at; nothing else counts";
}

// A response of 0 has no logarithm to compare: the fit is none, not a log ratio of 1e-30.
TEST(CalcDC, AnUnknownTypeGetsResponseZeroAndTheInvalidFitMark) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeDcSounding({"Submergd Schlumberge", {10, 20}, {100}, 1});
  // A stale value, so that the check below proves the percentage is overwritten along with the
  // misfit.
  s.MisfitPercent = 12.5f;
  CalcDC(s, context);
  EXPECT_EQ(responseColumn(s, 1), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

TEST(CalcDC, ImpossibleGeometryGetsTheNoValueMarkAndStaysOutOfTheMisfit) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<float> spacings;
    std::vector<float> mn;  // empty: no MN column
    float dipoleLength;
    std::vector<bool> impossible;
  };
  // The flags mark the points without a valid geometry. In the second row MN is the full length:
  // 2, 20 and 30 give MN/2 of 1, 10 and 15 against AB/2 = 10, so equality already counts as
  // impossible. A dipole length of 0 rules out the whole sounding, whatever the spacings.
  const Row rows[] = {
      {"spacings 0 and negative", "Pole-Pole Array     ", {10, 0, -5, 20}, {}, 10, {false, true, true, false}},
      {"MN/2 at and beyond AB/2", "Schlumberger Array  ", {10, 10, 10}, {2, 20, 30}, 10, {false, true, true}},
      {"dipole length 0", "Dipole-Dipole Array ", {1, 2}, {}, 0, {true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = makeDcSounding({row.type, row.spacings, {100}, 1});
    s.DipoleLength = row.dipoleLength;
    if (!row.mn.empty()) {
      s.NumAbscissae = 2;
      for (int i = 1; i <= s.NumPoints; ++i) s.TIME(i, 2) = row.mn[static_cast<std::size_t>(i - 1)];
    }
    CalcDC(s, context);
    bool anyPossible = false;
    for (int i = 1; i <= s.NumPoints; ++i) {
      const bool impossible = row.impossible[static_cast<std::size_t>(i - 1)];
      anyPossible |= !impossible;
      if (impossible) {
        EXPECT_EQ(s.SVOLT(i, 1), 1e20f) << "point " << i;
      }
    }
    // The data are 100 everywhere: the possible points fit, the marks do not count; without a
    // possible point nothing counts and there is no fit.
    EXPECT_EQ(s.Misfit < kNearPerfectMisfit, anyPossible);
    EXPECT_TRUE(isTrue(s.ResponseValid));
    if (!anyPossible) {
      EXPECT_EQ(s.Misfit, 1e10f);
    }
  }
}

// An observed 0 has no logarithm, so the point has to be skipped. The other two points still fit,
// and the 0 must survive in the data rather than be replaced by a small number.
TEST(CalcDC, ObservedZerosAreLeftOutAndNeverOverwritten) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeDcSounding({"Wenner Array        ", {10, 20, 30}, {100}, 1});
  s.VOLTS(2, 1) = 0.0f;
  CalcDC(s, context);
  EXPECT_EQ(s.VOLTS(2, 1), 0.0f);
  EXPECT_TRUE(std::isfinite(s.Misfit));
  EXPECT_LT(s.Misfit, kNearPerfectMisfit);
}

TEST(CalcDC, NonPositiveLayerValuesAreRepairedInTheSoundingsModel) {
  testing_support::CollectingContext context;
  // Three resistivities, then two thicknesses: the 0 is the second layer's resistivity and the -2
  // the first layer's thickness. Both become 10 in the sounding itself, so the caller sees a
  // changed model after the run.
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {10, 20}, {100, 0, 50, -2, 20}, 3});
  CalcDC(s, context);
  EXPECT_EQ(s.PAR(2), 10.0f);
  EXPECT_EQ(s.PAR(4), 10.0f);
}

// The repair belongs to the resistivity transform: a run that never evaluates it leaves the
// model as it is.
TEST(CalcDC, TheModelIsRepairedOnlyWhenSomePointEvaluatesTheTransform) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::string_view type;
    std::vector<float> spacings;
    bool repaired;
  };
  // One usable spacing is enough to trigger the repair: {0, 20} repairs the model, {0, -5} does
  // not.
  const Row rows[] = {
      {"Schlumberger", "Schlumberger Array  ", {10, 20}, true},
      {"Schlumberger with one possible point", "Schlumberger Array  ", {0, 20}, true},
      {"Schlumberger without a possible point", "Schlumberger Array  ", {0, -5}, false},
      {"sea-bed dipole-dipole (its own potential)", "SeaBed Dipole-Dipole", {1, 2}, false},
      {"a type without a branch", "Submergd Schlumberge", {10, 20}, false},
  };
  const std::vector<float> model = {100, 0, 50, -2, 20};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = makeDcSounding({row.type, row.spacings, model, 3});
    // A nonzero water depth keeps the sea-bed row on its normal path, without the substitution of
    // the first layer's resistivity for the water.
    s.SeaResistivity = 0.3f;
    s.SeaDepth = 10.0f;
    CalcDC(s, context);
    EXPECT_EQ(s.PAR(2), row.repaired ? 10.0f : 0.0f);
    EXPECT_EQ(s.PAR(4), row.repaired ? 10.0f : -2.0f);
  }
}

TEST(CalcDC, SyntheticsFollowTheDataSegmentLevels) {
  testing_support::CollectingContext context;
  // 1, 2, 3, 5, 10 | 5, 10, 20: the first segment lies a factor 2 above the second.
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {1, 2, 3, 5, 10, 5, 10, 20}, {100}, 1});
  for (int i = 1; i <= 5; ++i) s.VOLTS(i, 1) = 200.0f;
  s.NumShifts = 1;
  s.SHIFTS.allocate(1);
  s.SHIFTS2.allocate(1);
  // SHIFTS holds the last point of a segment and SHIFTS2 its level. Matching the long spacings
  // keeps points 6 to 8 at 100, while the synthetics of points 1 to 5 are multiplied by 2 to reach
  // the data's 200.
  s.SHIFTS(1) = 5;
  s.SHIFTS2(1) = 2.0f;
  s.ShiftMode = 0;     // outside 1..3: becomes "match long spacings"
  s.ShiftSwitch = 9;   // outside 1..2: becomes "shift synthetics"
  CalcDC(s, context);
  EXPECT_EQ(s.ShiftMode, 1);
  EXPECT_EQ(s.ShiftSwitch, 2);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(s.SVOLT(i, 1), i <= 5 ? 200.0f : 100.0f, 0.2f) << "point " << i;
  EXPECT_LT(s.Misfit, kNearPerfectMisfit);

  // Mode 3 ignores the stored factor, so point 1 returns to the plain response of 100 although
  // SHIFTS2 is still set.
  s.ShiftMode = 3;  // do not shift
  CalcDC(s, context);
  EXPECT_NEAR(s.SVOLT(1, 1), 100.0f, 0.1f);
}

TEST(CalcDC, StaleShiftsAreRecountedFromTheData) {
  testing_support::CollectingContext context;
  // The spacing falls from 3 back to 2 after the third point, so the recount must find one segment
  // end, at point 3. The old factor of 5 must go with the old index; the expected level is 1.
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {1, 2, 3, 2, 3, 5}, {100}, 1});
  s.NumShifts = 1;
  s.SHIFTS.allocate(1);
  s.SHIFTS2.allocate(1);
  s.SHIFTS(1) = 40;  // beyond the points: recounted
  s.SHIFTS2(1) = 5.0f;
  CalcDC(s, context);
  EXPECT_EQ(s.NumShifts, 1);
  EXPECT_EQ(s.SHIFTS(1), 3);
  EXPECT_EQ(s.SHIFTS2(1), 1.0f);
}

}  // namespace
}  // namespace orva
