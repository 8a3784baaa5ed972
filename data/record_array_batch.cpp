// Arrays made in one block (see record_array.h).

#include "data/record_array.h"

namespace orva {
namespace {

std::size_t roundedUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

}  // namespace

bool RecordArrayBatch::allocate() {
  using namespace record_array_detail;
  if (refused_) return false;
  if (count_ == 0) return true;
  // Each array's block follows the one before it on the boundary its elements need (a front is 16
  // bytes, so the elements share their front's alignment): a sounding's many short arrays are not
  // padded to 16 bytes each.
  std::array<std::size_t, kMostArrays> offsets{};
  std::size_t end = kFrontBytes;
  for (int i = 0; i < count_; ++i) {
    const Entry& entry = entries_[static_cast<std::size_t>(i)];
    offsets[static_cast<std::size_t>(i)] = roundedUp(end, entry.alignment);
    end = offsets[static_cast<std::size_t>(i)] + kFrontBytes + entry.bytes;
  }
  const std::size_t total = roundedUp(end, kFrontBytes);  // the pool hands out whole 16-byte steps
  if (total / kBatchStepBytes > kCountBits) return false;  // a block's distance from the front must fit its word
  const bool pooled = memory_ == Memory::kPooledWhenSmall && total <= platform::kMostPooledBytes;
  // Heap memory comes zeroed (a large block as pages not yet touched: an array the file never fills
  // costs no memory); a pooled block may hold what an earlier one left.
  void* memory = pooled ? platform::takePooledBlock(total) : std::calloc(1, total);
  if (memory == nullptr) return false;
  if (pooled) std::memset(memory, 0, total);
  Block* batch = ::new (memory) Block{{static_cast<std::uint32_t>(count_) | (pooled ? kPooled : 0u)}, {}};
  for (int i = 0; i < count_; ++i) {
    const Entry& entry = entries_[static_cast<std::size_t>(i)];
    const std::size_t offset = offsets[static_cast<std::size_t>(i)];
    const auto distance = static_cast<std::uint32_t>(offset / kBatchStepBytes);
    Block* block = ::new (front(batch) + offset) Block{{kInBatch | distance}, entry.extents};
    entry.place(entry.array, block);
  }
  count_ = 0;
  return true;
}

}  // namespace orva
