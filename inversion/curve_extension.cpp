#include "inversion/curve_extension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orva {
namespace {

constexpr std::array<float, 70> kRising = {
    10.053f, 10.075f, 10.104f, 10.146f, 10.204f, 10.285f, 10.394f, 10.545f, 10.747f, 11.019f,
    11.379f, 11.849f, 12.453f, 13.217f, 14.166f, 15.321f, 16.699f, 18.312f, 20.165f, 22.264f,
    24.61f,  27.206f, 30.057f, 33.173f, 36.562f, 40.235f, 44.201f, 48.467f, 53.036f, 57.91f,
    63.085f, 68.552f, 74.297f, 80.298f, 86.531f, 92.96f,  99.547f, 106.24f, 113.0f,  119.77f,
    126.48f, 133.09f, 139.52f, 145.73f, 151.66f, 157.26f, 162.5f,  167.35f, 171.79f, 175.81f,
    179.41f, 182.6f,  185.39f, 187.82f, 189.9f,  191.68f, 193.17f, 194.43f, 195.47f, 196.33f,
    197.04f, 197.62f, 198.08f, 198.46f, 198.77f, 199.02f, 199.21f, 199.37f, 199.5f,  199.6f};

constexpr std::array<float, 50> kFalling = {
    99.699f, 99.574f, 99.41f,  99.175f, 98.848f, 98.397f, 97.78f,  96.938f, 95.801f, 94.281f,
    92.277f, 89.674f, 86.358f, 82.22f,  77.196f, 71.264f, 64.501f, 57.07f,  49.243f, 41.363f,
    33.818f, 26.963f, 21.088f, 16.345f, 12.76f,  10.225f, 8.554f,  7.5213f, 6.9217f, 6.5832f,
    6.3941f, 6.282f,  6.2106f, 6.1612f, 6.1249f, 6.0976f, 6.0765f, 6.0602f, 6.0475f, 6.0375f,
    6.0296f, 6.0234f, 6.0186f, 6.0147f, 6.0116f, 6.0092f, 6.0073f, 6.0058f, 6.0046f, 6.0036f};

// End slopes below these (in magnitude) continue the curve flat: the far end falls from
// 0.001, the near end from 0.01; both rise from 0.01.
constexpr float kFarFallingThreshold = 0.001f;
constexpr float kFallingThreshold = 0.01f;
constexpr float kRisingThreshold = 0.01f;

template <std::size_t N>
std::array<float, N - 1> slopesOf(const std::array<float, N>& curve) {
  std::array<float, N - 1> slopes{};
  for (std::size_t i = 0; i + 1 < N; ++i) {
    slopes[i] = (std::log10(curve[i + 1]) - std::log10(curve[i])) / kMasterCurveStep;
  }
  return slopes;
}

// The master curve an end follows: its values C and slopes S (1-based access), and where on it
// the end's slope lies (i0) and the scale that makes C(i0) meet the end value.
struct MasterCurveWalk {
  std::span<const float> values;
  std::span<const float> slopes;
  int start = 0;  // i0
  float scale = 0.0f;

