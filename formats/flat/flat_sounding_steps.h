#pragma once
// Steps the flat sounding readers share around readFlatSounding (flat_import.h).

#include "data/sounding_record.h"
#include "formats/flat/flat_import.h"

#include <string_view>

namespace orva {

// Allocates the data arrays of the sounding's counts (NumPoints, NumComponents, NumSweeps 1 set by
// the caller) with the given columns of TIME and VOLTS, all cleared, the synthetic response for
// the points and components, and NSET(1) = the points. False when they cannot be had.
bool allocateFlatArrays(SoundingRecord& sounding, int abscissaColumns, int dataColumns);

// Tells the user that the line holds a value the sounding cannot hold ("Line n of NAME: what.
// Nothing was imported."); false, to stop the reading.
bool refuseFlatLine(const FlatFile& file, int line, std::string_view what);

}  // namespace orva
