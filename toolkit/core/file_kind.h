#pragma once
// What a name names when it names no file to read or write: a named pipe (whose open waits for
// the other end for ever), a socket, a device (which gives or takes no file's contents) or a
// folder. Only the name's status is read, a link followed to what it leads to; the name is never
// opened, so the question never waits. The readers (util/file_kind_check.h) and the writers (the
// work file that replaces a file, toolkit/core/file_replacement.h; the logs) refuse such a name
// with the same words.

#include <string>
#include <string_view>

namespace orva {

// "A NAMED PIPE", "A SOCKET", "A DEVICE" (a block or character device) or "A FOLDER"; empty for a
// regular file, a link to one, and a name that names nothing.
std::string_view notAFileKind(std::string_view path);

// The line that gives the reason of a refusal: "IT IS " + kind + ", NOT A FILE"; empty for an empty
// kind.
std::string notAFileLine(std::string_view kind);

// The end of a refusal's message after the writer's own "CANNOT OPEN FILE: " + name: CR LF and that
// line; empty for an empty kind (the writer's message says it all).
std::string notAFileReason(std::string_view kind);

// The same for what the path names (notAFileKind), for a writer that tells a refusal it did not
// make itself.
std::string notAFileReasonAt(std::string_view path);

// Why a name did not open, its open having failed with the system's error number:
// the system's words ("Permission denied"), after "it is a link to " + where the link leads + ": "
// when the name is a symbolic link (one that leads nowhere: "No such file or directory", one of a
// circle of links: "Too many levels of symbolic links").
std::string openFailureReason(std::string_view path, int error);

}  // namespace orva
