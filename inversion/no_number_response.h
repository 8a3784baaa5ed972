#pragma once
// A forward run that gave no number: its response holds no usable value (a finite number below
// the no-value mark 1e10) at any value that counts (fit_data.h: not masked, its datum neither
// missing nor 0; in a component its solver's misfit compares), and at least one that is not a
// number (NaN or infinite). Such a response is no response. The forward routine table's dispatch
// marks it so after every run (markNoNumber): the model-present flag off and the misfit words the
// no-fit mark, so that nothing draws, stores or fits it as a response, an inversion stops at its
// first run and keeps its model, and no trial or equivalent model is ever taken from it. The
// commands then tell the user once (noNumberSentence), never at every run of an inversion.
//
// Left as each solver rules: values that are not numbers among usable ones (the land TEM solver
// leaves them out of its misfit), and a response whose every counted value is a no-value mark
// (1e20: points a solver does not compute for a reason it tells itself).

#include "base/diagnostics.h"
#include "data/sounding_record.h"

#include <string>

namespace orva {

// Whether the record's response gave no number, as above (false for a record whose response or
// data do not cover its counts).
bool givesNoNumber(const SoundingRecord& record);

// A response that gave no number marked as none: ResponseValid off and, unless the solver left a
// misfit mark of its own (1e10 or more), the no-fit mark (markInvalidFit). The values stay as the
// solver left them.
void markNoNumber(SoundingRecord& record);

// Whether the record holds a response so marked: not computed, and giving no number.
bool forwardGaveNoNumber(const SoundingRecord& record);

// What the user is told, naming the sounding: "the forward calculation gave no number at any
// point of MET1: no response is drawn or stored, and no inversion starts from it". The form of a
// run's failure (batch and profile runs, the unattended run's log); messages begin it with a
// capital.
std::string noNumberSentence(const SoundingRecord& record);

// The sentence as a message, for a record that holds such a response (forwardGaveNoNumber); nothing
// otherwise.
void tellNoNumber(const SoundingRecord& record, DiagnosticsSink& diagnostics);

}  // namespace orva
