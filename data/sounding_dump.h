#pragma once
// A diagnostic: the fields of a sounding record, one after another, as free-form text.

#include "data/sounding_record.h"

namespace orva {

// Writes every field and every allocated array of the sounding to the debug log "ORVA.dbg", one
// "name value ..." line each; nothing while the log is closed.
void DumpSounding(const SoundingRecord& sounding);

}  // namespace orva
