#pragma once
// The quarter-period rule of a TEM sounding's sweeps, used by the TEM data entry and by the land
// TEM solver: a bipolar square wave of repetition frequency f switches every 250/f milliseconds, so
// a sweep's gates must end before that.

#include "base/diagnostics.h"
#include "data/sounding_record.h"

namespace orva {

// Checks the sweeps k = 1 .. NumSweeps (a sweep k >= 2 only when NSET(k) > NSET(k - 1)): at the
// first one whose FREQ(k) exceeds 250 / TIME(NSET(k), 1) it reports "FOR SWEEP " (I5), ",
// REPETITION FREQUENCY " (F10.3), a line break, " IS GREATER THAN " and "MAX ALLOWABLE FREQUENCY "
// (F10.3) and returns true. False, reporting nothing, when every sweep keeps the rule or there is
// none. Sweeps whose arrays or last point lie beyond the record's arrays are not checked.
bool CheckSweep(const SoundingData& sounding, DiagnosticsSink& diagnostics);

}  // namespace orva
