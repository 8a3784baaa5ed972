#pragma once
// The XYZ File Columns dialog of every XYZ data import: the head of the file and its line count,
// the columns of the station positions and of the first data value, the columns skipped between
// data values, the row range and the split choice, and by the kind of data the frequency-EM unit
// (kind 1), the EM-conductivity components of dialog 200 (kind 2), the TEM acquisition values
// (kind 4) or the water columns of floating Schlumberger soundings (kind 5); kind 3 is DC resistivity.

#include "data/sounding_file_types.h"

namespace orva {

inline constexpr int kXyzColumnsDialog = 182;
inline constexpr int kXyzTemColumnsDialog = 306;
inline constexpr int kXyzFloatingColumnsDialog = 307;
inline constexpr int kXyzEmCondComponentsDialog = 200;

// Shows the dialog of the kind over the head of the file (its first 32767 bytes) and, on OK, writes
// the choices into the settings ("Easting Column=", "Northing Column=", "Elevation Column=",
// "PDist Column=", "Data Column=", "Column Increment=", "First Row=", "Last Row=", "LSplit=", by
// kind "IPctPpmUnit=" or "Well Resist Column=" and "Well Depth Column=") and, for kind 4, into the
// TEM values the XYZ import buffer keeps; cancel is then clear. lineFeeds: the line feeds of the
// whole file. An empty or missing file is said ("FILE HAS NO LENGTH:" + name) and the dialog still
// shown; a file that cannot be read ("CANNOT OPEN FILE: " + name) or Cancel leaves the settings as
// they were with cancel set. Kind 2 asks for the components first, the columns dialog shown beside
// them; the components chosen there are kept even when either dialog is cancelled.
void GTCOLSXYZ(const FileNameField& file, int kind, int& lineFeeds, bool& cancel);

}  // namespace orva
