#pragma once
// The Jacobian-reuse mode of the inversion: instead of new derivatives every iteration, the kept
// Jacobian is corrected by the change the last step made (Broyden's rank-one update). Every
// command of the system runs fresh derivatives; the mode exists for callers that ask for it.

#include "data/sounding_record.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// With dp(i) = log10(new / before) of the free parameters (0 for fixed ones), W = sum dp(i)^2 and
// ds(k) the change of each synthetic value in its component's measure (measureChange; 0 for masked
// points, new values of 1e10 or more, zero values and results that are not finite), scaled and
// weighted as the Jacobian's rows are (work.residualDivisors of the old response), corrects each row:
// J(k, .) += ((ds(k) - J(k, .)·dp) / W)·dp. A step that
// changed no free parameter (W = 0) leaves the Jacobian as it was. The record holds the new
// model and its response; work.parametersBefore and work.syntheticBefore the old ones, and
// work.residualMeasures the measures (fillResiduals).
void updateJacobian(const SoundingRecord& record, IterationWorkspace& work);

}  // namespace orva
