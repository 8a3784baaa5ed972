#pragma once
// From a frequency-domain kernel to a time-domain response on a logarithmic time grid of 15 points
// per decade, by the 250-point sine filter (forward/marine_filters.h) run as a lagged convolution:
// grid time t_m = tmin r^(m - 1) (r = 10^(1/15)) collects the frequencies w_j = 1055701.793604
// r^(-j) / tmin, j = m .. m + 249, so every kernel evaluation serves up to 250 grid times and a
// grid of n times costs n + 249 evaluations (one more at zero frequency for the step-off form).
//
//   f(t) = -(2/pi) integral_0^inf Im F'(w) sin(w t) dw,
//
// the causal response whose spectrum is F' (time factor e^(iwt)): the kernel itself (impulse
// response), F / (iw) (step-on) or (F(0) - F) / (iw) (step-off).

#include <complex>
#include <span>

#include "base/function_ref.h"

namespace orva {

// K(w): the kernel at the angular frequency w (rad/s); K(0) must be valid.
using FrequencyKernel = FunctionRef<std::complex<double>(double omega)>;

// Waveform codes: 0 impulse (any code from 2 up too), 1 step-on, -1 step-off, -2 step-off without
// the zero-frequency term (any code below -1), i.e. the step-on response with its sign turned.
inline constexpr int kImpulseCode = 0;
inline constexpr int kStepOnCode = 1;
inline constexpr int kStepOffCode = -1;
inline constexpr int kStepOffWithoutDcCode = -2;

// Fills times(1..n) with the grid from tmin (> 0, s) and values(1..n) with the response there; n
// is held to the spans' sizes, n <= 0 does nothing.
void FreqToTime(double tmin, int n, std::span<double> times, std::span<double> values, int code, FrequencyKernel K);

// The same for a kernel that may be called on several threads at once: its values are had on all
// cores, then summed in FreqToTime's order, so that the response is FreqToTime's bit for bit.
// False, with the values 0, when the memory for the kernel values cannot be had.
bool FreqToTimeOnAllCores(double tmin, int n, std::span<double> times, std::span<double> values, int code,
                          FrequencyKernel K);

}  // namespace orva
