// Arrays made in one block (see record_array.h).

#include "data/record_array.h"

namespace orva {
namespace {

constexpr std::size_t kBatchStep = 16;  // blocks start on 16-byte boundaries

std::size_t roundedUp(std::size_t bytes) { return (bytes + kBatchStep - 1) / kBatchStep * kBatchStep; }

}  // namespace

bool RecordArrayBatch::allocate() {
  using namespace record_array_detail;
  if (refused_) return false;
  if (count_ == 0) return true;
  std::size_t total = kFrontBytes;
  for (int i = 0; i < count_; ++i) total += kFrontBytes + roundedUp(entries_[static_cast<std::size_t>(i)].bytes);
  if (total / kBatchStep > kCountBits) return false;  // a block's distance from the front must fit its word
  const bool pooled = memory_ == Memory::kPooledWhenSmall && total <= platform::kMostPooledBytes;
  void* memory = pooled ? platform::takePooledBlock(total) : std::malloc(total);
  if (memory == nullptr) return false;
  Block* batch = ::new (memory) Block{{static_cast<std::uint32_t>(count_) | (pooled ? kPooled : 0u)}, {}};
  std::byte* at = front(batch) + kFrontBytes;
  for (int i = 0; i < count_; ++i) {
    const Entry& entry = entries_[static_cast<std::size_t>(i)];
    const auto distance = static_cast<std::uint32_t>(static_cast<std::size_t>(at - front(batch)) / kBatchStep);
    Block* block = ::new (at) Block{{kInBatch | distance}, entry.extents};
    std::memset(at + kFrontBytes, 0, entry.bytes);
    entry.place(entry.array, block);
    at += kFrontBytes + roundedUp(entry.bytes);
  }
  count_ = 0;
  return true;
}

}  // namespace orva
