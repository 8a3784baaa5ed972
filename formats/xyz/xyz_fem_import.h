#pragma once
// File > Import > XYZ Data File > Frequency EM Data: a survey of two-coil frequency-EM stations, a
// row per station with an in-phase and a quadrature reading per frequency, becomes one sounding per
// station and one profile per survey line.

#include "data/sounding_database.h"
#include "data/sounding_record.h"
#include "formats/xyz/xyz_import_buffer.h"

#include <istream>
#include <string_view>

namespace orva {

// The instrument names of the frequency-EM soundings (20 characters): readings in percent, in ppm.
inline constexpr std::string_view kXyzFemPercentSystem = "Apex MaxMin         ";
inline constexpr std::string_view kXyzFemPpmSystem = "Geophex GEM-2       ";

// Reads the XYZ text of the file named fileName, line by line from the stream (lineFeeds: its line
// feeds, for the progress bar), into the database: header records /COIL, /HEIGHT, /DATE, /MODE
// (must hold MAX1), /SPAC and /FREQ. cancel: set when the import was refused (MODE), clear when the
// file was read, also when reading stopped at a bad record.
void readXyzFemText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                    bool& cancel);

// The command: the New Sounding dialog, the file dialog, the column choices, then the file read.
// cancel as above, and set when a dialog was cancelled or the file could not be read.
void ReadXYZFEM(SoundingDatabase& database, bool& cancel);

}  // namespace orva
