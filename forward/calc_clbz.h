#pragma once
// The forward solver of "Circular Loop Hz    ": a circular transmitter loop of diameter D
// (`LoopSizeX`) on the surface and a vertical-field receiver on the surface at the offset r0
// (`RxX`) from the loop's centre, both in the length unit ("(feet)" converts by 0.3048);
// TIME(i, 1) the frequency (Hz); model resistivities in ohm-m, boundaries in metres.
//
// SVOLT(i, 1) is the amplitude and SVOLT(i, 2) the phase (degrees, atan2) of the vertical field of
// the loop over the layered earth relative to the loop's own field in free space, so a resistive
// earth or a low frequency gives amplitude 1 and phase 0. The response of a vertical magnetic
// dipole at distance r is S(r) = FemHalfSpaceHcp(2U) + FemHankel(U) (the second term with two or
// more layers), U = omega (mu0 / 2) r^2 / rho1. A loop with D <= 0.05 r0 is that dipole at its
// centre, S(r0); a larger one the sheet of dipoles over its area (forward/circular_loop_quadrature.h),
// normalised by the same sheet in free space.
//
// Misfit: log10 ratio for the amplitude, log10((|syn| + 45) / (|obs| + 45)) for the phase, over the
// values not masked (LMASK whatever `UseMask` says), not missing (1e10 or more) and not 0 (an
// observed 0 stays in the user's data); with `WeightMisfit` also the weighted misfit. A field that
// is not a number gives 1e20 in both components, left out. No value left, or a counted amplitude of
// 0: the invalid-fit mark (forward/solver_frame.h).
//
// No layers or no points: nothing is touched. D > 1.8 r0 (the receiver nearer the centre than
// 1/0.9 of the loop's radius): the message "Finite loop size too large!" and the invalid-model
// marks. Also the marks, without a message, for an offset that is not positive, boundary depths
// that do not increase, a resistivity that is not positive, and a frequency that is not positive.

#include "data/sounding_record.h"
#include "forward/em_layered_earth.h"
#include "forward/solver_context.h"

namespace orva {

void CalcClbz(SoundingRecord& sounding, const SolverContext& context);

// The same in the caller's work area, whose `kernelEvaluations` count the kernels evaluated.
void CalcClbz(SoundingRecord& sounding, EmWorkArea& work, const SolverContext& context);

}  // namespace orva
