#pragma once
// A profile's frequency-EM readings as an XYZ text file: the coil separation of its first
// sounding, then a record per position with its coordinates and the in-phase and quadrature pair
// of every point, measured or calculated.

#include "data/profile_record.h"
#include "data/sounding_file_types.h"

#include <string>
#include <vector>

namespace orva {

inline constexpr int kXyzLineValuesPerRecord = 20;

// The file's lines without their line ends: "/ COIL SEPARATION: " with the first sounding's coil
// spacing (its second abscissa, F6.1) and its length unit; then per position easting, northing and
// distance, and elevation with the elevation switch (each F9.1 and a blank), followed by the
// in-phase and quadrature readings of every point (the calculated response with the synthetic
// switch; each F5.1 and a blank), a new record after every 20 values. The positions are the open
// profile's working copies; a profile without any gives no lines.
std::vector<std::string> xyzLineText(const ProfileRecord& profile, bool elevation, bool synthetic);

// Writes those lines to the named file (replacing it only when complete); a failed write shows
// "WRITE ERROR ON OUTPUT FILE LINE:" with the line number. True when the file was written.
bool WriteXYZLine(const FileNameField& fileName, const ProfileRecord& profile, bool elevation, bool synthetic);

}  // namespace orva
