/*
 * Builds the two tables that operator() reads and hands out the one shared instance.
 */
#include "forward/half_one_minus_exp.h"

#include <cmath>
#include <numbers>

namespace orva {

HalfOneMinusExp::HalfOneMinusExp() {
  for (int m = -kStepsPerOctave; m <= kStepsPerOctave; ++m) {
    const auto k = static_cast<std::size_t>(m + kStepsPerOctave);
    halfPower_[k] = std::exp2(m / static_cast<double>(kStepsPerOctave)) / 2.0;
    // expm1 keeps the digits that 1 - 2^(m/N) would lose near m = 0.
    halfOneMinusPower_[k] = -std::expm1(m * std::numbers::ln2 / kStepsPerOctave) / 2.0;
  }
}

const HalfOneMinusExp& halfOneMinusExp() {
  static const HalfOneMinusExp instance;
  return instance;
}

}  // namespace orva
