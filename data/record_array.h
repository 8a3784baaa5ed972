#pragma once
// The variable-length arrays of the records (sounding, model, profile, well log).
//
// An array is either allocated, with one to three extents, or not allocated; an allocated array
// may have no elements (a negative or zero count gives an empty array). Elements are indexed from 1
// in every dimension, first index fastest, as the binary files lay them out.
//
// Ownership: a record owns its arrays and a copy of a record is a deep copy. The one exception is
// the SmoothTwin, whose data arrays are the sounding's own (shareFrom). Shared storage stays alive
// while any array refers to it, so releasing the sounding's arrays can never leave the twin with a
// dangling array. Every (re)allocation makes fresh storage for the array that asks for it: an array
// that shared the old storage keeps it unchanged, so its counts and extents still match.
//
// Storage: one block per array, its reference count and extents in front of the elements, so that
// an array costs one allocation and its handle one pointer (a database holds millions of them).
// Only an array that reserve or resize gave room beyond its elements records that room.

#include "platform/large_memory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orva {

// Status of an allocation that could not be made (0 is success).
inline constexpr int kAllocationFailed = 1;

// No array may be larger than a binary file can hold (positions are signed 32-bit), so a count read
// from a file can never ask for more; anything above is refused as an allocation failure.
inline constexpr std::int64_t kMaxArrayBytes = INT32_MAX;

// The storage blocks of the arrays.
namespace record_array_detail {

// The front of an array's block: its word (reference count and flags), its extents, then (when
// kRecordsRoom is set) the room as a 64-bit count and 8 spare bytes, then the elements. A block of
// its own has a front of 16 bytes holding all three extents. A block inside a batch (kInBatch)
// holds in its word, instead of its count, its distance from the batch's front in 4-byte steps,
// and in its front only the extents up to the last one that is not 1 (the others are 1): a
// sounding's vectors of 4-byte elements take 8 bytes of front, its matrices 12 (elements of wider
// alignment take all three, 16 bytes). The batch's front is a word alone, counting the arrays that
// refer to any of its blocks.
struct Block {
  std::atomic<std::uint32_t> references;
  std::array<std::int32_t, 3> extents;  // all three only in a block of its own
};
static_assert(sizeof(Block) == 16 && std::is_trivially_destructible_v<Block>);

inline constexpr std::uint32_t kRecordsRoom = 1u << 31;
inline constexpr std::uint32_t kInBatch = 1u << 30;
inline constexpr std::uint32_t kPooled = 1u << 29;  // a batch's memory from the pool of large_memory.h
inline constexpr std::uint32_t kCountBits = kPooled - 1;
// The extents a batch block's front holds, in the two bits that only other fronts use (a block
// with room is never in a batch, a pooled front is a batch's own): none set, one extent.
inline constexpr std::uint32_t kTwoExtents = kPooled;
inline constexpr std::uint32_t kThreeExtents = kRecordsRoom;
// Blocks of at least this many bytes ask for huge pages before they are first touched.
inline constexpr std::size_t kHugePageBlockBytes = std::size_t{4} << 20;
inline constexpr std::size_t kFrontBytes = 16;
inline constexpr std::size_t kFrontBytesWithRoom = 32;
inline constexpr std::size_t kBatchFrontBytes = 4;  // the batch's count
inline constexpr std::size_t kWordBytes = 4;
// The step of a batch block's distance from its batch's front (a block is on a 4-byte boundary at
// least), so a batch spans at most kCountBits steps.
inline constexpr std::size_t kBatchStepBytes = 4;

inline std::byte* front(const Block* block) { return reinterpret_cast<std::byte*>(const_cast<Block*>(block)); }
inline std::uint32_t flagsOf(const Block* block) { return block->references.load(std::memory_order_relaxed); }

// The bytes of a block's front and the extents it holds, by the word's three flag bits.
struct FrontLayout {
  std::uint8_t bytes;
  std::uint8_t extents;
};
inline constexpr std::array<FrontLayout, 8> kFrontLayouts{{
    {16, 3},  // a block of its own
    {16, 3},  // (a pooled batch's front: no array's)
    {8, 1},   // in a batch, one extent
    {12, 2},  // in a batch, two extents
    {32, 3},  // a block of its own with room
    {32, 3},  // (not used)
    {16, 3},  // in a batch, three extents
    {16, 3},  // (not used)
}};
inline FrontLayout layoutOf(const Block* block) { return kFrontLayouts[flagsOf(block) >> 29]; }

// The batch block word's extent bits for a front of the given number of extents.
inline std::uint32_t batchExtentBits(int extents) {
  return extents == 1 ? 0u : extents == 2 ? kTwoExtents : kThreeExtents;
}

inline std::int32_t extentAt(const Block* block, std::size_t index) {
  std::int32_t extent = 0;
  std::memcpy(&extent, front(block) + kWordBytes + 4 * index, sizeof extent);
  return extent;
}

// All three extents; those the front does not hold are 1.
inline std::array<std::int32_t, 3> extentsOf(const Block* block) {
  const int held = layoutOf(block).extents;
  return {extentAt(block, 0), held >= 2 ? extentAt(block, 1) : 1, held >= 3 ? extentAt(block, 2) : 1};
}

// The block that counts the references of block: its batch's front, or itself.
inline Block* counter(Block* block) {
  const std::uint32_t word = flagsOf(block);
  if ((word & kInBatch) == 0) return block;
  return reinterpret_cast<Block*>(front(block) - kBatchStepBytes * (word & kCountBits));
}

inline void retain(Block* block) { counter(block)->references.fetch_add(1, std::memory_order_relaxed); }

// Drops one reference; the memory goes back when it was the last.
inline void drop(Block* block) {
  if (block == nullptr) return;
  Block* counting = counter(block);
  const std::uint32_t word = counting->references.fetch_sub(1, std::memory_order_acq_rel);
  if ((word & kCountBits) != 1) return;
  if ((word & kPooled) != 0) {
    platform::giveBackPooledBlock(counting);
  } else {
    std::free(counting);
  }
}

// Whether an array may change the block in place: it is the block's only array and the block is
// not part of a batch.
inline bool ownsAlone(const Block* block) {
  const std::uint32_t word = block->references.load(std::memory_order_acquire);
  return (word & kInBatch) == 0 && (word & kCountBits) == 1;
}

}  // namespace record_array_detail

