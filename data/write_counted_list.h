#pragma once
// A record list that counts how often its records were reached for writing, so that a result
// computed from them can tell without reading them again that none can have changed since: the
// count stands still. Records are read through the list as it is; they are written only through
// edit and editRecords, which count whether they then write or not. A reference kept from an
// earlier edit and written after the count was read is not seen, so each edit reaches its record
// anew.

#include "data/record_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace orva {

template <class T>
class WriteCountedList {
 public:
  WriteCountedList() = default;
  WriteCountedList(WriteCountedList&&) noexcept = default;
  // Taking another list's records is a write, counted past both lists' counts, so that no result
  // remembered with either count takes the new records for its own.
  WriteCountedList& operator=(WriteCountedList&& other) noexcept {
    records_ = std::move(other.records_);
    writes_ = std::max(writes_, other.writes_) + 1;
    return *this;
  }
  WriteCountedList& operator=(RecordList<T>&& records) noexcept {
    records_ = std::move(records);
    ++writes_;
    return *this;
  }

  const T& operator()(int i) const { return records_(i); }
  T& edit(int i) {
    ++writes_;
    return records_(i);
  }
  const RecordList<T>& records() const { return records_; }
  RecordList<T>& editRecords() {
    ++writes_;
    return records_;
  }
  // The records for code that must reach them as writable but changes nothing the counted
  // results are computed from (it says why where it calls this).
  RecordList<T>& recordsUncounted() { return records_; }

  std::uint64_t writeCount() const { return writes_; }

  bool isAllocated() const { return records_.isAllocated(); }
  int size() const { return records_.size(); }
  bool allocate(int n) { return editRecords().allocate(n); }
  bool resize(int n) { return editRecords().resize(n); }
  void release() { editRecords().release(); }

 private:
  RecordList<T> records_;
  std::uint64_t writes_ = 0;
};

}  // namespace orva
