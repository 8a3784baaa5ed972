/*
 * Checks the coil-pair response of layered ground that CalcMaxMin writes into a SoundingRecord:
 * in-phase in column 1 of SVOLT and quadrature in column 2, together with the misfit and the
 * ResponseValid mark. A test builds a record with makeCoilSounding, may change its observations,
 * units or counts, runs the solver and reads the same record back. Expected values come from
 * closed forms, a reference table and misfits summed up here. Two tests go below the solver and
 * call FemHankel and FemHankel1 on an EmWorkArea, which prepareEmWorkArea has to fill first.
 */
#include "forward/calc_max_min.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/em_coil_transforms.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/em_coil_reference.h"
#include "tests/support/collecting_context.h"
#include "tests/support/row_name.h"

namespace orva {
namespace {

using testing_support::CoilReadingSpec;
using testing_support::makeCoilSounding;

// The spacing (m) at which 1000 Hz over 100 ohm-m gives B^2 = omega (mu0 / 2) s^2 / rho = 1, with
// the solver's constants 2 pi = 6.283186 and mu0 / 2 = 6.283185e-7.
const float kUnitInductionSpacing = static_cast<float>(std::sqrt(100.0 / (6.283186 * 1000.0 * 6.283185e-7)));

// One coil pair with its expected half-space response; rowName takes the label of the
// parameterized case from this row.
struct HalfSpaceRow {
  std::string name;
  std::string_view type;
  double inPhase, quadrature;  // percent
};

// Wait's closed forms for coils on a half-space at B^2 = 1 (evaluated independently with 40-digit
// arithmetic); vertical coaxial is half the difference of vertical and horizontal coplanar.
const std::vector<HalfSpaceRow>& halfSpaceRows() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // coaxial row follows from the other two: (13.6471298 - 17.6401914) / 2 = -1.9965308 in phase
  // and (25.9603960 - 6.1895403) / 2 = 9.8854278 in quadrature.
  static const std::vector<HalfSpaceRow> rows = {
      {"horizontal_coplanar", kHorizontalCoplanar, 17.6401914, 6.1895403},
      {"vertical_coplanar", kVerticalCoplanar, 13.6471298, 25.9603960},
      {"vertical_coaxial", kVerticalCoaxial, -1.9965308, 9.8854278},
  };
  return rows;
}

class CoilsOnAHalfSpace : public ::testing::TestWithParam<HalfSpaceRow> {};

TEST_P(CoilsOnAHalfSpace, GiveWaitsClosedFormOnTheGroundAndTheTransformJustAboveIt) {
  testing_support::CollectingContext context;
  const HalfSpaceRow& row = GetParam();
  // Both readings share the frequency and the spacing (about 159.155 m) and differ only in height,
  // 0 against 1 mm, so point 1 has to meet the closed form and point 2 has to join it without a
  // jump.
  SoundingRecord s = makeCoilSounding(
      {row.type, {{1000, kUnitInductionSpacing, 0}, {1000, kUnitInductionSpacing, 0.001f}}, {100}, {}});
  CalcMaxMin(s, context);
  constexpr double kClosedForm = 1e-5;  // relative: float spacing and output
  EXPECT_NEAR(s.SVOLT(1, 1), row.inPhase, kClosedForm * std::abs(row.inPhase));
  EXPECT_NEAR(s.SVOLT(1, 2), row.quadrature, kClosedForm * std::abs(row.quadrature));
  // 1 mm above the ground the filter transform takes over; the field has hardly changed.
  constexpr double kJustAbove = 1e-3;
  // The tolerance is taken from the whole complex field, not from one part of it. For the coaxial
  // pair the size is about 10.08, which allows 0.010 on both parts; 1e-3 of the in-phase part
  // alone would allow only 0.002.
  const double size = std::hypot(row.inPhase, row.quadrature);
  EXPECT_NEAR(s.SVOLT(2, 1), row.inPhase, kJustAbove * size);
  EXPECT_NEAR(s.SVOLT(2, 2), row.quadrature, kJustAbove * size);

  // One percent is 1e4 ppm, so 17.64 percent has to come back as about 176400 ppm. The copy starts
  // with the percent results in SVOLT, which the second run must overwrite.
  SoundingRecord ppm = s;
  ppm.DataUnit.assign("(ppm)");
  CalcMaxMin(ppm, context);
  EXPECT_FLOAT_EQ(ppm.SVOLT(1, 1), 1e4f * s.SVOLT(1, 1));
  EXPECT_FLOAT_EQ(ppm.SVOLT(1, 2), 1e4f * s.SVOLT(1, 2));
}

INSTANTIATE_TEST_SUITE_P(Pairs, CoilsOnAHalfSpace, ::testing::ValuesIn(halfSpaceRows()),
                         testing_support::rowName<HalfSpaceRow>);

TEST(CalcMaxMin, LayeredResponsesAgreeWithTheIndependentModellerToATenthOfAPercent) {
  testing_support::CollectingContext context;
  // Complex agreement |Z - Z_ref| <= 1e-3 |Z_ref|: in-phase and quadrature together, since either
  // alone may pass through 0.
  constexpr double kAgreement = 1e-3;
  const auto& models = testing_support::emCoilReferenceModels();
  for (const auto& row : testing_support::emCoilReferenceRows()) {
    // The row holds a zero-based index into the model list, so several rows can share one layered
    // model.
    const auto& model = models[static_cast<std::size_t>(row.model)];
    SoundingRecord s = makeCoilSounding(
        {row.type, {{row.frequency, row.spacing, row.height}}, model.resistivities, model.thicknesses});
    CalcMaxMin(s, context);
    const std::complex<double> reference(row.inPhase, row.quadrature);
    const std::complex<double> computed(s.SVOLT(1, 1), s.SVOLT(1, 2));
    EXPECT_LE(std::abs(computed - reference), kAgreement * std::abs(reference))
        << model.name << " " << row.type << " s " << row.spacing << " h " << row.height << " f " << row.frequency
        << ": " << computed << " against " << reference;
  }
}

// The second argument is B^2. The J0 transform gives exactly 0 at 2e5 and at 0.9e-5, hence the
// comparison without a tolerance, and a value at 1.0. The J1 transform, called here at a height of
// 1, still computes at 2e5.
TEST(FemTransforms, GiveZeroOutsideTheirInductionRangeAndComputeInside) {
  EmWorkArea work;
  const std::vector<float> rho = {100, 10};
  const std::vector<float> thickness = {5};
  // The transforms work on the prepared area, so a failed preparation has to end the test here
  // instead of letting them run on it.
  ASSERT_TRUE(prepareEmWorkArea(work, rho, thickness, false, LayerValues::Resistivities, 1));
  EXPECT_EQ(FemHankel(work, 2e5, 10, 0), std::complex<double>(0, 0));
  EXPECT_EQ(FemHankel(work, 0.9e-5, 10, 0), std::complex<double>(0, 0));
  EXPECT_NE(FemHankel1(work, 2e5, 10, 1), std::complex<double>(0, 0));
  EXPECT_NE(FemHankel(work, 1.0, 10, 0), std::complex<double>(0, 0));
}

// Transforms of one frequency whose abscissae lie whole filter steps apart (the coaxial pair's J1
// and J0 transforms; spacings e^(0.2 k) apart) take each other's admittances from the work area's
// cache, index for index: each value is that of a fresh work area, at fewer evaluations.
TEST(FemTransforms, TransformsOnOneFilterLatticeShareTheirAdmittancesAndKeepTheirValues) {
  const std::vector<float> rho = {50, 200, 10};
  const std::vector<float> thickness = {3, 6};
  constexpr double kSkinFactor = 0.4;  // c = 2 B / s (1/m), one frequency
  struct Transform {
    bool j0;
    double spacing, height;
  };
  // The factors are whole steps of 0.2 in the exponent: 0.6 is three steps up and -1.0 five steps
  // down. The heights change too, so a cached quantity that depended on height would show up as a
  // difference from the fresh work area.
  const Transform sequence[] = {{false, 10.0, 1.0},
                                {true, 10.0, 1.0},
                                {true, 10.0 * std::exp(0.6), 1.0},
                                {false, 10.0 * std::exp(-1.0), 0.0},
                                {true, 10.0 * std::exp(-1.0), 2.0}};
  // Prepared once and never again inside the loop, so what one transform leaves in the cache is
  // there for the next.
  EmWorkArea shared;
  ASSERT_TRUE(prepareEmWorkArea(shared, rho, thickness, false, LayerValues::Resistivities, 2));
  long separately = 0;
  for (const Transform& t : sequence) {
    // Deriving B from the spacing keeps 2 B / s at 0.4, which is what makes all five transforms
    // belong to one frequency. Spacing 10 gives B = 2 and B^2 = 4; spacing 10 e^0.6 = 18.22 gives
    // B^2 = 13.28.
    const double B = kSkinFactor * t.spacing / 2.0;
    const auto transform = [&](EmWorkArea& work) {
      return t.j0 ? FemHankel(work, B * B, t.spacing, t.height) : FemHankel1(work, B * B, t.spacing, t.height);
    };
    // A new area on each pass starts with nothing cached, so its evaluation count is the full cost
    // of this transform alone.
    EmWorkArea fresh;
    ASSERT_TRUE(prepareEmWorkArea(fresh, rho, thickness, false, LayerValues::Resistivities, 2));
    const std::complex<double> alone = transform(fresh);
    separately += fresh.kernelEvaluations;
    const std::complex<double> together = transform(shared);
    EXPECT_NE(alone, std::complex<double>(0.0));
    EXPECT_LE(std::abs(together - alone), 1e-12 * std::abs(alone))
        << (t.j0 ? "J0" : "J1") << " s " << t.spacing << " h " << t.height << ": " << together << " against "
        << alone;
  }
  // Equal values alone would also pass without a cache; the count shows that sharing saves more
  // than half of the evaluations.
  EXPECT_LT(shared.kernelEvaluations, separately / 2);
}

TEST(CalcMaxMin, TheMisfitIsLinearInPercentAndRelativeOrScaledInPpmLeavingObservedZerosAlone) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeCoilSounding({kHorizontalCoplanar,
                                       {{1000, 20, 1}, {3000, 20, 1}, {10000, 20, 1}, {30000, 20, 1}},
                                       {100, 10},
                                       {10}});
  s.VOLTS(1, 1) = 0.0f;   // a reading of 0
  s.VOLTS(2, 2) = 1e10f;  // missing
  s.UseMask = kTrue;
  s.LMASK(3, 1) = kTrue;  // masked
  // Kept from before the run, so the expected misfits use the observations as they were set, and
  // the ppm run starts from a record without results.
  const SoundingRecord observed = s;

