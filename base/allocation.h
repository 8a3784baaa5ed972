#pragma once
// Allocation failure is a status, never an abort: routines that size arrays from counts they are
// given (often read from files) use these and report false to their caller.

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

namespace orva {

// Resizes v to n elements (new elements value-initialised). Returns false, leaving v as it was,
// when the memory cannot be had.
template <class T>
bool tryResize(std::vector<T>& v, std::size_t n) {
  try {
    v.resize(n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

// Makes room in v for n elements without changing them: at least twice the present room when it
// must grow, so that a vector grown one element at a time takes amortised constant time. Returns
// false, leaving v as it was, when the memory cannot be had.
template <class T>
bool tryReserve(std::vector<T>& v, std::size_t n) {
  if (n <= v.capacity()) return true;
  try {
    v.reserve(std::max(n, std::min(2 * v.capacity(), v.max_size())));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

// Resizes v to n elements all equal to fill; false on failure as above.
template <class T>
bool tryAssign(std::vector<T>& v, std::size_t n, const T& fill) {
  try {
    std::vector<T> fresh(n, fill);
    v.swap(fresh);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

}  // namespace orva
