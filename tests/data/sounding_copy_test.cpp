/*
 * Exercises copying a sounding record and its smooth twin from one pair to another, and the
 * narrower functions that copy header fields or share arrays. The fixture fills a source pair and
 * nullifies a destination pair, so whatever a test finds in the destination came from its own
 * calls. After a copy the destination sounding has arrays apart from the source's, while the
 * destination twin shares the destination's data arrays. Results and the smooth model follow the
 * source's flags, so the helper methods set flags and arrays together. The plain TESTs at the end
 * build their own records and call the narrower functions directly.
 */
#include "data/sounding_pair.h"

#include "tests/data/sounding_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace orva {
namespace {

using testing_support::kFixtureComponents;
using testing_support::kFixtureParams;
using testing_support::kFixturePoints;
using testing_support::makeFixturePair;

// Two pairs, the source filled, the destination fresh.
class CopySoundingTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test indexes arrays that were
  // never allocated.
  void SetUp() override {
    ASSERT_EQ(makeFixturePair(source, sourceTwin), 0);
    NullifySounding(destination, destinationTwin);
  }
  // Returns the status of the copy, 0 for success. Tests assert it before they index destination
  // arrays, because an element of an unallocated array must not be read.
  int copy() { return CopySounding(destination, destinationTwin, source, sourceTwin); }

  // Gives the source's results: a valid response, a resolution matrix and equivalence results.
  void giveSourceResults() {
    source.ResponseValid = kTrue;
    // SVOLT needs no allocation here because the fixture pair already has it. The marker 42
    // differs from the 0 that an allocated but uncopied SVOLT holds, so a test can tell the two
    // apart.
    source.SVOLT(1, 1) = 42.0f;
    source.ResolutionPresent = kTrue;
    // n * (n + 1) / 2 elements are what a triangle with its diagonal holds: 3 parameters would
    // need 3 * 4 / 2 = 6.
    ASSERT_TRUE(source.RESOLV.allocate(kFixtureParams * (kFixtureParams + 1) / 2, 1, 1, 0.5f));
    source.EquivalencePresent = kTrue;
    // EQUIVA has two rows per parameter, and ERER below gets the same 2 * kFixtureParams length.
    // ECURVE is left unallocated on purpose, so that a test can see how a missing array is treated
    // while EquivalencePresent is set.
    ASSERT_TRUE(source.EQUIVA.allocate(2 * kFixtureParams, kFixtureParams, 1, 1.0f));
    ASSERT_TRUE(source.PARMIN.allocate(kFixtureParams));
    ASSERT_TRUE(source.PARMAX.allocate(kFixtureParams));
    ASSERT_TRUE(source.ZNMIN.allocate(3));
    ASSERT_TRUE(source.ZNMAX.allocate(3));
    ASSERT_TRUE(source.ERER.allocate(2 * kFixtureParams));
  }

  // Gives the source twin a valid smooth model of 2 layers.
  void giveSourceSmoothModel() {
    // The counts have to agree with the arrays: NumParams is 3, so PAR, PARU, PARD, LFIX and LMTP
    // get 3 elements. A failed ASSERT_TRUE leaves just this helper, and the calling test then
    // carries on with the failure recorded.
    sourceTwin.ResponseValid = kTrue;
    sourceTwin.NumLayers = 2;
    sourceTwin.PropsPerLayer = 1;
    sourceTwin.NumParams = 3;
    ASSERT_TRUE(sourceTwin.PAR.allocate(3, 1, 1, 30.0f));
    ASSERT_TRUE(sourceTwin.PARU.allocate(3));
    ASSERT_TRUE(sourceTwin.PARD.allocate(3));
    ASSERT_TRUE(sourceTwin.LFIX.allocate(3));
    ASSERT_TRUE(sourceTwin.LMTP.allocate(3));
    ASSERT_TRUE(sourceTwin.SVOLT.allocate(kFixturePoints, kFixtureComponents, 1, 8.0f));
  }

  SoundingRecord source, destination;
  SmoothTwin sourceTwin, destinationTwin;
};