  CalcMaxMin(s, context);
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  double sum = 0;
  int count = 0;
  for (int i = 1; i <= 4; ++i) {
    for (int c = 1; c <= 2; ++c) {
      // Skips the missing quadrature of point 2 and the masked in-phase of point 3, which leaves 8
      // - 2 = 6 counted values. The observed 0 at point 1 is counted.
      if ((i == 2 && c == 2) || (i == 3 && c == 1)) continue;
      const double r = double{s.SVOLT(i, c)} - double{observed.VOLTS(i, c)};
      sum += r * r;
      ++count;
    }
  }
  EXPECT_FLOAT_EQ(s.Misfit, static_cast<float>(std::sqrt(sum / count)));
  EXPECT_EQ(s.Misfit, s.MisfitPercent);

  SoundingRecord ppm = observed;
  ppm.DataUnit.assign("(ppm)");
  CalcMaxMin(ppm, context);
  // Only the sum starts again: the same six values count in ppm, so count is reused below.
  sum = 0;
  for (int i = 1; i <= 4; ++i) {
    const double syn1 = ppm.SVOLT(i, 1), obs1 = observed.VOLTS(i, 1);
    // In ppm the in-phase residual is the difference over the mean magnitude, so an observed 0
    // gives 2 or -2 and adds 4 to the sum. The quadrature residual is the plain difference divided
    // by 1e4. The conditions on i leave out the same two values as above.
    if (i != 3) sum += std::pow(2 * (syn1 - obs1) / (std::abs(syn1) + std::abs(obs1)), 2);
    if (i != 2) sum += std::pow((double{ppm.SVOLT(i, 2)} - double{observed.VOLTS(i, 2)}) / 1e4, 2);
  }
  EXPECT_FLOAT_EQ(ppm.Misfit, static_cast<float>(100 * std::sqrt(sum / count)));
  EXPECT_TRUE(isTrue(ppm.ResponseValid));
  EXPECT_FALSE(isTrue(ppm.InStep));
}

