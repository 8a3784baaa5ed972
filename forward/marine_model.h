#pragma once
// The sounding's layered model below the sea floor as the marine solvers read it: PAR(1..NL) the
// horizontal resistivities, with two or more properties per layer PAR(NL + 1..2 NL) the vertical
// ones (with one, or in a model of more properties read as isotropic, the horizontal ones), then
// NL - 1 thicknesses or, with `UseDepths`, depths of the layer bottoms, converted to metres.

#include <span>

#include "data/sounding_record.h"

namespace orva {

// 0.3048 when the sounding's lengths are in feet, else 1.
double marineLengthFactor(const SoundingRecord& sounding);

// Fills rho and rhoV (NL values each, ohm-m) and thickness (NL - 1 values, m). anisotropic: read
// the vertical resistivities (only models of exactly two properties per layer have them). False,
// for a model that cannot be computed: a resistivity that is not a positive number, a thickness
// that is negative or no number, a PAR shorter than its counts, spans too short.
bool readLayeredModel(const SoundingRecord& sounding, double lengthFactor, bool anisotropic, std::span<double> rho,
                     std::span<double> rhoV, std::span<double> thickness);

// Whether the sea can be computed: a positive sea resistivity, a sea depth of 0 or more, both numbers.
bool seaIsUsable(const SoundingRecord& sounding);

}  // namespace orva
