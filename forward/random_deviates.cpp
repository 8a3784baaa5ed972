/*
 * Draws uniform deviates from three linear congruential generators, two supplying the values and
 * the third picking a slot of a shuffle table, and turns pairs of them into normal deviates by the
 * polar method. Everything that persists between calls sits in the caller's RandomState, which
 * both functions share, so mixing their calls advances one sequence. A negative seed restarts it.
 */
#include "forward/random_deviates.h"

#include <cmath>
#include <cstdint>

namespace orva {
namespace {

constexpr std::int64_t kModulus1 = 259200, kMultiplier1 = 7141, kIncrement1 = 54773;
constexpr std::int64_t kModulus2 = 134456, kMultiplier2 = 8121, kIncrement2 = 28411;
constexpr std::int64_t kModulus3 = 243000, kMultiplier3 = 4561, kIncrement3 = 51349;
constexpr float kReciprocal1 = 3.8580247e-6f;  // 1 / 259200
constexpr float kReciprocal2 = 7.4373775e-6f;  // 1 / 134456
constexpr int kTableSize = 97;

// The non-negative remainder, so that any seed gives states within their moduli.
int remainder(std::int64_t value, std::int64_t modulus) {
  const std::int64_t r = value % modulus;
  return static_cast<int>(r < 0 ? r + modulus : r);
}

int next1(int s) { return remainder(kMultiplier1 * s + kIncrement1, kModulus1); }
int next2(int s) { return remainder(kMultiplier2 * s + kIncrement2, kModulus2); }
int next3(int s) { return remainder(kMultiplier3 * s + kIncrement3, kModulus3); }

// The second state fills in the digits between the steps of 1/259200 that the first alone could
// give.
float tableValue(int s1, int s2) {
  return (static_cast<float>(s1) + static_cast<float>(s2) * kReciprocal2) * kReciprocal1;
}

void initialise(int& seed, RandomState& state) {
  // The seed is widened before the subtraction, so that even the most negative int does not
  // overflow.
  state.S1 = next1(remainder(kIncrement1 - static_cast<std::int64_t>(seed), kModulus1));
  state.S2 = static_cast<int>(state.S1 % kModulus2);
  state.S1 = next1(state.S1);
  state.S3 = static_cast<int>(state.S1 % kModulus3);
  for (float& slot : state.R) {
    state.S1 = next1(state.S1);
    state.S2 = next2(state.S2);
    slot = tableValue(state.S1, state.S2);
  }
  state.initialised = true;
  // A seed left negative would restart the sequence at the next call and repeat the same value.
  seed = 1;
}

}  // namespace

float UniformDev(int& seed, RandomState& state) {
  if (seed < 0 || !state.initialised) initialise(seed, state);
  state.S1 = next1(state.S1);
  state.S2 = next2(state.S2);
  state.S3 = next3(state.S3);
  // The slot 97 S3 / 243000 lies within the table, since S3 < 243000.
  const auto j = static_cast<std::size_t>(kTableSize * static_cast<std::int64_t>(state.S3) / kModulus3);
  const float value = state.R[j];
  // The slot just read is refilled, so each table value is handed out once.
  state.R[j] = tableValue(state.S1, state.S2);
  return value;
}

float GaussDev(int& seed, RandomState& state) {
  // A restart must not return the spare of the old sequence.
  if (seed < 0) state.sparePending = false;
  if (state.sparePending) {
    state.sparePending = false;
    return state.spare;
  }
  double a = 0.0, b = 0.0, r = 0.0;
  do {
    a = 2.0 * double{UniformDev(seed, state)} - 1.0;
    b = 2.0 * double{UniformDev(seed, state)} - 1.0;
    r = a * a + b * b;
  } while (r >= 1.0 || r == 0.0);  // inside the unit circle, and not its centre (ln 0)
  const double factor = std::sqrt(-2.0 * std::log(r) / r);
  // One accepted pair yields two deviates: b's is returned now, and a's at the next call without
  // drawing again.
  state.spare = static_cast<float>(a * factor);
  state.sparePending = true;
  return static_cast<float>(b * factor);
}

}  // namespace orva
