#pragma once
// A child process held for ever at its k-th call of the file seam that writes (an open for
// writing, a write, a flush to disk, a hard link), once it has told the test so through a pipe:
// the test then kills it there (SIGKILL), as a power cut or a killed process stops a writer, and
// looks at what it left. Stepping k through 1, 2, ... until a run ends by itself kills a writer at
// every such call in turn.
//
//   int channel[2]; pipe(channel);
//   child:  HeldFileCall::wanted() = k; HeldFileCall::channel() = channel[1];
//           platform::fileSystemCalls() = HeldFileCall::calls(); ... write ...
//   parent: heldWithin(channel[0], ...) ? kill(child, SIGKILL) : the run ended by itself

#include "platform/file_io.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orva::testing_support {

struct HeldFileCall {
  static int& wanted() {
    static int k = 0;
    return k;
  }
  static int& channel() {
    static int pipeEnd = -1;
    return pipeEnd;
  }
  static void reached() {
    static int calls = 0;
    if (++calls != wanted()) return;
    const char held = 'h';
    [[maybe_unused]] const ssize_t told = ::write(channel(), &held, 1);
    for (;;) ::pause();
  }
  static platform::FileSystemCalls calls() {
    platform::FileSystemCalls held = platform::systemFileCalls();
    held.open = [](const char* name, int flags, mode_t permissions) {
      if ((flags & (O_WRONLY | O_RDWR)) != 0) reached();
      return ::open(name, flags, permissions);
    };
    held.write = [](int handle, const void* data, size_t count) {
      reached();
      return ::write(handle, data, count);
    };
    held.pwrite = [](int handle, const void* data, size_t count, off_t position) {
      reached();
      return ::pwrite(handle, data, count, position);
    };
    held.fsync = [](int handle) {
      reached();
      return ::fsync(handle);
    };
    held.link = [](const char* file, const char* secondName) {
      reached();
      return ::link(file, secondName);
    };
    return held;
  }
};

// Whether the child told through the pipe's reading end, within the time given, that it is held.
inline bool heldWithin(int readingEnd, int milliseconds) {
  pollfd told{readingEnd, POLLIN, 0};
  char byte = 0;
  return ::poll(&told, 1, milliseconds) == 1 && ::read(readingEnd, &byte, 1) == 1;
}

}  // namespace orva::testing_support
