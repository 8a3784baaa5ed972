#include "platform/content_checksum.h"

#include "platform/file_io.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace orva::platform {
namespace {

constexpr std::uint64_t kStir = 0x9e3779b97f4a7c15u;  // odd: the multiplication loses nothing
constexpr int kTurn = 29;
constexpr std::size_t kWordBytes = 8;
constexpr std::size_t kReadBlockBytes = std::size_t{1} << 16;

// A lane after the next word (as it lies in memory) has gone into it.
std::uint64_t stirred(std::uint64_t lane, const std::byte* word) {
  std::uint64_t value = 0;
  std::memcpy(&value, word, kWordBytes);
  return std::rotl(lane + value, kTurn) * kStir;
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

void RunningChecksum::addStripes(const std::byte* data, std::size_t stripes) {
  std::uint64_t a = lanes_[0];
  std::uint64_t b = lanes_[1];
  std::uint64_t c = lanes_[2];
  std::uint64_t d = lanes_[3];
  for (const std::byte* end = data + stripes * kStripeBytes; data != end; data += kStripeBytes) {
    a = stirred(a, data);
    b = stirred(b, data + kWordBytes);
    c = stirred(c, data + 2 * kWordBytes);
    d = stirred(d, data + 3 * kWordBytes);
  }
  lanes_ = {a, b, c, d};
}

void RunningChecksum::add(std::span<const std::byte> bytes) {
  bytes_ += static_cast<std::int64_t>(bytes.size());
  if (pendingBytes_ > 0) {
    const std::size_t take = std::min(kStripeBytes - pendingBytes_, bytes.size());
    std::memcpy(pending_.data() + pendingBytes_, bytes.data(), take);
    pendingBytes_ += take;
    bytes = bytes.subspan(take);
    if (pendingBytes_ < kStripeBytes) return;
    addStripes(pending_.data(), 1);
    pendingBytes_ = 0;
  }
  const std::size_t stripes = bytes.size() / kStripeBytes;
  addStripes(bytes.data(), stripes);
  pendingBytes_ = bytes.size() - stripes * kStripeBytes;
  if (pendingBytes_ > 0) std::memcpy(pending_.data(), bytes.data() + stripes * kStripeBytes, pendingBytes_);
}

ContentChecksum RunningChecksum::sum() const {
  RunningChecksum last = *this;
  // The bytes of a stripe not yet whole, followed by zeros: the byte count tells them from zeros.
  if (pendingBytes_ > 0) {
    std::fill(last.pending_.begin() + static_cast<std::ptrdiff_t>(pendingBytes_), last.pending_.end(), std::byte{0});
    last.addStripes(last.pending_.data(), 1);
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
