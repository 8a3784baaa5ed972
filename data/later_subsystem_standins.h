#pragma once
// Stand-ins of routines whose subsystem comes later; each is replaced by its real body there.

#include "data/sounding_file_types.h"

namespace orva {

// The column dialog of the XYZ data readers (kind 1 frequency EM, 2 EM conductivity, 4 TEM, 3 or
// 5 DC): until it is built the stored column settings ("Easting Column=", "Northing Column=",
// "Elevation Column=", "PDist Column=", "Data Column=", "Column Increment=", "LSplit=",
// "IPctPpmUnit=") are taken as they stand, with no dialog. lineFeeds: the line feeds of the file
// (-1 when it cannot be read); cancel comes back clear.
void GTCOLSXYZ(const FileNameField& file, int kind, int& lineFeeds, bool& cancel);

}  // namespace orva
