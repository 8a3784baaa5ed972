/*
 * Checks how a model's parameter arrays are made and handed over. One function sizes the value and
 * flag arrays to a parameter count, all zero or false, and refuses a count that is too large. The
 * other moves counts and arrays from a newly built record into an existing one, whose remaining
 * head fields stay.
 */
#include "data/parameter_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orva {
namespace {

TEST(ParameterArrays, AreMadeWithEveryValueZeroAndEveryFlagFalse) {
  ModelRecord model;
  ASSERT_TRUE(allocateParameterArrays(model, 7));
  for (const auto* values : {&model.PAR, &model.PARU, &model.PARD}) {
    ASSERT_EQ(values->extent(1), 7);
    EXPECT_TRUE(std::all_of(values->values().begin(), values->values().end(), [](float v) { return v == 0.0f; }));
  }
  for (const auto* flags : {&model.LMTP, &model.LFIX}) {
    ASSERT_EQ(flags->extent(1), 7);
    EXPECT_TRUE(std::none_of(flags->values().begin(), flags->values().end(), [](Logical f) { return isTrue(f); }));
  }
}

TEST(ParameterArrays, ACountBeyondWhatAFileCanHoldIsRefused) {
  ModelRecord model;
  // 600,000,000 * 4 bytes is more than 2,147,483,647, the largest signed 32-bit number. The
  // refusal is a false result, not an exception.
  EXPECT_FALSE(allocateParameterArrays(model, 600'000'000));  // 2.4e9 bytes a float array
}

TEST(ParameterArrays, TheRecordTakesTheCountsAndTheArraysAndKeepsItsOtherHeadFields) {
  ModelRecord built;
  built.NumLayers = 2;
  built.PropsPerLayer = 1;
  built.NumParams = 3;
  built.UseDepths = kTrue;
  ASSERT_TRUE(allocateParameterArrays(built, 3));
  built.PAR(1) = 100.0f;
  built.PAR(3) = 25.0f;
  built.LFIX(2) = kTrue;

  ModelRecord record;
  record.ModelReal1 = 4.5f;
  record.ModelInt1 = 2;
  // The record already owns nine values, so an extent of 3 afterwards shows that its array was
  // replaced, not written into.
  ASSERT_TRUE(record.PAR.allocate(9));
  installParameters(record, built);

  EXPECT_EQ(record.NumLayers, 2);
  EXPECT_EQ(record.PropsPerLayer, 1);
  EXPECT_EQ(record.NumParams, 3);
  EXPECT_TRUE(isTrue(record.UseDepths));
  ASSERT_EQ(record.PAR.extent(1), 3);
  EXPECT_EQ(record.PAR(1), 100.0f);
  EXPECT_EQ(record.PAR(3), 25.0f);
  EXPECT_TRUE(isTrue(record.LFIX(2)));
  EXPECT_EQ(record.LMTP.extent(1), 3);
  EXPECT_EQ(record.ModelReal1, 4.5f);
  EXPECT_EQ(record.ModelInt1, 2);
  // The arrays are moved, not copied: the built record must not be read for its parameters
  // afterwards.
  EXPECT_FALSE(built.PAR.isAllocated());
  EXPECT_FALSE(built.LFIX.isAllocated());
}

}  // namespace
}  // namespace orva
