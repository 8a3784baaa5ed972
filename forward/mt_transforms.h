#pragma once
// MT curve transforms for display: approximate resistivity-versus-depth curves from an apparent
// resistivity curve (Niblett-Bostick, from slopes between neighbouring frequencies; Bostick, from
// apparent resistivity and phase), and the MT response of a layered model at one period.
//
// Output layout of both transforms: T(1..M) the transformed resistivities (ohm-m) and
// T(M+1..2M) their depths (m), M the returned count.

#include <span>

#include "base/logical.h"

namespace orva {

// Niblett-Bostick transform of the N + 1 points (X frequencies in Hz, Y apparent resistivities in
// ohm-m) over the N neighbour pairs. A pair is dropped when useAllPoints is false and mask(i) is
// set, when its frequencies lie within 10 % of each other, or when the slope s of log rho against
// log f (from the last point whose logarithms were taken) has |s| > 0.999 (or is not a number).
// A kept pair gives rho_m (1 - s)/(1 + s) at depth 503 sqrt(0.5 rho_m / f_m), rho_m and f_m the
// geometric means. T holds 2 NMax values; on return n is the number of transform points. The
// pair count is cut to NMax and to what X, Y and T hold; a missing mask counts as not set.
void NiblettBostick(std::span<const float> X, std::span<const float> Y, int NMax, std::span<float> T, int& n,
                    std::span<const Logical> masks, bool useAllPoints);

// Bostick transform of n points: X frequencies (Hz), Y(1..n) apparent resistivities (ohm-m) and
// Y(n+1..2n) phases (degrees). Point i gives (90 / phase - 1) rho at depth 355.88126 sqrt(rho / f).
// Removed: a masked point (unless useAllPoints), a point whose frequency equals the one before
// (`RealsEqual`), a non-positive or non-finite value, a non-finite depth, and a point whose depth
// does not exceed the deepest one kept before it, so the depths increase strictly. T holds 2n
// values; m receives the number of transform points (0 when X, Y or T are too short for n).
void BostickPhase(std::span<const float> X, std::span<const float> Y, int n, std::span<float> T, int& m,
                  std::span<const Logical> masks, bool useAllPoints);

// Apparent resistivity rhoA (ohm-m) and phase phi (degrees) of a layered model at period T (s),
// through `MtLayerStep`. values: the nLayers resistivities, then the nLayers - 1 boundary depths
// (m). Non-positive resistivities and depths are set to 10 in values.
void MtRhoPhase(float period, float& rhoA, float& phi, std::span<float> values, int nLayers);

}  // namespace orva
