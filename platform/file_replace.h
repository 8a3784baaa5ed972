#pragma once
// Replacing a file without ever losing it: the new contents are written to a work file beside the
// target, flushed to disk and then renamed over the target in one step. A failure at any point
// leaves the old file as it was.

#include <string>

namespace orva::platform {

// The file that replacing name replaces: name itself, or, when name is a symbolic link, the file
// the link points to (links to links followed to the end; a relative link read from its own
// folder), so that a save through a link replaces that file and the link stays. Only the name's
// last part is looked at: links among its folders lead to the same file anyway. The file need
// not exist. 0 or the system's error number (ELOOP for links that go round in a circle).
int linkedFile(const std::string& name, std::string& file);

// True when the name leads to an existing file that is neither a regular file nor a folder (a
// device, a pipe, a socket): such a file is written in place, never replaced.
bool isSpecialFile(const std::string& name);

// Creates a new, empty work file in the target's folder under a name no other file has
// (".<target name>.XXXXXX", created exclusively, never through a link). Its name is returned in
// workName. 0 or the system's error number.
int createWorkFile(const std::string& target, std::string& workName);

// Flushes the work file to disk, gives it the old target's permissions when there is one, renames
// it over the target in one step and flushes the folder's entries. 0 or the system's error number;
// on failure the target is untouched and the work file stays for the caller to remove.
int replaceWithWorkFile(const std::string& workName, const std::string& target);

}  // namespace orva::platform