class RecordArrayBatch;

template <class T>
class RecordArray {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 16, "elements are plain values");

 public:
  RecordArray() = default;
  RecordArray(const RecordArray& other) { copyStorage(other); }
  RecordArray& operator=(const RecordArray& other) {
    if (this != &other) copyStorage(other);
    return *this;
  }
  RecordArray(RecordArray&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  RecordArray& operator=(RecordArray&& other) noexcept {
    if (this != &other) adopt(std::exchange(other.block_, nullptr));
    return *this;
  }
  ~RecordArray() { record_array_detail::drop(block_); }

  bool isAllocated() const { return block_ != nullptr; }

  // Makes fresh storage of n1 x n2 x n3 elements, each equal to fill; a negative extent counts as 0.
  // Returns false, leaving the array not allocated, when the memory cannot be had.
  bool allocate(int n1, int n2 = 1, int n3 = 1, const T& fill = T{}) {
    release();
    const Extents extents{std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    std::int64_t count = 0;
    if (!countWithinLimit(extents, count)) return false;
    block_ = makeBlock(extents, count, false);
    if (block_ == nullptr) return false;
    std::uninitialized_fill_n(elements(block_), static_cast<std::size_t>(count), fill);
    return true;
  }

  // Makes room for count elements in storage of the array's own (growing it geometrically) without
  // changing the array; an array that is not allocated or shares its storage gets fresh storage
  // from resize instead. False, with the array as it was, when the memory cannot be had.
  bool reserve(int count) {
    if (block_ == nullptr || !record_array_detail::ownsAlone(block_)) return true;
    const std::int64_t room = roomOf(block_);
    if (count <= room) return true;
    return moveToRoom(std::max<std::int64_t>(count, 2 * room));
  }

  // Changes the extents to n1 x n2 x n3 keeping the leading elements in storage order (so every
  // element keeps its indices when only the last extent above 1 changes) and setting new ones to
  // fill. Within the room that reserve made nothing is allocated; shared storage is left to the
  // other array. False, with the array as it was, when the memory cannot be had.
  bool resize(int n1, int n2 = 1, int n3 = 1, const T& fill = T{}) {
    const Extents extents{std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    std::int64_t count = 0;
    if (!countWithinLimit(extents, count)) return false;
    if (block_ == nullptr || !record_array_detail::ownsAlone(block_)) {
      RecordArray fresh;
      if (!fresh.allocate(n1, n2, n3, fill)) return false;
      fresh.copyLeading(*this, size());
      *this = std::move(fresh);
      return true;
    }
    const std::int64_t kept = size();
    if (count > roomOf(block_) && !moveToRoom(std::max<std::int64_t>(count, 2 * kept))) return false;
    if (count > kept) {
      std::uninitialized_fill_n(elements(block_) + kept, static_cast<std::size_t>(count - kept), fill);
    }
    block_->extents = extents;
    return true;
  }

  // Not allocated afterwards. Releasing an array that is not allocated is no error. Storage shared
  // with another array lives on for that array.
  void release() { record_array_detail::drop(std::exchange(block_, nullptr)); }

  // Makes this array refer to the other's storage (allocated or not) instead of owning its own.
  void shareFrom(const RecordArray& other) {
    if (other.block_ == block_) return;
    if (other.block_ != nullptr) record_array_detail::retain(other.block_);
    adopt(other.block_);
  }
  bool sharesStorageWith(const RecordArray& other) const { return block_ != nullptr && block_ == other.block_; }

  // Becomes a copy of source, extents and values; an unallocated source leaves it not allocated.
  // Returns false, leaving the array not allocated, when the memory cannot be had.
  bool copyFrom(const RecordArray& source) {
    if (&source == this) return true;
    if (!source.isAllocated()) {
      release();
      return true;
    }
    const Extents e = record_array_detail::extentsOf(source.block_);
    RecordArray fresh;  // source may share our storage: it stays until the copy is made
    if (!fresh.allocate(e[0], e[1], e[2])) {
      release();
      return false;
    }
    fresh.copyLeading(source, source.size());
    *this = std::move(fresh);
    return true;
  }

  // Extent of dimension 1, 2 or 3; 0 when not allocated.
  int extent(int dimension) const {
    assert(dimension >= 1 && dimension <= 3);
    return block_ != nullptr ? record_array_detail::extentsOf(block_)[static_cast<std::size_t>(dimension - 1)] : 0;
  }
  // Number of elements; 0 when not allocated.
  int size() const {
    return block_ != nullptr ? static_cast<int>(countOf(record_array_detail::extentsOf(block_))) : 0;
  }

  // Elements by 1-based indices, first index fastest.
  T& operator()(int i) { return elements(block_)[offset(i, 1, 1)]; }
  T& operator()(int i, int j) { return elements(block_)[offset(i, j, 1)]; }
  T& operator()(int i, int j, int k) { return elements(block_)[offset(i, j, k)]; }
  const T& operator()(int i) const { return elements(block_)[offset(i, 1, 1)]; }
  const T& operator()(int i, int j) const { return elements(block_)[offset(i, j, 1)]; }
  const T& operator()(int i, int j, int k) const { return elements(block_)[offset(i, j, k)]; }

  // All elements in storage order (empty when not allocated), for the array routines.
  std::span<T> values() {
    return block_ != nullptr ? std::span<T>(elements(block_), static_cast<std::size_t>(size())) : std::span<T>();
  }
  std::span<const T> values() const {
    return block_ != nullptr ? std::span<const T>(elements(block_), static_cast<std::size_t>(size()))
                             : std::span<const T>();
  }

  void fill(const T& value) { std::fill_n(values().begin(), values().size(), value); }

  // Copies min(n, both sizes) leading elements of source into this array; returns the number copied.
  int copyLeading(const RecordArray& source, int n) {
    const int count = std::min({n, size(), source.size()});
    if (count <= 0) return 0;
    std::copy_n(elements(source.block_), count, elements(block_));
    return count;
  }

 private:
  friend class RecordArrayBatch;
  friend class RecordArrayBlockImage;
  using Extents = std::array<std::int32_t, 3>;
  using Block = record_array_detail::Block;

  static std::int64_t countOf(const Extents& extents) {
    return std::int64_t{extents[0]} * std::int64_t{extents[1]} * std::int64_t{extents[2]};
  }

  // The number of elements of the extents, when it stays within kMaxArrayBytes.
  static bool countWithinLimit(const Extents& extents, std::int64_t& count) {
    const std::int64_t limit = kMaxArrayBytes / static_cast<std::int64_t>(sizeof(T));
    count = 1;
    for (const int e : extents) {
      if (e != 0 && count > limit / e) return false;  // checked before multiplying: no overflow
      count *= e;
    }
    return true;
  }

  static bool recordsRoom(const Block* block) {
    using namespace record_array_detail;
    return (flagsOf(block) & (kRecordsRoom | kInBatch)) == kRecordsRoom;
  }
  static T* elements(const Block* block) {
    return reinterpret_cast<T*>(record_array_detail::front(block) + record_array_detail::layoutOf(block).bytes);
  }
  static std::int64_t roomOf(const Block* block) {
    if (!recordsRoom(block)) return countOf(record_array_detail::extentsOf(block));
    std::int64_t room = 0;
    std::memcpy(&room, record_array_detail::front(block) + record_array_detail::kFrontBytes, sizeof room);
    return room;
  }

  // A block of the extents with room for room elements (not yet made), referred to once; nullptr
  // when the memory cannot be had.
  static Block* makeBlock(const Extents& extents, std::int64_t room, bool withRoom) {
    const std::size_t frontBytes = withRoom ? record_array_detail::kFrontBytesWithRoom : record_array_detail::kFrontBytes;
    const std::size_t bytes = frontBytes + static_cast<std::size_t>(room) * sizeof(T);
    void* memory = std::malloc(bytes);
    if (memory == nullptr) return nullptr;
    if (bytes >= record_array_detail::kHugePageBlockBytes) platform::adviseHugePages(memory, bytes);
    Block* block = ::new (memory) Block{{1u | (withRoom ? record_array_detail::kRecordsRoom : 0u)}, extents};
    if (withRoom) std::memcpy(record_array_detail::front(block) + record_array_detail::kFrontBytes, &room, sizeof room);
    return block;
  }

  void adopt(Block* block) { record_array_detail::drop(std::exchange(block_, block)); }

  // Moves the elements of a block of the array's own into a fresh block with room for room.
  bool moveToRoom(std::int64_t room) {
    if (room * static_cast<std::int64_t>(sizeof(T)) > 2 * kMaxArrayBytes) return false;
    Block* fresh = makeBlock(record_array_detail::extentsOf(block_), room, true);
    if (fresh == nullptr) return false;
    std::uninitialized_copy_n(elements(block_), size(), elements(fresh));
    adopt(fresh);
    return true;
  }

  // The second extent is read only for a third index above 1: an access by one or two indices
  // reads the first extent alone, which every front holds in the same place.
  std::size_t offset(int i, int j, int k) const {
    assert(block_ != nullptr);
    assert(i >= 1 && i <= extent(1) && j >= 1 && j <= extent(2) && k >= 1 && k <= extent(3));
    const auto rows = static_cast<std::size_t>(record_array_detail::extentAt(block_, 0));
    std::size_t column = static_cast<std::size_t>(j - 1);
    if (k != 1) column += static_cast<std::size_t>(extent(2)) * static_cast<std::size_t>(k - 1);
    return static_cast<std::size_t>(i - 1) + rows * column;
  }

  // Deep copy for the copy constructor and assignment (a record copy owns its arrays).
  void copyStorage(const RecordArray& other) {
    if (other.block_ == nullptr) {
      release();
      return;
    }
    const std::int64_t count = other.size();
    Block* fresh = makeBlock(record_array_detail::extentsOf(other.block_), count, false);
    if (fresh == nullptr) throw std::bad_alloc();
    std::uninitialized_copy_n(elements(other.block_), count, elements(fresh));
    adopt(fresh);
  }

  Block* block_ = nullptr;
};

class RecordArrayBlockImage;

// Arrays of numbers made in one block of memory: one allocation where a reader sizes a record's
// arrays from one header. Each array behaves as one of its own (released, shared and copied
// alone, reallocated into storage of its own); the block goes back when its last array lets go.
class RecordArrayBatch {
 public:
  // Where the block comes from: the pool of large_memory.h for a small batch (a file read's
  // records, kept long), or the heap, which hands freed blocks back to later allocations of any
  // size (the many short-lived pairs of an import).
  enum class Memory { kPooledWhenSmall, kHeap };
  explicit RecordArrayBatch(Memory memory = Memory::kPooledWhenSmall) : memory_(memory) {}

  // Adds the array with n1 x n2 x n3 elements (a negative extent counts as 0), all zero. False when
  // the batch is full or the count is beyond kMaxArrayBytes; the batch then allocates nothing.
  template <class T>
    requires std::is_arithmetic_v<T>
  bool add(RecordArray<T>& array, int n1, int n2 = 1, int n3 = 1) {
    const std::array<std::int32_t, 3> extents{std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    std::int64_t count = 0;
    if (count_ == kMostArrays || !RecordArray<T>::countWithinLimit(extents, count)) {
      refused_ = true;
      return false;
    }
    entries_[count_++] = {&array, extents, static_cast<std::size_t>(count) * sizeof(T),
                          std::max(alignof(T), alignof(Block)), &placeInto<T>};
    return true;
  }

  // Makes every array added (an array allocated before gives up its storage first). False, with
  // each of them as it was, when an add was refused or the memory cannot be had. With an image, a
  // heap block is also kept there as made (see RecordArrayBlockImage); the image is emptied first.
  bool allocate(RecordArrayBlockImage* image = nullptr);

 private:
  static constexpr int kMostArrays = 32;
  using Block = record_array_detail::Block;

  template <class T>
  static void placeInto(void* array, Block* block) {
    static_cast<RecordArray<T>*>(array)->adopt(block);
  }

  struct Entry {
    void* array;
    std::array<std::int32_t, 3> extents;
    std::size_t bytes;
    std::size_t alignment;  // of the block, which its elements share
    void (*place)(void* array, Block* block);
  };
  std::array<Entry, kMostArrays> entries_{};
  Memory memory_;
  int count_ = 0;
  bool refused_ = false;
};

// A heap block as a batch made it, before anything was written into it, kept so that arrays of the
// same extents (the next record of an import built from the same counts) are made again by one
// allocation and one copy, without the batch working out its layout anew.
class RecordArrayBlockImage {
 public:
  bool holdsBlock() const { return !bytes_.empty(); }
  void clear();

  // Makes a fresh copy of the block; false when the memory cannot be had. Then place gives each
  // array its part, in the order the batch added them, every one of them.
  bool copy();
  template <class T>
  void place(RecordArray<T>& array) {
    assert(copy_ != nullptr && next_ < offsets_.size());
    array.adopt(reinterpret_cast<record_array_detail::Block*>(copy_ + offsets_[next_++]));
  }

 private:
  friend class RecordArrayBatch;
  std::vector<std::byte> bytes_;           // the block, its fronts written, its elements zero
  std::vector<std::size_t> offsets_;       // of each array's front in the block
  std::byte* copy_ = nullptr;              // the copy being placed
  std::size_t next_ = 0;
};

// Makes destination a fresh array of n elements (n < 0 counts as 0) holding the leading elements of
// source, zero beyond them. Safe when both are the same array. Returns false, leaving destination
// not allocated, when the memory cannot be had.
template <class T>
bool copyResized(RecordArray<T>& destination, const RecordArray<T>& source, int n) {
  RecordArray<T> fresh;
  if (!fresh.allocate(n)) {
    destination.release();
    return false;
  }
  fresh.copyLeading(source, n);
  destination = std::move(fresh);
  return true;
}

}  // namespace orva
