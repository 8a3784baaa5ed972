#include "forward/tem_waveform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

// A spline through samples of a + c x on 0..100 (a natural spline reproduces a straight line).
SplineStore straightLine(float a, float c) {
  SplineStore spline;
  spline.n = 11;
  for (int k = 0; k < spline.n; ++k) {
    spline.X[static_cast<std::size_t>(k)] = 10.0f * static_cast<float>(k);
    spline.Y[static_cast<std::size_t>(k)] = a + c * spline.X[static_cast<std::size_t>(k)];
  }
  std::array<float, 11> rhs{}, widths{};
  SplineSetup(spline, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);
  return spline;
}

TEST(WaveformArea, IsTheAreaUnderThePiecewiseLinearWaveform) {
  // Rises from 0 at time 0 to A(1) at T(1), then linear between samples.
  const std::vector<float> amplitudes = {1.0f, 1.0f, 0.5f, 0.0f};
  const std::vector<float> times = {0.5f, 2.0f, 3.0f, 4.0f};
  EXPECT_FLOAT_EQ(WaveformArea(amplitudes, times, 4), 0.25f + 1.5f + 0.75f + 0.25f);
  EXPECT_FLOAT_EQ(WaveformArea(amplitudes, times, 1), 0.25f) << "one sample: A(1) T(1) / 2";
  EXPECT_FLOAT_EQ(WaveformArea(amplitudes, times, 0), 1.0f) << "no waveform: 1";
}

TEST(ConvolveWaveform, IsExactForAConstantResponse) {
  // With S = 3 the trapezoidal rule on a piecewise linear waveform is exact: C(t) = 3 times the
  // waveform's area from tau = 0 up to t - t0.
  const SplineStore response = straightLine(3.0f, 0.0f);
  const std::vector<float> amplitudes = {2.0f, 2.0f, 1.0f};
  const std::vector<float> times = {1.0f, 3.0f, 5.0f};
  int hint = 1;
  const float t0 = 10.0f;
  // The whole waveform lies before t - t0.
  EXPECT_FLOAT_EQ(ConvolveWaveform(20.0f, amplitudes, times, 3, t0, response, hint), 3.0f * WaveformArea(amplitudes, times, 3));
  // t - t0 = 4 cuts the last segment at amplitude 1.5: area 1 + 4 + (2 + 1.5)/2.
  EXPECT_FLOAT_EQ(ConvolveWaveform(14.0f, amplitudes, times, 3, t0, response, hint), 3.0f * (1.0f + 4.0f + 1.75f));
  // t - t0 = 0.5 lies on the rise: (1/2) A(1) S(t0) (t - t0)^2 / T(1).
  EXPECT_FLOAT_EQ(ConvolveWaveform(10.5f, amplitudes, times, 3, t0, response, hint), 0.5f * 2.0f * 3.0f * 0.25f);
  EXPECT_EQ(ConvolveWaveform(10.0f, amplitudes, times, 3, t0, response, hint), 0.0f) << "t = t0";
  EXPECT_EQ(ConvolveWaveform(9.0f, amplitudes, times, 3, t0, response, hint), 0.0f) << "t < t0";
}

TEST(ConvolveWaveform, TakesAWaveformSampledFromTimeZeroWithoutARise) {
  // A current of 1 from time 0 to 2, falling to 0 at 4: area 3; with S = 3 the convolution is 3 times
  // the area from tau = 0 up to t - t0, and 0 at t = t0 (no rise to divide by).
  const SplineStore response = straightLine(3.0f, 0.0f);
  const std::vector<float> amplitudes = {1.0f, 1.0f, 0.0f};
  const std::vector<float> times = {0.0f, 2.0f, 4.0f};
  int hint = 1;
  const float t0 = 10.0f;
  EXPECT_FLOAT_EQ(WaveformArea(amplitudes, times, 3), 3.0f);
  EXPECT_FLOAT_EQ(ConvolveWaveform(20.0f, amplitudes, times, 3, t0, response, hint), 9.0f);
  EXPECT_FLOAT_EQ(ConvolveWaveform(11.0f, amplitudes, times, 3, t0, response, hint), 3.0f);
  EXPECT_EQ(ConvolveWaveform(10.0f, amplitudes, times, 3, t0, response, hint), 0.0f) << "t = t0";
}

TEST(ConvolveWaveform, IsExactForAStraightResponseUnderAFlatWaveform) {
  // A constant current switched on almost at once: the product of the flat waveform and a straight
  // response is linear, which the rule integrates exactly; the rise of 1e-4 adds its triangle.
  const SplineStore response = straightLine(1.0f, 0.5f);
  const std::vector<float> amplitudes = {1.0f, 1.0f, 1.0f};
  const std::vector<float> times = {1e-4f, 2.0f, 4.0f};
  int hint = 1;
  constexpr double kT = 30.0;
  // integral_0^4 S(30 - tau) dtau = integral_26^30 (1 + x/2) dx = 4 + (900 - 676)/4.
  const double exact = 4.0 + (900.0 - 676.0) / 4.0;
  EXPECT_NEAR(ConvolveWaveform(static_cast<float>(kT), amplitudes, times, 3, 0.0f, response, hint), exact, 1e-3);
}

