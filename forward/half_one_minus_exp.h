#pragma once
// (1 - e^x) / 2 for |x| <= 21, inline and without the cancellation of 1 - e^x near x = 0: the one
// transcendental of the DC layer recursion (forward/dc_layer_stack.h), where a call into the
// mathematical library per layer and wavenumber was most of the cost.
//
// x = m ln2 / N + r, m the integer nearest to x N / ln2 (N = 128 steps per octave), |r| <= ln2 / 2N;
// e^x = 2^(m/N) (1 + q) with q = e^r - 1 by its Taylor series to r^5 (the rest is below 1e-17 of
// q). For |m| <= N a table holds (1 - 2^(m/N)) / 2 to the last bit, and
// (1 - e^x) / 2 = (1 - 2^(m/N)) / 2 - 2^(m/N) q / 2 keeps every digit; beyond, e^x <= 1/2 or
// e^x >= 2 and 1/2 - e^x / 2 cancels at most one bit. Good to a few units of the last place.

#include <array>
#include <bit>
#include <cstdint>

namespace orva {

class HalfOneMinusExp {
 public:
  // Fills the tables.
  HalfOneMinusExp();

  // (1 - e^x) / 2; x must lie in [-21, 21].
  double operator()(double x) const {
    const double rounded = (x * kStepsPerLn2 + kRoundingShift) - kRoundingShift;
    const int m = static_cast<int>(rounded);
    const double r = (x - rounded * kStepHigh) - rounded * kStepLow;
    const double r2 = r * r;
    const double q = (r + r2 * (0.5 + r * kTaylor3)) + (r2 * r2) * (kTaylor4 + r * kTaylor5);
    if (m >= -kStepsPerOctave && m <= kStepsPerOctave) {
      const auto k = static_cast<std::size_t>(m + kStepsPerOctave);
      return halfOneMinusPower_[k] - halfPower_[k] * q;
    }
    // 2^(m/N) = 2^octave 2^(j/N), octave = floor(m / N) (an arithmetic shift), j = m - N octave.
    const int octave = m >> kOctaveShift;
    const int j = m & (kStepsPerOctave - 1);
    const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(octave + kExponentBias) << kMantissaBits);
    const double halfPower = scale * halfPower_[static_cast<std::size_t>(j + kStepsPerOctave)];
    return 0.5 - (halfPower + halfPower * q);
  }

 private:
  static constexpr int kOctaveShift = 7;
  static constexpr int kStepsPerOctave = 1 << kOctaveShift;  // N
  static constexpr double kStepsPerLn2 = kStepsPerOctave / 0.69314718055994530942;
  // ln2 / N in two parts: the high part ends in 21 zero bits, so m times it is exact.
  static constexpr double kStepHigh = 0x1.62e42feep-1 / kStepsPerOctave;
  static constexpr double kStepLow = 0x1.a39ef35793c76p-33 / kStepsPerOctave;
  // Adding and subtracting 1.5 2^52 rounds a double of magnitude below 2^51 to an integer.
  static constexpr double kRoundingShift = 0x1.8p52;
  static constexpr double kTaylor3 = 1.0 / 6.0;
  static constexpr double kTaylor4 = kTaylor3 / 4.0;
  static constexpr double kTaylor5 = kTaylor4 / 5.0;
  static constexpr int kExponentBias = 1023;
  static constexpr int kMantissaBits = 52;

  std::array<double, 2 * kStepsPerOctave + 1> halfPower_;          // 2^(m/N) / 2, m = -N..N
  std::array<double, 2 * kStepsPerOctave + 1> halfOneMinusPower_;  // (1 - 2^(m/N)) / 2
};

// The one instance: made on first use, never changed after.
const HalfOneMinusExp& halfOneMinusExp();

}  // namespace orva
