/*
 * Hashes bytes as they arrive and counts them beside the hash; fileChecksum drives the same
 * running sum over a file that it opens, reads block by block and closes itself.
 */
#include "platform/content_checksum.h"

#include "platform/file_io.h"

#include "platform/xxh3_stream.h"

#include <vector>

namespace orva::platform {
namespace {

constexpr std::size_t kReadBlockBytes = std::size_t{1} << 16;

}  // namespace

RunningChecksum::RunningChecksum() : state_(std::make_unique<xxh3::StreamState>()) { xxh3::reset(*state_); }

// Defined here, where the state's type is complete, as unique_ptr needs in order to delete it.
RunningChecksum::~RunningChecksum() = default;

void RunningChecksum::add(std::span<const std::byte> bytes) {
  bytes_ += static_cast<std::int64_t>(bytes.size());
  xxh3::update(*state_, bytes.data(), bytes.size());
}

ContentChecksum RunningChecksum::sum() const { return {bytes_, xxh3::digest(*state_)}; }

int fileChecksum(const std::string& name, ContentChecksum& sum) {
  int handle = -1;
  if (const int error = openFile(name, FileOpenMode::Read, handle); error != 0) return error;
  std::vector<std::byte> block(kReadBlockBytes);
  RunningChecksum running;
  int error = 0;
  for (;;) {
    std::int32_t count = 0;
    error = readFile(handle, block, count);
    if (error != 0 || count == 0) break;
    running.add(std::span<const std::byte>(block).first(static_cast<std::size_t>(count)));
  }
  closeFile(handle);
  // After a failed open or read the caller's sum keeps its old value.
  if (error == 0) sum = running.sum();
  return error;
}

}  // namespace orva::platform
