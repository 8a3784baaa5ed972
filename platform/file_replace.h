#pragma once
// Replacing a file without ever losing it: the new contents are written to a work file beside the
// target, flushed to disk and then renamed over the target in one step. A failure at any point
// leaves the old file as it was.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace orva::platform {

// What a replacement finds at a name, from one look at each link on the way: the file it replaces
// (as linkedFile gives it) and that file's kind and permissions.
struct ReplacedFile {
  std::string file;
  bool exists = false;
  bool special = false;  // a device, a pipe or a socket (see isSpecialFile)
  bool folder = false;
  mode_t permissions = 0;  // of an existing file
};

// The facts of the file that replacing name replaces; 0 or the system's error number, as
// linkedFile.
int inspectReplacedFile(const std::string& name, ReplacedFile& facts);

// The file that replacing name replaces: name itself, or, when name is a symbolic link, the file
// the link points to (links to links followed to the end; a relative link read from its own
// folder), so that a save through a link replaces that file and the link stays. Only the name's
// last part is looked at: links among its folders lead to the same file anyway. The file need
// not exist. 0 or the system's error number (ELOOP for links that go round in a circle).
int linkedFile(const std::string& name, std::string& file);

// True when the name leads to an existing file that is neither a regular file nor a folder (a
// device, a pipe, a socket): such a file is written in place, never replaced.
bool isSpecialFile(const std::string& name);

// Creates a new, empty work file for target, left open for writing: descriptor receives it (-1 on
// failure). With mayBeUnnamed (a writer that writes through the descriptor only) it has no name
// where the folder's file system allows (O_TMPFILE; workName is then empty), so the system removes
// it whatever ends the writer, and the replacement links it in place; otherwise it is made in the
// target's folder under a name no other file has, ".<target name>.orva-<pid>-XXXXXX" (created
// exclusively, never through a link), returned in workName. It is created through the file seam
// (file_io.h) with the old target's permissions (oldPermissions, or a new file's usual ones when
// it is negative) as the process's file mask allows, so that it never shows its contents to more
// users than the old file did, and it holds a lock for as long as it is open: its writer keeps it
// open until it bears its final name. Work files of target that writers left behind
// (removeStaleWorkFiles) are removed first. 0 or the system's error number.
int createOpenWorkFile(const std::string& target, int oldPermissions, bool mayBeUnnamed, std::string& workName,
                       int& descriptor);

// Which files' work files a clean-up removes: true for the bare name of a file (the part of a
// work file's name between its leading "." and ".orva-": "DB.OVP" of ".DB.OVP.orva-4242-Ab3dE9")
// whose leftover work files are to go.
using WorkFileOwners = std::function<bool(std::string_view fileName)>;

// Removes, in the folder, the work files that their writers left behind for the files owners
// accepts: names as only this program makes them (".<file name>.orva-<pid>-XXXXXX", the process
// number as a process number is written, six letters or digits), regular files of this user with
// no other name, whose writer is gone (no process of that number here, no lock held on the file by
// any writer). A writer killed between its work file's making and its commit leaves one. A file of
// any other name is left as it is, whatever it looks like, and so is a work file of a file owners
// does not accept (another program's file, ".photos.orva-2024-summer"). This reads the whole folder
// (through the file seam's openFolder): while a sweep scope is open, a folder is read at most once,
// and the work files it held then serve every clean-up there.
void removeStaleWorkFilesIn(const std::string& folder, const WorkFileOwners& owners);

// The same for the work files of target alone, in target's folder.
void removeStaleWorkFiles(const std::string& target);

// A sweep scope (one command of the program, which may write many files into one folder): while
// one is open, each folder is read at most once. Scopes nest; the folders read are forgotten when
// the outermost closes. Every open is matched by a close.
void openWorkFileSweepScope();
void closeWorkFileSweepScope();

// What a replacement came to: the system's error number of the step that failed (0: none), and
// whether the work file had taken the target's place by then. Once it has, only the flush of the
// folder's entries can still fail: the new file is there under the target's name, but the rename
// may not survive a crash of the system (the old file may come back).
struct ReplacementOutcome {
  int error = 0;
  bool replaced = false;
};

// Gives a complete work file (flushed to disk) the name, never replacing a file there: renamed when
// nothing bears the name (EEXIST otherwise, changing nothing), then the folder's entries flushed,
// so that the name appears only for the whole file and stays after a crash of the system. 0 or the
// system's error number; a failure of the folder's flush comes after the rename (the file then
// bears the name).
int nameCompleteWorkFile(const std::string& workName, const std::string& name);

// A new file that replaces none: the complete work file open as descriptor (workName empty when it
// has no name) flushed to disk through it and given the first of nameOf(1), nameOf(2), ...
// nameOf(count) that nothing bears (linked, or renamed without replacing: a name another process
// takes at the same moment is passed over), then the folder's entries flushed. taken receives the
// name; `replaced` tells that the file bears it. A failure before leaves a named work file for the
// caller to remove; EEXIST when every name is taken.
ReplacementOutcome placeOpenWorkFile(int descriptor, const std::string& workName,
                                     const std::function<std::string(int)>& nameOf, int count, std::string& taken);

// Flushes the work file to disk, gives it the old target's permissions when there is one, renames
// it over the target in one step and flushes the folder's entries (a folder its file system cannot
// flush counts as flushed). A failure before the rename leaves the target untouched and the work
// file for the caller to remove.
ReplacementOutcome replaceWithWorkFile(const std::string& workName, const std::string& target);

// The same for a work file open as descriptor (left open): flushed through it, given the old
// target's permissions (oldPermissions, or a negative value for a target that did not exist, whose
// work file keeps the permissions it was created with), renamed and the folder flushed. An unnamed
// work file (workName empty) is first linked under a fresh work file's name, which is removed
// again when the rename fails.
ReplacementOutcome replaceWithOpenWorkFile(int descriptor, const std::string& workName, const std::string& target,
                                           int oldPermissions);

}  // namespace orva::platform
