#include "platform/content_checksum.h"

#include "platform/file_io.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace orva::platform {
namespace {

constexpr int kTurn = 29;
constexpr std::size_t kStripeBytes = RunningChecksum::kStripeBytes;
constexpr std::size_t kVectorBytes = 32;
constexpr std::size_t kReadBlockBytes = std::size_t{1} << 16;

// Four lanes side by side, one 8-byte word each: a vector register of the processor.
using Lanes = std::uint64_t __attribute__((vector_size(kVectorBytes)));

// The lanes after the words at data: each lane adds its word (as it lies in memory), then takes an
// exclusive or with itself shifted right (invertible: no two states give one), so that high bits
// move down as the addition's carries move low bits up.
[[gnu::always_inline]] inline void take(Lanes& state, const std::byte* data) {
  Lanes words;
  std::memcpy(&words, data, kVectorBytes);
  state += words;
  state ^= state >> kTurn;
}

// The lanes after the stripes from data on: four registers of lanes, each stirred on its own, so
// that the processor works on all four at once.
[[gnu::always_inline]] inline void stir(std::uint64_t* lanes, const std::byte* data, std::size_t stripes) {
  std::array<Lanes, kStripeBytes / kVectorBytes> state;
  std::memcpy(state.data(), lanes, kStripeBytes);
  for (; stripes > 0; --stripes, data += kStripeBytes) {
    take(state[0], data);
    take(state[1], data + kVectorBytes);
    take(state[2], data + 2 * kVectorBytes);
    take(state[3], data + 3 * kVectorBytes);
  }
  std::memcpy(lanes, state.data(), kStripeBytes);
}

#if defined(__x86_64__)
// The same in the processor's 256-bit registers, one instruction a step, where it has them.
[[gnu::target("avx2")]] void stirWide(std::uint64_t* lanes, const std::byte* data, std::size_t stripes) {
  stir(lanes, data, stripes);
}
#endif

void stirStripes(std::uint64_t* lanes, const std::byte* data, std::size_t stripes) {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) {
    stirWide(lanes, data, stripes);
    return;
  }
#endif
  stir(lanes, data, stripes);
}

// Every bit of the input moves about half the bits of the result (the finaliser of MurmurHash3).
std::uint64_t mixed(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdu;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53u;
  x ^= x >> 33;
  return x;
}

}  // namespace

void RunningChecksum::add(std::span<const std::byte> bytes) {
  bytes_ += static_cast<std::int64_t>(bytes.size());
  if (pendingBytes_ > 0) {
    const std::size_t take = std::min(kStripeBytes - pendingBytes_, bytes.size());
    std::memcpy(pending_.data() + pendingBytes_, bytes.data(), take);
    pendingBytes_ += take;
    bytes = bytes.subspan(take);
    if (pendingBytes_ < kStripeBytes) return;
    stirStripes(lanes_.data(), pending_.data(), 1);
    pendingBytes_ = 0;
  }
  const std::size_t stripes = bytes.size() / kStripeBytes;
  stirStripes(lanes_.data(), bytes.data(), stripes);
  pendingBytes_ = bytes.size() - stripes * kStripeBytes;
  if (pendingBytes_ > 0) std::memcpy(pending_.data(), bytes.data() + stripes * kStripeBytes, pendingBytes_);
}

ContentChecksum RunningChecksum::sum() const {
  RunningChecksum last = *this;
  // The bytes of a stripe not yet whole, followed by zeros: the byte count tells them from zeros.
  if (pendingBytes_ > 0) {
    std::fill(last.pending_.begin() + static_cast<std::ptrdiff_t>(pendingBytes_), last.pending_.end(), std::byte{0});
    stirStripes(last.lanes_.data(), last.pending_.data(), 1);
  }
  std::uint64_t value = mixed(static_cast<std::uint64_t>(bytes_));
  for (const std::uint64_t lane : last.lanes_) value = mixed(value + lane);
  return {bytes_, value};
}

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
