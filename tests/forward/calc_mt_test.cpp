/*
 * Checks the magnetotelluric response that CalcMT writes into a SoundingRecord: apparent
 * resistivity in column 1 of SVOLT and phase in degrees in column 2, for land, sea-floor and
 * controlled-source data. Records come from makeMtSounding, are adjusted where a test needs it,
 * and are read back after the run. Uniform and layered models are held against known results, and
 * the controlled source also against the plane-wave response and against a rotated copy of itself.
 * The remaining tests fix which observations enter the misfit and what happens to models or points
 * that cannot be computed.
 */
#include "forward/calc_mt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "tests/forward/mt_closed_form.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/row_name.h"
#include "base/logical.h"
#include "base/no_value.h"

namespace orva {
namespace {

using testing_support::closedFormMt;
using testing_support::ClosedFormMt;
using testing_support::makeMtSounding;
// Tolerances for the resistivity are relative, those for the phase are absolute and in degrees;
// this holds throughout the tests below.
constexpr double kRhoAccuracy = testing_support::kMtRhoAccuracy;
constexpr double kPhaseAccuracy = testing_support::kMtPhaseAccuracy;

// Six decades at one frequency per decade, so layered models are seen from their top layer down to
// their basement.
const std::vector<float> kFrequencies = {1e-3f, 1e-2f, 0.1f, 1, 10, 100, 1000};

// A data type with the frequencies and tolerances it is tested at; the controlled source needs its
// own, since it meets the plane-wave values only far from the wire.
struct MtHalfSpaceRow {
  std::string name;
  std::string_view type;
  std::vector<float> frequencies;
  double rhoAccuracy;
  double phaseAccuracy;
};

// The controlled source is compared where the receiver is in the far field (|kr| >= 56) or where
// the field is lost beyond the kernels' range and the plane-wave values are taken.
constexpr double kFarFieldRho = 1e-3;
constexpr double kFarFieldPhase = 0.1;

const std::vector<MtHalfSpaceRow>& mtHalfSpaceRows() {
  // Over 100 ohm-m at 100 Hz |k| is about 2.81e-3 per metre, so |kr| = 56 corresponds to some 20
  // km; lower frequencies would bring the receiver nearer to the wire in these terms, and the last
  // row starts at 100 Hz. The row with an unknown type fixes that such a sounding is computed as
  // land MT.
  static const std::vector<MtHalfSpaceRow> rows = {
      {"land_MT", kMagnetotelluricData, kFrequencies, kRhoAccuracy, kPhaseAccuracy},
      {"sea_floor_TE", kSeaFloorMTDataTE, kFrequencies, kRhoAccuracy, kPhaseAccuracy},
      {"sea_floor_TM", kSeaFloorMTDataTM, kFrequencies, kRhoAccuracy, kPhaseAccuracy},
      {"unknown_type_as_land_MT", "Something Else      ", kFrequencies, kRhoAccuracy, kPhaseAccuracy},
      {"controlled_source_far_from_the_wire", kControlledSourceMT, {100, 300, 1000, 3000}, kFarFieldRho,
       kFarFieldPhase},
  };
  return rows;
}

class HalfSpace : public ::testing::TestWithParam<MtHalfSpaceRow> {};

TEST_P(HalfSpace, GivesItsResistivityAndFortyFiveDegreesAtEveryFrequency) {
  testing_support::CollectingContext context;
  const MtHalfSpaceRow& row = GetParam();
  SoundingRecord s = makeMtSounding({row.type, row.frequencies, {100}, {}});
  CalcMT(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) {
    // Over uniform ground the apparent resistivity is the true one, 100 ohm-m, and the phase is 45
    // degrees, whatever the frequency.
    EXPECT_NEAR(s.SVOLT(i, 1), 100, row.rhoAccuracy * 100) << "f " << s.TIME(i, 1);
    EXPECT_NEAR(s.SVOLT(i, 2), 45, row.phaseAccuracy) << "f " << s.TIME(i, 1);
  }
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.InStep));
}

