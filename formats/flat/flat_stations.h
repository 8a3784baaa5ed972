#pragma once
// Station location files: one station per line, a sounding name with its easting, northing and
// elevation.
//
// ReadFlatStations (command 40103) reads such a file with its column dialog 175 and puts the
// coordinates into every sounding of the database whose name equals the line's name word: a
// single word (no blanks or commas, unless in double quotes, where a doubled quote is one quote),
// cut to 24 characters, compared case-sensitively with trailing blanks ignored. The columns and rows are the reader's own, kept for the run (StateCommon; 0 shows
// the dialog's template, name 1, easting 2, northing 3, elevation 4); an easting, northing or
// elevation column of 0 leaves that coordinate as it was; a name column of 0 is "Cannot read file
// if Data Set Name column is not specified". A sounding gets the values of the first line naming
// it: later lines count as duplicates; two soundings of one name both take a line. Lines dropped
// after the first station (a coordinate that is no number, too few words) are put to the user in
// one OK/Cancel question, Cancel changing nothing. The end is the message I5 " Values assigned, "
// I5 " Values not assigned, " I5 " Duplicates, " I5 " Not Matched" (soundings given a location,
// soundings never named, duplicate lines, lines that named no sounding). The coordinates are set
// in the data part and in the model header's copies of every sounding given one (the first record
// of each pair; the twins and the working pair are not touched).
//
// ExportStations writes the title line "DATASET" + 24 blanks + "Easting     Northing     Elevation"
// and, per sounding in database order, A24 name, ", ", F12.1 easting, ", ", F12.1 northing, ", ",
// F12.1 elevation, through a work file that replaces the old file only when complete.

#include "data/sounding_database.h"
#include "formats/flat/flat_import.h"
#include "formats/flat/flat_rows.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kFlatStationTitle = "Flat ASCII Station Location File";
inline constexpr std::string_view kStationExportTitle = "ASCII Station Location File";

void ReadFlatStations(SoundingDatabase& database, bool& cancel);
// The reader's part after its dialog: the file's lines read by the layout (the name in its text
// column, easting, northing and elevation in its columns) and given to the soundings, the counts
// told; false after its message when the file could not be used.
bool readStationFile(SoundingDatabase& database, const FlatFile& file, const FlatLayout& layout);
void ExportStations(const SoundingDatabase& database);

}  // namespace orva
