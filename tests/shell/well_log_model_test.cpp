// The well-log segmentation behind File > Set Layered Model and the segment list of Add Segment and
// Clear Segments, on blocky logs made to order: the exact model of the blocks, the depth and unit
// forms, the marine correction, the vertical resistivity, and the logs no model can be made from.

#include <gtest/gtest.h>

#include "data/data_type.h"
#include "shell/core/well_log_model.h"
#include "shell/core/well_log_segments.h"
#include "tests/plots/welllog/layered_log.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::layeredLog;
using testing_support::LogLayer;

// Blocks of 10, 100 and 10 ohm-m, 5 m and 10 m thick over a last block down to 30 m, sampled every
// half metre from 0; the boundaries on the block edges.
WellLogRecord blockyLog(bool vertical = false) {
  // The three numbers of a block are its horizontal resistivity, its vertical resistivity and the
  // depth of its base, not its thickness: bases at 5, 15 and 30 m make beds of 5, 10 and 15 m.
  // Half-metre steps from 0 to 30 m give 61 samples, so the block edges fall on samples 1, 11, 31
  // and 61.
  return layeredLog({{10.0f, 40.0f, 5.0f}, {100.0f, 150.0f, 15.0f}, {10.0f, 20.0f, 30.0f}}, 0.5f, vertical);
}

std::vector<float> parametersOf(const ModelRecord& m) { return {m.PAR.values().begin(), m.PAR.values().end()}; }

// The tolerance is relative, 0.002 for a value of 100, so the expected values have to be positive.
// The size is asserted first because the loop indexes both vectors, but a failed assertion returns
// only from this helper and the calling test carries on.
void expectParameters(const ModelRecord& m, const std::vector<float>& expected) {
  const std::vector<float> actual = parametersOf(m);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 2e-5f * expected[k]) << k;
}

TEST(WellLogModel, TheBlocksOfALogGiveTheirResistivitiesAndThicknessesOrDepths) {
  const WellLogRecord log = blockyLog();
  // Three layers need four boundaries, since layer k lies between boundaries k and k + 1.
  ASSERT_EQ(log.BoundaryCount, 4);
  WellLogModelTarget target;
  const WellLogModel thicknesses = layeredModelFromWellLog(log, target);
  ASSERT_EQ(thicknesses.refusal, WellLogModelRefusal::None);
  const ModelRecord& m = thicknesses.model;
  EXPECT_EQ(m.NumLayers, 3);
  EXPECT_EQ(m.PropsPerLayer, 1);
  EXPECT_EQ(m.NumParams, 5);
  EXPECT_FALSE(isTrue(m.UseDepths));
  EXPECT_EQ(m.ModelInt1, 0);
  // Resistivities come first, then the thicknesses of the layers that have a base: 3 + 2 = 5
  // parameters. The 15 m of the last block does not appear, as the last layer is taken to go on
  // downwards.
  expectParameters(m, {10.0f, 100.0f, 10.0f, 5.0f, 10.0f});
  for (int k = 1; k <= m.NumParams; ++k) {
    EXPECT_EQ(m.PARU(k), 0.0f);
    EXPECT_EQ(m.PARD(k), 0.0f);
    EXPECT_FALSE(isTrue(m.LFIX(k)));
    EXPECT_FALSE(isTrue(m.LMTP(k)));
  }
  target.useDepths = true;
  const WellLogModel depths = layeredModelFromWellLog(log, target);
  EXPECT_TRUE(isTrue(depths.model.UseDepths));
  // In depth form the fifth parameter is the base of the second layer, 5 + 10 = 15 m, where the
  // thickness form has 10.
  expectParameters(depths.model, {10.0f, 100.0f, 10.0f, 5.0f, 15.0f});
  EXPECT_FALSE(depths.seaCorrected);
}

TEST(WellLogModel, OneSegmentOverFiveHundredSamplesIsTheLogsThicknessOverItsConductance) {
  // A last base at 249.5 m gives 249.5 / 0.5 + 1 = 500 samples.
  WellLogRecord log = layeredLog({{20.0f, 20.0f, 5.0f}, {200.0f, 200.0f, 100.0f}, {50.0f, 50.0f, 249.5f}}, 0.5f);
  ASSERT_EQ(log.SampleCount, 500);
  clearWellLogSegments(log);
  EXPECT_EQ(log.BoundaryCount, 2);
  EXPECT_EQ(log.IBOUND(1), 1);
  EXPECT_EQ(log.IBOUND(2), 500);
  const WellLogModel made = layeredModelFromWellLog(log, {});
  ASSERT_EQ(made.refusal, WellLogModelRefusal::None);
  EXPECT_EQ(made.model.NumLayers, 1);
  EXPECT_EQ(made.model.NumParams, 1) << "a half-space has no boundary";
  // Conductances add up along the log: 0.25 + 0.475 + 2.99 = 3.715, and 249.5 / 3.715 is about
  // 67.2 ohm-m. A mean weighted by thickness would give about 106.5, so the two cannot be
  // confused.
  const double harmonic = 249.5 / (5.0 / 20.0 + 95.0 / 200.0 + 149.5 / 50.0);
  EXPECT_NEAR(made.model.PAR(1), harmonic, 1e-5 * harmonic);
}

