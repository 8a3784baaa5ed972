#pragma once
// A diagnostic: the fields of a sounding record, one after another, as free-form text.

#include "data/sounding_record.h"

#include <ostream>

namespace orva {

// Writes every field and every allocated array of the sounding to the log (the debug log
// "ORVA.dbg" when the shell has opened it), one "name value ..." line each.
void DumpSounding(const SoundingRecord& sounding, std::ostream& log);

}  // namespace orva
