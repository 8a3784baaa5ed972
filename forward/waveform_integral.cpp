#include "forward/waveform_integral.h"

namespace orva {
namespace {

enum RunonKind { kSquareWave = 1, kOnOff = 2, kReversingOnOff = 3 };

// One series of terms: value += s S(tau) while tau <= tlimit, the sign turning after each term and
// tau advancing by step(s) (s the new sign).
template <class Step>
void addSeries(float& value, float tau, float sign, int terms, float tlimit, const SplineStore& response, Step step) {
  for (int k = 0; k < terms; ++k) {
    if (tau > tlimit) return;
    if (tau > 0.0f) value += sign * SplineValue(response, tau);
    sign = -sign;
    tau += step(sign);
  }
}

}  // namespace

void WaveformIntegral(float t, float& value, float tlimit, int kind, int cycles, float on, float off, bool stepon,
                      const SplineStore& response) {
  if (cycles <= 0) return;
  switch (kind) {
    case kSquareWave:
      addSeries(value, t + on, -1.0f, 2 * cycles, tlimit, response, [on](float) { return on; });
      break;
    case kOnOff:
      addSeries(value, stepon ? t + off : t + on, -1.0f, cycles, tlimit, response, [=](float sign) {
        return (sign > 0.0f) == stepon ? on : off;
      });
      break;
    case kReversingOnOff: {
      const float period = on + off;
      addSeries(value, t + on, stepon ? 1.0f : -1.0f, cycles, tlimit, response, [period](float) { return period; });
      addSeries(value, t + period, -1.0f, cycles, tlimit, response, [period](float) { return period; });
      break;
    }
    default:
      break;
  }
}

}  // namespace orva
