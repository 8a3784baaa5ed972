#pragma once
// The forward solver of the DC arrays when the layered model carries an induced-polarisation
// value beside each resistivity (two properties per layer): the IP response by perturbation.
// CalcDC runs once with every resistivity raised by its IP fraction, rho_j (m_j + F) / F, and once
// unchanged; SVOLT(i, 1) is the apparent resistivity rho_a and SVOLT(i, 2) the apparent IP value
// (P_i - rho_a) F / rho_a, F = 100 for "(pfe)" (percent frequency effect), else 1000 (mSec, mRad).
//
// Misfit over every component: log ratios, except when an observed IP value is 0 or negative
// (NegIP); then the IP column uses a relative residual with a floor D and both words are
// 100 sqrt(S / N). No counted value: both words 0.

#include "data/sounding_record.h"

namespace orva {

void IpResponse(SoundingRecord& sounding);

}  // namespace orva
