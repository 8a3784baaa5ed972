// The processing steps of the System Response window against worked cases: flip, truncate,
// decimate, resample and the normalisation by area, with the inputs each refuses.

#include "plots/sysresp/system_processing.h"

#include "tests/plots/sysresp/system_response.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

using testing_support::putRampResponse;
using testing_support::putSystemResponse;
using testing_support::systemTimes;
using testing_support::systemValues;

// Runs each processing step on a small response whose result can be worked out by hand, then
// compares samples, count and picks. Most steps change the SoundingData in place and move the
// picks, which are sample numbers counted from 1. Decimating and resampling get their settings
// from a callable, played here by two small structs, and explain a refusal in a message box that
// the fixture's script collects. Both also keep the last answer in systemProcessingMemory(), which
// outlives a test and is therefore cleared before and after each one.
class SystemProcessingTest : public ::testing::Test {
 protected:
  void SetUp() override { systemProcessingMemory() = SystemProcessingMemory{}; }
  void TearDown() override { systemProcessingMemory() = SystemProcessingMemory{}; }
  SoundingData data;
  SystemPicks picks;
  MessageBoxScript boxes;
};

// A prompt that answers with the factor given, or cancels; it records the default it offered.
struct FactorPrompt {
  int answer = 0;
  bool cancel = false;
  // Starts at -1 so that an offered default of 0 can be told from a prompt that was never called.
  int offered = -1;
  void operator()(std::string_view, int& value, bool& cancelled) {
    // The default arrives in the same variable that carries the answer back, so it has to be saved
    // before it is overwritten.
    offered = value;
    value = answer;
    cancelled = cancel;
  }
};

// The resample dialog answered: start, count and spacing as given; what it was offered is kept.
struct ResampleAnswer {
  float start = 0.0f;
  int count = 0;
  bool logSpacing = false;
  bool cancel = false;
  float offeredStart = 0.0f;
  float offeredEnd = 0.0f;
  int offeredCount = 0;
  int offeredMax = 0;
  // The start, count and spacing are passed by reference and carry the default in and the answer
  // out; the end and the largest count are only offered. The answer is written even when the
  // dialog is cancelled, so a cancelled call must ignore it.
  void operator()(float& s, float e, int& c, int maxCount, bool& log, bool& cancelled) {
    offeredStart = s;
    offeredEnd = e;
    offeredCount = c;
    offeredMax = maxCount;
    s = start;
    c = count;
    log = logSpacing;
    cancelled = cancel;
  }
};

TEST_F(SystemProcessingTest, FlipTwiceRestoresTheValuesAndTheDcLevel) {
  putSystemResponse(data, {1, 2, 3}, {5, -2, 0.25f});
  picks.dc = 1.5f;
  // The DC level changes sign together with the values, which keeps its line at the same place
  // relative to the curve.
  FlipResponse(data, picks);
  EXPECT_EQ(systemValues(data), (std::vector<float>{-5, 2, -0.25f}));
  EXPECT_FLOAT_EQ(picks.dc, -1.5f);
  FlipResponse(data, picks);
  EXPECT_EQ(systemValues(data), (std::vector<float>{5, -2, 0.25f}));
  EXPECT_FLOAT_EQ(picks.dc, 1.5f);
  EXPECT_EQ(systemTimes(data), (std::vector<float>{1, 2, 3}));
}

