/*
 * Runs CalcForward on small soundings and checks what it leaves in the record and in the
 * diagnostics of the context. A valid one-layer model must give a response, while a model that
 * cannot be computed must end with its valid flag cleared. The last test passes a sounding that
 * makes the solver complain and reads the collected messages.
 */
#include "inversion/calc_forward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

// A one-layer Schlumberger sounding of 100 ohm-m over three spacings, with its result flags set.
SoundingRecord oneLayerSounding() {
  SoundingRecord s = testing_support::makeToyRecord(1, 1, {100.0f}, 3, 1, 100.0f);
  for (int p = 1; p <= 3; ++p) s.TIME(p, 1) = static_cast<float>(10 * p);
  // All three flags start set, so a test that finds one cleared knows the call did it.
  s.ResolutionPresent = kTrue;
  s.EquivalencePresent = kTrue;
  s.ResponseValid = kTrue;
  return s;
}

TEST(CalcForward, ComputesTheResponseAndClearsTheResultFlags) {
  const testing_support::CollectingContext context;
  SoundingRecord sounding = oneLayerSounding();
  CalcForward(sounding, context);
  EXPECT_FALSE(isTrue(sounding.ResolutionPresent));
  EXPECT_FALSE(isTrue(sounding.EquivalencePresent));
  EXPECT_TRUE(isTrue(sounding.ResponseValid)) << "CalcDC computed the one-layer model";
  // Over uniform ground the apparent resistivity equals the ground's own at every spacing, hence
  // 100 here.
  EXPECT_NEAR(sounding.SVOLT(2, 1), 100.0f, 0.1f);
  EXPECT_TRUE(context.messages.reports().empty());
}

TEST(CalcForward, AnInvalidModelLeavesItsFlagCleared) {
  const testing_support::CollectingContext context;
  SoundingRecord sounding = oneLayerSounding();
  sounding.DataType.assign(kCentralLoopTEM);
  CalcForward(sounding, context);
  EXPECT_FALSE(isTrue(sounding.ResponseValid));
  EXPECT_EQ(sounding.Misfit, 1e10f);
}

// The solver's messages go to the caller's sink, in order, and nothing is shown.
TEST(CalcForward, TheSolversMessagesGoToTheContextsSink) {
  const testing_support::CollectingContext context;
  SoundingRecord loop = testing_support::makeCoilSounding({kCircularLoopHz, {{1000, 0, 0}}, {100}, {}, false, 1});
  loop.LoopSizeX = 181.0f;  // a loop too large for its offset of 100 m
  loop.RxX = 100.0f;
  CalcForward(loop, context);
  // The second run on the same record must report again: messages accumulate in the sink, neither
  // replaced nor dropped as duplicates.
  CalcForward(loop, context);
  EXPECT_EQ(context.messages.texts(),
            (std::vector<std::string>{"Finite loop size too large!", "Finite loop size too large!"}));
  EXPECT_EQ(context.messages.reports()[0].kind, DiagnosticKind::Message);
  EXPECT_FALSE(isTrue(loop.ResponseValid));
}

}  // namespace
}  // namespace orva
