#pragma once
// Files that read and write through a buffer: the system is asked for large blocks at explicit
// positions instead of one call per transfer, while every transfer keeps the meaning it has on an
// unbuffered handle:
// - a read gives the bytes the file holds at the position, short at the end of the file; a read
//   that reaches bytes the system failed to deliver fails there (count 0) with the system's error,
//   the position then just after the last byte the system did deliver, as an unbuffered read
//   leaves it;
// - written bytes are held and sent when the buffer is full, before a read or a seek elsewhere,
//   and by flushFile or closeFile. A failed send is the failure of the call that made it, and the
//   position is then where the system stopped writing (the held bytes after it are lost);
// - positions are 64-bit; a write to a handle opened for reading only fails with EBADF at once.
// Once open, such a handle is used through the routines of file_io.h, which pass its transfers
// through its buffer; closeFile sends what is held (dropping a failure: flush first to see it).

#include "platform/content_checksum.h"
#include "platform/disk_flusher.h"
#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orva::platform {

// Bytes the system is asked for (or given) at once. Half of the 128 KiB that memory allocators
// hand out from their pools at most (glibc's mapping threshold, the sanitizers' largest size class,
// both counting their own header): a block of exactly 128 KiB made each open map fresh pages and
// each close unmap them.
inline constexpr std::size_t kFileBlockBytes = 64 * 1024;
// Written bytes are handed on towards the disk (asynchronously) each time this many more lie in
// one run, and flushed to disk behind the writer (DiskFlusher), so that a flush to disk at the end
// of a long file waits for its last run only, while the writer formats the rest.
inline constexpr std::int64_t kWriteBackRunBytes = std::int64_t{8} << 20;
// Each flush to disk waits for the disk's own cache too, so the writer asks for one behind it only
// each time this many more bytes have been handed on (a shorter file is flushed once, at its end).
inline constexpr std::int64_t kDiskFlushRunBytes = std::int64_t{64} << 20;

class BufferedFile {
 public:
  BufferedFile(int handle, bool writable);

  int read(std::span<std::byte> buffer, std::int32_t& count);
  // Takes the bytes as read does when the block read ahead holds them all from the position on:
  // no system call, so nothing can fail; false, with nothing taken, otherwise.
  bool takeReadAhead(std::span<std::byte> buffer);
  int write(std::span<const std::byte> data, std::int32_t& count);
  // Room for n bytes beside the held writes, when they fit the buffer without sending anything
  // (so no system call is made and none can fail): the caller fills all of it and hands it on with
  // holdFilled, or leaves it, and nothing is written. Empty when they do not fit, for n of 0 or of
  // a block or more (which write() sends at once), beside bytes read ahead, and on a handle opened
  // for reading: the caller then writes through write(), which meets and reports what it meets.
  std::span<std::byte> roomToFill(std::size_t n);
  // Takes the bytes of the room just given as that many writes of the given byte counts (each
  // positive, adding up to the room's size).
  void holdFilled(std::span<const std::int32_t> transfers);
  int seek(std::int64_t offset, SeekOrigin origin, std::int64_t& position);
  // Sends the held written bytes.
  int flush();
  // After a failed flush: the byte count of the caller's transfer in which the system stopped.
  std::int32_t stoppedTransferBytes() const { return stoppedTransferBytes_; }
  // From now on (before the first transfer) the checksum of the file's bytes from its start is
  // taken as they pass between the block (or the caller's buffer, for a large transfer) and the
  // system, in the same pass: read ahead, or sent.
  void keepChecksum();
  // The checksum of the bytes from the file's start that passed in order (a block read again, or
  // bytes passed over by a seek, add nothing: its byte count then falls short of the file's). False
  // when none is kept, or once a write went back over bytes it covers.
  bool checksum(ContentChecksum& sum) const;

 private:
  enum class Holding { Nothing, ReadAhead, Writes };

  // Makes the block hold written bytes from the position on, unless it holds some already.
  void startHeldWrites();
  // Reads a block at the position; the bytes it got stay, with the error that ended it.
  void fill();
  // The bytes that just passed to or from the system at the position, for the checksum kept.
  void checksumPassed(std::int64_t position, std::span<const std::byte> bytes, bool written);
  // Sends what was just written from from to to on towards the disk once its run is long enough.
  void writeBack(std::int64_t from, std::int64_t to);
  // The bytes of the read-ahead block from the position on (empty when it holds none there).
  std::span<const std::byte> readAheadAtPosition() const;

  int handle_;
  bool writable_;
  // The block, left unset until bytes are read or written into it (a file of a few lines must not
  // pay for clearing the whole block).
  std::unique_ptr<std::byte[]> storage_;
  std::span<std::byte> block_;
  Holding holding_ = Holding::Nothing;
  std::int64_t blockStart_ = 0;   // file position of the block's first byte
  std::size_t blockBytes_ = 0;    // bytes read ahead, or written and held
  int readAheadError_ = 0;        // the error that ended the read-ahead after its bytes
  std::vector<std::int32_t> heldTransfers_;  // byte counts of the transfers held, in order
  std::int32_t stoppedTransferBytes_ = 0;
  std::int64_t position_ = 0;     // the file position the caller sees
  // The file's length as last asked of the system; -1 when unknown or changed by a write since.
  // Readers ask for the length before every array they size, so a handle that only reads asks once.
  std::int64_t knownLength_ = -1;
  // The run of written bytes not yet handed on towards the disk: [writeBackStart_, writeBackEnd_).
  std::int64_t writeBackStart_ = 0;
  std::int64_t writeBackEnd_ = 0;
  // Made once kDiskFlushRunBytes have been handed on: flushes them to disk behind the writer.
  std::unique_ptr<DiskFlusher> diskFlusher_;
  std::int64_t handedOnBytes_ = 0;  // since the last flush behind the writer was asked for
  std::unique_ptr<RunningChecksum> checksum_;  // none unless kept
  bool checksumBroken_ = false;                // a write went back over bytes it covers
};

// Opens a file as openFile does and gives its handle a buffer.
int openBufferedFile(const std::string& name, FileOpenMode mode, int& handle);

// Gives a descriptor opened elsewhere (a work file, file_replace.h) a buffer, as openBufferedFile
// gives the handles it opens; closeFile then sends what it holds. 0, or the system's error number
// (ENOMEM; the descriptor stays open, without a buffer).
int bufferOpenFile(int handle, bool writable);

// The buffer of a handle opened by openBufferedFile, or nullptr.
BufferedFile* bufferedFile(int handle);

// The bytes from the read-ahead block of the handle's buffer (BufferedFile::takeReadAhead); false,
// with nothing read, for a handle without a buffer or bytes its block does not hold.
bool takeReadAhead(int handle, std::span<std::byte> buffer);

// Sends what the handle's buffer holds; 0 for a handle without a buffer. After a failure,
// stoppedTransfer receives the byte count of the caller's transfer in which the system stopped
// (what an unbuffered write would have failed in); 0 otherwise.
int flushFile(int handle, std::int32_t& stoppedTransfer);

// BufferedFile::keepChecksum and checksum for the handle's buffer; false for a handle without one.
bool keepTransferChecksum(int handle);
bool transferChecksum(int handle, ContentChecksum& sum);

// Gives up the handle's buffer after sending what it holds (closeFile calls it).
void forgetBufferedFile(int handle);

}  // namespace orva::platform
