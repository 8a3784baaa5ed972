#include "forward/waveform_integral.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orva {
namespace {

// S(x) = x on [0, 100]: a spline through collinear knots is that line, so every term reads its time.
SplineStore lineSpline() {
  SplineStore s;
  s.n = 5;
  for (int k = 0; k < 5; ++k) s.X[static_cast<std::size_t>(k)] = s.Y[static_cast<std::size_t>(k)] = 25.0f * k;
  std::array<float, 5> rhs{}, widths{};
  SplineSetup(s, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);
  return s;
}

TEST(WaveformIntegral, AddsTheEarlierTransitionsWithAlternatingSigns) {
  const SplineStore line = lineSpline();
  struct Row {
    std::string name;
    int kind, cycles;
    bool stepon;
    float expected;  // value after the sum, from 1 at t = 10 (on 3, off 2, limit 50)
  };
  const Row rows[] = {
      // 2N terms from t + on by on: -13 + 16 - 19 + 22.
      {"square wave", 1, 2, false, 1 - 13 + 16 - 19 + 22},
      // from t + on, then + off after a term leaving the sign +, + on after one leaving it -.
      {"on/off", 2, 3, false, 1 - 13 + 15 - 18},
      // stepon: from t + off, then + on after a +, + off after a -.
      {"on/off step on", 2, 3, true, 1 - 12 + 15 - 17},
      // two series by P = 5: from t + on with -, and from t + P with -.
      {"reversing on/off", 3, 1, false, 1 - 13 - 15},
      {"reversing on/off step on", 3, 2, true, 1 + 13 - 18 - 15 + 20},
      {"no cycles", 3, 0, false, 1},
      {"another kind", 4, 2, false, 1},
  };
  for (const Row& row : rows) {
    float value = 1.0f;
    WaveformIntegral(10.0f, value, 50.0f, row.kind, row.cycles, 3.0f, 2.0f, row.stepon, line);
    EXPECT_FLOAT_EQ(value, row.expected) << row.name;
  }
}

TEST(WaveformIntegral, ATransitionBeyondTheLimitEndsItsSeriesOneAtZeroOrBeforeCountsWithoutAdding) {
  const SplineStore line = lineSpline();
  float value = 0.0f;
  // tau = 14, 18, 22, 26: the third is beyond 20.
  WaveformIntegral(10.0f, value, 20.0f, 1, 2, 4.0f, 0.0f, false, line);
  EXPECT_FLOAT_EQ(value, -14.0f + 18.0f);
  // From t = -7: tau = -4 (counts, adds nothing), -1, 2, 5.
  value = 0.0f;
  WaveformIntegral(-7.0f, value, 50.0f, 1, 2, 3.0f, 0.0f, false, line);
  EXPECT_FLOAT_EQ(value, -2.0f + 5.0f);
}

}  // namespace
}  // namespace orva