TEST_F(SystemProcessingTest, TruncateKeepsThePickedRangeFromTheSampleBeforeIt) {
  putSystemResponse(data, {0.5f, 1.5f, 2, 4, 7, 11, 16, 22, 29, 37}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  picks = {1, 10, 0.3f};
  TruncateResponse(data, picks);
  EXPECT_EQ(data.NumSystem, 10) << "picks at 1 and n change nothing";
  EXPECT_EQ(systemTimes(data).front(), 0.5f);

  // Sample 4, just before the first pick, gives the new time zero of 4: the kept times 7, 11, 16
  // and 22 become 3, 7, 12 and 18. The picks then span the four samples that remain.
  picks = {5, 8, 0.3f};
  TruncateResponse(data, picks);
  EXPECT_EQ(data.NumSystem, 4);
  EXPECT_EQ(systemTimes(data), (std::vector<float>{3, 7, 12, 18})) << "times less T4 = 4; the first is T5 - T4";
  EXPECT_EQ(systemValues(data), (std::vector<float>{5, 6, 7, 8}));
  EXPECT_EQ(picks.first, 1);
  EXPECT_EQ(picks.last, 4);
  EXPECT_FLOAT_EQ(picks.dc, 0.3f) << "the DC level stays";
  // NumSystem alone tells how many samples are valid; the array is longer than that after a
  // truncation.
  EXPECT_EQ(data.TSYSTEM.size(), 10) << "the arrays keep their length";
}

TEST_F(SystemProcessingTest, DecimateKeepsEveryKthSampleAndHoldsThePicksWithinTheNewCount) {
  putRampResponse(data, 10);
  // With factor 3, samples 3, 6 and 9 stay and the tenth is dropped, as 10 / 3 is 3 in whole
  // numbers. A pick moves to pick / factor + 1, so pick 2 becomes 0 + 1 = 1.
  picks = {2, 10, 0};
  FactorPrompt prompt{3};
  ASSERT_TRUE(DecimateResponse(data, picks, prompt));
  EXPECT_EQ(prompt.offered, 0) << "the first default is 0";
  EXPECT_EQ(systemTimes(data), (std::vector<float>{3, 6, 9}));
  EXPECT_EQ(systemValues(data), (std::vector<float>{30, 60, 90}));
  EXPECT_EQ(picks.first, 1);
  EXPECT_EQ(picks.last, 3) << "10 / 3 + 1 = 4 is held to the count";

  putRampResponse(data, 10);
  picks = {1, 10, 0};
  FactorPrompt one{1};
  ASSERT_TRUE(DecimateResponse(data, picks, one));
  EXPECT_EQ(one.offered, 3) << "the factor is kept for the next time";
  EXPECT_EQ(data.NumSystem, 10);
  EXPECT_EQ(picks.first, 2);
  EXPECT_EQ(picks.last, 10) << "factor 1 would put the last pick at n + 1";
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SystemProcessingTest, DecimateRefusesAFactorBelowOneOrOneThatLeavesFewerThanTwoSamples) {
  struct Case {
    int factor;
    const char* message;
  };
  // The count left is 10 / factor in whole numbers: factor 6 leaves one sample and factor 11 none.
  for (const Case c : {Case{0, "The decimation factor must be 1 or more"},
                       Case{-2, "The decimation factor must be 1 or more"},
                       Case{6, "The decimation factor leaves fewer than 2 samples"},
                       Case{11, "The decimation factor leaves fewer than 2 samples"}}) {
    SCOPED_TRACE(c.factor);
    putRampResponse(data, 10);
    picks = {3, 8, 0};
    // The script keeps the boxes of the earlier cases, so the test looks for exactly one more.
    const std::size_t before = boxes.shown().size();
    FactorPrompt prompt{c.factor};
    EXPECT_FALSE(DecimateResponse(data, picks, prompt));
    ASSERT_EQ(boxes.shown().size(), before + 1);
    EXPECT_EQ(boxes.shown().back().text, c.message);
    EXPECT_EQ(data.NumSystem, 10);
    EXPECT_EQ(systemValues(data).back(), 100.0f);
    EXPECT_EQ(picks.first, 3);
    EXPECT_EQ(picks.last, 8);
  }
  // Factor 2 would leave five samples and be accepted, so only the cancel can stop this call.
  FactorPrompt cancelled{2, true};
  EXPECT_FALSE(DecimateResponse(data, picks, cancelled));
  EXPECT_EQ(data.NumSystem, 10) << "a cancelled prompt changes nothing";
}

TEST_F(SystemProcessingTest, ResampleTargetsAreEvenOrLogSpacedUpToTheEnd) {
  // Even targets are k * end / count, here 8 / 4 = 2 apart, so even a start of 99 beyond the end
  // has no effect.
  EXPECT_EQ(resampleTargets(99.0f, 8.0f, 4, false), (std::vector<double>{2, 4, 6, 8})) << "the start is not used";
  // Log targets keep a constant ratio and include both ends: from 1 to 1000 in four points the
  // ratio is 10.
  const std::vector<double> log = resampleTargets(1.0f, 1000.0f, 4, true);
  ASSERT_EQ(log.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(log[k], std::pow(10.0, static_cast<double>(k)), 1e-9 * log[k]);
  // One point defines no ratio, a start of 0 has no logarithm, and a start above the end leaves no
  // range; each gives an empty list.
  EXPECT_TRUE(resampleTargets(1.0f, 1000.0f, 1, true).empty());
  EXPECT_TRUE(resampleTargets(0.0f, 1000.0f, 4, true).empty());
  EXPECT_TRUE(resampleTargets(10.0f, 5.0f, 4, true).empty());
}

TEST_F(SystemProcessingTest, ResampleTakesTheNearestSamplesRelativeToTheTimeBeforeThePicksLessTheDcLevel) {
  // Times 1..20; picks 3..20, so t0 = 2 and the range is 1..18 after it.
  putRampResponse(data, 20);
  picks = {3, 20, 5.0f};
  ResampleAnswer even{0.0f, 6, false};
  ASSERT_TRUE(ResampleResponse(data, picks, even));
  // The offered range is measured from t0 = 2, the time of the sample before the first pick: 3 - 2
  // = 1 up to 20 - 2 = 18.
  EXPECT_FLOAT_EQ(even.offeredStart, 1.0f);
  EXPECT_FLOAT_EQ(even.offeredEnd, 18.0f);
  EXPECT_EQ(even.offeredCount, 18);
  EXPECT_EQ(even.offeredMax, 20);
  EXPECT_EQ(systemTimes(data), (std::vector<float>{3, 6, 9, 12, 15, 18})) << "targets 3, 6, ... 18 after t0";
  // Target 3 takes the sample at time 2 + 3 = 5, whose value 50 less the DC level 5 gives 45. The
  // stored time is counted from t0, not from the old origin.
  EXPECT_EQ(systemValues(data), (std::vector<float>{45, 75, 105, 135, 165, 195})) << "10 (t + 2) less 5";
  EXPECT_EQ(picks.first, 1);
  EXPECT_EQ(picks.last, 6);
  EXPECT_FLOAT_EQ(picks.dc, 5.0f) << "the DC line keeps its old value";
  EXPECT_FALSE(systemProcessingMemory().logSpacing);

  // Log targets 1, 10, 100 over times 1..100 from 0: the samples at those times.
  putRampResponse(data, 100);
  // No sample precedes pick 1, so t0 is 0 and the times stay as they were.
  picks = {1, 100, 0.0f};
  ResampleAnswer log{1.0f, 3, true};
  ASSERT_TRUE(ResampleResponse(data, picks, log));
  EXPECT_EQ(systemTimes(data), (std::vector<float>{1, 10, 100}));
  EXPECT_TRUE(systemProcessingMemory().logSpacing) << "the spacing choice is kept";
}

TEST_F(SystemProcessingTest, ResampledTimesKeepIncreasingWhereTargetsCrowdTheSamples) {
  // Log targets crowd the first samples: each still takes a sample of its own.
  putRampResponse(data, 10);
  picks = {1, 10, 0.0f};
  // The targets begin 1, 1.29, 1.67, 2.15, so taking just the nearest sample would use samples 1
  // and 2 twice each. Ten increasing times out of ten samples mean that every sample is used once.
  ResampleAnswer log{1.0f, 10, true};
  ASSERT_TRUE(ResampleResponse(data, picks, log));
  const std::vector<float> times = systemTimes(data);
  ASSERT_EQ(times.size(), 10u);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i], times[i - 1]) << i;
}

