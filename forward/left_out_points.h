#pragma once
// Points a solver leaves out of a response it computed, for a reason of the sounding's own, told to
// the user: a coincident loop's gates inside its system response (coincidentGatesNote,
// forward/calc_tem.h) and a marine FEM sounding's offsets where its field cannot be computed
// (offsetsLeftOutNote, forward/calc_mfem.h). Such points hold no response (1e20) and take no part
// in the fit. The solvers say nothing of them at each run: the commands tell the note once after
// they computed a sounding (Forward, the inversions, each profile position, each batch sounding; an
// unattended run in the sounding's line of its log), not at every solver run of an inversion or a
// dragged model.

#include <string>

#include "base/diagnostics.h"
#include "data/sounding_record.h"

namespace orva {

// The note of the sounding's data type; empty when it leaves no point out.
std::string leftOutPointsNote(const SoundingRecord& sounding);

// The note, as a message, for a sounding whose response was computed.
void tellLeftOutPoints(const SoundingRecord& sounding, DiagnosticsSink& diagnostics);

}  // namespace orva
