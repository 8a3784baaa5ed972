#pragma once
// The forward solver of ground-conductivity meters, "EM Conductivity Data": a transmitter and a
// receiver coil a spacing apart, one frequency and height per reading, as horizontal magnetic
// dipoles (HMD, vertical coplanar coils; component 1) and vertical magnetic dipoles (VMD,
// horizontal coplanar coils; component 2).
//
// Model: PAR(1..NL) are layer conductivities in mS/m (not resistivities), then the NL - 1
// thicknesses or depths in metres (never converted from feet). Reading i: TIME(i, 1) frequency
// (Hz), TIME(i, 2) spacing s, TIME(i, 3) height h of the HMD pair (or of the only pair measured),
// TIME(i, 4) the VMD height when present; s and h in the length unit ("(feet)" converts by 0.3048),
// h <= 0 on the ground. `SoundingMode` chooses the pairs: 1 both, 2 HMD only (column 2 untouched),
// 3 VMD only (column 1 untouched); any other value counts as 1.
//
// Each value is the apparent conductivity sigma_a = 4 Q / (omega mu0 s^2) in mS/m, Q the quadrature
// of the full layered-earth solution in units of the primary field (EmsHankel, EmsHankelHmd above
// the ground; on it the closed-form half-space of the top layer plus the transform of the
// layering). A homogeneous earth gives its own conductivity at small induction numbers (exactly,
// on the ground, below B^2 = 5e-6).
//
// Misfit: the log10 ratio over the values not masked, not missing (1e10 or more) and not 0 (no
// ratio exists against an observed 0, which stays in the user's data); both `Misfit` and
// `MisfitPercent` receive the percent form (10^rms - 1) 100, or the rms itself from 30 on; with
// `WeightMisfit`, the weighted misfit of the same residuals. No value left, or a counted synthetic
// value that is not positive: the invalid-fit mark (forward/solver_frame.h).
//
// No layers or no points: nothing is touched. The invalid-model marks (misfits 1e10, SVOLT(., 1)
// 1e20) for boundary depths that do not increase or lie above 1e-15 m, a top conductivity that is
// not positive, and a reading whose frequency or spacing is not positive.

#include "data/sounding_record.h"
#include "forward/em_layered_earth.h"
#include "forward/solver_context.h"

namespace orva {

void CalcEMS(SoundingRecord& sounding, const SolverContext& context);

// The same in the caller's work area, whose `kernelEvaluations` count the kernels evaluated.
void CalcEMS(SoundingRecord& sounding, EmWorkArea& work, const SolverContext& context);

// The library's second conductivity-meter solver, which nothing calls: the computation of CalcEMS
// (its allocation message names CalcDualEM). Its HMD half-space term on the ground is the
// low-induction limit below B^2 = 5e-6 and the closed form above it, which is what the layering
// transform is measured against.
void CalcDualEM(SoundingRecord& sounding, const SolverContext& context);

// The apparent conductivity of the sounding's layered model for coils at spacing s and height h
// (any one length unit) in the low-induction approximation, by the cumulative response functions
// (McNeill 1980, Electromagnetic terrain conductivity measurement at low induction numbers, Geonics
// TN-6): R(z) = sqrt(4 z^2 + 1) - 2z for horizontal dipoles (hmd), 1 / sqrt(4 z^2 + 1) for
// vertical ones, z = depth / s from the coils;
//   sigma_a = PAR(1) R(h / s) + sum_j (PAR(j + 1) - PAR(j)) R(z_j),
// z_j the depth below the coils of the bottom of layer j, the thicknesses read right after the NL
// conductivities (PAR(NL + j)) whatever `PropsPerLayer` and `UseDepths` say. In the unit of PAR.
// A spacing that is not positive, or a model shorter than its counts, gives 1e20.
float EmsCumulative(float s, float h, bool hmd, const SoundingRecord& sounding);

}  // namespace orva
