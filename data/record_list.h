#pragma once
// Arrays of whole records (sounding pairs, profiles): allocated or not, indexed from 1. The records
// are made by value-initialisation and moved, never copied, so the arrays they own go with them
// (a twin keeps sharing its sounding's data arrays). A list is moved, never copied.

#include "base/allocation.h"
#include "platform/large_memory.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

namespace orva {

template <class T>
class RecordList {
 public:
  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;
  ~RecordList() = default;

  bool isAllocated() const { return allocated_; }

  // Makes n fresh records (a negative n counts as 0). Returns false, leaving the list not
  // allocated, when the memory cannot be had.
  bool allocate(int n) {
    std::vector<T> fresh;
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    if (!tryReserve(fresh, count)) {
      release();
      return false;
    }
    platform::adviseHugePages(fresh.data(), count * sizeof(T));  // before the records are made
    if (!tryResize(fresh, count)) {
      release();
      return false;
    }
    items_.swap(fresh);
    allocated_ = true;
    return true;
  }

  // Makes room for n records (growing it geometrically, see tryReserve) without changing the list.
  // False, with the list as it was, when the memory cannot be had.
  bool reserve(int n) {
    const std::size_t before = items_.capacity();
    if (!tryReserve(items_, static_cast<std::size_t>(std::max(n, 0)))) return false;
    if (items_.capacity() != before) {  // new room: huge pages before its records are made
      platform::adviseHugePages(items_.data() + items_.size(), (items_.capacity() - items_.size()) * sizeof(T));
    }
    return true;
  }

  // Changes the number of records to n (a negative n counts as 0), keeping the leading records
  // (moved, never copied, when the room must grow) and value-initialising new ones; allocated
  // afterwards. Within the room that reserve made nothing is allocated or moved. False, with the
  // list as it was, when the memory cannot be had.
  bool resize(int n) {
    if (!tryResize(items_, static_cast<std::size_t>(std::max(n, 0)))) return false;
    allocated_ = true;
    return true;
  }

  // Not allocated afterwards; releasing a list that is not allocated is no error.
  void release() {
    std::vector<T>().swap(items_);
    allocated_ = false;
  }

  int size() const { return static_cast<int>(items_.size()); }
  // Records the list holds room for without moving them.
  int capacity() const { return static_cast<int>(items_.capacity()); }

  T& operator()(int i) {
    assert(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }

 private:
  std::vector<T> items_;
  bool allocated_ = false;
};

}  // namespace orva
