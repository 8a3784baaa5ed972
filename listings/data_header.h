#pragma once
// The block of four heading lines over the data table of the text listing, by the group of the
// data type (listing_groups.h), the component count and the kind of a frequency-EM sounding:
// A the model titles, B and C what the columns hold, D their units. Each text is centred at its
// page position, in the order the tables list them; a unit text is placed with its length up to
// its last non-blank, the second-component unit with its first six characters.

#include <span>

#include "data/sounding_record.h"
#include "listings/listing_text.h"

namespace orva {

// What a heading text is: a literal, one of the sounding's unit texts, or the title and the unit
// of a land-TEM sounding's value columns.
enum class HeadingSource { Literal, LengthUnit, DataUnit, SecondUnit, TemValueTitle, TemValueUnit };

struct HeadingText {
  ListingPosition x;
  std::string_view text;  // the literal
  HeadingSource source = HeadingSource::Literal;
};

// The texts of heading line 0..3 (A..D) for the sounding, in the order they are placed.
std::span<const HeadingText> dataHeadingLine(const SoundingRecord& sounding, int line);

// Writes the buffer as it stands (an empty record when blank), then lines A to D.
void PrintDataHeader(const SoundingRecord& sounding, ListingText& listing);

}  // namespace orva