// No counted value: no fit, whose mark an inversion never takes for an earlier model's misfit.
TEST(CalcMaxMin, NoCountedValueGivesTheInvalidFitMark) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeCoilSounding({kVerticalCoplanar, {{1000, 20, 0}}, {100}, {}, false, 3, 1e10f});
  // Values that look like an earlier fit, so a misfit left unwritten would be noticed. The
  // response itself is still computed and stays valid.
  s.Misfit = 3.0f;
  s.MisfitPercent = 4.0f;
  CalcMaxMin(s, context);
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

// 100 ft is 30.48 m and 10 ft is 3.048 m, while the layer thickness is 10 in both records.
// Converting the thickness as well would give the second record a different model and break the
// agreement.
TEST(CalcMaxMin, LengthsInFeetAreConvertedAndThicknessesAreNot) {
  testing_support::CollectingContext context;
  SoundingRecord metres = makeCoilSounding({kHorizontalCoplanar, {{5000, 30.48f, 3.048f}}, {100, 10}, {10}});
  SoundingRecord feet = makeCoilSounding({kHorizontalCoplanar, {{5000, 100, 10}}, {100, 10}, {10}});
  feet.LengthUnit.assign("(feet)");
  CalcMaxMin(metres, context);
  CalcMaxMin(feet, context);
  EXPECT_NEAR(feet.SVOLT(1, 1), metres.SVOLT(1, 1), 1e-5 * std::abs(double{metres.SVOLT(1, 1)}));
  EXPECT_NEAR(feet.SVOLT(1, 2), metres.SVOLT(1, 2), 1e-5 * std::abs(double{metres.SVOLT(1, 2)}));
}

