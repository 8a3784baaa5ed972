#pragma once
// A forward run that gave no number: its response holds no usable value (a finite number below
// the no-value mark 1e10) at any value that counts (fit_data.h: not masked, its datum neither
// missing nor 0; in a component its solver's misfit compares), whatever stands there instead: some
// value that is not a number (NaN or infinite), or no-value marks (1e20) alone in a response its
// solver took as computed (a solver that left every point out, for a reason it may know:
// forward/left_out_points.h). Such a response is no response, for every method. The forward routine
// table's dispatch marks it so after every run (markNoNumber): the model-present flag off and the
// misfit words a mark, so that nothing draws, stores, exports or fits it as a response, an
// inversion stops at its first run and keeps its model, and no trial or equivalent model is ever
// taken from it. The commands then tell the user once (noNumberSentence, with the reason where the
// solver knows it), never at every run of an inversion.
//
// A solver that refuses its model leaves no-value marks too (the invalid-model marks: 1e20 in
// column 1, 1e10 in the misfit words, the model-present flag as it was); that is no run that gave
// no number, and the solver or the dispatch tells why itself. The misfit words tell the two apart: a
// response of no-value marks alone that its solver took as computed is marked 1e20 (an invalid
// synthetic response, as the record's misfit words say), a refused model keeps 1e10.
//
// Left as each solver rules: values that are not numbers among usable ones (the land TEM solver
// leaves them out of its misfit).

#include "base/diagnostics.h"
#include "data/sounding_record.h"

#include <string>

namespace orva {

// Whether the record's response, as its solver just left it, gave no number, as above (false for a
// record whose response or data do not cover its counts).
bool givesNoNumber(const SoundingRecord& record);

// A response that gave no number marked as none: ResponseValid off and the misfit words a mark
// (markInvalidFit): for one of no-value marks alone 1e20, for one with values that are not numbers
// the no-fit mark 1e10 unless the solver left a misfit mark of its own (1e10 or more). The values
// stay as the solver left them.
void markNoNumber(SoundingRecord& record);

// Whether the record holds a response so marked: not computed, and giving no number.
bool forwardGaveNoNumber(const SoundingRecord& record);

// What the user is told, naming the sounding: "the forward calculation gave no number at any point
// of MET1: no response is drawn or stored, and no inversion starts from it", and where its solver
// left every point out for a reason (noPointComputedReason, forward/left_out_points.h) the reason
// after the name (", as every offset (0.1 to 3 m) lies within half ..."). The form of a run's
// failure (batch and profile runs, the unattended run's log); messages begin it with a capital.
std::string noNumberSentence(const SoundingRecord& record);

// The sentence as a message, for a record that holds such a response (forwardGaveNoNumber); nothing
// otherwise.
void tellNoNumber(const SoundingRecord& record, DiagnosticsSink& diagnostics);

}  // namespace orva
