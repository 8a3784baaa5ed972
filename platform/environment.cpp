/*
 * Reads and changes the process environment through the C library and takes the command line from
 * /proc, so callers need not pass argv along.
 */
#include "platform/environment.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace orva::platform {

std::optional<std::string> environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  // Copied because a later setenv may invalidate the pointer getenv gave.
  return std::string(value);
}

int setEnvironmentValue(const std::string& name, const std::string& value) {
  return ::setenv(name.c_str(), value.c_str(), 1) == 0 ? 0 : errno;
}

std::vector<std::string> commandWords() {
  // The kernel keeps the words NUL-separated, each ending with a NUL.
  std::string all;
  const int handle = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
  if (handle >= 0) {
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(handle, chunk, sizeof chunk)) > 0) all.append(chunk, static_cast<std::size_t>(got));
    ::close(handle);
  }
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\0', start);
    // A last word without its NUL still counts. Empty words are kept: the bytes a, NUL, NUL, b,
    // NUL give a, an empty word and b.
    if (end == std::string::npos) end = all.size();
    words.emplace_back(all, start, end - start);
    start = end + 1;
  }
  return words;
}

}  // namespace orva::platform
