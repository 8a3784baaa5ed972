#pragma once
// What the file-reader fuzz targets share: the start-up that answers and counts the boxes and
// writes their seeds, the scratch file that holds one input for a reader that reads by file name,
// and the scratch file a target writes what it read back to.

#include "toolkit/core/message_box.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::fuzzing {

// The failure messages shown by the current input (boxes whose text begins with one of the
// target's failure prefixes); a target sets it to 0 before each input.
inline int& failureMessages() {
  static int count = 0;
  return count;
}

// The start-up of a target. Nobody answers boxes here: each gets its unattended answer, and those
// whose text begins with one of failurePrefixes count in failureMessages(). With ORVA_FUZZ_SEEDS
// set to a folder, the target's seeds are written there and the process ends (tools/fuzz uses
// them as the corpus); otherwise fuzzing goes on.
inline void startFuzzTarget(std::vector<std::string> failurePrefixes, void (*writeSeeds)(const std::string& folder)) {
  setMessageBoxHandler([prefixes = std::move(failurePrefixes)](const MessageBoxRequest& request) {
    const auto begins = [&request](const std::string& prefix) { return request.text.starts_with(prefix); };
    if (std::ranges::any_of(prefixes, begins)) ++failureMessages();
    return unattendedAnswer(request);
  });
  if (const char* seeds = std::getenv("ORVA_FUZZ_SEEDS")) {
    writeSeeds(seeds);
    std::exit(0);
  }
}

// A file name of this process under /tmp; the file is removed when the scope ends (an abort, a
// finding, leaves it for a look).
class ScratchFile {
 public:
  // stem: the target's own part of the name; extension: the reader's, with its dot (".OVR").
  ScratchFile(std::string_view stem, std::string_view extension)
      : name_("/tmp/" + std::string(stem) + "_" + std::to_string(::getpid()) + std::string(extension)) {}
  ~ScratchFile() { std::remove(name_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// One input written to a scratch file, for a reader that reads by file name.
class ScratchInputFile : public ScratchFile {
 public:
  ScratchInputFile(std::string_view stem, std::string_view extension, const std::uint8_t* data, std::size_t size)
      : ScratchFile(stem, extension) {
    if (std::FILE* out = std::fopen(name().c_str(), "wb")) {
      std::fwrite(data, 1, size, out);
      std::fclose(out);
    }
  }
};

}  // namespace orva::fuzzing
