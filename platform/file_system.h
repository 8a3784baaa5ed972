#pragma once
// Files and folders by name. Every routine that can fail returns the system's error number
// (errno), 0 on success. Names are Linux names ("/" separated); callers translate first.

#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orva::platform {

struct FileFacts {
  bool isFolder = false;
  bool isReadOnly = false;     // the user may not write it
  std::int64_t size = 0;       // bytes
  LocalTime modified;          // last change, local time
};

// Facts of the file or folder a name leads to (links followed).
int fileFacts(const std::string& name, FileFacts& facts);

// Which file a name leads to (links followed) and the state it is in: device and inode, size, and
// the time of its last change (the status change time, ctime, to the nanosecond: every write,
// cut, rename, new name or change of its times or permissions moves it on, and no ordinary program
// can set it back, as `touch -r` sets back the time of the last write). Two identities of one name
// differ once another file has taken the name (renamed over it), or the file was cut, written or
// touched; a file only read or opened keeps it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  bool known() const { return inode != 0; }
  bool sameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
  bool operator==(const FileIdentity&) const = default;
};
int fileIdentity(const std::string& name, FileIdentity& identity);

// True when anything of that name exists, a dangling link included.
bool nameExists(const std::string& name);

// True when the name is an existing folder.
bool folderExists(const std::string& name);

int currentFolder(std::string& folder);
int changeFolder(const std::string& folder);
int makeFolder(const std::string& folder);     // one level; its parent must exist
int removeFolder(const std::string& folder);   // an empty folder

// Deletes one file (a link itself, never its target). A folder is refused with EISDIR.
int deleteFile(const std::string& name);

// Renames or moves a file; fails with EEXIST, changing nothing, when the new name exists.
int renameWithoutReplacing(const std::string& oldName, const std::string& newName);

// Gives a file a second name beside the first; fails with EEXIST, changing nothing, when that
// name exists. A hard link: no byte is copied, and the file never stops bearing its first name.
// Where no hard link can be made (a file system without them, or a second name on another file
// system than the file's: a link into another disk), a copy is written under a hidden work name
// beside the second name (".<second name>.orva-<pid>-XXXXXX", file_replace.h, locked until it
// bears the second name) and takes the second name only whole and flushed to disk, the folder's
// entries flushed after; the error of a copy that fails is the failed step's own (ENOSPC for a full
// disk), and the copy is removed. A copy whose writer was killed is such a work file: the next copy
// under that second name removes it (removeStaleWorkFiles), and so does the next save or open of
// the database whose backup it was to be.
int addSecondName(const std::string& file, const std::string& secondName);

// Copies a file, replacing an existing target.
int copyFileReplacing(const std::string& source, const std::string& target);

// True when both names lead to one existing file (same device and inode: "./a" and "a", links,
// hard links).
bool sameFile(const std::string& a, const std::string& b);

// The names in a folder (without "." and ".."), sorted bytewise.
int folderEntries(const std::string& folder, std::vector<std::string>& names);

// The absolute, lexically normal form of a name (the file need not exist).
int absolutePath(const std::string& name, std::string& path);

struct FreeSpace {
  std::uint64_t availableBytes = 0;  // free to the user
  std::uint64_t freeBytes = 0;       // free on the file system
};
int freeSpace(const std::string& folder, FreeSpace& space);

// Creates an empty file only when nothing of that name exists (atomic; EEXIST otherwise).
int createNewFile(const std::string& name);

// Makes a new empty file no other user can reach: in the folder "orva-<user id>" of folder
// (made with access for the user alone; one that is a link, belongs to another user or others
// may write is refused with EPERM), named prefix, six letters or digits and suffix, created
// exclusively. path receives its name.
int createPrivateFile(const std::string& folder, const std::string& prefix, const std::string& suffix, std::string& path);

// Makes a file read-only for everyone, or writable again for its owner.
int setReadOnly(const std::string& name, bool readOnly);

// Last access and last change of a file, in 100-nanosecond units since 1601-01-01 UTC (the unit
// the toolkit's file-time words use). Linux keeps no creation time: it reads as the last change.
struct FileTimes {
  std::int64_t created = 0;
  std::int64_t accessed = 0;
  std::int64_t modified = 0;
};
int fileTimes(const std::string& name, FileTimes& times);
int setFileTimes(const std::string& name, const FileTimes& times);  // creation is ignored

// The login name of the user running the program.
int loginName(std::string& name);

}  // namespace orva::platform
