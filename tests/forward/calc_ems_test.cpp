#include "forward/calc_ems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/em_coil_transforms.h"
#include "forward/em_half_space.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/em_coil_reference.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::CoilReadingSpec;
using testing_support::makeCoilSounding;

// omega mu0 s^2 of a reading with the solver's constants.
double inductionWeight(double frequency, double spacing) { return 6.283186 * frequency * 1.256637e-6 * spacing * spacing; }

SoundingRecord conductivitySounding(std::vector<CoilReadingSpec> readings, std::vector<float> sigma,
                                    std::vector<float> boundaries, bool depths = false, int abscissae = 3) {
  return makeCoilSounding({kEmConductivityData, std::move(readings), std::move(sigma), std::move(boundaries), depths,
                           abscissae, 10.0f});
}

TEST(EmsHalfSpace, GivesThePublishedClosedFormValues) {
  struct Row {
    double B2, vmd, hmd;
  };
  // Wait's forms at B^2 = 0.5 and 4 (the VMD quadrature turns negative at large induction numbers).
  for (const Row& row : {Row{0.5, 0.0807982, 0.1609020}, Row{4, -0.3743878, 0.4460085}}) {
    EXPECT_NEAR(EmsHalfSpaceVmd(row.B2), row.vmd, 1e-7) << "B2 " << row.B2;
    EXPECT_NEAR(EmsHalfSpaceHmd(row.B2), row.hmd, 1e-7) << "B2 " << row.B2;
  }
  EXPECT_EQ(EmsHalfSpaceVmd(4e-6), 2e-6);
  EXPECT_EQ(EmsHalfSpaceHmd(4e-6), 2e-6);
  EXPECT_EQ(EmsLowInductionLimit(4e-6), 2e-6);
  EXPECT_EQ(EmsLowInductionLimit(5e-6), 0.0);
}

TEST(EmsTransforms, AtASmallHeightAgreeWithTheGroundFormsAndTheIndependentModeller) {
  constexpr double kSpacing = 10.0;
  constexpr double kSmallHeight = 1e-4 * kSpacing;
  // The transform's tolerance of 1e-3 bounds the agreement.
  constexpr double kAgreement = 1e-3;
  EmWorkArea half;
  const std::vector<float> one = {20};
  ASSERT_TRUE(prepareEmWorkArea(half, one, {}, false, LayerValues::Conductivities, 1));
  for (const double B2 : {0.5, 4.0}) {
    EXPECT_NEAR(EmsHankel(half, B2, kSpacing, kSmallHeight), EmsHalfSpaceVmd(B2), kAgreement * std::abs(EmsHalfSpaceVmd(B2)));
    EXPECT_NEAR(EmsHankelHmd(half, B2, kSpacing, kSmallHeight), EmsHalfSpaceHmd(B2), kAgreement * EmsHalfSpaceHmd(B2));
  }
  // Two layers, 20 and 200 mS/m, the boundary at 5 m, spacing 10 m: on the ground the closed-form
  // half-space plus the transform of the layering, 1 mm above it the transform of the whole.
  // Reference: empymod 2.5.4, Q = Im((total - primary) / primary) of empymod.dipole(src=[0, 0, -h],
  // rec=[10, 0, -h] (VMD, ab=66) or [0, 10, -h] (HMD, ab=44), depth=[0, 5], res=[2e14, 50, 5],
  // freqtime=B^2 / (pi mu0 0.02 s^2), epermH=epermV=0, xdirect=True, ht='qwe'), mu0 = 1.256637e-6.
  struct Row {
    double B2, height, vmd, hmd;
  };
  const Row rows[] = {
      {0.01, 0, 0.0231311, 0.0167372}, {0.01, kSmallHeight, 0.0231285, 0.0167338},
      {0.5, 0, 0.0369704, 0.1754538},  {0.5, kSmallHeight, 0.0370046, 0.1754016},
      {4.0, 0, -0.3826611, 0.3657108}, {4.0, kSmallHeight, -0.3824018, 0.3656323},
  };
  EmWorkArea two;
  const std::vector<float> sigma = {20, 200};
  const std::vector<float> thickness = {5};
  ASSERT_TRUE(prepareEmWorkArea(two, sigma, thickness, false, LayerValues::Conductivities, 1));
  for (const Row& row : rows) {
    const bool ground = row.height == 0;
    const double vmd = (ground ? EmsHalfSpaceVmd(row.B2) : 0.0) + EmsHankel(two, row.B2, kSpacing, row.height);
    const double hmd = (ground ? EmsHalfSpaceHmd(row.B2) : 0.0) + EmsHankelHmd(two, row.B2, kSpacing, row.height);
    const double size = std::hypot(row.vmd, row.hmd);
    EXPECT_NEAR(vmd, row.vmd, kAgreement * size) << "B2 " << row.B2 << " h " << row.height;
    EXPECT_NEAR(hmd, row.hmd, kAgreement * size) << "B2 " << row.B2 << " h " << row.height;
  }
}

