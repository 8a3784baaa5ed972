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
// Internal to the transforms; does no checks of its own: the caller gives a start inside the
// filter and a term function for every index 1..points.

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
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

// termAt(index, lambda) returns W_index * K(lambda) for the filter (half) in use, of `points`
// weights. With stopAtUpperEdge the walk ends at once, with the partial sum, when the upward
// direction runs past the filter before it is finished; otherwise running past either end
// finishes that direction.
template <class Value, class TermAt>
WalkResult<Value> walkFilterOf(int points, int start, double lambdaStart, double tol, bool stopAtUpperEdge,
                               TermAt&& termAt) {
  struct Direction {
    int index;
    double lambda;
    double earlierTerm1 = std::numeric_limits<double>::infinity();  // last tested term size
    double earlierTerm2 = std::numeric_limits<double>::infinity();  // the one before it
    bool finished = false;
  };

  WalkResult<Value> result;
  result.sum = termAt(start, lambdaStart);
  double largest = termSize(result.sum);
  Direction up{start, lambdaStart};
  Direction down{start, lambdaStart};

  enum class Step { Continue, Vanished, Edge };
  auto step = [&](Direction& direction, int delta, double factor, int untestedSteps) {
    const int next = direction.index + delta;
    if (next < 1 || next > points) {
      direction.finished = true;
      return Step::Edge;
    }
    direction.index = next;
    direction.lambda *= factor;
    const Value term = termAt(next, direction.lambda);
    result.sum += term;
    const double size = termSize(term);
    largest = std::max(largest, size);
    if (std::abs(next - start) > untestedSteps) {
      const double threshold = termSize(result.sum * tol);
      if (threshold == 0.0) return Step::Vanished;
      direction.finished = size < threshold && direction.earlierTerm1 < threshold &&
                           direction.earlierTerm2 < threshold && size < std::abs(tol * largest);
      direction.earlierTerm2 = direction.earlierTerm1;
      direction.earlierTerm1 = size;
    }
    return Step::Continue;
  };

  while (!up.finished || !down.finished) {
    if (!up.finished) {
      const Step outcome = step(up, +1, kFilter283StepUp, kUpwardUntestedSteps);
      if (outcome == Step::Vanished) {
        result.end = WalkEnd::SumVanished;
        return result;
      }
      if (outcome == Step::Edge && stopAtUpperEdge) {
        result.end = WalkEnd::UpperEdgeAbort;
        return result;
      }
    }
    if (!down.finished) {
      const Step outcome = step(down, -1, kFilter283StepDown, kDownwardUntestedSteps);
      if (outcome == Step::Vanished) {
        result.end = WalkEnd::SumVanished;
        return result;
      }
      if (outcome == Step::Edge) result.passedLowerEdge = true;
    }
  }
  return result;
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
