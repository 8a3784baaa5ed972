#pragma once
// The text files of the TEM formats: written line by line (each ended CR LF) through a work file
// that replaces the named file only once every line is written, so a failed write leaves the old
// file as it was.

#include <span>
#include <string>
#include <string_view>

namespace orva {

enum class TemTextWrite { Written, CannotOpen, WriteFailed };

// Writes the lines to path. On WriteFailed, failedLine is the number (from 1) of the line that
// could not be written (0 when the completed file could not replace the old one).
TemTextWrite writeTemTextFile(std::string_view path, std::span<const std::string> lines, int& failedLine);

// A path's last part (after the last "/" or "\").
std::string temBareName(std::string_view path);

}  // namespace orva
