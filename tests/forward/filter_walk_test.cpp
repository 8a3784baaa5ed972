// The early stop of the TEM transforms' filter sums (forward/filter_walk.h) on sums whose terms are
// known exactly.

#include "forward/filter_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace orva::filter_walk {
namespace {

constexpr int kPoints = 281;
constexpr int kStart = 140;
constexpr double kTolerance = 1e-5;

struct Walked {
  double sum = 0.0;
  double smallestTerm = 1e300;  // of the terms the walk asked for below the start
  int terms = 0;
};

// The walk over terms(distance from the start, side: +1 up, -1 down).
template <class Terms>
Walked walk(Terms terms) {
  Walked walked;
  const auto result = walkFilterOf<double>(kPoints, kStart, 1.0, kTolerance, kTemWalkRules, [&](int index, double) {
    const double term = terms(std::abs(index - kStart), index > kStart ? 1 : -1);
    if (index < kStart) walked.smallestTerm = std::min(walked.smallestTerm, std::abs(term));
    ++walked.terms;
    return term;
  });
  EXPECT_EQ(result.end, WalkEnd::Converged);
  walked.sum = result.sum;
  return walked;
}

// Terms that fall by one ratio to the last digit on each side, in a sum a remainder of terms a
// thousand times larger (the cosine sum late in a decay below its first frequencies): the walk ends
// while those below the start are still above the threshold (it needed three below it), with the
// exact remainders.
TEST(TemFilterWalk, EndsAKnownGeometricTailEarlyWithItsExactRemainder) {
  constexpr double kUp = 0.3;
  constexpr double kDown = 0.5488116360940264;  // e^-0.6
  constexpr double kCancelled = 1e3;
  const Walked walked = walk([&](int k, int side) {
    const double cancelled = side < 0 || k > 2 ? 0.0 : (k == 1 ? kCancelled : -kCancelled);
    return cancelled + std::pow(side > 0 ? kUp : kDown, k);
  });
  const double exact = 1.0 + kUp / (1.0 - kUp) + kDown / (1.0 - kDown);
  EXPECT_NEAR(walked.sum / exact, 1.0, 1e-12);
  EXPECT_GT(walked.smallestTerm, 10.0 * kTolerance * exact) << "the walk went on towards the threshold";
}

// Terms whose ratio still drifts (a power of the distance times a ratio): the remainder is not known
// well enough to end early; the walk goes on and its sum holds to a hundredth of the tolerance.
TEST(TemFilterWalk, WalksOnWhereTheRatioStillDrifts) {
  constexpr double kRatio = 0.6;
  auto term = [&](int k, int) { return std::pow(kRatio, k) * (1.0 + 3.0 / (k + 1.0)); };
  double exact = 0.0;
  for (int k = 0; k < 2000; ++k) exact += term(k, 1) * (k == 0 ? 1.0 : 2.0);
  const Walked walked = walk(term);
  EXPECT_NEAR(walked.sum / exact, 1.0, 0.01 * kTolerance);
  EXPECT_LT(walked.smallestTerm, kTolerance * exact);
}

// Terms that fall by a ratio wobbling by 2 % from one to the next (as a kernel's terms do where a
// Bessel function's wiggle is not yet damped): they look geometric, but their remainder is not known
// from the last ratio, which says 3.6 or 4.4 times the last term by turns. The walk goes on to a
// hundredth of the threshold and adds no such estimate, so its sum holds to 0.03 of the tolerance.
// (Ending at the threshold with the estimate, as where the last three terms merely looked geometric,
// left 0.08 of it here, of one sign or the other as the walk ended on an odd or an even term: late in
// a decay, a ripple of 3e-3 from gate to gate over a thin conductor on 1e5 ohm-m.)
TEST(TemFilterWalk, AddsNoRemainderThatTheLastRatioDoesNotKnow) {
  constexpr double kRatio = 0.8;
  constexpr double kWobble = 0.01;
  auto term = [&](int k, int side) {
    if (side > 0) return std::pow(0.3, k);
    return std::pow(kRatio, k) * (1.0 + (k % 2 == 0 ? kWobble : -kWobble));
  };
  double exact = 0.0;
  for (int k = 1; k < 4000; ++k) exact += term(k, 1) + term(k, -1);
  exact += term(0, -1);  // the start
  for (const double scale : {1.0, 1.7, 3.1}) {
    SCOPED_TRACE(scale);
    const Walked walked = walk([&](int k, int side) { return scale * term(k, side); });
    EXPECT_NEAR(walked.sum / (scale * exact), 1.0, 0.05 * kTolerance);
  }
}

// A term function that gives two terms at once walks exactly as one that gives them one at a time:
// the same terms asked for, in sums bit for bit equal, whether the walk starts in the middle or near
// either end of the filter (where one direction runs past the end and the other walks on alone). It
// is asked for the two directions' next terms together while both walk, and for a direction's next
// two while it walks alone; of those, at most the last one a direction asked for is not taken.
TEST(FilterWalk, TakesTheTwoDirectionsTermsTogetherWithoutChangingTheSum) {
  // Slowly falling terms of both signs, so that the walks run long and reach the ends.
  auto term = [](int index, double lambda) { return std::sin(0.7 * index) * lambda / (1.0 + lambda * lambda * lambda); };
  for (const int start : {3, kStart, kPoints - 2}) {
    SCOPED_TRACE(start);
    const double lambdaStart = std::exp(0.2 * (start - kStart));
    std::vector<int> alone, together;
    const auto one = [&](int index, double lambda) {
      alone.push_back(index);
      return term(index, lambda);
    };
    const auto single = walkFilterOf<double>(kPoints, start, lambdaStart, kTolerance, kTemWalkRules, one);
    int pairs = 0;
    const auto oneOfTwo = [&](int index, double lambda) {
      together.push_back(index);
      return term(index, lambda);
    };
    const auto two = [&](int up, double upLambda, int down, double downLambda) {
      ++pairs;
      together.push_back(up);
      together.push_back(down);
      return std::pair{term(up, upLambda), term(down, downLambda)};
    };
    const auto paired = walkFilterOf<double>(kPoints, start, lambdaStart, kTolerance, kTemWalkRules, TermsAt{oneOfTwo, two});
    EXPECT_EQ(paired.sum, single.sum);
    EXPECT_EQ(paired.end, single.end);
    EXPECT_EQ(paired.passedLowerEdge, single.passedLowerEdge);
    std::vector<int> asked = together;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << "no term asked for twice";
    std::vector<int> taken = alone;
    std::sort(taken.begin(), taken.end());
    std::vector<int> extra;
    std::set_difference(asked.begin(), asked.end(), taken.begin(), taken.end(), std::back_inserter(extra));
    EXPECT_EQ(asked.size(), taken.size() + extra.size()) << "every term the walk takes alone is asked for";
    EXPECT_LE(extra.size(), 2u) << "a term beyond the end of each direction at most";
    for (const int index : extra) {
      EXPECT_TRUE(std::binary_search(taken.begin(), taken.end(), index + 1) ||
                  std::binary_search(taken.begin(), taken.end(), index - 1))
          << index << " lies next to a term taken";
    }
    EXPECT_GT(pairs, 1) << "terms were asked for two at a time";
  }
}

}  // namespace
}  // namespace orva::filter_walk