// Fixture voltages encode their own position as 100 * point + component, so VOLTS(3, 2) is 302. A
// swapped index or a shifted copy would therefore show as a different number.
TEST_F(CopySoundingTest, CopiesDataAndParametersDeeply) {
  ASSERT_EQ(copy(), 0);
  EXPECT_EQ(destination.SoundingName, source.SoundingName);
  EXPECT_EQ(destination.VOLTS(3, 2), 302.0f);
  EXPECT_EQ(destination.TIME(4, 1), 4.0f);
  EXPECT_EQ(destination.PAR(8), 8.0f);
  EXPECT_EQ(destination.LFIX(2), kTrue);
  EXPECT_TRUE(isTrue(destination.CopiedFlag));

  // Writing to the source after the copy tells a deep copy from a shared array: with shared
  // storage the next two lines would read -1. The twin is checked too, since it must share with
  // the destination and not with the source.
  source.VOLTS(3, 2) = -1.0f;
  EXPECT_EQ(destination.VOLTS(3, 2), 302.0f) << "changing the source changes no copy";
  EXPECT_EQ(destinationTwin.VOLTS(3, 2), 302.0f);
}

TEST_F(CopySoundingTest, GivesTheDestinationTwinTheDestinationSoundingsDataArrays) {
  ASSERT_EQ(copy(), 0);
  // 7.5 is no fixture voltage, so the twin can show it only by looking at the same storage.
  destination.VOLTS(1, 1) = 7.5f;
  EXPECT_EQ(destinationTwin.VOLTS(1, 1), 7.5f);
  EXPECT_TRUE(destinationTwin.VOLTS.sharesStorageWith(destination.VOLTS));
  EXPECT_EQ(destinationTwin.NumPoints, kFixturePoints);
  EXPECT_EQ(destinationTwin.SoundingName, source.SoundingName);
}

TEST_F(CopySoundingTest, LeavesBothDestinationRecordsInStepWhateverTheSourceSaid) {
  // Both source flags are false, so a plain field copy would carry false across. The copy has to
  // set the destination flags itself.
  source.InStep = kFalse;
  sourceTwin.InStep = kFalse;
  ASSERT_EQ(copy(), 0);
  EXPECT_TRUE(isTrue(destination.InStep));
  EXPECT_TRUE(isTrue(destinationTwin.InStep));
}

TEST_F(CopySoundingTest, WithoutAValidResponseCopiesNoResults) {
  giveSourceResults();
  // The source arrays stay allocated and filled while the flags are cleared. This shows that the
  // flags decide what is copied, not the mere presence of an array.
  source.ResponseValid = kFalse;
  source.ResolutionPresent = kFalse;
  source.EquivalencePresent = kFalse;
  source.Misfit = 3.25f;
  ASSERT_EQ(copy(), 0);
  EXPECT_EQ(destination.Misfit, 3.25f) << "the status words are copied";
  EXPECT_EQ(destination.SVOLT(1, 1), 0.0f) << "SVOLT is allocated but not copied";
  EXPECT_FALSE(destination.RESOLV.isAllocated());
  EXPECT_FALSE(destination.EQUIVA.isAllocated());
  EXPECT_FALSE(destination.ECURVE.isAllocated());
}

TEST_F(CopySoundingTest, CopiesTheResultsThatTheSourceFlagsDeclareValid) {
  giveSourceResults();
  ASSERT_EQ(copy(), 0);
  EXPECT_EQ(destination.SVOLT(1, 1), 42.0f);
  ASSERT_TRUE(destination.RESOLV.isAllocated());
  EXPECT_EQ(destination.RESOLV(1), 0.5f);
  // The first extent is compared because the copy must keep the 2n by n shape as well as the
  // values.
  EXPECT_EQ(destination.EQUIVA.extent(1), 2 * kFixtureParams);
  EXPECT_TRUE(destination.ZNMAX.isAllocated());
  EXPECT_FALSE(destination.ECURVE.isAllocated()) << "the source has no ECURVE";
  EXPECT_TRUE(isTrue(destination.EquivalencePresent));
  EXPECT_FALSE(destinationTwin.EQUIVA.isAllocated()) << "the twin never gets equivalence arrays";
}