TEST(CalcEMS, AUniformEarthReturnsItsOwnConductivityAtSmallInductionNumbers) {
  testing_support::CollectingContext context;
  // On the ground below B^2 = 5e-6 (100 Hz, 1 m, 10 mS/m: B^2 = 3.9e-6): exactly.
  SoundingRecord ground = conductivitySounding({{100, 1, 0}}, {10}, {});
  CalcEMS(ground, context);
  EXPECT_EQ(ground.SVOLT(1, 1), 10.0f);
  EXPECT_EQ(ground.SVOLT(1, 2), 10.0f);
  // Layers of the top layer's conductivity give the half-space exactly.
  SoundingRecord same = conductivitySounding({{100, 1, 0}, {10000, 10, 0}}, {10, 10, 10}, {3, 7});
  SoundingRecord half = conductivitySounding({{100, 1, 0}, {10000, 10, 0}}, {10}, {});
  CalcEMS(same, context);
  CalcEMS(half, context);
  for (int c = 1; c <= 2; ++c) EXPECT_EQ(same.SVOLT(2, c), half.SVOLT(2, c));
  // Above the ground through the transform, at a small height: the low-induction response of that
  // height, within a few tenths of a percent (the transform's tolerance of 1e-3 against an
  // integrand that hardly decays).
  SoundingRecord raised = conductivitySounding({{100, 1, 0.01f}}, {10}, {});
  CalcEMS(raised, context);
  EXPECT_NEAR(raised.SVOLT(1, 1), EmsCumulative(1, 0.01f, true, raised), 0.05);
  EXPECT_NEAR(raised.SVOLT(1, 2), EmsCumulative(1, 0.01f, false, raised), 0.05);
}

TEST(CalcEMS, LayeredResponsesAgreeWithTheIndependentModeller) {
  testing_support::CollectingContext context;
  // sigma_a = 4 Q / (omega mu0 s^2) of the horizontal (vertical coplanar) and vertical (horizontal
  // coplanar) dipoles; Q within 1e-3 of the reference's complex field.
  constexpr double kAgreement = 1e-3;
  const auto& models = testing_support::emCoilReferenceModels();
  for (const auto& row : testing_support::emCoilReferenceRows()) {
    const int component = row.type == kVerticalCoplanar ? 1 : row.type == kHorizontalCoplanar ? 2 : 0;
    if (component == 0) continue;
    const auto& model = models[static_cast<std::size_t>(row.model)];
    std::vector<float> sigma;
    for (const float rho : model.resistivities) sigma.push_back(1000.0f / rho);
    SoundingRecord s = conductivitySounding({{row.frequency, row.spacing, row.height}}, sigma, model.thicknesses);
    CalcEMS(s, context);
    const double scale = 4000.0 / inductionWeight(row.frequency, row.spacing) / 100.0;  // percent to mS/m
    EXPECT_NEAR(s.SVOLT(1, component), scale * row.quadrature,
                kAgreement * scale * std::hypot(row.inPhase, row.quadrature))
        << model.name << " " << row.type << " s " << row.spacing << " h " << row.height << " f " << row.frequency;
  }
}

TEST(CalcEMS, TendsToTheCumulativeResponseAtLowInductionNumbers) {
  testing_support::CollectingContext context;
  // A conductive layer between two resistive ones at B^2 of about 1e-4 and below: the full solution
  // departs from the low-induction approximation by about the induction number.
  const std::vector<float> sigma = {5, 100, 2};
  const std::vector<float> thickness = {4, 6};
  for (const float height : {0.0f, 1.0f}) {
    SoundingRecord s = conductivitySounding({{200, 4, height}, {200, 8, height}, {200, 16, height}}, sigma, thickness);
    CalcEMS(s, context);
    for (int i = 1; i <= 3; ++i) {
      const float spacing = s.TIME(i, 2);
      EXPECT_NEAR(s.SVOLT(i, 1), EmsCumulative(spacing, height, true, s), 0.01 * double{s.SVOLT(i, 1)})
          << "HMD s " << spacing << " h " << height;
      EXPECT_NEAR(s.SVOLT(i, 2), EmsCumulative(spacing, height, false, s), 0.01 * double{s.SVOLT(i, 2)})
          << "VMD s " << spacing << " h " << height;
    }
  }
}

