#pragma once
// Free All Resistivities and Free All Thicknesses: the fixed flags of every layered model of the
// database, or of the open profile's copies, cleared so that a following batch inversion may
// change those parameters. The smooth models (twins) are not touched.

#include "data/sounding_database.h"

namespace orva {

// freeResistivities clears the flags of parameters 1..nl, freeThicknesses those of the nl - 1
// boundaries (nl·ppl + 1 .. nl·ppl + nl - 1). profile 0 (or below): the database's soundings;
// otherwise the working copies of that profile (1-based; a profile that does not exist changes
// nothing), the database's own soundings left as they are. Soundings without layers, and flags
// beyond a sounding's parameter array, are passed over. Nothing is shown or drawn.
void FreeAllParameters(SoundingDatabase& database, bool freeResistivities, bool freeThicknesses, int profile);

}  // namespace orva
