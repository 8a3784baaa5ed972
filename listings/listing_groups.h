#pragma once
// The groups of data types by which the listing lays out its heading, data and model tables. A
// name belongs to a group when it equals one of the group's names as a whole field; every name of
// no group (an unknown one too) is of the other types.

#include <string_view>

#include "data/sounding_record.h"

namespace orva {

enum class ListingGroup { Schlumberger, FrequencyEM, EmConductivity, MT, CircularLoop, LandTEM, Other };

// The group of the data table's heading, tried in the order of the enumeration.
ListingGroup listingGroup(std::string_view dataType);

// The four marine types whose models carry vertical and horizontal resistivity.
bool isListingMarineType(std::string_view dataType);

// The anisotropy offset of a model: its layer count for a marine type with two or more properties
// per layer, else 0.
int anisotropyOffset(const SoundingRecord& record);

// A unit text with its control and unprintable characters blanked, on a copy: the listing never
// changes the record it lists.
Text10 printableUnit(const Text10& unit);

// Value of component c at point i of a point x component array with `columns` columns; the
// missing value 1e20 outside it, so that a short array never gives a read outside it.
float listingValue(const RecordArray<float>& values, int i, int c, int columns);

}  // namespace orva