INSTANTIATE_TEST_SUITE_P(Types, HalfSpace, ::testing::ValuesIn(mtHalfSpaceRows()),
                         testing_support::rowName<MtHalfSpaceRow>);

// A layered model from the top down; rho has one entry more than thickness, because the last layer
// has no lower boundary.
struct LayeredRow {
  std::string name;
  std::string_view type;
  std::vector<float> rho, thickness;
};

const std::vector<LayeredRow>& layeredRows() {
  static const std::vector<LayeredRow> rows = {
      {"land_two_layers", kMagnetotelluricData, {100, 10}, {1000}},
      {"land_five_layers", kMagnetotelluricData, {50, 500, 20, 2000, 1}, {30, 200, 800, 1500}},
      {"sea_floor_two_layers", kSeaFloorMTDataTE, {100, 10}, {1000}},
      {"sea_floor_five_layers", kSeaFloorMTDataTM, {50, 500, 20, 2000, 1}, {30, 200, 800, 1500}},
  };
  return rows;
}

// Both tests below run on each model, once against the closed form and once with the boundaries
// given as depths.
class Layered : public ::testing::TestWithParam<LayeredRow> {};

// On the sea floor the sea layer drops out: the closed form is that of the sub-seafloor model.
TEST_P(Layered, AgreesWithTheClosedFormImpedanceRecursion) {
  testing_support::CollectingContext context;
  const LayeredRow& row = GetParam();
  SoundingRecord s = makeMtSounding({row.type, kFrequencies, row.rho, row.thickness});
  CalcMT(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) {
    // The frequency is read back from the record, so the closed form uses the same
    // single-precision value as the solver; 0.1 has no exact binary form.
    const ClosedFormMt expected = closedFormMt(row.rho, row.thickness, s.TIME(i, 1));
    EXPECT_NEAR(s.SVOLT(i, 1), expected.rho, kRhoAccuracy * expected.rho) << "f " << s.TIME(i, 1);
    EXPECT_NEAR(s.SVOLT(i, 2), expected.phase, kPhaseAccuracy) << "f " << s.TIME(i, 1);
  }
}