TEST(WellLogModel, DepthsAreTurnedIntoTheSoundingsUnit) {
  struct Row {
    const char* logUnit;
    bool soundingInFeet;
    float factor;
  };
  // The expected factor from feet to feet is the product of both conversions, about 0.999988. It
  // differs from 1 by 1.2e-5, which is inside the 2e-5 tolerance of expectParameters.
  for (const Row& row : {Row{"(feet)", false, 0.3048f}, Row{"(feet)", true, 0.3048f * 3.2808f},
                         Row{"(meters)", true, 3.2808f}, Row{"(meters)", false, 1.0f}}) {
    SCOPED_TRACE(std::string(row.logUnit) + (row.soundingInFeet ? " to feet" : " to metres"));
    WellLogRecord log = blockyLog();
    log.LengthUnit.assign(row.logUnit);
    WellLogModelTarget target;
    target.soundingInFeet = row.soundingInFeet;
    const WellLogModel made = layeredModelFromWellLog(log, target);
    ASSERT_EQ(made.refusal, WellLogModelRefusal::None);
    // Only the two thicknesses are scaled; the resistivities do not depend on the length unit.
    expectParameters(made.model, {10.0f, 100.0f, 10.0f, 5.0f * row.factor, 10.0f * row.factor});
  }
}

TEST(WellLogModel, MarineModelsStartBelowTheSeaAndTheKellyBushing) {
  // A log whose first block is 350 m thick under a sea of 100 m.
  const WellLogRecord log = layeredLog({{1.0f, 1.0f, 350.0f}, {20.0f, 20.0f, 400.0f}, {5.0f, 5.0f, 500.0f}}, 1.0f);
  // One target serves all four cases below, and a field set for one case stays set for the next,
  // so their order matters.
  WellLogModelTarget target;
  target.dataType = kMarineTEMInlineE;
  target.seaDepth = 100.0f;
  const WellLogModel thickness = layeredModelFromWellLog(log, target);
  ASSERT_EQ(thickness.refusal, WellLogModelRefusal::None);
  EXPECT_TRUE(thickness.seaCorrected);
  // 350 - 100 = 250 m. The second layer keeps its 50 m, because moving the starting level does not
  // change the thickness of a layer further down.
  expectParameters(thickness.model, {1.0f, 20.0f, 5.0f, 250.0f, 50.0f});  // only the first thickness

  // Sea depth and bushing elevation are taken off together, 60 + 40 = 100 m. Depths share one
  // origin, so both move: 350 to 250 and 400 to 300.
  target.useDepths = true;
  target.seaDepth = 60.0f;
  target.kbElevation = 40.0f;
  const WellLogModel depths = layeredModelFromWellLog(log, target);
  EXPECT_TRUE(depths.seaCorrected);
  expectParameters(depths.model, {1.0f, 20.0f, 5.0f, 250.0f, 300.0f});  // every depth

  // The sea depth and elevation are still set here; the land data type alone must keep them from
  // being used.
  target.dataType = kSchlumbergerArray;
  const WellLogModel land = layeredModelFromWellLog(log, target);
  EXPECT_FALSE(land.seaCorrected);
  expectParameters(land.model, {1.0f, 20.0f, 5.0f, 350.0f, 400.0f});

  // Taking 400 m from a first boundary at 350 m would put it at -50 m, so the depths stay as they
  // were and seaCorrected stays false.
  target.dataType = kMarineFEMBroadsideE;
  target.seaDepth = 400.0f;  // deeper than the first boundary: nothing taken off
  target.kbElevation = 0.0f;
  const WellLogModel deepSea = layeredModelFromWellLog(log, target);
  EXPECT_FALSE(deepSea.seaCorrected);
  expectParameters(deepSea.model, {1.0f, 20.0f, 5.0f, 350.0f, 400.0f});
}

TEST(WellLogModel, TheVerticalResistivityIsTheTransverseResistanceOverTheThickness) {
  WellLogModelTarget target;
  target.verticalColumn = true;
  const WellLogModel made = layeredModelFromWellLog(blockyLog(true), target);
  ASSERT_EQ(made.refusal, WellLogModelRefusal::None);
  EXPECT_EQ(made.model.PropsPerLayer, 2);
  EXPECT_EQ(made.model.NumParams, 8);
  EXPECT_EQ(made.model.ModelInt1, 3) << "every layer anisotropic";
  // The vertical resistivities stand between the horizontal ones and the thicknesses: 3 + 3 + 2 =
  // 8 parameters.
  expectParameters(made.model, {10.0f, 100.0f, 10.0f, 40.0f, 150.0f, 20.0f, 5.0f, 10.0f});

  // A log read without its vertical resistivity keeps one property, whatever the import setting.
  const WellLogModel horizontalOnly = layeredModelFromWellLog(blockyLog(false), target);
  ASSERT_EQ(horizontalOnly.refusal, WellLogModelRefusal::None);
  EXPECT_EQ(horizontalOnly.model.PropsPerLayer, 1);
  expectParameters(horizontalOnly.model, {10.0f, 100.0f, 10.0f, 5.0f, 10.0f});
}

