/*
 * Checks how a sounding curve is pruned and resampled onto an even logarithmic grid before a
 * starting model is estimated from it. Small synthetic soundings go in read-only; the grid, a
 * cancel flag and any messages come out through the caller's objects. The flag is preset to the
 * opposite of the expected outcome, so a call that leaves it untouched fails the test. The cases
 * run from accepted curves, through conversions that depend on the array type and the levelling of
 * segments, to refused curves and points left out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "inversion/resample_for_estimate.h"
#include "tests/forward/dc_sounding_fixture.h"

namespace orva {
namespace {

using testing_support::DcSoundingSpec;
using testing_support::makeDcSounding;

// A sounding of the type with the given spacings and apparent resistivities.
SoundingRecord curveSounding(std::string_view type, const std::vector<float>& spacings, const std::vector<float>& rho) {
  // The one-layer model only gives the fixture something to build from; the next line replaces the
  // data. The table is indexed from 1 and rho from 0 without a bounds check, so rho needs a value
  // for every point.
  SoundingRecord s = makeDcSounding({.type = type, .spacings = spacings, .par = {100.0f}});
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = rho[static_cast<std::size_t>(i - 1)];
  return s;
}

std::vector<float> constantCurve(std::size_t n, float value) { return std::vector<float>(n, value); }

TEST(PruneNonIncreasingSpacings, KeepsTheLaterOfOverlappingPointsAndTestsEachPointOnlyAgainstThoseBehindIt) {
  struct Row {
    const char* name;
    std::vector<float> spacings;
    std::vector<float> kept;
  };
  // The third row shows that pruning does not guarantee an increasing result: 6 stays in front of
  // 1. A caller therefore still has to check the order afterwards, as the refusal of this same
  // curve further down expects.
  const Row rows[] = {
      {"two overlapping Schlumberger segments", {6, 8, 10, 6, 8, 10, 15}, {6, 8, 10, 15}},
      {"a spacing three times over", {1, 2, 2, 2, 3}, {1, 2, 3}},
      {"a smaller spacing later on", {5, 6, 6, 1, 7}, {6, 1, 7}},
      {"increasing already", {1, 2, 3}, {1, 2, 3}},
  };
  for (const Row& row : rows) {
    std::vector<float> s = row.spacings;
    std::vector<float> rho;
    for (const float x : s) rho.push_back(10.0f * x);  // the values go with their points
    pruneNonIncreasingSpacings(s, rho);
    EXPECT_EQ(s, row.kept) << row.name;
    // Each value was made as ten times its spacing, so a value that slipped to another point
    // during the deletions breaks this equality.
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(rho[i], 10.0f * s[i]) << row.name;
  }
}

TEST(ResampleForEstimate, SamplesEvenlyDownFromTheLargestSpacing) {
  CollectedDiagnostics messages;
  // Spacings 1..50 at 6 per decade: 10 whole steps fit, 11 grid points, the first 50 / 10^(10/6).
  std::vector<float> spacings;
  for (int s = 1; s <= 50; ++s) spacings.push_back(static_cast<float>(s));
  const SoundingRecord sounding = curveSounding(kSchlumbergerArray, spacings, constantCurve(50, 30.0f));
  EstimateCurve curve;
  bool cancel = true;
  ResampleForEstimate(sounding, 6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(curve.s.size(), 11u);
  EXPECT_NEAR(curve.s.front(), 1.07722f, 1e-4f);
  // The grid is anchored at the largest spacing, which must come through exactly; the small end
  // falls wherever the last whole step lands.
  EXPECT_EQ(curve.s.back(), 50.0f);
  for (std::size_t k = 1; k < curve.s.size(); ++k) {
    EXPECT_NEAR(curve.s[k] / curve.s[k - 1], std::pow(10.0f, 1.0f / 6.0f), 1e-4f) << k;
  }
  for (const float rho : curve.rho) EXPECT_NEAR(rho, 30.0f, 1e-3f);
  EXPECT_EQ(static_cast<int>(curve.rho.size()), static_cast<int>(curve.s.size()));

  // A negative count of points per decade counts as its magnitude; a curve spanning a whole number
  // of steps keeps its first point (single-precision logarithms do not lose it).
  const SoundingRecord decade = curveSounding(kSchlumbergerArray, {1, 2, 5, 10}, constantCurve(4, 30.0f));
  // The curve still holds the 11 points of the previous call. One decade at 6 steps gives 7
  // points, so the count also shows that old points are replaced and not appended to.
  ResampleForEstimate(decade, -6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(curve.s.size(), 7u);
  EXPECT_NEAR(curve.s.front(), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.rho.front(), 30.0f, 1e-3f);
}

TEST(ResampleForEstimate, FollowsASmoothCurveBetweenItsPoints) {
  CollectedDiagnostics messages;
  // log10 rho linear in log10 s (rho = 10 s^0.5) is reproduced exactly by the spline.
  std::vector<float> spacings = {1, 3, 10, 30, 100};
  std::vector<float> rho;
  for (const float s : spacings) rho.push_back(10.0f * std::sqrt(s));
  const SoundingRecord sounding = curveSounding(kSchlumbergerArray, spacings, rho);
  EstimateCurve curve;
  bool cancel = true;
  ResampleForEstimate(sounding, 6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  // Two decades at 6 steps each make 12 steps, hence 13 points.
  ASSERT_EQ(curve.s.size(), 13u);
  for (std::size_t k = 0; k < curve.s.size(); ++k) EXPECT_NEAR(curve.rho[k], 10.0f * std::sqrt(curve.s[k]), 1e-3f * curve.rho[k]);
}

TEST(ResampleForEstimate, TurnsSeparationsAndResistancesIntoSpacingsAndApparentResistivities) {
  CollectedDiagnostics messages;
  EstimateCurve curve;
  bool cancel = true;
  // Dipole separations 1, 2, 3 with dipole length 10 are the distances 20, 30, 40: the grid ends at
  // 40 and steps down a sixth of a decade to 27.47.
  for (const std::string_view type : {kDipoleDipoleArray, kSeaBedDipoleDipole, kPoleDipoleArray}) {
    const SoundingRecord dipole = curveSounding(type, {1, 2, 3}, constantCurve(3, 50.0f));
    ResampleForEstimate(dipole, 6, curve, messages, cancel);
    ASSERT_FALSE(cancel) << type;
    // From 20 to 40 is 0.301 decades, or 1.8 steps of a sixth. Only one whole step fits, which
    // leaves two points, the lower at 40 / 1.468 = 27.25.
    ASSERT_EQ(curve.s.size(), 2u) << type;
    EXPECT_EQ(curve.s.back(), 40.0f) << type;
    EXPECT_NEAR(curve.s.front(), 40.0f / std::pow(10.0f, 1.0f / 6.0f), 1e-3f) << type;
  }
  // Grounding impedance: spacings halved; the largest resistance Rmax (here at the largest spacing)
  // gives pi (s/2) 0.05 Rmax, smaller resistances larger values.
  const SoundingRecord grounding = curveSounding(kGroundingImpedance, {2, 20, 200}, {30.0f, 20.0f, 40.0f});
  ResampleForEstimate(grounding, 6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  // The scale is 1.05 times the largest resistance, 1.05 x 40 = 42. Being above every resistance,
  // it keeps scale minus resistance positive, as the logarithms need: 42 - 40 = 2 at the last
  // point and 42 - 30 = 12 at the first.
  EXPECT_FLOAT_EQ(curve.groundingScale, 42.0f);
  EXPECT_EQ(curve.s.back(), 100.0f);
  EXPECT_NEAR(curve.rho.back(), 3.1416f * 100.0f * 0.05f * 40.0f, 1e-5f * curve.rho.back());
  EXPECT_NEAR(curve.rho.front(), 3.1416f * 1.0f * (42.0f - 30.0f), 1e-5f * curve.rho.front());
}

TEST(ResampleForEstimate, BringsEarlierSchlumbergerSegmentsToTheLevelOfTheLastWithoutTouchingTheSounding) {
  CollectedDiagnostics messages;
  // The first segment reads 20 % high; where the segments overlap the later one stays.
  SoundingRecord sounding =
      curveSounding(kSchlumbergerArray, {1, 2, 4, 8, 4, 8, 16, 32}, {24, 24, 24, 24, 20, 20, 20, 20});
  sounding.NumShifts = 0;
  EstimateCurve curve;
  bool cancel = true;
  ResampleForEstimate(sounding, 6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  // The segments share spacings 4 and 8, where they read 24 against 20, so the first must be
  // scaled by 20 / 24. Without that, the grid points at small spacings would stay near 24.
  for (const float rho : curve.rho) EXPECT_NEAR(rho, 20.0f, 1e-3f);
  EXPECT_EQ(sounding.NumShifts, 0) << "the sounding is only read";
  EXPECT_FALSE(sounding.SHIFTS.isAllocated());
}

TEST(ResampleForEstimate, RefusesCurvesItCannotUseWithTheirMessage) {
  struct Row {
    const char* name;
    std::string_view type;
    std::vector<float> spacings;
    std::vector<float> rho;
    std::string_view message;
    bool notice;
  };
  // The sum s + 1 lies exactly halfway between two floats and rounds to the even one, 2. The raw
  // spacings thus increase strictly while the converted distances coincide, so only a check after
  // the conversion finds the duplicate.
  const float justAboveOne = std::nextafter(1.0f, 2.0f);  // (s + 1) 10 rounds to 20 as for s = 1
  const Row rows[] = {
      {"a duplicate after the conversion of separations", kDipoleDipoleArray, {1, justAboveOne, 3},
       {10, 10, 10}, kDuplicateSpacings, false},
      {"spacings still decreasing after pruning", kSchlumbergerArray, {5, 6, 6, 1, 7}, {10, 10, 10, 10, 10},
       kDecreasingSpacings, false},
      {"a zero apparent resistivity", kSchlumbergerArray, {1, 2, 3}, {10, 0, 10}, kNonPositiveValues, false},
      {"a negative apparent resistivity", kSchlumbergerArray, {1, 2, 3}, {10, -5, 10}, kNonPositiveValues, false},
      {"a zero spacing", kSchlumbergerArray, {0, 2, 3}, {10, 10, 10}, kNonPositiveValues, false},
      {"two points left after pruning", kSchlumbergerArray, {1, 2, 2}, {10, 10, 10}, kTooFewPointsToEstimate, true},
  };
  for (const Row& row : rows) {
    const SoundingRecord sounding = curveSounding(row.type, row.spacings, row.rho);
    // A fresh collector for each row lets the count below prove that a refusal reports exactly
    // once.
    CollectedDiagnostics messages;
    EstimateCurve curve;
    bool cancel = false;
    ResampleForEstimate(sounding, 6, curve, messages, cancel);
    EXPECT_TRUE(cancel) << row.name;
    ASSERT_EQ(messages.reports().size(), 1u) << row.name;
    EXPECT_EQ(messages.reports()[0].text, row.message) << row.name;
    EXPECT_EQ(messages.reports()[0].kind, row.notice ? DiagnosticKind::Notice : DiagnosticKind::Message) << row.name;
  }
  EXPECT_EQ(kDuplicateSpacings.size(), 134u);
}

TEST(ResampleForEstimate, LeavesOutMaskedAndMissingPoints) {
  CollectedDiagnostics messages;
  // Spacings 1, 2 and 8 remain, just enough points, since two are refused. Using the masked point
  // would end the grid at 16 and pull the curve towards 500; using the 1e20 would lift it around
  // spacing 4.
  SoundingRecord sounding = curveSounding(kSchlumbergerArray, {1, 2, 4, 8, 16}, {10, 10, 1e20f, 10, 500});
  sounding.UseMask = kTrue;
  sounding.LMASK(5, 1) = kTrue;
  EstimateCurve curve;
  bool cancel = true;
  ResampleForEstimate(sounding, 6, curve, messages, cancel);
  ASSERT_FALSE(cancel);
  EXPECT_EQ(curve.s.back(), 8.0f);
  for (const float rho : curve.rho) EXPECT_NEAR(rho, 10.0f, 1e-3f);

  // Every point masked: too few points.
  for (int i = 1; i <= sounding.NumPoints; ++i) sounding.LMASK(i, 1) = kTrue;
  // Clearing first makes the count below cover the second call alone.
  messages.clear();
  ResampleForEstimate(sounding, 6, curve, messages, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(messages.reports().size(), 1u);
  EXPECT_EQ(messages.reports()[0].text, kTooFewPointsToEstimate);
}

}  // namespace
}  // namespace orva
