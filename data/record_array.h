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

#include "base/allocation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace orva {

// Status of an allocation that could not be made (0 is success).
inline constexpr int kAllocationFailed = 1;

// No array may be larger than a binary file can hold (positions are signed 32-bit), so a count read
// from a file can never ask for more; anything above is refused as an allocation failure.
inline constexpr std::int64_t kMaxArrayBytes = INT32_MAX;

template <class T>
class RecordArray {
 public:
  RecordArray() = default;
  RecordArray(const RecordArray& other) { copyStorage(other); }
  RecordArray& operator=(const RecordArray& other) {
    if (this != &other) copyStorage(other);
    return *this;
  }
  RecordArray(RecordArray&&) noexcept = default;
  RecordArray& operator=(RecordArray&&) noexcept = default;
  ~RecordArray() = default;

  bool isAllocated() const { return storage_ != nullptr; }

  // Makes fresh storage of n1 x n2 x n3 elements, each equal to fill; a negative extent counts as 0.
  // Returns false, leaving the array not allocated, when the memory cannot be had.
  bool allocate(int n1, int n2 = 1, int n3 = 1, const T& fill = T{}) {
    storage_.reset();
    const std::array<int, 3> extents{std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    std::int64_t count = 0;
    if (!countWithinLimit(extents, count)) return false;
    try {
      auto fresh = std::make_shared<Storage>();
      fresh->values.assign(static_cast<std::size_t>(count), fill);
      fresh->extents = extents;
      storage_ = std::move(fresh);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  // Makes room for count elements in storage of the array's own (growing it geometrically, see
  // tryReserve) without changing the array; an array that is not allocated or shares its storage
  // gets fresh storage from resize instead. False, with the array as it was, when the memory
  // cannot be had.
  bool reserve(int count) {
    if (!storage_ || storage_.use_count() > 1) return true;
    return tryReserve(storage_->values, static_cast<std::size_t>(std::max(count, 0)));
  }

  // Changes the extents to n1 x n2 x n3 keeping the leading elements in storage order (so every
  // element keeps its indices when only the last extent above 1 changes) and setting new ones to
  // fill. Within the room that reserve made nothing is allocated; shared storage is left to the
  // other array. False, with the array as it was, when the memory cannot be had.
  bool resize(int n1, int n2 = 1, int n3 = 1, const T& fill = T{}) {
    const std::array<int, 3> extents{std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    std::int64_t count = 0;
    if (!countWithinLimit(extents, count)) return false;
    if (!storage_ || storage_.use_count() > 1) {
      RecordArray fresh;
      if (!fresh.allocate(n1, n2, n3, fill)) return false;
      fresh.copyLeading(*this, size());
      *this = std::move(fresh);
      return true;
    }
    try {
      storage_->values.resize(static_cast<std::size_t>(count), fill);
    } catch (const std::bad_alloc&) {
      return false;
    }
    storage_->extents = extents;
    return true;
  }

  // Not allocated afterwards. Releasing an array that is not allocated is no error. Storage shared
  // with another array lives on for that array.
  void release() { storage_.reset(); }

  // Makes this array refer to the other's storage (allocated or not) instead of owning its own.
  void shareFrom(const RecordArray& other) { storage_ = other.storage_; }
  bool sharesStorageWith(const RecordArray& other) const {
    return storage_ != nullptr && storage_ == other.storage_;
  }

  // Becomes a copy of source, extents and values; an unallocated source leaves it not allocated.
  // Returns false, leaving the array not allocated, when the memory cannot be had.
  bool copyFrom(const RecordArray& source) {
    if (&source == this) return true;
    if (!source.isAllocated()) {
      release();
      return true;
    }
    const auto& e = source.storage_->extents;
    const auto kept = source.storage_;  // source may share our storage: keep it while we reallocate
    if (!allocate(e[0], e[1], e[2])) return false;
    std::copy(kept->values.begin(), kept->values.end(), storage_->values.begin());
    return true;
  }

  // Extent of dimension 1, 2 or 3; 0 when not allocated.
  int extent(int dimension) const {
    assert(dimension >= 1 && dimension <= 3);
    return storage_ ? storage_->extents[static_cast<std::size_t>(dimension - 1)] : 0;
  }
  // Number of elements; 0 when not allocated.
  int size() const { return storage_ ? static_cast<int>(storage_->values.size()) : 0; }

  // Elements by 1-based indices, first index fastest.
  T& operator()(int i) { return at(offset(i, 1, 1)); }
  T& operator()(int i, int j) { return at(offset(i, j, 1)); }
  T& operator()(int i, int j, int k) { return at(offset(i, j, k)); }
  const T& operator()(int i) const { return at(offset(i, 1, 1)); }
  const T& operator()(int i, int j) const { return at(offset(i, j, 1)); }
  const T& operator()(int i, int j, int k) const { return at(offset(i, j, k)); }

  // All elements in storage order (empty when not allocated), for the array routines.
  std::span<T> values() { return storage_ ? std::span<T>(storage_->values) : std::span<T>(); }
  std::span<const T> values() const {
    return storage_ ? std::span<const T>(storage_->values) : std::span<const T>();
  }

  void fill(const T& value) {
    if (storage_) std::fill(storage_->values.begin(), storage_->values.end(), value);
  }

  // Copies min(n, both sizes) leading elements of source into this array; returns the number copied.
  int copyLeading(const RecordArray& source, int n) {
    const int count = std::min({n, size(), source.size()});
    if (count <= 0) return 0;
    std::copy_n(source.storage_->values.begin(), count, storage_->values.begin());
    return count;
  }

 private:
  struct Storage {
    std::vector<T> values;
    std::array<int, 3> extents{0, 0, 0};
  };

  // The number of elements of the extents, when it stays within kMaxArrayBytes.
  static bool countWithinLimit(const std::array<int, 3>& extents, std::int64_t& count) {
    const std::int64_t limit = kMaxArrayBytes / static_cast<std::int64_t>(sizeof(T));
    count = 1;
    for (const int e : extents) {
      if (e != 0 && count > limit / e) return false;  // checked before multiplying: no overflow
      count *= e;
    }
    return true;
  }

  std::size_t offset(int i, int j, int k) const {
    assert(storage_ != nullptr);
    const auto& e = storage_->extents;
    assert(i >= 1 && i <= e[0] && j >= 1 && j <= e[1] && k >= 1 && k <= e[2]);
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(e[0]) *
               (static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(e[1]) * static_cast<std::size_t>(k - 1));
  }
  T& at(std::size_t index) { return storage_->values[index]; }
  const T& at(std::size_t index) const { return storage_->values[index]; }

  // Deep copy for the copy constructor and assignment (a record copy owns its arrays).
  void copyStorage(const RecordArray& other) {
    storage_ = other.storage_ ? std::make_shared<Storage>(*other.storage_) : nullptr;
  }

  std::shared_ptr<Storage> storage_;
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
