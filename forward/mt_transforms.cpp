// Niblett-Bostick and Bostick transforms of MT curves, and the MT response at one period.

#include "forward/mt_transforms.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "forward/mt_impedance.h"
#include "util/array_shift.h"
#include "base/counted_span.h"
#include "util/real_compare.h"

namespace orva {
namespace {

// Frequencies within this relative difference, |2(a - b)/(a + b)|, form no pair.
constexpr double kCloseFrequencies = 0.1;
// Slopes steeper than this make (1 - s)/(1 + s) meaningless.
constexpr double kSteepestSlope = 0.999;
constexpr double kNiblettDepthFactor = 503.0;     // depth 503 sqrt(0.5 rho / f)
constexpr double kBostickDepthFactor = 355.88126;  // depth 355.88126 sqrt(rho / f)
constexpr double kRightAngle = 90.0;               // degrees

bool isMasked(std::span<const Logical> masks, int i) {
  return i <= static_cast<int>(masks.size()) && isTrue(masks[static_cast<std::size_t>(i - 1)]);
}

// Moves the depth block that starts at T(from + 1) down so that it starts at T(to + 1).
void moveDepthBlock(std::span<float> T, int to, int from, int totalLength) {
  // The negative shift moves values towards the front: with to = 3 and from = 5, the block at T(6)
  // comes to start at T(4).
  if (from <= to) return;
  ShiftRealArray(T.subspan(static_cast<std::size_t>(to)), totalLength - to, -(from - to));
}

}  // namespace

void NiblettBostick(std::span<const float> X, std::span<const float> Y, int NMax, std::span<float> T, int& n,
                    std::span<const Logical> masks, bool useAllPoints) {
  const int maxPoints = usableCount(NMax, T.size() / 2);
  const int pointsGiven = static_cast<int>(std::min(X.size(), Y.size()));
  const int pairs = std::min({n, maxPoints, pointsGiven - 1});
  if (pairs < 1) {
    n = std::max(pairs, 0);
    return;
  }
  auto x = [&](int i) { return static_cast<double>(X[static_cast<std::size_t>(i - 1)]); };
  auto y = [&](int i) { return static_cast<double>(Y[static_cast<std::size_t>(i - 1)]); };
  auto t = [&](int i) -> float& { return T[static_cast<std::size_t>(i - 1)]; };

  double lx = std::log10(x(1));
  double ly = std::log10(y(1));
  int dropped = 0;
  for (int i = 1; i <= pairs; ++i) {
    const double a = x(i);
    const double b = x(i + 1);
    // A pair dropped here or by the frequency test leaves lx and ly alone, so with pair 2 masked,
    // pair 3 takes its slope and means from point 2 to point 4.
    if (!useAllPoints && isMasked(masks, i)) {
      ++dropped;
      continue;
    }
    // Close frequencies would divide by a tiny log difference in the slope: 10 and 9.2 Hz differ
    // by 0.083 and are dropped, 10 and 9 Hz by 0.105 and are kept.
    if (std::abs(2 * (a - b) / (a + b)) <= kCloseFrequencies) {
      ++dropped;
      continue;
    }
    const double nextLx = std::log10(b);
    const double nextLy = std::log10(y(i + 1));
    const double rhoMean = std::pow(10.0, (ly + nextLy) / 2);
    const double frequencyMean = std::pow(10.0, (lx + nextLx) / 2);
    const double slope = (nextLy - ly) / (nextLx - lx);
    // The start point advances before the slope test, so a pair rejected as too steep still hands
    // its second point to the next pair.
    lx = nextLx;
    ly = nextLy;
    // The negated comparison also rejects a slope that is NaN.
    if (!(std::abs(slope) <= kSteepestSlope)) {
      ++dropped;
      continue;
    }
    // Results are packed as they come: with 5 pairs and one dropped so far, pair 3 goes to T(2)
    // and T(7). A mean of 100 ohm-m and a slope of 0.5 give 33.3 ohm-m.
    t(i - dropped) = static_cast<float>(rhoMean * (1 - slope) / (1 + slope));
    t(pairs + i - dropped) = static_cast<float>(kNiblettDepthFactor * std::sqrt(0.5 * rhoMean / frequencyMean));
  }
  const int kept = pairs - dropped;
  moveDepthBlock(T, kept, pairs, 2 * maxPoints);
  n = kept;
}

void BostickPhase(std::span<const float> X, std::span<const float> Y, int n, std::span<float> T, int& m,
                  std::span<const Logical> masks, bool useAllPoints) {
  m = 0;
  // Y and T are two columns of length n: arrays too short for that layout give no points.
  const auto column = static_cast<std::size_t>(std::max(n, 0));
  if (n < 1 || X.size() < column || Y.size() < 2 * column || T.size() < 2 * column) return;
  const int points = n;
  std::fill(T.begin(), T.begin() + static_cast<std::ptrdiff_t>(2 * column), 0.0f);
  auto value = [&](int i) -> float& { return T[static_cast<std::size_t>(i - 1)]; };
  auto depth = [&](int i) -> float& { return T[column + static_cast<std::size_t>(i - 1)]; };

  constexpr float kRemovalMarker = -1.0f;
  for (int i = 1; i <= points; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const bool repeated = i >= 2 && RealsEqual(X[k], X[k - 1]);
    if ((!useAllPoints && isMasked(masks, i)) || repeated) {
      value(i) = kRemovalMarker;
      continue;
    }
    const double rho = Y[k];
    const double phase = Y[column + k];
    // A phase of 45 degrees gives rho itself and 60 degrees half of it; with a positive rho, 90 or
    // more gives zero or less, which the compaction removes.
    value(i) = static_cast<float>((kRightAngle / phase - 1) * rho);
    depth(i) = static_cast<float>(kBostickDepthFactor * std::sqrt(rho / static_cast<double>(X[k])));
  }

  // Compaction: remove unusable points and points not deeper than the deepest kept so far.
  int kept = points;
  float deepest = 0.0f;
  // A removal leaves i where it is, because the next point has slid into that slot, and lowers
  // kept so that the loop still ends.
  for (int i = 1; i <= kept;) {
    const bool usable = value(i) > 0 && std::isfinite(value(i)) && std::isfinite(depth(i)) && depth(i) > deepest;
    if (usable) {
      deepest = depth(i);
      ++i;
      continue;
    }
    const auto from = static_cast<std::size_t>(i - 1);
    // Each column is shifted on its own, so that no depth is drawn into the resistivities.
    ShiftRealArray(T.subspan(from, column - from), static_cast<int>(column - from), -1);
    ShiftRealArray(T.subspan(column + from, column - from), static_cast<int>(column - from), -1);
    --kept;
  }
  // The depths still start at T(n + 1) but must follow the kept values: with 4 kept of 6 they move
  // from T(7) to T(5).
  moveDepthBlock(T, kept, static_cast<int>(column), static_cast<int>(2 * column));
  m = kept;
}

void MtRhoPhase(float period, float& rhoA, float& phi, std::span<float> values, int nLayers) {
  // L layers take 2L - 1 values, so 5 values allow 3 layers. With no usable layer rhoA and phi
  // keep what they held.
  const int layers = usableCount(nLayers, (values.size() + 1) / 2);
  if (layers < 1) return;
  const auto count = static_cast<std::size_t>(layers);
  std::span<float> depths = values.subspan(count, count - 1);
  // mtSurfaceImpedance repairs only the first depth, so the deeper ones are repaired here; it
  // repairs the resistivities itself, in the same storage.
  for (float& d : depths) {
    if (d <= 0) d = kMtBadLayerReplacement;
  }
  const std::complex<double> z = mtSurfaceImpedance(period, {values.first(count), depths, true});
  rhoA = static_cast<float>(std::abs(z * z) * static_cast<double>(period) / kMtRhoDivisor);
  phi = static_cast<float>(std::arg(z) * kMtDegreesPerRadian);
}

}  // namespace orva