TEST_F(CopySoundingTest, CopiesTheSmoothModelOnlyWhileItsResponseIsValid) {
  giveSourceSmoothModel();
  ASSERT_EQ(copy(), 0);
  EXPECT_EQ(destinationTwin.NumLayers, 2);
  EXPECT_EQ(destinationTwin.NumParams, 3);
  EXPECT_EQ(destinationTwin.PAR(3), 30.0f);
  EXPECT_EQ(destinationTwin.SVOLT(4, 2), 8.0f);
  EXPECT_TRUE(isTrue(destinationTwin.ResponseValid));

  // The second copy goes into a destination that still holds the smooth model of the first.
  // Skipping the model would leave 2 layers behind, so the copy must also reset the counts and
  // release PAR.
  sourceTwin.ResponseValid = kFalse;
  ASSERT_EQ(copy(), 0);
  EXPECT_EQ(destinationTwin.NumLayers, 0);
  EXPECT_EQ(destinationTwin.NumParams, 0);
  EXPECT_FALSE(isTrue(destinationTwin.ResponseValid));
  EXPECT_FALSE(destinationTwin.PAR.isAllocated());
}

TEST_F(CopySoundingTest, AResolutionFlagWithoutItsMatrixIsDropped) {
  source.ResolutionPresent = kTrue;  // but RESOLV is not allocated
  // The twin needs a valid smooth model here. Without one the model is not copied at all, and a
  // cleared resolution flag would say nothing about the missing matrix.
  giveSourceSmoothModel();
  sourceTwin.ResolutionPresent = kTrue;
  ASSERT_EQ(copy(), 0);
  EXPECT_FALSE(isTrue(destination.ResolutionPresent));
  EXPECT_FALSE(isTrue(destinationTwin.ResolutionPresent));
  EXPECT_FALSE(destinationTwin.RESOLV.isAllocated());
}

TEST_F(CopySoundingTest, CopyingAPairOntoItselfKeepsItsData) {
  // Source and destination are the same objects, so a copy that released the destination's arrays
  // first would lose the values it was about to read.
  ASSERT_EQ(CopySounding(source, sourceTwin, source, sourceTwin), 0);
  EXPECT_EQ(source.VOLTS(2, 1), 201.0f);
  EXPECT_EQ(source.PAR(5), 5.0f);
  EXPECT_EQ(sourceTwin.VOLTS(2, 1), 201.0f);
}

TEST_F(CopySoundingTest, ReleasingOrReplacingTheDestinationNeverLeavesTheTwinDangling) {
  ASSERT_EQ(copy(), 0);
  FreeSounding(destination, destinationTwin);
  // FreeSounding takes the arrays from the sounding, yet the twin still reads 402, the last point
  // of component 2. The twin must therefore hold its own share of the storage.
  EXPECT_EQ(destinationTwin.VOLTS(4, 2), 402.0f);
  // The first of these copies fills a freed sounding, the second one that is already filled.
  ASSERT_EQ(copy(), 0);
  ASSERT_EQ(copy(), 0);
  // The pair lives on the heap so that the sounding can be destroyed before its twin.
  auto pair = std::make_unique<SoundingRecord>();
  auto twin = std::make_unique<SmoothTwin>();
  ASSERT_EQ(CopySounding(*pair, *twin, source, sourceTwin), 0);
  pair.reset();
  EXPECT_EQ(twin->VOLTS(1, 2), 102.0f) << "the twin outlives its sounding safely";
}