TEST(EmsCumulative, WeighsEachLayerByTheResponseFunctionsOfItsDepths) {
  // Two layers, 10 and 30 mS/m, boundary at 5 m; spacing 10 m, coils on the ground: z = 0.5.
  SoundingRecord s = conductivitySounding({{1000, 10, 0}}, {10, 30}, {5});
  EXPECT_NEAR(EmsCumulative(10, 0, false, s), 10 + 20 / std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(EmsCumulative(10, 0, true, s), 10 + 20 * (std::sqrt(2.0) - 1), 1e-5);
  // Raised by 10 m (z0 = 1), the near-surface layer weighs less.
  EXPECT_NEAR(EmsCumulative(10, 10, false, s), 10 / std::sqrt(5.0) + 20 / std::sqrt(10.0), 1e-5);
  EXPECT_EQ(EmsCumulative(0, 0, false, s), kMissingValue);
}

TEST(CalcEMS, TheSoundingModeChoosesTheDipolePairsAndTheMisfitCountsOnlyThem) {
  testing_support::CollectingContext context;
  const std::vector<CoilReadingSpec> readings = {{1000, 10, 1, 0.5f}, {1000, 20, 1, 0.5f}};
  for (const int mode : {1, 2, 3, 7}) {
    SoundingRecord s = conductivitySounding(readings, {10, 50}, {5}, false, 4);
    s.SoundingMode = mode;
    s.SVOLT.fill(-1.0f);
    CalcEMS(s, context);
    const bool hmd = mode != 3;
    const bool vmd = mode != 2;
    double sum = 0;
    int count = 0;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(s.SVOLT(i, 1) == -1.0f, !hmd) << "mode " << mode;
      EXPECT_EQ(s.SVOLT(i, 2) == -1.0f, !vmd) << "mode " << mode;
      for (int c = 1; c <= 2; ++c) {
        if ((c == 1 && !hmd) || (c == 2 && !vmd)) continue;
        sum += std::pow(std::log10(double{s.SVOLT(i, c)} / 10.0), 2);
        ++count;
      }
    }
    EXPECT_FLOAT_EQ(s.Misfit, static_cast<float>((std::pow(10.0, std::sqrt(sum / count)) - 1) * 100)) << "mode " << mode;
    EXPECT_EQ(s.Misfit, s.MisfitPercent);
  }
}

TEST(CalcEMS, TheVerticalDipolesTakeTheFourthColumnsHeightWhenThereIsOne) {
  testing_support::CollectingContext context;
  SoundingRecord four = conductivitySounding({{1000, 10, 1, 0.5f}}, {10, 50}, {5}, false, 4);
  SoundingRecord atHalf = conductivitySounding({{1000, 10, 0.5f}}, {10, 50}, {5});
  SoundingRecord three = conductivitySounding({{1000, 10, 1}}, {10, 50}, {5});
  CalcEMS(four, context);
  CalcEMS(atHalf, context);
  CalcEMS(three, context);
  EXPECT_EQ(four.SVOLT(1, 1), three.SVOLT(1, 1));
  EXPECT_EQ(four.SVOLT(1, 2), atHalf.SVOLT(1, 2));
  EXPECT_NE(three.SVOLT(1, 2), atHalf.SVOLT(1, 2));
}

