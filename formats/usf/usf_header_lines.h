#pragma once
// What the main-header and the sounding-header readers share: the values that both headers read
// alike, and the data-type facts the header reading sets.

#include "data/record_array.h"
#include "data/sounding_record.h"
#include "formats/usf/usf_keywords.h"
#include "formats/usf/usf_read_channel.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kUsfAllocationMessage = "Cannot allocate data arrays";

// The value of ARRAY: the text after the line's first ":", leading blanks passed over, cut to 20
// characters (blank without a colon).
UsfTypeWord usfArrayWord(const UsfLine& line);

// VOLTAGE_UNITS: a unit word of 10 characters into the data unit text; a word not in the table
// draws "Voltage units not recognized: " + the word and gives "(nV/A-m^2)".
void readUsfVoltageUnits(UsfLine& line, Text10& dataUnit, bool& status, int lineCounter);

// LENGTH_UNITS: a text of width characters; "(feet)" for FEET, "(m)" for anything else.
template <std::size_t width>
void readUsfLengthUnits(UsfLine& line, Text10& lengthUnit, bool& status) {
  FixedText<width> word;
  UsfReadText(line, word, status);
  if (!status) lengthUnit = usfLengthUnitOfWord(word);
}

// NO_TX_CORNERS: the corner count, and both corner arrays made anew with that many entries, all 0.
// False, after "Cannot allocate data arrays" (the count 0, no arrays), when they cannot be had or
// the count exceeds the bytes left in the file (each corner needs a line of its own).
bool readUsfCornerCount(UsfLine& line, UsfReadChannel& channel, int& count, RecordArray<float>& eastings,
                        RecordArray<float>& northings, bool& status, int lineCounter);

// A keyword line whose value parser would fail without a message, as it lacks the ":" that the
// value follows (or, for a text value, room after it): reported ("No value after keyword: " + the
// keyword) and true, so that the header readers go on as after a bad value (status set). ARRAY,
// read without a parser, is never missing its value.
bool usfValueMissing(const UsfLine& line, UsfKeyword keyword, int lineCounter);

// Whether the keyword's value is a text (a name, a type, a unit, the dummy character), whose
// Latin-1 letters are its own; every other keyword's value is numbers, and a stray byte splitting
// one refuses its line (UsfReadChannel::refusesSplitValue).
bool usfKeywordTakesText(UsfKeyword keyword);

// A value of the keyword line split by a stray byte, after the line's first colon: reported and true
// (the header then ends). A text value is never refused. offset: the columns of the file's line
// before the line's first (the main header's "//").
bool usfSplitValueRefused(const UsfLine& line, UsfKeyword keyword, const UsfReadChannel& channel, int lineCounter,
                          int offset = 0);

// "Schlumberger Array  ": 2; "EM Conductivity Data" and the three coil types: 3; any other: 1.
int usfAbscissaColumns(std::string_view dataType);

// The three frequency-EM coil configurations.
bool isUsfCoilType(std::string_view dataType);

}  // namespace orva