TEST(CopySoundingFixed, ClearsTheSourcesResolutionFlagWhenItsMatrixIsMissing) {
  SoundingRecord source, destination;
  source.ResolutionPresent = kTrue;
  // The source is not const: the call corrects the flag in the source record itself, which is what
  // the next line reads.
  CopySoundingFixed(destination, source);
  EXPECT_FALSE(isTrue(source.ResolutionPresent));

  // One element is enough, because the flag survives as soon as the matrix is allocated, whatever
  // its size.
  ASSERT_TRUE(source.RESOLV.allocate(1));
  source.ResolutionPresent = kTrue;
  CopySoundingFixed(destination, source);
  EXPECT_TRUE(isTrue(source.ResolutionPresent));
}

TEST(CopySoundingFixed, CopiesFixedFieldsSpareWordsAfterTheStatusAndTheModelHeadOnly) {
  SoundingRecord source, destination;
  source.SoundingName = "Line 4";
  // The source fields get values other than zero, so a destination field that reads 0 was left
  // alone and one that matches was copied.
  source.SeaDepth = 12.5f;
  source.AuxWord = 99;
  source.DataSpare1 = 5;
  source.DataSpare2 = 6;
  source.Misfit = 1.5f;
  source.StatusSpare2 = 77;
  source.NumLayers = 4;
  source.OccamSwitch = kTrue;
  source.ModelInt1 = 1;
  source.ModelInt2 = 4;
  source.ModelWord = 8;
  // The source has an array so that its absence from the destination is a result of the call.
  ASSERT_TRUE(source.VOLTS.allocate(2));

  CopySoundingFixed(destination, source);
  EXPECT_EQ(destination.SoundingName, source.SoundingName);
  EXPECT_EQ(destination.SeaDepth, 12.5f);
  EXPECT_EQ(destination.AuxWord, 99);
  EXPECT_TRUE(isTrue(destination.CopiedFlag));
  EXPECT_EQ(destination.DataSpare1, 0);
  EXPECT_EQ(destination.DataSpare2, 0);
  EXPECT_EQ(destination.Misfit, 0.0f) << "the stored status is left to CopySounding";
  EXPECT_EQ(destination.StatusSpare2, 77);
  EXPECT_EQ(destination.NumLayers, 4);
  EXPECT_TRUE(isTrue(destination.OccamSwitch));
  EXPECT_EQ(destination.ModelInt1, 1);
  EXPECT_EQ(destination.ModelInt2, 0);
  EXPECT_EQ(destination.ModelWord, 0);
  EXPECT_FALSE(destination.VOLTS.isAllocated()) << "no array is touched";
}

TEST(CopyDataHeader, CopiesTheFixedDataFieldsAndNothingElse) {
  SoundingRecord source, destination;
  // Fields from the data, status and model parts are filled. NumLayers marks the difference from
  // CopySoundingFixed, which copies it, while here it stays 0.
  source.NumPoints = 9;
  source.IpUnit = "(mRad)";
  source.DataSpare2 = 3;
  source.Misfit = 2.0f;
  source.NumLayers = 3;
  CopyDataHeader(destination, source);
  EXPECT_EQ(destination.NumPoints, 9);
  EXPECT_EQ(destination.IpUnit, source.IpUnit);
  EXPECT_TRUE(isTrue(destination.CopiedFlag));
  EXPECT_EQ(destination.DataSpare2, 0);
  EXPECT_EQ(destination.Misfit, 0.0f);
  EXPECT_EQ(destination.NumLayers, 0);
}

TEST(ShareSoundingData, GivesTheTwinTheCurrentCountsAndArrays) {
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(makeFixturePair(sounding, twin), 0);
  sounding.NumPoints = 6;
  // Starting at -1 proves that the 0 asserted below was written by the call.
  int status = -1;
  ReallocPointArrays(sounding, 2, 2, status);
  ASSERT_EQ(status, 0);
  // The point arrays were resized after the pair was made, so the twin must be given the count and
  // the arrays again to reach 6 points.
  shareSoundingData(twin, sounding);
  EXPECT_EQ(twin.NumPoints, 6);
  EXPECT_EQ(twin.VOLTS.extent(1), 6);
  EXPECT_TRUE(twin.TIME.sharesStorageWith(sounding.TIME));
}

}  // namespace
}  // namespace orva
