#pragma once
// The rotation-invariant curves of an MT file's two modes, and the folding of a phase curve into
// the first quadrant.

#include <span>

namespace orva {

// For each of the n points: the invariant apparent resistivity and phase of the average of the xy
// and yx impedances, formed from the modes' resistivities (ohm-m) and phases (degrees), and the
// means of their errors. The factors 0.0175 (degrees to radians) and 57.296 (back) are the
// program's, so equal phases phi in both modes give 1.00268 phi. A point where either mode has the
// missing value 1e20 gets 1e20 as invariant resistivity and phase.
void MtInvariant(std::span<const float> rxy, std::span<const float> ryx, std::span<const float> erxy,
                 std::span<const float> eryx, std::span<const float> pxy, std::span<const float> pyx,
                 std::span<const float> epxy, std::span<const float> epyx, std::span<float> rinv,
                 std::span<float> erinv, std::span<float> pinv, std::span<float> epinv, int n);

// A phase curve whose mean over its n values (missing values 1e20 left out) is below 0 gains 180
// degrees at every value that is not missing. True when it was folded.
bool foldNegativePhases(std::span<float> phases, int n);

// The rule of the TBL and LSG/LSI tables, whose phases may stand in any quadrant: a curve whose
// mean is below -90 gains 180 degrees, one whose mean is from -90 up to 0 gains 90, one whose mean
// is 0 or more is left. Missing values are left out of the mean and left as they are. Returns the
// degrees added.
float foldPhasesByQuadrant(std::span<float> phases, int n);

}  // namespace orva
