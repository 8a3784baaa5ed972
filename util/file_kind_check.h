#pragma once
// The check a reader makes before it opens a file it was given by name: only a regular file (or a
// link to one) is read. A named pipe would make the open wait for a writer for ever, a socket or a
// device gives no file's contents and a folder none at all. Every route that opens a file the user
// names (a file dialog's answer, a command-line argument) asks here first; the question reads the
// name's status and never opens it, so it never waits.

#include <string>
#include <string_view>

namespace orva {

// The refusal of a name that names no regular file: "CANNOT OPEN FILE: " + shownName, a line break
// and what the name names ("IT IS A NAMED PIPE, NOT A FILE", "IT IS A SOCKET, ...", "IT IS A
// DEVICE, ...", "IT IS A FOLDER, ..."). Empty when the name names a regular file, or nothing (the
// reader's own open then says so its own way).
std::string notAFileRefusal(std::string_view path, std::string_view shownName);

// True when the name names a regular file, or nothing. Otherwise false after the refusal in a box.
bool readableAsFile(std::string_view fileName);
// The same for the file at path, named in the box by the name its caller shows.
bool readableAsFile(std::string_view path, std::string_view shownName);

}  // namespace orva
