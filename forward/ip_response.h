#pragma once
// The forward solver of the DC arrays when the layered model carries an induced-polarisation
// value beside each resistivity (two properties per layer): the IP response by perturbation.
// CalcDC runs once with every resistivity raised by its IP fraction, rho_j (m_j + F) / F, and once
// unchanged; SVOLT(i, 1) is the apparent resistivity rho_a and SVOLT(i, 2) the apparent IP value
// (P_i - rho_a) F / rho_a, F = 100 for "(pfe)" (percent frequency effect), else 1000 (mSec, mRad).
//
// Misfit over every component: log ratios, except when an observed IP value is 0 or negative
// (NegIP); then the IP column uses a relative residual with a floor D and both words are
// 100 sqrt(S / N). With `WeightMisfit` also the weighted misfit of the same residuals. No counted
// value, or a counted synthetic value of 0 or less where a log ratio is taken: the invalid-fit mark.

#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"

namespace orva {

void IpResponse(SoundingRecord& sounding, const SolverContext& context);

// How the DC row's misfit compares component c (CalcDC for one property per layer, IpResponse for
// more): column 1 as a log ratio; the IP column as a log ratio, or with NegIP as
// (observed - synthetic) / D, D the observed value (the floor for 0, the smallest divisor for a
// value of 1 or less) and its error bar divided by D too; CalcDC measures column 1 only.
ResidualScale dcResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

}  // namespace orva
