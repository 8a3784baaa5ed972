#pragma once
// The parameter-resolution matrix of an inversion step: R = (N + damping·I)⁻¹·N from the normal
// matrix N of the iteration. R is symmetric; its diagonal lies between 0 and 1, 1 meaning a
// parameter fully resolved by the data. It is kept packed: the upper triangle column by column,
// element (j, k), j <= k, at k(k - 1)/2 + j (1-based).

#include "inversion/iteration_workspace.h"

namespace orva {

// Computes R for |damping| from work.normalMatrix into work.packedResolution (np(np + 1)/2
// values) and sets resolutionPresent. A singular N + damping·I leaves the solver's partly reduced
// values, as they are.
void InverseStats(float damping, bool& resolutionPresent, int np, IterationWorkspace& work);

// Position of element (j, k), j <= k, in the packed upper triangle (0-based).
constexpr int packedIndex(int j, int k) { return k * (k - 1) / 2 + j - 1; }

}  // namespace orva
