#include "util/penplot/axis_scales.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orva {
namespace {

constexpr int kMinorSubdivisions = 5;
constexpr int kMostPasses = 50;          // range enlargements by 10
constexpr float kFarSteps = 1000.0f;     // a start this many steps away is placed directly
constexpr int kMostStartMoves = 2000;    // more moves than a far start needs: precision is lost
constexpr int kMostDivisions = 1000;     // far more than a resolved range ever counts
constexpr double kCoverageSlack = 0.01;  // of a step: a scale missing its range by more is redone
constexpr double kWidening = 20.0;       // a range of no size is widened to this span

struct Scale {
  float start = 0.0f;
  float step = 0.0f;
  int count = 0;
};

// The magnitude of a decade bound; one that is not finite counts as 1.
float decadeMagnitude(float bound) {
  const float a = std::fabs(bound) + kLogFloor;
  return std::isfinite(a) ? a : 1.0f;
}

// Exponents low and high of powers of a base covering |lo| to |hi| (decadeMagnitude), logBase
// the logarithm to that base: low rounded down, high rounded up past an exact power at or above 1.
template <class Log>
void powerRange(float lo, float hi, Log logBase, int& low, int& high) {
  const float a = decadeMagnitude(lo);
  const float b = decadeMagnitude(hi);
  const float la = logBase(a);
  const float lb = logBase(b);
  low = static_cast<int>(std::trunc(a >= 1.0f ? la : la - 1.0f));
  high = static_cast<int>(std::trunc(b < 1.0f ? lb : lb + 1.0f));
}

// Moves s by one step d in the direction sign: by d, or when that does not change s by 10 d, or by
// 110 d; false when none of them changes s.
bool moveStart(float& s, float d, float sign) {
  for (const float multiple : {1.0f, 10.0f, 110.0f}) {
    const float moved = s + sign * multiple * d;
    if (moved != s) {
      s = moved;
      return true;
    }
  }
  return false;
}

// The range multiplied by ten, pass after pass (at most kMostPasses), until it spans at least 100 (an
// empty one widened by 10 each way, an inverted one taken as 0..1), then the scale in the enlarged
// units; false when single precision cannot resolve the range (the caller then takes the scale of 0..1).
bool resolveScale(float lo, float hi, Scale& out) {
  float x0 = lo;
  float x1 = hi;
  int k = 0;
  float r = 0.0f;
  for (;;) {
    // Values enlarged past the float range (a degenerate range too far out to widen by 10).
    if (k > 0 && (!std::isfinite(x0) || !std::isfinite(x1))) return false;
    r = x1 - x0;
    if (r == 0.0f) {
      x0 -= 10.0f;
      x1 += 10.0f;
      r = 20.0f;
    }
    if (r < 0.0f || std::isnan(r)) {
      x0 = 0.0f;
      x1 = 1.0f;
      r = 1.0f;
    }
    if (!std::isfinite(r)) return false;
    if (r >= 100.0f || k >= kMostPasses) break;
    ++k;
    x0 *= 10.0f;
    x1 *= 10.0f;
  }

  const float p = std::pow(10.0f, std::trunc(std::log10(r)));
  const float ratio = r / p + 1.1f;
  if (!(p > 0.0f) || !(ratio >= 2.0f && ratio < 12.0f)) return false;
  const int q = static_cast<int>(ratio);  // 2..11
  const float whole = p * static_cast<float>(q);
  const int m = q >= 4 ? q : 2 * q;
  float d = whole / static_cast<float>(m);  // p, or p / 2 when q is 2 or 3
  if (!std::isfinite(whole) || !(d > 0.0f)) return false;

  float s = x0 >= 0.0f ? 0.0f : -2.0f * whole;
  int n = 0;
  const double wideD = d;
  if (x0 >= s + kFarSteps * d) {
    // Far above: the largest multiple of d below x0, and the steps to the first not below x1.
    double below = std::floor(static_cast<double>(x0) / wideD);
    if (below * wideD >= static_cast<double>(x0)) below -= 1.0;
    const double steps = std::ceil(static_cast<double>(x1) / wideD) - below;
    if (!(steps >= 1.0 && steps <= kMostDivisions)) return false;
    s = static_cast<float>(below * wideD);
    n = static_cast<int>(steps);
  } else {
    // Far below: straight to the multiple of d below x0, not there a division at a time.
    if (x0 < s - kFarSteps * d) s = static_cast<float>(std::floor(static_cast<double>(x0) / wideD) * wideD);
    for (int moves = 0; x0 >= s + d; ++moves) {
      if (moves >= kMostStartMoves || !moveStart(s, d, 1.0f)) return false;
    }
    for (int moves = 0; s > x0; ++moves) {
      if (moves >= kMostStartMoves || !moveStart(s, d, -1.0f)) return false;
    }
    n = 1;
    for (float e = s + d; e < x1; ++n) {
      const float next = e + d;
      if (next == e || n >= kMostDivisions) return false;
      e = next;
    }
    if (n <= 4) {
      // Half steps where a whole step leaves half a step free at the top, the bottom or both.
      const float h = d / 2.0f;
      const bool topFree = s + static_cast<float>(n) * d - x1 >= h;
      const bool bottomFree = x0 - s >= h;
      if (topFree || bottomFree) {
        n = topFree && bottomFree ? 2 * n - 2 : 2 * n - 1;
        if (bottomFree) s += h;
        d = h;
      }
    }
  }
  while (x0 - s > d) {
    const float next = s + d;
    if (next == s) return false;
    s = next;
    --n;
  }
  while (s + static_cast<float>(n) * d - x1 > d) --n;
  while (n >= 6) {
    d *= 2.0f;
    n = (n + 1) / 2;
  }
  // 10^-k as k multiplications by 0.1.
  float shrink = 1.0f;
  for (int i = 0; i < k; ++i) shrink *= 0.1f;
  out = {s * shrink, d * shrink, n};
  return n >= 1 && std::isfinite(out.start) && out.step > 0.0f && std::isfinite(out.step);
}

// True when the scale covers lo..hi to within a hundredth of a step. Far from 0 the last
// multiplications by 0.1 can shift a start by whole units: 1e7..1e7 + 10 gives 10000001 by steps
// of 2, which leaves 1e7 outside.
bool coversRange(const Scale& scale, float lo, float hi) {
  const double step = scale.step;
  const double slack = kCoverageSlack * step;
  const double start = scale.start;
  return start <= static_cast<double>(lo) + slack &&
         start + static_cast<double>(scale.count) * step >= static_cast<double>(hi) - slack;
}

// The scale of lo..hi worked out on the range less a round number (a multiple of a power of ten
// at least ten times the span, which every step of such a span divides) and the round number
// added to the start afterwards, so that the arithmetic is done on small numbers.
bool resolveNearZero(float lo, float hi, Scale& out) {
  const double span = std::max(static_cast<double>(hi) - static_cast<double>(lo), kWidening);
  const double unit = std::pow(10.0, std::ceil(std::log10(span)) + 1.0);
  const double round = std::floor(static_cast<double>(lo) / unit) * unit;
  Scale near;
  if (!std::isfinite(round) ||
      !resolveScale(static_cast<float>(static_cast<double>(lo) - round),
                    static_cast<float>(static_cast<double>(hi) - round), near)) {
    return false;
  }
  out = {static_cast<float>(round + static_cast<double>(near.start)), near.step, near.count};
  return true;
}

}  // namespace

