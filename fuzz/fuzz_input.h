#pragma once
// What the file-reader fuzz targets share: the start-up that writes their seeds, and the scratch
// file that holds one input for a reader that reads by file name.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orva::fuzzing {

// With ORVA_FUZZ_SEEDS set to a folder, writes the target's seeds there and ends the process
// (tools/fuzz uses them as the corpus); otherwise returns and fuzzing goes on.
inline void writeSeedsWhenAsked(void (*writeSeeds)(const std::string& folder)) {
  if (const char* seeds = std::getenv("ORVA_FUZZ_SEEDS")) {
    writeSeeds(seeds);
    std::exit(0);
  }
}

// One input written to a file of this process under /tmp, removed again when the scope ends
// (an abort, a finding, leaves it for a look).
class ScratchInputFile {
 public:
  // stem: the target's own part of the name; extension: the reader's, with its dot (".OVR").
  ScratchInputFile(std::string_view stem, std::string_view extension, const std::uint8_t* data, std::size_t size)
      : name_("/tmp/" + std::string(stem) + "_" + std::to_string(::getpid()) + std::string(extension)) {
    if (std::FILE* out = std::fopen(name_.c_str(), "wb")) {
      std::fwrite(data, 1, size, out);
      std::fclose(out);
    }
  }
  ~ScratchInputFile() { std::remove(name_.c_str()); }
  ScratchInputFile(const ScratchInputFile&) = delete;
  ScratchInputFile& operator=(const ScratchInputFile&) = delete;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace orva::fuzzing
