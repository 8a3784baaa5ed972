#include "data/tem_sweep_check.h"

#include <gtest/gtest.h>

#include "base/diagnostics.h"

namespace orva {
namespace {

// Two sweeps: points 1..3 (last gate 2 ms) and 4..6 (last gate 20 ms).
SoundingData twoSweeps(float firstFrequency, float secondFrequency) {
  SoundingData s;
  s.NumSweeps = 2;
  s.TIME.allocate(6, 1);
  const float gates[] = {0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f};
  for (int i = 1; i <= 6; ++i) s.TIME(i, 1) = gates[i - 1];
  s.NSET.allocate(2);
  s.NSET(1) = 3;
  s.NSET(2) = 6;
  s.FREQ.allocate(2);
  s.FREQ(1) = firstFrequency;
  s.FREQ(2) = secondFrequency;
  return s;
}

TEST(CheckSweep, ASweepWhoseQuarterPeriodEndsBeforeItsLastGateIsReported) {
  CollectedDiagnostics messages;
  // 125 Hz and 12.5 Hz are the largest allowed for last gates of 2 and 20 ms.
  EXPECT_FALSE(CheckSweep(twoSweeps(125.0f, 12.5f), messages));
  EXPECT_TRUE(messages.reports().empty());
  EXPECT_TRUE(CheckSweep(twoSweeps(125.0f, 30.0f), messages));
  ASSERT_EQ(messages.reports().size(), 1u);
  EXPECT_EQ(messages.reports()[0].kind, DiagnosticKind::Message);
  EXPECT_EQ(messages.reports()[0].text,
            "FOR SWEEP     2, REPETITION FREQUENCY     30.000\r\n IS GREATER THAN MAX ALLOWABLE FREQUENCY     12.500");
}

TEST(CheckSweep, SweepsThatAddNoPointsAndMissingArraysAreNotChecked) {
  CollectedDiagnostics messages;
  SoundingData s = twoSweeps(125.0f, 30.0f);
  s.NSET(2) = 3;  // the second sweep adds no point
  EXPECT_FALSE(CheckSweep(s, messages));
  s.NumSweeps = 0;
  EXPECT_FALSE(CheckSweep(s, messages));
  SoundingData noArrays;
  noArrays.NumSweeps = 3;
  EXPECT_FALSE(CheckSweep(noArrays, messages));
  EXPECT_TRUE(messages.reports().empty());
}

}  // namespace
}  // namespace orva
