// The members computed: on any number of workers the same bits, the member at the base value the
// sounding's own response, the responses ordered by the varied resistivity, Cancel keeping the
// finished members, no-value marks kept out of the ranges, generated abscissae in the suite
// soundings, and the refusals (zero moments).

#include "base/no_value.h"
#include "plots/abscissa_ranges.h"
#include "plots/sounding_model_ranges.h"
#include "plots/sounding_value_ranges.h"
#include "suite/suite_computation.h"
#include "tests/suite/suite_run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace orva {
namespace {

// Builds a suite from a made sounding, computes its members and checks the response array and the
// ranges left in the suite state. A case chooses its settings, gets the suite from setUp with the
// kind of variation and its values, then runs compute, whose third argument is the number of
// workers. The settings and the suite state are shared globals, so a case that compares two runs
// copies the first results out and replaces the state before the second. Members, points and
// components count from 1, in the order of the values given.
class SuiteComputation : public testing_support::SuiteRuns {};

// The third value, 10, is also the base model's second resistivity, so member 3 can be checked
// against the sounding itself.
const std::vector<float> kResistivities = {1.0f, 3.0f, 10.0f, 30.0f, 100.0f, 300.0f};

TEST_F(SuiteComputation, AnyNumberOfWorkersGivesTheBitsOfOne) {
  SoundingRecord open = testing_support::suiteTemSounding();
  settingsCommon().LRhoaDisplay = false;
  SuiteState& first = setUp(open, kVaryLayerResistivity, kResistivities);
  ASSERT_TRUE(compute(first, open, 1));
  // Response and ranges are copied by value, since the state that holds them is replaced before
  // the second run.
  const std::vector<float> one = first.SuiteResponse;
  const SuiteRanges ranges = first.ranges;
  suiteState() = SuiteState{};
  SuiteState& second = setUp(open, kVaryLayerResistivity, kResistivities);
  ASSERT_TRUE(compute(second, open, 4));
  // The sizes must agree first, because memcmp reads one.size() floats from both arrays.
  ASSERT_EQ(second.SuiteResponse.size(), one.size());
  // Comparing bytes is stricter than comparing floats: 0 and -0 would differ here, and two equal
  // NaN patterns would match.
  EXPECT_EQ(std::memcmp(second.SuiteResponse.data(), one.data(), one.size() * sizeof(float)), 0);
  EXPECT_EQ(second.computedMembers, 6);
  EXPECT_EQ(second.ranges.dataLow, ranges.dataLow);
  EXPECT_EQ(second.ranges.dataHigh, ranges.dataHigh);
  EXPECT_FALSE(cancelled);
}

TEST_F(SuiteComputation, TheRangesAndTheLateTimeSwitchAreThoseOfWideningByEachMemberInTurn) {
  SoundingRecord open = testing_support::suiteTemSounding();
  settingsCommon().LRhoaDisplay = true;  // apparent resistivities: late-time, then early-time
  StateCommon& state = stateCommon();
  state.LateRhoa = true;
  state.LEarlyRhoa = true;
  SuiteState& suite = setUp(open, kVaryLayerResistivity, kResistivities);
  ASSERT_TRUE(prepareSuite(suite, open));
  // Taken after preparation and before any member is computed, so that the expected ranges start
  // widening from the same values as the suite's.
  SuiteRanges expected = suite.ranges;
  // Set just before the run, so that a false value afterwards can only come from computing the
  // members.
  state.TemLateTime = true;
  computeSuiteMembers(suite, 4, SuiteRunHooks{[] { return false; }, [](int) {}});
  ASSERT_EQ(suite.computedMembers, 6);
  // Saved now because the loop below sets the switch again and its range calls may change it.
  const bool lateTimeLeft = state.TemLateTime;
  // Each member as the solver left it, its shown response in its synthetic array, widened in turn.
  state.TemLateTime = true;
  for (int m = 1; m <= 6; ++m) {
    SoundingRecord member = suite.SuiteBase;
    // With one property per layer, the parameters start with the resistivities, so PAR(2) is layer
    // 2's; member 3 gets kResistivities[2], which is 10.
    member.PAR(2) = kResistivities[static_cast<std::size_t>(m - 1)];
    for (int i = 1; i <= suite.NSuitePoints; ++i) member.SVOLT(i, 1) = suite.response(i, 1, m);
    // The measured voltages are blanked so that the ranges widen by the member's response alone
    // and not by the sounding's data.
    member.VOLTS.fill(kMissingValue);
    member.ResponseValid = kTrue;
    int status = 0;
    SoundingPlotRanges(member, expected.dataLow[0], expected.dataHigh[0], 1, member.NumComponents, 1,
                       settingsCommon().LogData, status);
    // The expected ranges are passed by reference and carried from member to member, so each call
    // can only add to what the earlier ones found.
    DataValueRange(member, expected.abscissaLow, expected.abscissaHigh);
    DataRanges(member, false, expected.propertyLow, expected.propertyHigh, expected.depthLow, expected.depthHigh,
               expected.elevationLow, expected.elevationHigh);
  }
  EXPECT_TRUE(suite.ranges == expected);
  // Equality of the whole is already checked above; comparing the data limits again makes a
  // failure show the numbers that differ.
  EXPECT_EQ(suite.ranges.dataLow, expected.dataLow);
  EXPECT_EQ(suite.ranges.dataHigh, expected.dataHigh);
  EXPECT_FALSE(lateTimeLeft) << "the early-time pass comes last";
  EXPECT_EQ(lateTimeLeft, state.TemLateTime);
}

TEST_F(SuiteComputation, TheBaseValueReproducesTheSoundingAndLateTimesFollowTheResistivity) {
  SoundingRecord open = testing_support::suiteTemSounding();
  settingsCommon().LRhoaDisplay = false;
  SuiteState& suite = setUp(open, kVaryLayerResistivity, kResistivities);
  ASSERT_TRUE(compute(suite, open, 0));
  const int n = suite.NSuitePoints;
  ASSERT_EQ(n, open.NumPoints);
  for (int i = 1; i <= n; ++i) {
    // Member 3 holds the base value 10, so it must repeat the sounding's response to one part in
    // 100000, relative to each gate's own size.
    EXPECT_NEAR(suite.response(i, 1, 3), open.SVOLT(i, 1), 1e-5f * std::fabs(open.SVOLT(i, 1))) << "gate " << i;
  }
  for (int m = 2; m <= 6; ++m) {
    // Compared at the last gate, n, by magnitude, so the sign of the response plays no part.
    EXPECT_LT(std::fabs(suite.response(n, 1, m)), std::fabs(suite.response(n, 1, m - 1)))
        << "a more resistive second layer decays faster: member " << m;
  }
  EXPECT_EQ(suite.SuiteBase.PAR(2), 10.0f) << "the base model is left as it was";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SuiteComputation, CancelKeepsTheFinishedMembersAndNothingElse) {
  // Forty members, so that Cancel, pressed once the first is taken over, finds most not begun.
  std::vector<float> values;
  // The values run from 1 up to 10^1.95, about 89, in equal logarithmic steps, so that no two
  // members share a resistivity.
  for (int m = 0; m < 40; ++m) values.push_back(std::pow(10.0f, 0.05f * static_cast<float>(m)));
  SoundingRecord open = testing_support::suiteTemSounding();
  SuiteState& full = setUp(open, kVaryLayerResistivity, values);
  ASSERT_TRUE(compute(full, open, 1));
  // The uncancelled run is the reference for the members that Cancel keeps; it is copied before
  // the state is replaced.
  const std::vector<float> all = full.SuiteResponse;
  suiteState() = SuiteState{};
  SuiteState& suite = setUp(open, kVaryLayerResistivity, values);
  // The last argument has Cancel pressed after the first member; a single worker keeps the number
  // of members under way small.
  ASSERT_TRUE(compute(suite, open, 1, 1));
  EXPECT_TRUE(cancelled);
  const int kept = suite.computedMembers;
  ASSERT_GE(kept, 1);
  // How many members finish before Cancel takes effect is not fixed, so only the bounds are
  // asserted: at least one and fewer than all forty.
  ASSERT_LT(kept, 40);
  for (int m = 1; m <= 40; ++m) {
    for (int i = 1; i <= suite.NSuitePoints; ++i) {
      if (m <= kept) {
        // Both runs have the same points, components and members, so an index worked out from the
        // cancelled suite also fits the reference copy.
        EXPECT_EQ(suite.response(i, 1, m), all[suite.responseIndex(i, 1, m)]);
      } else {
        EXPECT_EQ(suite.response(i, 1, m), kMissingValue) << "member " << m << " was not computed";
      }
    }
  }
}

TEST_F(SuiteComputation, NoValueMarksStayOutOfTheRanges) {
  SoundingRecord open = testing_support::suiteTemSounding();
  // A negative resistivity is refused by the solver: that member is all no-value marks.
  SuiteState& suite = setUp(open, kVaryLayerResistivity, {10.0f, -5.0f, 30.0f});
  settingsCommon().LRhoaDisplay = false;
  ASSERT_TRUE(compute(suite, open, 2));
  // The refused member still has its place in the array, so member 3 keeps its own index; 1e10
  // serves as the limit above which a value counts as a mark.
  for (int i = 1; i <= suite.NSuitePoints; ++i) EXPECT_GE(suite.response(i, 1, 2), 1e10f);
  EXPECT_LT(suite.ranges.dataHigh[0], 1e10f);
  // Members 1 and 3 still widen the range, so it must have a real extent and not merely be free of
  // marks.
  EXPECT_GT(suite.ranges.dataHigh[0], suite.ranges.dataLow[0]);
  EXPECT_TRUE(std::isfinite(suite.ranges.dataLow[0]));
}

TEST_F(SuiteComputation, GeneratedAbscissaeShapeEverySuiteSounding) {
  SoundingRecord open = testing_support::suiteTemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.IAbscissa = 2;
  settings.NAbscissa = 31;
  settings.AbStart = 0.01f;
  settings.AbEnd = 10.0f;
  settings.LogAbscissa = false;  // land TEM is logarithmic all the same
  SuiteState& suite = setUp(open, kVaryLayerThickness, {20.0f, 40.0f});
  ASSERT_TRUE(compute(suite, open, 0));
  const SoundingRecord& base = suite.SuiteBase;
  EXPECT_EQ(base.NumPoints, 31);
  EXPECT_EQ(base.NumSweeps, 1);
  EXPECT_EQ(base.NSET(1), 31);
  // From 0.01 to 10 is three decades in 30 steps, ten to the decade, so point 11 lies at 0.01 * 10
  // = 0.1; linear steps would put it near 3.34.
  EXPECT_NEAR(base.TIME(11, 1), 0.1f, 1e-6f);
  EXPECT_NEAR(base.TIME(31, 1), 10.0f, 1e-4f);
  EXPECT_EQ(suite.NSuitePoints, 31);
  // 31 points, one component and two thicknesses make 62 values.
  EXPECT_EQ(suite.SuiteResponse.size(), 31u * 2u);
  EXPECT_FALSE(suite.segyExport) << "never for land TEM";
  // Computing put generated times into the base sounding; after the restore its model parameters
  // must still be those of the opened sounding.
  restoreSuiteBase(suite);
  EXPECT_EQ(testing_support::parametersOf(suite.SuiteBase), testing_support::parametersOf(open));
}

TEST_F(SuiteComputation, ZeroMomentsAreRefusedWhereTheDisplayDividesByThem) {
  SoundingRecord open = testing_support::suiteFemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  // A zero current is enough for the refusal, although the length is 100.
  settings.TxAmps = 0.0f;
  settings.TxLength = 100.0f;
  SuiteState& suite = setUp(open, kVaryLayerResistivity, {1.0f, 2.0f});
  EXPECT_FALSE(compute(suite, open, 0));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(kSuiteZeroMoment)});
  // The refusal comes before any response is stored, and the same suite can be computed again
  // below without a new setUp.
  EXPECT_TRUE(suite.SuiteResponse.empty());
  // Normalized voltages need no moments.
  settings.LNormVolt = true;
  EXPECT_TRUE(compute(suite, open, 0));
  EXPECT_EQ(suite.computedMembers, 2);
}

}  // namespace
}  // namespace orva
