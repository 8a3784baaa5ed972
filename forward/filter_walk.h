#pragma once
// The summation with early stop that the digital-filter transforms share (the three 283-point
// Hankel transforms, and the TEM cosine and J1^2 transforms of forward/tem_transforms.h; all their
// filters step by 0.2 in the logarithm of the abscissa).
//
// From a start index d the walk adds W_d K(lambda_d), then alternates one step upwards (index + 1,
// abscissa * e^0.2) and one step downwards (index - 1, abscissa * e^-0.2). A direction is tested
// once it is far enough from the start (upwards when index - d > 5, downwards when d - index > 4):
// with T = |S tol| it is finished when the new term and the two terms tested before it in the
// same direction are all below T and the new term is also below |tol M|, M being the largest
// term met in either direction. Terms not yet tested count as infinitely large, so each direction
// needs at least three tested steps. When both directions are finished the walk is done.
//
// The TEM transforms ask for more (`WalkRules`): their sums can be small remainders of much
// larger terms (a late time's cosine sum cancels the kernel's peak), and their kernel values feed
// such sums, so an error that jumps from one transform to the next shows up magnified.
// - Confirmation: when both directions are finished, each is tested again against the final sum,
//   and walks on where it fails. A partial sum far above the final one (terms of alternating sign
//   still to come) had ended a direction early: a late-time step response erred by 1 %.
// - Geometric tails: a direction whose last three terms fall by a steady ratio r (both ratios of one
//   sign, below 0.9 in size and within 5 % of each other: terms of one sign, or terms that alternate
//   under alternating weights) may continue as a geometric series, whose remainder t r / (1 - r) is
//   added to the sum, where that remainder is known (below); every other direction ends with its last
//   three terms below `unsteadyTailShare` times the threshold and nothing added. (A remainder added
//   wherever the last three terms looked geometric erred by up to a tenth of the threshold, of one
//   sign or the other as the walk ended on an odd or an even term where a ratio wobbles: a ripple in
//   the kernel from one frequency to the next, 3e-3 late in a decay over a thin conductor on 1e5
//   ohm-m.)
// - Known tails: a direction whose last four terms fall by such a ratio ends as soon as the drift of
//   its ratios, taken ten times over as the most the ratio may still move, changes the remainder by
//   less than that share of the threshold, even while its terms are above the threshold (up to
//   twenty times, where such a tail is looked for): late in a
//   decay the cosine sum is a remainder of 1e-5 of its largest terms, and its terms below the first
//   frequencies fall by e^-0.6 a step to the last digit for decades, each step a Hankel transform.
// - Terms two at a time: a term function that also gives two terms at once (`TermsAt`) is asked for
//   the two directions' next terms together while both walk, and for a direction's next two while it
//   walks alone (the second kept for its next step); the terms are added and tested one by one as
//   ever, so the sum is bit for bit that of one term at a time.
//
// Internal to the transforms; does no checks of its own: the caller gives a start inside the
// filter and a term function for every index 1..points.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <type_traits>
#include <utility>

#include "forward/hankel_filter_283.h"

