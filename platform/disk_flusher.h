#pragma once
// Flushes a file's written bytes to disk on a thread of its own while its writer goes on writing,
// so that the writer's own flush to disk at the end (the file replacement's) finds little left to
// wait for: on a disk with a write cache that flush otherwise waits for every byte of the file.
// It flushes through a descriptor of its own and reports nothing: the system tells each open
// descriptor of every failure to write the file back, so the writer's own flush still meets any.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orva::platform {

class DiskFlusher {
 public:
  // For the regular file open as handle; does nothing at all when the file cannot be opened again
  // for reading or no thread can be had.
  explicit DiskFlusher(int handle);
  // Waits for a flush under way.
  ~DiskFlusher();
  DiskFlusher(const DiskFlusher&) = delete;
  DiskFlusher& operator=(const DiskFlusher&) = delete;

  // Asks for what has been written so far to be flushed: at once, or after the flush under way.
  void flushSoon();

 private:
  int own_ = -1;
  std::mutex guard_;
  std::condition_variable_any wake_;
  bool asked_ = false;
  std::jthread thread_;
};

}  // namespace orva::platform
