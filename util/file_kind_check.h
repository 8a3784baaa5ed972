#pragma once
// The check a reader makes before it opens a file it was given by name: only a regular file (or a
// link to one) is read. A named pipe would make the open wait for a writer for ever, a socket or a
// device gives no file's contents and a folder none at all.

#include <string_view>

namespace orva {

// True when the name names a regular file, or nothing (the reader's own open then says so its own
// way). Otherwise false after the box "CANNOT OPEN FILE: " + name, a line break and what the name
// names ("IT IS A NAMED PIPE, NOT A FILE").
bool readableAsFile(std::string_view fileName);
// The same for the file at path, named in the box by the name its caller shows.
bool readableAsFile(std::string_view path, std::string_view shownName);

}  // namespace orva
