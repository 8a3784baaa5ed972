/*
 * Treats each mode at a frequency as a vector whose length is the square root of its apparent
 * resistivity and whose angle is its phase, then averages the two vectors and turns the mean back
 * into resistivity and phase. The folds shift a whole curve by one constant chosen from its mean.
 * Folding has to come first, because the invariant takes the phases as they stand.
 */
#include "formats/mt/mt_invariant.h"

#include "base/no_value.h"

#include <cmath>
#include <optional>

namespace orva {
namespace {

constexpr float kMtDegreesToRadians = 0.0175f;
constexpr float kMtRadiansToDegrees = 57.296f;

// The negated comparison makes NaN and infinities count as missing too, as well as 1e20 of either
// sign.
bool isMissingMtValue(float value) { return !(std::fabs(value) < kMissingValue); }

}  // namespace

void MtInvariant(std::span<const float> rxy, std::span<const float> ryx, std::span<const float> erxy,
                 std::span<const float> eryx, std::span<const float> pxy, std::span<const float> pyx,
                 std::span<const float> epxy, std::span<const float> epyx, std::span<float> rinv,
                 std::span<float> erinv, std::span<float> pinv, std::span<float> epinv, int n) {
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The mean errors are set before the missing test, so a point without an invariant still gets
    // them.
    erinv[i] = (erxy[i] + eryx[i]) * 0.5f;
    epinv[i] = (epxy[i] + epyx[i]) * 0.5f;
    if (isMissingMtValue(rxy[i]) || isMissingMtValue(ryx[i]) || isMissingMtValue(pxy[i]) ||
        isMissingMtValue(pyx[i])) {
      rinv[i] = kMissingValue;
      pinv[i] = kMissingValue;
      continue;
    }
    const float axy = kMtDegreesToRadians * pxy[i];
    const float ayx = kMtDegreesToRadians * pyx[i];
    // Squared length of the mean vector: with 100 and 400 ohm-m at equal phases, (500 + 2 * 200) *
    // 0.25 = 225, the square of the mean of 10 and 20.
    rinv[i] = (rxy[i] + ryx[i] + 2.0f * std::sqrt(rxy[i] * ryx[i]) * std::cos(kMtDegreesToRadians * (pxy[i] - pyx[i]))) * 0.25f;
    const float sxy = std::sqrt(rxy[i]);
    const float syx = std::sqrt(ryx[i]);
    // The sum is not halved, since atan2 depends only on direction; it also keeps the quadrant.
    pinv[i] = kMtRadiansToDegrees *
              std::atan2(sxy * std::sin(axy) + syx * std::sin(ayx), sxy * std::cos(axy) + syx * std::cos(ayx));
  }
}

namespace {

// The mean of the curve's values that are not missing; nullopt when none is.
std::optional<double> meanPhase(std::span<const float> phases, int n) {
  double sum = 0.0;
  int counted = 0;
  for (int k = 0; k < n; ++k) {
    const float value = phases[static_cast<std::size_t>(k)];
    if (isMissingMtValue(value)) continue;
    sum += static_cast<double>(value);
    ++counted;
  }
  if (counted == 0) return std::nullopt;
  return sum / counted;
}

void addToPhases(std::span<float> phases, int n, float degrees) {
  for (int k = 0; k < n; ++k) {
    float& value = phases[static_cast<std::size_t>(k)];
    if (!isMissingMtValue(value)) value += degrees;
  }
}

}  // namespace

bool foldNegativePhases(std::span<float> phases, int n) {
  const std::optional<double> mean = meanPhase(phases, n);
  if (!mean || !(*mean < 0.0)) return false;
  addToPhases(phases, n, 180.0f);
  return true;
}

float foldPhasesByQuadrant(std::span<float> phases, int n) {
  const std::optional<double> mean = meanPhase(phases, n);
  if (!mean || !(*mean < 0.0)) return 0.0f;
  // A mean of -120 becomes 60 and one of exactly -90 becomes 0; single values may still lie
  // outside the quadrant.
  const float turn = *mean < -90.0 ? 180.0f : 90.0f;
  addToPhases(phases, n, turn);
  return turn;
}

}  // namespace orva
