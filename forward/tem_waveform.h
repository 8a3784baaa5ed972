#pragma once
// From a splined step (turn-off) response S to the response to a real transmitter at one time:
// the mean over a linear turn-off ramp, the earlier transitions of a bipolar square wave, and the
// convolution with a sampled waveform or filter impulse response. S is read only through the
// caller's spline (SplineValue, 0 outside its knots), so the caller builds the spline of the
// response it means first. Times are in the caller's unit (the land TEM solver: milliseconds),
// frequencies in hertz.
//
// A sampled waveform: amplitudes A(1..n) at times T(1..n), T ascending (equal times a step) and
// T(1) >= 0, rising linearly from 0 at time 0 to A(1) at T(1), linear between samples, over after
// T(n). A waveform whose first sample lies at time 0 has no such rise: it starts at A(1).

#include <span>

#include "util/cubic_spline.h"

namespace orva {

// The convolution C(t) = integral A(tau) S(t - tau) dtau, S known only from t0 on, by the
// trapezoidal rule on the waveform's samples:
// - t < t0: 0;
// - t - T(1) <= t0: the rising ramp alone, (1/2) A(1) S(t0) (t - t0)^2 / T(1) (0 for T(1) = 0,
//   where this leaves only t = t0);
// - otherwise (1/2) [T(1) e_1 + sum over the samples of l_i (e_(i-1) + e_i)], e_i = A(i) S(t - T(i)),
//   l_i the segment's length; the segment in which t - tau falls below t0 is cut there and closes
//   with S(t0) times the waveform interpolated at t - t0 (its interpolation hint is the caller's).
float ConvolveWaveform(float t, std::span<const float> A, std::span<const float> T, int n, float t0,
                       const SplineStore& response, int& hint);

// The waveform's area: (1/2) [A(1) T(1) + sum (T(i+1) - T(i)) (A(i) + A(i+1))]; 1 when n <= 0.
float WaveformArea(std::span<const float> A, std::span<const float> T, int n);

// The mean of S over [t, t + r] (t > 0): the spline's integral, exact (`SplineIntegral`), over r;
// S(t) for r <= 0. (The trapezoidal rule on 20 geometric steps of the spline had left 1.6e-3 of the
// mean at t = r = 0.1 ms, more on longer ramps.)
float RampIntegral(float t, float r, const SplineStore& response);

// The same mean on 20 equal steps; S(t) for r <= 0.
float RampIntegralLinear(float t, float r, const SplineStore& response);

// The gate average of the ramp average: the gate [t - w/2, t + w/2], cut at t0, integrated on 20
// steps (equal when `linear`, else geometric as in `RampIntegral`) of the mean of S over the ramp
// window [x - r, x] (cut at t0 likewise; S(x) itself at x <= t0), divided by the gate's width.
float GateRampAverage(float t, float r, float w, float t0, bool linear, const SplineStore& response);

// Adds to v the earlier transitions of a bipolar square wave of repetition frequency f (hertz,
// 50 % duty; quarter period Q = 250/f ms, half period H = 2Q) seen at gate time t (ms): four
// turn-on terms S(t + Q - 0.028 + kH) and three turn-off terms S(t + (k + 1) H), k = 0, 1, ...,
// signs -, +, -, ... in each series, each only while its time is at most t_end (and counted only
// when positive). Nothing for f <= 0. t_last (the sweep's last gate) is not used by these tables.
void HalfCycleSum(float t, float& v, float tEnd, float f, float tLast, const SplineStore& response);

// How far back, in seconds, `HalfCycleSum` reaches for the repetition frequency f > 0: the largest
// of (2 HalfCycleOff - 2) and (2 HalfCycleOn - 1) quarter periods (1.75/f with these tables).
double halfCycleSpan(double f);

}  // namespace orva