TEST(RampIntegral, IsTheExactMeanOfAStraightResponse) {
  const SplineStore response = straightLine(2.0f, 0.25f);
  // Mean of 2 + x/4 over [t, t + r] is 2 + (t + r/2)/4, whatever the steps.
  for (auto [t, r] : {std::pair{10.0f, 5.0f}, std::pair{1.0f, 50.0f}, std::pair{40.0f, 0.5f}}) {
    SCOPED_TRACE(std::to_string(t) + " + " + std::to_string(r));
    const float exact = 2.0f + (t + r / 2) / 4;
    EXPECT_NEAR(RampIntegral(t, r, response), exact, 2e-6f * exact);
    EXPECT_NEAR(RampIntegralLinear(t, r, response), exact, 2e-6f * exact);
  }
  // A ramp of 2e-4 of the time is still its mean (the geometric steps had given the point value).
  EXPECT_FLOAT_EQ(RampIntegral(50.0f, 0.01f, response), 2.0f + 50.005f / 4);
  EXPECT_EQ(RampIntegral(50.0f, 0.0f, response), SplineValue(response, 50.0f));
  EXPECT_EQ(RampIntegralLinear(50.0f, 0.0f, response), SplineValue(response, 50.0f));
}

TEST(RampIntegral, IsTheMeanOfACurvedSplineOverSeveralPieces) {
  // A decay t^-2.5 splined on knots a factor e^0.2 apart, as the land TEM solver splines its step
  // response; ramps across one piece, many, and past the last knot (where the spline is 0). The
  // mean by the midpoint rule on 200000 steps of the spline's own values is the truth; 20
  // geometric trapezoids of a ramp as long as the time had left 1e-3.
  SplineStore decay;
  decay.n = 40;
  for (int k = 0; k < decay.n; ++k) {
    const double x = 1e-3 * std::exp(0.2 * k);
    decay.X[static_cast<std::size_t>(k)] = static_cast<float>(x);
    decay.Y[static_cast<std::size_t>(k)] = static_cast<float>(std::pow(x, -2.5));
  }
  std::array<float, 40> rhs{}, widths{};
  SplineSetup(decay, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);
  for (auto [t, r] : {std::pair{0.002f, 0.0001f}, std::pair{0.002f, 0.002f}, std::pair{0.003f, 0.1f}, std::pair{1.5f, 2.0f}}) {
    SCOPED_TRACE(std::to_string(t) + " + " + std::to_string(r));
    constexpr int kSteps = 200000;
    double sum = 0.0;
    const double start = t, width = r;
    for (int k = 0; k < kSteps; ++k) sum += double{SplineValue(decay, static_cast<float>(start + (k + 0.5) * width / kSteps))};
    const double mean = sum / kSteps;
    EXPECT_NEAR(RampIntegral(t, r, decay), mean, 2e-5 * mean);
  }
}

TEST(GateRampAverage, AveragesAStraightResponseOverGateAndRamp) {
  // Gate [t - w/2, t + w/2], ramp windows [x - r, x]: the mean of 1 + x is 1 + t - r/2.
  const SplineStore response = straightLine(1.0f, 1.0f);
  for (bool linear : {true, false}) {
    SCOPED_TRACE(linear);
    EXPECT_NEAR(GateRampAverage(20.0f, 2.0f, 4.0f, 0.0f, linear, response), 1.0f + 20.0f - 1.0f, 1e-4f);
  }
}

TEST(HalfCycleSum, AddsTheEarlierTransitionsOfTheSquareWave) {
  // S(x) = x reveals every time the sum reads: at 1000 Hz, turn-on terms at t + 0.222, 0.722,
  // 1.222, 1.722 ms (signs -, +, -, +) and turn-off terms at t + 0.5, 1.0, 1.5 ms (-, +, -).
  const SplineStore response = straightLine(0.0f, 1.0f);
  constexpr double kT = 1.0;
  float v = 10.0f;
  HalfCycleSum(static_cast<float>(kT), v, 100.0f, 1000.0f, 0.0f, response);
  const double on = -(kT + 0.222) + (kT + 0.722) - (kT + 1.222) + (kT + 1.722);
  const double off = -(kT + 0.5) + (kT + 1.0) - (kT + 1.5);
  EXPECT_NEAR(v, 10.0 + on + off, 1e-5);

  // A last time of 2.1 ms keeps only the terms at or before it.
  v = 0.0f;
  HalfCycleSum(static_cast<float>(kT), v, 2.1f, 1000.0f, 0.0f, response);
  EXPECT_NEAR(v, -(kT + 0.222) + (kT + 0.722) - (kT + 0.5) + (kT + 1.0), 1e-5);

  v = 5.0f;
  HalfCycleSum(static_cast<float>(kT), v, 100.0f, 0.0f, 0.0f, response);
  EXPECT_EQ(v, 5.0f) << "no repetition frequency";
}

}  // namespace
}  // namespace orva
