#include "platform/buffered_file.h"

#include <fcntl.h>  // sync_file_range

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>

namespace orva::platform {
namespace {

// Reads into the whole buffer from position on, until it is full, the file ends or the system
// fails; got receives the bytes read (also those before a failure).
int readAt(int handle, std::int64_t position, std::span<std::byte> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    const ssize_t n = fileSystemCalls().pread(handle, buffer.data() + got, buffer.size() - got,
                                              static_cast<off_t>(position + static_cast<std::int64_t>(got)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes all of data from position on unless the system refuses; put receives the bytes written
// (also those before a failure).
int writeAt(int handle, std::int64_t position, std::span<const std::byte> data, std::size_t& put) {
  put = 0;
  while (put < data.size()) {
    const ssize_t n = fileSystemCalls().pwrite(handle, data.data() + put, data.size() - put,
                                               static_cast<off_t>(position + static_cast<std::int64_t>(put)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;  // no progress: never loop on it
    put += static_cast<std::size_t>(n);
  }
  return 0;
}

int fileLength(int handle, std::int64_t& length) {
  struct stat facts {};
  if (fileSystemCalls().fstat(handle, &facts) != 0) return errno;
  length = facts.st_size;
  return 0;
}

// Handles below this number are looked up without the guard (every transfer looks its handle up).
constexpr std::size_t kDirectHandles = 4096;

// The buffers of the open buffered handles, by handle. Changes are guarded, as unbuffered handles
// (the debug log) are looked up here from any thread; the low handles' buffers are also published
// in a table of their own that a lookup reads without taking the guard.
struct BufferTable {
  std::mutex guard;
  std::vector<std::unique_ptr<BufferedFile>> byHandle;
  std::array<std::atomic<BufferedFile*>, kDirectHandles> direct{};

  // Under the guard: the handle's buffer becomes file (nullptr: none); the one it had is returned.
  std::unique_ptr<BufferedFile> replace(std::size_t slot, std::unique_ptr<BufferedFile> file) {
    if (slot < kDirectHandles) direct[slot].store(file.get(), std::memory_order_release);
    std::swap(byHandle[slot], file);
    return file;
  }
};

// Made before anything runs (no guard on each lookup) and so given up after every object that
// is made while the program runs, whose own end may still close a file.
constinit BufferTable bufferTableOfProcess;

BufferTable& bufferTable() { return bufferTableOfProcess; }

}  // namespace

BufferedFile::BufferedFile(int handle, bool writable)
    : handle_(handle),
      writable_(writable),
      storage_(std::make_unique_for_overwrite<std::byte[]>(kFileBlockBytes)),
      block_(storage_.get(), kFileBlockBytes) {}

std::span<const std::byte> BufferedFile::readAheadAtPosition() const {
  if (holding_ != Holding::ReadAhead || position_ < blockStart_) return {};
  const auto offset = static_cast<std::size_t>(position_ - blockStart_);
  if (offset >= blockBytes_) return {};
  return std::span<const std::byte>(block_).subspan(offset, blockBytes_ - offset);
}

void BufferedFile::fill() {
  holding_ = Holding::ReadAhead;
  blockStart_ = position_;
  readAheadError_ = readAt(handle_, position_, block_, blockBytes_);
  checksumPassed(blockStart_, std::span<const std::byte>(block_).first(blockBytes_), false);
}

void BufferedFile::keepChecksum() {
  checksum_ = std::make_unique<RunningChecksum>();
  checksumBroken_ = false;
}

bool BufferedFile::checksum(ContentChecksum& sum) const {
  if (!checksum_ || checksumBroken_) return false;
  sum = checksum_->sum();
  return true;
}

void BufferedFile::checksumPassed(std::int64_t position, std::span<const std::byte> bytes, bool written) {
  if (!checksum_ || checksumBroken_) return;
  const std::int64_t covered = checksum_->bytes();
  if (written && position < covered) {
    checksumBroken_ = true;
    return;
  }
  const std::int64_t end = position + static_cast<std::int64_t>(bytes.size());
  if (position > covered || end <= covered) return;  // bytes passed over before them, or covered already
  checksum_->add(bytes.subspan(static_cast<std::size_t>(covered - position)));
}

void BufferedFile::writeBack(std::int64_t from, std::int64_t to) {
  if (from != writeBackEnd_) writeBackStart_ = from;  // a write elsewhere starts a new run
  writeBackEnd_ = to;
  if (writeBackEnd_ - writeBackStart_ < kWriteBackRunBytes) return;
  // Only a start: the pages are written while the writer goes on, and a failure is met by the
  // flush to disk that a writer who needs the bytes there makes.
  ::sync_file_range(handle_, writeBackStart_, writeBackEnd_ - writeBackStart_, SYNC_FILE_RANGE_WRITE);
  handedOnBytes_ += writeBackEnd_ - writeBackStart_;
  writeBackStart_ = writeBackEnd_;
  if (handedOnBytes_ < kDiskFlushRunBytes) return;
  handedOnBytes_ = 0;
  try {
    if (!diskFlusher_) diskFlusher_ = std::make_unique<DiskFlusher>(handle_);
    diskFlusher_->flushSoon();
  } catch (const std::bad_alloc&) {
    // No flusher: the flush to disk at the end then waits for the whole file.
  }
}

void BufferedFile::startHeldWrites() {
  if (holding_ == Holding::Writes) return;
  holding_ = Holding::Writes;
  blockStart_ = position_;
  blockBytes_ = 0;
  heldTransfers_.clear();
}

bool BufferedFile::takeReadAhead(std::span<std::byte> buffer) {
  if (holding_ != Holding::ReadAhead || position_ < blockStart_ ||
      static_cast<std::size_t>(position_ - blockStart_) + buffer.size() > blockBytes_) {
    return false;
  }
  if (!buffer.empty()) std::memcpy(buffer.data(), block_.data() + (position_ - blockStart_), buffer.size());
  position_ += static_cast<std::int64_t>(buffer.size());
  return true;
}

int BufferedFile::read(std::span<std::byte> buffer, std::int32_t& count) {
  // A record reader's reads mostly lie within the block read ahead: taken at once.
  if (takeReadAhead(buffer)) {
    count = static_cast<std::int32_t>(buffer.size());
    return 0;
  }
  count = 0;
  if (const int error = flush(); error != 0) return error;
  std::size_t done = 0;
  while (done < buffer.size()) {
    const std::span<const std::byte> ahead = readAheadAtPosition();
    if (!ahead.empty()) {
      const std::size_t take = std::min(ahead.size(), buffer.size() - done);
      std::memcpy(buffer.data() + done, ahead.data(), take);
      done += take;
      position_ += static_cast<std::int64_t>(take);
      continue;
    }
    // Nothing read ahead from here: the failure that ended the read-ahead is this read's.
    if (holding_ == Holding::ReadAhead && readAheadError_ != 0 &&
        position_ == blockStart_ + static_cast<std::int64_t>(blockBytes_)) {
      holding_ = Holding::Nothing;
      return readAheadError_;
    }
    const std::span<std::byte> rest = buffer.subspan(done);
    if (rest.size() >= block_.size()) {  // a large transfer goes straight into the caller's buffer
      holding_ = Holding::Nothing;
      std::size_t got = 0;
      const int error = readAt(handle_, position_, rest, got);
      checksumPassed(position_, rest.first(got), false);
      position_ += static_cast<std::int64_t>(got);
      if (error != 0) return error;
      done += got;
      break;
    }
    fill();
    if (blockBytes_ == 0 && readAheadError_ == 0) break;  // the end of the file
  }
  count = static_cast<std::int32_t>(done);
  return 0;
}

int BufferedFile::write(std::span<const std::byte> data, std::int32_t& count) {
  count = 0;
  if (data.empty()) return 0;  // as an unbuffered write of nothing, which asks the system nothing
  if (!writable_) return EBADF;
  knownLength_ = -1;
  if (holding_ == Holding::ReadAhead) holding_ = Holding::Nothing;
  if (holding_ == Holding::Writes && blockBytes_ + data.size() > block_.size()) {
    if (const int error = flush(); error != 0) return error;
  }
  if (data.size() >= block_.size()) {
    std::size_t put = 0;
    const int error = writeAt(handle_, position_, data, put);
    checksumPassed(position_, data.first(put), true);
    writeBack(position_, position_ + static_cast<std::int64_t>(put));
    position_ += static_cast<std::int64_t>(put);
    if (error != 0) return error;
  } else {
    startHeldWrites();
    heldTransfers_.push_back(static_cast<std::int32_t>(data.size()));
    std::memcpy(block_.data() + blockBytes_, data.data(), data.size());
    blockBytes_ += data.size();
    position_ += static_cast<std::int64_t>(data.size());
  }
  count = static_cast<std::int32_t>(data.size());
  return 0;
}

std::span<std::byte> BufferedFile::roomToFill(std::size_t n) {
  if (!writable_ || n == 0 || holding_ == Holding::ReadAhead) return {};
  const std::size_t held = holding_ == Holding::Writes ? blockBytes_ : 0;
  if (n >= block_.size() || held + n > block_.size()) return {};  // a write would send first
  return block_.subspan(held, n);
}

void BufferedFile::holdFilled(std::span<const std::int32_t> transfers) {
  startHeldWrites();
  knownLength_ = -1;
  std::size_t total = 0;
  for (const std::int32_t bytes : transfers) total += static_cast<std::size_t>(bytes);
  heldTransfers_.insert(heldTransfers_.end(), transfers.begin(), transfers.end());
  blockBytes_ += total;
  position_ += static_cast<std::int64_t>(total);
}

int BufferedFile::flush() {
  if (holding_ != Holding::Writes) return 0;
  holding_ = Holding::Nothing;
  std::size_t put = 0;
  const int error = writeAt(handle_, blockStart_, std::span<const std::byte>(block_).first(blockBytes_), put);
  checksumPassed(blockStart_, std::span<const std::byte>(block_).first(put), true);
  position_ = blockStart_ + static_cast<std::int64_t>(put);
  writeBack(blockStart_, position_);
  stoppedTransferBytes_ = 0;
  if (error == 0) return 0;
  std::size_t end = 0;
  for (const std::int32_t bytes : heldTransfers_) {
    end += static_cast<std::size_t>(bytes);
    if (end > put) {
      stoppedTransferBytes_ = bytes;
      break;
    }
  }
  return error;
}

int BufferedFile::seek(std::int64_t offset, SeekOrigin origin, std::int64_t& position) {
  std::int64_t base = 0;
  if (origin == SeekOrigin::Current) base = position_;
  if (origin == SeekOrigin::End) {
    if (const int error = flush(); error != 0) return error;
    if (knownLength_ < 0) {
      if (const int error = fileLength(handle_, knownLength_); error != 0) {
        knownLength_ = -1;
        return error;
      }
    }
    base = knownLength_;
  }
  if (offset > 0 && base > INT64_MAX - offset) return EOVERFLOW;
  const std::int64_t target = base + offset;
  if (target < 0) return EINVAL;
  if (target != position_) {
    if (const int error = flush(); error != 0) return error;
  }
  // A read-ahead block stays: reads use it again when the position comes back into it (as the
  // readers' look at the file's length and return do).
  position_ = target;
  position = target;
  return 0;
}

int openBufferedFile(const std::string& name, FileOpenMode mode, int& handle) {
  if (const int error = openFile(name, mode, handle); error != 0) return error;
  if (const int error = bufferOpenFile(handle, mode != FileOpenMode::Read); error != 0) {
    fileSystemCalls().close(handle);
    handle = -1;
    return error;
  }
  return 0;
}

int bufferOpenFile(int handle, bool writable) {
  if (handle < 0) return EBADF;
  BufferTable& table = bufferTable();
  const std::lock_guard lock(table.guard);
  try {
    const auto slot = static_cast<std::size_t>(handle);
    if (table.byHandle.size() <= slot) table.byHandle.resize(slot + 1);
    table.replace(slot, std::make_unique<BufferedFile>(handle, writable));
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  return 0;
}

namespace {

// The buffer of a handle beyond the direct table, looked up under the guard. A function of its
// own, so that the lookup of a low handle, one per transfer of the record routines, saves and
// restores none of the registers the guard's locking needs.
[[gnu::noinline]] BufferedFile* bufferedFileUnderGuard(int handle) {
  BufferTable& table = bufferTable();
  const auto slot = static_cast<std::size_t>(handle);
  const std::lock_guard lock(table.guard);
  return handle >= 0 && slot < table.byHandle.size() ? table.byHandle[slot].get() : nullptr;
}

}  // namespace

BufferedFile* bufferedFile(int handle) {
  const auto slot = static_cast<std::size_t>(handle);
  if (handle >= 0 && slot < kDirectHandles) return bufferTable().direct[slot].load(std::memory_order_acquire);
  return bufferedFileUnderGuard(handle);
}

int flushFile(int handle, std::int32_t& stoppedTransfer) {
  stoppedTransfer = 0;
  BufferedFile* file = bufferedFile(handle);
  if (file == nullptr) return 0;
  const int error = file->flush();
  if (error != 0) stoppedTransfer = file->stoppedTransferBytes();
  return error;
}

bool takeReadAhead(int handle, std::span<std::byte> buffer) {
  BufferedFile* file = bufferedFile(handle);
  return file != nullptr && file->takeReadAhead(buffer);
}

bool keepTransferChecksum(int handle) {
  BufferedFile* file = bufferedFile(handle);
  if (file == nullptr) return false;
  file->keepChecksum();
  return true;
}

bool transferChecksum(int handle, ContentChecksum& sum) {
  const BufferedFile* file = bufferedFile(handle);
  return file != nullptr && file->checksum(sum);
}

void forgetBufferedFile(int handle) {
  BufferTable& table = bufferTable();
  std::unique_ptr<BufferedFile> file;
  {
    const std::lock_guard lock(table.guard);
    const auto slot = static_cast<std::size_t>(handle);
    if (handle < 0 || slot >= table.byHandle.size()) return;
    file = table.replace(slot, nullptr);
  }
  if (file) file->flush();
}

}  // namespace orva::platform
