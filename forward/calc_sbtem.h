#pragma once
// The surface-to-borehole solvers: CalcSBTEM for "Surface-Borehole Ez " and "Surface-Borehole Hz "
// (the ForwardRoutineTable's choice), and BoreholeForward, the borehole vertical-H driver to which
// the land TEM solver hands "Vertical H Field TEM" soundings. Both let StoBore
// (forward/surface_borehole.h) compute SVOLT(., 1) from a grounded surface wire at a borehole
// receiver.
//
// In order: no points, nothing touched; the invalid-model marks (misfits 1e10, SVOLT(., 1) 1e20)
// set first, so that every refusal leaves them: "Model has no layers"; with depths and more than two
// layers, depths that do not increase, "Model specified as depth has negative thicknesses";
// CalcSBTEM also "Receiver depth cannot be zero". `DipoleLength` <= 0 becomes 1 (BoreholeForward:
// `AMPS`(1) <= 0 becomes 1 too). Then by type: Ez by StoBore's electric kernel, Hz (and
// BoreholeForward's "Vertical H Field TEM", there times 1e9) by its magnetic kernel, whose output
// form follows the data unit ("Amp/M": A/m per ampere); another type reports "Forward solution not
// available with Dresko SBTEM code for " and the type. A response that cannot be formed (StoBore
// false, the message) keeps the marks, and the flags are left as they were: no old misfit is
// reported as a fit. The messages go to the context's sink.
//
// Misfit over column 1, through the solver frame: the log10 ratio of the magnitudes (the fields
// change sign) with LOGDAT(1) set (or no LOGDAT),
// else 100 times the rms of 2 (s - d)/(d + s) in both words (1e12 when it is not a number); no fit
// gives the invalid-fit mark. A response that gives no fit (storeColumnOneMisfit: not a finite number
// or 0 at points it names) is told and keeps the invalid-model marks, the flags as they were.

#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "forward/surface_borehole.h"

namespace orva {

void CalcSBTEM(SoundingRecord& sounding, const SolverContext& context);
void CalcSBTEM(SoundingRecord& sounding, SurfaceBoreholeWork& work, const SolverContext& context);

void BoreholeForward(SoundingRecord& sounding, const SolverContext& context);
void BoreholeForward(SoundingRecord& sounding, SurfaceBoreholeWork& work, const SolverContext& context);

}  // namespace orva