TEST(WellLogModel, LogsThatGiveNoLayeredModelAreRefusedWithTheirReason) {
  struct Row {
    const char* what;
    void (*spoil)(WellLogRecord&);
    WellLogModelRefusal refusal;
    int layer;
    const char* told;
  };
  // Each entry spoils one thing in a good log. The layer is 0 where the refusal concerns the whole
  // log, and otherwise the one-based segment at fault: with boundaries 2 and 3 both on sample 11,
  // segment 2 is empty.
  const Row rows[] = {
      {"one boundary", [](WellLogRecord& log) { log.BoundaryCount = 1; }, WellLogModelRefusal::TooFewBoundaries, 0,
       "fewer than two segment boundaries"},
      {"no samples", [](WellLogRecord& log) { log = WellLogRecord{}; }, WellLogModelRefusal::TooFewBoundaries, 0,
       "fewer than two segment boundaries"},
      {"a boundary past the last sample", [](WellLogRecord& log) { log.IBOUND(4) = log.SampleCount + 1; },
       WellLogModelRefusal::BoundaryOutsideLog, 0, "outside the well log's samples"},
      {"boundaries out of order", [](WellLogRecord& log) { log.IBOUND(3) = log.IBOUND(2); },
       WellLogModelRefusal::LayerWithoutThickness, 2, "Segment 2 of the well log has no thickness"},
      {"a segment without conductance",
       [](WellLogRecord& log) {
         // SCUM is a running sum, so holding it at its value on top of segment 2 leaves no
         // increase across that segment, though it is still 10 m thick. Segments 1 and 3 still
         // show an increase, so only 2 can be reported.
         for (int i = log.IBOUND(2); i <= log.IBOUND(3); ++i) log.SCUM(i) = log.SCUM(log.IBOUND(2));
       },
       WellLogModelRefusal::LayerWithoutConductance, 2, "does not increase over segment 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh log for each row keeps one row's damage out of the next.
    WellLogRecord log = blockyLog();
    row.spoil(log);
    const WellLogModel made = layeredModelFromWellLog(log, {});
    EXPECT_EQ(made.refusal, row.refusal);
    EXPECT_EQ(made.layer, row.layer);
    EXPECT_NE(wellLogModelRefusalText(made).find(row.told), std::string::npos) << wellLogModelRefusalText(made);
  }
}

// Samples count from 1, so depth d lies at sample d / 0.5 + 1 and 0 can stand for "none found".
// 5.25 is exact in binary, which makes it a true tie between samples 11 and 12. The limit is
// exclusive: 129 is 99 units below the last sample and is accepted, 130 is exactly 100 and is not.
TEST(WellLogSegments, ATypedDepthFindsTheNearestSampleWithinAHundredUnits) {
  const WellLogRecord log = blockyLog();  // samples every 0.5 m from 0 to 30 m
  EXPECT_EQ(wellLogSampleNearDepth(log, 5.0f), 11);
  EXPECT_EQ(wellLogSampleNearDepth(log, 5.2f), 11);
  EXPECT_EQ(wellLogSampleNearDepth(log, 5.25f), 11) << "the first of two equally near samples";
  EXPECT_EQ(wellLogSampleNearDepth(log, -50.0f), 1);
  EXPECT_EQ(wellLogSampleNearDepth(log, 129.0f), 61);
  EXPECT_EQ(wellLogSampleNearDepth(log, 130.0f), 0) << "a hundred units from the last sample";
  EXPECT_EQ(wellLogSampleNearDepth(WellLogRecord{}, 0.0f), 0);
}

TEST(WellLogSegments, ClearingGivesOneSegmentEvenToALogWithoutBoundarySlots) {
  WellLogRecord log = blockyLog();
  // Array, capacity and count are emptied together, so clearing has to make room for the two
  // boundaries itself before writing them.
  log.IBOUND = RecordArray<std::int32_t>{};
  log.BoundaryCapacity = 0;
  log.BoundaryCount = 0;
  clearWellLogSegments(log);
  ASSERT_GE(log.IBOUND.size(), 2);
  EXPECT_EQ(log.BoundaryCount, 2);
  EXPECT_EQ(log.IBOUND(1), 1);
  EXPECT_EQ(log.IBOUND(2), 61);
  // Without samples there is no first or last one to put a boundary on, so the count stays 0.
  WellLogRecord empty;
  clearWellLogSegments(empty);
  EXPECT_EQ(empty.BoundaryCount, 0);
}

}  // namespace
}  // namespace orva
