#pragma once
// The misfit of the marine FEM and surface-to-borehole solvers: column 1 only, one term per point,
// through the solver frame (forward/solver_frame.h). With LOGDAT(1) set (or no LOGDAT) the log10
// ratio (of the magnitudes for a field that changes sign; an observed 0 left out and kept in the
// data), else 100 times the rms of the relative difference 2 (s - d)/(d + s) in both misfit words
// (1e12 in both when that sum is not a number). No fit gives the invalid-fit mark.

#include "data/sounding_record.h"

namespace orva {

enum class FieldSign {
  Positive,  // amplitudes
  Changing   // fields whose sign may change: their magnitudes are compared on a log scale
};

void storeColumnOneMisfit(SoundingRecord& sounding, int points, FieldSign sign);

}  // namespace orva
