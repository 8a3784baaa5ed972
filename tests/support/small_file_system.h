#pragma once
// A file system that takes no more than a few bytes in any one file from this process, for the
// span of a test: the file-size limit, with the signal it would raise ignored so that the write
// fails instead ("File too large"), as a write fails on a full disk.

#include <sys/resource.h>

#include <csignal>

namespace orva::testing_support {

class SmallFileSystem {
 public:
  explicit SmallFileSystem(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~SmallFileSystem() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = nullptr;
};

}  // namespace orva::testing_support
