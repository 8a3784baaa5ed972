#pragma once
// Every file the program writes replaces the old one only once the new one is complete: the
// writer writes a work file beside the target and commits it, which renames it over the target in
// one step. A writer that fails abandons the work file, and the old file stays as it was.
//
//   FileReplacement file;
//   if (!beginFileReplacement("LINE1.OVR", file)) return failure;
//   ... open file.workName, write, close ...
//   if (!written) { abandonFileReplacement(file); return failure; }
//   if (!commitFileReplacement(file)) return failure;
//
// The work file is made open; a writer may take it as its handle instead of opening it by name
// (takeWorkFileHandle) and commit it while the handle is still open, flushed through the handle:
// one open, the writes, one flush to disk, the rename and the folder's flush. A writer that writes
// through that handle only says so before it begins (writtenThroughHandle): its work file then has
// no name where the file system allows, and the system removes it when the process ends before the
// commit, however it ends. A named work file a killed writer left is removed at the next save of
// its file (platform/file_replace.h), which reads the whole folder for them: at most once per
// folder while a OneWorkFileSweepPerFolder lives. Work files of other files, and files of other
// names, are left as they are.
//
// Failures are reported through WErrorReport (code 1 when the work file cannot be made, code 2
// when it cannot replace the target), with the system's error as detail.
//
// A target that names no file to write (a named pipe, whose open would wait for a reader for ever,
// a device, a socket, or a folder, which no file can replace) is refused at the begin, before
// anything is opened or made, and the refusal says what it names (`notAFile`; the writer's message
// ends with notAFileReason of it, toolkit/core/file_kind.h): nothing is written there. Where the
// protocol names its work file, a folder is not refused: the complete work file stays beside it.
//
// Saving through a symbolic link replaces the file the link points to (the work file lies beside
// that file) and leaves the link as it was.
//
// A file whose protocol names its work file (the settings file's ".INW", read at the next start
// when the settings file is missing) begins with that name instead of a fresh unique one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orva {

struct FileReplacement {
  std::string target;              // the file being replaced (Linux form, links followed)
  std::string workName;            // the work file beside it; empty when none is open or it is unnamed
  bool keepWorkOnFailure = false;  // a named work file: a failed commit leaves it for its readers
  int systemError = 0;             // the system's error number of the step that failed; 0 when none
  std::string_view notAFile;       // begin refused the target: what it names ("A NAMED PIPE", file_kind.h)
  std::string routine = "YYFileReplace";  // the name failures are reported under (set before begin)
  bool writtenThroughHandle = false;  // set before begin: the writer never opens workName (takeWorkFileHandle)
  bool unnamed = false;            // the work file has no name (workName empty) until the commit links it
  int workDescriptor = -1;         // the work file as begin made it, open until taken, committed or abandoned
  int targetPermissions = -1;      // those of the file replaced; -1 when there was none
  // A failed commit after the rename: the work file has taken the target's place, but the folder's
  // entries could not be flushed to disk, so a crash of the system may still bring the old file back.
  bool replacedNotDurable = false;
};

// The file that replacing target replaces: the name itself (Linux form, blanks around it
// ignored), or, when it is a symbolic link, the file the link leads to. 0, or the system's error
// number (EINVAL for a blank name, ELOOP for links in a circle); nothing is reported.
int replacedFile(std::string_view target, std::string& file);

// Makes the work file for target (a name with "\" or "/" separators, blanks around it ignored).
bool beginFileReplacement(std::string_view target, FileReplacement& replacement);

// The same with the work file's name given (blanks around it ignored): a leftover file of that
// name, or a link in its place, is removed, then the work file is created exclusively. A work
// name that is the target's own is refused (code 1), so the old file is never removed. The work
// file must lie on the target's file system: a target reached through a link is replaced where
// the link leads (replacedFile), so its work file is named beside that file.
bool beginFileReplacement(std::string_view target, std::string_view workName, FileReplacement& replacement);

// The open work file as a buffered handle of binary_file.h (written with the record routines), or
// -1 when there is none to take or no buffer can be had (open workName then: the work file stays
// open here, and locked, until the commit or the abandon). The handle is the caller's to close,
// after commitFileReplacement with it.
std::int32_t takeWorkFileHandle(FileReplacement& replacement);

// Flushes the work file, renames it over the target and flushes the folder's entries, so that the
// new file survives a crash of the system. On failure the work file is removed, except a named one:
// it is complete and stays where its readers look for it. A failure of the folder's flush comes
// after the rename: the commit fails with `replacedNotDurable` set and the new file in place.
bool commitFileReplacement(FileReplacement& replacement);

// The same for a work file still open as the caller's handle (takeWorkFileHandle), whose bytes
// have all been sent: flushed to disk through the handle, which the caller closes afterwards.
bool commitFileReplacement(FileReplacement& replacement, std::int32_t handle);

// A new file that replaces none (a result kept beside a file that could not take it): the work
// file is made in the folder of firstName (the name as it is, links not followed), as
// beginFileReplacement makes it, and its commit (commitNewFile) gives it the first of a series of
// names that nothing bears.
bool beginNewFile(std::string_view firstName, FileReplacement& replacement);

// Commits such a work file, still open as the caller's handle with all its bytes sent: flushed to
// disk, given the first of nameOf(1) ... nameOf(count) that nothing bears, never replacing a file
// (`target` receives it), and the folder's entries flushed. The name appears only for the whole
// file. On failure the work file is removed (EEXIST in `systemError`: every name taken), except
// that a failed flush of the folder comes after it bears the name (`replacedNotDurable`).
bool commitNewFile(FileReplacement& replacement, std::int32_t handle, const std::function<std::string(int)>& nameOf,
                   int count);

// Removes the work file, leaving the target untouched.
void abandonFileReplacement(FileReplacement& replacement);

// While one lives, each folder is read for the work files killed writers left at most once, at the
// first begin of a replacement there, and what it held then serves every later begin there: the
// shell makes one for each message it handles, so a command that writes many files into one folder
// reads the folder once, not once per file. They nest.
class OneWorkFileSweepPerFolder {
 public:
  OneWorkFileSweepPerFolder();
  ~OneWorkFileSweepPerFolder();
  OneWorkFileSweepPerFolder(const OneWorkFileSweepPerFolder&) = delete;
  OneWorkFileSweepPerFolder& operator=(const OneWorkFileSweepPerFolder&) = delete;
};

// The system's words for the failed step's error ("Invalid cross-device link"), or for a target
// refused as no file the refusal's line ("IT IS A NAMED PIPE, NOT A FILE"); empty when no step
// failed.
std::string fileReplacementFailure(const FileReplacement& replacement);

}  // namespace orva
