#pragma once
// File > Import > XYZ Data File > DC Resistivity Data: survey lines of DC resistivity stations, a
// row per station with one apparent resistivity per spacing, the spacings in a header record or
// on the LINE record, become one sounding per station and one profile per line.

#include "data/sounding_database.h"

#include <istream>
#include <string_view>

namespace orva {

// Reads the XYZ text of the file named fileName, line by line from the stream (lineFeeds: its line
// feeds, for the progress bar), into the database. Header records: /DATE, /SPACING..., /AB/2 (the
// spacings), /AB (halved) and /MN; a LINE record may carry the spacings after the line name. Rows
// before any spacing list are skipped after one message per line. The import adds all its lines or
// none: a value that does not read ends it with "READ ERROR OR BAD DATA IN FILE ...", cancel set
// and the database as it was. cancel is clear when the file was read to its end.
void readXyzDcText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                   bool& cancel);

// The command: the New Sounding dialog of DC resistivity (the data kind fixed to resistivities;
// Schlumberger offered when the XYZ template holds no DC array), the file dialog, the column
// dialog of kind 3 (kind 5 for floating Schlumberger), then the file read. cancel as above, and set
// when a dialog was cancelled or the file could not be read.
void ReadXYZDC(SoundingDatabase& database, bool& cancel);

}  // namespace orva
