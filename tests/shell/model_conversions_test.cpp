// The pure routines of the Edit menu's conversions and run-on words: an isotropic model laid out as
// an anisotropic one and back, the four corners of a loop as a segmented source (the receiver where the
// station is, at every azimuth), which soundings the source conversion takes, and the run-on words.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "shell/core/model_conversions.h"
#include "shell/core/runon_values.h"

#include <cmath>
#include <vector>

namespace orva {
namespace {

// The values are the layers' resistivities followed by the thicknesses between them, so n layers
// take 2n - 1 values: five for three layers. The count is not checked against layers. Limits of
// twice and half each value, and flags set to kTrue, give a conversion something to clear.
ModelRecord isotropicModel(const std::vector<float>& values, int layers) {
  ModelRecord m;
  // EXPECT, since an ASSERT can stand only in a function that returns void.
  EXPECT_TRUE(allocateParameterArrays(m, static_cast<int>(values.size())));
  m.NumLayers = layers;
  m.PropsPerLayer = 1;
  m.NumParams = static_cast<int>(values.size());
  for (int i = 1; i <= m.NumParams; ++i) {
    // PAR counts from 1, the vector from 0.
    m.PAR(i) = values[static_cast<std::size_t>(i - 1)];
    m.PARU(i) = 2.0f * m.PAR(i);
    m.PARD(i) = 0.5f * m.PAR(i);
    m.LFIX(i) = kTrue;
    m.LMTP(i) = kTrue;
  }
  return m;
}

TEST(AnisotropicLayout, GivesEachLayerItsResistivityTwiceBeforeTheThicknessesAndClearsEveryLimit) {
  ModelRecord three = isotropicModel({10.0f, 100.0f, 1000.0f, 5.0f, 20.0f}, 3);
  three.UseDepths = kTrue;
  ModelRecord result;
  ASSERT_TRUE(anisotropicLayout(three, result));
  EXPECT_EQ(result.NumLayers, 3);
  EXPECT_EQ(result.PropsPerLayer, 2);
  // Three layers of two resistivities and two thicknesses: 3 x 2 + 2 = 8.
  EXPECT_EQ(result.NumParams, 8);
  EXPECT_EQ(result.UseDepths, kTrue);
  EXPECT_EQ(result.ModelInt1, 3) << "the second property is a resistivity";
  EXPECT_EQ(result.ModelInt2, 0);
  const std::vector<float> expected = {10.0f, 100.0f, 1000.0f, 10.0f, 100.0f, 1000.0f, 5.0f, 20.0f};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(result.PAR(i), expected[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(result.PARU(i), 0.0f) << i;
    EXPECT_EQ(result.PARD(i), 0.0f) << i;
    EXPECT_EQ(result.LFIX(i), kFalse) << i;
    EXPECT_EQ(result.LMTP(i), kFalse) << i;
  }
  // A half-space has no thickness, so its one value becomes two. The result still holds the eight
  // values from above, which the call must replace.
  ModelRecord half = isotropicModel({42.0f}, 1);
  ASSERT_TRUE(anisotropicLayout(half, result));
  EXPECT_EQ(result.NumParams, 2);
  EXPECT_EQ(result.PAR(1), 42.0f);
  EXPECT_EQ(result.PAR(2), 42.0f);
}

TEST(AnisotropicLayout, RefusesWhatIsNoCompleteIsotropicModelAndLeavesTheResultAlone) {
  // The 7 marks the result: a refused call that had written to it would show in the checks below.
  ModelRecord result = isotropicModel({7.0f}, 1);
  ModelRecord none;
  ModelRecord second = isotropicModel({10.0f, 20.0f, 5.0f}, 2);
  second.PropsPerLayer = 2;  // three values are no two-property model of two layers either
  ModelRecord shortArrays = isotropicModel({10.0f, 20.0f, 5.0f}, 2);
  // The counts agree with each other, three resistivities and two thicknesses making five, but the
  // arrays were allocated for three values. Reading by the counts would run past them.
  shortArrays.NumParams = 5;
  shortArrays.NumLayers = 3;
  for (const ModelRecord* model : {&none, &second, &shortArrays}) {
    EXPECT_FALSE(anisotropicLayout(*model, result));
    EXPECT_EQ(result.NumParams, 1);
    EXPECT_EQ(result.PAR(1), 7.0f);
  }
}

TEST(IsotropicLayout, KeepsTheFirstPropertyOfEachLayerAndTheBoundariesAndRefusesAnIsotropicModel) {
  ModelRecord anisotropic;
  ASSERT_TRUE(anisotropicLayout(isotropicModel({10.0f, 100.0f, 1000.0f, 5.0f, 20.0f}, 3), anisotropic));
  // Parameters 4 to 6 are the second property of layers 1 to 3. With 30 here in place of 10,
  // taking the wrong property would show in the first layer.
  anisotropic.PAR(4) = 30.0f;  // a vertical resistivity of its own
  ModelRecord result;
  ASSERT_TRUE(isotropicLayout(anisotropic, result));
  EXPECT_EQ(result.NumLayers, 3);
  EXPECT_EQ(result.PropsPerLayer, 1);
  EXPECT_EQ(result.NumParams, 5);
  // The thicknesses move from places 7 and 8 back to 4 and 5.
  const std::vector<float> expected = {10.0f, 100.0f, 1000.0f, 5.0f, 20.0f};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(result.PAR(i), expected[static_cast<std::size_t>(i - 1)]) << i;
  ModelRecord kept = isotropicModel({7.0f}, 1);
  EXPECT_FALSE(isotropicLayout(isotropicModel({10.0f, 20.0f, 5.0f}, 2), kept));
  EXPECT_EQ(kept.NumParams, 1);
  EXPECT_EQ(kept.PAR(1), 7.0f);
}

// The station stands at (1000, 2000), so expected corners read as offsets from it. The receiver
// offset is measured from the loop's centre, along the loop's own axes.
SoundingRecord loopSounding(std::string_view type, float azimuth, float lx, float ly, float rx, float ry) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.Easting = 1000.0f;
  s.Northing = 2000.0f;
  s.Azimuth = azimuth;
  s.LoopSizeX = lx;
  s.LoopSizeY = ly;
  s.RxX = rx;
  s.RxY = ry;
  return s;
}

TEST(SegmentedSourceCorners, AtAzimuthZeroGoRoundTheLoopFromItsNorthEastCornerClockwise) {
  const auto corners = segmentedSourceCorners(loopSounding(kFixedLoopTEM, 0.0f, 100.0f, 100.0f, 0.0f, 0.0f));
  // With no receiver offset the centre is the station, and sides of 100 m put each corner 50 m off
  // along both axes. Corner 1 lies at +50 in easting and -50 in northing; the order counts, as
  // corners are compared one by one.
  const double expected[4][2] = {{1050, 1950}, {950, 1950}, {950, 2050}, {1050, 2050}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(corners[static_cast<std::size_t>(k)].easting, expected[k][0], 1e-9) << k;
    EXPECT_NEAR(corners[static_cast<std::size_t>(k)].northing, expected[k][1], 1e-9) << k;
  }
}

TEST(SegmentedSourceCorners, PutTheReceiverWhereTheStationIsAtEveryAzimuth) {
  // The receiver lies (RxX, RxY) from the loop's centre along the loop's own axes: x along the
  // first corner pair's side, y across it. At 90 degrees the coil offset turns with the corners
  // (the formula that adds RxY sin to the easting would put the loop 40 m off here).
  const auto at90 = segmentedSourceCorners(loopSounding(kFixedLoopTEM, 90.0f, 100.0f, 50.0f, 10.0f, 20.0f));
  // The centre of these corners is (1020, 1990). The x axis points north and the y axis west, so
  // the station, 20 m west and 10 m north of the centre, lies 10 m along x and 20 m along y: the
  // offset passed in.
  const double expected[4][2] = {{1045, 2040}, {1045, 1940}, {995, 1940}, {995, 2040}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(at90[static_cast<std::size_t>(k)].easting, expected[k][0], 0.01) << k;
    EXPECT_NEAR(at90[static_cast<std::size_t>(k)].northing, expected[k][1], 0.01) << k;
  }
  for (const float azimuth : {0.0f, 30.0f, 90.0f, 135.0f, 200.0f, 330.0f}) {
    // Unequal sides and receiver offsets of unlike size and sign make swapped axes or a lost sign
    // visible.
    const SoundingRecord s = loopSounding(kFixedLoopTEM, azimuth, 120.0f, 80.0f, 15.0f, -25.0f);
    const auto c = segmentedSourceCorners(s);
    const double e0 = s.Easting;
    const double n0 = s.Northing;
    // Corners 1 and 3 are opposite, so their midpoint is the centre of the loop.
    const double ce = (c[0].easting + c[2].easting) / 2.0;
    const double cn = (c[0].northing + c[2].northing) / 2.0;
    // The loop's x axis runs from corner 2 to corner 1 (LoopSizeX long), its y axis from corner 1
    // to corner 4 (LoopSizeY long).
    const double xe = (c[0].easting - c[1].easting) / 120.0;
    const double xn = (c[0].northing - c[1].northing) / 120.0;
    const double ye = (c[3].easting - c[0].easting) / 80.0;
    const double yn = (c[3].northing - c[0].northing) / 80.0;
    // Unit lengths show that the sides measure 120 and 80 m; the zero product below shows that
    // they meet at a right angle.
    EXPECT_NEAR(xe * xe + xn * xn, 1.0, 1e-9) << azimuth;
    EXPECT_NEAR(ye * ye + yn * yn, 1.0, 1e-9) << azimuth;
    EXPECT_NEAR(xe * ye + xn * yn, 0.0, 1e-9) << azimuth;
    // Projecting the way from centre to station onto each axis must give back RxX and RxY,
    // whatever the azimuth.
    EXPECT_NEAR((e0 - ce) * xe + (n0 - cn) * xn, 15.0, 1e-3) << azimuth;
    EXPECT_NEAR((e0 - ce) * ye + (n0 - cn) * yn, -25.0, 1e-3) << azimuth;
  }
}

TEST(SegmentedSourceCorners, CentreACentralOrCoincidentLoopOnTheStationWhateverItsReceiverWords) {
  for (const std::string_view type : {kCentralLoopTEM, kCoincidentLoopTEM}) {
    // The receiver words 7 and 3 are not zero, so a loop shifted by them would miss the station.
    const auto c = segmentedSourceCorners(loopSounding(type, 0.0f, 20.0f, 20.0f, 7.0f, 3.0f));
    EXPECT_NEAR((c[0].easting + c[2].easting) / 2.0, 1000.0, 1e-9) << type;
    EXPECT_NEAR((c[0].northing + c[2].northing) / 2.0, 2000.0, 1e-9) << type;
  }
}

TEST(SegmentedSourceConversion, TakesTheLoopTypesWithASizeOnly) {
  struct Case {
    std::string_view type;
    float lx;
    float ly;
    bool convertible;
  };
  // One zero side is enough to refuse a loop type, and a size of 20 by 20 does not make another
  // type convertible.
  const Case cases[] = {
      {kCentralLoopTEM, 20, 20, true},    {kCoincidentLoopTEM, 20, 20, true}, {kFixedLoopTEM, 100, 50, true},
      {kFixedLoopTEM, 0, 50, false},      {kCentralLoopTEM, 20, 0, false},    {kSegmentedWireTEM, 20, 20, false},
      {kGroundedWireTEM, 100, 0, false},  {kWennerArray, 20, 20, false},      {kVerticalHFieldTEM, 20, 20, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertibleToSegmentedSource(loopSounding(c.type, 0.0f, c.lx, c.ly, 0.0f, 0.0f)), c.convertible)
        << c.type << " " << c.lx << " " << c.ly;
  }
}

TEST(RunonValues, AreTheSoundingsFiveWordsAndTellWhetherGivingThemChangedAny) {
  SoundingData s;
  s.WaveformKind = 1;
  s.NumPeriods = 3;
  s.OnTime = 0.02f;
  s.OffTime = 0.01f;
  s.WaveformPresent = kTrue;
  const RunonValues values = runonValuesOf(s);
  EXPECT_EQ(values, (RunonValues{1, 3, 0.02f, 0.01f, true}));
  // Giving back the words just read changes nothing, hence false. The next two calls build on each
  // other: the first changes the kind and the flag, the second the off time alone, and one changed
  // word is enough for true.
  EXPECT_FALSE(giveRunonValues(s, values));
  EXPECT_TRUE(giveRunonValues(s, RunonValues{2, 3, 0.02f, 0.01f, false}));
  EXPECT_EQ(s.WaveformKind, 2);
  EXPECT_EQ(s.WaveformPresent, kFalse);
  EXPECT_TRUE(giveRunonValues(s, RunonValues{2, 3, 0.02f, 0.5f, false}));
  EXPECT_EQ(s.OffTime, 0.5f);
}

}  // namespace
}  // namespace orva