TEST_P(Layered, DepthsGiveTheSameResponseAsThicknesses) {
  testing_support::CollectingContext context;
  const LayeredRow& row = GetParam();
  std::vector<float> depths;
  float depth = 0;
  // Appends the running sum: thicknesses 30, 200, 800 and 1500 become depths 30, 230, 1030 and
  // 2530. These whole numbers are exact in a float, so taking differences gives the thicknesses
  // back unchanged.
  for (float h : row.thickness) depths.push_back(depth += h);
  SoundingRecord byThickness = makeMtSounding({row.type, kFrequencies, row.rho, row.thickness});
  SoundingRecord byDepth = makeMtSounding({row.type, kFrequencies, row.rho, depths, true});
  CalcMT(byThickness, context);
  CalcMT(byDepth, context);
  for (int i = 1; i <= byDepth.NumPoints; ++i) {
    EXPECT_FLOAT_EQ(byDepth.SVOLT(i, 1), byThickness.SVOLT(i, 1));
    EXPECT_FLOAT_EQ(byDepth.SVOLT(i, 2), byThickness.SVOLT(i, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Models, Layered, ::testing::ValuesIn(layeredRows()), testing_support::rowName<LayeredRow>);

TEST(CalcMT, SeaFloorResultsDoNotDependOnTheSea) {
  testing_support::CollectingContext context;
  SoundingRecord deep = makeMtSounding({kSeaFloorMTDataTE, kFrequencies, {1}, {}});
  SoundingRecord none = makeMtSounding({kSeaFloorMTDataTE, kFrequencies, {1}, {}});
  // Only the sea depth differs between the two records. The results are compared exactly, since a
  // sea that drops out must not even leave a rounding difference.
  none.SeaDepth = 0.0f;
  CalcMT(deep, context);
  CalcMT(none, context);
  for (int i = 1; i <= deep.NumPoints; ++i) {
    EXPECT_NEAR(deep.SVOLT(i, 1), 1, kRhoAccuracy) << "a uniform 1 ohm-m seabed under 1000 m of sea";
    EXPECT_EQ(deep.SVOLT(i, 1), none.SVOLT(i, 1));
    EXPECT_EQ(deep.SVOLT(i, 2), none.SVOLT(i, 2));
  }
}

TEST(CalcMT, ControlledSourceTendsToTheMtResponseFarFromTheWire) {
  testing_support::CollectingContext context;
  const std::vector<float> rho = {100, 20, 300};
  const std::vector<float> thickness = {300, 700};
  // 40 km broadside: |kr| = 61 and 112 in the top layer at 30 and 100 Hz (above that the
  // filter itself loses accuracy).
  SoundingRecord csmt = makeMtSounding({kControlledSourceMT, {30, 100}, rho, thickness});
  csmt.Easting = 40000.0f;
  SoundingRecord mt = makeMtSounding({kMagnetotelluricData, {30, 100}, rho, thickness});
  CalcMT(csmt, context);
  CalcMT(mt, context);
  // At |kr| = 61 the factor 1 / |kr|^2 is about 2.7e-4, so the tolerance leaves room for larger
  // source terms over the layered ground.
  constexpr double kFarField = 5e-3;       // relative: source terms fall as 1/|kr|^2
  constexpr double kFarFieldDegrees = 0.3;
  for (int i = 1; i <= csmt.NumPoints; ++i) {
    EXPECT_NEAR(csmt.SVOLT(i, 1), mt.SVOLT(i, 1), kFarField * static_cast<double>(mt.SVOLT(i, 1))) << "f " << csmt.TIME(i, 1);
    EXPECT_NEAR(csmt.SVOLT(i, 2), mt.SVOLT(i, 2), kFarFieldDegrees) << "f " << csmt.TIME(i, 1);
  }
}

TEST(CalcMT, ControlledSourceDependsOnlyOnTheRelativePositionOfWireAndReceiver) {
  testing_support::CollectingContext context;
  // Near the wire (source effects strong), an oblique receiver; then everything rotated by 37
  // degrees about the origin: the response must not change.
  const std::vector<float> f = {0.3f, 1, 3};
  SoundingRecord a = makeMtSounding({kControlledSourceMT, f, {100, 10}, {500}});
  a.TxNorthing1 = -500;
  a.TxNorthing2 = 500;
  a.Easting = 3000;
  a.Northing = 2000;
  // Copied once the wire and the receiver are in place and before either record is computed, so
  // the two differ only by the rotation.
  SoundingRecord b = a;
  const double angle = 37 * std::numbers::pi / 180;
  auto rotate = [&](float& east, float& north) {
    // Both coordinates are read before either is written, because north needs the old east. The
    // receiver at (3000, 2000) moves to about (1192, 3403).
    const double e = east, n = north;
    east = static_cast<float>(e * std::cos(angle) - n * std::sin(angle));
    north = static_cast<float>(e * std::sin(angle) + n * std::cos(angle));
  };
  // Both wire ends and the receiver have to turn together; leaving one out would change the
  // relative position that the test holds fixed.
  rotate(b.TxEasting1, b.TxNorthing1);
  rotate(b.TxEasting2, b.TxNorthing2);
  rotate(b.Easting, b.Northing);
  CalcMT(a, context);
  CalcMT(b, context);
  constexpr double kRoundOff = 1e-4;  // single-precision coordinates
  for (int i = 1; i <= a.NumPoints; ++i) {
    EXPECT_NEAR(b.SVOLT(i, 1), a.SVOLT(i, 1), kRoundOff * static_cast<double>(a.SVOLT(i, 1)));
    EXPECT_NEAR(b.SVOLT(i, 2), a.SVOLT(i, 2), 1e-2);
  }
}

TEST(CalcMT, AReceiverOnTheWireMidpointGivesNoValueAndIsLeftOut) {
  testing_support::CollectingContext context;
  // The near field grows without bound as the distance goes to 0: the apparent resistivity is far
  // beyond 1e10 and becomes the no-value mark.
  SoundingRecord s = makeMtSounding({kControlledSourceMT, {1, 10}, {100}, {}});
  // Moves the receiver onto the middle of the wire, where the distance is 0.
  s.Easting = 0.0f;
  CalcMT(s, context);
  for (int i = 1; i <= s.NumPoints; ++i) {
    EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
    // The phase need not carry the mark, but it must be a number. The misfit must be one too, so
    // the points without a value may not reach its sum.
    EXPECT_FALSE(std::isnan(s.SVOLT(i, 2)));
  }
  EXPECT_FALSE(std::isnan(s.Misfit));
}

TEST(CalcMT, MisfitComparesLogRatiosAndPhasesShiftedByFortyFive) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1, 10}, {100}, {}});
  // The residual is log10 of computed over observed: log10(100 / 1000) = -1 here and log10(100 /
  // 10) = 1 below.
  s.VOLTS(1, 1) = 1000;  // ten times the synthetic: r = -1
  s.VOLTS(2, 1) = 10;    // a tenth: r = +1
  CalcMT(s, context);
  // Phases agree to 2e-4 degrees (r ~ 2e-6): Misfit = sqrt(2 / 4).
  constexpr double kConstants = 1e-4;
  // Four values count, two resistivities and two phases: sqrt((1 + 1 + 0 + 0) / 4) = 0.7071. The
  // percentage turns this back into a ratio, 10^0.7071 = 5.095, and takes off 1, which gives about
  // 409.5 percent.
  EXPECT_NEAR(s.Misfit, std::sqrt(0.5), kConstants);
  EXPECT_NEAR(s.MisfitPercent, (std::pow(10.0, std::sqrt(0.5)) - 1) * 100, 1e-2);
}

