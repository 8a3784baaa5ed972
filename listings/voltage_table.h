#pragma once
// The voltage and current table of the text listing, for a sounding whose data carry the measured
// voltage and current of every point (VoltCurrent): per point the spacing, the voltage, the current,
// their ratio, the ratio times 2 pi and the apparent resistivity. A zero current gives asterisks in
// the two ratio columns.

#include "data/sounding_record.h"
#include "listings/listing_text.h"

namespace orva {

// An empty record, the heading, then one row per point (one empty record when there is none).
void PrintVoltageTable(const SoundingRecord& sounding, ListingText& listing);
// The heading: an empty record and three lines.
void PrintVoltageHeader(const SoundingRecord& sounding, ListingText& listing);

}  // namespace orva