TEST_F(SystemProcessingTest, ResampleRefusesCountsAndStartsThatGiveNoSoundGrid) {
  struct Case {
    const char* name;
    ResampleAnswer answer;
    const char* message;
  };
  // Each answer breaks one rule only. A count of 12 would fit the 20 samples of the response but
  // not the ten picked ones, and a start of 50 lies beyond the end of 10.
  const Case cases[] = {
      {"more than the picked samples", {1.0f, 12, false}, "The resample count must lie between 2 and the number of picked samples"},
      {"a count of 1", {1.0f, 1, true}, "The resample count must lie between 2 and the number of picked samples"},
      {"a log start of 0", {0.0f, 4, true}, "The resample start must be greater than 0 for log spacing"},
      {"a log start beyond the end", {50.0f, 4, true}, "The resample start must be less than its end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putRampResponse(data, 20);
    picks = {11, 20, 0.0f};  // ten picked samples, 1..10 after t0 = 10
    const std::size_t before = boxes.shown().size();
    // The call writes the offered values into the answer, so it works on a copy of the constant
    // case.
    ResampleAnswer answer = c.answer;
    EXPECT_FALSE(ResampleResponse(data, picks, answer));
    ASSERT_EQ(boxes.shown().size(), before + 1);
    EXPECT_EQ(boxes.shown().back().text, c.message);
    EXPECT_EQ(data.NumSystem, 20);
    EXPECT_EQ(systemTimes(data)[10], 11.0f);
    EXPECT_EQ(picks.first, 11);
  }
}

TEST_F(SystemProcessingTest, NormalizeByAreaDividesByTheTrapezoidFromTheOrigin) {
  std::vector<float> values = {1, 1};
  const std::vector<float> times = {1, 2};
  ASSERT_TRUE(NormalizeByArea(values, times, 2));
  // The area starts at value 0 and time 0: 1 * 1 / 2 up to time 1, then 1 * 1 up to time 2,
  // together 1.5.
  EXPECT_FLOAT_EQ(values[0], 1.0f / 1.5f);
  EXPECT_FLOAT_EQ(values[1], 1.0f / 1.5f);

  std::vector<float> single = {4};
  ASSERT_TRUE(NormalizeByArea(single, std::vector<float>{0.5f}, 1));
  EXPECT_FLOAT_EQ(single[0], 4.0f / (4.0f * 0.5f / 2.0f));

  // A triangle: 0 at 0, 2 at 1, 0 at 2 has area 2; a NaN and a missing sample are passed over.
  std::vector<float> triangle = {2, NAN, 1e20f, 0};
  ASSERT_TRUE(NormalizeByArea(triangle, std::vector<float>{1, 1.5f, 1.7f, 2}, 4));
  // The trapezoid runs straight from time 1 to time 2 across the two skipped samples: 1 + 1 = 2,
  // so the peak of 2 becomes 1. The missing sample keeps its 1e20, as dividing it would destroy
  // the mark.
  EXPECT_FLOAT_EQ(triangle[0], 1.0f);
  EXPECT_EQ(triangle[2], 1e20f);
}

TEST_F(SystemProcessingTest, NormalizeByAreaRefusesAResponseWithoutArea) {
  std::vector<float> values = {1, -2};
  EXPECT_FALSE(NormalizeByArea(values, std::vector<float>{1, 2}, 2)) << "(1 * 1 + 1 * (1 - 2)) / 2 = 0";
  // The area is tested before the division, so a refused response keeps its values.
  EXPECT_EQ(values, (std::vector<float>{1, -2}));
  std::vector<float> zeros = {0, 0, 0};
  EXPECT_FALSE(NormalizeByArea(zeros, std::vector<float>{1, 2, 3}, 3));
}

}  // namespace
}  // namespace orva
