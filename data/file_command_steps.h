#pragma once
// The steps that the binary file commands (the single-sounding and the well-log file) share:
// the command word, finding the file name, naming the object after the file, opening for
// reading with the messages, and creating through a work file that replaces the old file only
// when complete.

#include "data/sounding_file_types.h"
#include "toolkit/core/file_replacement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class DocumentView;

enum class FileCommand { Reload, Open, Save, SaveAs, Other };

// The command of a word, compared ignoring case over its first 10 characters ("Reload",
// "Open", "Save", "SaveAs"); any other word is Other.
FileCommand fileCommandOf(std::string_view word);

inline bool isReadingCommand(FileCommand command) {
  return command == FileCommand::Reload || command == FileCommand::Open;
}

// The file dialog of one kind of file.
struct FileDialogTexts {
  std::string_view filter;  // such as "ORVA Binary File|*.OVR|"
  std::string_view title;
};

// Puts the command's file name into the field: for Save and Reload the object's own name made
// safe (safe_file_name.h) and the extension; for the other commands, and for an own name that
// leaves nothing safe, the bare name chosen in the file dialog (open dialog for the reading
// commands, asked through the view). False when the dialog was cancelled or the name is blank.
bool findCommandFile(DocumentView& view, FileCommand command, std::string_view ownName, std::string_view extension,
                     const FileDialogTexts& dialog, FileNameField& field);

// The name an object takes from its file: the bare name up to its first "." (the whole name when
// it has none or begins with one).
std::string nameAfterFile(const FileNameField& field);

// Opens the file of the field for reading (and writing, as the commands ask) after the messages
// "CANNOT FIND FILE: " + field, "CANNOT OPEN FILE: " + the trimmed name + CR LF + "FILE IS
// READ-ONLY!" and "CANNOT OPEN FILE: " + field. A name that names no file (a named pipe, a device,
// a folder) is refused before it is opened, with what it names (readableAsFile,
// util/file_kind_check.h). The handle, or -1 after a message.
std::int32_t openCommandFileForReading(const FileNameField& field);

// Creates the work file that is to replace the named file; the handle, or -1 without a message.
// A file the user may not write is kept (its deletion would fail).
std::int32_t createReplacingFile(std::string_view name, FileReplacement& replacement);

// The same for the file of the field; -1 after the message "CANNOT OPEN FILE: " + field (and, for
// a name that names no file, CR LF "IT IS A NAMED PIPE, NOT A FILE" or the like).
std::int32_t createCommandFile(const FileNameField& field, FileReplacement& replacement);

// Sends the last of a written work file's bytes (a failure shows the writers' "WRITE ERROR IN
// FILE " message) and, when all was written, flushes it to disk and renames it over the old file
// through its open handle; otherwise removes it. The handle is closed either way. Whether the old file was replaced. A rename that fails (the name is a folder's, or
// the old file lies on another file system) shows the replacement's failure message; a failed
// write has shown its own message.
bool finishCommandFile(std::int32_t handle, const FileNameField& field, FileReplacement& replacement, bool written);

// The message of a complete file that could not take the old one's place: "CANNOT REPLACE FILE: "
// + the trimmed name + CR LF + "The new file could not take the old one's place: " + the system's
// reason + CR LF + "The old file is kept as it was."; or, when it took that place but could not be
// made durable (`replacedNotDurable`), "CANNOT SECURE FILE: " + the trimmed name + CR LF + "The new
// file has taken the old one's place, but it could not be made safe on disk: " + the system's
// reason + CR LF + "A crash of the system may still lose it; save again."
void showReplacementFailure(std::string_view fileName, const FileReplacement& replacement);

}  // namespace orva
