#pragma once
// The residuals of the data and the normal equations of a damped least-squares step. Parameters
// are handled as log10 values, so a step can never change a parameter's sign.

#include "data/sounding_record.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// Residual r(k) of every data value against the record's present synthetic response, into
// work.residuals, and that response into work.syntheticBefore. r(k) is 0 for a masked point, a
// datum of 1e10 or more (no value) or 0, a synthetic 0 or 1e10 and more (a point the solver did not
// compute, which its misfit leaves out too), or any result that is not finite (a NaN or infinite
// synthetic value never reaches the step); otherwise the datum's measure less the
// synthetic value's (fitMeasureOf): log10(|datum / synthetic| + 1e-20) on a log scale, the phase
// offset ratio, or datum - synthetic; divided by the solver's scale of a scaled difference and by
// its error bar in the same measure while the weighting switch is on and the error bar is positive
// (residualDivisor), as the solvers' misfit divides the same residual. Each value's measure and
// divisor go into work.residualMeasures and work.residualDivisors for the derivatives and the kept
// Jacobian's update. Returns whether any error bar of the data is positive.
bool fillResiduals(const SoundingRecord& record, IterationWorkspace& work);

// The gradient g = Jᵀ·r and the normal matrix N = Jᵀ·J from work.jacobian and work.residuals;
// returns the trace of N.
float formNormalEquations(IterationWorkspace& work);

}  // namespace orva
