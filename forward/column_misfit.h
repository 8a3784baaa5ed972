#pragma once
// The misfit of the marine FEM and surface-to-borehole solvers: column 1 only, one term per point,
// through the solver frame (forward/solver_frame.h). With LOGDAT(1) set (or no LOGDAT) the log10
// ratio (of the magnitudes for a field that changes sign; an observed 0 left out and kept in the
// data), else 100 times the rms of the relative difference 2 (s - d)/(d + s) in both misfit words
// (1e12 in both when that sum is not a finite number). No fit gives the invalid-fit mark.

#include "base/diagnostics.h"
#include "data/sounding_record.h"
#include "forward/solver_frame.h"

namespace orva {

enum class FieldSign {
  Positive,  // amplitudes
  Changing   // fields whose sign may change: their magnitudes are compared on a log scale
};

// Stores the misfit words. When the synthetic response is to blame for their measuring no fit — a
// counted point's value not a finite number, not computed (1e10 or more) at every counted point, 0
// (or, for amplitudes, negative) where logarithms are compared, or a linear misfit that is not a
// finite number — tells why in words that name the points ("The synthetic response is 0 at all 12
// points, so the sounding has no fit") and returns false: the solver then keeps nothing as fitted.
// True otherwise, also when no point counts for want of data (every point masked or without a
// datum: the invalid-fit mark, the user's choice and no fault of the response).
bool storeColumnOneMisfit(SoundingRecord& sounding, int points, FieldSign sign, DiagnosticsSink& diagnostics);

// How that misfit compares component c: column 1 with LOGDAT(1) on (or no log flags) as the log
// ratio (of the magnitudes for a field whose sign changes), else as 2 (s - o) / (o + s), the
// difference over the mean of the two values, its error bar too; other columns take no part.
ResidualScale columnOneResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

}  // namespace orva
