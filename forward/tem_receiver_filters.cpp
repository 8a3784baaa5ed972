/*
 * Samples a receiver coil's impulse response as a damped sine, hands out a fixed table for the
 * front-end filter and works out that filter's onset. The functions share only constants, so they
 * can be called in any order.
 */
#include "forward/tem_receiver_filters.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

struct CoilConstants {
  double step;   // s
  double omega;  // 1/s
  double alpha;  // 1/s
};
constexpr CoilConstants kSmallCoil{5e-8, 1617261.9, 4092000.0};
constexpr CoilConstants kLargeCoil{1.2e-6, 67263.39, 170190.0};
constexpr double kSmallCoilArea = 50.0;  // m^2
constexpr double kCoilScale = 2.7206478;  // 1/sqrt(0.1351)
constexpr int kFewestCoilSamples = 10;
constexpr double kCoilTail = 0.001;

constexpr std::array<float, kFrontEndFilterSamples> kFilterTimes = {
    0.00025f, 0.0005f, 0.00075f, 0.001f, 0.00125f, 0.0015f, 0.00175f, 0.002f,
    0.00225f, 0.0025f, 0.00275f, 0.003f, 0.00325f, 0.0035f, 0.00375f, 0.004f};
constexpr std::array<float, kFrontEndFilterSamples> kFilterValues = {
    0.048f, 1.04f, 3.597f, 4.97f, 4.716f, 3.641f, 2.515f, 1.627f,
    1.036f, 0.575f, 0.307f, 0.146f, 0.128f, 0.078f, 0.048f, 0.13f};

constexpr double kEarlyFirstGateMs = 0.02;
constexpr double kEarlyDelayMs = 0.004;
constexpr double kLateDelayMs = 0.02;

}  // namespace

ReceiverCoilResponse receiverCoilResponse(double area) {
  const CoilConstants& coil = area < kSmallCoilArea ? kSmallCoil : kLargeCoil;
  ReceiverCoilResponse out;
  for (int m = 1; m <= kReceiverCoilSamples; ++m) {
    const double tau = m * coil.step;
    // The sine is computed in seconds, while the stored times are in milliseconds: the small
    // coil's first sample has tau = 5e-8 s, is stored at 0.00005 ms and has a value near 0.179.
    const double value = kCoilScale * std::exp(-coil.alpha * tau) * std::sin(coil.omega * tau);
    out.times[static_cast<std::size_t>(m - 1)] = static_cast<float>(1000.0 * tau);
    out.values[static_cast<std::size_t>(m - 1)] = static_cast<float>(value);
    out.n = m;
    // The test is on the signed value, so a swing below zero would end the sampling too. The small
    // coil stops at m = 34 (about 0.00099), the large one at m = 35.
    if (m > kFewestCoilSamples && value < kCoilTail) break;
  }
  return out;
}

std::span<const float, kFrontEndFilterSamples> frontEndFilterTimes() { return kFilterTimes; }
std::span<const float, kFrontEndFilterSamples> frontEndFilterValues() { return kFilterValues; }

double frontEndDelay(double firstGateMs, double timeShiftMs) {
  // A first gate at exactly 0.02 ms takes the late delay. A gate at 0.01 ms with a shift of -0.005
  // ms would give -0.001, which is raised to 0.
  return std::max(0.0, (firstGateMs < kEarlyFirstGateMs ? kEarlyDelayMs : kLateDelayMs) + timeShiftMs);
}

}  // namespace orva