TEST(CalcMT, LeavesOutMaskedMissingAndZeroObservationsAndNeverChangesTheData) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1, 10, 100}, {100}, {}});
  s.UseMask = kFalse;     // masks count whatever the sounding's switch says
  s.LMASK(1, 1) = kTrue;  // masked
  // Far from the computed 100 ohm-m, so counting it in spite of the mask would add a residual of
  // -4 and spoil the misfit of 0.
  s.VOLTS(1, 1) = 1e6;
  s.VOLTS(2, 1) = 1e10f;  // missing
  // Here an observed 0 is left out, since no logarithm of a ratio to it exists, whereas CalcMaxMin
  // counts one. It has to stay 0 in the record and not be replaced by a small number.
  s.VOLTS(3, 1) = 0.0f;   // no datum
  s.VOLTS(3, 2) = 0.0f;
  CalcMT(s, context);
  EXPECT_EQ(s.VOLTS(3, 1), 0.0f);
  EXPECT_EQ(s.VOLTS(3, 2), 0.0f);
  EXPECT_NEAR(s.Misfit, 0, 1e-4) << "only the two matching phases count";
}

TEST(CalcMT, EveryValueLeftOutGivesTheInvalidFitMark) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1, 10}, {100}, {}});
  // Stands for an earlier fit that must not survive. Leaving out all four observations affects
  // only the misfit; the response is computed and marked valid.
  s.Misfit = 7;
  s.MisfitPercent = 7;
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) s.LMASK(i, j) = kTrue;
  }
  CalcMT(s, context);
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

