#pragma once
// The data and synthetic table of the text listing: two empty records and the heading block
// (data_header.h), then one row per point with its number, abscissa, data, the layered model's
// synthetic and difference, the smooth model's synthetic and difference, and "*" in column 6 when
// the point is masked in component 1; a legend closes it. Differences in percent are
// (data - synthetic) 100 / data; a zero datum gives asterisks.
//
// Land TEM data and responses are listed as apparent resistivity while LRHOAExport is on (late or
// early time as LateRhoa says), worked out on copies: the sounding, its twin and the view's
// late-time switch are as they were afterwards.

#include "data/sounding_record.h"
#include "listings/listing_text.h"

namespace orva {

void PrintDataTable(const SoundingRecord& sounding, const SmoothTwin& twin, ListingText& listing);

}  // namespace orva
