/*
 * These tests pin down how a sounding and its smooth twin have their arrays made, resized and
 * released. A record is first put into an empty state, then given its counts, and the allocator
 * sizes the arrays from those counts; clearing after the counts are set would lose them, since it
 * zeroes NumPoints and NumSystem. Failure comes back as a nonzero status, either returned or
 * through the last argument. The twin holds a data part of its own beside its model, and several
 * tests check that clearing, resizing or releasing the sounding leaves that data part alone.
 */
#include "data/sounding_pair.h"

#include "tests/data/sounding_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace orva {
namespace {

using testing_support::makeFixturePair;

// InStep starts false so that the two calls can be told apart: clearing leaves the flag as it
// found it, and releasing sets it to true. Releasing must also accept a pair that owns no arrays.
TEST(NullifySounding, ThenFreeSoundingReleasesNothingAndLeavesTheSoundingInStep) {
  SoundingRecord sounding;
  SmoothTwin twin;
  sounding.InStep = kFalse;
  NullifySounding(sounding, twin);
  EXPECT_FALSE(isTrue(sounding.InStep));
  FreeSounding(sounding, twin);
  EXPECT_TRUE(isTrue(sounding.InStep));
  EXPECT_FALSE(sounding.VOLTS.isAllocated());
  EXPECT_FALSE(twin.SVOLT.isAllocated());
}

// The twin is reset only in part: PropsPerLayer goes back to 1 and SVOLT ends unallocated, while
// its point count and VOLTS stay. The values set first differ from the reset ones, so a field that
// was skipped would show.
TEST(NullifySounding, ResetsCountsAndFlagsAndLeavesTheTwinsDataPart) {
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(makeFixturePair(sounding, twin), 0);
  sounding.ResponseValid = kTrue;
  sounding.NumSystem = 3;
  sounding.OnTime = 0.25f;
  twin.PropsPerLayer = 2;

  NullifySounding(sounding, twin);
  EXPECT_EQ(sounding.NumPoints, 0);
  EXPECT_EQ(sounding.NumSystem, 0);
  EXPECT_EQ(sounding.OnTime, 0.0f);
  EXPECT_FALSE(isTrue(sounding.ResponseValid));
  EXPECT_FALSE(sounding.PAR.isAllocated());
  EXPECT_EQ(twin.PropsPerLayer, 1);
  EXPECT_TRUE(isTrue(twin.InStep));
  EXPECT_FALSE(twin.SVOLT.isAllocated());
  EXPECT_EQ(twin.NumPoints, testing_support::kFixturePoints) << "the twin's data part is untouched";
  EXPECT_TRUE(twin.VOLTS.isAllocated());
}

// The counts differ where they can reveal a mix-up: TIME is 5 points by 3 abscissae, while VOLTS
// has one column for each of the 2 components. SVOLT holds 5 x 2 = 10 values in both the sounding
// and the twin.
TEST(AllocSounding, SizesEveryArrayFromTheCountsWithItsInitialValue) {
  SoundingRecord sounding;
  SmoothTwin twin;
  NullifySounding(sounding, twin);
  sounding.NumPoints = 5;
  sounding.NumComponents = 2;
  sounding.NumAbscissae = 3;
  sounding.NumSweeps = 2;
  sounding.NumCorners = 4;
  sounding.NumParams = 5;
  ASSERT_EQ(AllocSounding(sounding, twin), 0);

  EXPECT_EQ(sounding.TIME.extent(1), 5);
  EXPECT_EQ(sounding.TIME.extent(2), 3);
  EXPECT_EQ(sounding.VOLTS.extent(2), 2);
  EXPECT_EQ(sounding.LOGDAT.size(), 2);
  EXPECT_EQ(sounding.KCALC.size(), 2);
  EXPECT_EQ(sounding.ECORNER.size(), 4);
  EXPECT_EQ(sounding.PAR.size(), 5);
  EXPECT_EQ(sounding.NTURNS(2), 1);
  EXPECT_EQ(sounding.AMPS(2), 0.0f);
  EXPECT_EQ(sounding.LMASK(5, 2), kFalse);
  EXPECT_EQ(sounding.SVOLT.size(), 10);
  EXPECT_EQ(twin.SVOLT.size(), 10);
  EXPECT_FALSE(sounding.RESOLV.isAllocated()) << "the analyses make their own results";
}

// VoltCurrent adds two columns to the measured side, so one component gives 1 + 2 = 3. The smooth
// response SVOLT keeps one column per component, so code looping over VOLTS columns must not use
// that bound for SVOLT.
TEST(AllocSounding, GivesVoltageAndCurrentColumnsToDataUncertaintiesAndMasksOnly) {
  SoundingRecord sounding;
  SmoothTwin twin;
  NullifySounding(sounding, twin);
  sounding.NumPoints = 3;
  sounding.NumComponents = 1;
  sounding.VoltCurrent = kTrue;
  ASSERT_EQ(AllocSounding(sounding, twin), 0);
  EXPECT_EQ(sounding.VOLTS.extent(2), 3);
  EXPECT_EQ(sounding.UVOLTS.extent(2), 3);
  EXPECT_EQ(sounding.LMASK.extent(2), 3);
  EXPECT_EQ(sounding.SVOLT.extent(2), 1);
  EXPECT_EQ(twin.SVOLT.extent(2), 1);
}

TEST(AllocSounding, MakesShiftAndSystemArraysOnlyWhenTheirCountsAllow) {
  struct Row {
    const char* name;
    int numPoints, numShifts, numSystem;
    int shiftsAfter;  // NumShifts after the call
    bool shiftArrays, systemArrays;
  };
  // Too many shifts and negative shifts end differently: 4 shifts for 3 points sets NumShifts to
  // 0, while -2 stays as it is and merely makes no arrays. Code that reads NumShifts afterwards
  // can therefore still meet a negative count.
  const Row rows[] = {
      {"shifts within the points", 6, 2, 0, 2, true, false},
      {"more shifts than points", 3, 4, 0, 0, false, false},
      {"a system response", 3, 0, 5, 0, false, true},
      {"negative counts", 3, -2, -1, -2, false, false},
  };
  for (const auto& row : rows) {
    SoundingRecord sounding;
    SmoothTwin twin;
    NullifySounding(sounding, twin);
    sounding.NumPoints = row.numPoints;
    sounding.NumComponents = 1;
    sounding.NumShifts = row.numShifts;
    sounding.NumSystem = row.numSystem;
    ASSERT_EQ(AllocSounding(sounding, twin), 0) << row.name;
    EXPECT_EQ(sounding.NumShifts, row.shiftsAfter) << row.name;
    EXPECT_EQ(sounding.SHIFTS.isAllocated(), row.shiftArrays) << row.name;
    EXPECT_EQ(sounding.SHIFTS2.isAllocated(), row.shiftArrays) << row.name;
    EXPECT_EQ(sounding.SYSTEM.isAllocated(), row.systemArrays) << row.name;
    EXPECT_EQ(sounding.TSYSTEM.isAllocated(), row.systemArrays) << row.name;
    EXPECT_FALSE(sounding.SYSTEMH.isAllocated()) << row.name;
  }
}

TEST(AllocSounding, ReportsAnImpossibleSizeAsAStatus) {
  SoundingRecord sounding;
  SmoothTwin twin;
  NullifySounding(sounding, twin);
  // The product of these two counts is about 4.6e18, far beyond an int, so a size worked out in
  // int arithmetic would overflow before any allocation was tried.
  sounding.NumPoints = INT_MAX;
  sounding.NumComponents = INT_MAX;
  EXPECT_EQ(AllocSounding(sounding, twin), kAllocationFailed);
}

TEST(AllocDataArrays, NumbersTheCalcCodesTwoFourSixAndWrapsAtFourteen) {
  struct Row {
    const char* name;
    int components, sweeps;
    std::vector<int> codes;
  };
  // KCALC has as many entries as the larger of components and sweeps: 5 for 3 and 5, 8 for 8 and
  // 1. Entry i holds 2i modulo 14, so the seventh is 14 mod 14 = 0 and the eighth 16 mod 14 = 2.
  const Row rows[] = {
      {"3 components and 5 sweeps", 3, 5, {2, 4, 6, 8, 10}},
      {"8 components", 8, 1, {2, 4, 6, 8, 10, 12, 0, 2}},
      {"no components or sweeps", 0, 0, {}},
  };
  for (const auto& row : rows) {
    SoundingData data;
    data.NumPoints = 2;
    data.NumComponents = row.components;
    data.NumSweeps = row.sweeps;
    // Starting from -1 proves that the call itself writes 0 on success.
    int status = -1;
    AllocDataArrays(data, 1, row.components, status);
    ASSERT_EQ(status, 0) << row.name;
    const auto codes = data.KCALC.values();
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()), row.codes) << row.name;
  }
}

