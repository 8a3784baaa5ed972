/*
 * One flag under a mutex passes requests from the writer to a thread that runs fdatasync outside
 * the lock, so flushSoon does not wait for the disk.
 */
#include "platform/disk_flusher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace orva::platform {

DiskFlusher::DiskFlusher(int handle) {
  own_ = ::open(("/proc/self/fd/" + std::to_string(handle)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat facts {};
  if (own_ >= 0 && (::fstat(own_, &facts) != 0 || !S_ISREG(facts.st_mode))) {
    ::close(own_);
    own_ = -1;
  }
  if (own_ < 0) return;
  try {
    thread_ = std::jthread([this](std::stop_token stop) {
      std::unique_lock lock(guard_);
      while (wake_.wait(lock, stop, [this] { return asked_; })) {
        // Cleared before the flush, so requests made during it set the flag again and together
        // bring one more.
        asked_ = false;
        lock.unlock();
        ::fdatasync(own_);  // a failure is met again by the writer's own flush
        lock.lock();
      }
    });
  } catch (const std::system_error&) {
    ::close(own_);
    own_ = -1;
  }
}

DiskFlusher::~DiskFlusher() {
  if (own_ < 0) return;
  // The wait still returns true for a pending request, so that one is flushed before the thread
  // ends.
  thread_.request_stop();
  thread_.join();
  ::close(own_);
}

void DiskFlusher::flushSoon() {
  if (own_ < 0) return;
  {
    const std::lock_guard lock(guard_);
    asked_ = true;
  }
  wake_.notify_one();
}

}  // namespace orva::platform