void LogDecadeRange(float lo, float hi, int& low, int& high) {
  powerRange(lo, hi, [](float v) { return std::log10(v); }, low, high);
  if (high <= low) high = low + 1;
}

void OctaveRange(float lo, float hi, int& low, int& high) {
  powerRange(lo, hi, [](float v) { return std::log2(v); }, low, high);
}

double NiceStepAlt(double lo, double hi, int divisions) {
  const double span = std::fabs(hi - lo);
  if (divisions < 1 || !std::isfinite(span) || !(span > 0.0)) return 0.0;
  const double least = span / divisions;
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  // Relative slack: a span that is a whole number of steps (0.9 in 3) stays so despite rounding.
  constexpr double kSlack = 1e-9;
  for (const double mantissa : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 8.0}) {
    if (mantissa * power >= least * (1.0 - kSlack)) return mantissa * power;
  }
  return 10.0 * power;
}

void NiceScale(float lo, float hi, float& start, float& step, int& count, int& minor) {
  Scale scale;
  if (!resolveScale(lo, hi, scale)) {
    resolveScale(0.0f, 1.0f, scale);
  } else if (lo <= hi && !coversRange(scale, lo, hi)) {
    Scale near;
    if (resolveNearZero(lo, hi, near)) scale = near;
  }
  start = scale.start;
  step = scale.step;
  count = scale.count;
  minor = kMinorSubdivisions;
}

}  // namespace orva
