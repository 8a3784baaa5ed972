/*
 * Checks the estimate of a layered starting model straight from a sounding curve, without an
 * inversion. Many cases synthesise data from a known earth, set the model to one layer and compare
 * what the estimate writes back: the layer count, the resistivities, then thicknesses or depths.
 * EstimateModel signals a refusal through its cancel flag and one report. For DC/IP data
 * EstimateModelIP runs second and adds a chargeability per layer to the model left by the first
 * call. The last case feeds an estimate to the inversion loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inversion/estimate_model.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/resample_for_estimate.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/recovery_check.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::DcSoundingSpec;
using testing_support::logSpacings;
using testing_support::makeDcSounding;
using testing_support::makeSyntheticDcSounding;

constexpr double kSixPerDecade = 6.0;

// A sounding of the type whose data are CalcDC's response to truth (nl layers, one property per
// layer), with a one-layer model of 1 ohm-m in place that the estimate replaces.
SoundingRecord noiseFreeSounding(std::string_view type, const std::vector<float>& truth, int layers, int points) {
  // The data have to be computed while the true model is in place. It is overwritten by one layer
  // afterwards, so a correct layer count later on can come from the estimate alone.
  SoundingRecord s = makeSyntheticDcSounding(
      {.type = type, .spacings = logSpacings(points, kSixPerDecade), .par = truth, .layers = layers}, truth);
  s.NumLayers = 1;
  s.NumParams = 1;
  s.PAR.allocate(1, 1, 1, 1.0f);
  return s;
}

std::vector<float> parametersOf(const SoundingRecord& s) {
  std::vector<float> par;
  for (int i = 1; i <= s.NumParams; ++i) par.push_back(s.PAR(i));
  return par;
}

TEST(EstimateModel, GivesAConstantCurveAHalfSpaceOfItsResistivity) {
  CollectedDiagnostics messages;
  for (const float rho : {3.0f, 100.0f, 5000.0f}) {
    SoundingRecord s = makeDcSounding({.type = kSchlumbergerArray, .spacings = logSpacings(19, kSixPerDecade),
                                       .par = {1.0f}, .observed = rho});
    // Starts as true so that the assertion below passes if the call itself clears it; the refusal
    // test starts from false for the same reason.
    bool cancel = true;
    EstimateModel(s, messages, cancel);
    ASSERT_FALSE(cancel) << rho;
    EXPECT_EQ(s.NumLayers, 1) << rho;
    EXPECT_EQ(s.NumParams, 1) << rho;
    EXPECT_NEAR(s.PAR(1), rho, 1e-4f * rho);
    EXPECT_FALSE(isTrue(s.LFIX(1)));
    EXPECT_FALSE(isTrue(s.LMTP(1)));
  }
}

TEST(EstimateModel, RecoversTheLayersOfNoiseFreeSoundings) {
  CollectedDiagnostics messages;
  // The estimate runs no forward model; its layers come within a few percent of two- and
  // three-layer earths whose layers the curve shows clearly.
  struct Row {
    const char* name;
    std::vector<float> truth;
    int layers;
    double tolerance;  // relative, per parameter
  };
  // The values are the resistivities from the top down, then the thicknesses: 2 * layers - 1
  // numbers. The K-type row has 50, 500 and 20 ohm-m, with 3 m and 40 m for the upper two layers,
  // and gets the widest tolerance, 4 %.
  const Row rows[] = {
      {"descending two layers", {100.0f, 10.0f, 10.0f}, 2, 0.01},
      {"ascending two layers", {10.0f, 100.0f, 10.0f}, 2, 0.01},
      {"K-type three layers", {50.0f, 500.0f, 20.0f, 3.0f, 40.0f}, 3, 0.04},
  };
  for (const Row& row : rows) {
    SoundingRecord s = noiseFreeSounding(kSchlumbergerArray, row.truth, row.layers, 25);
    bool cancel = true;
    EstimateModel(s, messages, cancel);
    ASSERT_FALSE(cancel) << row.name;
    ASSERT_EQ(s.NumLayers, row.layers) << row.name;
    for (int i = 1; i <= s.NumParams; ++i) {
      EXPECT_NEAR(s.PAR(i) / row.truth[static_cast<std::size_t>(i - 1)], 1.0, row.tolerance) << row.name << " parameter " << i;
    }
  }
}

TEST(EstimateModel, ScalesTheSameLayeringByTheDepthFactorOfTheArray) {
  CollectedDiagnostics messages;
  // One curve under three names: the same resistivities, thicknesses in the ratio 1 : 1.3 : 2.
  const SoundingRecord curve = noiseFreeSounding(kSchlumbergerArray, {100.0f, 10.0f, 10.0f}, 2, 19);
  struct Row {
    std::string_view type;
    float factor;
  };
  // The Schlumberger row must stay first: its factor is 1 and its estimate becomes the reference
  // for the others. A thickness of 10 m there becomes 13 m for Wenner and 20 m for pole-pole.
  const Row rows[] = {{kSchlumbergerArray, 1.0f}, {kWennerArray, 1.3f}, {kPolePoleArray, 2.0f}};
  std::vector<float> reference;
  for (const Row& row : rows) {
    SoundingRecord s = curve;
    // Relabels a copy without running CalcDC again, so the curve is identical in each row and a
    // difference in the result comes from the array type.
    s.DataType.assign(row.type);
    bool cancel = true;
    EstimateModel(s, messages, cancel);
    ASSERT_FALSE(cancel) << row.type;
    const std::vector<float> par = parametersOf(s);
    if (reference.empty()) reference = par;
    ASSERT_EQ(par.size(), reference.size()) << row.type;
    EXPECT_EQ(par[0], reference[0]) << row.type;
    EXPECT_EQ(par[1], reference[1]) << row.type;
    EXPECT_FLOAT_EQ(par[2], row.factor * reference[2]) << row.type;
  }
}

TEST(EstimateModel, StoresDepthsWhenTheDepthFlagIsSet) {
  CollectedDiagnostics messages;
  SoundingRecord thicknesses = noiseFreeSounding(kSchlumbergerArray, {50.0f, 500.0f, 20.0f, 3.0f, 40.0f}, 3, 25);
  SoundingRecord depths = thicknesses;
  depths.UseDepths = kTrue;
  bool cancel = true;
  EstimateModel(thicknesses, messages, cancel);
  ASSERT_FALSE(cancel);
  EstimateModel(depths, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(depths.NumLayers, 3);
  EXPECT_EQ(depths.PAR(4), thicknesses.PAR(4));
  // The first boundary depth equals the first thickness; the second is the running sum, near 3 +
  // 40 = 43 m for this earth.
  EXPECT_FLOAT_EQ(depths.PAR(5), thicknesses.PAR(4) + thicknesses.PAR(5));
}

TEST(EstimateModel, KeepsTheSecondPropertyPlacesAndTheGroundingScale) {
  CollectedDiagnostics messages;
  SoundingRecord ip = noiseFreeSounding(kSchlumbergerArray, {100.0f, 10.0f, 10.0f}, 2, 19);
  ip.PropsPerLayer = 2;
  bool cancel = true;
  EstimateModel(ip, messages, cancel);
  ASSERT_FALSE(cancel);
  // Two layers with two properties take 2 * 2 values plus one thickness, 5 in all. The second
  // properties sit at 3 and 4, between the resistivities and the thickness, and get a fixed value
  // from this estimate.
  ASSERT_EQ(ip.NumParams, 5);
  EXPECT_EQ(ip.PAR(3), kEstimatedSecondProperty);
  EXPECT_EQ(ip.PAR(4), kEstimatedSecondProperty);

  SoundingRecord grounding = makeDcSounding({.type = kGroundingImpedance, .spacings = logSpacings(13, kSixPerDecade),
                                             .par = {1.0f}, .observed = 20.0f});
  EstimateModel(grounding, messages, cancel);
  ASSERT_FALSE(cancel);
  // This type keeps one value beyond the counted parameters; for a constant curve of 20 it holds
  // 21.
  ASSERT_EQ(grounding.PAR.size(), grounding.NumParams + 1);
  EXPECT_FLOAT_EQ(grounding.PAR(grounding.NumParams + 1), 21.0f);
}

TEST(EstimateModel, RefusesWithItsMessageAndLeavesTheModelAsItWas) {
  struct Row {
    const char* name;
    std::string_view type;
    int points;
    std::string message;
    bool notice;
  };
  // Too few points is a notice, an unsupported type a message that ends in the type's name. The
  // last name stops at 20 characters, without its final letter.
  const Row rows[] = {
      {"two points", kSchlumbergerArray, 2, std::string(kTooFewPointsToEstimate), true},
      {"magnetotelluric data", kMagnetotelluricData, 10,
       std::string(kCannotEstimateFor) + std::string(kMagnetotelluricData), false},
      {"a floating Schlumberger array", kFloatingSchlumberger, 10,
       std::string(kCannotEstimateFor) + "Floating Schlumberge", false},
  };
  for (const Row& row : rows) {
    SoundingRecord s = makeDcSounding({.type = row.type, .spacings = logSpacings(row.points, kSixPerDecade),
                                       .par = {100.0f, 10.0f, 7.0f}, .layers = 2});
    testing_support::makeReadyForInversion(s, true);
    // Marks one parameter as fixed so that a refusal that had reset the flags would show in the
    // comparison with the copy.
    s.LFIX(2) = kTrue;
    const SoundingRecord before = s;
    CollectedDiagnostics messages;
    bool cancel = false;
    EstimateModel(s, messages, cancel);
    EXPECT_TRUE(cancel) << row.name;
    ASSERT_EQ(messages.reports().size(), 1u) << row.name;
    EXPECT_EQ(messages.reports()[0].text, row.message) << row.name;
    EXPECT_EQ(messages.reports()[0].kind, row.notice ? DiagnosticKind::Notice : DiagnosticKind::Message) << row.name;
    EXPECT_EQ(s.NumLayers, before.NumLayers) << row.name;
    EXPECT_TRUE(testing_support::sameBits(s.PAR, before.PAR)) << row.name;
    EXPECT_TRUE(testing_support::sameBits(s.LFIX, before.LFIX)) << row.name;
  }
}

// A DC/IP sounding: apparent resistivities of a model and IP values per point.
SoundingRecord ipSounding(const std::vector<float>& resistivityModel, int layers, const std::vector<float>& ip,
                          std::string_view ipUnit) {
  SoundingRecord s = makeSyntheticDcSounding({.type = kSchlumbergerArray, .spacings = logSpacings(19, kSixPerDecade),
                                              .par = resistivityModel, .layers = layers, .components = 2},
                                             resistivityModel);
  // Overwrites the second component with the given values, so ip needs one per point, 19 here.
  // PropsPerLayer is raised after the synthesis, as the model passed in holds no second
  // properties.
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 2) = ip[static_cast<std::size_t>(i - 1)];
  s.IpUnit.assign(ipUnit);
  s.PropsPerLayer = 2;
  return s;
}

TEST(EstimateModelIP, GivesAUniformHalfSpaceItsChargeabilityInEveryUnit) {
  CollectedDiagnostics messages;
  for (const std::string_view unit : {"(pfe)     ", "(PFE)", "(mSec)"}) {
    SoundingRecord s = ipSounding({80.0f}, 1, std::vector<float>(19, 10.0f), unit);
    const std::vector<float> data = [&] {
      std::vector<float> v;
      for (float x : s.VOLTS.values()) v.push_back(x);
      return v;
    }();
    bool cancel = true;
    EstimateModel(s, messages, cancel);
    ASSERT_FALSE(cancel) << unit;
    // Needs the layers of the plain estimate first: the chargeability follows from how far a
    // layer's resistivity rises when the curve is raised by the IP values. A uniform 10 has to
    // come back as 10 in each unit.
    EstimateModelIP(s, messages, cancel);
    ASSERT_FALSE(cancel) << unit;
    ASSERT_EQ(s.NumLayers, 1) << unit;
    EXPECT_NEAR(s.PAR(1), 80.0f, 0.05f) << unit;  // CalcDC's half-space within 0.05 %
    EXPECT_NEAR(s.PAR(2), 10.0f, 0.01f) << unit;
    std::vector<float> after;
    for (float x : s.VOLTS.values()) after.push_back(x);
    EXPECT_EQ(after, data) << "the data are only read";
  }
}

TEST(EstimateModelIP, GivesEachLayerTheChargeabilityThatRaisesItsResistivity) {
  CollectedDiagnostics messages;
  // Two layers of which only the lower is polarisable: a chargeability near 0 above and 20 below.
  std::vector<float> ip;
  const SoundingRecord plain = noiseFreeSounding(kSchlumbergerArray, {100.0f, 10.0f, 10.0f}, 2, 19);
  for (int i = 1; i <= plain.NumPoints; ++i) {
    const float spacing = plain.TIME(i, 1);
    // Gives about 0.05 at a spacing of 1 m, 10 at 20 m and almost 20 at 1000 m, so the short
    // spacings see hardly any polarisation and the long ones see the lower layer's.
    ip.push_back(20.0f * spacing * spacing / (spacing * spacing + 400.0f));  // rises over the boundary
  }
  SoundingRecord s = ipSounding({100.0f, 10.0f, 10.0f}, 2, ip, "(pfe)");
  bool cancel = true;
  EstimateModel(s, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(s.NumLayers, 2);
  const float rho1 = s.PAR(1);
  const float rho2 = s.PAR(2);
  EstimateModelIP(s, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(s.NumLayers, 2);
  // Exact equality: the IP step works from a second, raised curve but leaves the first estimate's
  // resistivities in the record.
  EXPECT_EQ(s.PAR(1), rho1);
  EXPECT_EQ(s.PAR(2), rho2);
  EXPECT_LT(s.PAR(3), 3.0f);
  EXPECT_GT(s.PAR(4), 10.0f);
}

TEST(EstimateModelIP, KeepsThePlainEstimateWhenTheRaisedCurveHasAnotherLayerCount) {
  CollectedDiagnostics messages;
  // A half-space whose IP values rise steeply: the raised curve shows a second layer.
  std::vector<float> ip;
  // The first ten points, up to about 32 m, carry no IP and the other nine carry 900. The layers
  // of the plain and the raised curve then cannot be paired, so the second property keeps its
  // default, and this does not count as a refusal.
  for (int i = 0; i < 19; ++i) ip.push_back(i < 10 ? 0.0f : 900.0f);
  SoundingRecord s = ipSounding({80.0f}, 1, ip, "(pfe)");
  bool cancel = true;
  EstimateModel(s, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(s.NumLayers, 1);
  EstimateModelIP(s, messages, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(s.NumLayers, 1);
  EXPECT_NEAR(s.PAR(1), 80.0f, 0.05f);
  EXPECT_EQ(s.PAR(2), kEstimatedSecondProperty);
}

TEST(EstimateModel, StartsAnInversionThatConvergesToTheTrueModel) {
  const testing_support::CollectingContext context;
  // Noise-free 3-layer Schlumberger data (an H-type earth), 19 points from 1 m to 1 km: the
  // estimate has the true layer count, and CalcDC's inversion from it recovers the model within
  // its equivalence.
  const std::vector<float> truth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  SoundingRecord s = noiseFreeSounding(kSchlumbergerArray, truth, 3, 19);
  bool cancel = true;
  EstimateModel(s, context.messages, cancel);
  ASSERT_FALSE(cancel);
  // The recovery check below compares with five true values, so it needs the matching layer count.
  ASSERT_EQ(s.NumLayers, 3);
  IterationWorkspace work;
  InversionObserver batch;
  int reuse = 0;
  const InversionSummary summary =
      InvertLoop(s, ForwardSolverFor(s), context, InversionTriple{0.98f, 0.1f, 9}, reuse, work, batch);
  EXPECT_TRUE(context.messages.reports().empty());
  EXPECT_EQ(summary.status, 0);
  EXPECT_LT(s.MisfitPercent, 0.5f);
  testing_support::expectRecoveredWithinResolution(s, truth, std::log10(1.01), 0.9);
}

}  // namespace
}  // namespace orva
