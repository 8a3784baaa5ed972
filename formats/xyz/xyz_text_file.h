#pragma once
// The output file of the XYZ exports: chosen in the save dialog, written line by line with CR LF
// through a work file that replaces the named file only when complete.

#include "data/sounding_file_types.h"

#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kXyzModelFileFilter = "XYZ Model File|*.XYZ;*.xyz|";
inline constexpr std::string_view kXyzModelFileTitle = "XYZ Model File";
inline constexpr std::string_view kXyzSectionFileFilter = "XYZ Section File|*.XYZ;*.xyz|";
inline constexpr std::string_view kXyzSectionFileTitle = "XYZ Section File";

// The save dialog; false when it was cancelled or the name is blank.
bool chooseXyzOutputFile(std::string_view filter, std::string_view title, FileNameField& fileName);

// Writes the lines, each ended CR LF. "CANNOT OPEN FILE: " + the name when the file cannot be made;
// a failed write shows "WRITE ERROR ON OUTPUT FILE LINE:" + the line's number (I5), and the old
// file stays. True when the file was written.
bool writeXyzTextFile(const FileNameField& fileName, std::span<const std::string> lines);

}  // namespace orva
