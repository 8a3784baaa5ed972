#pragma once
// Points a solver leaves out of a response it computed, for a reason of the sounding's own, told to
// the user: a coincident loop's gates inside its system response (coincidentGatesNote,
// forward/calc_tem.h), a marine FEM sounding's offsets where its field cannot be computed
// (offsetsLeftOutNote, forward/calc_mfem.h), a marine TEM sounding's offsets and times where the
// Gaver-Stehfest method cannot compute it (marineTemPointsLeftOutNote, forward/calc_mtem.h), an MT
// sounding's frequencies that are not finite numbers above 0 (mtFrequenciesLeftOutNote,
// forward/calc_mt.h) and a DC sounding's points whose geometry its array's formula does not allow
// (dcPointsLeftOutNote, forward/dc_left_out_points.h). Such points hold no response (1e20) and take
// no part in the fit. The solvers say nothing of them at each run: the commands tell the note once
// after they computed a sounding (Forward, the inversions, the DC layered estimate, each profile
// position, each batch sounding; an unattended run in the sounding's line of its log), not at every
// solver run of an inversion or a dragged model. When every point that counts is left out so, the
// response is no response (inversion/no_number_response.h), and the reason is told in its sentence
// (noPointComputedReason).

#include <string>

#include "base/diagnostics.h"
#include "data/sounding_record.h"

namespace orva {

// The note of the sounding's data type; empty when it leaves no point out.
std::string leftOutPointsNote(const SoundingRecord& sounding);

// The note, as a message, for a sounding whose response was computed.
void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics);

// Why the sounding's response has no value at any point that counts (at any point, for a modelled
// sounding without data such as a model suite's member), when its solver left every one out for
// such a reason ("every offset (0.1 to 3 m) lies within half the source dipole's length (125 m) of
// the receiver, and ..."); empty otherwise.
std::string noPointComputedReason(const SoundingRecord& sounding);

}  // namespace orva
