#pragma once
// The response to a measured system response (the transmitter's waveform as the receiver sees it) at
// one time: the splined step (turn-off) response convolved with the sampled waveform, from time 0.
//
// A loop's step response is largest at the earliest times and changes over a fraction of a
// microsecond there, while a system response may be sampled a microsecond apart: the integral is
// taken on every piece of the spline and every segment of the waveform together, each stretch by
// three-point Gauss-Legendre, which is exact for a linear waveform times a cubic piece. Below a
// time the caller gives the step response is held at its value there: the land TEM solver gives
// the time by which the step response has reached its early-time limit (for a coincident loop,
// whose step response grows as 1/t toward 0, where it is cut).

#include <span>

#include "util/cubic_spline.h"

namespace orva {

// V(t) = integral over the waveform of A(tau) S(t - tau) dtau, with S the caller's spline (times in
// its unit), 0 before time 0 and beyond the last knot, and S(hold) from 0 to `hold` (which is taken
// between the first and last knots). The waveform: amplitudes A(1..n) at times T(1..n), ascending
// (equal times a step), T(1) >= 0, rising linearly from 0 at time 0 to A(1) at T(1) (no rise when
// T(1) = 0), linear between samples, over after T(n). 0 for t <= 0, n < 1 or a spline of fewer
// than 2 knots. Not divided by the waveform's area. Reentrant; allocates nothing.
double convolveStepResponse(double t, std::span<const float> A, std::span<const float> T, int n,
                            const SplineStore& response, double hold);

}  // namespace orva