namespace orva::filter_walk {

enum class WalkEnd {
  Converged,       // both directions finished (or ran past the filter)
  SumVanished,     // T was exactly 0 at a test: the partial sum is 0
  UpperEdgeAbort,  // the upward walk needed a step past index 283 (only with stopAtUpperEdge)
};

template <class Value>
struct WalkResult {
  Value sum{};                  // S, the weighted kernel sum (not yet divided by b)
  WalkEnd end = WalkEnd::Converged;
  bool passedLowerEdge = false;  // the downward walk needed a step below index 1
};

// The start index for the hint x (1/m) and distance b (m): 141 when x <= 0, otherwise
// trunc((ln(x b) + offset) * 5 + 0.5), i.e. the index whose abscissa lies within half a step of x
// when offset is the filter's own 26.30668. Returns 0 (outside the filter) for an x b whose
// logarithm is not a finite number of sensible size.
inline int filterStartIndex(double x, double b, double offset) {
  if (x <= 0.0) return kFilter283Middle;
  const double position = (std::log(x * b) + offset) / kFilter283Spacing + 0.5;
  // Far outside 1..283 (or not a number): no index, and no overflow in the conversion below.
  constexpr double kFarOutside = 1e6;
  if (!(std::abs(position) < kFarOutside)) return 0;
  return static_cast<int>(position);  // truncation towards zero, as the start rule says
}

inline bool isInsideFilter(int index, int points = kFilter283Points) { return index >= 1 && index <= points; }

// Steps of the walk before a direction is first tested.
// The size of a term. A complex one by its plain root where its squares lie far from overflow and
// underflow (the library's |z| guards against both through hypot, which took a fifth of a coil
// transform's time), else by the library's.
inline double termSize(double x) { return std::abs(x); }
inline double termSize(std::complex<double> z) {
  const double squares = z.real() * z.real() + z.imag() * z.imag();
  return squares > 1e-300 && squares < 1e300 ? std::sqrt(squares) : std::abs(z);
}

inline constexpr int kUpwardUntestedSteps = 5;
inline constexpr int kDownwardUntestedSteps = 4;

// How a walk ends beyond the plain rule (see above); the defaults are the plain rule.
struct WalkRules {
  bool stopAtUpperEdge = false;      // end the whole walk when the upward direction runs past the filter
  bool confirmWithFinalSum = false;  // test finished directions again against the final sum
  bool addGeometricTails = false;    // real terms only
  double unsteadyTailShare = 1.0;    // with geometric tails: the threshold's share for a direction without one
  // The least threshold, and the least of the bound from the largest term: a sum that is a small
  // part of a larger value, which is needed to the tolerance only, walks no further than that needs.
  double smallestThreshold = 0.0;
};

// The rules of the TEM step response's transforms: the cosine and J1^2 sums and the loop kernels'
// Hankel sums. Without a steady tail a direction ends at a hundredth of the usual threshold: on a
// first layer of 2 m a tenth left 2e-4 late in the decay.
inline constexpr WalkRules kTemWalkRules{.confirmWithFinalSum = true, .addGeometricTails = true, .unsteadyTailShare = 0.01};

inline constexpr double kGeometricTailLargestRatio = 0.9;
inline constexpr double kGeometricTailRatioSpread = 0.05;
inline constexpr double kTailDriftSafety = 10.0;
inline constexpr double kKnownTailReach = 20.0;  // times the threshold: a known tail is looked for below it

// A term function that also gives two terms at once: termAt(index, lambda), and
// termAt(upIndex, upLambda, downIndex, downLambda) as a pair, each what termAt(index, lambda) gives.
template <class One, class Two>
struct TermsAt : One, Two {
  using One::operator();
  using Two::operator();
};
template <class One, class Two>
TermsAt(One, Two) -> TermsAt<One, Two>;

// termAt(index, lambda) returns W_index * K(lambda) for the filter (half) in use, of `points`
// weights; a `TermsAt` is asked for the two directions' next terms at once while both walk. With
// rules.stopAtUpperEdge the walk ends at once, with the partial sum, when the upward direction runs
// past the filter before it is finished; otherwise running past either end finishes that direction.
template <class Value, class TermAt>
WalkResult<Value> walkFilterOf(int points, int start, double lambdaStart, double tol, const WalkRules& rules,
                               TermAt&& termAt) {
  struct Direction {
    int index;
    double lambda;
    double factor;
    int delta;
    int untestedSteps;             // counted down to 0 by the steps before the first test
    std::array<Value, 4> terms{};  // the last four tested terms, the latest first
    int tested = 0;
    bool pastEdge = false;
    bool finished = false;
    bool holdsNext = false;  // the term at the next index was asked for with this one's (`next`)
    Value next{};
  };

  WalkResult<Value> result;
  result.sum = termAt(start, lambdaStart);
  double largest = termSize(result.sum);
  Direction up{start, lambdaStart, kFilter283StepUp, +1, kUpwardUntestedSteps};
  Direction down{start, lambdaStart, kFilter283StepDown, -1, kDownwardUntestedSteps};

  // The remainder of a direction whose last terms fall geometrically; false when they do not.
  auto geometricTail = [&](const Direction& d, Value& tail) {
    if constexpr (std::is_same_v<Value, double>) {
      if (d.tested < 3) return false;
      const double latest = d.terms[0] / d.terms[1];
      const double before = d.terms[1] / d.terms[2];
      if (!((latest > 0.0) == (before > 0.0) && std::abs(latest) < kGeometricTailLargestRatio &&
            std::abs(before) < kGeometricTailLargestRatio && std::abs(latest - before) < kGeometricTailRatioSpread * std::abs(before))) {
        return false;
      }
      tail = d.terms[0] * latest / (1.0 - latest);
      return true;
    } else {
      (void)d;
      (void)tail;
      return false;
    }
  };
  auto allBelow = [&](const Direction& d, double threshold) {
    return d.tested >= 3 && termSize(d.terms[0]) < threshold && termSize(d.terms[1]) < threshold &&
           termSize(d.terms[2]) < threshold;
  };
  // A steady geometric tail known well enough: its ratios' drift over the last three steps, taken
  // as the most the ratio still moves, changes the remainder t r / (1 - r) by less than the share
  // of the threshold that a direction without a tail walks to.
  auto tailIsKnown = [&](const Direction& d, double threshold) {
    if constexpr (std::is_same_v<Value, double>) {
      Value tail{};
      if (d.tested < 4 || !geometricTail(d, tail)) return false;
      const double latest = d.terms[0] / d.terms[1];
      const double drift = std::abs(latest - d.terms[1] / d.terms[2]) + std::abs(d.terms[1] / d.terms[2] - d.terms[2] / d.terms[3]);
      const double oneLess = 1.0 - latest;
      return kTailDriftSafety * std::abs(d.terms[0]) * drift < rules.unsteadyTailShare * threshold * oneLess * oneLess;
    } else {
      (void)d;
      (void)threshold;
      return false;
    }
  };
  // The finish test past its first question, out of line: every tested step of every walk asks
  // that one (inline below), few get further; inline, the test had made the compiler leave the step
  // itself out of line, a tenth more instructions a walk.
  auto finishes = [&](const Direction& d, double threshold) __attribute__((noinline)) {
    if (rules.addGeometricTails && tailIsKnown(d, threshold)) return true;
    if (!allBelow(d, threshold)) return false;
    return !rules.addGeometricTails || allBelow(d, rules.unsteadyTailShare * threshold);
  };
  // Every way to finish needs the latest term below the reach (at least the threshold itself).
  auto isFinished = [&](const Direction& d, double threshold) __attribute__((always_inline)) {
    const double latest = termSize(d.terms[0]);
    return latest < kKnownTailReach * threshold && latest < std::max(std::abs(tol * largest), rules.smallestThreshold) &&
           finishes(d, threshold);
  };

  enum class Step { Continue, Vanished, Edge, Apart };  // Apart: the directions step one at a time
  // The direction's next index, or false (the direction finished) past the filter's end.
  auto advance = [&](Direction& direction) __attribute__((always_inline)) {
    const int next = direction.index + direction.delta;
    if (static_cast<unsigned>(next - 1) >= static_cast<unsigned>(points)) {  // not in 1 .. points
      direction.finished = direction.pastEdge = true;
      return false;
    }
    direction.index = next;
    direction.lambda *= direction.factor;
    return true;
  };
  // The direction's new term added and tested.
  auto account = [&](Direction& direction, const Value& term) __attribute__((always_inline)) {
    result.sum += term;
    largest = std::max(largest, termSize(term));
    if (direction.untestedSteps > 0) {
      --direction.untestedSteps;
    } else {
      const double threshold = std::max(termSize(result.sum * tol), rules.smallestThreshold);
      if (threshold == 0.0) return Step::Vanished;
      direction.terms[3] = direction.terms[2];
      direction.terms[2] = direction.terms[1];
      direction.terms[1] = direction.terms[0];
      direction.terms[0] = term;
      ++direction.tested;
      direction.finished = isFinished(direction, threshold);
    }
    return Step::Continue;
  };
  // A direction that steps alone asks a term function that takes two terms at once (`TermsAt`) for
  // its next two, and keeps the second for its next step: two at once cost little more than one.
  auto step = [&](Direction& direction) __attribute__((always_inline)) {
    if (!advance(direction)) return Step::Edge;
    if constexpr (std::is_invocable_v<TermAt&, int, double, int, double>) {
      if (direction.holdsNext) {
        direction.holdsNext = false;
        return account(direction, direction.next);
      }
      if (const int after = direction.index + direction.delta; isInsideFilter(after, points)) {
        const auto [term, next] = termAt(direction.index, direction.lambda, after, direction.lambda * direction.factor);
        direction.next = next;
        direction.holdsNext = true;
        return account(direction, term);
      }
    }
    return account(direction, termAt(direction.index, direction.lambda));
  };
  // While both directions walk and both have a next index, their terms are asked for together where
  // the term function takes two at once (`TermsAt`), then added and tested in the usual order.
  auto stepBoth = [&]() __attribute__((always_inline)) {
    if constexpr (std::is_invocable_v<TermAt&, int, double, int, double>) {
      if (!up.finished && !down.finished && !up.holdsNext && !down.holdsNext && isInsideFilter(up.index + 1, points) &&
          isInsideFilter(down.index - 1, points)) {
        advance(up);
        advance(down);
        const auto [upTerm, downTerm] = termAt(up.index, up.lambda, down.index, down.lambda);
        if (account(up, upTerm) == Step::Vanished || account(down, downTerm) == Step::Vanished) return Step::Vanished;
        return Step::Continue;
      }
    }
    return Step::Apart;
  };
  // Opens again each direction that the final sum does not confirm; false when none.
  auto reopened = [&] {
    const double threshold = std::max(termSize(result.sum * tol), rules.smallestThreshold);
    bool any = false;
    for (Direction* d : {&up, &down}) {
      if (!d->pastEdge && !isFinished(*d, threshold)) {
        d->finished = false;
        any = true;
      }
    }
    return any;
  };

  do {
    while (!up.finished || !down.finished) {
      const Step both = stepBoth();
      if (both == Step::Vanished) {
        result.end = WalkEnd::SumVanished;
        return result;
      }
      if (both != Step::Apart) continue;
      if (!up.finished) {
        const Step outcome = step(up);
        if (outcome == Step::Vanished) {
          result.end = WalkEnd::SumVanished;
          return result;
        }
        if (outcome == Step::Edge && rules.stopAtUpperEdge) {
          result.end = WalkEnd::UpperEdgeAbort;
          return result;
        }
      }
      if (!down.finished) {
        const Step outcome = step(down);
        if (outcome == Step::Vanished) {
          result.end = WalkEnd::SumVanished;
          return result;
        }
        if (outcome == Step::Edge) result.passedLowerEdge = true;
      }
    }
  } while (rules.confirmWithFinalSum && reopened());

  if (rules.addGeometricTails) {
    const double threshold = std::max(termSize(result.sum * tol), rules.smallestThreshold);
    for (const Direction* d : {&up, &down}) {
      Value tail{};
      if (!d->pastEdge && tailIsKnown(*d, threshold) && geometricTail(*d, tail)) result.sum += tail;
    }
  }
  return result;
}

// The plain walk (no rules but the edge one).
template <class Value, class TermAt>
WalkResult<Value> walkFilterOf(int points, int start, double lambdaStart, double tol, bool stopAtUpperEdge,
                               TermAt&& termAt) {
  return walkFilterOf<Value>(points, start, lambdaStart, tol, WalkRules{.stopAtUpperEdge = stopAtUpperEdge},
                             std::forward<TermAt>(termAt));
}

// The start search of the lagged transforms: the abscissa among `samples` indices first, first +
// stride, ... whose weighted term |termAt(index, abscissaOf(index))| is largest (the first one on
// ties); 0 when every term is 0.
template <class TermAt, class AbscissaOf>
double largestSampleAbscissa(int first, int stride, int samples, TermAt&& termAt, AbscissaOf&& abscissaOf) {
  double bestSize = 0.0;
  double bestAbscissa = 0.0;
  for (int sample = 0; sample < samples; ++sample) {
    const int index = first + sample * stride;
    const double abscissa = abscissaOf(index);
    const double size = termSize(termAt(index, abscissa));
    if (size > bestSize) {
      bestSize = size;
      bestAbscissa = abscissa;
    }
  }
  return bestAbscissa;
}

// The walk over a 283-point filter half.
template <class Value, class TermAt>
WalkResult<Value> walkFilter(int start, double lambdaStart, double tol, bool stopAtUpperEdge, TermAt&& termAt) {
  return walkFilterOf<Value>(kFilter283Points, start, lambdaStart, tol, stopAtUpperEdge, std::forward<TermAt>(termAt));
}

}  // namespace orva::filter_walk