// The second and third arguments are the column counts of TIME and of the data arrays. LOGDAT
// still follows NumComponents, giving 1 entry beside 3 data columns.
TEST(AllocDataArrays, SizesUncertaintiesAndMasksLikeTheDataAndKeepsTheSystemResponse) {
  SoundingData data;
  data.NumPoints = 4;
  data.NumComponents = 1;
  data.NumSweeps = 2;
  data.NumShifts = 6;
  data.NumSystem = 3;
  // The fill value 7.0 marks the existing array, so the last check would notice if the call had
  // made it afresh.
  ASSERT_TRUE(data.SYSTEM.allocate(3, 1, 1, 7.0f));
  int status = -1;
  AllocDataArrays(data, 2, 3, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(data.TIME.extent(2), 2);
  EXPECT_EQ(data.VOLTS.extent(2), 3);
  EXPECT_EQ(data.UVOLTS.extent(2), 3) << "the voltage and current columns have uncertainties too";
  EXPECT_EQ(data.LMASK.extent(2), 3);
  EXPECT_EQ(data.LOGDAT.size(), 1);
  EXPECT_EQ(data.NTURNS(1), 1);
  EXPECT_EQ(data.NumShifts, 0) << "more shifts than points";
  EXPECT_EQ(data.SYSTEM(3), 7.0f);
}

TEST(AllocDataArrays, LeavesTheArraysFromTheFailingOneOnUnallocated) {
  SoundingData data;
  data.NumPoints = INT_MAX;
  data.NumComponents = 1;
  data.NumSweeps = 2;
  // AMPS is allocated beforehand so that finding it unallocated afterwards shows that a failed
  // call also gives up arrays from before. Status starts at 0 here, so the failure must be written
  // by the call.
  ASSERT_TRUE(data.AMPS.allocate(2));
  int status = 0;
  AllocDataArrays(data, 1, 1, status);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(data.VOLTS.isAllocated());
  EXPECT_FALSE(data.AMPS.isAllocated());
  EXPECT_FALSE(data.KCALC.isAllocated());
}

TEST(ReallocPointArrays, ResizesThePointArraysAndKeepsThePerSweepOnes) {
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(makeFixturePair(sounding, twin), 0);
  sounding.AMPS(1) = 2.5f;
  // The new count has to be in the record before the call, which takes only the column counts as
  // arguments.
  sounding.NumPoints = 7;
  int status = -1;
  ReallocPointArrays(sounding, 1, 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(sounding.TIME.extent(1), 7);
  EXPECT_EQ(sounding.LMASK.extent(1), 7);
  EXPECT_EQ(sounding.AMPS(1), 2.5f);
  EXPECT_EQ(twin.VOLTS.extent(1), testing_support::kFixturePoints)
      << "the twin keeps the arrays that match its counts until it is given the data again";
}

TEST(FreeSounding, ReleasesTheTwinsModelButNeverTheDataItShares) {
  SoundingRecord sounding;
  SmoothTwin twin;
  ASSERT_EQ(makeFixturePair(sounding, twin), 0);
  // The twin gets a PAR of its own here, so that its release can be observed separately from the
  // sounding's.
  ASSERT_TRUE(twin.PAR.allocate(3));
  sounding.ResponseValid = kTrue;
  sounding.InStep = kFalse;

  FreeSounding(sounding, twin);
  EXPECT_FALSE(sounding.VOLTS.isAllocated());
  EXPECT_FALSE(sounding.PAR.isAllocated());
  EXPECT_FALSE(twin.PAR.isAllocated());
  EXPECT_FALSE(twin.SVOLT.isAllocated());
  EXPECT_FALSE(isTrue(sounding.ResponseValid));
  EXPECT_TRUE(isTrue(sounding.InStep));
  ASSERT_TRUE(twin.VOLTS.isAllocated()) << "the twin's data stays readable";
  // Reading an element, not just the allocation flag, shows that the contents outlive the
  // sounding's arrays.
  EXPECT_EQ(twin.VOLTS(4, 2), 402.0f);
  FreeSounding(sounding, twin);  // releasing twice is no error
}

}  // namespace
}  // namespace orva