  float value(int i) const { return values[static_cast<std::size_t>(i - 1)]; }
  float slope(int i) const { return slopes[static_cast<std::size_t>(i - 1)]; }
  // scale · 10^(log10 C(i) + offset · S(i))
  float at(int i, float offset) const { return scale * std::pow(10.0f, std::log10(value(i)) + offset * slope(i)); }
};

enum class EndShape { Flat, Falling, Rising };

EndShape shapeOf(float slope, float fallingThreshold) {
  if (slope < 0.0f && std::fabs(slope) >= fallingThreshold) return EndShape::Falling;
  if (slope >= kRisingThreshold) return EndShape::Rising;
  return EndShape::Flat;
}

// The first index from `from` (stepping by `step`, up to `last` inclusive) whose slope passes the
// test, else `last`.
template <class Test>
int firstIndex(std::span<const float> slopes, int from, int last, int step, Test passes) {
  for (int i = from; step > 0 ? i <= last : i >= last; i += step) {
    if (passes(slopes[static_cast<std::size_t>(i - 1)])) return i;
  }
  return last;
}

// The master-curve point whose slope the end has, searched from the steepest slope towards the
// flat end of the curve (the far end: step +1) or towards its start (the near end: step -1).
MasterCurveWalk walkFrom(EndShape shape, float slope, float endValue, int step) {
  const MasterCurveSlopes& tables = masterCurveSlopes();
  const bool falling = shape == EndShape::Falling;
  MasterCurveWalk walk;
  walk.values = falling ? FallingMasterCurve() : RisingMasterCurve();
  walk.slopes = falling ? std::span<const float>(tables.falling) : std::span<const float>(tables.rising);
  const int from = falling ? kSteepestFalling : kSteepestRising;
  const int last = step > 0 ? static_cast<int>(walk.slopes.size()) : 1;
  walk.start = firstIndex(walk.slopes, from, last, step,
                          [falling, slope](float s) { return falling ? s > slope : s < slope; });
  walk.scale = endValue / walk.value(walk.start);
  return walk;
}

float endSlope(float inner, float outer, float dl) { return (std::log10(outer) - std::log10(inner)) / dl; }

// Appends K values along the master curve beyond the last value; where the curve's table ends,
// the rest repeat the value before them.
void extendFarEnd(std::vector<float>& rho, float dl, int K) {
  const std::size_t n = rho.size();
  const float endValue = rho.back();
  const float slope = n >= 2 ? endSlope(rho[n - 2], endValue, dl) : 0.0f;
  rho.resize(n + static_cast<std::size_t>(K), endValue);
  const EndShape shape = shapeOf(slope, kFarFallingThreshold);
  if (shape == EndShape::Flat) return;
  const MasterCurveWalk walk = walkFrom(shape, slope, endValue, 1);
  const int last = static_cast<int>(walk.slopes.size());
  int index = walk.start;
  float covered = 0.0f;  // a: the table steps taken, in log10 of spacing
  for (std::size_t k = 1; k <= static_cast<std::size_t>(K); ++k) {
    const float t = static_cast<float>(k) * dl;
    while (covered < t) {
      if (index == last) {
        std::fill(rho.begin() + static_cast<std::ptrdiff_t>(n + k - 1), rho.end(), rho[n + k - 2]);
        return;
      }
      ++index;
      covered += kMasterCurveStep;
    }
    rho[n + k - 1] = walk.at(index, t + kMasterCurveStep - covered);
  }
}

// Most values the near end adds: at 6 or 10 points per decade each takes at least one of the fewer
// than 23 table steps before the steepest slope.
constexpr int kMostPrepended = kSteepestFalling;

// Makes room for count values in front of the first one.
template <class T>
void openFront(std::vector<T>& values, std::size_t count) {
  const std::size_t n = values.size();
  values.resize(n + count);
  std::move_backward(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n), values.end());
}

// Inserts values along the master curve before the first value, as many as the table allows.
int extendNearEnd(std::vector<float>& rho, float dl) {
  const float slope = rho.size() >= 2 ? endSlope(rho[0], rho[1], dl) : 0.0f;
  const EndShape shape = shapeOf(slope, kFallingThreshold);
  if (shape == EndShape::Flat) return 0;
  const MasterCurveWalk walk = walkFrom(shape, slope, rho.front(), -1);
  std::array<float, kMostPrepended> before{};  // u(1), u(2), ...: nearest the curve first
  int steps = 0;                                // j: table steps back from i0
  float covered = 0.0f;                         // a
  int prepended = 0;
  for (int k = 1;; ++k) {
    const float t = static_cast<float>(k) * dl;
    bool tableEnds = false;
    while (covered < t && !tableEnds) {
      ++steps;
      covered += kMasterCurveStep;
      tableEnds = steps == walk.start;
    }
    if (tableEnds || prepended == kMostPrepended) break;
    before[static_cast<std::size_t>(prepended++)] = walk.at(walk.start - steps, covered - t);
  }
  // The smallest spacing comes first.
  openFront(rho, static_cast<std::size_t>(prepended));
  std::reverse_copy(before.begin(), before.begin() + prepended, rho.begin());
  return prepended;
}

}  // namespace

std::span<const float> RisingMasterCurve() { return kRising; }
std::span<const float> FallingMasterCurve() { return kFalling; }

const MasterCurveSlopes& masterCurveSlopes() {
  static const MasterCurveSlopes tables{slopesOf(kRising), slopesOf(kFalling)};
  return tables;
}

int farEndPoints(int pointsPerDecade) { return std::abs(pointsPerDecade) == 10 ? 12 : 8; }

void ExtrapolateCurve(std::vector<float>& rho, float r, int K, int& prepended) {
  const float dl = std::log10(r);
  extendFarEnd(rho, dl, K);
  prepended = extendNearEnd(rho, dl);
}

void ExtendCurve(int ppd, std::vector<float>& s, std::vector<float>& rho, int& prepended) {
  const int perDecade = std::abs(ppd);
  const int K = farEndPoints(perDecade);
  const float r = std::pow(10.0f, 1.0f / static_cast<float>(perDecade));
  ExtrapolateCurve(rho, r, K, prepended);
  const std::size_t n = s.size();
  s.resize(n + static_cast<std::size_t>(K));
  for (std::size_t k = n; k < s.size(); ++k) s[k] = s[k - 1] * r;
  const auto front = static_cast<std::size_t>(prepended);
  openFront(s, front);
  for (std::size_t i = front; i-- > 0;) s[i] = s[i + 1] / r;
}

}  // namespace orva
