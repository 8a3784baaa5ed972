#pragma once
// The forward solver of the DC resistivity arrays for models with one property per layer:
// "Schlumberger Array  ", "Wenner Array        ", "Dipole-Dipole Array ", "Pole-Dipole Array   ",
// "Pole-Pole Array     ", "Polar Dipole Array  ", "Perpendicular Array ", "Floating Schlumberge"
// (electrodes floating on water: the model gets the water layer on top) and "SeaBed
// Dipole-Dipole" (electrodes on the sea floor). Any other type gets the response 0.
//
// For every point the apparent resistivity (ohm-m) goes into SVOLT(i, 1); a point whose geometry
// cannot be computed (spacing <= 0, MN/2 >= AB/2, dipole length <= 0) gets 1e20 and stays out of
// the misfit. Then the Schlumberger segment shifts are applied to the synthetic curve when the
// sounding asks for it, and the log-ratio misfit over column 1 is formed, with `WeightMisfit` also
// the weighted misfit (no counted value, or a counted synthetic value of 0 or less, as for a type
// without a branch: the invalid-fit mark). A counted point whose synthetic value is NaN ends the
// run with every misfit word 1e20.
// Lengths are used in the sounding's unit; non-positive layer values are repaired to 10 in the
// sounding's model.

#include "data/sounding_record.h"
#include "forward/solver_context.h"

namespace orva {

void CalcDC(SoundingRecord& sounding, const SolverContext& context);

// How a DC run ended, for the solvers that run CalcDC as a step.
enum class DcRunOutcome {
  NothingToDo,       // no layers or no points: the record is untouched
  InvalidModel,      // the invalid-model marks are set
  AllocationFailed,  // the message was reported; the record keeps its response and misfit
  NaNResponse,       // every misfit word is 1e20; the flags are untouched
  Completed,         // response, misfit and flags are set
};

DcRunOutcome runCalcDC(SoundingRecord& sounding, DiagnosticsSink& diagnostics);

}  // namespace orva
