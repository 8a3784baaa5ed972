#pragma once
// File > Import > XYZ Data File > TEM Data: a survey of time-domain EM stations, a row per station
// with one reading per time gate, becomes one sounding per station of the TEM type chosen in the
// New Sounding dialog and one profile per survey line (never split).

#include "data/sounding_database.h"

#include <istream>
#include <string_view>

namespace orva {

// Reads the XYZ text of the file named fileName, line by line from the stream (lineFeeds: its line
// feeds, for the progress bar), into the database: header records /DATE, /TIMESSTART and /TIMESEND
// (a gate's time becomes the mean of its start and end, its width their difference), or the gate
// times after the name of a block's first LINE record. A record naming GEONICS marks the soundings
// of the lines handed over from it on. The position columns may follow the gates. cancel as the
// other XYZ readers give it.
void readXyzTemText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                    bool& cancel);

// The command: the New Sounding dialog (the template's TEM type), the file dialog, the column
// choices, then the file read.
void ReadXYZTEM(SoundingDatabase& database, bool& cancel);

}  // namespace orva
