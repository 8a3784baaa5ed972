/*
 * Checks the operations that change soundings in place: freeing model parameters, turning a
 * computed response into noisy data, and leaving a sounding and its smooth twin without a model.
 * fixedModel() and withResponse() build toy records whose flags start opposite to what the call
 * under test should leave, so an operation that does nothing fails. Record arrays count from 1,
 * and a parameter list holds the layer properties first and the boundaries after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_database.h"
#include "inversion/free_all_parameters.h"
#include "inversion/new_model.h"
#include "inversion/synthetic_noise.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;

// A model of nl layers and ppl properties with every parameter fixed.
SoundingRecord fixedModel(int nl, int ppl) {
  // Each of the nl layers has ppl values and there is one boundary fewer than layers, so 2 layers
  // with 2 properties have 2 * 2 + 1 = 5 parameters.
  const int np = nl * ppl + nl - 1;
  SoundingRecord s = makeToyRecord(nl, ppl, std::vector<float>(static_cast<std::size_t>(np), 10.0f), 3, 1);
  s.LFIX.fill(kTrue);
  return s;
}

std::vector<bool> fixedFlags(const SoundingRecord& s) {
  std::vector<bool> flags;
  for (int k = 1; k <= s.LFIX.size(); ++k) flags.push_back(isTrue(s.LFIX(k)));
  return flags;
}

TEST(FreeAllParameters, ClearsTheResistivitiesOrTheBoundariesOfEveryLayeredModel) {
  struct Row {
    const char* name;
    int nl;
    int ppl;
    bool resistivities;
    bool thicknesses;
    std::vector<bool> fixedAfter;
  };
  // The flags run through the first property of each layer, then the second, then the boundaries.
  // With 2 layers and 2 properties, freeing the resistivities clears flags 1 and 2, while the IP
  // values 3 and 4 and the boundary 5 stay fixed.
  const Row rows[] = {
      {"resistivities of three layers", 3, 1, true, false, {false, false, false, true, true}},
      {"thicknesses of three layers", 3, 1, false, true, {true, true, true, false, false}},
      {"thicknesses below IP values", 2, 2, false, true, {true, true, true, true, false}},
      {"resistivities of an IP model", 2, 2, true, false, {false, false, true, true, true}},
      {"no thickness in a half-space", 1, 1, false, true, {true}},
  };
  for (const Row& row : rows) {
    SoundingDatabase database;
    database.NumSoundings = 2;
    database.Soundings.allocate(2);
    database.Twins.allocate(2);
    database.Soundings(1) = fixedModel(row.nl, row.ppl);
    database.Soundings(2) = fixedModel(row.nl, row.ppl);
    database.Twins(1) = fixedModel(row.nl, row.ppl);
    // Index 0 selects the database's own soundings rather than a profile's copies. Both soundings
    // must change, while the twin beside them keeps its fixed flags.
    FreeAllParameters(database, row.resistivities, row.thicknesses, 0);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(fixedFlags(database.Soundings(i)), row.fixedAfter) << row.name << " " << i;
    EXPECT_EQ(fixedFlags(database.Twins(1)), std::vector<bool>(row.fixedAfter.size(), true)) << row.name;
  }
}

TEST(FreeAllParameters, ChangesOnlyTheCopiesOfAProfile) {
  SoundingDatabase database;
  database.NumSoundings = 1;
  database.Soundings.allocate(1);
  database.Soundings(1) = fixedModel(2, 1);
  // Two profiles are allocated and the second is used, so a call that ignored the index or took
  // the first would not reach this copy.
  database.Profiles.allocate(2);
  ProfileRecord& profile = database.Profiles(2);
  profile.SoundingCount = 1;
  for (RecordArray<float>* a : {&profile.Easting, &profile.Northing, &profile.Distance, &profile.Elevation}) a->allocate(1);
  profile.SoundingNames.allocate(1);
  profile.SoundingFamily.allocate(1);
  profile.DatabaseIndex.allocate(1, 1, 1, 1);
  profile.SoundingCopies.allocate(1);
  profile.TwinCopies.allocate(1);
  profile.DataFrameCopies.allocate(2, 1);
  profile.ModelFrameCopies.allocate(2, 1);
  profile.SoundingCopies.edit(1) = fixedModel(2, 1);
  FreeAllParameters(database, true, true, 2);
  EXPECT_EQ(fixedFlags(profile.SoundingCopies(1)), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(fixedFlags(database.Soundings(1)), (std::vector<bool>{true, true, true}));
  FreeAllParameters(database, true, true, 7);  // no such profile
  EXPECT_EQ(fixedFlags(database.Soundings(1)), (std::vector<bool>{true, true, true}));
}

// A sounding of the type whose synthetic response is s(p, c) = 10 p + c.
SoundingRecord withResponse(std::string_view type, int points, int components) {
  SoundingRecord s = makeToyRecord(1, 1, {10.0f}, points, components);
  s.DataType.assign(type);
  s.SoundingName.assign("Station 7");
  for (int c = 1; c <= components; ++c) {
    // The values differ between points and components, 21 and 22 at point 2, so a mixed-up index
    // shows.
    for (int p = 1; p <= points; ++p) s.SVOLT(p, c) = static_cast<float>(10 * p + c);
  }
  s.ResponseValid = kTrue;
  s.ResolutionPresent = kTrue;
  s.EquivalencePresent = kTrue;
  s.InStep = kTrue;
  return s;
}

TEST(AddSyntheticNoise, WithoutNoiseCopiesTheResponseAndMarksTheName) {
  SoundingRecord s = withResponse(kMagnetotelluricData, 5, 2);
  s.UVOLTS.fill(0.5f);
  NoiseSource noise;
  // Starting from true shows that a successful call clears the flag itself.
  bool cancel = true;
  AddSyntheticNoise(s, 0.0f, noise, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(testing_support::sameBits(s.VOLTS, s.SVOLT));
  EXPECT_EQ(s.SoundingName.str(), "Station 7*");
  for (const Logical flag : {s.ResponseValid, s.ResolutionPresent, s.EquivalencePresent, s.InStep}) {
    EXPECT_FALSE(isTrue(flag));
  }
  for (const float u : s.UVOLTS.values()) EXPECT_EQ(u, 0.5f);
}

TEST(AddSyntheticNoise, KeepsTheFirstTwentyTwoCharactersOfALongName) {
  SoundingRecord s = withResponse(kSchlumbergerArray, 3, 1);
  // This name fills all 24 characters. The mark needs a place, so W and X are dropped: 22 letters,
  // the asterisk and one blank, which view() shows.
  s.SoundingName.assign("ABCDEFGHIJKLMNOPQRSTUVWX");
  NoiseSource noise;
  bool cancel = true;
  AddSyntheticNoise(s, 5.0f, noise, cancel);
  EXPECT_EQ(std::string(s.SoundingName.view()), "ABCDEFGHIJKLMNOPQRSTUV* ");
}

TEST(AddSyntheticNoise, WritesTheComponentsEachTypeHas) {
  struct Row {
    std::string_view type;
    int components;
    bool secondWritten;
  };
  const Row rows[] = {
      {kHorizontalCoplanar, 2, true},    {kMarineFEMInlineE, 2, true}, {kCentralLoopTEM, 2, false},
      {kCircularLoopRadialH, 2, false},  {kSchlumbergerArray, 2, true}, {kSchlumbergerArray, 1, false},
      {kMagnetotelluricData, 1, false},  // a first-row type with one component: nothing past it
  };
  for (const Row& row : rows) {
    SoundingRecord s = withResponse(row.type, 4, row.components);
    // The responses run from 11 to 42, so 10 % noise practically cannot produce -1, and a value of
    // -1 afterwards means the entry was not written.
    s.VOLTS.fill(-1.0f);
    NoiseSource noise;
    bool cancel = true;
    AddSyntheticNoise(s, 10.0f, noise, cancel);
    ASSERT_FALSE(cancel) << row.type;
    for (int p = 1; p <= 4; ++p) {
      EXPECT_NE(s.VOLTS(p, 1), -1.0f) << row.type;
      if (row.components == 2) {
        EXPECT_EQ(s.VOLTS(p, 2) != -1.0f, row.secondWritten) << row.type;
      }
    }
  }
}

TEST(AddSyntheticNoise, HasTheStatedLevelAndIsReproducibleFromItsSeed) {
  // 10 000 points of 2 components: the factors have mean 1 and standard deviation f within the
  // sampling error (0.01 and 5 % at 5 sigma and more).
  constexpr int kPoints = 10000;
  constexpr float kPercent = 8.0f;
  SoundingRecord s = withResponse(kHorizontalCoplanar, kPoints, 2);
  NoiseSource noise;
  bool cancel = true;
  AddSyntheticNoise(s, kPercent, noise, cancel);
  ASSERT_FALSE(cancel);
  double sum = 0.0;
  double squares = 0.0;
  for (int c = 1; c <= 2; ++c) {
    for (int p = 1; p <= kPoints; ++p) {
      // The noise is a factor on the response, so the ratio recovers it. The smallest response is
      // 11, so there is no division by zero.
      const double a = double{s.VOLTS(p, c)} / double{s.SVOLT(p, c)};
      sum += a;
      squares += a * a;
    }
  }
  const double n = 2.0 * kPoints;
  const double mean = sum / n;
  // With 20 000 factors the standard error of the mean is 0.08 / sqrt(20000) = 0.0006, far inside
  // 0.01. For normal deviates the relative error of the deviation is about 1 / sqrt(40000) = 0.5
  // %, a tenth of the 5 % allowed.
  EXPECT_NEAR(mean, 1.0, 0.01);
  EXPECT_NEAR(std::sqrt(squares / n - mean * mean), double{kPercent} / 100.0, 0.05 * double{kPercent} / 100.0);

  // The same seed gives the same noise; the sequence goes on from call to call.
  SoundingRecord again = withResponse(kHorizontalCoplanar, kPoints, 2);
  NoiseSource sameSeed;
  AddSyntheticNoise(again, kPercent, sameSeed, cancel);
  EXPECT_TRUE(testing_support::sameBits(again.VOLTS, s.VOLTS));
  SoundingRecord next = withResponse(kHorizontalCoplanar, kPoints, 2);
  AddSyntheticNoise(next, kPercent, sameSeed, cancel);
  EXPECT_FALSE(testing_support::sameBits(next.VOLTS, s.VOLTS));
  // Two deviates per point, even where only one component is written.
  SoundingRecord oneComponent = withResponse(kCentralLoopTEM, kPoints, 1);
  NoiseSource third;
  AddSyntheticNoise(oneComponent, kPercent, third, cancel);
  // Component 1 has the response 10 p + 1 in both records. Drawing one deviate per point here
  // would shift the sequence from point 2 on and break the equality.
  for (int p = 1; p <= kPoints; ++p) ASSERT_EQ(oneComponent.VOLTS(p, 1), s.VOLTS(p, 1)) << p;
}

TEST(AddSyntheticNoise, RenamesASoundingWithoutPointsAndRefusesOneWithoutAResponse) {
  // Having no points is no error: the sounding is renamed and its response flag cleared, though
  // there is nothing to copy.
  SoundingRecord empty = withResponse(kSchlumbergerArray, 0, 1);
  NoiseSource noise;
  bool cancel = true;
  AddSyntheticNoise(empty, 5.0f, noise, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(empty.SoundingName.str(), "Station 7*");
  EXPECT_FALSE(isTrue(empty.ResponseValid));

  SoundingRecord noResponse = withResponse(kSchlumbergerArray, 4, 1);
  // The released response is what makes the call refuse. The name, the data and the InStep flag
  // must then stay as they were.
  noResponse.SVOLT.release();
  const SoundingRecord before = noResponse;
  AddSyntheticNoise(noResponse, 5.0f, noise, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(noResponse.SoundingName, before.SoundingName);
  EXPECT_TRUE(testing_support::sameBits(noResponse.VOLTS, before.VOLTS));
  EXPECT_TRUE(isTrue(noResponse.InStep));
}

TEST(NewModel, ClearsTheFlagsAndGivesTheTwinTheSoundingsDataAndErrorBarSwitchWithoutAModel) {
  SoundingDatabase database;
  database.Saved = true;
  SoundingRecord sounding = withResponse(kSchlumbergerArray, 6, 2);
  SmoothTwin twin = makeToyRecord(4, 1, std::vector<float>(7, 5.0f), 2, 1);
  twin.ResponseValid = kTrue;
  twin.ResolutionPresent = kTrue;
  twin.EquivalencePresent = kTrue;
  // The twin's switch starts opposite to the sounding's, so the first call has to overwrite it and
  // cannot pass by leaving it alone.
  twin.WeightMisfit = kTrue;
  NewModel(database, sounding, twin);
  EXPECT_FALSE(database.Saved);
  for (const Logical flag : {sounding.ResponseValid, sounding.ResolutionPresent, sounding.EquivalencePresent,
                             sounding.InStep, twin.ResponseValid, twin.ResolutionPresent, twin.EquivalencePresent}) {
    EXPECT_FALSE(isTrue(flag));
  }
  // The pair has one error-bar switch: an import that read errors sets the sounding's, and the smooth
  // fit weighs as the layered one does.
  EXPECT_FALSE(isTrue(twin.WeightMisfit));
  sounding.WeightMisfit = kTrue;
  NewModel(database, sounding, twin);
  EXPECT_TRUE(isTrue(twin.WeightMisfit));
  // The twin shares the sounding's data but gets a response array of its own, 6 by 2 like the data
  // instead of its former 2 by 1, so computing one response does not overwrite the other.
  EXPECT_TRUE(twin.VOLTS.sharesStorageWith(sounding.VOLTS));
  EXPECT_EQ(twin.NumPoints, 6);
  EXPECT_EQ(twin.SVOLT.extent(1), 6);
  EXPECT_EQ(twin.SVOLT.extent(2), 2);
  EXPECT_FALSE(twin.SVOLT.sharesStorageWith(sounding.SVOLT));
  EXPECT_EQ(twin.NumParams, 0);
}

}  // namespace
}  // namespace orva
