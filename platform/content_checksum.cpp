#include "platform/content_checksum.h"

#include "platform/file_io.h"

#if defined(__x86_64__)
#include <xxh_x86dispatch.h>  // XXH3 in the widest vector registers the processor has, chosen at run time
#endif
#include <xxhash.h>

#include <new>
#include <vector>

namespace orva::platform {
namespace {

constexpr std::size_t kReadBlockBytes = std::size_t{1} << 16;

}  // namespace

void RunningChecksum::FreeState::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

RunningChecksum::RunningChecksum() : state_(XXH3_createState()) {
  if (!state_) throw std::bad_alloc();
  XXH3_64bits_reset(state_.get());
}

RunningChecksum::~RunningChecksum() = default;

void RunningChecksum::add(std::span<const std::byte> bytes) {
  bytes_ += static_cast<std::int64_t>(bytes.size());
  XXH3_64bits_update(state_.get(), bytes.data(), bytes.size());
}

ContentChecksum RunningChecksum::sum() const { return {bytes_, XXH3_64bits_digest(state_.get())}; }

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
  if (error == 0) sum = running.sum();
  return error;
}

}  // namespace orva::platform