// A model and one reading that together cannot be computed; depths tells whether boundaries holds
// depths or thicknesses.
struct InvalidRow {
  std::string name;
  std::vector<float> rho, boundaries;
  bool depths;
  CoilReadingSpec reading;
};

class InvalidCoilModel : public ::testing::TestWithParam<InvalidRow> {};

TEST_P(InvalidCoilModel, GetsTheInvalidModelMarksAndNothingElse) {
  testing_support::CollectingContext context;
  const InvalidRow& row = GetParam();
  // The first reading is a good one, so a bad second reading shows that a single invalid point
  // spoils the whole sounding.
  SoundingRecord s = makeCoilSounding({kHorizontalCoplanar, {{1000, 10, 1}, row.reading}, row.rho, row.boundaries,
                                       row.depths});
  // A recognisable filling: afterwards column 1 must carry the missing mark at both points, while
  // column 2 must still hold 7.
  s.SVOLT.fill(7.0f);
  CalcMaxMin(s, context);
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
  EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
    EXPECT_EQ(s.SVOLT(i, 2), 7.0f);
  }
  EXPECT_FALSE(isTrue(s.ResponseValid));
}

// Each row breaks one thing. In equal_depths the depths 10, 10 and 20 leave the second layer no
// thickness; the last two rows have a valid model and fail only through their reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidCoilModel,
    ::testing::Values(InvalidRow{"equal_depths", {100, 10, 50, 5}, {10, 10, 20}, true, {1000, 10, 1}},
                      InvalidRow{"zero_top_resistivity", {0, 10}, {5}, false, {1000, 10, 1}},
                      InvalidRow{"negative_deeper_resistivity", {100, -10}, {5}, false, {1000, 10, 1}},
                      InvalidRow{"zero_frequency", {100, 10}, {5}, false, {0, 10, 1}},
                      InvalidRow{"negative_spacing", {100, 10}, {5}, false, {1000, -10, 1}}),
    testing_support::rowName<InvalidRow>);

// With nothing to compute the solver returns before writing, unlike the invalid models above,
// which get marks. The 7 and the 3 set below would reveal any write.
TEST(CalcMaxMin, NoLayersOrNoPointsLeavesTheRecordUntouched) {
  testing_support::CollectingContext context;
  for (const bool noLayers : {true, false}) {
    SoundingRecord s = makeCoilSounding({kHorizontalCoplanar, {{1000, 10, 1}}, {100}, {}});
    if (noLayers) {
      s.NumLayers = 0;
    } else {
      s.NumPoints = 0;
    }
    s.SVOLT.fill(7.0f);
    s.Misfit = 3.0f;
    CalcMaxMin(s, context);
    EXPECT_EQ(s.SVOLT(1, 1), 7.0f);
    EXPECT_EQ(s.Misfit, 3.0f);
    EXPECT_FALSE(isTrue(s.ResponseValid));
  }
}

}  // namespace
}  // namespace orva
