#pragma once
// The step (turn-off) response of a layered earth for one equivalent source of the land TEM solver,
// on a logarithmic time grid between two given times.
//
// The source is one length r: the coincident loop's radius, or the equivalent distance of a loop
// side or wire (forward/wire_factors.h). In the dimensionless time t' = t / tau,
// tau = mu0 r^2 / (2 rho_1) = 2 pi 1e-7 r^2 / rho_1, the response is
// - for every source but the coincident loop:
//     V = (rho_1 / 3) [S(1/sqrt(2 t')) + (2/pi) integral_0^inf HankelLoopTEM(b) cos(b t') db],
//   S the half-space step (`HalfSpaceStep`): that is r^3/3 times -dBz/dt (T/s per ampere) at the
//   centre of a circular loop of radius r;
// - for the coincident loop ("Coincident Loop TEM "):
//     V = CoincidentHalfSpace(t'/2) / t + rho_1 1e7 / (pi^1.5 r^2) integral CoincidentKernel(b) cos(b t') db.
// The layered-minus-half-space kernel (each value a Hankel transform, tolerance 2e-5, raised up to a
// hundredfold for frequencies below those that the last time of the series reads; a kernel value
// depends on its frequency and that last time only, so a time's value does not depend on the times
// before it; every frequency down to 0 is read where the walk goes) is evaluated
// at the cosine filter's abscissae themselves: successive times one filter step apart share its
// values through the filter cache, so a series of n times costs about n + 60 kernel values, as
// many as a 100-knot table of the kernel would, without the table's interpolation error (1e-4 of
// the kernel's peak, which cost up to 5 % late in the decay over a resistive basement).

#include <span>

#include "data/sounding_record.h"
#include "forward/loop_kernels.h"
#include "forward/tem_transforms.h"

namespace orva {

// Of ln t between the grid's samples: the cosine filter's step in ln b.
inline constexpr double kTemGridStep = 0.2;

// Work storage of `TemStepResponse`, owned by the caller and reused from call to call.
struct TemStepWorkspace {
  LoopKernelState kernel;  // its kernelEvaluations count the recursions of the last call
  FilterCache filterCache;
};

// In: t_lo and t_hi (seconds, 0 < t_lo < t_hi); n = the capacity of T and V (at most their sizes);
// r > 0 (m); the record's DataType and layered model (NumLayers, PropsPerLayer, UseDepths, PAR).
// Out: n samples, T ascending times in seconds, V the response; V is 0 beyond them. The grid steps
// by e^0.2 (the cosine filter's step) down from t_hi, each sample t_hi e^(-0.2 k) computed from its k:
// n = trunc(5 ln(t_hi/t_lo) + 0.5) + 2 samples, the first between t_lo e^-0.3 and t_lo e^-0.1, at
// most capacity - 1. Given in double precision, the ends of two calls that lie a whole number of
// steps apart give their common samples at the same times to the last digits, so that they read the
// kernel at the same frequencies (forward/calc_tem.h: a gate's value independent of the later gates).
// A uniform model (one layer, or every resistivity within 0.1 % of the first) needs no transform.
// n = 0 when the response cannot be formed: times, r or a resistivity not positive, a first
// thickness not positive or a negative one in a layered model.
void TemStepResponse(double tLow, double tHigh, std::span<float> T, std::span<float> V, int& n, double r,
                     const SoundingRecord& record, TemStepWorkspace& work);

// The coincident loop's frequency-domain kernel at the dimensionless frequency b: 0 outside the
// state's window; the table's value when set; otherwise -q AdaptiveFilter(1/q, LoopKernel1, q, tol)
// with q = sqrt(b), the thicknesses scaled by 2q/a.
double CoincidentKernel(LoopKernelState& state, double b);

}  // namespace orva
