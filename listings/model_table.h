#pragma once
// The model table of the text listing: one row per layer with its properties, thickness, depth
// (one-property table), elevation, longitudinal conductance and transverse resistance, a "*" at
// every fixed parameter, and a closing note. Models with two or more properties per layer (IP, or
// vertical and horizontal resistivity of the marine types) take the two-property table.
//
// The unit texts are read with their control and unprintable characters blanked on a copy: the
// record is never changed.

#include "data/sounding_record.h"
#include "listings/listing_text.h"

namespace orva {

// The table of the model part of the record (sounding or smooth twin); npl >= 2 goes to the
// two-property form.
void PrintModel(const SoundingRecord& record, ListingText& listing);
void PrintModelMulti(const SoundingRecord& record, ListingText& listing);
// Their column headings: an empty line, the titles, the units.
void PrintModelHeader(const SoundingRecord& record, ListingText& listing);
void PrintModelHeaderMulti(const SoundingRecord& record, ListingText& listing);

}  // namespace orva
