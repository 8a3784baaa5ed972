#pragma once
// The runon sum: the tails of earlier current pulses of a repeated transmitter waveform added to a
// response value, read from the caller's spline of the single-pulse response (0 outside its
// knots) at the times tau of the earlier transitions, with alternating signs:
//
//   kind 1 square wave (reversing polarity): 2N terms, tau = t + on, t + 2 on, ..., signs -, +, ...
//   kind 2 on/off (single polarity): N terms from t + off (stepon) or t + on, signs -, +, ...; after
//          a term whose new sign is + the step is on (stepon) or off, else off (stepon) or on
//   kind 3 reversing on/off: two series of N terms with the step P = on + off: from t + on with the
//          sign + (stepon) or -, and from t + P with the sign -; the sign alternates
//
// A tau of 0 or less adds nothing but counts as a term; a tau beyond tlimit ends its series. N <= 0
// or another kind adds nothing.

#include "util/cubic_spline.h"

namespace orva {

void WaveformIntegral(float t, float& value, float tlimit, int kind, int cycles, float on, float off, bool stepon,
                      const SplineStore& response);

}  // namespace orva
