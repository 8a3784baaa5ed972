#pragma once
// The text files of the TEM formats: asked for when no name is given, opened with the messages of
// a missing or unreadable file, and written line by line (each ended CR LF) through a work file
// that replaces the named file only once every line is written, so a failed write leaves the old
// file as it was.

#include <fstream>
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

// The given path, or, when it is blank, the one chosen in the open or save dialog of the filter and
// title; false when the dialog was cancelled.
bool temPathOrChosen(std::string_view given, std::string_view filter, std::string_view title, bool forOpening,
                     std::string& path);

// Opens the file for reading; false after "FILE NOT FOUND: " and the path as given (its folder
// included: where the file was looked for) or "CANNOT OPEN FILE: " and its bare name.
// A name that names no file (a named pipe, a device, a folder) is refused before it is opened, with
// what it names (readableAsFile, util/file_kind_check.h).
bool openTemInput(const std::string& path, std::ifstream& in);

}  // namespace orva