TEST(CalcEMS, ObservedZerosStayAndTakeNoPartWhileMasksAndMissingValuesAreLeftOut) {
  testing_support::CollectingContext context;
  SoundingRecord s = conductivitySounding({{1000, 10, 0}, {1000, 20, 0}}, {10, 50}, {5});
  s.VOLTS(1, 1) = 0.0f;
  s.VOLTS(1, 2) = 1e10f;
  s.UseMask = kTrue;
  s.LMASK(2, 1) = kTrue;
  CalcEMS(s, context);
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  const double r = std::log10(double{s.SVOLT(2, 2)} / 10.0);  // the only value that counts
  EXPECT_FLOAT_EQ(s.Misfit, static_cast<float>((std::pow(10.0, std::abs(r)) - 1) * 100));

  s.VOLTS(2, 2) = 0.0f;
  s.Misfit = 3.0f;
  s.MisfitPercent = 4.0f;
  CalcEMS(s, context);
  EXPECT_EQ(s.Misfit, 1e10f) << "nothing counts: the invalid-fit mark";
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

TEST(CalcEMS, SpacingsOnTheFilterLatticeShareTheirKernelsWithoutChangingTheResponse) {
  testing_support::CollectingContext context;
  // Spacings e^0.4 apart (two filter steps) at one frequency and height, on two models.
  std::vector<CoilReadingSpec> readings;
  for (int k = 0; k < 6; ++k) readings.push_back({10000, static_cast<float>(2.0 * std::exp(0.4 * k)), 1});
  SoundingRecord s = conductivitySounding(readings, {20, 200, 5}, {3, 6});
  EmWorkArea together;
  CalcEMS(s, together, context);
  long separately = 0;
  for (int i = 1; i <= 6; ++i) {
    SoundingRecord one = conductivitySounding({readings[static_cast<std::size_t>(i - 1)]}, {20, 200, 5}, {3, 6});
    EmWorkArea work;
    CalcEMS(one, work, context);
    separately += work.kernelEvaluations;
    EXPECT_FLOAT_EQ(s.SVOLT(i, 1), one.SVOLT(1, 1)) << "reading " << i;
    EXPECT_FLOAT_EQ(s.SVOLT(i, 2), one.SVOLT(1, 2)) << "reading " << i;
  }
  EXPECT_LT(together.kernelEvaluations, separately / 2);
}

TEST(CalcEMS, LengthsInFeetAreConvertedAndThicknessesAreNot) {
  testing_support::CollectingContext context;
  SoundingRecord metres = conductivitySounding({{5000, 30.48f, 3.048f}}, {10, 50}, {5});
  SoundingRecord feet = conductivitySounding({{5000, 100, 10}}, {10, 50}, {5});
  feet.LengthUnit.assign("(feet)");
  CalcEMS(metres, context);
  CalcEMS(feet, context);
  for (int c = 1; c <= 2; ++c) EXPECT_NEAR(feet.SVOLT(1, c), metres.SVOLT(1, c), 1e-5 * double{metres.SVOLT(1, c)});
}

TEST(CalcEMS, BadModelsAndReadingsGetTheInvalidModelMarks) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::vector<float> sigma, boundaries;
    CoilReadingSpec reading;
  };
  const Row rows[] = {
      {"equal_depths", {10, 20, 30, 40}, {10, 10, 20}, {1000, 10, 0}},
      {"depth_at_the_surface", {10, 20, 30}, {0, 20}, {1000, 10, 0}},
      {"zero_top_conductivity", {0, 20, 30}, {5, 20}, {1000, 10, 0}},
      {"negative_frequency", {10, 20, 30}, {5, 20}, {-1000, 10, 0}},
      {"zero_spacing", {10, 20, 30}, {5, 20}, {1000, 0, 0}},
  };
  for (const Row& row : rows) {
    SoundingRecord s = conductivitySounding({{1000, 10, 0}, row.reading}, row.sigma, row.boundaries, true);
    s.SVOLT.fill(7.0f);
    CalcEMS(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit) << row.name;
    EXPECT_EQ(s.MisfitPercent, kInvalidMisfit) << row.name;
    EXPECT_EQ(s.SVOLT(1, 1), kMissingValue) << row.name;
    EXPECT_EQ(s.SVOLT(2, 2), 7.0f) << row.name;
    EXPECT_FALSE(isTrue(s.ResponseValid)) << row.name;
  }
  // Two layers: the single depth is not examined; a zero deeper conductivity counts as very resistive.
  SoundingRecord two = conductivitySounding({{1000, 10, 0}}, {10, 0}, {0}, true);
  CalcEMS(two, context);
  EXPECT_TRUE(isTrue(two.ResponseValid));
  EXPECT_LT(two.Misfit, kInvalidMisfit);
}

TEST(CalcDualEM, ComputesWhatCalcEMSComputes) {
  testing_support::CollectingContext context;
  SoundingRecord a = conductivitySounding({{1000, 10, 0}, {10000, 40, 0}, {100, 1, 0}}, {10, 50, 5}, {3, 8});
  SoundingRecord b = a;
  CalcEMS(a, context);
  CalcDualEM(b, context);
  for (int i = 1; i <= 3; ++i) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(a.SVOLT(i, c), b.SVOLT(i, c));
  }
  EXPECT_EQ(a.Misfit, b.Misfit);
}

}  // namespace
}  // namespace orva
