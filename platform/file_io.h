#pragma once
// Byte-exact file access through operating-system handles (POSIX file descriptors). Every routine
// returns the system's error number (errno), 0 on success. Handles are plain descriptors; a handle
// opened with openBufferedFile (buffered_file.h) transfers through its buffer in every routine here.

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>

namespace orva::platform {

// Open modes. Windows sharing modes have no equivalent here and are not imitated.
enum class FileOpenMode {
  Read,         // existing file, read only, at position 0
  Write,        // created empty, or truncated to 0 bytes
  ReadWrite,    // existing file, read and write, contents kept, at position 0
  CreateNew,    // created only when no file (or link) of that name exists; write only
};

enum class SeekOrigin { Start, Current, End };

// Permissions of a newly created file before the user's umask: read and write for all, as
// programs normally create their data files.
inline constexpr mode_t kNewFilePermissions = 0666;

// Opens a file; handle receives the descriptor, or -1 on failure. A folder is refused with
// EISDIR in every mode (a descriptor of a folder reads and writes nothing useful).
int openFile(const std::string& name, FileOpenMode mode, int& handle);

// Closes the handle; closing -1 or a closed handle does nothing harmful.
void closeFile(int handle);

// Reads up to buffer.size() bytes; count receives the bytes read (0 at the end of the file, and
// 0 after a failure). Interrupted calls are retried.
int readFile(int handle, std::span<std::byte> buffer, std::int32_t& count);

// Writes all of data unless the system refuses; count receives the bytes written (0 after a
// failure).
int writeFile(int handle, std::span<const std::byte> data, std::int32_t& count);

// Flushes the file's written bytes to disk (fsync; interrupted calls are retried).
int flushFileToDisk(int handle);

// Makes room on disk for bytes bytes from offset on without changing the file's length, so that a
// later write there cannot fail for want of room; EOPNOTSUPP (or ENOSYS) where the file system
// keeps no such room, ENOSPC when the disk has none left.
int reserveFileSpace(int handle, std::int64_t offset, std::int64_t bytes);

// Gives back the room reserved from offset on, beyond the file's end, where the file system can.
int releaseFileSpace(int handle, std::int64_t offset, std::int64_t bytes);

// Cuts the file to length bytes (or lengthens it with zeros).
int setFileLength(int handle, std::int64_t length);

// Moves the file position by offset from origin; position receives the new absolute position.
// A position that would be negative gives EINVAL; one beyond 2^31 - 1 gives EOVERFLOW (the
// toolkit addresses files with 32-bit positions) and the position is left where it was.
int seekFile(int handle, std::int32_t offset, SeekOrigin origin, std::int32_t& position);

// The same with 64-bit positions (the binary record files, which may pass 2 GiB).
int seekFile(int handle, std::int64_t offset, SeekOrigin origin, std::int64_t& position);

// The system's file calls behind this layer, in one replaceable table: tests and measurements put
// a failing or counting call in place of one (and restore the table afterwards). The defaults are
// the C library's.
struct FileSystemCalls {
  int (*open)(const char* name, int flags, mode_t permissions);
  int (*close)(int handle);
  ssize_t (*read)(int handle, void* buffer, size_t count);
  ssize_t (*write)(int handle, const void* data, size_t count);
  ssize_t (*pread)(int handle, void* buffer, size_t count, off_t position);
  ssize_t (*pwrite)(int handle, const void* data, size_t count, off_t position);
  off_t (*lseek)(int handle, off_t offset, int whence);
  int (*fstat)(int handle, struct stat* facts);
  int (*fsync)(int handle);              // a file's or a folder's bytes and entries to disk
  DIR* (*openFolder)(const char* name);  // a folder's entries, to be read (opendir)
  int (*link)(const char* file, const char* secondName);  // a hard link
};

// The table in use.
FileSystemCalls& fileSystemCalls();
// The C library's calls.
FileSystemCalls systemFileCalls();

}  // namespace orva::platform
