#pragma once
// Unbuffered byte-exact file access through operating-system handles (POSIX file descriptors).
// Every routine returns the system's error number (errno), 0 on success. Handles are plain
// descriptors; the layer keeps no table of open files.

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

// Moves the file position by offset from origin; position receives the new absolute position.
// A position that would be negative gives EINVAL; one beyond 2^31 - 1 gives EOVERFLOW (the
// toolkit addresses files with 32-bit positions) and the position is left where it was.
int seekFile(int handle, std::int32_t offset, SeekOrigin origin, std::int32_t& position);

}  // namespace orva::platform
