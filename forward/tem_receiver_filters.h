#pragma once
// The receiver of one instrument family (the importers set the record's switch, `AuxFlag9`, for
// it): its coil's impulse response and the impulse response of its front-end filter, each sampled
// so that `ConvolveWaveform` applies it to a splined response (times in milliseconds).

#include <array>
#include <span>

namespace orva {

inline constexpr int kReceiverCoilSamples = 40;
inline constexpr int kFrontEndFilterSamples = 16;

// c exp(-alpha tau) sin(omega tau), c = 1/sqrt(0.1351), at tau = m dt (m = 1, 2, ...): the small
// coil (area below 50 m^2: dt 5e-8 s, omega 1617261.9, alpha 4092000) or the large one (dt 1.2e-6 s,
// omega 67263.39, alpha 170190). Sampling ends after the first m > 10 whose value is below 0.001,
// that sample included, or after 40.
struct ReceiverCoilResponse {
  std::array<float, kReceiverCoilSamples> times{};   // ms
  std::array<float, kReceiverCoilSamples> values{};
  int n = 0;
};
ReceiverCoilResponse receiverCoilResponse(double area);

// The front-end filter's impulse response at 0.00025, 0.0005, ... 0.004 ms.
std::span<const float, kFrontEndFilterSamples> frontEndFilterTimes();
std::span<const float, kFrontEndFilterSamples> frontEndFilterValues();

// The front-end filter's onset (ms): 0.004 when the sweep's first gate is before 0.02 ms, else
// 0.02, plus the sweep's time shift; never negative.
double frontEndDelay(double firstGateMs, double timeShiftMs);

}  // namespace orva
