#pragma once
// The forward solver of two-coil frequency-domain EM soundings: "Horizontal Coplanar ",
// "Vertical Coplanar   " (broadside) and "Vertical Coaxial    " coils (any other type is computed
// as horizontal coplanar).
//
// Reading i: TIME(i, 1) frequency (Hz), TIME(i, 2) coil spacing s, TIME(i, 3) coil height h above
// the ground (<= 0 or absent: on the ground); s and h in the length unit ("(feet)" converts by
// 0.3048); model resistivities in ohm-m, boundaries in metres. With B^2 = omega (mu0 / 2) s^2 / rho1:
//   horizontal coplanar  FemHankel above the ground; on it FemHalfSpaceHcp(2 B^2) - 1, plus
//                        FemHankel of the layering when there are two or more layers;
//   vertical coplanar    the same with FemHankel1 and FemHalfSpaceVcp;
//   vertical coaxial     (vertical coplanar - horizontal coplanar) / 2 of the same terms (the
//                        coaxial field follows from the other two; its low-induction quadrature is 0).
// SVOLT(i, 1) is the in-phase and SVOLT(i, 2) the quadrature part of the secondary field in percent
// of the free-space field of the same coils, or in parts per million when `DataUnit` is "(ppm)".
//
// Misfit (linear): over the values not masked and not missing, r = synthetic - observed; with ppm,
// r = 2 (syn - obs) / (|syn| + |obs|) for the in-phase (0 when both are 0) and (syn - obs) / 10000 for
// the quadrature, and the rms is multiplied by 100. `Misfit` = `MisfitPercent` = the rms; with
// `WeightMisfit`, the weighted misfit of the same residuals (forward/solver_frame.h); no value left:
// the invalid-fit mark. An observed 0 is a reading of 0 and stays in the user's data.
//
// No layers or no points: nothing is touched. The invalid-model marks (misfits 1e10, SVOLT(., 1)
// 1e20) for boundary depths that do not increase, a resistivity that is not positive, and a reading
// whose frequency or spacing is not positive.

#include "data/sounding_record.h"
#include "forward/em_layered_earth.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"

namespace orva {

void CalcMaxMin(SoundingRecord& sounding, const SolverContext& context);

// The same in the caller's work area, whose `kernelEvaluations` count the kernels evaluated.
void CalcMaxMin(SoundingRecord& sounding, EmWorkArea& work, const SolverContext& context);

// How the misfit above scales the residual of component c (1 in-phase, 2 quadrature) for the
// synthetic and observed values: in percent the plain difference; in ppm the in-phase over the mean
// size (|syn| + |obs|) / 2 (1 when both are 0), its error bar relative to the datum, and the
// quadrature over 10000, its error bar too. The inversion scales its residuals and derivatives so.
ResidualScale maxMinResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

}  // namespace orva
