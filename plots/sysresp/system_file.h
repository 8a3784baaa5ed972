#pragma once
// The ".SYS" file of a system response, as Save As of the System Response window writes it: one
// line per sample, the time and the value each in 13 characters of exponent form with one digit
// before the point and five after ("  1.00000E-05 -2.50000E+02"), no heading, CR LF line ends.

#include "data/sounding_record.h"

#include <span>
#include <string>
#include <string_view>

namespace orva {

// The text of the file: rows 1..n of the two columns.
std::string systemFileText(std::span<const float> times, std::span<const float> values, int n);

// Writes the response of the sounding to the named file through a work file that replaces it only
// once complete: the old file stays after any failure, which is told ("CANNOT OPEN FILE: " and the
// name when the file cannot be made, "Cannot write to file: " and the name when a write fails).
// True when written.
bool SaveSystemFile(std::string_view name, const SoundingData& data);

}  // namespace orva