TEST(CalcMT, WeightsTheMisfitByTheUncertaintiesWhenAsked) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1, 10}, {100}, {}});
  // The weight of 1 / 0.5 = 2 cancels, because the weighted misfit is normalised by the weights:
  // the expected result is the size of the residual, 1, and not 2.
  s.WeightMisfit = kTrue;
  s.VOLTS(1, 1) = 1000;  // r = -1, weight 1/0.5
  s.UVOLTS(1, 1) = 0.5f;
  // A misfit cannot be negative, so -1 shows whether the field was written. The second record has
  // an uncertainty but no request for weighting, and keeps its -1.
  s.WeightedMisfit = -1;
  CalcMT(s, context);
  // Only one value has an uncertainty: the weighted misfit is its residual.
  EXPECT_NEAR(s.WeightedMisfit, 1, 1e-4);

  SoundingRecord unweighted = makeMtSounding({kMagnetotelluricData, {1, 10}, {100}, {}});
  unweighted.UVOLTS(1, 1) = 0.5f;
  unweighted.WeightedMisfit = -1;
  CalcMT(unweighted, context);
  EXPECT_EQ(unweighted.WeightedMisfit, -1.0f);
}

TEST(CalcMT, APointWithoutAPositiveFrequencyGetsTheNoValueMarkAndIsLeftOut) {
  testing_support::CollectingContext context;
  // Only the first point lacks a usable frequency. It gets the mark in both columns, while the
  // second is computed and alone decides the misfit, which is 0 because its observation matches
  // the model.
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {0, 10}, {100}, {}});
  s.VOLTS(2, 1) = 100;
  CalcMT(s, context);
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(1, 2), kMissingValue);
  EXPECT_NEAR(s.Misfit, 0, 1e-4);
}

TEST(CalcMT, DepthsThatDoNotIncreaseMakeTheModelInvalid) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1, 10}, {100, 10, 100}, {200, 200}, true});
  // A value to recognise afterwards: an invalid model gets the mark in column 1 of every point,
  // and column 2 is left as it was.
  s.SVOLT(1, 2) = 33;
  CalcMT(s, context);
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
  EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(1, 2), 33.0f);
  EXPECT_FALSE(isTrue(s.ResponseValid));

  // A single depth has no other to be compared with, so two layers given by depth are accepted.
  SoundingRecord two = makeMtSounding({kMagnetotelluricData, {1}, {100, 10}, {200}, true});
  CalcMT(two, context);
  EXPECT_TRUE(isTrue(two.ResponseValid)) << "one depth: nothing to compare";
}

TEST(CalcMT, ASoundingWithoutLayersOrPointsIsNotTouched) {
  testing_support::CollectingContext context;
  SoundingRecord noLayers = makeMtSounding({kMagnetotelluricData, {1}, {100}, {}});
  // A count of 0 is enough to stop the run, although the layer values are still in the record. The
  // misfit of 5 must survive, so not even the invalid-model mark is written.
  noLayers.NumLayers = 0;
  noLayers.Misfit = 5;
  CalcMT(noLayers, context);
  EXPECT_EQ(noLayers.Misfit, 5.0f);
  EXPECT_FALSE(isTrue(noLayers.ResponseValid));

  SoundingRecord noPoints = makeMtSounding({kMagnetotelluricData, {1}, {100}, {}});
  noPoints.NumPoints = 0;
  CalcMT(noPoints, context);
  EXPECT_FALSE(isTrue(noPoints.ResponseValid));
}

TEST(CalcMT, LandKernelsRepairNonPositiveLayerValuesInTheModel) {
  testing_support::CollectingContext context;
  // With two layers PAR(1) and PAR(2) are the resistivities and PAR(3) is the thickness. The
  // resistivity of -5 and the thickness of 0 both become 10 in the record itself, so a caller
  // finds its model changed after the run. The coil and marine solvers mark a model with a
  // resistivity of 0 as invalid instead.
  SoundingRecord s = makeMtSounding({kMagnetotelluricData, {1}, {-5, 100}, {0}});
  CalcMT(s, context);
  EXPECT_EQ(s.PAR(1), 10.0f);
  EXPECT_EQ(s.PAR(3), 10.0f);
}

}  // namespace
}  // namespace orva
