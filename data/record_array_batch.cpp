// Arrays made in one block (see record_array.h).

#include "data/record_array.h"

namespace orva {
namespace {

std::size_t roundedUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

// The extents a batch block's front holds: up to the last one that is not 1, all three for
// elements whose alignment a shorter front would break.
int heldExtents(const std::array<std::int32_t, 3>& extents, std::size_t alignment) {
  if (alignment > record_array_detail::kWordBytes) return 3;
  if (extents[2] != 1) return 3;
  return extents[1] != 1 ? 2 : 1;
}

}  // namespace

bool RecordArrayBatch::allocate(RecordArrayBlockImage* image) {
  using namespace record_array_detail;
  if (image != nullptr) image->clear();
  if (refused_) return false;
  if (count_ == 0) return true;
  // Each array's block follows the one before it on the boundary its elements need, its front
  // only as long as its extents need: a sounding's many short arrays are not padded to 16 bytes
  // each.
  std::array<std::size_t, kMostArrays> offsets;
  std::array<int, kMostArrays> held;
  std::size_t end = kBatchFrontBytes;
  for (int i = 0; i < count_; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Entry& entry = entries_[at];
    held[at] = heldExtents(entry.extents, entry.alignment);
    offsets[at] = roundedUp(end, entry.alignment);
    end = offsets[at] + kWordBytes + 4 * static_cast<std::size_t>(held[at]) + entry.bytes;
  }
  const std::size_t total = roundedUp(end, kFrontBytes);  // the pool hands out whole 16-byte steps
  if (total / kBatchStepBytes > kCountBits) return false;  // a block's distance from the front must fit its word
  const bool pooled = memory_ == Memory::kPooledWhenSmall && total <= platform::kMostPooledBytes;
  // Heap memory comes zeroed (a large block as pages not yet touched: an array the file never fills
  // costs no memory); a pooled block may hold what an earlier one left.
  void* memory = pooled ? platform::takePooledBlock(total) : std::calloc(1, total);
  if (memory == nullptr) return false;
  if (pooled) std::memset(memory, 0, total);
  auto* batch = static_cast<std::byte*>(memory);
  ::new (batch) std::atomic<std::uint32_t>(static_cast<std::uint32_t>(count_) | (pooled ? kPooled : 0u));
  for (int i = 0; i < count_; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Entry& entry = entries_[at];
    std::byte* blockFront = batch + offsets[at];
    const auto distance = static_cast<std::uint32_t>(offsets[at] / kBatchStepBytes);
    ::new (blockFront) std::atomic<std::uint32_t>(kInBatch | batchExtentBits(held[at]) | distance);
    std::memcpy(blockFront + kWordBytes, &entry.extents[0], 4);
    if (held[at] >= 2) std::memcpy(blockFront + kWordBytes + 4, &entry.extents[1], 4);
    if (held[at] == 3) std::memcpy(blockFront + kWordBytes + 8, &entry.extents[2], 4);
    entry.place(entry.array, reinterpret_cast<Block*>(blockFront));
  }
  if (image != nullptr && !pooled) {
    try {
      image->bytes_.assign(batch, batch + total);
      image->offsets_.assign(offsets.begin(), offsets.begin() + count_);
    } catch (const std::bad_alloc&) {
      image->clear();  // no image: the next record is made by a batch of its own
    }
  }
  count_ = 0;
  return true;
}

void RecordArrayBlockImage::clear() {
  bytes_.clear();
  offsets_.clear();
  copy_ = nullptr;
  next_ = 0;
}

bool RecordArrayBlockImage::copy() {
  using namespace record_array_detail;
  assert(holdsBlock());
  void* memory = std::malloc(bytes_.size());
  if (memory == nullptr) return false;
  std::memcpy(memory, bytes_.data(), bytes_.size());
  copy_ = static_cast<std::byte*>(memory);
  next_ = 0;
  // The words that count and find the block are atomics: made as such in the copy.
  const auto remake = [](std::byte* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    ::new (at) std::atomic<std::uint32_t>(word);
  };
  remake(copy_);
  for (const std::size_t offset : offsets_) remake(copy_ + offset);
  return true;
}

}  // namespace orva
