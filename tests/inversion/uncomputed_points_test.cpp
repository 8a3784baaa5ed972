// Points a solver leaves uncomputed (1e20) take no part in a fit: a coincident loop's gates inside
// its system response, whose synthetic would follow where the convolution is cut off. The inversion
// of such a sounding goes as the inversion of the same sounding with those gates masked, bit for
// bit, and leaves its masks as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

// A coincident loop of 20 m over 50 ohm-m, 10 m, on 200 ohm-m, with a response to 0.03 ms (a rise to
// 1 at 2 us, then a decay with 6 us); data from 10 us to 1 ms: 5 % off its model's synthetic after
// the response, and at the gates inside it 30 % off the model's step response.
SoundingRecord coincidentWithResponse() {
  const std::vector<float> gates = testing_support::logGates(0.01, 1.0, 16);
  SoundingRecord s = testing_support::makeTemSounding({kCoincidentLoopTEM, gates, {50.0f, 200.0f}, {10.0f}, 20.0f});
  s.DataUnit.assign("(uV/Amp)");
  constexpr int kSamples = 31;
  s.NumSystem = kSamples;
  s.SYSTEM.allocate(kSamples);
  s.TSYSTEM.allocate(kSamples);
  for (int k = 1; k <= kSamples; ++k) {
    const double t = 1e-3 * (k - 1);  // ms
    s.TSYSTEM(k) = static_cast<float>(t);
    s.SYSTEM(k) = static_cast<float>(t <= 0.002 ? t / 0.002 : std::exp(-(t - 0.002) / 0.006));
  }
  testing_support::makeReadyForInversion(s, true);
  const testing_support::CollectingContext context;
  SoundingRecord model = s;
  SoundingRecord step = s;
  step.NumSystem = 0;
  CalcTEM(model, context);
  CalcTEM(step, context);
  for (int i = 1; i <= s.NumPoints; ++i) {
    const bool inside = gates[static_cast<std::size_t>(i - 1)] <= 0.03f;
    s.VOLTS(i, 1) = inside ? 1.3f * step.SVOLT(i, 1) : model.SVOLT(i, 1) * (i % 2 == 0 ? 1.05f : 0.95f);
  }
  s.PAR(1) = 100.0f;  // the start, away from the model
  s.PAR(2) = 100.0f;
  s.PAR(3) = 5.0f;
  s.UseMask = kTrue;
  return s;
}

InversionSummary invert(SoundingRecord& s) {
  const testing_support::CollectingContext context;
  InversionObserver quiet;
  IterationWorkspace work;
  int reuse = 0;
  return InvertLoop(s, ForwardSolverFor(s), context, InversionTriple{0.98f, 0.1f, 6}, reuse, work, quiet);
}

TEST(UncomputedPoints, AreLeftOutOfTheFitAsIfTheyWereMaskedAndTheMasksStay) {
  SoundingRecord left = coincidentWithResponse();
  SoundingRecord masked = left;
  int inside = 0;
  for (int i = 1; i <= masked.NumPoints; ++i) {
    if (masked.TIME(i, 1) <= 0.03f) {
      masked.LMASK(i, 1) = kTrue;
      ++inside;
    }
  }
  ASSERT_EQ(inside, 4);  // 10, 13.6, 18.5 and 25 us
  ASSERT_EQ(coincidentGatesInsideResponse(left).count, inside);
  const InversionSummary leftSummary = invert(left);
  const InversionSummary maskedSummary = invert(masked);
  ASSERT_GE(leftSummary.iterations, 2);
  EXPECT_EQ(leftSummary.iterations, maskedSummary.iterations);
  EXPECT_EQ(left.MisfitPercent, maskedSummary.misfitPercent);
  EXPECT_LT(left.MisfitPercent, 8.0f) << "the gates after the response fit to their scatter";
  for (int j = 1; j <= left.NumParams; ++j) EXPECT_EQ(left.PAR(j), masked.PAR(j)) << "parameter " << j;
  for (int i = 1; i <= left.NumPoints; ++i) {
    const bool insideGate = i <= inside;
    EXPECT_FALSE(isTrue(left.LMASK(i, 1))) << "the masks as they were";
    EXPECT_EQ(left.SVOLT(i, 1), insideGate ? kMissingValue : masked.SVOLT(i, 1)) << "gate " << i;
  }
}

}  // namespace
}  // namespace orva
